// The quick search above the measurement list, with real keys: a unit of another measurement found and
// gone to, conversions read as typed (a value against its unit, feet and inches, a quantity of several
// parts or with arithmetic) answered at once and shown on the page, the units a name could mean and the
// readings of a pair chosen with the keyboard, Ctrl+F from anywhere, the from field focused after Enter,
// a text that names nothing, and the recent conversions offered in the empty box, also after a restart.
#include "General.DM.h"
#include "Main.MeasurementList.h"
#include "Main.QuickSearch.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

using namespace revizu;
using namespace revizu::test;

namespace {

// Reads the ucName column of the grid's selected row through the grid's model, so the tests
// compare the unit name the grid shows rather than an index into it.
QString SelectedName(const TUnitGrid* Grid) {
    return Grid->model()->index(Grid->SelectedRow(), ucName).data().toString();
}

} // namespace

// Each test function runs on a fresh TShellFixture, because the base class creates one in init and
// drops it in cleanup, so no typed text, recent list or store carries over between tests.
class QuickSearchTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void enterGoesToAUnitOfAnotherMeasurement();
    void aConversionTypedAsWordsConvertsAtOnce();
    void aConversionReadsAsTheCommandLineReadsIt_data();
    void aConversionReadsAsTheCommandLineReadsIt();
    void aNameOfSeveralUnitsIsChosenWithTheKeyboard();
    void aPairThatFitsTwoMeasurementsOffersBothReadings();
    void aConversionThatDoesNotReadSaysWhy();
    void aUnitChosenOverAFromFieldInErrorSaysWhyThereIsNoAnswer();
    void ctrlFPutsTheFocusInTheBoxFromAnywhere();
    void theFromFieldReadsAQuantityAndCopyKeepsItAsTyped();
    void unitsThatCouldBeMeantAreListedToChooseFrom();
    void aTextThatNamesNothingSaysSo_data();
    void aTextThatNamesNothingSaysSo();
    void theEmptyBoxOffersTheConversionsUsedLast();
    void recentConversionsSurviveARestart();

private:
    // The cast gives null if the conversions module's page is not a TConversionsForm; the tests
    // reach the page's grids and fields only through it.
    TConversionsForm* Page(TMainForm& Main) {
        return dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    }
    // The focus goes to the box first so that the keys arrive where a user's would; keyClicks
    // sends one character at a time, so the box has already reacted to every prefix when the test
    // reads the result label.
    void Type(TMainForm& Main, const QString& Text) {
        Main.QuickSearch->SearchEdit->setFocus();
        QTest::keyClicks(Main.QuickSearch->SearchEdit, Text);
    }
    // Empties the box with keys, as a user does.
    void Empty(TMainForm& Main) {
        QLineEdit* Box = Main.QuickSearch->SearchEdit;
        // Ctrl+A selects the whole text and Delete removes that selection, which leaves the box
        // empty.
        QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box, Qt::Key_Delete);
    }
    // Collects the candidate texts in list order, so a comparison against a QStringList also
    // checks which entry comes first.
    QStringList Listed(TMainForm& Main) {
        QStringList Items;
        for (int Row = 0; Row < Main.QuickSearch->CandidatesLB->count(); ++Row)
            Items << Main.QuickSearch->CandidatesLB->item(Row)->text();
        return Items;
    }
};

// A bare unit name offers to go to that unit and names its measurement; after Enter the label
// converts one of it, since a furlong is 201.168 metres, shown with four decimals.
void QuickSearchTest::enterGoesToAUnitOfAnotherMeasurement() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("furlong"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("Enter: Furlongs (Distance (Length))"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), int(qor::ectDistance));
    TConversionsForm* Conversions = Page(Main);
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Furlongs"));
    QCOMPARE(SelectedName(Conversions->ToGrid), QStringLiteral("Metres"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("1.0000 Furlongs = 201.1680 Metres"));
    // The value is typed next: the from field has the focus, its text selected so that typing replaces it.
    QCOMPARE(QApplication::focusWidget(), Conversions->FromValue);
    // The selected text equals the whole text only when all of it is selected, so the first key
    // typed replaces the value.
    QCOMPARE(Conversions->FromValue->selectedText(), Conversions->FromValue->text());
}

void QuickSearchTest::aConversionTypedAsWordsConvertsAtOnce() {
    TMainForm& Main = F->Start();
    // 5 feet is 5 × 30.48 = 152.4 centimetres, which the label shows before any Enter.
    Type(Main, QStringLiteral("5 ft in cm"));
    // Answered as typed, before Enter.
    QCOMPARE(Main.QuickSearch->ResultLbl->text(),
             QStringLiteral("5 Feet = 152.4000 Centimetres\nEnter: show it on the page"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    TConversionsForm* Conversions = Page(Main);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("5"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("152.4000"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("5 Feet = 152.4000 Centimetres"));
    // Saves a render of the window under this name; the test fails when SaveRender returns false.
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-conversion")));
    QCOMPARE(QApplication::focusWidget(), Conversions->FromValue);
    // Typing replaces the value.
    QTest::keyClicks(Conversions->FromValue, QStringLiteral("2"));
    // The 2 replaced the selected 5, so the answer becomes 2 × 30.48 = 60.96 centimetres.
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("60.9600"));
}

// Each row gives the typed text, the label's answer before its Enter line, the measurement
// selected after Enter, the units of both grids, and the texts of both value fields.
void QuickSearchTest::aConversionReadsAsTheCommandLineReadsIt_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<int>("Measurement");
    QTest::addColumn<QString>("FromUnit");
    QTest::addColumn<QString>("ToUnit");
    QTest::addColumn<QString>("FromText");
    QTest::addColumn<QString>("ToText");
    const int Distance = qor::ectDistance;
    QTest::newRow("a value against its unit")
        << QStringLiteral("5ft in cm") << QStringLiteral("5 Feet = 152.4000 Centimetres") << Distance
        << QStringLiteral("Feet") << QStringLiteral("Centimetres") << QStringLiteral("5")
        << QStringLiteral("152.4000");
    // The from field keeps 5'10" as typed while the from grid shows Feet; 70 inches × 2.54 = 177.8
    // centimetres.
    QTest::newRow("feet and inches with their marks")
        << QStringLiteral("5'10\" in cm") << QStringLiteral("5'10\" = 177.8000 Centimetres") << Distance
        << QStringLiteral("Feet") << QStringLiteral("Centimetres") << QStringLiteral("5'10\"")
        << QStringLiteral("177.8000");
    // 5 ft 3 in is 63 inches, and 63 × 2.54 = 160.02 centimetres.
    QTest::newRow("a value of several parts")
        << QStringLiteral("5 ft 3 in in cm") << QStringLiteral("5 ft 3 in = 160.0200 Centimetres") << Distance
        << QStringLiteral("Feet") << QStringLiteral("Centimetres") << QStringLiteral("5 ft 3 in")
        << QStringLiteral("160.0200");
    // The first unit named is of another measurement: the target's measurement shows it in its SI unit.
    QTest::newRow("arithmetic with units")
        << QStringLiteral("60 mph * 2 h in km") << QStringLiteral("60 mph * 2 h = 193.1213 Kilometres")
        << Distance << QStringLiteral("Metres") << QStringLiteral("Kilometres")
        << QStringLiteral("60 mph * 2 h") << QStringLiteral("193.1213");
    // Here both grids show Joules, the unit of the target's measurement, and one foot-pound-force
    // is about 1.3558 joules.
    QTest::newRow("a unit built from units")
        << QStringLiteral("1 ft*lbf in J") << QStringLiteral("1 ft*lbf = 1.3558 Joules")
        << int(qor::ectEnergy) << QStringLiteral("Joules") << QStringLiteral("Joules")
        << QStringLiteral("1 ft*lbf") << QStringLiteral("1.3558");
}

// Before Enter, every row's answer is followed by the line inviting Enter; after it the page holds
// the conversion, and the from field has the focus with the typed quantity wholly selected.
void QuickSearchTest::aConversionReadsAsTheCommandLineReadsIt() {
    QFETCH(QString, Typed);
    QFETCH(QString, Answer);
    QFETCH(int, Measurement);
    QFETCH(QString, FromUnit);
    QFETCH(QString, ToUnit);
    QFETCH(QString, FromText);
    QFETCH(QString, ToText);
    TMainForm& Main = F->Start();
    Type(Main, Typed);
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), Answer + QStringLiteral("\nEnter: show it on the page"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    TConversionsForm* Conversions = Page(Main);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), Measurement);
    QCOMPARE(SelectedName(Conversions->FromGrid), FromUnit);
    QCOMPARE(SelectedName(Conversions->ToGrid), ToUnit);
    QCOMPARE(Conversions->FromValue->text(), FromText);
    QCOMPARE(Conversions->ToValue->text(), ToText);
    QCOMPARE(QApplication::focusWidget(), Conversions->FromValue);
    QCOMPARE(Conversions->FromValue->selectedText(), FromText);
}

// "gal" is ambiguous, so the label asks for a choice instead of answering, and the UK gallon is
// listed before the US one.
void QuickSearchTest::aNameOfSeveralUnitsIsChosenWithTheKeyboard() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("1 gal in l"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("\"gal\" names 4 units: choose one"));
    QCOMPARE(Listed(Main).first(), QStringLiteral("Gallons (UK) (Volume)"));
    QCOMPARE(Listed(Main).at(1), QStringLiteral("Gallons (US) (Volume)"));
    // Lets pending events run so the list is laid out and painted before the render is taken.
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-choose-unit")));
    // One Down moves from the first candidate to the second, the US gallon; 1 US gallon is about
    // 3.7854 litres.
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    TConversionsForm* Conversions = Page(Main);
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Gallons (US)"));
    QCOMPARE(SelectedName(Conversions->ToGrid), QStringLiteral("Litres"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("3.7854"));
}

// C and F fit both Celsius to Fahrenheit and Coulombs to Faradays, so both readings are listed
// with their answers; 100 coulombs is about 0.00104 faradays, shown as 0.0010.
void QuickSearchTest::aPairThatFitsTwoMeasurementsOffersBothReadings() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("100 C in F"));
    QCOMPARE(Listed(Main), (QStringList{QStringLiteral("Temperature: 100 Celsius = 212.0000 Fahrenheit"),
                                        QStringLiteral("Electric Charge: 100 Coulombs = 0.0010 Faradays")}));
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-readings")));
    // The likelier first; the other one key down.
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), int(qor::ectTemperature));
    QCOMPARE(Page(Main)->ToValue->text(), QStringLiteral("212.0000"));
    // Returns the focus to the box, which still holds the typed pair, so the two readings are
    // offered again and Down reaches the second.
    Main.QuickSearch->FocusSearch();
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), int(qor::ectElectricCharge));
    QCOMPARE(SelectedName(Page(Main)->ToGrid), QStringLiteral("Faradays"));
}

// Feet and kilograms are different kinds, so the label says why before Enter, and Enter then
// leaves the selected measurement as it was.
void QuickSearchTest::aConversionThatDoesNotReadSaysWhy() {
    TMainForm& Main = F->Start();
    const int Measurement = Main.MeasurementsLB->SelectedMeasurement();
    Type(Main, QStringLiteral("5 ft in kg"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(),
             QStringLiteral("cannot convert 5 ft (length) to kg (mass)"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), Measurement);
}

// "2+*3" does not read as a value; choosing a unit still selects it and keeps that text, and the
// label, which stays visible, says there is no answer.
void QuickSearchTest::aUnitChosenOverAFromFieldInErrorSaysWhyThereIsNoAnswer() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Page(Main);
    Conversions->FromValue->setFocus();
    QTest::keyClick(Conversions->FromValue, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Conversions->FromValue, QStringLiteral("2+*3"));
    Type(Main, QStringLiteral("furlong"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Furlongs"));
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("2+*3"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(),
             QStringLiteral("The From field's text does not read as a value: type one there."));
    QVERIFY(Main.QuickSearch->ResultLbl->isVisible());
}

// 5 ft + 30 cm is 1.524 + 0.3 = 1.824 metres; the from grid takes the first unit named, Feet, and
// copying gives the whole line with the text as typed.
void QuickSearchTest::theFromFieldReadsAQuantityAndCopyKeepsItAsTyped() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("5 ft + 30 cm in m"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    TConversionsForm* Conversions = Page(Main);
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Feet"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1.8240"));
    QTest::keyClick(Conversions->FromValue, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5 ft + 30 cm = 1.8240 Metres"));
    // The text stays as typed when the focus leaves the field; a swap puts the result in its place.
    QTest::keyClick(Conversions->FromValue, Qt::Key_Tab);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("5 ft + 30 cm"));
    // A swap converts back: 1.824 metres ÷ 0.3048 ≈ 5.9843 feet, and the second swap returns Feet
    // to the from side before the next values are typed.
    QTest::mouseClick(Conversions->SwapBtn, Qt::LeftButton);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("1.8240"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("5.9843"));
    QTest::mouseClick(Conversions->SwapBtn, Qt::LeftButton);
    // Typed into the field itself, in any form; another kind is an error there.
    QTest::keyClick(Conversions->FromValue, Qt::Key_A, Qt::ControlModifier);
    // 1 yd 2 ft is 5 feet, and 5 × 0.3048 = 1.524 metres.
    QTest::keyClicks(Conversions->FromValue, QStringLiteral("1 yd 2 ft"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1.5240"));
    QTest::keyClick(Conversions->FromValue, Qt::Key_A, Qt::ControlModifier);
    // Kilograms are not a length, so the to field shows the page's error text instead of an
    // answer.
    QTest::keyClicks(Conversions->FromValue, QStringLiteral("5 kg"));
    QCOMPARE(Conversions->ToValue->text(), QString::fromLatin1(TConversionState::ErrorText));
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-from-quantity")));
}

// Enter on a unit moves the focus to the from field; Ctrl+F must bring it back from there and from
// a page of another module.
void QuickSearchTest::ctrlFPutsTheFocusInTheBoxFromAnywhere() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("furlong"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    // From the from field of the conversions page, and from a page of another panel.
    QCOMPARE(QApplication::focusWidget(), Page(Main)->FromValue);
    QTest::keyClick(Page(Main)->FromValue, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), Main.QuickSearch->SearchEdit);
    // The box's text stays and is selected, so typing replaces it.
    QCOMPARE(Main.QuickSearch->SearchEdit->selectedText(), QStringLiteral("furlong"));
    Main.ShowModule(modPaperSizes);
    QWidget* Elsewhere = Main.Page(modPaperSizes);
    Elsewhere->setFocus();
    QTest::keyClick(Elsewhere, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), Main.QuickSearch->SearchEdit);
    QVERIFY(Main.QuickSearch->SearchEdit->isVisible());
}

// Candidates read as a name followed by a space and a parenthesis, which the last check relies on
// to match the chosen unit against the second entry.
void QuickSearchTest::unitsThatCouldBeMeantAreListedToChooseFrom() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("nmi"));
    QListWidget* List = Main.QuickSearch->CandidatesLB;
    QVERIFY(List->isVisible());
    QVERIFY(List->count() >= 2);
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-candidates")));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    const QString Second = List->item(1)->text();
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QVERIFY(Second.startsWith(SelectedName(Page(Main)->FromGrid) + QStringLiteral(" (")));
}

// Each row gives a typed text and the label expected after Enter; in every row the selected
// measurement stays as it was.
void QuickSearchTest::aTextThatNamesNothingSaysSo_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Said");
    const QString NoUnit = QStringLiteral("No unit of that name.");
    QTest::newRow("letters") << QStringLiteral("qqqq") << NoUnit;
    // Blanks are the space and the control characters alone, as everywhere in the program.
    QTest::newRow("a no-break space") << QStringLiteral("\u00a0") << NoUnit;
    // Two spaces count as blank, so the label is left empty instead of giving the no-unit message.
    QTest::newRow("blanks") << QStringLiteral("  ") << QString();
}

void QuickSearchTest::aTextThatNamesNothingSaysSo() {
    QFETCH(QString, Typed);
    QFETCH(QString, Said);
    TMainForm& Main = F->Start();
    const int Measurement = Main.MeasurementsLB->SelectedMeasurement();
    Type(Main, Typed);
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), Said);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), Measurement);
}

// Only conversions copied, or typed in and then left, become recent; the newest comes first.
void QuickSearchTest::theEmptyBoxOffersTheConversionsUsedLast() {
    TMainForm& Main = F->Start();
    QListWidget* List = Main.QuickSearch->CandidatesLB;
    // Nothing used yet: nothing offered.
    QTest::mouseClick(Main.QuickSearch->SearchEdit, Qt::LeftButton);
    QVERIFY(!List->isVisible());

    // Copied: used.
    Type(Main, QStringLiteral("5 ft in cm"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    TConversionsForm* Conversions = Page(Main);
    QTest::keyClick(Conversions->FromValue, Qt::Key_C, Qt::ControlModifier);
    // Typed, then left for another unit: used.
    Empty(Main);
    QTest::keyClicks(Main.QuickSearch->SearchEdit, QStringLiteral("3 lb in kg"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    Conversions->ToGrid->setFocus();
    // Moving the to grid off Kilograms counts as leaving the conversion, yet the recent entry
    // still names Kilograms, the pair as it stood while in use.
    QTest::keyClick(Conversions->ToGrid, Qt::Key_Down);
    // Only looked at, never typed into: not used.
    Empty(Main);
    QTest::keyClicks(Main.QuickSearch->SearchEdit, QStringLiteral("furlong"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    Conversions->ToGrid->setFocus();
    // The furlong was only gone to and then left without a value typed, so it does not join the
    // list.
    QTest::keyClick(Conversions->ToGrid, Qt::Key_Down);

    Empty(Main);
    QVERIFY(List->isVisible());
    QCOMPARE(Listed(Main), (QStringList{QStringLiteral("Pounds \u2192 Kilograms (Mass)"),
                                        QStringLiteral("Feet \u2192 Centimetres (Distance (Length))")}));
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-recent")));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    // Choosing the second entry, Feet to Centimetres, selects its measurement and both units.
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), int(qor::ectDistance));
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Feet"));
    QCOMPARE(SelectedName(Conversions->ToGrid), QStringLiteral("Centimetres"));
    // The value on the page stays; the list has done its work.
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("3.0000"));
    // The from value kept from the pounds conversion is 3, and 3 × 30.48 = 91.44 centimetres.
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("3.0000 Feet = 91.4400 Centimetres"));
    QVERIFY(!List->isVisible());
    // Down in the empty box offers them again.
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    QCOMPARE(Listed(Main).size(), 2);
}

// Copying makes the conversion recent; Stop closes the window and writes the store, whose Recent
// section then starts with the measurement's name.
void QuickSearchTest::recentConversionsSurviveARestart() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("5 ft in cm"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QTest::keyClick(Page(Main)->FromValue, Qt::Key_C, Qt::ControlModifier);
    F->Stop();
    QVERIFY(F->StoreText().contains("[Recent]\nItem1=Distance (Length),"));

    // A new data module on the same Locations reads the store that Stop wrote; it gets a factory
    // font set again before the window starts.
    F->DM.reset();
    F->DM = std::make_unique<TGeneralDM>(F->Locations);
    SetFactoryFont(F->DM->Preferences, "DejaVu Sans", 9);
    TMainForm& Again = F->Start();
    // Clicking into the empty box after the restart offers the one saved conversion, and Enter
    // takes it as the first entry.
    QTest::mouseClick(Again.QuickSearch->SearchEdit, Qt::LeftButton);
    QCOMPARE(Listed(Again), QStringList{QStringLiteral("Feet \u2192 Centimetres (Distance (Length))")});
    QTest::keyClick(Again.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(SelectedName(Page(Again)->ToGrid), QStringLiteral("Centimetres"));
}

REVIZU_TEST_CLASS(QuickSearchTest);
#include "QuickSearchTest.moc"
