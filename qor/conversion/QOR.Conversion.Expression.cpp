/*
 * Reads typed quantities such as "5 ft 3 in", "9.81 m/s^2" or "sin(30°)" into a value in SI units
 * with its dimension, and reads the unit to convert into. Read first tries the simple form of one
 * number and one unit named by the rest of the text, then parses the full grammar with a fresh
 * TParser. TParser is a recursive-descent parser over TQORTokenizer tokens that computes values as
 * it reads them, going Sum, Product, Signed, SideBySide, Powered, then Atom. Word atoms are
 * resolved through the option's name choices and the unit matcher. Operands carry byte offsets
 * into the trimmed text for messages. The first error is kept, and nesting is bounded by MaxDepth.
 */
#include "QOR.Conversion.Expression.h"

#include "QOR.Conversion.AngleSize.h"
#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Time.h"
#include "QOR.Conversion.Tokens.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace qor {

namespace {

using TTok = TQORTokenKind;
using TToken = TQORToken;

// Brackets and powers nest at most this deep: deeper text is refused rather than read on the stack.
constexpr int MaxDepth = 200;

// Wraps text in double quotes for messages; any quotes inside the text are left as they are.
std::string Quoted(std::string_view Text) {
    return "\"" + std::string(Text) + "\"";
}

// Whether a text is a whole power: a number that is an integer of a size a dimension can take.
bool WholePower(long double Value, int& Power) {
    // The negated test also refuses NaN, since <= with NaN is false. For example, 3.0 gives Power
    // 3, while 2.5, 1001 and NaN return false and leave Power untouched.
    if (!(std::fabs(Value) <= 1000) || Value != std::trunc(Value)) {
        return false;
    }
    Power = static_cast<int>(Value);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The parser: tokens read on demand, values computed as they are read.

class TQORQuantityReader::TParser {
public:
    // Tok is a reference to the tokenizer's current token. It must be bound after Lexer exists,
    // which the member order ensures, and it changes with every Next(). Next() here loads the
    // first token, so a number the lexer refuses fails the parser before any grammar runs.
    TParser(const TQORQuantityReader& Reader, std::string_view Text)
        : R(Reader), S(Text), Lexer(Text, Reader.FSettings), Tok(Lexer.Token()) {
        Next();
    }

    // An operand as read: its value, where it stands in the text, and what the caller needs to know.
    struct TOperand {
        // The value is in SI units; plain numbers such as pi or a function result leave the
        // dimension at its default.
        TQORQuantityValue Q{};
        // Begin and End are byte offsets into S, used by Span to quote an operand. Combining two
        // operands keeps the left Begin and takes the right End.
        std::size_t Begin = 0;
        std::size_t End = 0;
        // HasUnit is set by unit words, ' and " marks and colon times. SideBySide uses it to see
        // where a part such as "5 ft" of "5 ft 3 in" ends.
        bool HasUnit = false;
    };

    bool Failed() const { return Error.Status != ersOk; }

    // Fail keeps only the first failure. Resolve and UnitAtom write the unknown- and
    // ambiguous-unit errors directly, with candidate lists.
    TQORReadError Error{};
    // FirstUnit is the first unit met in reading order, as recorded by NoteUnit.
    std::optional<TQORUnitRef> FirstUnit{};
    bool HasUnits = false;

    // Anything left after the top-level sum is an error. For example, "5 m)" reports a bracket
    // that closes without having been opened.
    TOperand ReadAll() {
        TOperand Result = Sum(0);
        if (!Failed() && Tok.Kind != TTok::End) {
            Fail(ersSyntax, Tok.Kind == TTok::Close ? "a bracket closes that was not opened"
                                                    : "cannot read " + Quoted(Rest(Tok.Begin)));
        }
        return Result;
    }

    // This is true once a "/" or "per" has divided two operands. A fraction such as "3/8", which
    // NumberAtom reads as one number, does not set it.
    bool SawQuotient() const { return Quotient; }

    // Skips every token before the first word and returns that word's offset, or nullopt when the
    // text has no word.
    std::optional<std::size_t> FirstWord() {
        while (Tok.Kind != TTok::End && Tok.Kind != TTok::Word) {
            Next();
        }
        return Tok.Kind == TTok::Word ? std::optional(Tok.Begin) : std::nullopt;
    }

    // One number (with its sign) and one unit, the unit named by all the rest of the text: the only form
    // a unit without plain factor takes, and where a name with brackets or operators of its own ("W/(m
    // K)") is read whole.
    std::optional<TQORWholeValue> Whole() {
        // Only this form is accepted: an optional sign, a number (fractions and mixed numbers
        // included), and then a remainder that resolves as one unit. Anything else returns nullopt
        // so that Read goes on to the full grammar. For example, "-40 °F" gives -40 in °F, and "5
        // ft 3 in" is refused because a digit follows a blank. An ambiguous name leaves Error set,
        // and Read reports it without trying the grammar.
        const bool Negative = Tok.Kind == TTok::Minus;
        if (Tok.Kind == TTok::Minus || Tok.Kind == TTok::Plus) {
            Next();
        }
        if (Tok.Kind != TTok::Number) {
            return std::nullopt;
        }
        const TOperand Number = NumberAtom();
        // Returns nullopt when no unit follows, or when what follows is a time, a foot or inch
        // mark, or a second number; the grammar handles those.
        if (Failed() || Tok.Kind == TTok::End || Tok.Kind == TTok::Colon || Tok.Kind == TTok::Prime ||
            Tok.Kind == TTok::DoublePrime || Tok.Kind == TTok::Number) {
            return std::nullopt;
        }
        const std::size_t Begin = Tok.Begin;
        // Not when the rest is plainly arithmetic: no name holds "+", "*" or "^", or a number after a blank;
        // and "pi" is the number here, as in the calculator.
        const std::string_view Rest = S.substr(Begin);
        if (Rest == "pi" || Rest == "π") {
            return std::nullopt;
        }
        // "/" and brackets pass this scan, so a name such as "W/(m K)" can be tried whole.
        for (std::size_t I = 0; I < Rest.size(); ++I) {
            if (Rest[I] == '+' || Rest[I] == '*' || Rest[I] == '^' ||
                (I > 0 && QORIsBlank(Rest[I - 1]) && QORIsDigit(Rest[I]))) {
                return std::nullopt;
            }
        }
        TQORUnitRef Unit;
        // Resolve returns 0 for an unknown name and -1 for an ambiguous one (with Error already
        // set); both give up here.
        if (Resolve(Rest, Unit) <= 0) {
            return std::nullopt;
        }
        NoteUnit(Unit);
        // The sign goes onto the value and the unit is kept as given. A unit without a plain
        // factor, such as °C, is not scaled here; Read decides whether it can be.
        return TQORWholeValue{.Unit = Unit, .Value = Negative ? -Number.Q.Value : Number.Q.Value};
    }

private:
    const TQORQuantityReader& R;
    std::string_view S;
    TQORTokenizer Lexer;
    const TToken& Tok;
    bool Quotient = false;
    bool AfterDegree = false; // in a sum of parts after a degree sign: ' and " are of arc

    // Rest and Span trim blanks so quoted text in messages has none at its edges. Span expects End
    // >= Begin.
    std::string_view Rest(std::size_t From) const { return QORTrimmed(S.substr(From)); }
    std::string_view Span(std::size_t Begin, std::size_t End) const {
        return QORTrimmed(S.substr(Begin, End - Begin));
    }

    // Later failures, often consequences of the first, never overwrite its message.
    void Fail(TQORReadStatus Status, std::string Message) {
        if (!Failed()) {
            Error.Status = Status;
            Error.Message = std::move(Message);
        }
    }

    // The next token; a number the number reader refuses is the error.
    void Next() {
        // An invalid token with an empty message is not failed here. The grammar later reports it
        // as text it cannot read.
        Lexer.Next();
        if (Tok.Kind == TTok::Invalid && !Tok.Error.empty()) {
            Fail(ersSyntax, Tok.Error);
        }
    }

    // ---- Grammar

    TOperand Sum(int Depth) {
        // Depth grows with each bracket, function argument, power operand, leading sign and
        // "sq"/"cu" prefix. This check and the similar ones bound the recursion at MaxDepth.
        if (Depth > MaxDepth) {
            Fail(ersSyntax, "brackets nest too deeply");
            return {};
        }
        TOperand Left = Product(Depth);
        // Adding and subtracting run left to right, so "1 m - 20 cm + 5 cm" is (1 - 0.2) + 0.05.
        while (!Failed() && (Tok.Kind == TTok::Plus || Tok.Kind == TTok::Minus)) {
            const int Sign = Tok.Kind == TTok::Plus ? 1 : -1;
            Next();
            const TOperand Right = Product(Depth);
            if (Failed()) {
                break;
            }
            Left = Add(Left, Right, Sign);
        }
        return Left;
    }

    TOperand Add(const TOperand& Left, const TOperand& Right, int Sign) {
        // Only equal dimensions add; the message quotes both operands with their kinds, as when "3
        // s" is added to "5 m".
        if (Left.Q.Dimension != Right.Q.Dimension) {
            Fail(ersDimensions, "cannot " + std::string(Sign > 0 ? "add " : "subtract ") +
                                    Quoted(Span(Right.Begin, Right.End)) + " (" +
                                    R.KindOf(Right.Q.Dimension) + (Sign > 0 ? ") to " : ") from ") +
                                    Quoted(Span(Left.Begin, Left.End)) + " (" + R.KindOf(Left.Q.Dimension) +
                                    ")");
            return Left;
        }
        TOperand Result = Left;
        // Values are already in SI units, so "1 m + 50 cm" is 1 + 0.5 = 1.5 with no further
        // scaling.
        Result.Q.Value = Left.Q.Value + Sign * Right.Q.Value;
        Result.End = Right.End;
        Result.HasUnit = Left.HasUnit || Right.HasUnit;
        Checked(Result);
        return Result;
    }

    // Signs do not start an operand here, because Signed consumes them before SideBySide is
    // reached.
    bool StartsOperand() const {
        return Tok.Kind == TTok::Number || Tok.Kind == TTok::Word || Tok.Kind == TTok::Open;
    }

    // The comparison ignores case, so "PER" divides like "per".
    bool IsWord(std::string_view Word) const {
        return Tok.Kind == TTok::Word && QORSameTextNoCase(S.substr(Tok.Begin, Tok.End - Tok.Begin), Word);
    }

    TOperand Product(int Depth) {
        TOperand Left = Signed(Depth);
        while (!Failed()) {
            int Op = 0;
            if (Tok.Kind == TTok::Times) {
                Op = 1;
            } else if (Tok.Kind == TTok::Divide || IsWord("per")) {
                Op = -1;
            } else {
                break;
            }
            Next();
            const TOperand Right = Signed(Depth);
            if (Failed()) {
                break;
            }
            if (Op < 0) {
                // Quotient is set only after the divisor has been read without error.
                Quotient = true;
            }
            Left = Multiply(Left, Right, Op);
        }
        return Left;
    }

    TOperand Multiply(const TOperand& Left, const TOperand& Right, int Op) {
        TOperand Result = Left;
        Result.End = Right.End;
        Result.HasUnit = Left.HasUnit || Right.HasUnit;
        // TryCombine merges the right operand's dimension in for multiplying (Op 1) or dividing
        // (Op -1). It fails when the powers grow too large.
        if (!Left.Q.Dimension.TryCombine(Right.Q.Dimension, Op, Result.Q.Dimension)) {
            Fail(ersMath, "the powers of the units grow too large");
            return Result;
        }
        if (Op < 0) {
            // An exact zero divisor is refused and quoted; any other overflow to infinity is left
            // to Checked.
            if (Right.Q.Value == 0) {
                Fail(ersMath, "division by zero: " + Quoted(Span(Right.Begin, Right.End)) + " is 0");
                return Result;
            }
            Result.Q.Value = Left.Q.Value / Right.Q.Value;
        } else {
            Result.Q.Value = Left.Q.Value * Right.Q.Value;
        }
        Checked(Result);
        return Result;
    }

    void Checked(const TOperand& Operand) {
        // Infinity or NaN from any step stops the read, and the message quotes the operand that
        // produced it.
        if (!std::isfinite(Operand.Q.Value)) {
            Fail(ersMath, "the value is too large: " + Quoted(Span(Operand.Begin, Operand.End)));
        }
    }

    // A sign before an operand applies to all that stands side by side after it: "-5 ft 3 in".
    TOperand Signed(int Depth) {
        // Each sign recurses at Depth + 1, so "--5" is 5, and a very long run of signs ends in the
        // nesting error. Begin moves back to the sign so that messages include it.
        if (Tok.Kind == TTok::Minus || Tok.Kind == TTok::Plus) {
            const bool Negative = Tok.Kind == TTok::Minus;
            const std::size_t Begin = Tok.Begin;
            Next();
            if (Depth > MaxDepth) {
                Fail(ersSyntax, "brackets nest too deeply");
                return {};
            }
            TOperand Result = Signed(Depth + 1);
            Result.Q.Value = Negative ? -Result.Q.Value : Result.Q.Value;
            Result.Begin = Begin;
            return Result;
        }
        return SideBySide(Depth);
    }

    // Operands side by side multiply; a number after a unit starts another part, and the parts add up.
    TOperand SideBySide(int Depth) {
        if (!StartsOperand()) {
            Fail(ersSyntax, Tok.Kind == TTok::End ? "something is missing at the end"
                                                  : "cannot read " + Quoted(Rest(Tok.Begin)));
            return {};
        }
        // Each group starts outside a degree, so ' and " mean feet and inches until an angle unit
        // is read in this group.
        AfterDegree = false;
        TOperand Sum;
        TOperand Part;
        bool First = true;
        bool PartStarted = false;
        bool PartHasUnit = false;
        bool PartHasNumber = false;
        // For "5 ft 3 in", 5 starts a part, ft gives it a unit, and 3 closes that part into Sum;
        // "3 in" is added after the loop. Each part is a product, so "2 kg m" is one part. The
        // loop stops at "per" so that Product can divide.
        while (!Failed() && StartsOperand() && !IsWord("per")) {
            const bool Number = Tok.Kind == TTok::Number;
            // A second number before any unit, as in "5 3 ft", is refused rather than multiplied.
            if (Number && PartHasNumber && !PartHasUnit) {
                Fail(ersSyntax, "two numbers side by side: " + Quoted(Span(Part.Begin, Tok.End)));
                break;
            }
            if (Number && PartHasUnit) {
                // The part so far is done: "5 ft" of "5 ft 3 in".
                Sum = First ? Part : Add(Sum, Part, 1);
                First = false;
                PartStarted = false;
                PartHasUnit = false;
                PartHasNumber = false;
            }
            TOperand Atom = Powered(Depth);
            if (Failed()) {
                break;
            }
            Part = PartStarted ? Multiply(Part, Atom, 1) : Atom;
            PartStarted = true;
            PartHasNumber = PartHasNumber || Number;
            PartHasUnit = PartHasUnit || Atom.HasUnit;
            // In "5' 3\"", the mark after a number multiplies the part by feet or inches, or by
            // arc minutes or seconds after a degree, and gives the part its unit.
            if (Number && !Failed() && (Tok.Kind == TTok::Prime || Tok.Kind == TTok::DoublePrime)) {
                Part = Multiply(Part, Marked(), 1);
                PartHasUnit = true;
            }
            if (PartHasNumber && !PartHasUnit && Tok.Kind == TTok::Number && !Failed()) {
                Fail(ersSyntax, "two numbers side by side: " + Quoted(Span(Part.Begin, Tok.End)));
            }
        }
        if (Failed()) {
            return Part;
        }
        // A last part without a unit after parts with units, as in "5 ft 3", is refused. A single
        // part without a unit is a plain number and passes.
        if (!First && !PartHasUnit) {
            Fail(ersSyntax, Quoted(Span(Part.Begin, Part.End)) + " has no unit");
            return Part;
        }
        return First ? Part : Add(Sum, Part, 1);
    }

    // ' and " after a number: feet and inches, or minutes and seconds of arc after a degree.
    TOperand Marked() {
        const bool Second = Tok.Kind == TTok::DoublePrime;
        TOperand Result{.Begin = Tok.Begin, .End = Tok.End, .HasUnit = true};
        // AfterDegree picks arc units, so "30° 15'" is 30 degrees plus 15 arc minutes, while "5'
        // 3\"" is feet and inches.
        const TQORUnitRef Unit = AfterDegree
                                     ? TQORUnitRef{ectAngleSize, Second ? eatArcSeconds : eatArcMinutes}
                                     : TQORUnitRef{ectDistance, Second ? edtInches : edtFeet};
        Next();
        R.UnitQuantity(Unit, Result.Q);
        NoteUnit(Unit);
        return Result;
    }

    void NoteUnit(TQORUnitRef Unit) {
        HasUnits = true;
        if (!FirstUnit) {
            FirstUnit = Unit;
        }
    }

    // An atom and the power after it.
    TOperand Powered(int Depth) {
        // Powers apply left to right: "2^3^2" is (2^3)^2 = 64.
        TOperand Base = Atom(Depth);
        while (!Failed() && (Tok.Kind == TTok::Power)) {
            Next();
            const TOperand Exponent = PowerOperand(Depth);
            if (Failed()) {
                break;
            }
            Base = Raised(Base, Exponent.Q.Value, Exponent.End);
        }
        return Base;
    }

    // What follows ^: a signed number or a bracket, a plain number either way.
    TOperand PowerOperand(int Depth) {
        const std::size_t Begin = Tok.Begin;
        int Sign = 1;
        // Signs fold without recursion, so "^--2" is ^2.
        while (Tok.Kind == TTok::Minus || Tok.Kind == TTok::Plus) {
            Sign = Tok.Kind == TTok::Minus ? -Sign : Sign;
            Next();
        }
        if (Depth > MaxDepth) {
            Fail(ersSyntax, "brackets nest too deeply");
            return {};
        }
        // Only an Atom follows ^. So "2^3 m" is 8 times m, and an exponent with a unit such as
        // "2^(1 m)" fails below.
        TOperand Exponent = Atom(Depth + 1);
        if (!Failed() && !Exponent.Q.Dimension.Dimensionless()) {
            Fail(ersMath, "a power is a plain number: " + Quoted(Span(Begin, Exponent.End)));
        }
        Exponent.Q.Value *= Sign;
        Exponent.Begin = Begin;
        return Exponent;
    }

    TOperand Raised(const TOperand& Base, long double Exponent, std::size_t End) {
        TOperand Result = Base;
        Result.End = End;
        // Plain numbers take any real power. A negative base with a fractional exponent, as in
        // "(-8)^(1/3)", makes pow return NaN and is refused. 0^-1 becomes infinity, which Checked
        // catches.
        if (Base.Q.Dimension.Dimensionless()) {
            Result.Q.Value = std::pow(Base.Q.Value, Exponent);
            if (std::isnan(Result.Q.Value)) {
                Fail(ersMath, "no real power: " + Quoted(Span(Base.Begin, End)));
            }
            Checked(Result);
            return Result;
        }
        // Units take only whole powers of at most 1000 in size: "(2 m)^3" is 8 with length cubed,
        // while "m^0.5" fails.
        int Power = 0;
        if (!WholePower(Exponent, Power)) {
            Fail(ersMath, "a unit's power must be a whole number: " + Quoted(Span(Base.Begin, End)));
            return Result;
        }
        if (!Base.Q.Dimension.TryPower(Power, Result.Q.Dimension)) {
            Fail(ersMath, "the powers of the units grow too large");
            return Result;
        }
        // This check reports zero to a negative power as a division by zero before pow is called.
        if (Base.Q.Value == 0 && Power < 0) {
            Fail(ersMath, "division by zero: " + Quoted(Span(Base.Begin, End)));
            return Result;
        }
        Result.Q.Value = std::pow(Base.Q.Value, static_cast<long double>(Power));
        Checked(Result);
        return Result;
    }

    TOperand Atom(int Depth) {
        switch (Tok.Kind) {
        case TTok::Number:
            return NumberAtom();
        case TTok::Open: {
            const std::size_t Begin = Tok.Begin;
            Next();
            TOperand Inner = Sum(Depth + 1);
            if (Failed()) {
                return Inner;
            }
            if (Tok.Kind != TTok::Close) {
                Fail(ersSyntax, "a bracket is not closed");
                return Inner;
            }
            // The span widens to the brackets, so messages quote "(1 m + 2 m)" whole.
            Inner.Begin = Begin;
            Inner.End = Tok.End;
            Next();
            return Inner;
        }
        case TTok::Word:
            return WordAtom(Depth);
        case TTok::End:
            Fail(ersSyntax, "something is missing at the end");
            return {};
        default:
            Fail(ersSyntax, "cannot read " + Quoted(Rest(Tok.Begin)));
            return {};
        }
    }

    // A number, a fraction written without blanks ("3/8"), a mixed number ("1 1/2") or a time with colons.
    TOperand NumberAtom() {
        TOperand Result{.Begin = Tok.Begin, .End = Tok.End};
        Result.Q.Value = Tok.Value;
        const bool Whole = Tok.Whole;
        Next();
        // A colon right after the number, with no blank between, makes the number a time, as in
        // "1:30".
        if (Tok.Kind == TTok::Colon && !Tok.BlankBefore) {
            return ColonTime(Result);
        }
        if (Fraction(Result)) {
            return Result;
        }
        // A mixed number: a whole number, a blank, a proper fraction.
        if (Whole && Tok.Kind == TTok::Number && Tok.Whole && Tok.BlankBefore) {
            const TQORTokenizer::TMark Saved = Lexer.Mark();
            TOperand Part{.Begin = Tok.Begin, .End = Tok.End};
            Part.Q.Value = Tok.Value;
            Next();
            if (Fraction(Part) && Part.Q.Value < 1) {
                Result.Q.Value += Part.Q.Value;
                Result.End = Part.End;
                return Result;
            }
            // A zero denominator has already failed here, so the mark is not restored.
            if (Failed()) {
                return Result;
            }
            Lexer.Reset(Saved);
        }
        return Result;
    }

    // "/" and a number right after a number: one number.
    bool Fraction(TOperand& Number) {
        // Only a "/" with no blank before it and a number after it makes a fraction. "3/8" is
        // 0.375 as one number, while "3 / 8" is a division that Product reads and that sets
        // Quotient.
        if (Tok.Kind != TTok::Divide || Tok.BlankBefore || !Lexer.NumberFollows()) {
            return false;
        }
        Next();
        const long double Denominator = Tok.Value;
        if (Tok.Kind != TTok::Number) {
            return false;
        }
        if (Denominator == 0) {
            Fail(ersMath, "division by zero: " + Quoted(Span(Number.Begin, Tok.End)));
            return true;
        }
        Number.Q.Value /= Denominator;
        Number.End = Tok.End;
        Next();
        return true;
    }

    // h:mm, h:mm:ss, or the parts of the composite unit the reader is given.
    TOperand ColonTime(TOperand First) {
        std::vector<long double> Parts{First.Q.Value};
        std::vector<bool> Whole{Tok.Whole};
        TOperand Result = First;
        while (!Failed() && Tok.Kind == TTok::Colon && !Tok.BlankBefore) {
            Next();
            if (Tok.Kind != TTok::Number || Tok.BlankBefore) {
                Fail(ersSyntax, "a time needs a number after each colon");
                return Result;
            }
            Parts.push_back(Tok.Value);
            Result.End = Tok.End;
            Next();
        }
        std::array<TQORUnitRef, 3> Default{TQORUnitRef{ectTime, ettHours}, TQORUnitRef{ectTime, ettMinutes},
                                           TQORUnitRef{ectTime, ettSeconds}};
        // Options may supply other units for the parts. Otherwise the defaults apply, so "1:30:15"
        // is one hour, thirty minutes and fifteen seconds, summed in the time table's SI unit.
        std::span<const TQORUnitRef> Units = R.FOptions.ColonUnits.empty() ? Default : R.FOptions.ColonUnits;
        // Text with more parts than units, such as "1:2:3:4" with the default three units, is
        // refused.
        if (Parts.size() > Units.size()) {
            Fail(ersSyntax, "a time has at most " + std::to_string(Units.size()) +
                                " parts: " + Quoted(Span(Result.Begin, Result.End)));
            return Result;
        }
        Result.Q = {};
        Result.HasUnit = true;
        for (std::size_t I = 0; I < Parts.size(); ++I) {
            TQORQuantityValue Unit;
            if (!R.UnitQuantity(Units[I], Unit)) {
                Fail(ersSyntax, "cannot read a time here");
                return Result;
            }
            // Later parts count up to the next larger one: minutes and seconds below 60.
            if (I > 0) {
                TQORQuantityValue Larger;
                R.UnitQuantity(Units[I - 1], Larger);
                // Each later part must be less than one of the unit before it. "1:60" fails
                // because 60 minutes is not below one hour. The 1e-12 margin also refuses values
                // short of that only by rounding, and negative parts fail.
                if (Parts[I] < 0 || Parts[I] * Unit.Value >= Larger.Value * (1 - 1e-12L)) {
                    Fail(ersSyntax, "in " + Quoted(Span(Result.Begin, Result.End)) +
                                        ", a part after a colon is more than its larger part holds");
                    return Result;
                }
            }
            // Only the last part may carry decimals: "1:30.5" passes, while "1.5:30" fails.
            if (I + 1 < Parts.size() && Parts[I] != std::trunc(Parts[I])) {
                Fail(ersSyntax, "in " + Quoted(Span(Result.Begin, Result.End)) +
                                    ", only the last part may have decimals");
                return Result;
            }
            // The dimension is taken from each unit in turn, so the result has that of the last
            // part's unit.
            Result.Q.Dimension = Unit.Dimension;
            Result.Q.Value += Parts[I] * Unit.Value;
            NoteUnit(Units[I]);
        }
        return Result;
    }

    // Names: "pi", a function before a bracket, or the longest run of words that names a unit.
    TOperand WordAtom(int Depth) {
        const std::string_view Word = S.substr(Tok.Begin, Tok.End - Tok.Begin);
        if (Word == "pi" || Word == "π") {
            TOperand Result{.Begin = Tok.Begin, .End = Tok.End};
            Result.Q.Value = std::numbers::pi_v<long double>;
            Next();
            return Result;
        }
        // With a function callback set, a word directly followed by "(" is tried as a function.
        // When the word is not a function, the lexer rewinds so that the word and its bracket are
        // read again as a unit name.
        if (R.FOptions.Functions) {
            const TQORTokenizer::TMark Saved = Lexer.Mark();
            Next();
            if (Tok.Kind == TTok::Open) {
                std::optional<TOperand> Applied = Function(Word, Saved.Token.Begin, Depth);
                if (Applied || Failed()) {
                    return Applied.value_or(TOperand{});
                }
            }
            Lexer.Reset(Saved);
        }
        return UnitAtom(Depth);
    }

    // The function's value when Word is a function of the calculator; nullopt leaves the text to be read
    // as a unit before a bracket.
    std::optional<TOperand> Function(std::string_view Word, std::size_t Begin, int Depth) {
        // The callback is first asked, with a dummy argument, only whether the name is known.
        if (!R.FOptions.Functions(Word, 0, false).Known) {
            return std::nullopt;
        }
        const TOperand Argument = Atom(Depth + 1);
        if (Failed()) {
            return TOperand{};
        }
        // Trigonometric functions take an angle too, whatever the angle mode.
        const std::string Lower = QORLowered(Word);
        // A name counts when it contains sin, cos or tan anywhere, so names such as asin or tanh
        // match too. An angle argument is passed as its SI value with Radians set.
        const bool Radians =
            Argument.Q.Dimension == dimensions::Angle &&
            (Lower.find("sin") != std::string::npos || Lower.find("cos") != std::string::npos ||
             Lower.find("tan") != std::string::npos);
        if (!Radians && !Argument.Q.Dimension.Dimensionless()) {
            Fail(ersDimensions, std::string(Word) + " takes a plain number, not " +
                                    Quoted(Span(Argument.Begin, Argument.End)) + " (" +
                                    R.KindOf(Argument.Q.Dimension) + ")");
            return TOperand{};
        }
        const TQORFunctionResult Result = R.FOptions.Functions(Word, Argument.Q.Value, Radians);
        if (!Result.Error.empty()) {
            Fail(ersMath, Result.Error);
            return TOperand{};
        }
        // The result is a plain number whose span runs from the function name to the argument's
        // closing bracket.
        TOperand Value{.Begin = Begin, .End = Argument.End};
        Value.Q.Value = Result.Value;
        Checked(Value);
        return Value;
    }

    // The words from here to the next operator, number or bracket, and the bracket after them when they
    // end in one ("Nautical Miles (UK)"): the longest run from the first word that names a unit is one.
    TOperand UnitAtom(int Depth) {
        // This check bounds the recursion through "sq" and "cu" prefixes, each of which reads the
        // rest at Depth + 1.
        if (Depth > MaxDepth) {
            Fail(ersSyntax, "too many powers before a unit");
            return {};
        }
        struct TWord {
            std::size_t Begin;
            std::size_t End;
        };
        std::vector<TWord> Words;
        const TQORTokenizer::TMark Saved = Lexer.Mark();
        // No unit's name has more words than this: a long text of words costs no more than a short one.
        constexpr std::size_t MaxNameWords = 8;
        // Callers reach this only on a word token, so Words is never empty below. Collection stops
        // at MaxNameWords, and at "per" after the first word, so "miles per hour" divides.
        while (Tok.Kind == TTok::Word && (Words.empty() || !IsWord("per")) && Words.size() < MaxNameWords) {
            Words.push_back({Tok.Begin, Tok.End});
            Next();
        }
        // A bracket that closes right after plain words may be part of the name.
        std::size_t BracketEnd = 0;
        // A bracket counts only when it touches the last word or follows one character after it,
        // and its closing bracket comes before any nested opening one. The text up to that closing
        // bracket is then tried first as one name.
        if (Tok.Kind == TTok::Open && Tok.Begin - Words.back().End <= 1) {
            const std::size_t Close = S.find(')', Tok.End);
            const std::size_t Nested = S.find('(', Tok.End);
            if (Close != std::string_view::npos && (Nested == std::string_view::npos || Nested > Close)) {
                BracketEnd = Close + 1;
            }
        }
        std::vector<std::size_t> Ends;
        if (BracketEnd != 0) {
            Ends.push_back(BracketEnd);
        }
        // Ends run longest first: the bracketed name, then the runs ending at each word from the
        // last word back to the first word alone.
        for (std::size_t I = Words.size(); I > 0; --I) {
            Ends.push_back(Words[I - 1].End);
        }
        const std::size_t Begin = Words.front().Begin;
        // Words that each name a unit multiply ("kg m/s²", "N m"); several words are one name only where
        // they are not ("light year", "fl oz", "nautical miles (UK)").
        std::size_t Named = 0;
        // Named counts the leading words that each name a unit alone. Resolve can write an
        // ambiguity error, so Error is saved and restored because this is only a probe.
        for (; Words.size() > 1 && Named < Words.size(); ++Named) {
            TQORUnitRef Unit;
            const TQORReadError Kept = Error;
            const int Found =
                Resolve(S.substr(Words[Named].Begin, Words[Named].End - Words[Named].Begin), Unit);
            Error = Kept;
            if (Found == 0) {
                break;
            }
        }
        for (const std::size_t End : Ends) {
            const std::size_t Count = static_cast<std::size_t>(
                std::count_if(Words.begin(), Words.end(), [End](const TWord& W) { return W.End <= End; }));
            // A run whose words all name units alone is not read as one name. "N m" therefore
            // reaches the single word "N", and m is multiplied in afterwards. A run with a word
            // that names no unit alone is tried whole, and a bracketed name always is.
            if (Count > 1 && Named >= Count && End != BracketEnd) {
                continue;
            }
            TQORUnitRef Unit;
            const int Found = Resolve(S.substr(Begin, End - Begin), Unit);
            if (Found < 0) {
                return {};
            }
            if (Found > 0) {
                // Reset undoes the read-ahead; UnitOperand then steps past just the tokens before
                // End.
                Lexer.Reset(Saved);
                return UnitOperand(Unit, Begin, End);
            }
        }
        // Nothing from the first word: "sq"/"cu" before a unit, a power written after one ("s2", "s²").
        Lexer.Reset(Saved);
        const std::string_view First = S.substr(Begin, Words.front().End - Begin);
        const std::string Lower = QORLowered(First);
        for (const auto& [Prefix, Power] : std::array<std::pair<std::string_view, int>, 4>{
                 {{"sq", 2}, {"square", 2}, {"cu", 3}, {"cubic", 3}}}) {
            // "sq ft" is ft squared. The prefix must be the whole first word in any case, and
            // another word must follow; the rest is read again at Depth + 1.
            if (Lower == Prefix && Words.size() > 1) {
                Next();
                const TOperand Unit = UnitAtom(Depth + 1);
                if (Failed()) {
                    return Unit;
                }
                TOperand Result = Raised(Unit, Power, Unit.End);
                Result.Begin = Begin;
                return Result;
            }
        }
        std::size_t Split = First.size();
        int Power = 0;
        int Scale = 1;
        // Up to two trailing ASCII digits form the power, so "s2" is s² and "cm3" is cm³. The loop
        // stops when Scale reaches 100.
        while (Split > 0 && QORIsDigit(First[Split - 1]) && Scale < 100) {
            Power += (First[Split - 1] - '0') * Scale;
            Scale *= 10;
            --Split;
        }
        // Superscript ² and ³ are tried only when no ASCII digit was taken.
        for (int Digit = 2; Digit <= 3 && Split == First.size(); ++Digit) {
            if (First.ends_with(QORSuperscriptDigits[Digit])) {
                Split = First.size() - QORSuperscriptDigits[Digit].size();
                Power = Digit;
            }
        }
        // A name must remain before the power and the power must be positive, so "m0" falls
        // through to the unknown-unit error.
        if (Split > 0 && Split < First.size() && Power > 0) {
            TQORUnitRef Unit;
            const int Found = Resolve(First.substr(0, Split), Unit);
            if (Found < 0) {
                return {};
            }
            if (Found > 0) {
                // The first word's token holds both the name and the power, so one Next moves past
                // it, and UnitOperand reads the unit without advancing.
                Next();
                const TOperand Base = UnitOperand(Unit, Begin, Begin + Split, false);
                if (Failed()) {
                    return Base;
                }
                return Raised(Base, Power, Begin + First.size());
            }
        }
        // Nothing matched. The error names only the first word and offers up to three near names,
        // as in ": did you mean A, B or C?". With no candidates, the message ends without a
        // question.
        Error.Status = ersUnknownUnit;
        Error.Name = std::string(First);
        Error.Candidates = R.FMatcher.Nearest(First, 3);
        std::string Message = "no unit is called " + Quoted(First);
        for (std::size_t I = 0; I < Error.Candidates.size(); ++I) {
            Message += (I == 0                             ? ": did you mean "
                        : I + 1 == Error.Candidates.size() ? " or "
                                                           : ", ") +
                       UnitText(Error.Candidates[I]);
        }
        Error.Message = Message + (Error.Candidates.empty() ? "" : "?");
        return {};
    }

    // Candidates are shown by their English abbreviation, or by name when the abbreviation is
    // empty.
    std::string UnitText(TQORUnitRef Unit) const {
        const TQORBaseConversion& Conversion = *R.FConverter.ConversionClass(Unit.Measurement);
        const std::string Abbrev = Conversion.UnitAbbrevIn(Unit.Unit, elEnglishInt);
        return Abbrev.empty() ? Conversion.UnitNameIn(Unit.Unit, elEnglishInt) : Abbrev;
    }

    // 1 when Name names one unit (or units of one size), 0 when none, -1 after an error (an ambiguous name).
    int Resolve(std::string_view Name, TQORUnitRef& Unit) {
        // Exact name choices from the options win before the matcher, so a name they pin to one
        // unit is never ambiguous. Several candidates pass when OneSize finds them all the same
        // size, and the first stands for them. Otherwise Error is written directly rather than
        // through Fail.
        const std::string_view Trimmed = QORTrimmed(Name);
        for (const TQORNameChoice& Choice : R.FOptions.Choices) {
            if (Choice.Name == Trimmed) {
                Unit = Choice.Unit;
                return 1;
            }
        }
        const TQORUnitMatch Match = R.FMatcher.MatchInExpression(Trimmed);
        if (Match.Status == emsUnknown) {
            return 0;
        }
        if (Match.Status == emsAmbiguous && !R.OneSize(Match.Candidates)) {
            Error.Status = ersAmbiguousUnit;
            Error.Name = std::string(Trimmed);
            Error.Candidates = Match.Candidates;
            Error.Message = Quoted(Trimmed) + " names " + std::to_string(Match.Candidates.size()) +
                            " units of different sizes: choose one";
            return -1;
        }
        Unit = Match.Candidates.front();
        return 1;
    }

    TOperand UnitOperand(TQORUnitRef Unit, std::size_t Begin, std::size_t End, bool Advance = true) {
        TOperand Result{.Begin = Begin, .End = End, .HasUnit = true};
        if (Advance) {
            // Past the tokens the name took.
            while (Tok.Kind != TTok::End && Tok.Begin < End) {
                Next();
            }
        }
        NoteUnit(Unit);
        // A unit without a plain factor cannot take part in arithmetic; NotPlainMessage says why.
        // This covers composite units, temperature scales and tables with data-driven factors.
        if (!R.UnitQuantity(Unit, Result.Q)) {
            Fail(ersNotPlainFactor, R.NotPlainMessage(Unit, Span(Begin, End)));
        }
        // After an angle unit, ' and " in the same group mean arc minutes and arc seconds.
        if (Unit.Measurement == ectAngleSize) {
            AfterDegree = true;
        }
        return Result;
    }
};

// ---------------------------------------------------------------------------------------------------------

TQORUnitRef QORMeasurementSIUnit(const TQORUnitConversion& Converter, TQORMeasurement Measurement) {
    // Returns the first row without a Rule whose factor in SI is 1 to within 1e-15, so table order
    // decides among rows of equal size. When none qualifies, the held unit is returned, whose
    // factor may then differ from 1.
    const TQORUnitTable& Table = Converter.ConversionClass(Measurement)->Table();
    for (const TQORUnitRow& Row : Table.Rows) {
        if (Row.Rule == nullptr && std::fabs(QORFactorInSI(Table, Row.Unit) - 1) < 1e-15L) {
            return {Measurement, Row.Unit};
        }
    }
    return {Measurement, Table.Held};
}

std::optional<TQORUnitRef> QORSIUnit(const TQORUnitConversion& Converter, const TQORDimension& Dimension) {
    // Scans measurements in enum order and returns the first whose table has this dimension and
    // whose SI unit really has factor 1. A plain number never gets a unit, and nullopt means that
    // no table fits.
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<TQORMeasurement>(M);
        const TQORUnitTable& Table = Converter.ConversionClass(Measurement)->Table();
        if (Table.Dimension == Dimension && !Dimension.Dimensionless()) {
            const TQORUnitRef Unit = QORMeasurementSIUnit(Converter, Measurement);
            if (std::fabs(QORFactorInSI(Table, Unit.Unit) - 1) < 1e-15L) {
                return Unit;
            }
        }
    }
    return std::nullopt;
}

TQORQuantityReader::TQORQuantityReader(const TQORUnitConversion& Converter, const TQORUnitMatcher& Matcher,
                                       const TFormatSettings& Settings)
    : FConverter(Converter), FMatcher(Matcher), FSettings(Settings) {}

// Quantity receives the SI factor and dimension whatever the result, so callers that ignore the
// bool still get a size. The result is false for composite units, and for units without a plain
// factor unless Intervals is set and the table is a temperature table.
bool TQORQuantityReader::UnitQuantity(TQORUnitRef Unit, TQORQuantityValue& Quantity) const {
    const TQORUnitTable& Table = FConverter.ConversionClass(Unit.Measurement)->Table();
    Quantity = {.Value = QORFactorInSI(Table, Unit.Unit), .Dimension = Table.Dimension};
    if (FConverter.IsComposite(Unit.Measurement, Unit.Unit)) {
        return false;
    }
    return QORHasPlainFactor(Table, Unit.Unit) ||
           (FOptions.Intervals && Table.Dimension == dimensions::Temperature);
}

// Units must not be empty. The result is true when every unit is plain, has the first unit's
// dimension, and has a value within a relative 1e-15 of it. Names for one size then resolve
// without asking the user.
bool TQORQuantityReader::OneSize(std::span<const TQORUnitRef> Units) const {
    TQORQuantityValue First;
    const bool Plain = UnitQuantity(Units.front(), First);
    return Plain && std::all_of(Units.begin(), Units.end(), [&](TQORUnitRef Unit) {
               TQORQuantityValue Q;
               return UnitQuantity(Unit, Q) && Q.Dimension == First.Dimension &&
                      std::fabs(Q.Value - First.Value) <= 1e-15L * std::fabs(First.Value);
           });
}

// The checks run in this order: composite unit, then a data-factor row anywhere in the unit's
// table, then a temperature table, then the general case. The first that applies picks the advice.
std::string TQORQuantityReader::NotPlainMessage(TQORUnitRef Unit, std::string_view Text) const {
    const TQORUnitTable& Table = FConverter.ConversionClass(Unit.Measurement)->Table();
    const std::string Name = "\"" + std::string(Text) + "\"";
    if (FConverter.IsComposite(Unit.Measurement, Unit.Unit)) {
        return Name + " is a unit of several parts: write the parts as units (5 ft 3 in)";
    }
    if (std::any_of(Table.Rows.begin(), Table.Rows.end(),
                    [](const TQORUnitRow& Row) { return Row.Factor == QORDataFactor; })) {
        return Name + " has a rate of the day: it stands only alone with one number (100 USD in EUR)";
    }
    if (Table.Dimension == dimensions::Temperature) {
        return Name + " is a scale with its own zero: it stands only alone with one number (100 °C in °F); "
                      "to calculate, use kelvin (K), or the Difference switch for temperature differences";
    }
    return Name + " is not a multiple of its kind: it stands only alone with one number (30 mpg in L/100km)";
}

// Prefers a base quantity's name. Otherwise it joins, with " or ", the lowered English names of
// every measurement with this dimension, and falls back to QORDimensionWords when none has it.
std::string TQORQuantityReader::KindOf(const TQORDimension& Dimension) const {
    if (Dimension.Dimensionless()) {
        return "a plain number";
    }
    for (const TQORBaseQuantityRow& Base : QORBaseQuantities()) {
        if (Dimension == TQORDimension::Base(Base.Quantity)) {
            return std::string(Base.Name);
        }
    }
    std::string Kinds;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<TQORMeasurement>(M);
        if (FConverter.ConversionClass(Measurement)->Table().Dimension == Dimension) {
            Kinds += (Kinds.empty() ? "" : " or ") +
                     QORLowered(FConverter.GetMeasurementName(Measurement, elEnglishInt));
        }
    }
    return Kinds.empty() ? QORDimensionWords(Dimension) : Kinds;
}

TQORQuantityRead TQORQuantityReader::Read(std::string_view Text) const {
    TQORQuantityRead Result;
    const std::string_view Trimmed = QORTrimmed(Text);
    if (Trimmed.empty()) {
        Result.Error = {.Status = ersSyntax, .Message = "nothing to read"};
        return Result;
    }
    {
        // The whole form is tried with its own parser. A failure there, such as an ambiguous unit
        // or an invalid number, is final. A nullopt result goes on to a fresh parser, which starts
        // again from the first token.
        TParser Whole(*this, Trimmed);
        Result.Whole = Whole.Whole();
        if (Whole.Failed()) {
            Result.Error = Whole.Error;
            return Result;
        }
        if (Result.Whole) {
            Result.FirstUnit = Result.Whole->Unit;
            Result.HasUnits = true;
            TQORQuantityValue Unit;
            // Quantity is set only for a unit with a plain factor. For a unit such as °C, the
            // caller gets Whole alone.
            if (UnitQuantity(Result.Whole->Unit, Unit)) {
                Result.Quantity =
                    TQORQuantityValue{.Value = Result.Whole->Value * Unit.Value, .Dimension = Unit.Dimension};
            }
            return Result;
        }
    }
    TParser Parser(*this, Trimmed);
    const TParser::TOperand Read = Parser.ReadAll();
    // Error, units and the quotient flag are copied even on failure, so callers can report what
    // was read; Quantity is copied only on success.
    Result.Error = Parser.Error;
    if (Result.Ok()) {
        Result.Quantity = Read.Q;
    }
    Result.FirstUnit = Parser.FirstUnit;
    Result.HasUnits = Parser.HasUnits;
    Result.Quotient = Parser.SawQuotient();
    return Result;
}

// The offset is into Text as given, untrimmed unlike in Read, and points at the first word token.
std::optional<std::size_t> TQORQuantityReader::NameStart(std::string_view Text) const {
    TParser Parser(*this, Text);
    return Parser.FirstWord();
}

TQORTargetRead TQORQuantityReader::ReadTarget(std::string_view Text) const {
    TQORTargetRead Result;
    const std::string_view Trimmed = QORTrimmed(Text);
    if (Trimmed.empty()) {
        Result.Error = {.Status = ersSyntax, .Message = "no unit to convert into"};
        return Result;
    }
    // A unit of the catalogue named whole, simple or composite ("feet/inches").
    for (const TQORNameChoice& Choice : FOptions.Choices) {
        // The loop does not stop at a match, so a later choice with the same name replaces an
        // earlier one.
        if (Choice.Name == Trimmed) {
            Result.Units = {Choice.Unit};
        }
    }
    if (Result.Units.empty()) {
        const TQORUnitMatch Match = FMatcher.MatchInExpression(Trimmed);
        if (Match.Status == emsAmbiguous && !OneSize(Match.Candidates)) {
            Result.Error = {.Status = ersAmbiguousUnit,
                            .Message = "\"" + std::string(Trimmed) + "\" names " +
                                       std::to_string(Match.Candidates.size()) +
                                       " units of different sizes: choose one",
                            .Name = std::string(Trimmed),
                            .Candidates = Match.Candidates};
            return Result;
        }
        // Every matched candidate is kept, so a name for several units of one size gives several
        // Units, and Scale comes from the first.
        Result.Units = Match.Candidates;
    }
    if (!Result.Units.empty()) {
        UnitQuantity(Result.Units.front(), Result.Scale);
        return Result;
    }
    // A name not matched whole is read as an expression such as "m^2" or "kg m", and its value
    // becomes the target's scale. A scale of 0, as from "0 m", is refused.
    TParser Parser(*this, Trimmed);
    const TParser::TOperand Read = Parser.ReadAll();
    Result.Error = Parser.Error;
    Result.Scale = Read.Q;
    Result.Quotient = Parser.SawQuotient();
    if (Result.Ok() && Result.Scale.Value == 0) {
        Result.Error = {.Status = ersMath, .Message = "cannot convert into a unit of size 0"};
    }
    return Result;
}

} // namespace qor
