// The number being typed into the calculator engine. Signs go in front, digits behind; the text keeps
// room at both ends and remembers where its first decimal separator, exponent mark and non-zero digit
// are, so every key costs the same however long the entry has grown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

class TQORCalcEntry {
public:
    static constexpr std::size_t None = std::string::npos;

    std::string_view Text() const { return std::string_view(FBuffer).substr(FStart); }
    bool Empty() const { return FStart == FBuffer.size(); }
    std::size_t Size() const { return FBuffer.size() - FStart; }
    char Front() const { return FBuffer[FStart]; }

    // Appends a digit, a sign, "E" or the grouping separator.
    void Append(char Ch);
    void AppendDecimalSeparator(std::string_view Separator);
    void Prepend(char Ch);
    void PopFront() { ++FStart; }
    // Removes the last UTF-8 character.
    void PopBack();
    // Replaces the whole text; DecimalSeparator tells which text is the separator in it.
    void Assign(std::string_view Text, std::string_view DecimalSeparator);
    void Clear();

    bool HasDecimalSeparator() const { return FDecimalAt != None; }
    bool HasExponent() const { return FExponentAt != None; }
    // True when no digit before the exponent mark is 1 to 9.
    bool MantissaIsZero() const { return FNonZeroAt == None; }
    // The text after the exponent mark; empty without one.
    std::string_view Exponent() const;
    // Replaces the text after the exponent mark.
    void SetExponent(std::string_view Exponent);

private:
    void Note(std::size_t At, char Ch);
    void Forget(std::size_t End);

    // Positions are offsets into FBuffer, so a sign put in front moves none of them.
    std::string FBuffer;
    std::size_t FStart = 0;
    std::size_t FDecimalAt = None;
    std::size_t FExponentAt = None;
    std::size_t FNonZeroAt = None;
};

} // namespace qor
