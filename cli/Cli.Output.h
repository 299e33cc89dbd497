// Writing results: the conversion line as the application's log writes it, the result alone, or a JSON
// object; all through one buffer that is written out in large pieces.
#pragma once

#include "Cli.Session.h"

#include <ostream>
#include <string>
#include <string_view>

namespace ridezuri {

// The typed fields of one conversion.
struct TRequest {
    std::string Value;
    std::string From;
    std::string To;
};

class TOutput {
public:
    explicit TOutput(std::ostream& Stream) : FStream(Stream) {}
    ~TOutput() { Flush(); }
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    std::string& Buffer() { return FBuffer; }
    void Line(std::string_view Text) {
        FBuffer.append(Text);
        FBuffer += '\n';
    }
    // Writes out what is buffered once it is worth a system call.
    void FlushIfFull() {
        if (FBuffer.size() >= FlushSize) {
            Flush();
        }
    }
    void Flush();

private:
    static constexpr std::size_t FlushSize = 1 << 16;
    std::ostream& FStream;
    std::string FBuffer;
};

// "5.0000 Miles = 8.0467 Kilometres" (abbreviations with --abbrev), or only the result with --terse.
void AppendConversionLine(std::string& Out, const TSession& Session, const TConversion& Conversion);

// One JSON object: the typed fields, then either the conversion or the error. Line 0: not from a batch.
void AppendConversionJson(std::string& Out, const TSession& Session, const TRequest& Request, long Line,
                          const TConversion* Conversion, std::string_view Error);

} // namespace ridezuri
