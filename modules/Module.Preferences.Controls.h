// Form controls the preference pages share: the radio group (a framed list of choices known by index),
// a colour combo box with its caption and its square button that opens the colour dialog, and a caption
// above or beside a control.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QToolButton;

namespace qor {
class TQORColorComboBox;
}

namespace revizu {

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent);

    // -1 when none is checked.
    int ItemIndex() const;
    // Checks the item without ItemChanged.
    void SetItemIndex(int Index);

Q_SIGNALS:
    // The user checked item Index.
    void ItemChanged(int Index);

private:
    QButtonGroup* FButtons;
};

// A colour combo box under its caption, with the button beside it that opens its colour dialog.
struct TColorPicker {
    QLabel* Label = nullptr;
    qor::TQORColorComboBox* Combo = nullptr;
    QToolButton* PickBtn = nullptr;
    QWidget* Row = nullptr; // all three, to place on the page
};
TColorPicker NewColorPicker(QWidget* Parent, const char* ComboName, const char* ButtonName);

// Text in the spelling of the language: the US texts differ from the International ones only in "Color".
QString SpelledForLanguage(const QString& International, bool US);

// A note of several lines: it wraps within the width the controls around it give and asks for no width of
// its own, so it never widens its column nor runs past it.
QLabel* NewNote(const char* Name, const QString& Text, QWidget* Parent);

// Caption above Control, as one widget to place.
QWidget* Captioned(QLabel* Caption, QWidget* Control, QWidget* Parent);

} // namespace revizu
