#include "Revizu.HeaderBand.h"

#include "QOR.VCL.Edits.Palette.h"
#include "Revizu.SunkenLabel.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace revizu {

namespace {

// How much of the highlight colour tints the band: enough to set it apart, little enough for dark text.
constexpr double Tint = 0.14;
constexpr int PictureGap = 12;

} // namespace

QColor MixedColor(const QColor& Base, const QColor& Tinge, double Share) {
    auto Channel = [Share](int A, int B) { return int(A + (B - A) * Share + 0.5); };
    return QColor(Channel(Base.red(), Tinge.red()), Channel(Base.green(), Tinge.green()),
                  Channel(Base.blue(), Tinge.blue()));
}

void PaintHeaderBand(QWidget* Band) {
    // The application's palette rather than the band's: a new style reaches the band's own palette only
    // through the event queue, after the pages have repainted their bands.
    const QPalette Style = QApplication::palette(Band);
    const QColor Back = MixedColor(Style.color(QPalette::Base), Style.color(QPalette::Highlight), Tint);
    QPalette Palette = Band->palette();
    Palette.setColor(QPalette::Window, Back);
    Palette.setColor(QPalette::WindowText, qor::LegibleText(Style.color(QPalette::WindowText), Back));
    Band->setPalette(Palette);
    Band->setBackgroundRole(QPalette::Window);
    Band->setAutoFillBackground(true);
}

THeaderBand NewHeaderBand(QWidget* Parent, const char* Name, const QPixmap& Picture, const QString& Caption,
                          const QMargins& Margins) {
    THeaderBand Band;
    Band.Panel = new QFrame(Parent);
    Band.Panel->setObjectName(QString::fromLatin1(Name));
    Band.Panel->setFrameShape(QFrame::StyledPanel);
    auto* Image = new QLabel(Band.Panel);
    Image->setPixmap(Picture);
    Band.Caption = new TSunkenLabel(Caption, Band.Panel);
    Band.Caption->setObjectName(QStringLiteral("HeaderLbl"));
    auto* Layout = new QHBoxLayout(Band.Panel);
    Layout->setContentsMargins(Margins);
    Layout->setSpacing(PictureGap);
    Layout->addWidget(Image);
    Layout->addWidget(Band.Caption, 1);
    return Band;
}

void UpdateHeaderBand(const THeaderBand& Band, QFont Font) {
    PaintHeaderBand(Band.Panel);
    Font.setBold(true);
    Band.Caption->setFont(Font);
}

} // namespace revizu
