// The quick search above the measurement list, with real keys: a unit of another measurement found and
// gone to, a conversion typed as words converted on the page, units that could be meant listed to choose
// from, and a text that names nothing.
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

private:
    TConversionsForm* Page(TMainForm& Main) {
        return dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    }
    void Type(TMainForm& Main, const QString& Text) {
        Main.QuickSearch->SearchEdit->setFocus();
        QTest::keyClicks(Main.QuickSearch->SearchEdit, Text);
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

REVIZU_TEST_CLASS(QuickSearchTest);
#include "QuickSearchTest.moc"
