// What a screen reader meets: every control a user can reach with the keyboard, on every page and in the
// calculator, has a name of its own and a description; the result is reached and heard; only the control
// that has the focus reports the focus; the calculator's value is where its focus is.
#include "AccessibleEvents.h"
#include "Dlg.Hidden.h"
#include "General.Grids.h"
#include "General.ModulePage.h"
#include "Main.NavBar.h"
#include "Main.Pages.h"
#include "Main.QuickSearch.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QOR.VCL.Edits.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"
#include "ShellFixture.h"
#include "TypingSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

using namespace revizu;

namespace {

// The controls under Root that a user reaches with the keyboard. The field of an editable combo box is
// one apart from its box for a screen reader, though the box hands it the focus.
QList<QWidget*> Focusable(QWidget* Root) {
    QList<QWidget*> Controls;
    for (QWidget* Child : Root->findChildren<QWidget*>()) {
        const bool ComboField = qobject_cast<QLineEdit*>(Child) != nullptr &&
                                qobject_cast<QComboBox*>(Child->parentWidget()) != nullptr;
        if (Child->focusPolicy() != Qt::NoFocus && Child->isVisibleTo(Root) &&
            (Child->focusProxy() == nullptr || ComboField))
            Controls << Child;
    }
    return Controls;
}

QString Named(const QWidget* Control) {
    return QStringLiteral("%1 (%2)").arg(Control->objectName(),
                                         QString::fromLatin1(Control->metaObject()->className()));
}

// The focusable controls under Root that a screen reader would name, or describe, with nothing or with
// markup, listed by object name and class. A combo box is named after its value on this platform: its
// name is the label it is tied to.
QStringList Unnamed(QWidget* Root, QAccessible::Text Kind) {
    QStringList Missing;
    for (QWidget* Child : Focusable(Root)) {
        QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Child);
        const QString Text = Face != nullptr ? Face->text(Kind).trimmed() : QString();
        const bool Unlabelled = Kind == QAccessible::Name && qobject_cast<QComboBox*>(Child) != nullptr &&
                                Face != nullptr && Face->relations(QAccessible::Label).isEmpty();
        // A tool tip's markup is read aloud as it is written: the texts are its words alone.
        if (Text.isEmpty() || Unlabelled || Text.contains(QLatin1String("<b>")) ||
            Text.contains(QLatin1String("<br>")))
            Missing << Named(Child);
    }
    return Missing;
}

// The focusable controls under Root that share their accessible name with another one.
QStringList SameNames(QWidget* Root) {
    QMultiHash<QString, QWidget*> ByName;
    for (QWidget* Child : Focusable(Root)) {
        if (QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Child))
            ByName.insert(Face->text(QAccessible::Name).trimmed(), Child);
    }
    QStringList Shared;
    for (const QString& Name : ByName.uniqueKeys()) {
        const QList<QWidget*> Controls = ByName.values(Name);
        if (Controls.size() < 2 || qobject_cast<QComboBox*>(Controls.front()) != nullptr)
            continue;
        QStringList Which;
        for (const QWidget* Control : Controls)
            Which << Named(Control);
        Which.sort();
        Shared << QStringLiteral("\"%1\": %2").arg(Name, Which.join(u", "));
    }
    return Shared;
}

// Runs Act with the modal window that Open opens, then closes that window.
template <class TOpen, class TAct> void WithModal(TOpen Open, TAct Act) {
    QTimer::singleShot(0, [Act] {
        QWidget* Form = QApplication::activeModalWidget();
        QVERIFY2(Form != nullptr, "no window open");
        Act(Form);
        Form->close();
    });
    Open();
}

} // namespace

class AccessibilityTest : public test::TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void everyControlOfEveryPageHasANameAndADescription_data();
    void everyControlOfEveryPageHasANameAndADescription();
    void everyControlOfTheCalculatorHasANameAndADescription();
    void noTwoControlsOfAPageShareOneName();
    void everyListOfTheNavigationBarAndOfTheHiddenUnitsHasAName();
    void theHiddenUnitsAreCheckBoxesWithTheirState();
    void theResultIsInTheTabCycleWithItsValue();
    void theResultIsToldWhileTheUserTypes();
    void noViewWithoutTheFocusReportsTheFocus_data();
    void noViewWithoutTheFocusReportsTheFocus();
    void theCalculatorsFocusHoldsItsValueAndEachResultIsTold();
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

void AccessibilityTest::noTwoControlsOfAPageShareOneName() {
    TMainForm& Main = F->Start();
    QStringList Faults;
    for (int Module = 0; Module < MaxModule; ++Module) {
        if (FindModule(Module) == nullptr)
            continue;
        Main.ShowModule(Module);
        for (const QString& Shared : SameNames(Main.Page(Module)))
            Faults << QStringLiteral("module %1: %2").arg(Module).arg(Shared);
    }
    for (const QString& Fault : Faults)
        qWarning("%s", qPrintable(Fault));
    QVERIFY2(Faults.isEmpty(), qPrintable(QStringLiteral("%1 names shared").arg(Faults.size())));
}

void AccessibilityTest::everyListOfTheNavigationBarAndOfTheHiddenUnitsHasAName() {
    TMainForm& Main = F->Start();
    QStringList Faults;
    // Each panel shown in turn: a list is made when its panel first shows.
    for (int Panel = 0; Panel < Main.MainNB->PanelCount(); ++Panel) {
        Main.MainNB->SetActivePanel(Panel);
        Faults << Unnamed(Main.MainNB, QAccessible::Name);
    }
    auto* Page = dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    WithModal([Page] { Page->EditHideBtn->click(); },
              [&Faults](QWidget* Form) { Faults << Unnamed(Form, QAccessible::Name); });
    QVERIFY2(Faults.isEmpty(), qPrintable(QStringLiteral("no name: ") + Faults.join(u", ")));
}

void AccessibilityTest::theHiddenUnitsAreCheckBoxesWithTheirState() {
    F->Start();
    auto* Form = new THiddenForm(nullptr, qor::ectDistance);
    const std::unique_ptr<THiddenForm> Owner(Form);
    // Two units the dialog may hide (the SI unit it never does).
    QList<int> Hideable;
    for (int Row = 0; Row < Form->LB->count() && Hideable.size() < 2; ++Row) {
        if (Form->LB->item(Row)->data(Qt::UserRole).toInt() != 0)
            Hideable << Row;
    }
    QCOMPARE(Hideable.size(), 2);
    Form->LB->item(Hideable[0])->setCheckState(Qt::Checked);
    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->LB);
    QCOMPARE(List->childCount(), Form->LB->count());
    for (const int Row : {0, 1, 2, 3}) {
        QAccessibleInterface* Item = List->child(Row);
        QVERIFY(Item != nullptr);
        QCOMPARE(Item->text(QAccessible::Name), Form->LB->item(Row)->text());
        // On this platform a reader learns that an item can be ticked from its role alone.
        QCOMPARE(Item->role(), QAccessible::CheckBox);
        QVERIFY(Item->state().checkable);
        QCOMPARE(bool(Item->state().checked), Form->LB->item(Row)->checkState() == Qt::Checked);
    }
    QVERIFY(List->child(Hideable[0])->state().checked);
    // Ticking by the reader's action hides the unit, as a tick by the user does.
    const int Unit = Form->LB->item(Hideable[1])->data(Qt::UserRole).toInt();
    QAccessibleActionInterface* Actions = List->child(Hideable[1])->actionInterface();
    QVERIFY(Actions != nullptr);
    Actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(F->DM->Converter().ConversionClass(qor::ectDistance)->GetHidden(Unit));
    QVERIFY(List->child(Hideable[1])->state().checked);
}

void AccessibilityTest::theResultIsInTheTabCycleWithItsValue() {
    TMainForm& Main = F->Start();
    auto* Page = dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    Page->LoadUnits(qor::ectDistance);
    test::TypeInto(Page->FromValue, QStringLiteral("12"));
    // Tab from the from field reaches the result before anything past it.
    for (int Tabs = 0; Tabs < 2 && !Page->ToValue->hasFocus(); ++Tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(Page->ToValue->hasFocus());
    QAccessibleInterface* Result = QAccessible::queryAccessibleInterface(Page->ToValue);
    QCOMPARE(Result->text(QAccessible::Name), QStringLiteral("To:"));
    QCOMPARE(Result->text(QAccessible::Value), Page->ToValue->text());
    QVERIFY(Result->state().focused);
    QVERIFY(Result->state().readOnly);
    // Selected on the way in, and copied as any selected text is.
    QCOMPARE(Page->ToValue->selectedText(), Page->ToValue->text());
    QTest::keyClick(Page->ToValue, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Page->ToValue->text());
    QVERIFY(Page->ToValue->isReadOnly());
}

void AccessibilityTest::theResultIsToldWhileTheUserTypes() {
    TMainForm& Main = F->Start();
    auto* Page = dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    Page->LoadUnits(qor::ectDistance);
    test::TAccessibleEvents Told;
    test::TypeInto(Page->FromValue, QStringLiteral("12"));
    QVERIFY(Page->FromValue->hasFocus());
    const QString Unit = QString::fromStdString(
        F->DM->Converter().UnitText(qor::ectDistance, Page->State().ToUnit(), qor::utfName));
    const QString Spoken = QStringLiteral("To: %1 %2").arg(Page->ToValue->text(), Unit);
    // The focused field's description is the result, and each change of it is told.
    QCOMPARE(QAccessible::queryAccessibleInterface(Page->FromValue)->text(QAccessible::Description), Spoken);
    const QList<test::TToldEvent> Changes = Told.Of(QAccessible::DescriptionChanged, Page->FromValue);
    QVERIFY(Changes.size() >= 2);
    QVERIFY(!Told.Of(QAccessible::TextUpdated, Page->ToValue).isEmpty());
    // An expression that does not read is told as the error the result field shows.
    test::TypeInto(Page->FromValue, QStringLiteral("2+*3"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Page->FromValue)->text(QAccessible::Description),
             QStringLiteral("To: ") + Page->ToValue->text());
}

namespace {

enum TFocusStep { fsMeasurementList, fsGridSearch, fsQuickSearch, fsHiddenUnits, fsShowHidden };

} // namespace

void AccessibilityTest::noViewWithoutTheFocusReportsTheFocus_data() {
    QTest::addColumn<int>("Step");
    QTest::newRow("walking the measurement list") << int(fsMeasurementList);
    QTest::newRow("typing in a grid's search box") << int(fsGridSearch);
    QTest::newRow("a quick search") << int(fsQuickSearch);
    QTest::newRow("closing the hidden-units dialog") << int(fsHiddenUnits);
    QTest::newRow("showing the hidden units") << int(fsShowHidden);
}

void AccessibilityTest::noViewWithoutTheFocusReportsTheFocus() {
    QFETCH(int, Step);
    TMainForm& Main = F->Start();
    auto* Page = dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    test::TAccessibleEvents Told;
    switch (Step) {
    case fsMeasurementList: {
        Main.MeasurementsLB->setFocus();
        for (const Qt::Key Key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End})
            QTest::keyClick(Main.MeasurementsLB, Key);
        // The reader hears the measurement the user is on.
        const QList<test::TToldEvent> Focus = Told.Of(QAccessible::Focus, Main.MeasurementsLB);
        QVERIFY(!Focus.isEmpty());
        QCOMPARE(Focus.back().Name, Main.MeasurementsLB->currentItem()->text());
        break;
    }
    case fsGridSearch:
        test::TypeInto(Page->ToSearch, QStringLiteral("gal"));
        QCOMPARE(Page->ToGrid->currentIndex().data().toString(), QStringLiteral("Galileos"));
        QVERIFY(Page->ToSearch->hasFocus());
        break;
    case fsQuickSearch:
        test::TypeInto(Main.QuickSearch->SearchEdit, QStringLiteral("5 ft in cm"));
        QTest::keyClick(Main.QuickSearch->SearchEdit, Qt::Key_Return);
        QCOMPARE(Main.MeasurementsLB->currentItem()->text(), QStringLiteral("Distance (Length)"));
        break;
    case fsHiddenUnits:
        Page->FromValue->setFocus();
        WithModal([Page] { Page->EditHideBtn->click(); }, [](QWidget*) {});
        break;
    case fsShowHidden:
        Page->FromValue->setFocus();
        Page->ToggleHideBtn->click();
        break;
    }
    QVERIFY2(Told.FalseFocus().isEmpty(), qPrintable(Told.FalseFocus().join(u"; ")));
}

void AccessibilityTest::theCalculatorsFocusHoldsItsValueAndEachResultIsTold() {
    F->Start();
    test::TAccessibleEvents Told;
    QString Focused;
    QString Value;
    int Changes = 0;
    QString Shown;
    WithModal(
        [] {
            long double Start = 1;
            ShowCalculatorAt(Start, 40, 40);
        },
        [&](QWidget* Form) {
            auto* Calculator = qobject_cast<TCalculatorForm*>(Form);
            QVERIFY(QTest::qWaitFor([Form] { return Form->isAncestorOf(QApplication::focusWidget()); }));
            QWidget* Focus = QApplication::focusWidget();
            QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Focus);
            Focused = Face->text(QAccessible::Name);
            Value = Face->text(QAccessible::Value);
            Told.Clear();
            QTest::keyClicks(Focus, QStringLiteral("2*3="));
            Changes = int(Told.Of(QAccessible::TextUpdated, Focus).size());
            Shown = QAccessible::queryAccessibleInterface(Focus)->text(QAccessible::Value);
            QCOMPARE(Focus, Calculator->ValueDisplay);
        });
    QCOMPARE(Focused, QStringLiteral("Value"));
    QCOMPARE(Value, QStringLiteral("1.0000"));
    // Each key that changes the display is told where the focus is: 2, 2, 3, 6.
    QCOMPARE(Changes, 4);
    QCOMPARE(Shown, QStringLiteral("6.0000"));
}

REVIZU_TEST_CLASS(AccessibilityTest);
#include "AccessibilityTest.moc"
