// The one reader of typed numbers. Every character of a text is read or the whole text is an error: a
// grouping mark stands only between groups of digits of the integer part, one decimal mark at most, no
// second number after a blank. A number beyond the range of its type is an overflow, never a 0 or an INF.
// Every caller (the formatters, the edits, the calculator's entry and expressions, the command line) reads
// through these, so a text means the same everywhere.
#pragma once

#include "QOR.Formatters.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

enum class TQORNumberStatus : std::uint8_t {
    Ok,
    Empty,    // nothing but blanks
    Invalid,  // not a number, or a number with a character out of place
    Overflow, // a number too large for its type; one too small to hold reads as 0
};

struct TQORNumberRules {
    // Grouping marks may also stand as the lakh style writes them: threes at the right, twos before
    // (12,34,567). The usual threes are read either way.
    bool Lakh = false;
    // A fraction of whole numbers ("3/8") and a mixed number ("3 1/2": a whole number, blanks and a
    // proper fraction) are numbers too; a sign before them applies to the whole.
    bool Fractions = false;
};

template <typename T> struct TQORNumberRead {
    T Value = 0; // 0 unless Ok
    TQORNumberStatus Status = TQORNumberStatus::Invalid;
    bool Ok() const { return Status == TQORNumberStatus::Ok; }
};

// Reads the whole of Text as one number with the separators of Settings: blanks around it, a sign before
// it ("-5", "+5") or a minus after it ("5-"), brackets around it for a negative ("(1,234.5)"), a percent
// sign after it ("12%" is 12), an exponent ("1.5E3", "25e-1"), and an exponent mark still without its
// digits ("1.5e", "3e-": the number before it). Never throws.
TQORNumberRead<long double> QORReadNumber(const TFormatSettings& Settings, std::string_view Text,
                                          const TQORNumberRules& Rules = {});
// The same in the Double profile: rounded once, to double, and an overflow beyond the range of double.
TQORNumberRead<double> QORReadDouble(const TFormatSettings& Settings, std::string_view Text,
                                     const TQORNumberRules& Rules = {});

// The message of a reading that failed ("Invalid Number", or the overflow's); empty for Ok.
std::string QORNumberStatusText(TQORNumberStatus Status);

// The unsigned number written at the start of Text (digits, grouping marks, a decimal mark, an exponent),
// for readers of longer texts (expressions) that take it apart themselves.
struct TQORNumberLiteral {
    std::size_t Length = 0; // 0: Text does not start with a number
    // False when a grouping mark stands out of place, a second decimal mark follows, or a digit follows
    // the number after a blank grouping mark; Length then reaches over the whole run of digits and marks,
    // so a message can quote it.
    bool Sound = true;
    bool Whole = false; // digits (and grouping marks) only: no decimal mark, no exponent
};
TQORNumberLiteral QORScanNumberLiteral(const TFormatSettings& Settings, std::string_view Text,
                                       const TQORNumberRules& Rules = {});

// The proper fraction of whole numbers at the start of Text ("1/2": digits only, the numerator below the
// denominator, no decimal mark or exponent after it), as a mixed number writes it after its whole part;
// its length, or 0 when there is none.
std::size_t QORScanProperFraction(const TFormatSettings& Settings, std::string_view Text);

} // namespace qor
