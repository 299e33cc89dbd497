// The user-interface preference page: every control acts at once, Factory is one batch back to the
// factory settings, Save and Restore, the thousands choices, the US spellings and the colour dialog.
#include "General.DM.h"
#include "General.Style.h"
#include "Module.Preferences.Hints.h"
#include "Module.Preferences.UI.h"
#include "PrefsFixture.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.ComboBoxes.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QOR.VCL.SpinEdits.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"
#include "QtTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontComboBox>
#include <QRadioButton>
#include <QToolButton>

using namespace revizu;
using namespace revizu::test;

namespace {

// A radio button or check box reacts to clicks on its mark and its text, not on the rest of its row.
void Click(QAbstractButton* Button) {
    // The point (8, half the height) lands on the mark at the button's left edge, vertically
    // centred, so the click toggles it whatever the row's width; a click at the widget's centre
    // could fall on empty space and do nothing.
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(8, Button->height() / 2));
}

// The item Index of a radio group, as the user clicks it.
void ClickItem(TRadioGroup* Group, int Index) {
    // This relies on findChildren returning the group's radio buttons in item order, so Index
    // picks the same button the user would count to; an Index past the end makes at() assert
    // rather than click nothing.
    Click(Group->findChildren<QRadioButton*>().at(Index));
}

// The float section of the shared default formatter, whose switches and limits the tests set
// directly or read back after a click on the page.
qor::TQORFloatSection* Float() {
    return GeneralDM->DefFormatter().FloatSettings();
}

// The colour settings of the default UI control, the values behind the read-only, focus and hot
// colour combos.
qor::TQORColorSettings* Colours() {
    return GeneralDM->DefUICtrl().ColorSettings();
}

} // namespace

// Each slot runs as a separate test on the fixture F, whose Show brings a preferences page up
// inside the main window; the checks assume factory values on entry, such as a SciMax of 1e9 and a
// font size of 9.
class PrefUITest : public TPrefsTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theStyleAndTheColoursChangeTheProgramAtOnce();
    void theFontSizeReachesEveryPage();
    void factoryBringsBackEveryUserInterfaceSettingInOneBatch();
    void theThousandsChoicesAndTheirReverseMapping();
    void englishUSSpellsTheColourLabelsTheAmericanWay();
    void theMinusSignCannotBeTypedIntoTheScientificLimits();
    void theScientificLimitsAreWrittenWhenLeft();
    void saveSaysSoAndRestoreBringsBackTheLastSave();
    void theColourDialogKeepsItsCustomColoursInTheStore();
    void rendersThePageInTwoStyles();
};

void PrefUITest::theStyleAndTheColoursChangeTheProgramAtOnce() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    QVERIFY(Page != nullptr);
    // The style group must hold focus as the page opens; a radio group may pass focus on to a
    // child button, so its focus proxy having focus counts as well.
    QVERIFY(Page->StyleRG->hasFocus() || Page->StyleRG->focusProxy()->hasFocus());
    // Clicking item 8 must set WindowStyle to 8 and replace the application palette with that
    // style's palette at once, with no Apply step in between.
    ClickItem(Page->StyleRG, 8);
    QCOMPARE(F->DM->Preferences.WindowStyle, 8);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             StylePalette(WindowStyle(8)).color(QPalette::Window));
    // A colour chosen from the list with the keyboard.
    Page->ROCCB.Combo->setFocus();
    // Home selects the combo's first entry, expected to be aqua, and that one key must reach the
    // colour settings, the data module's QColor (0,255,255) and the sample edit's base colour.
    QTest::keyClick(Page->ROCCB.Combo, Qt::Key_Home);
    QCOMPARE(Colours()->ReadOnlyColor(), qor::clAqua);
    QCOMPARE(F->DM->ReadOnlyColor(), QColor(0, 255, 255));
    QCOMPARE(Page->ReadOnlyEdit->palette().color(QPalette::Base), QColor(0, 255, 255));
}

void PrefUITest::theFontSizeReachesEveryPage() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    Page->DefSizeSE->setFocus();
    QTest::keyClick(Page->DefSizeSE, Qt::Key_Up);
    // One Up step from the factory size 9 gives 10, on this page and on another module's page,
    // while the sample label stays two points larger at 12.
    QCOMPARE(F->DM->Preferences.FontSize, 10);
    QCOMPARE(Page->font().pointSize(), 10);
    QCOMPARE(Page->SampleLbl->font().pointSize(), 12);
    QCOMPARE(F->Main->Page(modConversions)->font().pointSize(), 10);
}

void PrefUITest::factoryBringsBackEveryUserInterfaceSettingInOneBatch() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    ClickItem(Page->StyleRG, 4);
    ClickItem(Page->LanguageRG, 1);
    ClickItem(Page->ThousandsRG, 2);
    for (QCheckBox* Box : {Page->TrimTrailingCB, Page->PrefixFnCB, Page->PrecedenceCB, Page->LeadingZeroesCB})
        Click(Box);
    // The hot colour is changed through the combo and then again through the setter, so red is the
    // starting value either way.
    Page->HotCCB.Combo->SetSelected(qor::clRed);
    Colours()->SetReadOnlyColor(qor::clSilver);
    Colours()->SetFocusColor(qor::clYellow);
    Colours()->SetHotColor(qor::clRed);
    // Font and size are set straight on the preferences, with no control involved, so Factory is
    // shown to reset values the page itself never touched.
    F->DM->Preferences.Font = "Other";
    F->DM->Preferences.FontSize = 14;
    Float()->SetSciMax(5);
    Float()->SetSciMin(0.5);
    // These confirm that the clicks above really turned trimming on and precedence off, so the
    // checks after Factory cannot pass without Factory doing anything.
    QVERIFY(Float()->TrimTrailingZeroes());
    QVERIFY(!GeneralDM->QORCalculator().Precedence());

    int Notices = 0;
    // Factory makes many setter calls, and counting OnChange shows that they reach listeners as
    // one batch: exactly one notice, not one per setting.
    GeneralDM->DefUICtrl().OnChange = [&Notices](qor::TObject*) { ++Notices; };
    QTest::mouseClick(Page->FactoryBtn, Qt::LeftButton);
    // The handler is cleared before Notices, a local it captures by reference, goes out of scope,
    // so later changes cannot write into a dead stack slot.
    GeneralDM->DefUICtrl().OnChange = nullptr;
    QCOMPARE(Notices, 1);

    const TRevizuPreferences& Prefs = F->DM->Preferences;
    QCOMPARE(Prefs.WindowStyle, 0);
    QCOMPARE(Prefs.Language, 0);
    QCOMPARE(Prefs.Font, std::string("DejaVu Sans"));
    QCOMPARE(Prefs.FontSize, 9);
    QCOMPARE(Colours()->ReadOnlyColor(), qor::TColor::FromRGB(240, 255, 255));
    QCOMPARE(Colours()->FocusColor(), qor::TColor::FromRGB(255, 255, 224));
    // The hot colour is compared as a raw stored TColor value, exactly as Factory leaves it.
    QCOMPARE(Colours()->HotColor(), qor::TColor(13959039));
    QVERIFY(!Float()->TrimTrailingZeroes());
    QVERIFY(!Float()->LeadingZeroes());
    QVERIFY(Float()->ShowThousands());
    QVERIFY(!Float()->LakhFormatting());
    QCOMPARE(Float()->SciMax(), 1e9);
    QCOMPARE(Float()->SciMin(), 1e-7);
    QVERIFY(GeneralDM->QORCalculator().Precedence());
    QVERIFY(GeneralDM->QORCalculator().PrefixFunctions());
    // The controls show it.
    QCOMPARE(Page->StyleRG->ItemIndex(), 0);
    QCOMPARE(Page->LanguageRG->ItemIndex(), 0);
    // Index 1 is the factory pair: ShowThousands on and LakhFormatting off.
    QCOMPARE(Page->ThousandsRG->ItemIndex(), 1);
    QCOMPARE(Page->HotCCB.Combo->Selected(), qor::TColor(13959039));
    QCOMPARE(Page->DefSizeSE->Value(), 9);
    QVERIFY(Page->PrecedenceCB->isChecked());
    // The default spelling on the label shows that Factory set Language back to 0 and relabelled
    // the page as well.
    QCOMPARE(Page->ROCCB.Label->text(), QStringLiteral("Read Only Colour"));
}

void PrefUITest::theThousandsChoicesAndTheirReverseMapping() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    // Index 2 turns both switches on, so the sample 12345678.1234 is grouped as 1,23,45,678; index
    // 0 then turns both off and drops the separators.
    ClickItem(Page->ThousandsRG, 2);
    QVERIFY(Float()->ShowThousands());
    QVERIFY(Float()->LakhFormatting());
    QCOMPARE(Page->ReadOnlyEdit->text(), QStringLiteral("1,23,45,678.1234"));
    ClickItem(Page->ThousandsRG, 0);
    QVERIFY(!Float()->ShowThousands());
    QVERIFY(!Float()->LakhFormatting());
    QCOMPARE(Page->ReadOnlyEdit->text(), QStringLiteral("12345678.1234"));

    // Each case sets the formatter directly and expects UpdateThousands to map the pair back to an
    // index: Show off gives 0 whatever Lakh is, Show on without Lakh gives 1, both on give 2; the
    // last case shows that Lakh alone never selects 2.
    const struct {
        bool Show;
        bool Lakh;
        int Index;
    } Cases[] = {{true, true, 2}, {false, false, 0}, {true, false, 1}, {true, true, 2}, {false, true, 0}};
    for (const auto& Case : Cases) {
        // The formatter keeps the two switches consistent: Lakh grouping is a way of showing thousands.
        Float()->SetLakhFormatting(Case.Lakh);
        Float()->SetShowThousands(Case.Show);
        // Called by hand, because the formatter was changed behind the page's back and the group
        // is not expected to follow on its own.
        Page->UpdateThousands();
        QCOMPARE(Page->ThousandsRG->ItemIndex(), Case.Index);
    }
}

void PrefUITest::englishUSSpellsTheColourLabelsTheAmericanWay() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    // The hints page is opened too, so the language change can be seen reaching a page other than
    // the one clicked; ShowModule then brings the UI page back to the front.
    auto* Hints = F->Show<TPrefHintsForm>(modPrefHints);
    F->Main->ShowModule(modPrefUI);
    // Item 1 is English (US): the three colour labels and their tool tips switch to the Color
    // spelling, and the main window title ends with the language name.
    ClickItem(Page->LanguageRG, 1);
    QCOMPARE(F->DM->Preferences.Language, 1);
    QCOMPARE(Page->ROCCB.Label->text(), QStringLiteral("Read Only Color"));
    QCOMPARE(Page->FocusCCB.Label->text(), QStringLiteral("Focus Color"));
    QCOMPARE(Page->HotCCB.Label->text(), QStringLiteral("Hot Color"));
    // contains is used because the tool tip may carry more text around this sentence.
    QVERIFY(Page->ROCCB.Combo->toolTip().contains(
        QStringLiteral("Color of Editable Control when <b>Read Only</b>.")));
    QVERIFY(Page->HotCCB.PickBtn->toolTip().contains(QStringLiteral("Choose Color from Dialog")));
    QVERIFY(F->Main->windowTitle().endsWith(QStringLiteral("English (US)")));
    // The tool-tip page follows.
    QCOMPARE(Hints->HintCCB.Label->text(), QStringLiteral("Tool Tip Color"));
    QCOMPARE(Hints->HintFontCCB.Label->text(), QStringLiteral("Tool Tip Font Color"));
    QVERIFY(
        Hints->HintCCB.Combo->toolTip().contains(QStringLiteral("Background Color of Tool Tips (Hints).")));
    // Item 0 brings the Colour spelling back, on this page and on the hints page alike.
    ClickItem(Page->LanguageRG, 0);
    QCOMPARE(Page->ROCCB.Label->text(), QStringLiteral("Read Only Colour"));
    QCOMPARE(Hints->HintFontCCB.Label->text(), QStringLiteral("Tool Tip Font Colour"));
}

void PrefUITest::theMinusSignCannotBeTypedIntoTheScientificLimits() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    // Both limit edits are tried; the edit may drop the minus sign or refuse the keys, but none
    // may remain in its text, and on failure QVERIFY2 prints the text.
    for (qor::TQORFloatEdit* Edit : {Page->MinValue, Page->MaxValue}) {
        Edit->setFocus();
        // Selecting all first makes the typed keys replace the value instead of being added to it.
        Edit->selectAll();
        QTest::keyClicks(Edit, QStringLiteral("-5"));
        QVERIFY2(!Edit->text().contains(QLatin1Char('-')), qPrintable(Edit->text()));
    }
}

void PrefUITest::theScientificLimitsAreWrittenWhenLeft() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    Page->MaxValue->setFocus();
    Page->MaxValue->selectAll();
    QTest::keyClicks(Page->MaxValue, QStringLiteral("1000"));
    QCOMPARE(Float()->SciMax(), 1e9); // not before the edit is left
    // Tab moves focus out, which commits 1000 as SciMax; the sample value is then above that limit
    // and is shown in scientific form with an E.
    QTest::keyClick(Page->MaxValue, Qt::Key_Tab);
    QCOMPARE(Float()->SciMax(), 1000.0);
    QCOMPARE(Page->ReadOnlyEdit->text().contains(QLatin1Char('E')), true);
}

void PrefUITest::saveSaysSoAndRestoreBringsBackTheLastSave() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    // Style 3 is saved with Ctrl+S; style 7 and thousands index 0 then change memory only, and
    // Ctrl+R reloads the saved state: style 3, with thousands back at its factory index 1.
    ClickItem(Page->StyleRG, 3);
    QTest::keyClick(F->Main.get(), Qt::Key_S, Qt::ControlModifier);
    // F->Notices collects the messages shown to the user; a single information line means Save
    // reports once.
    QCOMPARE(F->Notices, QStringList{QStringLiteral("Information: Preferences have been saved!")});
    ClickItem(Page->StyleRG, 7);
    ClickItem(Page->ThousandsRG, 0);
    QCOMPARE(F->DM->Preferences.WindowStyle, 7);
    QTest::keyClick(F->Main.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(F->DM->Preferences.WindowStyle, 3);
    QCOMPARE(Page->StyleRG->ItemIndex(), 3);
    QCOMPARE(Page->ThousandsRG->ItemIndex(), 1);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             StylePalette(WindowStyle(3)).color(QPalette::Window));
}

void PrefUITest::theColourDialogKeepsItsCustomColoursInTheStore() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    const QColor Chosen(12, 34, 56);
    // WhenDialogOpens runs the lambda once the colour dialog is up and acts as the user: it puts
    // the colour in custom slot 0, makes it current and accepts.
    WhenDialogOpens<QColorDialog>([Chosen](QColorDialog* Dialog) {
        QColorDialog::setCustomColor(0, Chosen);
        Dialog->setCurrentColor(Chosen);
        Dialog->accept();
    });
    QTest::mouseClick(Page->FocusCCB.PickBtn, Qt::LeftButton);
    // RGB 12, 34, 56 is 0C, 22, 38 in hex, so the combo lists the colour as the custom entry
    // "#0C2238".
    QCOMPARE(Colours()->FocusColor(), qor::TColor::FromRGB(12, 34, 56));
    QCOMPARE(Page->FocusCCB.Combo->currentText(), QStringLiteral("#0C2238"));
    const std::vector<std::string>& Kept = GeneralDM->StoreCtrl().CustomColors();
    // The store keeps all 16 custom slots; slot 0 holds ColorA=38220C, the same three bytes in
    // reverse order, blue first.
    QCOMPARE(Kept.size(), size_t(16));
    QCOMPARE(Kept.front(), std::string("ColorA=38220C"));

    // The next run's dialog starts with them.
    QColorDialog::setCustomColor(0, Qt::white);
    QTest::keyClick(F->Main.get(), Qt::Key_S, Qt::ControlModifier);
    // Stop ends the run and Start begins a new one; between them the saved store text must hold
    // slot 0 under the key CustomColour 0.
    F->Stop();
    QVERIFY(F->StoreText().contains("CustomColour 0=ColorA=38220C"));
    F->Start();
    auto* Again = F->Show<TPrefUIForm>(modPrefUI);
    WhenDialogOpens<QColorDialog>([](QColorDialog* Dialog) {
        QCOMPARE(QColorDialog::customColor(0), QColor(12, 34, 56));
        Dialog->reject();
    });
    // ExecuteDialog returns false for a rejected dialog; the callback has already checked slot 0
    // while the dialog was open.
    QVERIFY(!Again->HotCCB.Combo->ExecuteDialog());
    QCOMPARE(Colours()->HotColor(), qor::TColor(13959039)); // a cancelled dialog changes nothing
}

void PrefUITest::rendersThePageInTwoStyles() {
    auto* Page = F->Show<TPrefUIForm>(modPrefUI);
    // SaveRender writes an image of the main window: first in the factory style, then again after
    // style 8.
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-ui-factory")));
    ClickItem(Page->StyleRG, 8);
    // Qt hands a new palette to the windows through its event queue.
    QApplication::processEvents();
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-ui-black")));
}

REVIZU_TEST_CLASS(PrefUITest);
#include "PrefUITest.moc"
