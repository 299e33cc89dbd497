/*
 * Turns a TRevizuLook's preferences into Qt settings. Font starts from the application font and
 * overrides the family and size where the look sets them. PaintReadOnly and SetFieldColor put a
 * colour on a palette as the base, with a text colour from qor::LegibleText.
 */
#include "Revizu.Look.h"

#include "QOR.VCL.Edits.Palette.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace revizu {

namespace {

// Sizes outside this range come only from a damaged store; they would make text unreadable.
constexpr int MinPoints = 4;
constexpr int MaxPoints = 96;

} // namespace

QFont TRevizuLook::Font(int ExtraPoints) const {
    QFont Result = QApplication::font();
    if (!FontName.isEmpty())
        Result.setFamily(FontName);
    const int Base = FontSize > 0 ? FontSize : Result.pointSize();
    // A font set in pixels reports a point size of -1 and keeps it; otherwise FontSize 10 with
    // ExtraPoints 4 gives 14, kept within 4 to 96.
    if (Base > 0)
        Result.setPointSize(std::clamp(Base + ExtraPoints, MinPoints, MaxPoints));
    return Result;
}

void TRevizuLook::PaintReadOnly(QWidget* Field) const {
    if (!ReadOnlyColor.isValid())
        return;
    QPalette Palette = Field->palette();
    SetFieldColor(Palette, ReadOnlyColor);
    Field->setPalette(Palette);
}

void SetFieldColor(QPalette& Palette, const QColor& Color) {
    if (!Color.isValid())
        return;
    Palette.setColor(QPalette::Base, Color);
    Palette.setColor(QPalette::Text, qor::LegibleText(QApplication::palette().color(QPalette::Text), Color));
}

} // namespace revizu
