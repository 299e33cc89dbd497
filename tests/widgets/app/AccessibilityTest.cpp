// What a screen reader meets: every control a user can reach with the keyboard, on every page and in the
// calculator, has a name and a description.
#include "General.Grids.h"
#include "General.ModulePage.h"
#include "Main.Pages.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"
#include "ShellFixture.h"

#include <QAccessible>
#include <QTimer>

using namespace revizu;

namespace {

// The focusable controls under Root that a screen reader would name, or describe, with nothing or with
// markup, listed by object name and class.
QStringList Unnamed(QWidget* Root, QAccessible::Text Kind) {
    QStringList Missing;
    for (QWidget* Child : Root->findChildren<QWidget*>()) {
        if (Child->focusPolicy() == Qt::NoFocus || !Child->isVisibleTo(Root) ||
            Child->focusProxy() != nullptr)
            continue;
        QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Child);
        const QString Text = Face != nullptr ? Face->text(Kind).trimmed() : QString();
        // A tool tip's markup is read aloud as it is written: the texts are its words alone.
        if (Text.isEmpty() || Text.contains(QLatin1String("<b>")) || Text.contains(QLatin1String("<br>")))
            Missing << QStringLiteral("%1 (%2)").arg(Child->objectName(),
                                                     QString::fromLatin1(Child->metaObject()->className()));
    }
    return Missing;
}

} // namespace

class AccessibilityTest : public test::TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void everyControlOfEveryPageHasANameAndADescription_data();
    void everyControlOfEveryPageHasANameAndADescription();
    void everyControlOfTheCalculatorHasANameAndADescription();
};

void AccessibilityTest::everyControlOfEveryPageHasANameAndADescription_data() {
    QTest::addColumn<bool>("Hints");
    QTest::newRow("with tool tips") << true;
    QTest::newRow("with tool tips switched off") << false;
}

void AccessibilityTest::everyControlOfEveryPageHasANameAndADescription() {
    QFETCH(bool, Hints);
    F->DM->Preferences.HintState = Hints ? 1 : 0;
    TMainForm& Main = F->Start();
    // Every page's faults at once, so that one run names them all.
    QStringList Faults;
    for (int Module = 0; Module < MaxModule; ++Module) {
        if (FindModule(Module) == nullptr)
            continue;
        Main.ShowModule(Module);
        TModulePage* Page = Main.Page(Module);
        QVERIFY(Page != nullptr);
        for (const QString& Control : Unnamed(Page, QAccessible::Name))
            Faults << QStringLiteral("module %1, no name: %2").arg(Module).arg(Control);
        for (const QString& Control : Unnamed(Page, QAccessible::Description))
            Faults << QStringLiteral("module %1, no description: %2").arg(Module).arg(Control);
    }
    // The window's own controls: the navigation bar and its lists.
    for (const QString& Control : Unnamed(&Main, QAccessible::Name))
        Faults << QStringLiteral("window, no name: %1").arg(Control);
    for (const QString& Control : Unnamed(&Main, QAccessible::Description))
        Faults << QStringLiteral("window, no description: %1").arg(Control);
    // A long list is cut in a failure's message: each fault is also told on its own.
    for (const QString& Fault : Faults)
        qWarning("%s", qPrintable(Fault));
    QVERIFY2(Faults.isEmpty(),
             qPrintable(QStringLiteral("%1 controls unnamed or undescribed").arg(Faults.size())));
}

void AccessibilityTest::everyControlOfTheCalculatorHasANameAndADescription() {
    F->Start();
    QStringList NoName;
    QStringList NoDescription;
    QTimer::singleShot(0, [&] {
        QWidget* Form = QApplication::activeModalWidget();
        QVERIFY2(Form != nullptr, "no calculator open");
        NoName = Unnamed(Form, QAccessible::Name);
        NoDescription = Unnamed(Form, QAccessible::Description);
        Form->close();
    });
    long double Value = 1;
    ShowCalculatorAt(Value, 40, 40);
    QVERIFY2(NoName.isEmpty(), qPrintable(QStringLiteral("no name: ") + NoName.join(u", ")));
    QVERIFY2(NoDescription.isEmpty(),
             qPrintable(QStringLiteral("no description: ") + NoDescription.join(u", ")));
}

REVIZU_TEST_CLASS(AccessibilityTest);
#include "AccessibilityTest.moc"
