// The rules of the conversions page that need no screen: the rows of its two unit grids, the unit search
// over their cells and the scrolling of a found row into view, the units counter, and the conversion
// itself (the value read from the from field, the scale, the texts of both fields, the swaps). The page
// shows this state and forwards the user's actions to it. Standard library only.
#pragma once

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Matcher.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {
class TQORCalculator;
}

namespace revizu {

class TQuantityReaders;

// The columns of a unit grid; the last, the unit number, is searched although it is never seen.
enum TUnitColumn : int { ucName, ucAbbrev, ucID };
inline constexpr int UnitColumnCount = ucID + 1;

// What both unit grids list: the units of a measurement (hidden ones too when ShowHidden) sorted by name
// without regard to case, and the name of the first of them in catalogue order, the primary SI unit unless
// that one is hidden, which the grids draw in bold.
struct TUnitRows {
    std::vector<qor::TQORUnitListRow> Rows;
    std::string SIUnit;

    // The row listing Unit; -1 when it is not listed.
    int RowOfUnit(int Unit) const;
};
TUnitRows LoadUnitRows(const qor::TQORUnitConversion& Converter, qor::TQORMeasurement Measurement,
                       bool ShowHidden);

// The text of a cell as the search reads it (the unit number in decimal).
std::string UnitCellText(const qor::TQORUnitListRow& Row, int Column);

// A cell of a grid; (-1, -1) is none: a search from it starts before the first cell.
struct TGridCell {
    int Column = -1;
    int Row = -1;
    bool operator==(const TGridCell&) const = default;
};

// The search of one grid: the columns one after another from the left, each from the top down, for the
// cells that contain the text, ASCII case ignored. Each search goes on after the last match; a search
// without a further match answers none and starts the next one from the top again, so repeated searches
// cycle through the matches. A new text starts from the top.
class TGridSearch {
public:
    // The next matching cell; none for an empty text (which leaves the search as it was) or when no
    // further cell matches.
    TGridCell Next(std::span<const qor::TQORUnitListRow> Rows, std::string_view Text);
    void Reset() { FCell = {}; }
    const std::string& LastSearch() const { return FLastSearch; }

private:
    std::string FLastSearch;
    TGridCell FCell;
};

// The top row of a grid showing FullyVisible whole rows of RowCount, after a found Row is brought into
// view: a row out of view is centred (the top row half a view above it); then a row on the last whole
// line or below it, in a grid with more rows than fit, moves the view down by two. Kept within the rows.
int SearchTopRow(int Row, int TopRow, int FullyVisible, int RowCount);

// "Units: 1040 in 39 Measurements", with the hidden count in brackets after the units when there are any.
std::string UnitsCounterText(int Units, int Hidden, int Measurements);

// The converter's side of the page: the value to convert in the from unit, the result in the to unit, the
// scale, and the texts the two fields show. The converter and the calculator are observed; both must
// outlive the state.
class TConversionState {
public:
    // The text the to field shows when a conversion failed.
    static constexpr const char* ErrorText = "<< Error >>";

    TConversionState(const qor::TQORUnitConversion& Converter, qor::TQORCalculator& Calculator);

    qor::TQORMeasurement Measurement() const { return FMeasurement; }
    void SetMeasurement(qor::TQORMeasurement Value) { FMeasurement = Value; }
    int FromUnit() const { return FFromUnit; }
    void SetFromUnit(int Value) { FFromUnit = Value; }
    int ToUnit() const { return FToUnit; }
    void SetToUnit(int Value) { FToUnit = Value; }
    // A side of the scale is a whole number from MinScale to MaxScale, of at most ScaleDigits digits.
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 100;
    static constexpr int ScaleDigits = [] {
        int Digits = 1;
        for (int Rest = MaxScale; Rest >= 10; Rest /= 10)
            ++Digits;
        return Digits;
    }();
    // The side a scale field's text gives, as leaving the field will: a whole number between blanks, held
    // to the range; Current for a text that is none.
    static int ReadScale(std::string_view Text, int Current);

    // The two sides of the scale: the result is the conversion of FromValue × (ScaleTo ÷ ScaleFrom). A
    // side below 1 counts as 1.
    int ScaleFrom() const { return FScaleFrom; }
    void SetScaleFrom(int Value) { FScaleFrom = Value; }
    int ScaleTo() const { return FScaleTo; }
    void SetScaleTo(int Value) { FScaleTo = Value; }

    // Temperatures converted as intervals (10 °C is 18 °F), not readings; no effect on other measurements.
    bool Difference() const { return FDifference; }
    void SetDifference(bool Value) { FDifference = Value; }
    // The values are differences, and differences of this measurement are not readings: every text of
    // the conversion says so.
    bool ConvertsDifference() const;
    // Inches and feet / inches shown as the nearest 1/Fraction of an inch; 0: as decimals.
    int Fraction() const { return FFraction; }
    void SetFraction(int Value) { FFraction = Value; }

    double FromValue() const { return FFromValue; }
    // A value set by the page (Clear, a swap, the calculator) ends a read error.
    void SetFromValue(double Value);
    // The from field shows the value again (it was left): a read error is over.
    void ValueShown() { SetFromValue(FFromValue); }
    double ToValue() const { return FToValue; }
    // The last conversion failed, or the from text could not be read: the to field shows ErrorText (nothing
    // for a blank from field).
    bool Error() const { return FError; }
    // The from text, blank or not, could not be read: the field keeps it as typed until it reads.
    bool ReadFailed() const { return FReadError; }
    // There is a result to copy, log or swap: the from text read and converted.
    bool HasResult() const { return !FBlank && !FError; }

    bool FromIsComposite() const;
    bool ToIsComposite() const;

    // The readers of quantities with units, for a from text that names its units; null (the default):
    // only numbers and expressions read. Observed: they must outlive the state.
    void SetQuantityReaders(TQuantityReaders* Readers) { FQuantities = Readers; }
    // Reads the from field's text into the value to convert: a composite text for a composite unit, an
    // expression otherwise, or a quantity with its units of the measurement's kind ("5 ft + 30 cm"). Text
    // that cannot be read marks an error and keeps the value. The text the value held shows as keeps that
    // value, so re-reading a rounded text never loses the exact value behind it.
    void ReadFromText(std::string_view Text);
    // The from text last read named its units: it stays as typed (another from unit reads it again), and a
    // conversion line gives it so, without the unit.
    bool FromNamesUnits() const { return FNamesUnits; }
    // Converts the value (scaled) into the to unit; a conversion that fails marks an error and keeps the
    // last result.
    void Convert();
    // Value as the from field shows it (the parts of a composite unit).
    std::string ValueToStr(double Value) const;
    std::string FromText() const { return ValueToStr(FFromValue); }
    // The result, its parts for a composite unit, or ErrorText; for a currency without exchange rates, the
    // words that say so ("No exchange rates yet").
    std::string ToText() const;
    // The result alone as the to field shows it; empty when there is none (an error, a blank from field).
    std::string ResultText() const;
    // The result as a screen reader says it beside the from field: the value with its unit's name
    // ("3.6576 Metres"), ErrorText after an error, nothing for a blank from field.
    std::string SpokenResult() const;
    // The result with every digit a double holds here (15 significant), ungrouped, without trailing zeros,
    // in the formatter's decimal separator, scientific below 1e-7 and from 1e15; a composite unit's as
    // shown. Inches shown as fractions give their decimal value. Empty when there is no result.
    std::string FullPrecisionText() const;

    // Whether Text reads as a value in the from unit (a composite text, or an expression).
    bool Reads(std::string_view Text) const;
    // The value Text reads as in the from unit; nullopt when it does not read.
    std::optional<double> ValueOf(std::string_view Text) const;

    // The conversion line of Copy, the log and the quick search: FromText as the from field shows it, the
    // result as the to field shows it, the units named in Form, the scale, and the mark of a difference.
    // Empty when there is no result, so that no stale or failed conversion ever leaves the page.
    std::string ConversionLine(std::string_view FromText, qor::TQORUnitTextForm Form) const;

    // Exchanges the two values, and the two sides of the scale with them.
    void SwapValues();

private:
    // Named: set when the text was read as a quantity with its units.
    bool ReadValue(std::string_view Text, double& Value, bool* Named = nullptr) const;
    bool ReadQuantity(std::string_view Text, double& Value) const;
    std::string Shown(int Unit, double Value) const;

    const qor::TQORUnitConversion& FConverter;
    qor::TQORCalculator& FCalculator;
    qor::TQORMeasurement FMeasurement = qor::ectTemperature;
    int FFromUnit = 0;
    int FToUnit = 0;
    int FScaleFrom = 1;
    int FScaleTo = 1;
    double FFromValue = 1;
    double FToValue = 0;
    bool FError = false;
    std::string FErrorText; // what the to field says of a failed conversion, when not ErrorText
    bool FReadError = false;
    bool FBlank = false;
    bool FDifference = false;
    int FFraction = 0;
    bool FNamesUnits = false;
    TQuantityReaders* FQuantities = nullptr;
};

} // namespace revizu
