// Writing results: the conversion line as the application's log writes it, the result alone, or a JSON
// object; all through one buffer that is written out in large pieces.
#pragma once

#include "Cli.Session.h"

#include <ostream>
#include <string>
#include <string_view>

namespace ridezuri {

// A conversion as typed: three fields (the value, the from unit, the to unit), or a text (Text): a
// quantity in Value and its target in To, or both in Value (To empty).
struct TRequest {
    std::string Value;
    std::string From;
    std::string To;
    bool Text = false;
};

// The result of a conversion typed as a quantity with its units.
struct TQuantityConversion {
    qor::TQORConversionReading Reading;
    std::string ResultText;
};

// Flushes the stream; raises a failure when anything written to it was lost (a full disk, a closed standard
// output), so that a result that never arrived is never reported as success.
void FlushOutput(std::ostream& Stream);

class TOutput {
public:
    explicit TOutput(std::ostream& Stream) : FStream(Stream) {}
    // What is left goes out; a failure stays in the stream's state for the program's last FlushOutput.
    ~TOutput() { Write(); }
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
    // Writes out what is buffered; raises a failure when it is lost.
    void Flush();

private:
    void Write();

    static constexpr std::size_t FlushSize = 1 << 16;
    std::ostream& FStream;
    std::string FBuffer;
};

// "5.0000 Miles = 8.0467 Kilometres" (abbreviations with --abbrev), or only the result with --terse.
void AppendConversionLine(std::string& Out, const TSession& Session, const TConversion& Conversion);

// "5 ft + 3 in = 160.0200 Centimetres", or only the result with --terse.
void AppendQuantityLine(std::string& Out, const TSession& Session, const TQuantityConversion& Conversion);

// One JSON object: the typed fields, then either the conversion or the error. Line 0: not from a batch.
void AppendConversionJson(std::string& Out, const TSession& Session, const TRequest& Request, long Line,
                          const TConversion* Conversion, std::string_view Error);
// The same for a quantity: its text and target, its kind in words, the target's unit where it is one, the
// result.
void AppendQuantityJson(std::string& Out, TSession& Session, long Line,
                        const TQuantityConversion& Conversion);

} // namespace ridezuri
