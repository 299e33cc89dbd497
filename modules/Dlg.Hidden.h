// The hidden-units dialog: one measurement's units as a check list sorted by name as the unit grids sort
// them (case ignored), a tick hiding the unit
// at once. The primary SI unit (unit 0) is drawn bold and cannot be hidden from here.
#pragma once

#include "QOR.Conversion.Globals.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace revizu {

class THiddenForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpTopic = 32700;

    THiddenForm(QWidget* Parent, qor::TQORMeasurement Measurement);

    qor::TQORMeasurement Measurement() const { return FMeasurement; }
    // Fills the list from the measurement's hidden units.
    void BuildList();

    QToolButton* HelpBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    QToolButton* ExitBtn = nullptr;
    QToolButton* SelectAllBtn = nullptr;
    QListWidget* LB = nullptr;

private:
    void ItemChanged(QListWidgetItem* Item);
    void SetAll(bool Hidden);

    qor::TQORMeasurement FMeasurement;
    bool FBuilding = false;
};

// Opens the dialog modally for Measurement; true when it was closed with Done. Either way every change has
// already taken effect.
bool EditHiddenUnits(qor::TQORMeasurement Measurement, QWidget* Parent = nullptr);

} // namespace revizu
