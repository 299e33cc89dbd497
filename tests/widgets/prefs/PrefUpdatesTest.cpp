// The updates page and the update check, against servers the test runs on the loopback address: the
// enable rules, the presets, every kind of answer, a proxy that wants a user and password, the time-out,
// a build without an address, and the weekly rule.
#include "General.DM.h"
#include "General.UpdateCheck.h"
#include "LoopbackServer.h"
#include "Module.Preferences.Updates.h"
#include "PrefsFixture.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QtTestSupport.h"
#include "TypingSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace revizu;
using namespace revizu::test;

namespace {

// This replaces TUpdateCheck::DefaultTimeout of 15000 ms, so the time-out test ends in under half
// a second.
constexpr int TestTimeout = 400; // milliseconds, for the server that never answers

// Clicks the check mark at x 8, half-way down, as the UI test does.
void Click(QAbstractButton* Button) {
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(8, Button->height() / 2));
}

// Finds a header in a raw request head by a case-insensitive match of "Name:" at the start of a
// line, and returns the trimmed text after the colon from the first such line, or an empty array
// if there is none; trimmed() also drops the \r that each line keeps after splitting on \n, so
// "User-Agent: A/1\r" gives "A/1".
QByteArray HeaderOf(const QByteArray& Head, const QByteArray& Name) {
    for (const QByteArray& Line : Head.split('\n')) {
        if (Line.toLower().startsWith(Name.toLower() + ':'))
            return Line.mid(Name.size() + 1).trimmed();
    }
    return {};
}

// A keyring that answers at once and counts the questions.
class TCountingKeyring : public TRevizuSecretStore {
public:
    std::optional<std::string> ReadSecret(std::string_view) override {
        ++Reads;
        return Password;
    }
    bool WriteSecret(std::string_view, std::string_view Value) override {
        Password = std::string(Value);
        return true;
    }

    std::string Password;
    int Reads = 0;
};

// Goes back Days whole days through sys_days, so months and years need no special handling; 8 days
// before the 3rd of a month lands in the month before.
TRevizuDate DaysBefore(const TRevizuDate& Date, int Days) {
    return TRevizuDate(std::chrono::sys_days(Date) - std::chrono::days(Days));
}

} // namespace

// Each slot is a separate test; most point the update check at a TLoopbackServer, a local server
// whose Answer callback builds the raw reply for each request head and whose Requests list records
// what arrived.
class PrefUpdatesTest : public TPrefsTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theProxyControlsAreEnabledAsTheCheckBoxesAllow();
    void eachControlWritesItsPreference();
    void factoryAndConservativeAreTheSame();
    void restoreBringsBackTheStoredProxy();
    void theCheckSaysWhatTheWebSiteAnswered_data();
    void theCheckSaysWhatTheWebSiteAnswered();
    void aServerThatNeverAnswersTimesOut();
    void theCheckGoesThroughAProxyWithUserAndPassword();
    void aProxyThatRefusesThePasswordIsReported();
    void browserSettingsAreTheProxyEnvironmentVariables();
    void aBuildWithoutAnAddressSaysSo();
    void plainHttpIsUsedOnlyOnThisMachine();
    void theWeeklyCheckRunsAfterSevenDays();
    void theWeeklyCheckWaitsWithinTheWeek();
    void thePageSaysWhereThePasswordIsKept();
    void theKeyringIsAskedForThePasswordOnlyWhenThePageShowsIt();
    void rendersThePageInTwoStyles();

private:
    // Points the update check at Server and shows the page with browser settings off and no proxy.
    TPrefUpdatesForm* ShowDirect(TLoopbackServer& Server);
    void WaitForResult(TPrefUpdatesForm* Page);
};

TPrefUpdatesForm* PrefUpdatesTest::ShowDirect(TLoopbackServer& Server) {
    GeneralDM->HttpGet().SetAddress(Server.Url());
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    // A direct connection: the machine's proxy settings play no part in the test.
    if (Page->UseBrowserCB->isChecked())
        Click(Page->UseBrowserCB);
    return Page;
}

// The check button is disabled while a check runs and enabled again when it ends, so the button
// coming back marks the result; 10 s caps the wait.
void PrefUpdatesTest::WaitForResult(TPrefUpdatesForm* Page) {
    QTRY_VERIFY_WITH_TIMEOUT(Page->CheckWebsiteBtn->isEnabled(), 10000);
}

void PrefUpdatesTest::theProxyControlsAreEnabledAsTheCheckBoxesAllow() {
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    QVERIFY(Page->UpdateCheckCB->hasFocus());
    // In the factory state browser settings are on, which disables the proxy check box and all
    // four proxy edits.
    QVERIFY(Page->UseBrowserCB->isChecked());
    const QList<QWidget*> Edits{Page->ProxyName, Page->ProxyPort, Page->ProxyUser, Page->ProxyPassword};
    QVERIFY(!Page->UseProxyCB->isEnabled());
    for (QWidget* Edit : Edits)
        QVERIFY(!Edit->isEnabled());
    // With browser settings off, the proxy box becomes usable but the edits stay off until it is
    // ticked; switching browser settings back on disables everything again while the proxy box
    // keeps its tick.
    Click(Page->UseBrowserCB);
    QVERIFY(Page->UseProxyCB->isEnabled());
    for (QWidget* Edit : Edits)
        QVERIFY(!Edit->isEnabled());
    Click(Page->UseProxyCB);
    for (QWidget* Edit : Edits)
        QVERIFY(Edit->isEnabled());
    Click(Page->UseBrowserCB);
    QVERIFY(!Page->UseProxyCB->isEnabled());
    QVERIFY(Page->UseProxyCB->isChecked());
    for (QWidget* Edit : Edits)
        QVERIFY(!Edit->isEnabled());
}

void PrefUpdatesTest::eachControlWritesItsPreference() {
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    const TRevizuPreferences& Prefs = F->DM->Preferences;
    // From the factory state each click flips one switch: update check on, browser settings off,
    // proxy on; the last is needed before the proxy edits accept text.
    Click(Page->UpdateCheckCB);
    Click(Page->UseBrowserCB);
    Click(Page->UseProxyCB);
    QVERIFY(Prefs.UpdateCheck);
    QVERIFY(!Prefs.BrowserDefault);
    QVERIFY(Prefs.UseProxy);
    // EnterInto types into an edit, and each value must reach Preferences at once, with no Save.
    EnterInto(Page->ProxyName, QStringLiteral("proxy.example"));
    EnterInto(Page->ProxyPort, QStringLiteral("3128"));
    EnterInto(Page->ProxyUser, QStringLiteral("tester"));
    EnterInto(Page->ProxyPassword, QStringLiteral("s3cret"));
    QCOMPARE(Prefs.ProxyName, std::string("proxy.example"));
    QCOMPARE(Prefs.ProxyPort, 3128);
    QCOMPARE(Prefs.ProxyUser, std::string("tester"));
    QCOMPARE(Prefs.ProxyPassword, std::string("s3cret"));
    // The password edit masks its text: six stars for six characters.
    QCOMPARE(Page->ProxyPassword->displayText(), QStringLiteral("******"));
    // 70000 is above 65535, the highest TCP port, so the port keeps its last good value of 3128.
    EnterInto(Page->ProxyPort, QStringLiteral("70000"));
    QCOMPARE(Prefs.ProxyPort, 3128); // no such port
    QCOMPARE(Page->CurrentVersion->Text(), QStringLiteral("Ridezuri Ror v9.4.1"));
    QVERIFY(!Prefs.RatesDaily);
    Click(Page->RatesDailyCB);
    QVERIFY(Prefs.RatesDaily);
    // The spaces around the address are trimmed before it is stored.
    EnterInto(Page->RatesAddress, QStringLiteral(" https://mirror.example/rates.xml "));
    QCOMPARE(Prefs.RatesAddress, std::string("https://mirror.example/rates.xml"));
}

void PrefUpdatesTest::factoryAndConservativeAreTheSame() {
    // The same checks run after each of the two Alt shortcuts, showing they give identical
    // results; the page is shown again on each pass.
    for (Qt::Key Key : {Qt::Key_F, Qt::Key_C}) {
        auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
        TRevizuPreferences& Prefs = F->DM->Preferences;
        // The preferences are set directly and UpdateChanges refreshes the controls; the two
        // checks below confirm the page took them before the reset.
        Prefs.UpdateCheck = true;
        Prefs.BrowserDefault = false;
        Prefs.UseProxy = true;
        Prefs.ProxyName = "proxy.example";
        Prefs.ProxyPort = 3128;
        Prefs.RatesDaily = true;
        Prefs.RatesAddress = "https://mirror.example/rates.xml";
        Page->UpdateChanges();
        QVERIFY(Page->RatesDailyCB->isChecked());
        QCOMPARE(Page->RatesAddress->Text(), QStringLiteral("https://mirror.example/rates.xml"));
        QTest::keyClick(F->Main.get(), Key, Qt::AltModifier);
        QVERIFY(!Prefs.RatesDaily);
        QCOMPARE(Prefs.RatesAddress, std::string());
        QVERIFY(!Prefs.UpdateCheck);
        QVERIFY(Prefs.BrowserDefault);
        // The reset sets port 8080 and browser settings on, and clears the rates switch and
        // address, but leaves UseProxy and the proxy name as they were; the name edit is disabled
        // because browser settings are on.
        QCOMPARE(Prefs.ProxyPort, 8080);
        QVERIFY(Prefs.UseProxy); // as the page shows it
        QCOMPARE(Prefs.ProxyName, std::string("proxy.example"));
        QVERIFY(Page->UseBrowserCB->isChecked());
        QVERIFY(!Page->UpdateCheckCB->isChecked());
        QCOMPARE(Page->ProxyPort->AsInteger(), 8080);
        QVERIFY(!Page->ProxyName->isEnabled());
    }
}

void PrefUpdatesTest::restoreBringsBackTheStoredProxy() {
    // StoreHolds seeds the stored preferences, so Show loads this proxy instead of the factory
    // values.
    F->StoreHolds("[Defaults]\nBrowser Default=0\nUseProxy=1\nProxy Name=cache.example\nProxy Port=3128\n");
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    QCOMPARE(Page->ProxyName->Text(), QStringLiteral("cache.example"));
    // Two unsaved changes follow, a new name and browser settings on; Ctrl+R reloads the stored
    // values, and the page follows, with the name edit enabled again once browser settings are
    // off.
    EnterInto(Page->ProxyName, QStringLiteral("other.example"));
    Click(Page->UseBrowserCB);
    QTest::keyClick(F->Main.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(F->DM->Preferences.ProxyName, std::string("cache.example"));
    QCOMPARE(Page->ProxyName->Text(), QStringLiteral("cache.example"));
    QVERIFY(!Page->UseBrowserCB->isChecked());
    QVERIFY(Page->ProxyName->isEnabled());
}

void PrefUpdatesTest::theCheckSaysWhatTheWebSiteAnswered_data() {
    QTest::addColumn<QByteArray>("Moved"); // the answer at the version file's address, when it moved
    QTest::addColumn<QByteArray>("Answer");
    QTest::addColumn<QString>("WebSiteVersion");
    QTest::addColumn<QString>("Message");
    // HttpAnswer builds a complete raw HTTP reply; its optional fourth argument adds header lines.
    const auto Ok = [](const QByteArray& Body) { return HttpAnswer(200, "OK", Body); };
    const auto MovedWith = [](const QByteArray& Body) {
        // The Location header sends the client to a second path, so each moved row costs two
        // requests.
        return HttpAnswer(301, "Moved Permanently", Body, "Location: /v/current.txt\r\n");
    };
    // The site version is compared with the running 9.4.1; only the first line of the body counts,
    // so "Many fixes" is ignored, and a trailing CRLF is stripped.
    QTest::newRow("newer") << QByteArray() << Ok("9.4.2\nMany fixes\n") << "9.4.2"
                           << "A newer version, 9.4.2, is available on the web site.";
    QTest::newRow("same") << QByteArray() << Ok("9.4.1\r\n") << "9.4.1"
                          << "You have the latest version.";
    QTest::newRow("older") << QByteArray() << Ok("9.3.10") << "9.3.10"
                           << "This version is newer than the one on the web site (9.3.10).";
    QTest::newRow("moved") << MovedWith("elsewhere") << Ok("9.4.2\n") << "9.4.2"
                           << "A newer version, 9.4.2, is available on the web site.";
    // Each error row expects an empty site version and a message that quotes the status code and
    // reason.
    QTest::newRow("not found") << QByteArray() << HttpAnswer(404, "Not Found", "<html>gone</html>") << ""
                               << "The web site answered with an error: 404 Not Found.";
    // The reason's bytes are read as Latin-1, so byte 0xFF arrives as U+00FF.
    QTest::newRow("a reason in latin-1")
        << QByteArray() << HttpAnswer(404, "Nicht gefunden \xff", {}) << ""
        << QStringLiteral("The web site answered with an error: 404 Nicht gefunden \u00ff.");
    // Markup is kept as literal text because the label shows plain text, as checked below, and the
    // escape character is replaced by a space.
    QTest::newRow("a reason with markup and control characters")
        << QByteArray() << HttpAnswer(503, "<b>Busy</b>\x1b[31m now", {}) << ""
        << "The web site answered with an error: 503 <b>Busy</b> [31m now.";
    QTest::newRow("garbage") << QByteArray() << Ok("<b>Welcome</b> to our site") << ""
                             << "The web site's answer is not a version number.";
    // A 70 KiB body is refused as too large, and no version file is written.
    QTest::newRow("oversized") << QByteArray() << Ok(QByteArray(70 * 1024, '9')) << ""
                               << "The web site's answer is too large to be a version file.";
    // A megabyte in one header line, or in the status line below, is refused too, so the size
    // counted is that of the whole answer and not only its body.
    QTest::newRow("a header line of a megabyte")
        << QByteArray() << HttpAnswer(200, "OK", "9.4.2\n", "X-Padding: " + QByteArray(1 << 20, 'a') + "\r\n")
        << ""
        << "The web site's answer is too large to be a version file.";
    QTest::newRow("a status line of a megabyte")
        << QByteArray() << HttpAnswer(200, QByteArray(1 << 20, 'k'), "9.4.2\n") << ""
        << "The web site's answer is too large to be a version file.";
    // Each answer alone is well within the limit; together they are not.
    QTest::newRow("moved with a large body")
        << MovedWith(QByteArray(40 * 1024, ' ')) << Ok("9.4.2\n" + QByteArray(30 * 1024, ' ')) << ""
        << "The web site's answer is too large to be a version file.";
}

void PrefUpdatesTest::theCheckSaysWhatTheWebSiteAnswered() {
    QFETCH(QByteArray, Moved);
    QFETCH(QByteArray, Answer);
    QFETCH(QString, WebSiteVersion);
    QFETCH(QString, Message);
    TLoopbackServer Server;
    // Because && binds tighter than ?:, a row's Moved reply goes only to the first GET of the
    // version path and only when the row has one; every other request, including the redirected
    // one, gets Answer.
    Server.Answer = [&Moved, &Answer](const QByteArray& Head) {
        return Head.startsWith("GET /vuvoravoreravu.txt ") && !Moved.isEmpty() ? Moved : Answer;
    };
    auto* Page = ShowDirect(Server);
    Click(Page->CheckWebsiteBtn);
    WaitForResult(Page);
    QCOMPARE(Page->VersionCheckLbl->text(), Message);
    // Plain-text format keeps a reason sent by the site from being rendered as markup.
    QCOMPARE(Page->VersionCheckLbl->textFormat(), Qt::PlainText);
    QCOMPARE(Page->WebSiteVersion->Text(), WebSiteVersion);
    // One request, or two when the row redirects.
    QCOMPARE(Server.Requests.size(), Moved.isEmpty() ? 1 : 2);
    QVERIFY(Server.Requests.first().startsWith("GET /vuvoravoreravu.txt HTTP/1.1"));
    // The request line is HTTP/1.1, and User-Agent carries the program name and version without
    // spaces.
    QCOMPARE(HeaderOf(Server.Requests.first(), "User-Agent"), QByteArray("RidezuriRor/9.4.1"));
    // A version file that came is kept in the configuration folder, readable by the user alone.
    QFile Kept(QDir(QString::fromStdString(F->Locations.ConfigFolder))
                   .filePath(QStringLiteral("vuvoravoreravu.txt")));
    // When a version arrived, the kept file holds exactly the final answer's body, taken after the
    // blank line "\r\n\r\n", and grants no read access to group or others; too-large answers leave
    // no file, and the file is not checked for error rows.
    if (!WebSiteVersion.isEmpty()) {
        QVERIFY(Kept.open(QIODevice::ReadOnly));
        QCOMPARE(Kept.readAll(), Answer.mid(Answer.indexOf("\r\n\r\n") + 4));
        QCOMPARE(Kept.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    } else if (Message.contains(QStringLiteral("too large"))) {
        QVERIFY(!Kept.exists());
    }
}

void PrefUpdatesTest::aServerThatNeverAnswersTimesOut() {
    TLoopbackServer Server;
    GeneralDM->HttpGet().SetTimeout(TestTimeout);
    auto* Page = ShowDirect(Server);
    Click(Page->CheckWebsiteBtn);
    // While the check runs, the button is disabled and the label says it is checking.
    QVERIFY(!Page->CheckWebsiteBtn->isEnabled());
    QCOMPARE(Page->VersionCheckLbl->text(), QStringLiteral("Checking the web site..."));
    WaitForResult(Page);
    QCOMPARE(Page->VersionCheckLbl->text(), QStringLiteral("The web site did not answer within a second."));
    // The server did receive the request; it just never answered, and the 400 ms limit ended the
    // wait.
    QCOMPARE(Server.Requests.size(), 1);
    QCOMPARE(TUpdateCheck::DefaultTimeout, 15000);
}

void PrefUpdatesTest::theCheckGoesThroughAProxyWithUserAndPassword() {
    TLoopbackServer Proxy;
    // Basic credentials are "Basic " followed by user:password in Base64, and the proxy compares
    // the header word for word.
    const QByteArray Credentials = "Basic " + QByteArray("tester:s3cret").toBase64();
    // The proxy answers 407 with a Basic challenge until a request carries the right header, then
    // gives 9.5.0, so the check succeeds whether the client sends the credentials at once or after
    // the challenge.
    Proxy.Answer = [&Credentials](const QByteArray& Head) {
        if (HeaderOf(Head, "Proxy-Authorization") != Credentials)
            return HttpAnswer(407, "Proxy Authentication Required", {},
                              "Proxy-Authenticate: Basic realm=\"test\"\r\n");
        return HttpAnswer(200, "OK", "9.5.0\n");
    };
    // The web site behind the proxy: a loopback address nothing listens on, which only the proxy reaches.
    GeneralDM->HttpGet().SetAddress(QUrl(QStringLiteral("http://127.0.0.1:9/vuvoravoreravu.txt")));
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    Click(Page->UseBrowserCB);
    Click(Page->UseProxyCB);
    EnterInto(Page->ProxyName, QStringLiteral("127.0.0.1"));
    EnterInto(Page->ProxyPort, QString::number(Proxy.serverPort()));
    EnterInto(Page->ProxyUser, QStringLiteral("tester"));
    EnterInto(Page->ProxyPassword, QStringLiteral("s3cret"));
    Click(Page->CheckWebsiteBtn);
    WaitForResult(Page);
    QCOMPARE(Page->VersionCheckLbl->text(),
             QStringLiteral("A newer version, 9.5.0, is available on the web site."));
    QVERIFY(!Proxy.Requests.isEmpty());
    // The last request is the one that got through; through a proxy the request line carries the
    // full URL, not just the path.
    QVERIFY(Proxy.Requests.last().startsWith("GET http://127.0.0.1:9/vuvoravoreravu.txt HTTP/1.1"));
}

void PrefUpdatesTest::aProxyThatRefusesThePasswordIsReported() {
    TLoopbackServer Proxy;
    // This proxy refuses every request, so the check must stop and report instead of retrying the
    // same password without end.
    Proxy.Answer = [](const QByteArray&) {
        return HttpAnswer(407, "Proxy Authentication Required", {},
                          "Proxy-Authenticate: Basic realm=\"test\"\r\n");
    };
    GeneralDM->HttpGet().SetAddress(QUrl(QStringLiteral("http://127.0.0.1:9/vuvoravoreravu.txt")));
    TRevizuPreferences& Prefs = F->DM->Preferences;
    // The preferences are set before Show, so the page loads them as they are.
    Prefs.BrowserDefault = false;
    Prefs.UseProxy = true;
    Prefs.ProxyName = "127.0.0.1";
    Prefs.ProxyPort = Proxy.serverPort();
    Prefs.ProxyUser = "tester";
    Prefs.ProxyPassword = "wrong";
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    Click(Page->CheckWebsiteBtn);
    WaitForResult(Page);
    QCOMPARE(Page->VersionCheckLbl->text(),
             QStringLiteral("The proxy did not accept the user name and password."));
    // A refused check leaves the site version empty.
    QVERIFY(Page->WebSiteVersion->Text().isEmpty());
}

void PrefUpdatesTest::browserSettingsAreTheProxyEnvironmentVariables() {
    TRevizuPreferences& Prefs = F->DM->Preferences;
    // With browser settings on, ProxyOf gives DefaultProxy, leaving the choice to Qt's
    // application-wide proxy.
    QCOMPARE(TUpdateCheck::ProxyOf(Prefs).type(), QNetworkProxy::DefaultProxy);
    QList<QNetworkProxy> System;
    {
        // The machine's own proxy variables set aside; they and Qt's choice come back at the block's end.
        const TScopedEnvironment Variables({{"https_proxy", "http://proxy.test:3128"},
                                            {"HTTPS_PROXY", std::nullopt},
                                            {"all_proxy", std::nullopt},
                                            {"no_proxy", std::nullopt},
                                            {"NO_PROXY", std::nullopt}});
        // The guard records the current flag when it is created and puts it back at the block's
        // end; it was created after Variables, so it runs first, before the environment is
        // restored.
        const auto Restore = qScopeGuard([Used = QNetworkProxyFactory::usesSystemConfiguration()] {
            QNetworkProxyFactory::setUseSystemConfiguration(Used);
        });
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        // With the uppercase, catch-all and no-proxy variables removed, only https_proxy can
        // decide the proxy for this https address.
        System = QNetworkProxyFactory::systemProxyForQuery(
            QNetworkProxyQuery(QUrl(QStringLiteral("https://updates.test/v.txt"))));
    }
    QVERIFY(!System.isEmpty());
    QCOMPARE(System.first().hostName(), QStringLiteral("proxy.test"));
    QCOMPARE(System.first().port(), 3128);
    // Browser settings off with no proxy gives NoProxy, a direct connection; with UseProxy on, the
    // preferences become an HTTP proxy carrying host, port, user and password.
    Prefs.BrowserDefault = false;
    QCOMPARE(TUpdateCheck::ProxyOf(Prefs).type(), QNetworkProxy::NoProxy);
    Prefs.UseProxy = true;
    Prefs.ProxyName = "cache.test";
    Prefs.ProxyPort = 8080;
    Prefs.ProxyUser = "tester";
    Prefs.ProxyPassword = "s3cret";
    const QNetworkProxy Explicit = TUpdateCheck::ProxyOf(Prefs);
    QCOMPARE(Explicit.type(), QNetworkProxy::HttpProxy);
    QCOMPARE(Explicit.hostName(), QStringLiteral("cache.test"));
    QCOMPARE(Explicit.port(), 8080);
    QCOMPARE(Explicit.user(), QStringLiteral("tester"));
    QCOMPARE(Explicit.password(), QStringLiteral("s3cret"));
}

void PrefUpdatesTest::aBuildWithoutAnAddressSaysSo() {
    // An empty QUrl stands for a build without an update address: the check ends with this message
    // instead of sending a request.
    GeneralDM->HttpGet().SetAddress(QUrl());
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    Click(Page->CheckWebsiteBtn);
    WaitForResult(Page);
    QCOMPARE(Page->VersionCheckLbl->text(),
             QStringLiteral("This build has no update address, so it cannot look for a newer version."));
}

void PrefUpdatesTest::plainHttpIsUsedOnlyOnThisMachine() {
    // A documentation address (never reached): refused before any connection is tried.
    GeneralDM->HttpGet().SetAddress(QUrl(QStringLiteral("http://192.0.2.1/vuvoravoreravu.txt")));
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    Click(Page->CheckWebsiteBtn);
    WaitForResult(Page);
    // The loopback servers in the other tests use plain http and succeed, while this plain http
    // address elsewhere is refused with a message about HTTPS.
    QVERIFY(Page->VersionCheckLbl->text().contains(QStringLiteral("not a secure (HTTPS) address")));
}

void PrefUpdatesTest::theWeeklyCheckRunsAfterSevenDays() {
    TLoopbackServer Server;
    Server.Answer = [](const QByteArray&) { return HttpAnswer(200, "OK", "9.4.2\n"); };
    // Start begins a program run first, so the preferences set next are not replaced by the ones
    // loaded at startup.
    F->Start();
    TRevizuPreferences& Prefs = F->DM->Preferences;
    GeneralDM->HttpGet().SetAddress(Server.Url());
    Prefs.BrowserDefault = false;
    Prefs.UpdateCheck = true;
    const TRevizuDate Today = LocalToday();
    // Eight days is past the seven-day rule, so the check is due.
    Prefs.LastUpdate = DaysBefore(Today, 8);
    // The spy is made before the check starts, so a quick Finished is not missed.
    QSignalSpy Finished(&GeneralDM->HttpGet(), &TUpdateCheck::Finished);
    // StartWeeklyUpdateCheck returns true when it sends a check; the answer comes later through
    // Finished, becomes a notice, and sets LastUpdate to Today.
    QVERIFY(StartWeeklyUpdateCheck(Today));
    QVERIFY(F->Main->isEnabled()); // nothing waits for the answer
    QVERIFY(Finished.wait(10000));
    QCOMPARE(Server.Requests.size(), 1);
    QCOMPARE(Prefs.LastUpdate, Today);
    QCOMPARE(F->Notices, QStringList{QStringLiteral(
                             "Information: A newer version, 9.4.2, is available on the web site.")});
}

void PrefUpdatesTest::theWeeklyCheckWaitsWithinTheWeek() {
    TLoopbackServer Server;
    Server.Answer = [](const QByteArray&) { return HttpAnswer(200, "OK", "9.4.2\n"); };
    F->Start();
    TRevizuPreferences& Prefs = F->DM->Preferences;
    GeneralDM->HttpGet().SetAddress(Server.Url());
    Prefs.BrowserDefault = false;
    Prefs.UpdateCheck = true;
    const TRevizuDate Today = LocalToday();
    // Six days is too soon, and eight days with UpdateCheck off is refused too: both the interval
    // and the switch are needed.
    Prefs.LastUpdate = DaysBefore(Today, 6);
    QVERIFY(!StartWeeklyUpdateCheck(Today));
    Prefs.UpdateCheck = false;
    Prefs.LastUpdate = DaysBefore(Today, 8);
    QVERIFY(!StartWeeklyUpdateCheck(Today));
    // A check that starts has its request out at once.
    QVERIFY(!GeneralDM->HttpGet().Running());
    // A refused check leaves LastUpdate untouched.
    QCOMPARE(Prefs.LastUpdate, DaysBefore(Today, 8));
    // Once due, the check goes out, and the server sees that one request only.
    Prefs.UpdateCheck = true;
    QSignalSpy Finished(&GeneralDM->HttpGet(), &TUpdateCheck::Finished);
    QVERIFY(StartWeeklyUpdateCheck(Today));
    QVERIFY(Finished.wait(10000));
    // Exactly one request: the two refused calls sent nothing.
    QCOMPARE(Server.Requests.size(), 1);
}

void PrefUpdatesTest::thePageSaysWhereThePasswordIsKept() {
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    // isVisibleTo(Page) judges visibility against the page, whether or not the window is on
    // screen.
    QVERIFY(Page->PasswordKeptLbl->isVisibleTo(Page));
    QVERIFY(Page->PasswordKeptLbl->text().contains(QStringLiteral("kept in your preferences file")));
}

void PrefUpdatesTest::theKeyringIsAskedForThePasswordOnlyWhenThePageShowsIt() {
    auto Owned = std::make_unique<TCountingKeyring>();
    // A raw pointer is kept so the counts can still be read after ownership moves into the data
    // module; it stays valid while the module holds the keyring.
    TCountingKeyring* Keyring = Owned.get();
    Keyring->Password = "s3cret";
    F->DM->SetSecretStore(std::move(Owned));
    F->Start();
    // Starting the run must not read the keyring; showing the page does, and puts the password in
    // its edit.
    QCOMPARE(Keyring->Reads, 0);
    auto* Page = F->Show<TPrefUpdatesForm>(modPrefUpdates);
    QCOMPARE(Page->ProxyPassword->Text(), QStringLiteral("s3cret"));
    QVERIFY(Keyring->Reads > 0);
}

void PrefUpdatesTest::rendersThePageInTwoStyles() {
    TLoopbackServer Server;
    Server.Answer = [](const QByteArray&) { return HttpAnswer(200, "OK", "9.4.2\n"); };
    auto* Page = ShowDirect(Server);
    Click(Page->CheckWebsiteBtn);
    WaitForResult(Page);
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-updates-factory")));
    // Style 7 is set on the preferences directly, then UpdateStyle and UpdatePreferences apply it,
    // and processEvents lets the new palette reach the widgets before the second render.
    F->DM->Preferences.WindowStyle = 7;
    F->DM->UpdateStyle();
    F->Main->UpdatePreferences();
    QApplication::processEvents();
    QVERIFY(SaveRender(F->Main.get(), QStringLiteral("prefs-updates-obsidian")));
}

REVIZU_TEST_CLASS(PrefUpdatesTest);
#include "PrefUpdatesTest.moc"
