// An error that escapes an event handler is shown to the user and the program carries on.
#include "General.Application.h"
#include "QtTestSupport.h"

#include <QTest>

#include <stdexcept>

using namespace revizu;

namespace {

// Throws from its event handler for each User event: a std::runtime_error the first time and a
// plain int after that. Handled counts the User events that arrived, and every other event goes to
// QObject as usual.
class TFaultyObject : public QObject {
public:
    int Handled = 0;

protected:
    bool event(QEvent* Event) override {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        if (++Handled == 1)
            throw std::runtime_error("The <b>first</b> event went wrong");
        throw 42;
    }
};

} // namespace

class ErrorGuardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEscapedErrorIsShownAndTheLoopGoesOn();
};

void ErrorGuardTest::anEscapedErrorIsShownAndTheLoopGoesOn() {
    auto* App = qobject_cast<TRevizuApplication*>(QApplication::instance());
    QVERIFY(App);
    QStringList Shown;
    // Collects each message instead of showing it.
    App->OnError = [&Shown](const QString& Message) { Shown << Message; };
    TFaultyObject Faulty;
    QCoreApplication::postEvent(&Faulty, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&Faulty, new QEvent(QEvent::User));
    // Reaching 2 shows the event loop kept going after the first throw.
    QTRY_COMPARE(Faulty.Handled, 2);
    // Cleared before Shown goes out of scope, so no later error writes into it.
    App->OnError = nullptr;
    // The runtime_error's text is shown as it is, markup included. The int carries no message, so
    // it gives the generic one.
    QCOMPARE(Shown, QStringList({QStringLiteral("The <b>first</b> event went wrong"),
                                 QStringLiteral("An unexpected error occurred.")}));
}

REVIZU_TEST_CLASS(ErrorGuardTest);
#include "ErrorGuardTest.moc"
