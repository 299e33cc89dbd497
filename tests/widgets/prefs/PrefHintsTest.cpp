// The tool-tip and printing preference pages: their controls act at once, their presets, and Restore
// after a preset.
#include "General.DM.h"
#include "General.Hints.h"
#include "Module.Preferences.Hints.h"
#include "Module.Preferences.Printing.h"
#include "PrefsFixture.h"
#include "QOR.VCL.ComboBoxes.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"
#include "TypingSupport.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

using namespace revizu;
using namespace revizu::test;

namespace {

int StyleHint(QStyle::StyleHint Hint) {
    return QApplication::style()->styleHint(Hint);
}

} // namespace

class PrefHintsTest : public TPrefsTestCase {
    Q_OBJECT

private Q_SLOTS:
    void thePausesReachTheToolTipsAtOnce();
    void showToolTipsSwitchesEveryHintOfTheProgram();
    void theToolTipLookChangesAtOnce();
    void thePresetsOfTheToolTipPage_data();
    void thePresetsOfTheToolTipPage();
    void factoryThenRestoreKeepsTheFactoryLookButTheStoredPauses();
    void thePrintingControlsWriteTheirPreferences();
    void printMarginsAreBoundByThePage_data();
    void printMarginsAreBoundByThePage();
    void thePrintingPresetsAreTheFactorySettings();
    void rendersThePagesInTwoStyles();
};

void PrefHintsTest::thePausesReachTheToolTipsAtOnce() {
    auto* Page = F->Show<TPrefHintsForm>(modPrefHints);
    QVERIFY(Page->ShowHintCB->hasFocus());
    EnterInto(Page->PauseSE, QStringLiteral("900"));
    EnterInto(Page->HidePauseSE, QStringLiteral("4000"));
    QCOMPARE(F->DM->Preferences.HintPause, 900);
    QCOMPARE(F->DM->Preferences.HintHidePause, 4000);
    QCOMPARE(StyleHint(QStyle::SH_ToolTip_WakeUpDelay), 900);
    QCOMPARE(StyleHint(QStyle::SH_ToolTip_FallAsleepDelay), 4000);
    Page->ShortPauseSE->setFocus();
    QTest::keyClick(Page->ShortPauseSE, Qt::Key_Up);
    QCOMPARE(F->DM->Preferences.HintShortPause, 100);
    EnterInto(Page->PauseSE, QStringLiteral("99999"));
    QCOMPARE(F->DM->Preferences.HintPause, 10000); // held to the edit's range
}

void PrefHintsTest::showToolTipsSwitchesEveryHintOfTheProgram() {
    auto* Page = F->Show<TPrefHintsForm>(modPrefHints);
    QVERIFY(!Page->SaveBtn->toolTip().isEmpty());
    QTest::keyClick(Page->ShowHintCB, Qt::Key_Space);
    QCOMPARE(F->DM->Preferences.HintState, 0);
    QVERIFY(!F->DM->HintCtrl().Enabled());
    QVERIFY(Page->SaveBtn->toolTip().isEmpty());
    QTest::keyClick(Page->ShowHintCB, Qt::Key_Space);
    QCOMPARE(F->DM->Preferences.HintState, 1);
    QVERIFY(F->DM->HintCtrl().Enabled());
    QVERIFY(Page->SaveBtn->toolTip().contains(QStringLiteral("ShortCut: [Ctrl-S]")));
}

void PrefHintsTest::theToolTipLookChangesAtOnce() {
    auto* Page = F->Show<TPrefHintsForm>(modPrefHints);
    Page->HintCCB.Combo->setFocus();
    QTest::keyClick(Page->HintCCB.Combo, Qt::Key_Home);
    QCOMPARE(F->DM->Preferences.ToolTip.Color, qor::clAqua);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 255, 255));
}

void PrefHintsTest::thePresetsOfTheToolTipPage_data() {
    QTest::addColumn<QString>("Button");
    QTest::addColumn<QColor>("Background");
    QTest::addColumn<QString>("Font");
    QTest::addColumn<int>("Size");
    QTest::newRow("factory") << "FactoryBtn" << QApplication::palette().color(QPalette::ToolTipBase)
                             << "Verdana" << 10;
    QTest::newRow("conservative") << "ConservativeBtn" << QApplication::palette().color(QPalette::Button)
                                  << "Arial" << 8;
}

void PrefHintsTest::thePresetsOfTheToolTipPage() {
    QFETCH(QString, Button);
    QFETCH(QColor, Background);
    QFETCH(QString, Font);
    QFETCH(int, Size);
    auto* Page = F->Show<TPrefHintsForm>(modPrefHints);
    TRevizuPreferences& Prefs = F->DM->Preferences;
    Prefs.ToolTip = {qor::clRed, qor::clLime, "Other", 20};
    EnterInto(Page->PauseSE, QStringLiteral("1500"));
    QTest::keyClick(Page->ShowHintCB, Qt::Key_Space);
    QCOMPARE(Prefs.HintState, 0);

    QTest::mouseClick(Page->findChild<QToolButton*>(Button), Qt::LeftButton);
    QCOMPARE(Prefs.HintState, 1);
    QVERIFY(Page->ShowHintCB->isChecked());
    QVERIFY(F->DM->HintCtrl().Enabled());
    QCOMPARE(Prefs.HintPause, 500);
    QCOMPARE(Prefs.HintHidePause, 2500);
    QCOMPARE(Prefs.HintShortPause, 50);
    QCOMPARE(Page->PauseSE->Value(), 500);
    QCOMPARE(StyleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(QString::fromStdString(Prefs.ToolTip.Font), Font);
    QCOMPARE(Prefs.ToolTip.FontSize, Size);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), Background);
    QCOMPARE(QToolTip::font().family(), Font);
    QCOMPARE(Page->HintFontSizeSE->Value(), Size);
}

void PrefHintsTest::factoryThenRestoreKeepsTheFactoryLookButTheStoredPauses() {
    F->StoreHolds("[Defaults]\nHint Pause=700\nHint Hide Pause=3000\n");
    auto* Page = F->Show<TPrefHintsForm>(modPrefHints);
    QCOMPARE(Page->PauseSE->Value(), 700);
    QTest::keyClick(F->Main.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(F->DM->Preferences.HintPause, 500);
    QCOMPARE(F->DM->Preferences.ToolTip, ConservativeToolTipLook);
    QTest::keyClick(F->Main.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(F->DM->Preferences.HintPause, 700);
    QCOMPARE(F->DM->Preferences.HintHidePause, 3000);
    QCOMPARE(Page->PauseSE->Value(), 700);
    QCOMPARE(StyleHint(QStyle::SH_ToolTip_WakeUpDelay), 700);
    QCOMPARE(F->DM->Preferences.ToolTip, ConservativeToolTipLook); // not stored, so not restored
    QCOMPARE(Page->HintFontSizeSE->Value(), 8);
}

void PrefHintsTest::thePrintingControlsWriteTheirPreferences() {
    auto* Page = F->Show<TPrefPrintingForm>(modPrefPrinting);
    QVERIFY(Page->PrinterFCB->hasFocus());
    EnterInto(Page->MarginTop, QStringLiteral("75"));
    EnterInto(Page->MarginLeft, QStringLiteral("-20"));
    QCOMPARE(F->DM->Preferences.MarginTop, 75);
    QCOMPARE(F->DM->Preferences.MarginLeft, 20); // no minus sign in a margin
    Page->PrinterFontSizeSE->setFocus();
    QTest::keyClick(Page->PrinterFontSizeSE, Qt::Key_Down);
    QCOMPARE(F->DM->Preferences.PrinterFontSize, 9);
    const int Other = Page->PrinterFCB->currentIndex() == 0 ? 1 : 0;
    Page->PrinterFCB->setCurrentIndex(Other);
    QCOMPARE(QString::fromStdString(F->DM->Preferences.PrinterFont),
             Page->PrinterFCB->currentFont().family());
}

void PrefHintsTest::printMarginsAreBoundByThePage_data() {
    // The page a print starts with, in pixels of 1/96 inch.
    const QSize Page = QPrinter(QPrinter::HighResolution).pageLayout().pageSize().sizePixels(96);
    QTest::addColumn<QString>("Field");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Stored");
    QTest::addColumn<QString>("Warning"); // the start of it
    QTest::newRow("a top margin on the page") << "MarginTop"
                                              << "120" << 120 << "";
    QTest::newRow("a top margin as high as the page")
        << "MarginTop" << QString::number(Page.height()) << Page.height() << "";
    QTest::newRow("a top margin past the page")
        << "MarginTop" << QString::number(Page.height() + 1) << Page.height()
        << "The top margin cannot be larger than the page";
    QTest::newRow("a bottom margin of eleven digits")
        << "MarginBottom"
        << "99999999999" << Page.height() << "The bottom margin cannot be larger than the page";
    QTest::newRow("a left margin past the page")
        << "MarginLeft"
        << "5000" << Page.width() << "The left margin cannot be larger than the page";
}

void PrefHintsTest::printMarginsAreBoundByThePage() {
    QFETCH(QString, Field);
    QFETCH(QString, Typed);
    QFETCH(int, Stored);
    QFETCH(QString, Warning);
    auto* Page = F->Show<TPrefPrintingForm>(modPrefPrinting);
    auto* Edit = Page->findChild<qor::TQORIntEdit*>(Field);
    QVERIFY(Edit != nullptr);
    EnterInto(Edit, Typed);
    QTest::qWait(1);
    const TRevizuPreferences& Prefs = F->DM->Preferences;
    const int Margin = Field == QLatin1String("MarginTop")      ? Prefs.MarginTop
                       : Field == QLatin1String("MarginBottom") ? Prefs.MarginBottom
                                                                : Prefs.MarginLeft;
    QCOMPARE(Margin, Stored);
    QCOMPARE(Edit->AsInteger(), Stored);
    if (Warning.isEmpty()) {
        QVERIFY(F->Warnings.isEmpty());
    } else {
        QTRY_COMPARE(F->Warnings.size(), 1);
        QVERIFY2(F->Warnings.first().startsWith(Warning), qPrintable(F->Warnings.first()));
    }
}

void PrefHintsTest::thePrintingPresetsAreTheFactorySettings() {
    for (const char* Button : {"FactoryBtn", "ConservativeBtn"}) {
        auto* Page = F->Show<TPrefPrintingForm>(modPrefPrinting);
        TRevizuPreferences& Prefs = F->DM->Preferences;
        Prefs = TRevizuPreferences();
        Prefs.PrinterFont = "Other";
        Prefs.PrinterFontSize = 30;
        Prefs.MarginTop = Prefs.MarginBottom = Prefs.MarginLeft = 5;
        Page->UpdateChanges();
        QTest::mouseClick(Page->findChild<QToolButton*>(QString::fromLatin1(Button)), Qt::LeftButton);
        QCOMPARE(Prefs.PrinterFont, std::string("Arial"));
        QCOMPARE(Prefs.PrinterFontSize, 10);
        QCOMPARE(Prefs.MarginTop, 50);
        QCOMPARE(Prefs.MarginBottom, 50);
        QCOMPARE(Prefs.MarginLeft, 50);
        QCOMPARE(Page->MarginBottom->AsInteger(), 50);
        QCOMPARE(Page->PrinterFontSizeSE->Value(), 10);
    }
}

void PrefHintsTest::rendersThePagesInTwoStyles() {
    F->Show<TPrefHintsForm>(modPrefHints);
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-hints-factory")));
    F->Show<TPrefPrintingForm>(modPrefPrinting);
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-printing-factory")));
    F->DM->Preferences.WindowStyle = 5;
    F->DM->UpdateStyle();
    F->Main->UpdatePreferences();
    // Qt hands a new palette to the windows through its event queue.
    QApplication::processEvents();
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-printing-olive")));
    F->Show<TPrefHintsForm>(modPrefHints);
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-hints-olive")));
}

REVIZU_TEST_CLASS(PrefHintsTest);
#include "PrefHintsTest.moc"
