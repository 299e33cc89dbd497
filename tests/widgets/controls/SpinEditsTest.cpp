// The spin edit with real keys and clicks: the range on stepping, typing and paging, wrapping only from a
// limit, read-only and editor-disabled edits, the order of the click events and the repeat while a button
// is held (driven through the button's repeat timer, without waiting).
#include "ControlsFixture.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"

#include <QSignalSpy>
#include <QTimerEvent>

using namespace qor;
using namespace controls_test;

namespace {

// The minimum is left unset, and the rows rely on it being 0. The maximum and page step are set
// before the value, so a start of 14 or 15 is measured against the maximum of 15.
TQORSpinEdit* AddSpin(TForm& Form, int Value, bool Wrap) {
    auto* Spin = Form.Add(new TQORSpinEdit);
    Spin->SetMaxValue(15);
    Spin->SetPageStep(4);
    Spin->SetWrap(Wrap);
    Spin->SetValue(Value);
    return Spin;
}

// What the repeat timer does when its interval has passed.
void Tick(TQORSpeedButton* Button) {
    // A QTimer handles a timer event carrying its own timer id as a timeout. Sending one with
    // sendEvent runs the repeat step synchronously, with no wait for the 400 ms interval.
    QTimerEvent Timeout(Button->RepeatTimer()->timerId());
    QCoreApplication::sendEvent(Button->RepeatTimer(), &Timeout);
}

} // namespace

// Every AddSpin edit runs from 0 to 15 with a page of 4, so the rows' numbers can be traced by
// hand.
class SpinEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysStepPageAndWrap_data();
    void keysStepPageAndWrap();
    void buttonsStepAndWrap_data();
    void buttonsStepAndWrap();
    void aTypedValueIsConstrainedOnLeaving();
    void aReadOnlySpinEditIgnoresKeysAndButtons();
    void withTheEditorOffOnlyTheButtonsAndKeysChangeTheValue();
    void eachClickFiresItsOwnEventBeforeOnClick();
    void holdingAButtonRepeatsUntilItIsReleased();
    void pressingAButtonGivesTheEditTheFocus();
    void aSpinButtonOnItsOwnAnswersTheKeyboard();
    void aLowHeightIsRaisedToTheMinimum();
};

void SpinEditsTest::keysStepPageAndWrap_data() {
    // Each row gives a start value, wrap, a key with its modifiers, and the value expected after
    // each of three presses.
    QTest::addColumn<int>("Start");
    QTest::addColumn<bool>("Wrap");
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<QList<int>>("Values"); // after each of three presses
    // A default-constructed QFlags has no bits set, which is no modifier.
    const Qt::KeyboardModifiers None;
    QTest::newRow("Up stops at the maximum")
        << 14 << false << int(Qt::Key_Up) << None << QList<int>{15, 15, 15};
    QTest::newRow("Up wraps from the maximum")
        << 14 << true << int(Qt::Key_Up) << None << QList<int>{15, 0, 1};
    QTest::newRow("Down wraps from the minimum")
        << 1 << true << int(Qt::Key_Down) << None << QList<int>{0, 15, 14};
    // Starting at 8: 8 + 4 = 12, then 16 is past the maximum and stops at 15. Only the next press,
    // made from the limit, wraps to 0.
    QTest::newRow("Page Up stops at the maximum before wrapping")
        << 8 << true << int(Qt::Key_PageUp) << None << QList<int>{12, 15, 0};
    QTest::newRow("Page Up without wrap stays at the maximum")
        << 8 << false << int(Qt::Key_PageUp) << None << QList<int>{12, 15, 15};
    // Starting at 6: 6 - 4 = 2, then -2 stops at 0, and only then does the next press wrap to 15.
    QTest::newRow("Page Down stops at the minimum before wrapping")
        << 6 << true << int(Qt::Key_PageDown) << None << QList<int>{2, 0, 15};
    // With Ctrl, Page Up goes straight to the maximum and does not wrap on later presses.
    QTest::newRow("Ctrl+Page Up goes to the maximum")
        << 3 << true << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << QList<int>{15, 15, 15};
    QTest::newRow("Ctrl+Page Down goes to the minimum")
        << 9 << true << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << QList<int>{0, 0, 0};
}

// Each press checks both Value and the shown text, so an intermediate clamp shows up. After keys,
// the focus must still be on the spin edit.
void SpinEditsTest::keysStepPageAndWrap() {
    QFETCH(int, Start);
    QFETCH(bool, Wrap);
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(QList<int>, Values);
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, Start, Wrap);
    QVERIFY(Form.Show());
    Form.Enter(Spin);
    for (int Expected : Values) {
        QTest::keyClick(Spin, Qt::Key(Key), Modifiers);
        QCOMPARE(Spin->Value(), Expected);
        QCOMPARE(Spin->text(), QString::number(Expected));
    }
    QVERIFY(Spin->hasFocus());
}

void SpinEditsTest::buttonsStepAndWrap_data() {
    QTest::addColumn<bool>("Wrap");
    QTest::addColumn<int>("AfterUp");
    QTest::newRow("without wrap 15 stays") << false << 15;
    QTest::newRow("with wrap 15 becomes 0") << true << 0;
}

// Starting at 15, the up button either stays at 15 or wraps to 0. The down button then gives 14
// without wrap, or wraps 0 back to 15.
void SpinEditsTest::buttonsStepAndWrap() {
    QFETCH(bool, Wrap);
    QFETCH(int, AfterUp);
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 15, Wrap);
    QVERIFY(Form.Show());
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    QCOMPARE(Spin->Value(), AfterUp);
    QTest::mouseClick(Spin->Button()->DownButton(), Qt::LeftButton);
    QCOMPARE(Spin->Value(), Wrap ? 15 : 14);
}

// A typed 99 is clamped to the maximum only on leaving, in both value and text. A step after
// typing 7 uses the typed 7 and gives 8.
void SpinEditsTest::aTypedValueIsConstrainedOnLeaving() {
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 3, false);
    QVERIFY(Form.Show());
    Form.Enter(Spin);
    TypeOver(Spin, QStringLiteral("99"));
    Form.Leave(Spin);
    QCOMPARE(Spin->Value(), 15);
    QCOMPARE(Spin->text(), QStringLiteral("15"));

    // A step starts from the typed text, not from the value held before it.
    Form.Enter(Spin);
    TypeOver(Spin, QStringLiteral("7"));
    QTest::keyClick(Spin, Qt::Key_Up);
    QCOMPARE(Spin->Value(), 8);
}

// A read-only edit at 5 must keep value and text through the arrow keys, paging, a digit and the
// up button, and must emit no OnClick.
void SpinEditsTest::aReadOnlySpinEditIgnoresKeysAndButtons() {
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 5, true);
    Spin->SetReadOnly(true);
    QVERIFY(Form.Show());
    QSignalSpy Clicks(Spin, &TQORSpinEdit::OnClick);
    Form.Enter(Spin);
    for (Qt::Key Key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_7})
        QTest::keyClick(Spin, Key);
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    QCOMPARE(Spin->Value(), 5);
    QCOMPARE(Spin->text(), QStringLiteral("5"));
    QCOMPARE(Clicks.count(), 0);
}

// With the editor disabled, End, typing "1", Backspace and Ctrl+N must all leave the text "5" and
// the value non-null. Up still steps 5 to 6. The edit must not report itself read-only, and it
// must show the default focus colour.
void SpinEditsTest::withTheEditorOffOnlyTheButtonsAndKeysChangeTheValue() {
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 5, false);
    Spin->SetEditorEnabled(false);
    QVERIFY(Form.Show());
    Form.Enter(Spin);
    QTest::keyClick(Spin, Qt::Key_End);
    QTest::keyClicks(Spin, QStringLiteral("1"));
    QTest::keyClick(Spin, Qt::Key_Backspace);
    QTest::keyClick(Spin, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Spin->text(), QStringLiteral("5"));
    QVERIFY(!Spin->Null());
    QTest::keyClick(Spin, Qt::Key_Up);
    QCOMPARE(Spin->Value(), 6);
    QVERIFY(!Spin->ReadOnly());
    QCOMPARE(Spin->ColorShowing(), TQORColorOptions{}.FocusColor);
}

// A button click records its own direction first and then click, and so does the Down key. The
// list holds only four entries, so Page Up changes the value but emits neither a direction nor
// OnClick.
void SpinEditsTest::eachClickFiresItsOwnEventBeforeOnClick() {
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 5, false);
    QStringList Order;
    connect(Spin, &TQORSpinEdit::OnUpClick, Spin, [&] { Order << QStringLiteral("up"); });
    connect(Spin, &TQORSpinEdit::OnDownClick, Spin, [&] { Order << QStringLiteral("down"); });
    connect(Spin, &TQORSpinEdit::OnClick, Spin, [&] { Order << QStringLiteral("click"); });
    QVERIFY(Form.Show());
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    QTest::keyClick(Spin, Qt::Key_Down);
    QTest::keyClick(Spin, Qt::Key_PageUp);
    QCOMPARE(Order, (QStringList{"up", "click", "down", "click"}));
}

// A press starts the repeat timer at the 400 ms default without stepping. Each tick steps once,
// giving 0 to 2, and the release adds the press's own step, giving 3, and stops the timer. A quick
// click steps once, to 4. With the interval at 0, the timer never starts, and the release alone
// steps to 5.
void SpinEditsTest::holdingAButtonRepeatsUntilItIsReleased() {
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 0, false);
    TQORSpeedButton* Up = Spin->Button()->UpButton();
    QCOMPARE(Spin->Button()->Interval(), 400);
    QVERIFY(Form.Show());

    // Only a press is sent, so the button stays held until the explicit mouseRelease.
    QTest::mousePress(Up, Qt::LeftButton);
    QVERIFY(Up->RepeatTimer()->isActive());
    QCOMPARE(Up->RepeatTimer()->interval(), 400);
    QCOMPARE(Spin->Value(), 0);
    Tick(Up);
    Tick(Up);
    QCOMPARE(Spin->Value(), 2);
    QTest::mouseRelease(Up, Qt::LeftButton);
    QCOMPARE(Spin->Value(), 3);
    QVERIFY(!Up->RepeatTimer()->isActive());

    // A short press and release steps once.
    QTest::mouseClick(Up, Qt::LeftButton);
    QCOMPARE(Spin->Value(), 4);

    // Without an interval nothing repeats.
    Spin->Button()->SetInterval(0);
    QTest::mousePress(Up, Qt::LeftButton);
    QVERIFY(!Up->RepeatTimer()->isActive());
    QTest::mouseRelease(Up, Qt::LeftButton);
    QCOMPARE(Spin->Value(), 5);
}

// With the other widget focused, a click on the down button must move the keyboard focus to the
// spin edit, not to the button. QTRY_VERIFY polls because focus changes arrive through queued
// events.
void SpinEditsTest::pressingAButtonGivesTheEditTheFocus() {
    TForm Form;
    TQORSpinEdit* Spin = AddSpin(Form, 0, false);
    QVERIFY(Form.Show());
    Form.Other->setFocus();
    QTRY_VERIFY(Form.Other->hasFocus());
    QTest::mouseClick(Spin->Button()->DownButton(), Qt::LeftButton);
    QTRY_VERIFY(Spin->hasFocus());
    QVERIFY(!Spin->Button()->UpButton()->hasFocus());
}

// A spin button on its own is 20 by 25 by default. Up and Down emit their directions, and Space
// repeats whichever direction was pressed last, whether by key or by mouse: after Down it gives
// down, and after a mouse up it gives up.
void SpinEditsTest::aSpinButtonOnItsOwnAnswersTheKeyboard() {
    QWidget Form;
    auto* Button = new TQORSpinButton(&Form);
    QCOMPARE(Button->size(), QSize(20, 25));
    QStringList Clicks;
    connect(Button, &TQORSpinButton::OnUpClick, &Form, [&] { Clicks << QStringLiteral("up"); });
    connect(Button, &TQORSpinButton::OnDownClick, &Form, [&] { Clicks << QStringLiteral("down"); });
    Form.show();
    Form.activateWindow();
    // Widgets only get keyboard focus in the active window, so the wait comes before setFocus and
    // the key clicks.
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    Button->setFocus();
    QTest::keyClick(Button, Qt::Key_Up);
    QTest::keyClick(Button, Qt::Key_Down);
    QTest::keyClick(Button, Qt::Key_Space); // the button pressed last
    QTest::mouseClick(Button->UpButton(), Qt::LeftButton);
    QTest::keyClick(Button, Qt::Key_Space);
    QCOMPARE(Clicks, (QStringList{"up", "down", "down", "up", "up"}));
}

// Resized to a height of 5, the edit grows to 4 + font height + a quarter of it + 1. For example,
// a 16-pixel font gives 4 + 16 + 4 + 1 = 25. The button must stay inside the width, and the right
// text margin must cover the button, so text does not run under it.
void SpinEditsTest::aLowHeightIsRaisedToTheMinimum() {
    TQORSpinEdit Spin;
    Spin.resize(60, 5);
    Spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Spin));
    const int Font = Spin.fontMetrics().height();
    QCOMPARE(Spin.height(), 4 + Font + Font / 4 + 1);
    QVERIFY(Spin.Button()->geometry().right() < Spin.width());
    QVERIFY(Spin.textMargins().right() >= Spin.Button()->width());
}

REVIZU_TEST_CLASS(SpinEditsTest);
#include "SpinEditsTest.moc"
