/*
 * Turns the program's UTF-8 text into the bytes of a chosen encoding and saves them. QOREncodeText
 * reads the text one code point at a time with NextCodePoint. It writes a byte-order mark first
 * for UTF-8 with BOM and both UTF-16 forms, then appends each point as UTF-8, as 16-bit units or
 * as one Latin-1 byte. QORSaveTextFile rejects text that Latin-1 cannot hold before touching the
 * disk, and turns a failed atomic write into a message.
 */
#include "QOR.VCL.StoreCtrls.TextFile.h"

#include "QOR.VCL.StoreCtrls.Ini.h"

#include <algorithm>
#include <cstdint>

namespace qor {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The next code point of Text at At (advanced past it); malformed, overlong or surrogate sequences give
// U+FFFD and consume one byte.
char32_t NextCodePoint(std::string_view Text, size_t& At) {
    const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(At);
    if (Lead < 0x80) {
        ++At;
        return Lead;
    }
    int Length = 0;
    char32_t Code = 0;
    char32_t Least = 0;
    // The lead byte fixes the length and the least value that length may carry: 0xC3 0xA9 gives
    // Length 2 and Code (0x03 << 6) | 0x29 = 0xE9, which is kept since it is at least 0x80.
    if ((Lead & 0xE0) == 0xC0) {
        Length = 2;
        Code = Lead & 0x1F;
        Least = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        Length = 3;
        Code = Lead & 0x0F;
        Least = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        Length = 4;
        Code = Lead & 0x07;
        Least = 0x10000;
    } else {
        ++At;
        return Replacement;
    }
    if (At + static_cast<size_t>(Length) > Text.size()) {
        ++At;
        return Replacement;
    }
    for (int I = 1; I < Length; ++I) {
        const unsigned char Next = Byte(At + static_cast<size_t>(I));
        if ((Next & 0xC0) != 0x80) {
            ++At;
            return Replacement;
        }
        Code = (Code << 6) | (Next & 0x3F);
    }
    // Overlong forms fail the Least check: 0xC0 0x80 decodes to 0, below 0x80, so it becomes
    // U+FFFD and the following 0x80 then gives its own U+FFFD.
    if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) {
        ++At;
        return Replacement;
    }
    At += static_cast<size_t>(Length);
    return Code;
}

// The mark 0xFEFF comes out as FF FE little-endian and FE FF big-endian.
void AppendUnit(std::string& Out, std::uint16_t Unit, bool BigEndian) {
    const char High = static_cast<char>(Unit >> 8);
    const char Low = static_cast<char>(Unit & 0xFF);
    Out.push_back(BigEndian ? High : Low);
    Out.push_back(BigEndian ? Low : High);
}

void AppendUtf8(std::string& Out, char32_t Code) {
    if (Code < 0x80) {
        Out.push_back(static_cast<char>(Code));
    } else if (Code < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (Code >> 6)));
        Out.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    } else if (Code < 0x10000) {
        Out.push_back(static_cast<char>(0xE0 | (Code >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xF0 | (Code >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((Code >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    }
}

} // namespace

std::string_view QORTextEncodingName(TQORTextEncoding Encoding) {
    switch (Encoding) {
    case eteUTF8:
        return "UTF-8";
    case eteUTF8BOM:
        return "UTF-8 with BOM";
    case eteUTF16LE:
        return "UTF-16 LE (Unicode)";
    case eteUTF16BE:
        return "UTF-16 BE (Big-Endian Unicode)";
    case eteLatin1:
        return "Latin-1 (ISO 8859-1)";
    }
    return "UTF-8";
}

TQOREncodedText QOREncodeText(std::string_view Utf8, TQORTextEncoding Encoding) {
    TQOREncodedText Result;
    std::string& Out = Result.Bytes;
    const bool Utf16 = Encoding == eteUTF16LE || Encoding == eteUTF16BE;
    const bool BigEndian = Encoding == eteUTF16BE;
    Out.reserve(Utf16 ? Utf8.size() * 2 + 2 : Utf8.size() + 3);
    if (Encoding == eteUTF8BOM) {
        Out = "\xEF\xBB\xBF";
    } else if (Utf16) {
        AppendUnit(Out, 0xFEFF, BigEndian);
    }
    // Counts the newlines passed, so it is the 0-based line of the current character; a newline is
    // counted before it is encoded.
    int Line = 0;
    for (size_t At = 0; At < Utf8.size();) {
        const char32_t Code = NextCodePoint(Utf8, At);
        if (Code == U'\n') {
            ++Line;
        }
        switch (Encoding) {
        case eteUTF8:
        case eteUTF8BOM:
            AppendUtf8(Out, Code);
            break;
        case eteUTF16LE:
        case eteUTF16BE:
            // U+1F600 gives Offset 0xF600, high unit 0xD800 + 0x3D = 0xD83D and low unit 0xDC00 +
            // 0x200 = 0xDE00.
            if (Code >= 0x10000) {
                const char32_t Offset = Code - 0x10000;
                AppendUnit(Out, static_cast<std::uint16_t>(0xD800 + (Offset >> 10)), BigEndian);
                AppendUnit(Out, static_cast<std::uint16_t>(0xDC00 + (Offset & 0x3FF)), BigEndian);
            } else {
                AppendUnit(Out, static_cast<std::uint16_t>(Code), BigEndian);
            }
            break;
        case eteLatin1:
            // Everything built so far is dropped, the mark included. A malformed byte also ends
            // here, because it was turned into U+FFFD.
            if (Code > 0xFF) {
                return {{}, Line};
            }
            Out.push_back(static_cast<char>(Code));
            break;
        }
    }
    return Result;
}

std::string QORSaveTextFile(const std::string& Path, std::string_view Utf8, TQORTextEncoding Encoding) {
    const TQOREncodedText Encoded = QOREncodeText(Utf8, Encoding);
    if (Encoded.UnencodableLine >= 0) {
        return "Line " + std::to_string(Encoded.UnencodableLine + 1) + " holds a character that " +
               std::string(QORTextEncodingName(Encoding)) + " cannot hold; choose a Unicode encoding.";
    }
    try {
        // Only EIniFileException becomes a message; any other exception reaches the caller.
        WriteFileAtomically(Path, Encoded.Bytes, efaAsBefore);
    } catch (const EIniFileException& Error) {
        return Error.what();
    }
    return {};
}

} // namespace qor
