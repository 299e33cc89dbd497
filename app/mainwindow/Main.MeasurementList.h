// The measurement list of the main window: the measurements sorted by name, each carrying its number; a
// choice by the user (click or keys) is announced, a refill is not. The list has no hint of its own: it
// writes into its panel's hint the measurement under the pointer. Its background is the read-only colour,
// the focus colour while it has the focus.
#pragma once

#include "QOR.Conversion.h"
#include "Revizu.Accessible.h"

#include <QListWidget>

namespace revizu {

class TMeasurementList : public TFocusHonestView<QListWidget> {
    Q_OBJECT

public:
    static constexpr const char* PanelHint = "Measurements<br>ShortCut: [Alt-M]";

    TMeasurementList();

    // The panel whose hint the list writes.
    void SetHintPanel(QWidget* Panel) { FHintPanel = Panel; }
    // Replaces the items and selects the row that was selected before, without announcing a choice.
    void Fill(const qor::TQORStringList& Measurements);
    // Selects Row without announcing a choice.
    void SelectRow(int Row);
    // The measurement number of the selected item; 0 when none is selected.
    int SelectedMeasurement() const;
    // The row of the measurement numbered Measurement; -1 when it is not listed.
    int RowOfMeasurement(int Measurement) const;
    // The background for the list's focus state, from the colour preferences.
    void UpdateColours();

Q_SIGNALS:
    void MeasurementChosen(int Measurement);

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    // The item under the pointer: inside the list below the last item the last one; count() outside it.
    int ItemFromPoint(const QPoint& Pos) const;
    void PointerMoved(const QPoint& Pos);

    QWidget* FHintPanel = nullptr;
    int FOldIndex = -1;
    bool FFilling = false;
};

} // namespace revizu
