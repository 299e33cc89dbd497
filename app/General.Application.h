// The application object, with the one guard against errors that escape an event handler: their message
// is shown to the user (OnError) and the program carries on, as it would after any other warning.
#pragma once

#include <QApplication>

#include <functional>

namespace revizu {

class TRevizuApplication : public QApplication {
    Q_OBJECT

public:
    TRevizuApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

    // Shows the message of an escaped error (plain text); the error stream when none is set or while the
    // last one is still being shown.
    std::function<void(const QString& Message)> OnError;

private:
    void Report(const QString& Message);

    bool FReporting = false;
};

} // namespace revizu
