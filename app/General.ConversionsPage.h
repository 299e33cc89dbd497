// What the main window asks of the conversions page (module 50) beyond any page: loading a measurement's
// units, and the rows of the from and to grids it restores at start-up and keeps across a language change.
#pragma once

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
};

} // namespace revizu
