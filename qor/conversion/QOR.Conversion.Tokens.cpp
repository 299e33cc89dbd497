/*
 * Splits typed quantity text into tokens, one per call to Next. Next skips blanks and records
 * whether any were skipped. It then reads, in this order of preference, a number, a typographic
 * operator, a word of a name, or a one-byte ASCII operator. A number's extent is found here, and
 * its value comes from TolerantStrToFloat with the same format settings, so decimal and grouping
 * marks follow the locale. WordEnd bounds words and lets digits, hyphens, apostrophes and dots sit
 * inside names; Mark and Reset let a parser read ahead and step back.
 */
#include "QOR.Conversion.Tokens.h"

#include "QOR.Formatters.Numeric.h"
#include "QOR.Text.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Multi-byte characters that are operators, not letters of a name.
struct TSymbolChar {
    std::string_view Text;
    TQORTokenKind Kind;
};
// Each entry is a whole UTF-8 sequence matched by prefix, which keeps these bytes of 0x80 and
// above from being taken as letters of a name.
constexpr TSymbolChar SymbolChars[] = {
    {"·", TQORTokenKind::Times},       {"×", TQORTokenKind::Times}, {"⋅", TQORTokenKind::Times},
    {"÷", TQORTokenKind::Divide},      {"−", TQORTokenKind::Minus}, {"′", TQORTokenKind::Prime},
    {"″", TQORTokenKind::DoublePrime},
};

bool StartsWithSymbolChar(std::string_view Rest, TSymbolChar& Found) {
    for (const TSymbolChar& Symbol : SymbolChars) {
        if (Rest.starts_with(Symbol.Text)) {
            Found = Symbol;
            return true;
        }
    }
    return false;
}

// A character that can be part of a unit's name: letters of any script (bytes of UTF-8 sequences that
// are not operators), and a few marks names are written with.
bool NameByteAt(std::string_view Text, std::size_t I) {
    const char C = Text[I];
    if (QORIsLetter(C) || C == '_' || C == '%' || C == '$' || C == '#') {
        return true;
    }
    // A high byte is a name byte unless the text from here starts an operator character, so "×"
    // ends a word while "µ" continues it; WordEnd steps by whole characters to test only first
    // bytes.
    if (static_cast<unsigned char>(C) >= 0x80) {
        TSymbolChar Symbol;
        return !StartsWithSymbolChar(Text.substr(I), Symbol);
    }
    return false;
}

std::size_t CharLength(std::string_view Text, std::size_t I) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    // The length comes from the UTF-8 lead byte, e.g. "µ" starts with 0xC2, so 2; a stray
    // continuation byte counts as 1, and min keeps a cut-off sequence inside the text.
    std::size_t Length = Byte < 0x80 ? 1 : Byte >= 0xF0 ? 4 : Byte >= 0xE0 ? 3 : Byte >= 0xC0 ? 2 : 1;
    return std::min(Length, Text.size() - I);
}

// The words of names run over letters, digits after a letter ("m2", "lp100k"), and a hyphen, dot or
// apostrophe between letters ("light-year", "a.u.", "Baker's").
std::size_t WordEnd(std::string_view Text, std::size_t I) {
    while (I < Text.size()) {
        const char C = Text[I];
        if (NameByteAt(Text, I)) {
            I += CharLength(Text, I);
        } else if (QORIsDigit(C) && I > 0) {
            ++I;
        } else if ((C == '-' || C == '\'') && I + 1 < Text.size() && NameByteAt(Text, I + 1)) {
            // A hyphen or apostrophe is kept only before another name byte, so in "ft-3" the
            // hyphen is left to become a Minus token.
            ++I;
        } else if (C == '.' &&
                   (I + 1 == Text.size() || NameByteAt(Text, I + 1) || !QORIsDigit(Text[I + 1]))) {
            // "a.u." and "fl.oz", but not the decimal point of a number that follows
            if (I + 1 < Text.size() && !NameByteAt(Text, I + 1) && !QORIsBlank(Text[I + 1]) &&
                Text[I + 1] != ')') {
                // A dot before anything other than a name byte, a blank or ")" is left out of the
                // word, as in "m./s"; a dot before a digit already failed the outer test.
                break;
            }
            ++I;
        } else {
            break;
        }
    }
    return I;
}

} // namespace

bool QORIsNameByte(std::string_view Text, std::size_t I) {
    return NameByteAt(Text, I);
}

TQORTokenizer::TQORTokenizer(std::string_view Text, const TFormatSettings& Settings)
    : FText(Text), FSettings(Settings) {}

bool TQORTokenizer::NumberFollows() const {
    // Looks at the byte straight after the current token without skipping blanks: true for a
    // digit, or for a decimal separator followed by a digit.
    return FPos < FText.size() && (QORIsDigit(FText[FPos]) || StartsNumber(FText.substr(FPos)));
}

void TQORTokenizer::Reset(const TMark& Mark) {
    FPos = Mark.Pos;
    FToken = Mark.Token;
}

void TQORTokenizer::Next() {
    const std::size_t Start = FPos;
    while (FPos < FText.size() && QORIsBlank(FText[FPos])) {
        ++FPos;
    }
    FToken = {};
    // The first token counts as preceded by a blank, so the start of the text reads like a space.
    FToken.BlankBefore = FPos > Start || FPos == 0;
    FToken.Begin = FPos;
    if (FPos >= FText.size()) {
        FToken.Kind = TQORTokenKind::End;
        FToken.End = FPos;
        return;
    }
    const char C = FText[FPos];
    const std::string_view Rest = FText.substr(FPos);
    TSymbolChar Symbol;
    // Numbers are tried first, so ".5" (where "." is the decimal separator) starts a number rather
    // than an Invalid token.
    if (QORIsDigit(C) || StartsNumber(Rest)) {
        ReadNumber();
        return;
    }
    // Operator characters come before names, because NameByteAt would otherwise take their high
    // bytes as letters.
    if (StartsWithSymbolChar(Rest, Symbol)) {
        FToken.Kind = Symbol.Kind;
        FPos += Symbol.Text.size();
    } else if (NameByteAt(FText, FPos)) {
        FToken.Kind = TQORTokenKind::Word;
        FPos = WordEnd(FText, FPos);
    } else {
        // The single ASCII byte is consumed before the switch, so even an Invalid token is one
        // byte wide and the next call moves on.
        ++FPos;
        switch (C) {
        case '+':
            FToken.Kind = TQORTokenKind::Plus;
            break;
        case '-':
            FToken.Kind = TQORTokenKind::Minus;
            break;
        case '*':
            FToken.Kind =
                FPos < FText.size() && FText[FPos] == '*' ? TQORTokenKind::Power : TQORTokenKind::Times;
            FPos += FToken.Kind == TQORTokenKind::Power ? 1 : 0;
            break;
        case '/':
            FToken.Kind = TQORTokenKind::Divide;
            break;
        case '^':
            FToken.Kind = TQORTokenKind::Power;
            break;
        case '(':
            FToken.Kind = TQORTokenKind::Open;
            break;
        case ')':
            FToken.Kind = TQORTokenKind::Close;
            break;
        case ':':
            FToken.Kind = TQORTokenKind::Colon;
            break;
        case '\'':
            FToken.Kind = TQORTokenKind::Prime;
            break;
        case '"':
            FToken.Kind = TQORTokenKind::DoublePrime;
            break;
        default:
            FToken.Kind = TQORTokenKind::Invalid;
            break;
        }
    }
    FToken.End = FPos;
}

bool TQORTokenizer::StartsNumber(std::string_view Rest) const {
    const std::string_view Decimal = FSettings.DecimalSeparator;
    return !Decimal.empty() && Rest.starts_with(Decimal) && Rest.size() > Decimal.size() &&
           QORIsDigit(Rest[Decimal.size()]);
}

// The extent of a number: digits with the locale's decimal and grouping marks, and an exponent. The
// core's number reader then reads it, and refuses what is not a number ("1.5.2", "1,5" when "," groups
// by threes).
void TQORTokenizer::ReadNumber() {
    const std::string_view Decimal = FSettings.DecimalSeparator;
    const std::string_view Grouping = FSettings.ThousandSeparator;
    const std::size_t Begin = FPos;
    bool Whole = true;
    while (FPos < FText.size()) {
        const std::string_view Rest = FText.substr(FPos);
        if (QORIsDigit(FText[FPos])) {
            ++FPos;
        } else if (!Decimal.empty() && Rest.starts_with(Decimal) && Rest.size() > Decimal.size() &&
                   QORIsDigit(Rest[Decimal.size()])) {
            FPos += Decimal.size();
            Whole = false;
        } else if (!Decimal.empty() && Rest.starts_with(Decimal) && FPos > Begin &&
                   (Rest.size() == Decimal.size() || !NameByteAt(FText, FPos + Decimal.size()))) {
            FPos += Decimal.size(); // "5." is five
            Whole = false;
        } else if (!Grouping.empty() && !QORIsBlank(Grouping.front()) && Rest.starts_with(Grouping) &&
                   Rest.size() > Grouping.size() && QORIsDigit(Rest[Grouping.size()])) {
            // A grouping mark joins only when it is not a blank and a digit follows: "1,000" is
            // one number where "," groups, but a blank separator never merges "1 1/2".
            FPos += Grouping.size();
        } else {
            break;
        }
    }
    // An exponent only where digits follow: "2EB" is two exabytes.
    if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
        std::size_t At = FPos + 1;
        if (At < FText.size() && (FText[At] == '+' || FText[At] == '-')) {
            ++At;
        }
        if (At < FText.size() && QORIsDigit(FText[At])) {
            while (At < FText.size() && QORIsDigit(FText[At])) {
                ++At;
            }
            // Digits run straight into a name byte are not an exponent: "3e2x" leaves the number
            // at "3" and "e2x" to the next word.
            if (At == FText.size() || !NameByteAt(FText, At)) {
                FPos = At;
                Whole = false;
            }
        }
    }
    // Kind and End are set before the value is read, so a refused number still spans its text as
    // an Invalid token.
    FToken.Kind = TQORTokenKind::Number;
    FToken.End = FPos;
    FToken.Whole = Whole;
    const std::string_view Text = FText.substr(Begin, FPos - Begin);
    long double Value = 0;
    if (!TolerantStrToFloat(FSettings, Text, Value) || !std::isfinite(Value)) {
        FToken.Kind = TQORTokenKind::Invalid;
        FToken.Error = "cannot read the number \"" + std::string(Text) + "\"";
    }
    FToken.Value = Value;
}

} // namespace qor
