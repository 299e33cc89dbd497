// What the main window asks of the conversions page (module 50) beyond any page: loading a measurement's
// units, and the rows of the from and to grids it restores at start-up and keeps across a language change.
#pragma once

class QString;

namespace revizu {

class IConversionsPage {
public:
    virtual ~IConversionsPage() = default;

    // Fills both grids with the units of measurement MeasurementNumber and converts.
    virtual void LoadUnits(int MeasurementNumber) = 0;
    // Shows or hides the conversion log as the preference "Hide Log" says.
    virtual void UpdateHideLog() = 0;
    // Shows the value to convert in the from field.
    virtual void UpdateFromValue() = 0;
    virtual void DoConvert() = 0;

    virtual int FromRowCount() const = 0;
    virtual int ToRowCount() const = 0;
    // The selected row of each grid (a row of the sorted grid, not a unit number); -1 when none.
    virtual int FromRow() const = 0;
    virtual void SetFromRow(int Row) = 0;
    virtual int ToRow() const = 0;
    virtual void SetToRow(int Row) = 0;

    // Selects the rows of these unit numbers of the measurement on show (-1 leaves that grid's row as it
    // is) and converts; false when either unit is not listed.
    virtual bool SelectUnits(int FromUnit, int ToUnit) = 0;
    // Puts Text into the from field as if it had been typed.
    virtual void SetFromText(const QString& Text) = 0;
    // Gives the from field the focus with its text selected, so that typing replaces the value: the one
    // way the program puts the focus there (the start, the page shown, a quick search done).
    virtual void FocusFromValue() = 0;
    // The conversion on show as Copy puts it on the clipboard, with unit names or abbreviations; empty when
    // there is no result (an error, a blank from field).
    virtual QString ConversionLine(bool Abbreviations) const = 0;
};

} // namespace revizu
