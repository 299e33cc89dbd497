/*
 * Builds the wire-gauge reference page on the shared reference-table page. The base class shows
 * the grid and its copy menu, and BuildTable supplies the rows. This page adds a Hide MCM toggle
 * that flips a flag in the shared preferences, relabels its button and refills the grid.
 * BuildTable reads the same flag, so a refill after the toggle shows or drops the MCM sizes.
 */
#include "Module.AWG.h"

#include "General.DM.h"
#include "General.HelpTopics.h"
#include "Revizu.Pictures.h"

#include <QToolButton>

namespace revizu {

namespace {

QString CopyCaption(const char* Header) {
    // For example, CopyCaption("Dia mm") gives Copy "Dia mm" with the header in double quotes.
    return QStringLiteral("Copy \"%1\"").arg(QString::fromLatin1(Header));
}

} // namespace

TAWGForm::TAWGForm(QWidget* Parent)
    : TReferenceTablePage(Parent, htWireGauges, QStringLiteral("American Wire Gauges"),
                          QStringLiteral("WireGauge24"),
                          QStringLiteral("American Wire Gauges and Common Conversions."), "AWGGrid",
                          {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                           Qt::AlignRight}) {
    HideMCMBtn =
        AddToolButton("HideMCMBtn", QStringLiteral("Hide MCM"), QStringLiteral("Hide24"),
                      QStringLiteral("Toggle whether the MCM values are shown.<br>Shortcut: &lt;Alt-H&gt;"));
    connect(HideMCMBtn, &QToolButton::clicked, this, &TAWGForm::HideMCMBtnClick);
    // The last argument gives the column each caption names, 1 to 5 for the measurements, and the
    // row item passes -1.
    AddCopyItem("CopyRowItem", QStringLiteral("Copy Row"), -1);
    AddCopyItem("CopyDiammItem", CopyCaption("Dia mm"), 1);
    AddCopyItem("CopyDiaInchesItem", CopyCaption("Dia Inches"), 2);
    AddCopyItem("CopyCSAreasqmmItem", CopyCaption("C/S Area sq mm"), 3);
    AddCopyItem("CopyCSAreasqinItem", CopyCaption("C/S Area sq in"), 4);
    AddCopyItem("CopyCSAreaCMItem", CopyCaption("C/S Area CM"), 5);
    // The button is relabelled before the first fill, so its caption matches the stored flag from
    // the start.
    UpdateHideMCMBtn();
    FillGrid();
    UpdatePreferences();
}

qor::TQORReferenceTable TAWGForm::BuildTable() const {
    // The table builder takes whether MCM rows are wanted, so the Hide MCM flag is passed
    // inverted.
    return qor::QORWireGaugeTable(GeneralDM->DefFormatter(), !GeneralDM->Preferences.HideMCM);
}

void TAWGForm::HideMCMBtnClick() {
    // Saved with the other preferences at shutdown.
    GeneralDM->Preferences.HideMCM = !GeneralDM->Preferences.HideMCM;
    // The button is relabelled before the refill, so its caption and the grid change together on
    // one click.
    UpdateHideMCMBtn();
    FillGrid();
}

void TAWGForm::UpdateHideMCMBtn() {
    const bool Hidden = GeneralDM->Preferences.HideMCM;
    HideMCMBtn->setText(Hidden ? QStringLiteral("Show MCM") : QStringLiteral("Hide MCM"));
    HideMCMBtn->setIcon(RevizuPicture(Hidden ? QStringLiteral("Show24") : QStringLiteral("Hide24")));
}

} // namespace revizu
