// The update check: fetches the version file from the address this build was configured with, through the
// proxy the preferences name, in the background; compares the version on its first line with the
// program's own and says plainly what it found or what failed. The answer is read as plain text, capped,
// and kept in the configuration folder; nothing downloaded is ever run or opened.
#pragma once

#include "General.HttpGet.h"
#include "General.Preferences.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

namespace revizu {

enum TUpdateStatus {
    usNewer,     // the web site has a newer version
    usSame,      // the program is up to date
    usOlder,     // the program is newer than the web site's version
    usNoAddress, // this build has no usable update address
    usFailed,    // no answer, or an answer that is no version
};

struct TUpdateResult {
    TUpdateStatus Status = usFailed;
    QString WebSiteVersion; // empty unless a version was read
    QString Message;        // plain text for the user

    bool Answered() const { return Status == usNewer || Status == usSame || Status == usOlder; }
};

class TUpdateCheck : public QObject {
    Q_OBJECT

public:
    static constexpr const char* VersionFileName = "vuvoravoreravu.txt";
    static constexpr int DefaultTimeout = 15000; // milliseconds

    // DownloadFolder: where the answer is kept (the configuration folder).
    explicit TUpdateCheck(const QString& DownloadFolder, QObject* Parent = nullptr);
    ~TUpdateCheck() override;

    // The address configured at build time; empty when the build has none.
    static QUrl BuildAddress();
    // The address checked, by default BuildAddress. Plain HTTP is used only for a loopback host.
    QUrl Address() const { return FAddress; }
    void SetAddress(const QUrl& Value) { FAddress = Value; }
    int Timeout() const { return FTimeout; }
    void SetTimeout(int Milliseconds) { FTimeout = Milliseconds; }
    QString DownloadFolder() const { return FDownloadFolder; }

    // The proxy the preferences ask for: the system's configuration ("Browser Default"), an explicit
    // HTTP proxy with its user and password ("UseProxy"), or none.
    static QNetworkProxy ProxyOf(const TRevizuPreferences& Prefs);

    bool Running() const { return FGet->Running(); }
    // Starts a check; Finished follows once, from the event loop, even when the check cannot start.
    // A check already running is left to finish.
    void Start(const TRevizuPreferences& Prefs);

Q_SIGNALS:
    void Finished(const TUpdateResult& Result);

private:
    TUpdateResult ResultOfAnswer(const QByteArray& Answer) const;
    TUpdateResult ResultOfFailure(const THttpResult& Download) const;
    void KeepAnswer(const QByteArray& Answer) const;

    QString FDownloadFolder;
    QUrl FAddress;
    int FTimeout = DefaultTimeout;
    THttpGet* FGet;
};

// The program's user agent: its name and version.
QByteArray UpdateUserAgent();
// The line that says what a check found.
QString UpdateMessage(TUpdateStatus Status, const QString& WebSiteVersion);

// Runs the weekly check in the background when "Update Check" is on and a week has passed since
// "Last Update"; an answer writes "Last Update" = Today and a newer version is told to the user.
// False when no check was due.
bool StartWeeklyUpdateCheck(const TRevizuDate& Today);
// Today's date on the local calendar.
TRevizuDate LocalToday();

} // namespace revizu
