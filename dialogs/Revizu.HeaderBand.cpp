#include "Revizu.HeaderBand.h"

#include <QPalette>
#include <QWidget>

namespace revizu {

namespace {

// How much of the highlight colour tints the band: enough to set it apart, little enough for dark text.
constexpr double Tint = 0.14;

} // namespace

QColor MixedColor(const QColor& Base, const QColor& Tinge, double Share) {
    auto Channel = [Share](int A, int B) { return int(A + (B - A) * Share + 0.5); };
    return QColor(Channel(Base.red(), Tinge.red()), Channel(Base.green(), Tinge.green()),
                  Channel(Base.blue(), Tinge.blue()));
}

void PaintHeaderBand(QWidget* Band) {
    QPalette Palette = Band->palette();
    Palette.setColor(QPalette::Window,
                     MixedColor(Palette.color(QPalette::Base), Palette.color(QPalette::Highlight), Tint));
    Band->setPalette(Palette);
    Band->setBackgroundRole(QPalette::Window);
    Band->setAutoFillBackground(true);
}

} // namespace revizu
