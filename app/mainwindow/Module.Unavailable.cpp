/*
 * Builds a page whose only content is one centred plain-text label saying that Caption is not
 * available.
 */
#include "Module.Unavailable.h"

#include "General.DM.h"

#include <QLabel>
#include <QVBoxLayout>

namespace revizu {

TUnavailablePage::TUnavailablePage(QWidget* Parent, const QString& Caption)
    : TModulePage(Parent), FLabel(new QLabel(this)) {
    FLabel->setObjectName(QStringLiteral("UnavailableLbl"));
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setText(QStringLiteral("%1 is not available in this version.").arg(Caption));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(FLabel);
    // Also run on each preference change, so the label follows the font.
    UpdatePreferences();
}

void TUnavailablePage::UpdatePreferences() {
    setFont(GeneralDM->Font(2));
}

} // namespace revizu
