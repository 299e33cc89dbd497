#include "General.Grids.h"

#include "General.DM.h"
#include "General.Style.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace revizu {

namespace {

constexpr int MinRowHeight = 22;
// Room above and below the text: eight of the frame lines a row is drawn with.
constexpr int RowPadding = 8;

void ColourGrid(QTableView* Grid, const QColor& Colour) {
    QPalette Palette = Grid->palette();
    SetPaletteColor(Palette, QPalette::Base, Colour);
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

bool ShowCalculatorAt(double& Value, int Left, int Top) {
    // The calculator dialog is not part of the program yet: nothing opens and Value stays as it is.
    (void)Value;
    (void)Left;
    (void)Top;
    return false;
}

} // namespace revizu
