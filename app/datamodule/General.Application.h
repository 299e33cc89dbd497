// The application object, with the one guard against errors that escape an event handler: their message
// is shown to the user (OnError) and the program carries on, as it would after any other warning.
#pragma once

#include <QApplication>

#include <functional>

class QSocketNotifier;

namespace revizu {

class TRevizuApplication : public QApplication {
    Q_OBJECT

public:
    TRevizuApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

    // Ends the message loop, as closing the main window does, when the process is asked to stop (SIGTERM,
    // SIGINT, SIGHUP): the shutdown then saves the preferences as usual.
    void QuitOnTerminationSignals();

    // Shows the message of an escaped error (plain text); the error stream when none is set or while the
    // last one is still being shown.
    std::function<void(const QString& Message)> OnError;

private:
    void Report(const QString& Message);

    bool FReporting = false;
    QSocketNotifier* FSignalNotifier = nullptr;
};

} // namespace revizu
