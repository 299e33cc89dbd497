// The preference pages as the user meets them: the program started on a configuration folder of its own,
// the page shown through the main window, the notices it gives recorded instead of shown, and the modal
// dialogs a click opens answered from a timer.
#pragma once

#include "General.Preferences.h"
#include "Main.h"
#include "app/ShellFixture.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace revizu::test {

class TPrefsFixture : public TShellFixture {
public:
    TPrefsFixture() {
        DM->OnNotice = [this](const QString& Header, const QString& Text) {
            Notices << Header + QStringLiteral(": ") + Text;
        };
    }

    // Module's page, shown and in front.
    template <typename TPage> TPage* Show(int Module) {
        if (!Main)
            Start();
        Main->ShowModule(Module);
        return dynamic_cast<TPage*>(Main->Page(Module));
    }

    QStringList Notices;
};

// Runs Answer on the next modal dialog of type TDialog that opens (from a click that will not return until
// the dialog closes).
template <typename TDialog> void WhenDialogOpens(std::function<void(TDialog*)> Answer) {
    auto* Timer = new QTimer(qApp);
    Timer->setInterval(10);
    QObject::connect(Timer, &QTimer::timeout, Timer, [Timer, Answer] {
        if (auto* Dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
            Timer->stop();
            Timer->deleteLater();
            Answer(Dialog);
        }
    });
    Timer->start();
}

class TPrefsTestCase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { F = std::make_unique<TPrefsFixture>(); }
    void cleanup() { F.reset(); }

protected:
    std::unique_ptr<TPrefsFixture> F;
};

} // namespace revizu::test
