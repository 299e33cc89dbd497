// Reading an HTTP/1.1 answer as it arrives, within limits: its head (the status line and the header
// fields) and the whole answer have a size they may not pass, so a server cannot make the program hold more
// than it asked for, however long a line it sends. Standard library only: the download itself is Qt's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace revizu {

enum THttpReadStatus {
    hrsMore,      // the answer is not whole yet
    hrsDone,      // the answer is whole
    hrsTooLarge,  // the head or the whole answer passed its limit
    hrsMalformed, // not an HTTP answer
    hrsCutShort,  // the connection closed before the answer was whole
};

struct THttpHead {
    int Status = 0;
    std::string Reason; // as sent: bytes of no stated encoding
    std::vector<std::pair<std::string, std::string>> Fields;

    // The value of the first field of this name (names compare without case); none when absent.
    std::optional<std::string_view> Field(std::string_view Name) const;
};

class THttpAnswerReader {
public:
    // MaxHeadBytes: the limit of one head; MaxBytes: of everything read, heads (of interim answers too) and
    // body.
    THttpAnswerReader(std::size_t MaxHeadBytes, std::size_t MaxBytes);

    // Reads the bytes that came next. Once the status is no longer hrsMore nothing more is read; bytes
    // after a whole answer are not part of it.
    THttpReadStatus Read(std::string_view Bytes);
    // The connection closed: an answer whose body runs to the close is whole now, any other is cut short.
    THttpReadStatus Close();

    THttpReadStatus Status() const { return FStatus; }
    // Whether the head of the (final) answer has been read.
    bool HeadRead() const { return FHeadRead; }
    const THttpHead& Head() const { return FHead; }
    const std::string& Body() const { return FBody; }
    // Bytes read as part of the answer.
    std::size_t Received() const { return FReceived; }

private:
    enum TPhase {
        phStatusLine,
        phHead,
        phBody,
        phToClose,
        phChunkSize,
        phChunkData,
        phChunkEnd,
        phTrailer,
        phEnd
    };

    std::size_t ReadLine(std::string_view Bytes, bool InHead);
    std::size_t ReadBody(std::string_view Bytes);
    void LineRead();
    void StatusLine();
    void FieldLine();
    void HeadEnded();
    void ChunkSizeLine();
    void End(THttpReadStatus Status);

    std::size_t FMaxHeadBytes;
    std::size_t FMaxBytes;
    std::size_t FReceived = 0;
    std::size_t FHeadBytes = 0;
    std::size_t FLeft = 0; // bytes of the body or the chunk still to come
    TPhase FPhase = phStatusLine;
    THttpReadStatus FStatus = hrsMore;
    bool FHeadRead = false;
    std::string FLine;
    THttpHead FHead;
    std::string FBody;
};

} // namespace revizu
