// The conversions page's display options, with real keys and clicks: temperature differences (and every
// text that leaves the page saying they are differences) and inches as fractions, each shown only where it
// means something.
#include "Main.QuickSearch.h"
#include "Module.Conversions.Log.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"
#include "TypingSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

using namespace revizu;
using namespace revizu::test;

namespace {

// Picks the combo box entry by keys: Home, then Down as often as needed.
void ChooseEntry(QComboBox* Box, int Index) {
    // Focus first so the key clicks reach the box; Home lands on entry 0 and each Down moves on
    // one, so Index 3 ends on the fourth entry without opening the popup.
    Box->setFocus();
    QTest::keyClick(Box, Qt::Key_Home);
    for (int I = 0; I < Index; ++I)
        QTest::keyClick(Box, Qt::Key_Down);
}

} // namespace

// Each test starts the shell through the fixture F and works the conversions page with keys and
// clicks, so what is checked is what the page itself shows or sends out.
class ConversionsDisplayTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theDifferenceSwitchConvertsTemperatureIntervals();
    void everyTextOfATemperatureDifferenceSaysItIsOne_data();
    void everyTextOfATemperatureDifferenceSaysItIsOne();
    void inchesShowAsTheNearestFractionAndReadBack_data();
    void inchesShowAsTheNearestFractionAndReadBack();

private:
    // Null when the conversions module's page is no TConversionsForm; the test then fails on its
    // first use.
    TConversionsForm* Page(TMainForm& Main) {
        return dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    }
};

// In a difference only the ratio applies: 10 °C is 50 °F as a reading (10 × 9/5 + 32) but 18 °F as
// a difference; in Kelvin the difference stays 10 while the reading is 283.15.
void ConversionsDisplayTest::theDifferenceSwitchConvertsTemperatureIntervals() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Page(Main);
    Conversions->LoadUnits(qor::ectTemperature);
    QVERIFY(Conversions->SelectUnits(qor::ettCelsius, qor::ettFahrenheit));
    QVERIFY(Conversions->DifferenceCB->isVisibleTo(Conversions));
    TypeInto(Conversions->FromValue, QStringLiteral("10"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("50.0000"));
    QTest::mouseClick(Conversions->DifferenceCB, Qt::LeftButton);
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("18.0000"));
    // -1 keeps the from unit; only the to unit changes, and the difference setting carries over to
    // it.
    QVERIFY(Conversions->SelectUnits(-1, qor::ettKelvin));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("10.0000"));
    QVERIFY(SaveRender(&Main, QStringLiteral("ConversionsPage-difference")));
    QTest::mouseClick(Conversions->DifferenceCB, Qt::LeftButton);
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("283.1500"));
    // Other measurements have no such switch.
    Conversions->LoadUnits(qor::ectDistance);
    QVERIFY(!Conversions->DifferenceCB->isVisibleTo(Conversions));
}

// Each row gives the way the text leaves the page, whether the switch is on, and the exact text;
// the last row checks that a plain reading says nothing of a difference.
void ConversionsDisplayTest::everyTextOfATemperatureDifferenceSaysItIsOne_data() {
    QTest::addColumn<QString>("Way");
    QTest::addColumn<bool>("Difference");
    QTest::addColumn<QString>("Text");
    const QString Marked = QStringLiteral("10.0000 Celsius difference = 18.0000 Fahrenheit difference");
    QTest::newRow("copied") << "copy" << true << Marked;
    // From the menu, the field keeps the focus and the text as typed.
    QTest::newRow("copied with abbreviations")
        << "abbrev" << true << QStringLiteral("10 °C difference = 18.0000 °F difference");
    QTest::newRow("logged") << "log" << true << Marked;
    QTest::newRow("the quick search's answer")
        << "quick" << true << QStringLiteral("10 Celsius difference = 18.0000 Fahrenheit difference");
    QTest::newRow("a reading is no difference")
        << "copy" << false << QStringLiteral("10.0000 Celsius = 50.0000 Fahrenheit");
}

void ConversionsDisplayTest::everyTextOfATemperatureDifferenceSaysItIsOne() {
    QFETCH(QString, Way);
    QFETCH(bool, Difference);
    QFETCH(QString, Text);
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Page(Main);
    Conversions->LoadUnits(qor::ectTemperature);
    QVERIFY(Conversions->SelectUnits(qor::ettCelsius, qor::ettFahrenheit));
    // Clicked before typing, so the value is typed into a page already converting differences.
    if (Difference)
        QTest::mouseClick(Conversions->DifferenceCB, Qt::LeftButton);
    QCOMPARE(Conversions->DifferenceCB->isChecked(), Difference);
    TypeInto(Conversions->FromValue, QStringLiteral("10"));
    QString Left;
    if (Way == QLatin1String("copy")) {
        QTest::keyClick(Conversions->FromValue, Qt::Key_C, Qt::ControlModifier);
        Left = QApplication::clipboard()->text();
    } else if (Way == QLatin1String("abbrev")) {
        // The copy menu's second entry is the copy with abbreviations.
        Conversions->ClearPM->actions().at(1)->trigger();
        Left = QApplication::clipboard()->text();
    } else if (Way == QLatin1String("log")) {
        QTest::keyClick(Conversions->FromValue, Qt::Key_F2);
        // value(0) gives an empty string when nothing was logged, so the comparison fails instead
        // of reading past the list.
        Left = Conversions->LogPanel->Lines().value(0);
    } else {
        // The quick search lives on the main window, not the page, yet its answer is expected to
        // follow the page's difference switch.
        Main.QuickSearch->SearchEdit->setFocus();
        QTest::keyClicks(Main.QuickSearch->SearchEdit, QStringLiteral("10 Celsius in Fahrenheit"));
        QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
        Left = Main.QuickSearch->ResultLbl->text();
    }
    QCOMPARE(Left, Text);
}

// Rounding: 1.6 m is 62.992 in, 5 ft 2.992 in, and 0.992 × 64 ≈ 63.49 gives 63/64 with ≈ for what
// was lost; 1.27 mm is 0.05 in, 0.8 sixteenths, rounded to 1/16; 8.5725 cm is exactly 3.375 in, so
// 3 3/8 has no mark.
void ConversionsDisplayTest::inchesShowAsTheNearestFractionAndReadBack_data() {
    QTest::addColumn<int>("From");
    QTest::addColumn<int>("To");    // -1: feet / inches
    QTest::addColumn<int>("Entry"); // in the fraction list: 1 for halves ... 6 for sixty-fourths
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("1.6 m at 1/64 is rounded") << int(qor::edtMetres) << -1 << 6 << "1.6"
                                              << "≈5ft 2 63/64in";
    QTest::newRow("1.27 mm at 1/16 is one sixteenth")
        << int(qor::edtMillimetres) << int(qor::edtInches) << 4 << "1.27"
        << "≈1/16";
    QTest::newRow("exact eighths carry no mark")
        << int(qor::edtCentimetres) << int(qor::edtInches) << 3 << "8.5725"
        << "3 3/8";
    // The last two rows read fractions back: 3 3/8 in is 85.725 mm, and 5 ft 3 3/8 in is 63.375
    // in, 160.9725 cm.
    QTest::newRow("a mixed number typed in inches")
        << int(qor::edtInches) << int(qor::edtMillimetres) << 3 << "3 3/8"
        << "85.7250";
    QTest::newRow("feet, inches and a fraction typed") << -1 << int(qor::edtCentimetres) << 3 << "5ft 3 3/8in"
                                                       << "160.9725";
}

void ConversionsDisplayTest::inchesShowAsTheNearestFractionAndReadBack() {
    QFETCH(int, From);
    QFETCH(int, To);
    QFETCH(int, Entry);
    QFETCH(QString, Typed);
    QFETCH(QString, Shown);
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Page(Main);
    Conversions->LoadUnits(qor::ectDistance);
    // The composite feet/inches unit's index equals the number of simple distance units, so it
    // sits just after them; -1 in the data stands for it.
    const int FeetInches = F->DM->Converter().ConversionClass(qor::ectDistance)->NoSimpleUnits();
    QVERIFY(Conversions->SelectUnits(qor::edtMetres, qor::edtMetres));
    // Metres to metres involves no inches, so the fraction box stays hidden until a pair with
    // inches or feet/inches is chosen.
    QVERIFY(!Conversions->FractionCB->isVisibleTo(Conversions));
    QVERIFY(Conversions->SelectUnits(From < 0 ? FeetInches : From, To < 0 ? FeetInches : To));
    QVERIFY(Conversions->FractionCB->isVisibleTo(Conversions));
    // The fraction entry is chosen before typing, so the first conversion of the typed text
    // already uses it.
    ChooseEntry(Conversions->FractionCB, Entry);
    TypeInto(Conversions->FromValue, Typed);
    QCOMPARE(Conversions->ToValue->text(), Shown);
    // Only the rows converting to feet and inches save a picture.
    if (To < 0)
        QVERIFY(SaveRender(&Main, QStringLiteral("ConversionsPage-fractions")));
}

REVIZU_TEST_CLASS(ConversionsDisplayTest);
#include "ConversionsDisplayTest.moc"
