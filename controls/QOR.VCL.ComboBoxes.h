// The colour combo box of the control library: the named colours of the colour table (basic, further and
// system colours, the HTML names when the UI settings ask for them) with a swatch each, the colour picked
// last from the dialog, and the entry that opens the colour dialog. The dialog's sixteen custom colours
// live in a settings store, so they come back in the next run.
#pragma once

#include "QOR.Classes.h"
#include "QOR.Colors.h"

#include <QComboBox>

namespace qor {

class TQORStoreCtrl;
class TQORUICtrl;

class TQORColorComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TQORColorComboBox(QWidget* Parent = nullptr);

    TColor Selected() const { return FSelected; }
    // Selects Color, adding it as the picked colour when the table has no name for it; no OnChange.
    void SetSelected(TColor Value);

    // The names in this language (the custom entry reads "Custom Colour ..." or "Custom Color ...").
    TQORLanguage Language() const { return FLanguage; }
    void SetLanguage(TQORLanguage Value);
    // The HTML colour names are listed when these settings say so. Observed, not owned.
    void SetUICtrl(TQORUICtrl* Value);
    // Where the dialog's custom colours are kept; observed, not owned. Without one they last for the run.
    void SetStoreCtrl(TQORStoreCtrl* Value) { FStore = Value; }

    // Opens the colour dialog on the selected colour; a colour accepted there is selected and OnChange
    // fires. False when the dialog was cancelled.
    bool ExecuteDialog();

Q_SIGNALS:
    // The user chose another colour.
    void OnChange();

private:
    void Fill();
    void ItemActivated(int Index);
    int IndexOf(TColor Color) const;
    void LoadCustomColors();
    void SaveCustomColors();

    TColor FSelected = clBlack;
    TQORLanguage FLanguage = elEnglishInt;
    TQORUICtrl* FUICtrl = nullptr;
    TQORStoreCtrl* FStore = nullptr;
    bool FShowHTMLColors = false;
    int FPickedIndex = -1; // the row of the colour picked from the dialog, or -1
};

} // namespace qor
