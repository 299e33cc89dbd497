// The quick search above the measurement list, with real keys: a unit of another measurement found and
// gone to, a conversion typed as words converted on the page, units that could be meant listed to choose
// from, a text that names nothing, and the recent conversions offered in the empty box, also after a
// restart.
#include "General.DM.h"
#include "Main.MeasurementList.h"
#include "Main.QuickSearch.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace revizu;
using namespace revizu::test;

namespace {

QString SelectedName(const TUnitGrid* Grid) {
    return Grid->model()->index(Grid->SelectedRow(), ucName).data().toString();
}

} // namespace

class QuickSearchTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void enterGoesToAUnitOfAnotherMeasurement();
    void aConversionTypedAsWordsConvertsAtOnce();
    void unitsThatCouldBeMeantAreListedToChooseFrom();
    void aTextThatNamesNothingSaysSo_data();
    void aTextThatNamesNothingSaysSo();
    void theEmptyBoxOffersTheConversionsUsedLast();
    void recentConversionsSurviveARestart();

private:
    TConversionsForm* Page(TMainForm& Main) {
        return dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    }
    void Type(TMainForm& Main, const QString& Text) {
        Main.QuickSearch->SearchEdit->setFocus();
        QTest::keyClicks(Main.QuickSearch->SearchEdit, Text);
    }
    // Empties the box with keys, as a user does.
    void Empty(TMainForm& Main) {
        QLineEdit* Box = Main.QuickSearch->SearchEdit;
        QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box, Qt::Key_Delete);
    }
    QStringList Listed(TMainForm& Main) {
        QStringList Items;
        for (int Row = 0; Row < Main.QuickSearch->CandidatesLB->count(); ++Row)
            Items << Main.QuickSearch->CandidatesLB->item(Row)->text();
        return Items;
    }
};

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
    // The box keeps the focus for the next search.
    QCOMPARE(QApplication::focusWidget(), Main.QuickSearch->SearchEdit);
}

void QuickSearchTest::aConversionTypedAsWordsConvertsAtOnce() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("5 ft in cm"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    TConversionsForm* Conversions = Page(Main);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("5"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("152.4000"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("5 Feet = 152.4000 Centimetres"));
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-conversion")));
    QCOMPARE(QApplication::focusWidget(), Main.QuickSearch->SearchEdit);
}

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

void QuickSearchTest::aTextThatNamesNothingSaysSo_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Said");
    const QString NoUnit = QStringLiteral("No unit of that name.");
    QTest::newRow("letters") << QStringLiteral("qqqq") << NoUnit;
    // Blanks are the space and the control characters alone, as everywhere in the program.
    QTest::newRow("a no-break space") << QStringLiteral("\u00a0") << NoUnit;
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
    QTest::keyClick(Conversions->ToGrid, Qt::Key_Down);
    // Only looked at, never typed into: not used.
    Empty(Main);
    QTest::keyClicks(Main.QuickSearch->SearchEdit, QStringLiteral("furlong"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    Conversions->ToGrid->setFocus();
    QTest::keyClick(Conversions->ToGrid, Qt::Key_Down);

    Empty(Main);
    QVERIFY(List->isVisible());
    QCOMPARE(Listed(Main), (QStringList{QStringLiteral("Pounds \u2192 Kilograms (Mass)"),
                                        QStringLiteral("Feet \u2192 Centimetres (Distance (Length))")}));
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("QuickSearch-recent")));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(Main.MeasurementsLB->SelectedMeasurement(), int(qor::ectDistance));
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Feet"));
    QCOMPARE(SelectedName(Conversions->ToGrid), QStringLiteral("Centimetres"));
    // The value on the page stays; the list has done its work.
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("3.0000"));
    QCOMPARE(Main.QuickSearch->ResultLbl->text(), QStringLiteral("3.0000 Feet = 91.4400 Centimetres"));
    QVERIFY(!List->isVisible());
    // Down in the empty box offers them again.
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Down);
    QCOMPARE(Listed(Main).size(), 2);
}

void QuickSearchTest::recentConversionsSurviveARestart() {
    TMainForm& Main = F->Start();
    Type(Main, QStringLiteral("5 ft in cm"));
    QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
    QTest::keyClick(Page(Main)->FromValue, Qt::Key_C, Qt::ControlModifier);
    F->Stop();
    QVERIFY(F->StoreText().contains("[Recent]\nItem1=Distance (Length),"));

    F->DM.reset();
    F->DM = std::make_unique<TGeneralDM>(F->Locations);
    SetFactoryFont(F->DM->Preferences, "DejaVu Sans", 9);
    TMainForm& Again = F->Start();
    QTest::mouseClick(Again.QuickSearch->SearchEdit, Qt::LeftButton);
    QCOMPARE(Listed(Again), QStringList{QStringLiteral("Feet \u2192 Centimetres (Distance (Length))")});
    QTest::keyClick(Again.QuickSearch->SearchEdit, Qt::Key_Return);
    QCOMPARE(SelectedName(Page(Again)->ToGrid), QStringLiteral("Centimetres"));
}

REVIZU_TEST_CLASS(QuickSearchTest);
#include "QuickSearchTest.moc"
