#include "General.Application.h"

#include <QSocketNotifier>

#include <csignal>
#include <exception>
#include <iostream>
#include <sys/socket.h>
#include <unistd.h>

namespace revizu {

namespace {

// The signal handler may only write to a descriptor; the message loop reads the other end.
int SignalPipe[2] = {-1, -1};

void PassSignalOn(int) {
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[0], &Byte, 1);
}

} // namespace

TRevizuApplication::TRevizuApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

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

void TRevizuApplication::QuitOnTerminationSignals() {
    if (FSignalNotifier != nullptr || ::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0)
        return;
    FSignalNotifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, this);
    connect(FSignalNotifier, &QSocketNotifier::activated, this, [] {
        char Byte = 0;
        [[maybe_unused]] const ssize_t Read = ::read(SignalPipe[1], &Byte, 1);
        QApplication::quit();
    });
    struct sigaction Action {};
    Action.sa_handler = PassSignalOn;
    ::sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (const int Signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(Signal, &Action, nullptr);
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
