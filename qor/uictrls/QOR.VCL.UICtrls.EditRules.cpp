/*
 * Provides stateless helpers for edit controls: character and key filtering, text-to-value
 * conversion for integer and float edits, fitting float text into a maximum length, preparing
 * calculator input, and stepping spin values. Each helper that takes a formatter first checks that
 * it is non-null and that the relevant settings group is Active. Otherwise it falls back to the
 * process format settings or the global empty string. QORFloatEditText and QORFloatEditValue form
 * a pair: scaling is applied when writing and undone when reading, and FullAccuracy relies on
 * regenerating the displayed text to detect an unedited value.
 */
#include "QOR.VCL.UICtrls.EditRules.h"

#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Globals.h"
#include "QOR.Text.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Only a one-byte text can be a digit, so any multi-byte character counts as a non-digit.
bool IsDigit(std::string_view Typed) {
    return Typed.size() == 1 && QORIsDigit(Typed[0]);
}

// Empty text counts as a control key, so QORIsValidEditChar rejects it. Bytes below space and DEL
// are control characters too.
bool IsControl(std::string_view Typed) {
    return Typed.empty() || static_cast<unsigned char>(Typed[0]) < ' ' || Typed[0] == '\x7f';
}

// Whether the first character is a bracket that the last one closes: "(12.5)", but not "(1+2)*(3)".
bool EnclosedInBrackets(std::string_view Text) {
    if (Text.empty() || Text.front() != '(' || Text.back() != ')') {
        return false;
    }
    // Depth counts open brackets minus closed ones. The first time it returns to zero marks where
    // the opening bracket closes. In "(12.5)" that happens at the last index, 5, so the result is
    // true. In "(1+2)*(3)" it happens at index 4 rather than 8, so the result is false.
    int Depth = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        Depth += Text[I] == '(' ? 1 : Text[I] == ')' ? -1 : 0;
        if (Depth == 0) {
            return I + 1 == Text.size();
        }
    }
    // This is reached only when the brackets never balance, as in "((1)".
    return false;
}

bool FloatSettingsActive(const TQORFormatter* Formatter) {
    return Formatter != nullptr && Formatter->FloatSettings()->Active();
}

} // namespace

// The formatter's record is used only when its FormatSettings group is Active; a null formatter or
// an inactive group gives the process-wide settings.
TFormatSettings QOREditFormatSettings(const TQORFormatter* Formatter) {
    if (Formatter != nullptr && Formatter->FormatSettings()->Active()) {
        return Formatter->FormatSettingsRecord();
    }
    return ProcessFormatSettings();
}

std::string QORNullText(const TQORFormatter* Formatter) {
    if (Formatter != nullptr && Formatter->NullSettings()->Active()) {
        return Formatter->NullSettings()->NullStr();
    }
    return GetGlobalString(egtEmpty);
}

// ---------------------------------------------------------------------------------------------------------

bool QORIsValidEditChar(const TQORCharRules& Rules, std::string_view Typed) {
    // Control characters are rejected before AllowAllChars is consulted, so even AllowAllChars
    // never lets them into the text.
    if (IsControl(Typed)) {
        return false;
    }
    if (Rules.AllowAllChars) {
        return true;
    }
    // A text edit accepts any printable character unless NumbersOnly restricts it to single
    // digits.
    if (Rules.Kind == TQOREditKind::Text) {
        return !Rules.NumbersOnly || IsDigit(Typed);
    }
    // A '+' is always accepted in numeric edits, but a '-' only when negatives are allowed.
    if (IsDigit(Typed) || Typed == "+" || (Typed == "-" && Rules.AllowNegatives)) {
        return true;
    }
    // The separator is compared as a whole string, so a multi-byte grouping mark must arrive as
    // one Typed text. An empty separator never matches.
    if (Rules.AllowThousands && !Rules.ThousandSeparator.empty() && Typed == Rules.ThousandSeparator) {
        return true;
    }
    // Only float edits go on to accept the decimal separator and, with AllowSciNotation, 'E' in
    // either case.
    if (Rules.Kind != TQOREditKind::Float) {
        return false;
    }
    return Typed == Rules.DecimalSeparator || (Rules.AllowSciNotation && (Typed == "E" || Typed == "e"));
}

TQORKeyAction QORFilterKey(const TQORKeyContext& Context, TQORKeyKind Kind, std::string_view Typed,
                           bool Valid) {
    const TQORInputOptions& Input = Context.Input;
    switch (Kind) {
    case TQORKeyKind::Enter:
        // EnterAsTab takes precedence: with both it and EnterDoesExit set, Enter moves the focus.
        if (Input.EnterAsTab) {
            return TQORKeyAction::FocusNext;
        }
        return Input.EnterDoesExit ? TQORKeyAction::LeaveProcessing : TQORKeyAction::Swallow;
    case TQORKeyKind::Escape:
        // Escape undoes only when the text has changed since entry; otherwise the key passes on.
        return Input.EscAsUndo && Context.ChangedSinceEntry ? TQORKeyAction::Undo : TQORKeyAction::Pass;
    case TQORKeyKind::CtrlN:
        return Input.AllowKbdNull && !Context.ReadOnly ? TQORKeyAction::MakeNull : TQORKeyAction::Pass;
    case TQORKeyKind::Control:
        return TQORKeyAction::Pass;
    case TQORKeyKind::Character:
        break;
    }
    // A read-only edit passes character keys through, so it never negates or inserts.
    if (Context.ReadOnly) {
        return TQORKeyAction::Pass;
    }
    // This test runs before Valid is consulted, so an allowed '-' in a non-empty numeric edit
    // flips the sign instead of being typed.
    if (Context.Numeric && Typed == "-" && Input.NegativeToggle && Context.AllowNegatives &&
        !Context.TextEmpty) {
        return TQORKeyAction::Negate;
    }
    if (!Valid) {
        return TQORKeyAction::Swallow;
    }
    // Valid is consulted only for character keys. A valid character typed into a null edit is
    // inserted with InsertEndingNull rather than Insert.
    return Context.Null ? TQORKeyAction::InsertEndingNull : TQORKeyAction::Insert;
}

// ---------------------------------------------------------------------------------------------------------

int QORValueSign(long double Value) {
    // The comparisons give -1, 0 or 1; a NaN fails both and gives 0.
    return (Value > 0) - (Value < 0);
}

std::string QORIntEditText(const TQORFormatter* Formatter, int Value, bool BlankOverride) {
    if (BlankOverride && Value == 0) {
        return {};
    }
    if (Formatter != nullptr && Formatter->IntegerSettings()->Active()) {
        return Formatter->IntToStr(Value);
    }
    return IntToPlainStr(QOREditFormatSettings(Formatter), {}, Value);
}

int QORIntEditValue(const TQORFormatter* Formatter, std::string_view Text) {
    if (Formatter != nullptr && Formatter->IntegerSettings()->Active()) {
        return Formatter->StrToInt(Text);
    }
    // Value starts at 0, and the result of TolerantStrToInt is not checked.
    int Value = 0;
    TolerantStrToInt(QOREditFormatSettings(Formatter), Text, Value);
    return Value;
}

namespace {

// Characters, not bytes: a grouping mark may take several bytes.
int CharCount(std::string_view Text) {
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted. "1 234" written
    // with a three-byte grouping mark is 7 bytes but 5 characters.
    return static_cast<int>(std::count_if(Text.begin(), Text.end(), [](char Byte) {
        return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80;
    }));
}

std::string WrittenFloat(const TQORFormatter* Formatter, const TQORFloatEditOptions& Options,
                         long double Shown, bool Scientific) {
    if (!FloatSettingsActive(Formatter)) {
        return Scientific
                   ? FloatToSciStr(QOREditFormatSettings(Formatter), Options.DecimalPlaces, {}, Shown)
                   : FloatToPlainStr(QOREditFormatSettings(Formatter), Options.DecimalPlaces, {}, Shown);
    }
    // The uint8_t places argument cannot hold a negative or large int, so DecimalPlaces is clamped
    // into 0..255 first.
    const auto Places = static_cast<std::uint8_t>(std::clamp(Options.DecimalPlaces, 0, 255));
    if (Scientific) {
        return Options.DecimalOverride ? Formatter->ExtendedToSciStr(Shown, Places)
                                       : Formatter->ExtendedToSciStr(Shown);
    }
    return Options.DecimalOverride ? Formatter->ExtendedToStr(Shown, Places)
                                   : Formatter->ExtendedToStr(Shown);
}

} // namespace

std::string QORFloatEditText(const TQORFormatter* Formatter, const TQORFloatEditOptions& Options,
                             long double Value) {
    // The display multiplies by ScaleFactor, and QORFloatEditValue divides it back out.
    const long double Shown = Options.DisplayScaled ? Value * Options.ScaleFactor : Value;
    if (Options.BlankOverride && std::fabs(Shown) < TExtendedProfile::ZeroThreshold) {
        return {};
    }
    std::string Text = WrittenFloat(Formatter, Options, Shown, Options.AllowSciNotation);
    // A MaxTextLength of zero or less means no limit.
    if (Options.MaxTextLength <= 0 || CharCount(Text) <= Options.MaxTextLength) {
        return Text;
    }
    TQORFloatEditOptions Fitting = Options;
    Fitting.DecimalOverride = true;
    // The search starts from the places the first text actually used: the formatter's own when it
    // chose them, otherwise Options.DecimalPlaces.
    Fitting.DecimalPlaces = FloatSettingsActive(Formatter) && !Options.DecimalOverride
                                ? Formatter->FloatSettings()->DecimalPlaces()
                                : Options.DecimalPlaces;
    // The loop rewrites the value in scientific form with one place fewer each time until the text
    // fits. When the count would drop below zero the loop ends, and the 0-place text is returned
    // even if it is still too long. For example, with a limit of 8 and a 10-character text at 4
    // places, the loop tries 3 places, then 2, and so on.
    do {
        Text = WrittenFloat(Formatter, Fitting, Shown, true);
    } while (CharCount(Text) > Options.MaxTextLength && --Fitting.DecimalPlaces >= 0);
    return Text;
}

long double QORFloatEditValue(const TQORFormatter* Formatter, const TQORFloatEditOptions& Options,
                              long double Current, std::string_view Text) {
    const std::string Trimmed = QORTrimEditText(Text, true, true);
    // If the text still equals what Current would display, the user has not edited it. Returning
    // Current then keeps the digits that rounding hid from the display.
    if (Options.FullAccuracy && Trimmed == QORFloatEditText(Formatter, Options, Current)) {
        return Current;
    }
    long double Value = 0;
    if (FloatSettingsActive(Formatter)) {
        Value = Formatter->StrToExtended(Trimmed);
    } else if (!TolerantStrToFloat(QOREditFormatSettings(Formatter), Trimmed, Value)) {
        Value = 0;
    }
    if (Options.DisplayScaled) {
        Value /= Options.ScaleFactor;
    }
    // A tiny scale factor can carry a readable text past the range of the type.
    return std::isfinite(Value) ? Value : 0;
}

// A zero request becomes 1, so later divisions never divide by zero; a negative one is made
// positive, so -100 becomes 100.
long double QORScaleFactor(long double Requested) {
    return Requested == 0 ? 1 : std::fabs(Requested);
}

bool QORSameEditFloat(long double A, long double B) {
    const bool ZeroA = std::fabs(A) < TExtendedProfile::ZeroThreshold;
    const bool ZeroB = std::fabs(B) < TExtendedProfile::ZeroThreshold;
    // Both values must fall on the same side of the zero threshold before SameFloat is asked.
    return ZeroA == ZeroB && SameFloat(A, B);
}

std::string QORRegroupThousands(std::string_view Text, const TFormatSettings& Settings, bool Lakh) {
    const std::string_view Separator = Settings.ThousandSeparator;
    // Leading sign and bracket characters are kept as they are. A text made only of them has Start
    // equal to the text length, collects no digits, and is returned unchanged.
    const size_t Start = std::min(Text.find_first_not_of("+-("), Text.size());
    std::string Digits;
    size_t End = Start;
    // The loop collects digits and drops existing separators until it reaches the first other
    // character, such as the decimal separator. With ',' as the separator, "-1,234567.5" gives
    // Start 1, Digits "1234567" and a tail of ".5", which is kept as it is.
    while (End < Text.size()) {
        if (Text[End] >= '0' && Text[End] <= '9') {
            Digits.push_back(Text[End++]);
        } else if (!Separator.empty() && Text.substr(End).starts_with(Separator)) {
            End += Separator.size();
        } else {
            break;
        }
    }
    if (Digits.empty()) {
        return std::string(Text);
    }
    return std::string(Text.substr(0, Start)) + GroupDigits(Digits, Separator, Lakh) +
           std::string(Text.substr(End));
}

std::string QORTrimEditText(std::string_view Text, bool Leading, bool Trailing) {
    if (Leading) {
        Text = QORTrimmedStart(Text);
    }
    if (Trailing) {
        Text = QORTrimmedEnd(Text);
    }
    return std::string(Text);
}

// ---------------------------------------------------------------------------------------------------------

TQORCalcEditText QORCalcEditText(const TQORFormatter* Formatter, std::string_view Text) {
    TQORCalcEditText Result;
    // The expression is trimmed on both sides before both the null test and the bracket rewrite.
    Result.Expression = QORTrimEditText(Text, true, true);
    // The null text is compared without regard to case. A match sets Null and leaves the trimmed
    // text in Expression.
    if (QORSameTextNoCase(Result.Expression, QORNullText(Formatter))) {
        Result.Null = true;
        return Result;
    }
    const bool Brackets = Formatter != nullptr && Formatter->FormatSettings()->Active() &&
                          Formatter->FloatSettings()->BracketsForNegative();
    std::string& Expression = Result.Expression;
    // Requiring more than two characters leaves "()" as it is. "(12.5)" becomes "-12.5", while
    // "(1+2)*(3)" is unchanged because its first bracket closes early.
    if (Brackets && Expression.size() > 2 && EnclosedInBrackets(Expression)) {
        Expression = "-" + Expression.substr(1, Expression.size() - 2);
    }
    return Result;
}

bool QORCalcValuesDiffer(long double A, long double B) {
    const double X = static_cast<double>(A);
    const double Y = static_cast<double>(B);
    // A zero against a non-zero value always counts as different, whatever their distance.
    if ((X == 0) != (Y == 0)) {
        return true;
    }
    // Otherwise the values differ only when the gap exceeds 1e-13 times the smaller magnitude, so
    // 1.0 and 1.0 + 1e-14 count as the same.
    return X != 0 && std::fabs(X - Y) > 1e-13 * std::min(std::fabs(X), std::fabs(Y));
}

// ---------------------------------------------------------------------------------------------------------

int QORSpinConstrain(const TQORSpinRange& Range, std::int64_t Value) {
    // Value is 64-bit so a sum past the int range arrives intact. Below the minimum it wraps to
    // MaxValue when Wrap is set, otherwise it stops at MinValue.
    if (Value < Range.MinValue) {
        return Range.Wrap ? Range.MaxValue : Range.MinValue;
    }
    if (Value > Range.MaxValue) {
        return Range.Wrap ? Range.MinValue : Range.MaxValue;
    }
    return static_cast<int>(Value);
}

int QORSpinPage(const TQORSpinRange& Range, int Value, int PageStep, bool Up) {
    // The sum is formed in 64 bits, so Value plus PageStep cannot overflow an int.
    const std::int64_t Next = static_cast<std::int64_t>(Value) + (Up ? PageStep : -std::int64_t{PageStep});
    const int Limit = Up ? Range.MaxValue : Range.MinValue;
    const int Other = Up ? Range.MinValue : Range.MaxValue;
    if (Up ? Next <= Limit : Next >= Limit) {
        return QORSpinConstrain(Range, Next);
    }
    // A page that overshoots stops at the limit. Only a value already at the limit wraps to the
    // other end. With a range of 0..100, paging up by 10 from 95 gives 100, and with Wrap the next
    // page up gives 0.
    return Range.Wrap && Value == Limit ? Other : Limit;
}

} // namespace qor
