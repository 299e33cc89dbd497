/*
 * Turns QtKeychain's asynchronous jobs into blocking calls for the secret store. RunJob starts a
 * job and spins a local event loop until the job finishes or AnswerTimeout passes. ReadSecret and
 * WriteSecret record in FAvailable whether a keyring answered; once it is false, no later call
 * asks the keyring again.
 */
#include "General.Keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace revizu {

namespace {

struct TJobAnswer {
    bool Done = false; // false: no answer in time (the job is then left to end, and delete itself, alone)
    // The default counts as "no keyring" in NoKeyring, so an answer that never came is treated
    // like a missing keyring.
    QKeychain::Error Error = QKeychain::OtherError;
    QString Text;
};

// Runs Job, which deletes itself once finished, and waits for its answer.
TJobAnswer RunJob(QKeychain::Job* Job) {
    Job->setAutoDelete(true);
    Job->setInsecureFallback(false);
    TJobAnswer Answer;
    QEventLoop Loop;
    // The connection's context is Loop, so a job that finishes after RunJob returned (and Loop is
    // gone) never writes to the dead Answer.
    QObject::connect(Job, &QKeychain::Job::finished, &Loop, [&Answer, &Loop](QKeychain::Job* Finished) {
        Answer.Done = true;
        Answer.Error = Finished->error();
        if (auto* Read = qobject_cast<QKeychain::ReadPasswordJob*>(Finished))
            Answer.Text = Read->textData();
        Loop.quit();
    });
    QTimer::singleShot(TRevizuKeyring::AnswerTimeout, &Loop, &QEventLoop::quit);
    Job->start();
    // A job may finish inside start(); entering the loop then would wait out the whole time-out
    // for nothing.
    if (!Answer.Done)
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    return Answer;
}

// Errors meaning there is no usable keyring at all, as against a keyring that answered, for
// example with EntryNotFound.
bool NoKeyring(QKeychain::Error Error) {
    return Error == QKeychain::NoBackendAvailable || Error == QKeychain::NotImplemented ||
           Error == QKeychain::OtherError;
}

} // namespace

TRevizuKeyring::TRevizuKeyring(const QString& Service) : FService(Service) {}

std::optional<std::string> TRevizuKeyring::ReadSecret(std::string_view Name) {
    // True only when the keyring was already found missing; an unset FAvailable still asks.
    if (FAvailable == false)
        return std::nullopt;
    auto* Job = new QKeychain::ReadPasswordJob(FService);
    Job->setKey(QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())));
    const TJobAnswer Answer = RunJob(Job);
    if (!Answer.Done || NoKeyring(Answer.Error)) {
        FAvailable = false;
        return std::nullopt;
    }
    FAvailable = true;
    // The keyring answered but holds no such secret: it stays available.
    if (Answer.Error != QKeychain::NoError)
        return std::nullopt;
    return Answer.Text.toStdString();
}

bool TRevizuKeyring::WriteSecret(std::string_view Name, std::string_view Value) {
    if (!Available())
        return false;
    QKeychain::Job* Job = nullptr;
    // An empty value removes the entry rather than storing an empty secret.
    if (Value.empty()) {
        Job = new QKeychain::DeletePasswordJob(FService);
    } else {
        auto* Write = new QKeychain::WritePasswordJob(FService);
        Write->setTextData(QString::fromUtf8(Value.data(), static_cast<qsizetype>(Value.size())));
        Job = Write;
    }
    Job->setKey(QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())));
    const TJobAnswer Answer = RunJob(Job);
    if (!Answer.Done || NoKeyring(Answer.Error)) {
        FAvailable = false;
        return false;
    }
    // Removing an entry that was already absent still counts as done.
    return Answer.Error == QKeychain::NoError || (Value.empty() && Answer.Error == QKeychain::EntryNotFound);
}

bool TRevizuKeyring::Available() {
    // Unset only before any answer: a read probes the keyring once. Its secret is ignored; only
    // whether a keyring answered is kept.
    if (!FAvailable)
        ReadSecret("Proxy Password");
    return FAvailable.value_or(false);
}

} // namespace revizu
