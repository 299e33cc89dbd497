/*
 * Implements the integer and float edits on TQORBaseEdit. TQORNumericEdit holds the value, the
 * negatives rule, the blank override and an owned bounds object. Value writes go from WriteAs to
 * SetAsInteger or SetAsFloat and then StoreNewValue, which stores through AssignValue, ends the
 * null state, redisplays and updates the sign. Text becomes a value in ParseValue and a value
 * becomes text in FormatValue, both through the formatter helpers; UpdateValue then holds the
 * parsed value to the bounds. TQORFloatEdit adds display options whose setters redisplay only when
 * the option really changes.
 */
#include "QOR.VCL.Edits.Numeric.h"

#include "QOR.Formatters.Components.h"
#include "QOR.Math.Globals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace qor {

namespace {

// Negation and magnitude that stay in range: the smallest int has no positive counterpart.
template <typename T> T Negated(T Value) {
    if constexpr (std::is_integral_v<T>) {
        // For integers the smallest value has no positive counterpart, so Negated(INT_MIN) gives
        // INT_MAX (2147483647) instead of overflowing; floats are negated directly.
        if (Value == std::numeric_limits<T>::min()) {
            return std::numeric_limits<T>::max();
        }
    }
    return -Value;
}

template <typename T> T Magnitude(T Value) {
    return Value < 0 ? Negated(Value) : Value;
}

template <typename T> bool IsZero(T Value) {
    if constexpr (std::is_integral_v<T>) {
        return Value == 0;
    } else {
        // A float closer to zero than ZeroThreshold counts as zero, so NegateValue leaves it as it
        // is.
        return std::fabs(Value) < TExtendedProfile::ZeroThreshold;
    }
}

// A number in a variant as the edit's type; none for a value it cannot hold.
template <typename T> std::optional<T> FromVariant(const TQORVariant& Value) {
    long double Number = 0;
    // Only an int64 or a finite long double is read; anything else (empty, text, infinite, NaN)
    // gives none, and SetAsVariant then hands the variant to the base edit.
    if (const auto* Integer = std::get_if<std::int64_t>(&Value)) {
        Number = static_cast<long double>(*Integer);
    } else if (const auto* Real = std::get_if<long double>(&Value); Real != nullptr && std::isfinite(*Real)) {
        Number = *Real;
    } else {
        return std::nullopt;
    }
    if constexpr (std::is_integral_v<T>) {
        // Integers are rounded before the range check: 2.5 gives 3, and 3e9 is beyond int and
        // gives none.
        Number = std::round(Number);
        if (Number < std::numeric_limits<T>::min() || Number > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<T>(Number);
}

} // namespace

template <typename TValue, typename TBounds>
TQORNumericEdit<TValue, TBounds>::TQORNumericEdit(QWidget* Parent)
    : TQORBaseEdit(Parent), FBoundsChecking(std::make_unique<TBounds>()) {
    FNumeric = true;
}

template <typename TValue, typename TBounds> TQORNumericEdit<TValue, TBounds>::~TQORNumericEdit() = default;

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::SetAllowNegatives(bool Value) {
    if (Value == FAllowNegatives) {
        return;
    }
    FAllowNegatives = Value;
    // Turning negatives off while a negative value is held stores its magnitude, so -5 becomes 5
    // and is shown at once.
    if (!FAllowNegatives && FValue < 0) {
        AssignValue(FValue);
        DisplayText();
        SetSign(ValueSign());
    }
}

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::SetBlankOverride(bool Value) {
    if (Value != FBlankOverride) {
        FBlankOverride = Value;
        DisplayText();
    }
}

template <typename TValue, typename TBounds>
Nullable<TValue> TQORNumericEdit<TValue, TBounds>::AsNullable() const {
    if (Null()) {
        // While null the result is empty, not 0.
        return {};
    }
    return FValue;
}

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::SetAsNullable(const Nullable<TValue>& Value) {
    if (Value.IsNull()) {
        SetNull(true);
    } else {
        WriteAs(Value.FValue);
    }
}

template <typename TValue, typename TBounds> TQORVariant TQORNumericEdit<TValue, TBounds>::AsVariant() const {
    if (Null()) {
        return {};
    }
    // Integers go into the variant as int64 and floats as long double, the two forms FromVariant
    // reads back.
    if constexpr (std::is_integral_v<TValue>) {
        return static_cast<std::int64_t>(FValue);
    } else {
        return FValue;
    }
}

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::SetAsVariant(const TQORVariant& Value) {
    if (const std::optional<TValue> Number = FromVariant<TValue>(Value)) {
        WriteAs(*Number);
    } else {
        TQORBaseEdit::SetAsVariant(Value);
    }
}

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::SetFormatter(TQORFormatter* Value) {
    // The bounds object gets the formatter first, so the limits it writes match the edit's format.
    FBoundsChecking->SetFormatter(Value);
    TQORBaseEdit::SetFormatter(Value);
}

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::StoreNewValue(TValue Value) {
    // While the edit is null even an equal value is stored, since storing it is what ends the null
    // state.
    if (!Null() && SameValue(Value, FValue)) {
        return;
    }
    AssignValue(Value);
    EndNull();
    DisplayText();
    SetSign(ValueSign());
}

template <typename TValue, typename TBounds>
void TQORNumericEdit<TValue, TBounds>::AssignValue(TValue Value) {
    FValue = FAllowNegatives ? Value : Magnitude(Value);
}

template <typename TValue, typename TBounds>
TQORCharRules TQORNumericEdit<TValue, TBounds>::NumericCharRules(TQOREditKind Kind) const {
    const TFormatSettings Settings = EditFormatSettings();
    return {.Kind = Kind,
            .AllowAllChars = AllowAllChars(),
            .AllowNegatives = FAllowNegatives,
            .AllowThousands = ControlInputOptions(UICtrl()).AllowThousandsSeparators,
            .ThousandSeparator = Settings.ThousandSeparator,
            .DecimalSeparator = Settings.DecimalSeparator};
}

template <typename TValue, typename TBounds> int TQORNumericEdit<TValue, TBounds>::ValueSign() const {
    // A null edit has sign 0.
    return Null() ? 0 : QORValueSign(static_cast<long double>(FValue));
}

// Reads the text, then holds the value to the bounds; an error the bounds raise is shown once the value
// is stored and shown.
template <typename TValue, typename TBounds> void TQORNumericEdit<TValue, TBounds>::UpdateValue() {
    TQORBaseEdit::UpdateValue();
    // The bounds are skipped while the edit is null or the bounds are not active.
    if (Null() || !FBoundsChecking->Active()) {
        return;
    }
    const TQORBoundsResult<TValue> Result = FBoundsChecking->Check(FValue);
    // The bounds (or their OnBoundsError handler) may replace the value; the result still passes
    // the negatives rule.
    AssignValue(Result.Value);
    SetSign(ValueSign());
    if (!Result.Error.empty()) {
        // The error is reported only after the held value and the sign have been updated.
        ReportError(Result.Error);
    }
}

template <typename TValue, typename TBounds> void TQORNumericEdit<TValue, TBounds>::RememberEntry() {
    TQORBaseEdit::RememberEntry();
    FEntryValue = FValue;
}

template <typename TValue, typename TBounds> void TQORNumericEdit<TValue, TBounds>::RestoreEntry() {
    // The numeric value is put back first, then the base edit's own entry state.
    FValue = FEntryValue;
    TQORBaseEdit::RestoreEntry();
}

template <typename TValue, typename TBounds> void TQORNumericEdit<TValue, TBounds>::NegateValue() {
    // The text on screen is read first, so a typed number that was not yet validated is the one
    // negated.
    FStrValue = text().toStdString();
    ParseValue();
    // Zero is only shown again, so no "-0" appears.
    if (IsZero(FValue)) {
        DisplayText();
        return;
    }
    // Going through WriteAs runs the derived edits' own value writes; INT_MIN turns into INT_MAX
    // here.
    WriteAs(Negated(FValue));
}

// The template's members are defined only in this file, so these two instantiations are the only
// ones that can be used.
template class TQORNumericEdit<int, TQORIntegerBounds>;
template class TQORNumericEdit<long double, TQORDoubleBounds>;

// ---------------------------------------------------------------------------------------------------------

TQORIntEdit::TQORIntEdit(QWidget* Parent) : TQORNumericEdit(Parent) {
    resize(80, height());
    DisplayText();
}

void TQORIntEdit::SetAsInteger(int Value) {
    StoreNewValue(Value);
}

void TQORIntEdit::FormatValue() {
    // BlankOverride is passed so a zero value can come out as an empty text.
    FStrValue = QORIntEditText(Formatter(), FValue, BlankOverride());
}

void TQORIntEdit::ParseValue() {
    // AssignValue applies the negatives rule to the parsed number.
    AssignValue(QORIntEditValue(Formatter(), FStrValue));
}

bool TQORIntEdit::ShowsThousands() const {
    // Thousands are grouped only when a formatter is set and its integer settings are active and
    // ask for them.
    return Formatter() != nullptr && Formatter()->IntegerSettings()->Active() &&
           Formatter()->IntegerSettings()->ShowThousands();
}

void TQORIntEdit::RegroupThousands() {
    // The marks are the edit's own, put in while typing: a digit typed among them moves them.
    FStrValue = StripThousands(text().toStdString(), EditFormatSettings().ThousandSeparator);
    ParseValue();
    DisplayText();
    SetSign(ValueSign());
}

// ---------------------------------------------------------------------------------------------------------

TQORFloatEdit::TQORFloatEdit(QWidget* Parent) : TQORNumericEdit(Parent) {
    resize(100, height());
    DisplayText();
}

void TQORFloatEdit::SetAsFloat(long double Value) {
    StoreNewValue(Value);
}

void TQORFloatEdit::SetAsScaledFloat(long double Value) {
    // Example: with ScaleFactor 100, writing 50 stores 0.5, and AsScaledFloat gives 50 back.
    SetAsFloat(Value / FOptions.ScaleFactor);
}

void TQORFloatEdit::SetScaleFactor(long double Value) {
    const long double Factor = QORScaleFactor(Value);
    if (Factor == FOptions.ScaleFactor) {
        return;
    }
    FOptions.ScaleFactor = Factor;
    // The factor changes the text only while the field shows the scaled value.
    if (FOptions.DisplayScaled) {
        DisplayText();
    }
}

void TQORFloatEdit::SetDisplayScaled(bool Value) {
    if (Value != FOptions.DisplayScaled) {
        FOptions.DisplayScaled = Value;
        DisplayText();
    }
}

void TQORFloatEdit::SetDecimalOverride(bool Value) {
    if (Value != FOptions.DecimalOverride) {
        FOptions.DecimalOverride = Value;
        DisplayText();
    }
}

void TQORFloatEdit::SetDecimalPlaces(int Value) {
    // Out-of-range counts are clamped: 300 gives 255 and -1 gives 0.
    Value = std::clamp(Value, 0, 255);
    if (Value != FOptions.DecimalPlaces) {
        FOptions.DecimalPlaces = Value;
        DisplayText();
    }
}

void TQORFloatEdit::SetAllowSciNotation(bool Value) {
    if (Value != FOptions.AllowSciNotation) {
        FOptions.AllowSciNotation = Value;
        DisplayText();
    }
}

void TQORFloatEdit::SetMaxTextLength(int Value) {
    // A negative length becomes 0, which means no limit.
    Value = std::max(Value, 0);
    if (Value != FOptions.MaxTextLength) {
        FOptions.MaxTextLength = Value;
        DisplayText();
    }
}

TQORFloatEditOptions TQORFloatEdit::Options() const {
    TQORFloatEditOptions Result = FOptions;
    // BlankOverride is held by the template rather than in FOptions, so each read copies it in.
    Result.BlankOverride = BlankOverride();
    return Result;
}

TQORCharRules TQORFloatEdit::CharRules() const {
    TQORCharRules Rules = NumericCharRules(TQOREditKind::Float);
    Rules.AllowSciNotation = FOptions.AllowSciNotation;
    return Rules;
}

void TQORFloatEdit::FormatValue() {
    FStrValue = QORFloatEditText(Formatter(), Options(), FValue);
}

void TQORFloatEdit::ParseValue() {
    // The value held so far is passed along with the text to QORFloatEditValue.
    AssignValue(QORFloatEditValue(Formatter(), Options(), FValue, FStrValue));
}

bool TQORFloatEdit::ShowsThousands() const {
    return Formatter() != nullptr && Formatter()->FloatSettings()->Active() &&
           Formatter()->FloatSettings()->ShowThousands();
}

void TQORFloatEdit::RegroupThousands() {
    // Lakh grouping, set in the float settings, changes the group sizes of the digits before the
    // decimals (12,34,567).
    const bool Lakh = Formatter()->FloatSettings()->LakhFormatting();
    setText(QString::fromStdString(QORRegroupThousands(text().toStdString(), EditFormatSettings(), Lakh)));
}

} // namespace qor
