// The tokens of a quantity as typed: numbers (their extent found here, their value read by the core's
// number reader in the locale's marks), words of unit and function names, and the operators, including
// the typographic ones (· × ÷ − ′ ″). Blanks are kept as the token's BlankBefore, since side by side means
// something in a quantity ("5 ft 3 in", "1 1/2").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

struct TFormatSettings;

enum class TQORTokenKind : unsigned char {
    End,
    Number,
    Word,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Open,
    Close,
    Colon,
    Prime,       // ' after a number
    DoublePrime, // " after a number
    Invalid      // a character no token takes, or a number the number reader refuses (Error says why)
};

struct TQORToken {
    TQORTokenKind Kind = TQORTokenKind::End;
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool BlankBefore = false;
    long double Value = 0; // of a number
    bool Whole = false;    // a number written as digits only
    std::string Error{};
};

class TQORTokenizer {
public:
    // Text and Settings are observed; they must outlive the tokenizer. The first token is read by Next.
    TQORTokenizer(std::string_view Text, const TFormatSettings& Settings);

    const TQORToken& Token() const { return FToken; }
    void Next();
    // A number starts right after the current token, with no blank between ("3/8").
    bool NumberFollows() const;

    // Where the tokenizer stands, to come back to after reading ahead.
    struct TMark {
        std::size_t Pos = 0;
        TQORToken Token{};
    };
    TMark Mark() const { return {FPos, FToken}; }
    void Reset(const TMark& Mark);

private:
    bool StartsNumber(std::string_view Rest) const;
    void ReadNumber();

    std::string_view FText;
    const TFormatSettings& FSettings;
    std::size_t FPos = 0;
    TQORToken FToken{};
};

// A character of a unit's name at Text[I]: letters of any script (the bytes of UTF-8 characters that are
// not operators) and a few marks names are written with.
bool QORIsNameByte(std::string_view Text, std::size_t I);

} // namespace qor
