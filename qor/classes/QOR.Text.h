// Character tests and trimming for the whole library. They look at bytes only and never at the C locale:
// the desktop program sets the process locale from the environment, and a Turkish or any other locale must
// not change how a unit name or a number is read. Non-ASCII bytes (UTF-8 sequences) are never letters,
// digits or blanks here.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace qor {

// A blank is the space or an ASCII control character (bytes 0 to 32), as the platform's trim took them. It
// is the one rule of the whole program: every trim and blank test of the library, the command line and the
// application uses these helpers. DEL and the no-break space (UTF-8 C2 A0) are not blanks.
constexpr bool QORIsBlank(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

constexpr bool QORIsDigit(char C) {
    return C >= '0' && C <= '9';
}

constexpr bool QORIsLetter(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

constexpr char QORLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

constexpr char QORUpper(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

// A copy with the ASCII letters in lower case.
inline std::string QORLowered(std::string_view Text) {
    std::string Result(Text);
    std::transform(Result.begin(), Result.end(), Result.begin(), QORLower);
    return Result;
}

constexpr bool QORSameCharNoCase(char A, char B) {
    return QORLower(A) == QORLower(B);
}

constexpr bool QORSameTextNoCase(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), QORSameCharNoCase);
}

// Without the blanks at the start.
constexpr std::string_view QORTrimmedStart(std::string_view Text) {
    while (!Text.empty() && QORIsBlank(Text.front())) {
        Text.remove_prefix(1);
    }
    return Text;
}

// Without the blanks at the end.
constexpr std::string_view QORTrimmedEnd(std::string_view Text) {
    while (!Text.empty() && QORIsBlank(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

// Without the blanks at both ends.
constexpr std::string_view QORTrimmed(std::string_view Text) {
    return QORTrimmedEnd(QORTrimmedStart(Text));
}

// The text of a one-line field: each line break (CR LF, CR, LF, VT, FF and the UTF-8 next line, line
// separator and paragraph separator) becomes one blank, so the text stays one line wherever it goes.
inline std::string QOROneLine(std::string_view Text) {
    std::string Result;
    Result.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        const std::string_view Rest = Text.substr(I);
        if (C == '\r' || C == '\n' || C == '\v' || C == '\f') {
            if (C == '\r' && Rest.size() > 1 && Rest[1] == '\n') {
                ++I;
            }
            Result += ' ';
        } else if (Rest.starts_with("\xC2\x85")) {
            Result += ' ';
            I += 1;
        } else if (Rest.starts_with("\xE2\x80\xA8") || Rest.starts_with("\xE2\x80\xA9")) {
            Result += ' ';
            I += 2;
        } else {
            Result += C;
        }
    }
    return Result;
}

// Length of the well-formed UTF-8 sequence of a character that is not ASCII at Text[0], or 0 when it is not
// one (a stray continuation byte, a sequence cut short, overlong forms, surrogates and values above
// U+10FFFF).
constexpr std::size_t QORUtf8SequenceLength(std::string_view Text) {
    if (Text.empty()) {
        return 0;
    }
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(0);
    std::size_t Length = 0;
    unsigned long Code = 0;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
        Code = Lead & 0x1Fu;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Code = Lead & 0x0Fu;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Code = Lead & 0x07u;
    } else {
        return 0;
    }
    if (Text.size() < Length) {
        return 0;
    }
    for (std::size_t I = 1; I < Length; ++I) {
        if ((Byte(I) & 0xC0u) != 0x80u) {
            return 0;
        }
        Code = (Code << 6) | (Byte(I) & 0x3Fu);
    }
    const bool Overlong = (Length == 3 && Code < 0x800) || (Length == 4 && Code < 0x10000);
    const bool Surrogate = Code >= 0xD800 && Code <= 0xDFFF;
    return Overlong || Surrogate || Code > 0x10FFFF ? 0 : Length;
}

// Every character of Text is well-formed UTF-8.
constexpr bool QORIsValidUtf8(std::string_view Text) {
    std::size_t I = 0;
    while (I < Text.size()) {
        if (static_cast<unsigned char>(Text[I]) < 0x80) {
            ++I;
            continue;
        }
        const std::size_t Length = QORUtf8SequenceLength(Text.substr(I));
        if (Length == 0) {
            return false;
        }
        I += Length;
    }
    return true;
}

} // namespace qor
