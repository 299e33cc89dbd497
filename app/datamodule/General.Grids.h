// Routines several pages share: the styling of their read-only grids from the display preferences, the
// grids' colours as the focus comes and goes, and the pop-up calculator.
#pragma once

class QPoint;
class QTableView;
class QWidget;

namespace revizu {

// The grid in the UI font with rows tall enough for it (at least 22 pixels), read-only, on the read-only
// colour.
void ApplyGridPreferences(QTableView* Grid);
// The grid's cells on the focus colour, or on the read-only colour.
void ColourGridFocused(QTableView* Grid);
void ColourGridReadOnly(QTableView* Grid);

// Opens the calculator at Left, Top (screen pixels) with Value; true when the user accepted a value, which
// is then in Value. The shared calculator is cleared first; its memory, angle mode and decimals stay.
bool ShowCalculatorAt(long double& Value, int Left, int Top);
bool ShowCalculatorAt(double& Value, int Left, int Top);

class TCalculatorForm;
// The calculator window as ShowCalculatorAt opens it (the shared calculator cleared and holding Value, the
// window's corner at Position), not yet shown; Parent owns it.
TCalculatorForm* CreateCalculatorAt(long double Value, const QPoint& Position, QWidget* Parent);

} // namespace revizu
