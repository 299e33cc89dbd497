// Currency on the conversions page, with its rates served by a web server the test runs on the loopback
// address: without rates the to field and the bar above the grids say so and offer the download; Update
// Rates downloads in the background with a busy indicator, tells what it kept and converts at once; a refused
// answer is told and the rates in use stay; old rates show their age in the warning colour; the daily
// update asks the network only when the user switched it on.
#include "General.ConversionsPage.h"
#include "General.DM.h"
#include "General.Style.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.Rates.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Currency.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QtTestSupport.h"
#include "Revizu.Rates.h"
#include "ShellFixture.h"
#include "TypingSupport.h"
#include "prefs/LoopbackServer.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace revizu;
using namespace revizu::test;

namespace {

// Gives today's date shifted by Offset days in ISO form. Every age the tests check is therefore
// relative to the day they run, and no fixed date grows old; Day(-1) is yesterday and Day(0) is
// today.
QString Day(int Offset) {
    return QDate::currentDate().addDays(Offset).toString(Qt::ISODate);
}

// Wraps Rates, a run of currency Cube elements, in the reference-rate envelope with Date as its
// time attribute. The result is the whole file that the loopback server serves or that the cache
// keeps.
QByteArray ReferenceFile(const QString& Date, const QByteArray& Rates) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<Cube><Cube time='" +
           Date.toLatin1() + "'>" + Rates + "</Cube></Cube></gesmes:Envelope>\n";
}

// Two rates per euro: 100 US Dollars are 100 / 1.05 = 95.2381 Euros, and 100 Pounds Sterling are
// 100 / 0.84 × 1.05 = 125.0000 US Dollars, the values the tests expect.
const QByteArray Small = "<Cube currency='USD' rate='1.05'/><Cube currency='GBP' rate='0.84'/>";

// Writes File as the kept rates, creating the cache folder first and truncating any older file. A
// failed open fails the test but returns only from this helper.
void Keep(const QByteArray& File) {
    const QString Path = QString::fromStdString(RatesCacheFile());
    QDir().mkpath(QFileInfo(Path).path());
    QFile Out(Path);
    QVERIFY(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Out.write(File);
}

// Reads the kept rates back whole, or an empty array when no file exists, so a test can compare
// them byte for byte with what was served.
QByteArray Kept() {
    QFile In(QString::fromStdString(RatesCacheFile()));
    return In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray();
}

} // namespace

class CurrencyPageTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void withoutRatesTheToFieldSaysSoAndTheBarOffersTheDownload();
    void updateRatesDownloadsInTheBackgroundAndConvertsAtOnce();
    void aRefusedAnswerIsToldAndTheRatesInUseStay();
    void oldRatesShowTheirAgeInTheWarningColour();
    void theDailyUpdateAsksTheNetworkOnlyWhenSwitchedOn();
    void theBarShowsOnlyWithCurrency();

private:
    TConversionsForm* Currency(TMainForm& Main);
};

void CurrencyPageTest::init() {
    // Each test function builds on a new TShellFixture.
    F = std::make_unique<TShellFixture>();
    // Every function starts without kept rates.
    QFile::remove(QString::fromStdString(RatesCacheFile()));
}

// Selects Currency in the measurement list and loads its units into the conversions page, then
// returns that page. Every test here reaches the currency page this way, after starting the main
// window.
TConversionsForm* CurrencyPageTest::Currency(TMainForm& Main) {
    auto* Conversions = dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    Main.MeasurementsLB->SelectRow(Main.MeasurementsLB->RowOfMeasurement(qor::ectCurrency));
    Conversions->LoadUnits(qor::ectCurrency);
    return Conversions;
}

void CurrencyPageTest::withoutRatesTheToFieldSaysSoAndTheBarOffersTheDownload() {
    // Starts with no kept rates, because init removed the cache file.
    TConversionsForm* Page = Currency(F->Start());
    QVERIFY(Page->RatesBar->isVisible());
    QCOMPARE(Page->ToValue->text(), QStringLiteral("No exchange rates yet"));
    QVERIFY(Page->RatesBar->DateLbl->text().contains(QStringLiteral("Update Rates downloads")));
    QVERIFY(Page->RatesBar->UpdateBtn->isEnabled());
    // Nothing leaves the page without a result.
    QVERIFY(Page->ConversionLine(false).isEmpty());
}

void CurrencyPageTest::updateRatesDownloadsInTheBackgroundAndConvertsAtOnce() {
    TLoopbackServer Server;
    // The XAU rate is added so the answer holds one currency the program should skip, leaving 2
    // kept.
    const QByteArray File = ReferenceFile(Day(-1), Small + "<Cube currency='XAU' rate='0.0004'/>");
    Server.Answer = [&File](const QByteArray&) { return HttpAnswer(200, "OK", File); };
    // Points the download at the loopback server before the main window starts.
    F->DM->Preferences.RatesAddress = Server.Url(QStringLiteral("/daily.xml")).toString().toStdString();
    TMainForm& Main = F->Start();
    TConversionsForm* Page = Currency(Main);
    QVERIFY(Page->SelectUnits(qor::ecuUSDollars, qor::ecuEuros));
    TypeInto(Page->FromValue, QStringLiteral("100"));
    // Right after the click, before any answer comes back, the busy bar shows and the button is
    // off. This shows the download runs in the background instead of blocking the click.
    QTest::mouseClick(Page->RatesBar->UpdateBtn, Qt::LeftButton);
    QVERIFY(Page->RatesBar->BusyBar->isVisible());
    QVERIFY(!Page->RatesBar->UpdateBtn->isEnabled());
    // Waits up to 10 seconds for the background download to finish.
    QVERIFY(QTest::qWaitFor([Page] { return !Page->RatesBar->Updating(); }, 10000));
    QVERIFY(!Page->RatesBar->BusyBar->isVisible());
    QCOMPARE(Page->RatesBar->MessageLbl->text(),
             QStringLiteral("Downloaded the reference rates of %1 for 2 currencies. Skipped 1 currency this "
                            "program does not know: XAU.")
                 .arg(Day(-1)));
    QCOMPARE(Page->RatesBar->DateLbl->text(), QStringLiteral("Reference rates of %1").arg(Day(-1)));
    // 100 / 1.05 = 95.2381: the new rates convert the typed value at once, without typing it
    // again.
    QCOMPARE(Page->ToValue->text(), QStringLiteral("95.2381"));
    QCOMPARE(Page->ConversionLine(false),
             QStringLiteral("100.0000 US Dollars = 95.2381 Euros (reference rates of %1)").arg(Day(-1)));
    // The cache holds the served bytes unchanged, XAU included.
    QCOMPARE(Kept(), File);
    // The first request line shows the program asked for the configured path with GET.
    QVERIFY(Server.Requests.first().startsWith("GET /daily.xml HTTP/1.1"));
}

void CurrencyPageTest::aRefusedAnswerIsToldAndTheRatesInUseStay() {
    const QByteArray Good = ReferenceFile(Day(-2), Small);
    // Rates two days old are in use before the update, and the server then answers with a negative
    // USD rate.
    Keep(Good);
    TLoopbackServer Server;
    Server.Answer = [](const QByteArray&) {
        return HttpAnswer(200, "OK", ReferenceFile(Day(-1), "<Cube currency='USD' rate='-1.05'/>"));
    };
    F->DM->Preferences.RatesAddress = Server.Url(QStringLiteral("/daily.xml")).toString().toStdString();
    TConversionsForm* Page = Currency(F->Start());
    QVERIFY(Page->SelectUnits(qor::ecuPoundsSterling, qor::ecuUSDollars));
    TypeInto(Page->FromValue, QStringLiteral("100"));
    // 100 / 0.84 × 1.05 = 125.0000 at the kept rates, the value that must survive the refusal.
    QCOMPARE(Page->ToValue->text(), QStringLiteral("125.0000"));
    QTest::mouseClick(Page->RatesBar->UpdateBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([Page] { return !Page->RatesBar->Updating(); }, 10000));
    QCOMPARE(
        Page->RatesBar->MessageLbl->text(),
        QStringLiteral("The answer was refused: the rate of USD, \"-1.05\", is not a positive number. The "
                       "rates of %1 stay in use.")
            .arg(Day(-2)));
    QCOMPARE(Page->RatesBar->DateLbl->text(), QStringLiteral("Reference rates of %1").arg(Day(-2)));
    QCOMPARE(Page->ToValue->text(), QStringLiteral("125.0000"));
    // The refused answer does not replace the kept file.
    QCOMPARE(Kept(), Good);
}

void CurrencyPageTest::oldRatesShowTheirAgeInTheWarningColour() {
    // Rates two days old show their date alone, in the label's usual colour.
    Keep(ReferenceFile(Day(-2), Small));
    TConversionsForm* Page = Currency(F->Start());
    QLabel* Date = Page->RatesBar->DateLbl;
    const QColor Usual = Date->palette().color(QPalette::WindowText);
    QCOMPARE(Date->text(), QStringLiteral("Reference rates of %1").arg(Day(-2)));
    // Closes the main window and clears the converter's rates, so the next start loads the kept
    // file again instead of reusing the two-day rates.
    F->Main.reset();
    qor::QORCurrencyConversion(F->DM->Converter()).SetRates(nullptr);

    Keep(ReferenceFile(Day(-12), Small));
    // Makes the converter read its rates from the cache, which now holds the 12-day-old file.
    qor::QORCurrencyConversion(F->DM->Converter()).SetRatesLoader([] { return LoadCachedRates().Rates; });
    Page = Currency(F->Start());
    Date = Page->RatesBar->DateLbl;
    QCOMPARE(Date->text(), QStringLiteral("Reference rates of %1, 12 days old").arg(Day(-12)));
    const QColor Warning = Date->palette().color(QPalette::WindowText);
    QVERIFY(Warning != Usual);
    // The warning colour must still meet the text contrast against the label's own background.
    QVERIFY(qor::ContrastRatio(Warning, Date->palette().color(QPalette::Window)) >= qor::TextContrast);

    // The dark style: the warning colour reads on the page as it now is.
    F->DM->Preferences.WindowStyle = DarkStyle;
    F->DM->UpdateStyle();
    F->Main->UpdatePreferences();
    QApplication::processEvents();
    // The page's background is read again after the style change, so the check runs against the
    // dark window and not the light one.
    const QColor Window = Page->palette().color(QPalette::Window);
    QVERIFY(qor::ContrastRatio(Date->palette().color(QPalette::WindowText), Window) >= qor::TextContrast);
}

void CurrencyPageTest::theDailyUpdateAsksTheNetworkOnlyWhenSwitchedOn() {
    TLoopbackServer Server;
    Server.Answer = [](const QByteArray&) { return HttpAnswer(200, "OK", ReferenceFile(Day(0), Small)); };
    F->DM->Preferences.RatesAddress = Server.Url(QStringLiteral("/daily.xml")).toString().toStdString();
    TConversionsForm* Page = Currency(F->Start());
    // RatesDaily is still off, so 200 ms after Currency is shown, no request has reached the
    // server.
    QTest::qWait(200);
    QVERIFY(Server.Requests.isEmpty());
    QVERIFY(!Page->RatesBar->Updating());

    F->DM->Preferences.RatesDaily = true;
    // Leaving Currency and showing it again is what runs the daily check, now that it is on.
    Page->LoadUnits(qor::ectDistance);
    Page->LoadUnits(qor::ectCurrency);
    QVERIFY(QTest::qWaitFor([&Server] { return Server.Requests.size() == 1; }, 10000));
    QVERIFY(QTest::qWaitFor([Page] { return !Page->RatesBar->Updating(); }, 10000));
    QCOMPARE(Page->RatesBar->DateLbl->text(), QStringLiteral("Reference rates of %1").arg(Day(0)));
    // Fetched less than a day ago: showing Currency again asks nothing.
    Page->LoadUnits(qor::ectDistance);
    Page->LoadUnits(qor::ectCurrency);
    QTest::qWait(200);
    // Still only the one request from before.
    QCOMPARE(Server.Requests.size(), 1);
}

void CurrencyPageTest::theBarShowsOnlyWithCurrency() {
    TMainForm& Main = F->Start();
    TConversionsForm* Page = Currency(Main);
    // Records the grid's top while the bar shows, so its move can be checked later.
    const int GridTop = Page->FromGrid->y();
    QVERIFY(Page->RatesBar->isVisible());
    // The bar lies wholly above the grid.
    QVERIFY(Page->RatesBar->geometry().bottom() < GridTop);
    Page->LoadUnits(qor::ectDistance);
    QVERIFY(!Page->RatesBar->isVisible());
    // Without the bar, the grid moves up into its space.
    QVERIFY(Page->FromGrid->y() < GridTop);
}

REVIZU_TEST_CLASS(CurrencyPageTest);
#include "CurrencyPageTest.moc"
