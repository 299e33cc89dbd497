// The application object, with the one guard against errors that escape an event handler: their message
// is shown to the user (OnError) and the program carries on, as it would after any other warning. It also
// turns the requests to stop (SIGTERM, SIGINT, SIGHUP) into the normal shutdown, and saves the preferences
// when the process ends without one.
#pragma once

#include <QApplication>

#include <functional>

class QSocketNotifier;

namespace revizu {

class TRevizuApplication : public QApplication {
    Q_OBJECT

public:
    TRevizuApplication(int& Argc, char** Argv);
    ~TRevizuApplication() override;

    bool notify(QObject* Receiver, QEvent* Event) override;

    // From now on a request to stop (SIGTERM, SIGINT, SIGHUP) no longer ends the process at once: it is
    // kept for ExitOnTerminationSignals. Needs no application object, so the start-up calls it first.
    static void CatchTerminationSignals();
    // Ends the message loop, as closing the main window does, when the process is asked to stop: the
    // shutdown then saves the preferences as usual. A request kept since CatchTerminationSignals, at any
    // moment of the start-up, is acted on once the message loop runs.
    void ExitOnTerminationSignals();
    // Whether such a signal came; a start-up that has not entered the message loop yet then leaves it out.
    bool TerminationRequested() const { return FTerminationRequested; }

    // Save runs when the process ends through exit() while it is set, on this thread: Qt ends the process
    // that way, at once and without the shutdown, when the connection to the display breaks (a desktop
    // that logs out may take the display away before the stop request is handled). Save must not need the
    // display. Set it to nothing once the normal shutdown takes over.
    void SetAbruptExitSave(std::function<void()> Save) { FAbruptExitSave = std::move(Save); }

    // Shows the message of an escaped error (plain text); the error stream when none is set or while the
    // last one is still being shown.
    std::function<void(const QString& Message)> OnError;

private:
    static void RunAbruptExitSave();
    void Report(const QString& Message);

    bool FReporting = false;
    bool FTerminationRequested = false;
    QSocketNotifier* FSignalNotifier = nullptr;
    std::function<void()> FAbruptExitSave;
};

} // namespace revizu
