/*
 * Parses an HTTP/1.x answer incrementally from pieces of bytes given to Read, with Close called
 * when the connection ends. A phase machine moves through the status line, the header fields, and
 * a body framed by Content-Length, by chunked coding, or by the connection's close. Lines are
 * gathered in FLine and dispatched by LineRead; body bytes are appended to FBody. A total byte
 * limit and a head limit end the read with hrsTooLarge, a syntax fault with hrsMalformed. Once End
 * sets a final status, further calls consume nothing.
 */
#include "General.HttpAnswer.h"

#include "QOR.Text.h"

#include <algorithm>

namespace revizu {

namespace {

// substr clamps to Text's length, so a Text shorter than Start simply compares unequal.
bool StartsWith(std::string_view Text, std::string_view Start) {
    return Text.substr(0, Start.size()) == Start;
}

bool IsOptionalBlank(char C) {
    return C == ' ' || C == '\t';
}

// A field name is a token: no blanks, no separators, nothing outside ASCII.
bool IsToken(std::string_view Name) {
    // Control bytes, the space and DEL fail, and so do bytes above 126, whichever way char is
    // signed.
    return !Name.empty() && std::all_of(Name.begin(), Name.end(), [](char C) {
        return C > ' ' && C < 127 &&
               std::string_view("\"(),/:;<=>?@[\\]{}").find(C) == std::string_view::npos;
    });
}

// -1 for any other character, which stops the digit loop in ChunkSizeLine.
int HexDigit(char C) {
    if (qor::QORIsDigit(C))
        return C - '0';
    const char Lower = qor::QORLower(C);
    return Lower >= 'a' && Lower <= 'f' ? Lower - 'a' + 10 : -1;
}

} // namespace

// Names match without regard to case; of repeated fields, the first one's value is returned.
std::optional<std::string_view> THttpHead::Field(std::string_view Name) const {
    for (const auto& [Key, Value] : Fields) {
        if (qor::QORSameTextNoCase(Key, Name))
            return Value;
    }
    return std::nullopt;
}

THttpAnswerReader::THttpAnswerReader(std::size_t MaxHeadBytes, std::size_t MaxBytes)
    : FMaxHeadBytes(MaxHeadBytes), FMaxBytes(MaxBytes) {}

THttpReadStatus THttpAnswerReader::Read(std::string_view Bytes) {
    // The loop stops as soon as a final status is set, leaving the rest of Bytes unread.
    while (FStatus == hrsMore && !Bytes.empty()) {
        // Reaching exactly FMaxBytes with more bytes still arriving is too large; reaching it at
        // the end of a piece is not.
        if (FReceived == FMaxBytes) {
            End(hrsTooLarge);
            break;
        }
        // Each step is capped at the bytes left under FMaxBytes, so FReceived never passes it.
        const std::string_view Room = Bytes.substr(0, FMaxBytes - FReceived);
        std::size_t Used = 0;
        switch (FPhase) {
        case phStatusLine:
        case phHead:
            Used = ReadLine(Room, true);
            break;
        case phChunkSize:
        case phChunkEnd:
        case phTrailer:
            Used = ReadLine(Room, false);
            break;
        case phBody:
        case phToClose:
        case phChunkData:
            Used = ReadBody(Room);
            break;
        case phEnd:
            break;
        }
        Bytes.remove_prefix(Used);
    }
    return FStatus;
}

THttpReadStatus THttpAnswerReader::Close() {
    // Only a body that runs until the close ends well here; in any other phase, such as partway
    // through a Content-Length body, the answer was cut short.
    if (FStatus == hrsMore)
        End(FPhase == phToClose ? hrsDone : hrsCutShort);
    return FStatus;
}

std::size_t THttpAnswerReader::ReadLine(std::string_view Bytes, bool InHead) {
    // A line whose newline has not yet arrived stays in FLine, and the next piece completes it.
    const std::size_t End = Bytes.find('\n');
    const std::size_t Used = End == std::string_view::npos ? Bytes.size() : End + 1;
    FReceived += Used;
    // The newline is counted in Used but not stored.
    FLine.append(Bytes.substr(0, End == std::string_view::npos ? Used : End));
    // A head is capped as a whole; a chunk-size or trailer line is capped alone.
    if (InHead)
        FHeadBytes += Used;
    if ((InHead ? FHeadBytes : FLine.size()) > FMaxHeadBytes) {
        // this-> is needed because the local End hides the member function.
        this->End(hrsTooLarge);
        return Used;
    }
    if (End != std::string_view::npos) {
        // A CR before the LF is dropped, so "\r\n" and bare "\n" line ends read alike.
        if (!FLine.empty() && FLine.back() == '\r')
            FLine.pop_back();
        LineRead();
        FLine.clear();
    }
    return Used;
}

std::size_t THttpAnswerReader::ReadBody(std::string_view Bytes) {
    // Outside phToClose, at most FLeft bytes are taken, so bytes after a chunk stay for the next
    // turn of Read's loop.
    const std::size_t Used = FPhase == phToClose ? Bytes.size() : std::min(Bytes.size(), FLeft);
    FReceived += Used;
    FBody.append(Bytes.substr(0, Used));
    if (FPhase != phToClose) {
        FLeft -= Used;
        // A Content-Length body ends the answer; a chunk goes on to the empty line that closes it.
        if (FLeft == 0 && FPhase == phBody)
            End(hrsDone);
        else if (FLeft == 0)
            FPhase = phChunkEnd;
    }
    return Used;
}

void THttpAnswerReader::LineRead() {
    switch (FPhase) {
    case phStatusLine:
        // An empty line before the status line is passed over, as the protocol asks of a client.
        if (!FLine.empty())
            StatusLine();
        break;
    case phHead:
        if (FLine.empty())
            HeadEnded();
        else
            FieldLine();
        break;
    case phChunkSize:
        ChunkSizeLine();
        break;
    case phChunkEnd:
        if (FLine.empty())
            FPhase = phChunkSize;
        else
            End(hrsMalformed);
        break;
    case phTrailer:
        // Trailer fields carry nothing this reader needs.
        if (FLine.empty())
            End(hrsDone);
        break;
    case phBody:
    case phToClose:
    case phChunkData:
    case phEnd:
        break;
    }
}

// "HTTP/1.1 404 Not Found": the version, three digits, and a reason phrase that may be empty.
void THttpAnswerReader::StatusLine() {
    const std::string_view Line = FLine;
    // At least "HTTP/1.1 200" (12 characters), with one digit on each side of the dot.
    const bool Version = Line.size() >= 12 && StartsWith(Line, "HTTP/") && qor::QORIsDigit(Line[5]) &&
                         Line[6] == '.' && qor::QORIsDigit(Line[7]) && Line[8] == ' ';
    const std::string_view Code = Version ? Line.substr(9, 3) : std::string_view();
    // After the three digits, only a space or the end of the line may follow.
    if (!Version || !std::all_of(Code.begin(), Code.end(), qor::QORIsDigit) ||
        (Line.size() > 12 && Line[12] != ' ')) {
        End(hrsMalformed);
        return;
    }
    // "404" gives 4×100 + 0×10 + 4 = 404.
    FHead.Status = (Code[0] - '0') * 100 + (Code[1] - '0') * 10 + (Code[2] - '0');
    FHead.Reason = Line.size() > 13 ? std::string(Line.substr(13)) : std::string();
    FPhase = phHead;
}

void THttpAnswerReader::FieldLine() {
    const std::string_view Line = FLine;
    // The line is never empty here, because LineRead sends an empty line to HeadEnded.
    if (IsOptionalBlank(Line.front())) {
        // An old-style continuation line belongs to the field before it.
        if (FHead.Fields.empty()) {
            End(hrsMalformed);
            return;
        }
        std::string& Value = FHead.Fields.back().second;
        Value += ' ';
        // The continuation is trimmed and joined to the previous value with one space.
        Value += qor::QORTrimmed(Line);
        return;
    }
    const std::size_t Colon = Line.find(':');
    if (Colon == std::string_view::npos || !IsToken(Line.substr(0, Colon))) {
        End(hrsMalformed);
        return;
    }
    // The name is kept as sent; Field matches it without regard to case.
    FHead.Fields.emplace_back(std::string(Line.substr(0, Colon)),
                              std::string(qor::QORTrimmed(Line.substr(Colon + 1))));
}

void THttpAnswerReader::HeadEnded() {
    // FHeadBytes is reset so that the final head gets a budget of its own.
    if (FHead.Status >= 100 && FHead.Status < 200) {
        // An interim answer ("100 Continue"): the real one follows, with a head of its own.
        FHead = {};
        FHeadBytes = 0;
        FPhase = phStatusLine;
        return;
    }
    FHeadRead = true;
    // 204 and 304 carry no body, whatever their fields say.
    if (FHead.Status == 204 || FHead.Status == 304) {
        End(hrsDone);
        return;
    }
    if (const auto Coding = FHead.Field("Transfer-Encoding")) {
        // Transfer-Encoding is checked before Content-Length, and only its last coding counts:
        // "gzip, chunked" is chunked, while any other last coding leaves the body to run until the
        // close.
        const std::size_t Comma = Coding->rfind(',');
        const std::string_view Last =
            qor::QORTrimmed(Coding->substr(Comma == std::string_view::npos ? 0 : Comma + 1));
        FPhase = qor::QORSameTextNoCase(Last, "chunked") ? phChunkSize : phToClose;
        return;
    }
    const auto Length = FHead.Field("Content-Length");
    if (!Length) {
        FPhase = phToClose;
        return;
    }
    // Digits only: a sign, blanks or a list such as "5, 5" is malformed.
    if (Length->empty() || !std::all_of(Length->begin(), Length->end(), qor::QORIsDigit)) {
        End(hrsMalformed);
        return;
    }
    const std::size_t Room = FMaxBytes - FReceived;
    std::size_t Value = 0;
    for (const char Digit : *Length) {
        Value = Value * 10 + static_cast<std::size_t>(Digit - '0');
        // Testing after each digit stops the value before it can overflow: with Room 100, "1000"
        // is rejected at its fourth digit.
        if (Value > Room) {
            End(hrsTooLarge);
            return;
        }
    }
    FLeft = Value;
    FPhase = phBody;
    if (Value == 0)
        End(hrsDone);
}

// "1a2f" or "1a2f;name=value": the size of the chunk in hexadecimal, then extensions this reader ignores.
void THttpAnswerReader::ChunkSizeLine() {
    const std::string_view Line = qor::QORTrimmed(FLine);
    const std::size_t Room = FMaxBytes - FReceived;
    std::size_t Size = 0;
    std::size_t Digits = 0;
    // The size ends at the first character that is not hexadecimal.
    for (; Digits < Line.size() && HexDigit(Line[Digits]) >= 0; ++Digits) {
        Size = Size * 16 + static_cast<std::size_t>(HexDigit(Line[Digits]));
        if (Size > Room) {
            End(hrsTooLarge);
            return;
        }
    }
    const std::string_view Rest = qor::QORTrimmedStart(Line.substr(Digits));
    // "1a2f ; ext" reads as 6703; a line without digits, or with anything but an extension after
    // them, is malformed.
    if (Digits == 0 || (!Rest.empty() && Rest.front() != ';')) {
        End(hrsMalformed);
        return;
    }
    FLeft = Size;
    // A zero-size chunk is the last one; trailer lines follow until an empty line.
    FPhase = Size == 0 ? phTrailer : phChunkData;
}

void THttpAnswerReader::End(THttpReadStatus Status) {
    FStatus = Status;
    FPhase = phEnd;
    FLine.clear();
    // The line buffer's memory is released, since no further line will be read.
    FLine.shrink_to_fit();
}

} // namespace revizu
