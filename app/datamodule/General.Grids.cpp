#include "General.Grids.h"

#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "General.Style.h"
#include "QOR.Calculator.Engine.h"
#include "QOR.VCL.Calculators.h"
#include "Revizu.Calculator.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTableView>

#include <algorithm>

namespace revizu {

namespace {

constexpr int MinRowHeight = 22;
// Room above and below the text: eight of the frame lines a row is drawn with.
constexpr int RowPadding = 8;

// Puts Window's top-left corner at Position, kept on the screen there. A Wayland compositor places windows
// itself: there the calculator opens where the compositor puts a dialog of its window.
void PlaceWindow(QWidget* Window, const QPoint& Position) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QScreen* Screen = QGuiApplication::screenAt(Position);
    if (Screen == nullptr)
        Screen = QGuiApplication::primaryScreen();
    QPoint Corner = Position;
    if (Screen != nullptr) {
        const QRect Room = Screen->availableGeometry();
        const QSize Size = Window->frameGeometry().size();
        Corner.setX(
            std::clamp(Corner.x(), Room.left(), std::max(Room.left(), Room.right() + 1 - Size.width())));
        Corner.setY(
            std::clamp(Corner.y(), Room.top(), std::max(Room.top(), Room.bottom() + 1 - Size.height())));
    }
    Window->move(Corner);
}

void ColourGrid(QTableView* Grid, const QColor& Colour) {
    QPalette Palette = Grid->palette();
    SetFieldColor(Palette, Colour);
    Grid->setPalette(Palette);
}

} // namespace

void ApplyGridPreferences(QTableView* Grid) {
    const QFont Font = GeneralDM->Font();
    Grid->setFont(Font);
    Grid->horizontalHeader()->setFont(Font);
    Grid->verticalHeader()->setFont(Font);
    const int Height = QFontMetrics(Font).height() + RowPadding;
    Grid->verticalHeader()->setMinimumSectionSize(std::min(Height, MinRowHeight));
    Grid->verticalHeader()->setDefaultSectionSize(std::max(Height, MinRowHeight));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ColourGridReadOnly(Grid);
}

void ColourGridFocused(QTableView* Grid) {
    ColourGrid(Grid, GeneralDM->FocusColor());
}

void ColourGridReadOnly(QTableView* Grid) {
    ColourGrid(Grid, GeneralDM->ReadOnlyColor());
}

TCalculatorForm* CreateCalculatorAt(long double Value, const QPoint& Position, QWidget* Parent) {
    qor::TQORCalculator& Calculator = GeneralDM->QORCalculator();
    Calculator.CalcEngine()->AllClear();
    Calculator.SetValue(Value);
    auto* Form = new TCalculatorForm(Calculator, GeneralDM->DefFormatter(), GeneralDM->Look(), Parent);
    SetHelpTopic(Form, htCalculator);
    PlaceWindow(Form, Position);
    return Form;
}

bool ShowCalculatorAt(long double& Value, int Left, int Top) {
    // Guarded: the window it belongs to may go while it runs, and takes it along.
    const QPointer<QWidget> Owner = QApplication::activeWindow();
    QPointer<TCalculatorForm> Form = CreateCalculatorAt(Value, QPoint(Left, Top), Owner);
    Form->exec();
    const bool Accepted = Form != nullptr && !Form->Cancelled();
    delete Form;
    // Whichever way it closed, the keyboard goes back to the window it was opened from, at its focus.
    if (Owner != nullptr)
        Owner->activateWindow();
    if (Accepted)
        Value = GeneralDM->QORCalculator().Value();
    return Accepted;
}

bool ShowCalculatorAt(double& Value, int Left, int Top) {
    long double Extended = Value;
    const bool Accepted = ShowCalculatorAt(Extended, Left, Top);
    Value = static_cast<double>(Extended);
    return Accepted;
}

} // namespace revizu
