/*
 * A colour combo box whose rows are the named colours, at most one row for a colour without a
 * name, and a last row that opens the colour dialog. Colour rows keep their value in ColorRole,
 * and DialogEntryRole marks the dialog row. Fill rebuilds the rows when the language or the HTML
 * name setting changes, then restores the selection. The dialog's custom colours are loaded from
 * the store before it opens and saved after it closes.
 */
#include "QOR.VCL.ComboBoxes.h"

#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace qor {

namespace {

constexpr int ColorRole = Qt::UserRole;
constexpr int DialogEntryRole = Qt::UserRole + 1;

// Ids after ectCustomColor are HTML names, shown only when the UI control's colour list asks for
// them.
bool IsHtmlName(TQORResColour Id) {
    return Id > ectCustomColor;
}

QIcon Swatch(const QColor& Color, const QSize& Size) {
    QPixmap Picture(Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setPen(Qt::darkGray);
    Painter.setBrush(Color.isValid() ? Color : QColor(Qt::transparent));
    // The rectangle is one pixel smaller so its outline fits: a 16×12 picture is outlined from 0,0
    // to 15,11. An invalid colour leaves the inside transparent.
    Painter.drawRect(QRect(QPoint(0, 0), Size).adjusted(0, 0, -1, -1));
    return QIcon(Picture);
}

} // namespace

TQORColorComboBox::TQORColorComboBox(QWidget* Parent) : QComboBox(Parent) {
    setIconSize(QSize(16, 12));
    setMaxVisibleItems(16);
    Fill();
    // activated comes only from the user, so the selections that Fill and SetSelected make in code
    // never reach ItemActivated.
    connect(this, &QComboBox::activated, this, &TQORColorComboBox::ItemActivated);
}

void TQORColorComboBox::SetLanguage(TQORLanguage Value) {
    if (Value == FLanguage)
        return;
    FLanguage = Value;
    Fill();
}

void TQORColorComboBox::SetUICtrl(TQORUICtrl* Value) {
    FUICtrl = Value;
    // Without a UI control, HTML names are hidden; the rows are rebuilt only when this choice
    // changes.
    const bool Html = FUICtrl != nullptr && FUICtrl->ColorListSettings()->ShowHTMLColors();
    if (Html == FShowHTMLColors)
        return;
    FShowHTMLColors = Html;
    Fill();
}

void TQORColorComboBox::Fill() {
    const QSignalBlocker Blocker(this);
    clear();
    // clear removed the picked colour's row, so its index is forgotten as well.
    FPickedIndex = -1;
    const QSize Size = iconSize();
    const QPalette Colors = palette();
    const auto AddColor = [&](const QString& Name, TColor Color) {
        addItem(Swatch(QORQColor(Color, Colors), Size), Name, QVariant(Color.Value()));
    };
    for (const TQORNamedColor& Entry : QORNamedColors()) {
        if (IsHtmlName(Entry.Id) && !FShowHTMLColors)
            continue;
        AddColor(QString::fromStdString(GetColorName(FLanguage, Entry.Id)), Entry.Color);
    }
    addItem(QString::fromStdString(GetColorName(FLanguage, ectCustomColor)));
    setItemData(count() - 1, true, DialogEntryRole);
    // The selection comes back, as the picked colour if the table has no name for it.
    const TColor Current = FSelected;
    FSelected = TColor(-1);
    SetSelected(Current);
}

int TQORColorComboBox::IndexOf(TColor Color) const {
    for (int Index = 0; Index < count(); ++Index) {
        const QVariant Data = itemData(Index, ColorRole);
        if (Data.isValid() && TColor(Data.toInt()) == Color)
            return Index;
    }
    return -1;
}

void TQORColorComboBox::SetSelected(TColor Value) {
    const QSignalBlocker Blocker(this);
    FSelected = Value;
    int Index = IndexOf(Value);
    if (Index < 0) {
        // One row holds the colour that has no name, just above the dialog entry.
        const QString Name =
            QString::fromStdString(ColorToHtml(Value).value_or(std::to_string(Value.Value())));
        const QIcon Icon = Swatch(QORQColor(Value, palette()), iconSize());
        if (FPickedIndex < 0) {
            // The picked row goes in before the dialog row, which is always last, and later
            // unnamed colours reuse it. Its name is the HTML text when ColorToHtml gives one,
            // otherwise the colour's number.
            FPickedIndex = count() - 1;
            insertItem(FPickedIndex, Icon, Name, QVariant(Value.Value()));
        } else {
            setItemIcon(FPickedIndex, Icon);
            setItemText(FPickedIndex, Name);
            setItemData(FPickedIndex, QVariant(Value.Value()), ColorRole);
        }
        Index = FPickedIndex;
    }
    setCurrentIndex(Index);
}

void TQORColorComboBox::ItemActivated(int Index) {
    if (itemData(Index, DialogEntryRole).toBool()) {
        // Activating the dialog row made that row current, so a cancelled dialog puts the box back
        // on the colour chosen before.
        if (!ExecuteDialog())
            SetSelected(FSelected);
        return;
    }
    const TColor Color(itemData(Index, ColorRole).toInt());
    if (Color == FSelected)
        return;
    FSelected = Color;
    Q_EMIT OnChange();
}

bool TQORColorComboBox::ExecuteDialog() {
    LoadCustomColors();
    QColorDialog Dialog(QORQColor(FSelected, palette()), this);
    Dialog.setObjectName(QStringLiteral("ColorDialog"));
    // The same dialog on every desktop, so the custom colours are always the ones kept here.
    Dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool Accepted = Dialog.exec() == QDialog::Accepted;
    // Saved even when the dialog is cancelled, since custom colours can be changed either way.
    SaveCustomColors();
    if (!Accepted)
        return false;
    const QColor Chosen = Dialog.selectedColor();
    const TColor Color =
        TColor::FromRGB(static_cast<std::uint8_t>(Chosen.red()), static_cast<std::uint8_t>(Chosen.green()),
                        static_cast<std::uint8_t>(Chosen.blue()));
    SetSelected(Color);
    // Sent after every accepted dialog, even when the chosen colour equals the previous one.
    Q_EMIT OnChange();
    return true;
}

void TQORColorComboBox::LoadCustomColors() {
    if (FStore == nullptr)
        return;
    // The store lists only the slots that hold a colour.
    int Slot = 0;
    // Readable texts fill the slots in order from 0. Unreadable ones take no slot, and slots after
    // the last readable one keep what the dialog already held.
    for (const std::string& Text : FStore->CustomColors()) {
        if (Slot >= CustomColorCount)
            break;
        if (const std::optional<TColor> Color = CustomColorFromText(Text))
            QColorDialog::setCustomColor(Slot++, QColor(Color->Red(), Color->Green(), Color->Blue()));
    }
}

void TQORColorComboBox::SaveCustomColors() {
    if (FStore == nullptr)
        return;
    std::vector<std::string> Texts;
    for (int Slot = 0; Slot < CustomColorCount; ++Slot) {
        const QColor Color = QColorDialog::customColor(Slot);
        // Every slot is written with its number, whether or not the user set it.
        Texts.push_back(CustomColorText(Slot, TColor::FromRGB(static_cast<std::uint8_t>(Color.red()),
                                                              static_cast<std::uint8_t>(Color.green()),
                                                              static_cast<std::uint8_t>(Color.blue()))));
    }
    FStore->SetCustomColors(Texts);
}

} // namespace qor
