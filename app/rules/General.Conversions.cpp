/*
 * Holds the rules behind the conversions page apart from its widgets: loading and sorting a
 * measurement's unit rows, searching their cells, placing a found row in view, and the conversion
 * state. TConversionState reads the from text (composite unit, mixed number, calculator
 * expression, then a quantity that names its units), keeps the exact from value apart from its
 * rounded display, converts with the scale factors and renders the to text, a full-precision text
 * and a conversion line. ReadFromText must come before Convert, and Convert before the to text is
 * read.
 */
#include "General.Conversions.h"

#include "General.DS.h"
#include "General.QuickFind.h"
#include "QOR.Conversion.Currency.h"
#include "QOR.Conversion.Fractions.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Text.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.UICtrls.EditRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace revizu {

using qor::TQORUnitListRow;

// ---------------------------------------------------------------------------------------------------------
// The rows of the grids

int TUnitRows::RowOfUnit(int Unit) const {
    // Linear scan returning the index of the first row with that unit, or -1.
    const auto Found = std::find_if(Rows.begin(), Rows.end(),
                                    [Unit](const TQORUnitListRow& Row) { return Row.Unit == Unit; });
    return Found == Rows.end() ? -1 : static_cast<int>(Found - Rows.begin());
}

TUnitRows LoadUnitRows(const qor::TQORUnitConversion& Converter, qor::TQORMeasurement Measurement,
                       bool ShowHidden) {
    TUnitRows Result;
    Result.Rows = Converter.GetUnitRows(Measurement, ShowHidden);
    if (!Result.Rows.empty())
        Result.SIUnit = Result.Rows.front().Name;
    // stable_sort keeps the converter's order among names that are equal ignoring case.
    std::stable_sort(
        Result.Rows.begin(), Result.Rows.end(),
        [](const TQORUnitListRow& A, const TQORUnitListRow& B) { return LessIgnoringCase(A.Name, B.Name); });
    return Result;
}

std::string UnitCellText(const TQORUnitListRow& Row, int Column) {
    switch (Column) {
    case ucName:
        return Row.Name;
    case ucAbbrev:
        return Row.Abbrev;
    // Any column other than name and abbreviation shows the unit number.
    default:
        return std::to_string(Row.Unit);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The search

TGridCell TGridSearch::Next(std::span<const TQORUnitListRow> Rows, std::string_view Text) {
    // Empty text finds nothing and leaves the search position as it was.
    if (Text.empty())
        return {};
    // A new text, compared ignoring case, restarts from the first cell; the same text continues
    // after the last match.
    if (!qor::QORSameTextNoCase(Text, FLastSearch)) {
        FCell = {};
        FLastSearch = std::string(Text);
    }
    // Example: with 10 rows and a last match at column 1, row 3, the flat index is 13 and the
    // search resumes at 14, column 1 row 4.
    const int RowCount = static_cast<int>(Rows.size());
    // The cells in search order: column by column, each from the top down.
    const int Start = FCell.Column < 0 ? 0 : FCell.Column * RowCount + FCell.Row + 1;
    // Cleared first so that a pass without a match returns the empty cell; there is no wrap, so
    // after the last match the next call starts again from the top.
    FCell = {};
    // With no rows the loop does not run, which also keeps the divisions by RowCount from
    // happening.
    for (int Flat = Start; Flat < UnitColumnCount * RowCount; ++Flat) {
        const int Column = Flat / RowCount;
        const int Row = Flat % RowCount;
        if (ContainsIgnoringCase(UnitCellText(Rows[static_cast<std::size_t>(Row)], Column), FLastSearch)) {
            FCell = {Column, Row};
            break;
        }
    }
    return FCell;
}

// Example: Row 40, TopRow 0, 10 fully visible, 100 rows: 40 lies outside 0..9, so Top becomes 35;
// 40 is not past 35 + 8, so no shift; the clamp to 0..90 leaves 35.
int SearchTopRow(int Row, int TopRow, int FullyVisible, int RowCount) {
    // At least one visible row, so a grid too small for a whole line still gets a top row.
    const int Visible = std::max(FullyVisible, 1);
    const int LastTop = std::max(RowCount - Visible, 0);
    int Top = TopRow;
    if (Row < Top || Row >= Top + Visible)
        Top = Row - Visible / 2;
    // A match on the last whole line would be read against the edge: two more rows come into view.
    if (Row > Top + Visible - 2 && RowCount > Visible)
        Top += 2;
    // The clamp keeps the last page full and cancels the two-row shift when it would run past the
    // end.
    return std::clamp(Top, 0, LastTop);
}

// Example: 120 units, 5 hidden, 30 measurements gives "Units: 120 (5) in 30 Measurements"; with
// none hidden the parentheses are left out.
std::string UnitsCounterText(int Units, int Hidden, int Measurements) {
    std::string Text = "Units: " + std::to_string(Units);
    if (Hidden > 0)
        Text += " (" + std::to_string(Hidden) + ")";
    return Text + " in " + std::to_string(Measurements) + " Measurements";
}

// ---------------------------------------------------------------------------------------------------------
// The conversion

TConversionState::TConversionState(const qor::TQORUnitConversion& Converter, qor::TQORCalculator& Calculator)
    : FConverter(Converter), FCalculator(Calculator) {}

// The difference setting only counts for measurements where IntervalsDiffer holds.
bool TConversionState::ConvertsDifference() const {
    return FDifference && qor::TQORUnitConversion::IntervalsDiffer(FMeasurement);
}

bool TConversionState::FromIsComposite() const {
    return FConverter.IsComposite(FMeasurement, FFromUnit);
}

bool TConversionState::ToIsComposite() const {
    return FConverter.IsComposite(FMeasurement, FToUnit);
}

bool TConversionState::ReadValue(std::string_view Text, double& Value, bool* Named) const {
    if (Named != nullptr)
        *Named = false;
    // A composite from unit uses its own reader first; if that fails, the calculator steps are
    // skipped and only a text naming its units is tried.
    if (FromIsComposite() && FConverter.TryCompositeStrToValue(FMeasurement, FFromUnit, Text, Value))
        return true;
    if (!FromIsComposite()) {
        // "3 3/8" (and what the fraction display shows) is a number, not two.
        if (qor::QORTryReadMixedNumber(Text, Value))
            return true;
        // The calculator is used only when the text is not a mixed number; an overflow returns
        // false at once, without trying the quantity reader.
        const qor::TQOREvaluation Evaluation = FCalculator.Evaluate(Text);
        // The engine counts in Extended: beyond double is an overflow here, never an INF in the field.
        if (Evaluation.Ok && !std::isfinite(static_cast<double>(Evaluation.Value)))
            return false;
        if (Evaluation.Ok) {
            Value = static_cast<double>(Evaluation.Value);
            return true;
        }
    }
    // A text the calculator cannot read may name its units.
    if (!ReadQuantity(Text, Value))
        return false;
    // Tells the caller the text carried its own units, so ConversionLine leaves the from unit out.
    if (Named != nullptr)
        *Named = true;
    return true;
}

bool TConversionState::ReadQuantity(std::string_view Text, double& Value) const {
    // With no quantity reader set, texts naming units are not accepted.
    if (FQuantities == nullptr)
        return false;
    const qor::TQORQuantityRead Read = FQuantities->Quantities({}, FDifference).Read(Text);
    // A number without units is refused here; only a quantity that names units is read.
    if (!Read.Ok() || !Read.HasUnits)
        return false;
    try {
        const auto Convert =
            FDifference ? &qor::TQORUnitConversion::DoDifference : &qor::TQORUnitConversion::DoConversion;
        // One number in a unit of this measurement: by the catalogue's own rule ("100 °C" in °F).
        if (Read.Whole && Read.Whole->Unit.Measurement == FMeasurement) {
            // Converted from the named unit to the from unit by the converter, as a difference or
            // as a value.
            Value = (FConverter.*Convert)(FMeasurement, Read.Whole->Unit.Unit, FFromUnit,
                                          static_cast<double>(Read.Whole->Value));
            return std::isfinite(Value);
        }
        // Otherwise the quantity is matched by dimension with the measurement's table.
        const qor::TQORUnitTable& Table = FConverter.ConversionClass(FMeasurement)->Table();
        if (!Read.Quantity || Read.Quantity->Dimension != Table.Dimension)
            return false;
        // The SI value divided by HeldInSI gives it in the table's held unit, used when the from
        // unit has no plain factor.
        const long double InHeld = Read.Quantity->Value / Table.HeldInSI;
        // A from unit with a plain SI factor takes a single division; any other goes through the
        // converter from the held unit.
        Value = qor::QORHasPlainFactor(Table, FFromUnit)
                    ? static_cast<double>(Read.Quantity->Value / qor::QORFactorInSI(Table, FFromUnit))
                    : (FConverter.*Convert)(FMeasurement, Table.Held, FFromUnit, static_cast<double>(InHeld));
        // An infinite or NaN result is a failed read, and so is any exception thrown by the
        // conversion.
        return std::isfinite(Value);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<double> TConversionState::ValueOf(std::string_view Text) const {
    double Value = 0;
    // Trimmed as the field would be, then read without changing any state.
    return ReadValue(qor::QORTrimEditText(Text, true, true), Value) ? std::optional(Value) : std::nullopt;
}

bool TConversionState::Reads(std::string_view Text) const {
    double Value = 0;
    return ReadValue(qor::QORTrimEditText(Text, true, true), Value);
}

void TConversionState::ReadFromText(std::string_view Text) {
    const std::string Trimmed = qor::QORTrimEditText(Text, true, true);
    double Value = 0;
    // Blank and unreadable both count as a read error, so Convert skips; ToText tells them apart
    // through FBlank.
    FBlank = Trimmed.empty();
    FReadError = FBlank || !ReadValue(Trimmed, Value, &FNamesUnits);
    if (FReadError)
        return;
    // The field shows a rounded text: reading that text back must not replace the exact value behind it.
    // Another text that merely rounds alike ("0.3" beside a shown "0.30") is the value the user means.
    const std::string Held = qor::QORTrimEditText(ValueToStr(FFromValue), true, true);
    if (!qor::QORSameTextNoCase(Trimmed, Held))
        FFromValue = Value;
}

void TConversionState::SetFromValue(double Value) {
    // A value set directly clears every flag the last read left.
    FFromValue = Value;
    FNamesUnits = false;
    FReadError = false;
    FBlank = false;
}

void TConversionState::Convert() {
    FError = FReadError;
    if (FReadError)
        return;
    // Scales below 1 count as 1, so the factor is never zero or negative. Example: scale from 2,
    // to 3 and a from value of 10 gives 15, which is then converted.
    const int A = std::max(FScaleFrom, 1);
    const int B = std::max(FScaleTo, 1);
    const double Scaled = FFromValue * (static_cast<double>(B) / static_cast<double>(A));
    FErrorText.clear();
    try {
        FToValue = FDifference ? FConverter.DoDifference(FMeasurement, FFromUnit, FToUnit, Scaled)
                               : FConverter.DoConversion(FMeasurement, FFromUnit, FToUnit, Scaled);
    } catch (const qor::EQORNoExchangeRates& Missing) {
        // Not a fault of the value: the to field says what is missing.
        FError = true;
        // The exception's message replaces the generic error text in the to field.
        FErrorText = Missing.what();
    } catch (const std::exception&) {
        // A rule that divides by the value (a reciprocal unit of 0) raises: the result is an error.
        FError = true;
    }
}

std::string TConversionState::ValueToStr(double Value) const {
    return Shown(FFromUnit, Value);
}

std::string TConversionState::Shown(int Unit, double Value) const {
    // A nonzero FFraction selects the fraction display at that setting.
    return FFraction != 0 ? FConverter.ValueToFractionStr(FMeasurement, Unit, Value, FFraction)
                          : FConverter.ValueToStr(FMeasurement, Unit, Value);
}

std::string TConversionState::ToText() const {
    if (FBlank)
        return {};
    // A read error, or a conversion error without a message of its own, shows ErrorText; a
    // missing-rates error shows its message.
    if (FError)
        return FReadError || FErrorText.empty() ? std::string(ErrorText) : FErrorText;
    return Shown(FToUnit, FToValue);
}

std::string TConversionState::ResultText() const {
    return HasResult() ? ToText() : std::string();
}

std::string TConversionState::SpokenResult() const {
    // Without a result the spoken text is the to field as it stands: blank or the error.
    const std::string Result = ResultText();
    if (Result.empty())
        return ToText();
    return Result + ' ' + FConverter.UnitText(FMeasurement, FToUnit, qor::utfName);
}

std::string TConversionState::FullPrecisionText() const {
    if (!HasResult())
        return {};
    // A composite result has no single number to widen, so it keeps its shown text.
    if (ToIsComposite())
        return ToText();
    qor::TFormatSettings Settings = qor::ProcessFormatSettings();
    if (const qor::TQORFormatter* Formatter = FConverter.Formatter())
        Formatter->FloatFormatter()->EffectiveSettings(Settings);
    // Every decimal asked for: the Double profile stops at its 15th significant digit.
    constexpr int AllDecimals = 255;
    constexpr int SciDecimals = 14;
    constexpr double SmallestFixed = qor::TQORFloatFormatter::DefaultSciMin;
    const qor::TQORFloatOptions Trimmed{.TrimTrailingZeroes = true};
    const double Magnitude = std::fabs(FToValue);
    // Nonzero magnitudes below the formatter's default scientific minimum are written in
    // scientific notation with 14 decimals; the rest, zero included, go to plain notation with
    // every decimal, trailing zeros trimmed.
    if (Magnitude > 0 && Magnitude < SmallestFixed)
        return qor::FloatToSciStr(Settings, SciDecimals, Trimmed, FToValue);
    return qor::FloatToPlainStr(Settings, AllDecimals, Trimmed, FToValue);
}

std::string TConversionState::ConversionLine(std::string_view FromText, qor::TQORUnitTextForm Form) const {
    if (!HasResult())
        return {};
    // A from text that names its units ("5 ft + 30 cm") stands as typed, without the from unit.
    const std::string FromUnit =
        FNamesUnits ? std::string() : FConverter.UnitText(FMeasurement, FFromUnit, Form);
    const std::string ToUnit = FConverter.UnitText(FMeasurement, FToUnit, Form);
    const std::string Result = ToText();
    const std::string RatesDate = qor::QORConversionRatesDate(FConverter, FMeasurement);
    return qor::QORConversionLine({.FromText = FromText,
                                   .FromUnit = FromUnit,
                                   .ToText = Result,
                                   .ToUnit = ToUnit,
                                   .ScaleFrom = FScaleFrom,
                                   .ScaleTo = FScaleTo,
                                   .Difference = ConvertsDifference(),
                                   .RatesDate = RatesDate});
}

void TConversionState::SwapValues() {
    // The to value becomes the from value and the scales trade places; the read flags clear
    // because the from value no longer comes from typed text.
    std::swap(FFromValue, FToValue);
    std::swap(FScaleFrom, FScaleTo);
    FReadError = false;
    FNamesUnits = false;
    FBlank = false;
}

// Example: " 12 " gives 12; "", "abc", "+5" and "1x" keep Current; a number too large for int
// gives MaxScale, a too negative one MinScale; the rest is clamped to MinScale..MaxScale.
int TConversionState::ReadScale(std::string_view Text, int Current) {
    const std::string_view Digits = qor::QORTrimmed(Text);
    int Value = 0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
    if (Digits.empty() || End != Digits.data() + Digits.size() || Error == std::errc::invalid_argument)
        return Current;
    // from_chars leaves Value unset on overflow, so the sign picks the bound.
    if (Error == std::errc::result_out_of_range)
        return Digits.front() == '-' ? MinScale : MaxScale;
    return std::clamp(Value, MinScale, MaxScale);
}

} // namespace revizu
