#include "General.Application.h"

#include <exception>
#include <iostream>

namespace revizu {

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
