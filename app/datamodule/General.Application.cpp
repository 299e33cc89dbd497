#include "General.Application.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace revizu {

namespace {

// The signal handler may only write to a descriptor; the message loop reads the other end.
int SignalPipe[2] = {-1, -1};

void PassSignalOn(int) {
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[0], &Byte, 1);
}

// The application whose abrupt-exit save runs at exit(), and the thread it belongs to. Plain values: the
// handler runs while the program's other statics are being destroyed.
TRevizuApplication* ExitingApplication = nullptr;
std::thread::id ApplicationThread;

} // namespace

TRevizuApplication::TRevizuApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    static const bool Registered = std::atexit(&TRevizuApplication::RunAbruptExitSave) == 0;
    (void)Registered;
    ExitingApplication = this;
    ApplicationThread = std::this_thread::get_id();
}

TRevizuApplication::~TRevizuApplication() {
    if (ExitingApplication == this)
        ExitingApplication = nullptr;
}

void TRevizuApplication::RunAbruptExitSave() {
    TRevizuApplication* App = ExitingApplication;
    if (App == nullptr || !App->FAbruptExitSave || std::this_thread::get_id() != ApplicationThread)
        return;
    const std::function<void()> Save = std::move(App->FAbruptExitSave);
    App->FAbruptExitSave = nullptr;
    try {
        Save();
    } catch (const std::exception& Error) {
        std::cerr << Error.what() << '\n';
    } catch (...) {
        std::cerr << "The preferences could not be saved.\n";
    }
}

bool TRevizuApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        Report(QString::fromUtf8(Error.what()));
    } catch (...) {
        Report(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

void TRevizuApplication::CatchTerminationSignals() {
    if (SignalPipe[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalPipe) != 0)
        return;
    struct sigaction Action {};
    Action.sa_handler = PassSignalOn;
    ::sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (const int Signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(Signal, &Action, nullptr);
}

void TRevizuApplication::ExitOnTerminationSignals() {
    CatchTerminationSignals();
    if (FSignalNotifier != nullptr || SignalPipe[1] < 0)
        return;
    FSignalNotifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, this);
    connect(FSignalNotifier, &QSocketNotifier::activated, this, [this] {
        char Bytes[64];
        while (::read(SignalPipe[1], Bytes, sizeof Bytes) > 0) {
        }
        FTerminationRequested = true;
        // Every message loop ends, a dialog's too, and no window is asked whether it may close: the
        // shutdown after the main loop saves. Before the main loop runs this does nothing, and the
        // start-up sees TerminationRequested instead.
        QCoreApplication::exit(0);
    });
}

void TRevizuApplication::Report(const QString& Message) {
    // An error met while the last one is on screen must not open dialogs without end.
    if (FReporting || !OnError) {
        std::cerr << Message.toStdString() << '\n';
        return;
    }
    FReporting = true;
    try {
        OnError(Message);
    } catch (...) {
        std::cerr << Message.toStdString() << '\n';
    }
    FReporting = false;
}

} // namespace revizu
