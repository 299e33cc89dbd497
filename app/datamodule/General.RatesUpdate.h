// Downloading the central bank's reference rates: through the program's one HTTP client with the proxy
// settings and limits of the update check, in the background. An answer is kept only once it has been
// read and validated (KeepReferenceRates), and every outcome, kept or not, is told in plain words.
#pragma once

#include "General.HttpGet.h"
#include "General.Preferences.h"
#include "QOR.Conversion.Currency.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace revizu {

struct TRatesUpdateResult {
    bool Kept = false;
    std::shared_ptr<const qor::TQORExchangeRates> Rates{}; // the new rates when kept
    QString Message{};                                     // plain text: what was kept, or why nothing was
};

class TRatesUpdate : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultTimeout = 15000; // milliseconds
    static constexpr int MaxRedirects = 5;
    static constexpr std::size_t MaxHeadBytes = 8 * 1024;

    explicit TRatesUpdate(QObject* Parent = nullptr);

    // The address the preferences name ("Rates Address"), else the bank's.
    static QUrl AddressOf(const TRevizuPreferences& Prefs);

    bool Running() const { return FGet->Running(); }
    // Starts a download from Address (HTTPS, or plain HTTP on this machine only); Finished follows once,
    // from the event loop, even when it cannot start. A download already running is left to finish.
    void Start(const TRevizuPreferences& Prefs, const QUrl& Address, int Timeout = DefaultTimeout);

Q_SIGNALS:
    void Finished(const TRatesUpdateResult& Result);

private:
    void Done(const THttpResult& Download);
    QString FailureText(const THttpResult& Download) const;

    THttpGet* FGet;
    int FTimeout = DefaultTimeout;
};

} // namespace revizu
