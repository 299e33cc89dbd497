// The behaviour every edit shares, driven by real keys and mouse events: the null state and Ctrl+N,
// Escape and Enter, arrows as Tab, the text edit's trimming and password character, and the colours of
// each state with the notices that repaint them.
#include "ControlsFixture.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace qor;
using namespace controls_test;

// Registering TColor lets it serve as a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(qor::TColor)

namespace {

QColor Background(const QWidget* Edit) {
    // The active group is read because that is what the edit shows while its window is active.
    return Edit->palette().color(QPalette::Active, QPalette::Base);
}

QColor Shown(TColor Color, const QWidget* Edit) {
    // System colours resolve through the application palette for this widget, so the expected
    // colour follows the current style.
    return QORQColor(Color, QApplication::palette(Edit));
}

} // namespace

// Each private slot is one test case. The _data slots feed rows to their namesakes.
class BaseEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ctrlNMakesTheValueNull_data();
    void ctrlNMakesTheValueNull();
    void typingIntoANullFieldReplacesTheNullText();
    void aPasteIntoANullFieldIsKeptOnLeaving();
    void escapeUndoesTheTypingBackToTheEntry();
    void escapeWithNothingToUndoStillClosesTheDialog();
    void enterFollowsTheInputSettings_data();
    void enterFollowsTheInputSettings();
    void enterDoesExitLetsTheDefaultButtonActOnTheReadValue();
    void arrowsAsTabMoveTheFocus();
    void aDoubleClickIsReported();
    void focusMovedWhileTheWindowWasInactiveStillLeavesTheEdit();
    void leavingTrimsTheText_data();
    void leavingTrimsTheText();
    void passwordCharacterHidesTheText();
    void backgroundFollowsTheStateInOrder_data();
    void backgroundFollowsTheStateInOrder();
    void hotTrackingFollowsTheMouse();
    void signDifferenceColoursTheFont_data();
    void signDifferenceColoursTheFont();
    void noticesOfTheSettingsAndTheFormatterReachTheEdit();
    void systemColoursFollowTheApplicationPalette();
};

// ---------------------------------------------------------------------------------------------------------
// Null

void BaseEditsTest::ctrlNMakesTheValueNull_data() {
    QTest::addColumn<bool>("UseFormatterText");
    QTest::addColumn<bool>("ReadOnly");
    QTest::addColumn<bool>("AllowKbdNull");
    QTest::addColumn<QString>("Shown");
    QTest::addColumn<bool>("Null");
    // The formatter's own null text "n/a" replaces the global "<empty>" only while its null
    // settings are active. A read-only edit, or one without keyboard null, keeps showing 12.5 in
    // its four-decimal format.
    QTest::newRow("the global null text") << false << false << true << "<empty>" << true;
    QTest::newRow("the formatter's null text") << true << false << true << "n/a" << true;
    QTest::newRow("read-only keeps its value") << false << true << true << "12.5000" << false;
    QTest::newRow("without keyboard null") << false << false << false << "12.5000" << false;
}

void BaseEditsTest::ctrlNMakesTheValueNull() {
    QFETCH(bool, UseFormatterText);
    QFETCH(bool, ReadOnly);
    QFETCH(bool, AllowKbdNull);
    QFETCH(QString, Shown);
    QFETCH(bool, Null);
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    Form.Formatter.NullSettings()->SetNullStr("n/a");
    Form.Formatter.NullSettings()->SetActive(UseFormatterText);
    Form.UICtrl.InputSettings()->SetAllowKbdNull(AllowKbdNull);
    Edit->SetAsFloat(12.5L);
    Edit->SetReadOnly(ReadOnly);
    QVERIFY(Form.Show());
    // The spy is created before entering, so any null change from Ctrl+N is counted. One change is
    // expected when the edit becomes null, and none otherwise.
    QSignalSpy NullChanges(Edit, &TQORBaseEdit::OnNullChange);
    Form.Enter(Edit);
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Edit->text(), Shown);
    QCOMPARE(Edit->Null(), Null);
    QCOMPARE(NullChanges.count(), Null ? 1 : 0);
    QCOMPARE(Edit->AsFloat(), Null ? 0.0L : 12.5L);
    // While null, Text() is empty even though text() shows the null text.
    QCOMPARE(Edit->Text().isEmpty(), Null);
    Form.Leave(Edit);
    QCOMPARE(Edit->Null(), Null);
    QCOMPARE(Edit->text(), Shown);
}

void BaseEditsTest::typingIntoANullFieldReplacesTheNullText() {
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    Edit->SetNull(true);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    QTest::keyClick(Edit, Qt::Key_X);
    // The X is rejected by the integer edit, so the null text stays until a valid digit replaces
    // it.
    QVERIFY2(Edit->Null(), "an invalid key leaves the null state alone");
    QTest::keyClicks(Edit, QStringLiteral("42"));
    QVERIFY(!Edit->Null());
    QCOMPARE(Edit->text(), QStringLiteral("42"));
    Form.Leave(Edit);
    QCOMPARE(Edit->AsInteger(), 42);
}

void BaseEditsTest::aPasteIntoANullFieldIsKeptOnLeaving() {
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    Edit->SetNull(true);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    Edit->selectAll();
    // Replacing the selection with insert goes the way a paste does, without key events. The value
    // is taken only on leaving.
    Edit->insert(QStringLiteral("77")); // what a paste does
    Form.Leave(Edit);
    QVERIFY(!Edit->Null());
    QCOMPARE(Edit->AsInteger(), 77);

    // Cleared, the field stays null however often it is entered and left.
    Edit->Clear();
    QCOMPARE(Edit->text(), QString());
    Form.Enter(Edit);
    Form.Leave(Edit);
    QVERIFY(Edit->Null());
    QCOMPARE(Edit->AsInteger(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Escape and Enter

void BaseEditsTest::escapeUndoesTheTypingBackToTheEntry() {
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    Form.UICtrl.InputSettings()->SetEscAsUndo(true);
    Form.UICtrl.InputSettings()->SetNegativeToggle(true);
    Edit->SetAsFloat(1.0L / 3);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    QTest::keyClick(Edit, Qt::Key_Minus);
    // With NegativeToggle on, Minus flips the sign of the value at once, before the edit is left.
    QCOMPARE(Edit->AsFloat(), -1.0L / 3);
    QTest::keyClicks(Edit, QStringLiteral("99"));
    QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(Edit->Null());
    QTest::keyClick(Edit, Qt::Key_Escape);
    QVERIFY(!Edit->Null());
    // Escape goes back past the minus, the typing and the Ctrl+N to the text shown on entry.
    QCOMPARE(Edit->text(), QStringLiteral("0.3333"));
    Form.Leave(Edit);
    // The value after leaving is the exact third, not 0.3333 parsed back from the shown text.
    QCOMPARE(Edit->AsFloat(), 1.0L / 3);
}

void BaseEditsTest::escapeWithNothingToUndoStillClosesTheDialog() {
    QDialog Dialog;
    TQORUICtrl UICtrl;
    UICtrl.InputSettings()->SetEscAsUndo(true);
    auto* Edit = new TQOREdit(&Dialog);
    Edit->SetUICtrl(&UICtrl);
    Edit->SetText(QStringLiteral("kept"));
    Dialog.show();
    Dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dialog));
    Edit->setFocus();
    QTest::keyClicks(Edit, QStringLiteral(" more"));
    QTest::keyClick(Edit, Qt::Key_Escape);
    // The first Escape is used up by the undo, so the dialog stays open.
    QVERIFY2(Dialog.isVisible(), "the first Escape undoes the typing");
    QCOMPARE(Edit->text(), QStringLiteral("kept"));
    QTest::keyClick(Edit, Qt::Key_Escape);
    // With nothing left to undo, the second Escape reaches the dialog, which closes as rejected.
    QVERIFY(!Dialog.isVisible());
    QCOMPARE(Dialog.result(), int(QDialog::Rejected));
}

void BaseEditsTest::enterFollowsTheInputSettings_data() {
    QTest::addColumn<bool>("EnterAsTab");
    QTest::addColumn<bool>("EnterDoesExit");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Exits");
    QTest::addColumn<bool>("KeepsFocus");
    QTest::addColumn<bool>("AllSelected");
    // Enter-does-exit reads the value, shows it formatted with thousands, keeps focus and selects
    // it all. Enter-as-Tab also reads the value but moves on. Plain Enter leaves the typed text
    // unread, so AsFloat stays 0.
    QTest::newRow("Enter does exit reads and selects") << false << true << "1,234.5000" << 1 << true << true;
    QTest::newRow("Enter as Tab moves on") << true << true << "1,234.5000" << 1 << false << false;
    QTest::newRow("plain Enter does nothing") << false << false << "1234.5" << 0 << true << false;
}

void BaseEditsTest::enterFollowsTheInputSettings() {
    QFETCH(bool, EnterAsTab);
    QFETCH(bool, EnterDoesExit);
    QFETCH(QString, Text);
    QFETCH(int, Exits);
    QFETCH(bool, KeepsFocus);
    QFETCH(bool, AllSelected);
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    // Thousand separators make the formatted text differ from what was typed, which shows whether
    // the value was read.
    Form.Formatter.FloatSettings()->SetShowThousands(true);
    Form.UICtrl.InputSettings()->SetEnterAsTab(EnterAsTab);
    Form.UICtrl.InputSettings()->SetEnterDoesExit(EnterDoesExit);
    QVERIFY(Form.Show());
    QSignalSpy ExitSpy(Edit, &TQORBaseEdit::OnExit);
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("1234.5"));
    QTest::keyClick(Edit, Qt::Key_Return);
    QCOMPARE(Edit->text(), Text);
    QCOMPARE(ExitSpy.count(), Exits);
    QCOMPARE(Edit->hasFocus(), KeepsFocus);
    QCOMPARE(Edit->hasSelectedText() && Edit->selectedText() == Edit->text(), AllSelected);
    QCOMPARE(Edit->AsFloat(), Exits > 0 ? 1234.5L : 0.0L);
}

void BaseEditsTest::enterDoesExitLetsTheDefaultButtonActOnTheReadValue() {
    QDialog Dialog;
    TQORUICtrl UICtrl;
    UICtrl.InputSettings()->SetEnterDoesExit(true);
    auto* Edit = new TQORIntEdit(&Dialog);
    auto* Ok = new QPushButton(QStringLiteral("OK"), &Dialog);
    auto* Layout = new QVBoxLayout(&Dialog);
    Layout->addWidget(Edit);
    Layout->addWidget(Ok);
    Ok->setDefault(true);
    Edit->SetUICtrl(&UICtrl);
    int ValueSeen = -1;
    connect(Ok, &QPushButton::clicked, &Dialog, [&] {
        ValueSeen = Edit->AsInteger();
        Dialog.accept();
    });
    Dialog.show();
    Dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dialog));
    Edit->setFocus();
    QTest::keyClicks(Edit, QStringLiteral("17"));
    QTest::keyClick(Edit, Qt::Key_Return);
    // 17 here proves the edit read its value before the default button's handler ran on the same
    // Enter.
    QCOMPARE(ValueSeen, 17);
    QCOMPARE(Dialog.result(), int(QDialog::Accepted));
}

void BaseEditsTest::arrowsAsTabMoveTheFocus() {
    TForm Form;
    auto* Edit = Form.Add(new TQOREdit);
    Form.UICtrl.InputSettings()->SetArrowsAsTab(true);
    // Other gets the same settings so that Up from it returns the focus to the edit.
    Form.Other->SetUICtrl(&Form.UICtrl);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    QTest::keyClick(Edit, Qt::Key_Down);
    // The focus move is waited for, since it may not happen within the key event.
    QTRY_VERIFY(Form.Other->hasFocus());
    QTest::keyClick(Form.Other.get(), Qt::Key_Up);
    QTRY_VERIFY(Edit->hasFocus());
    Form.UICtrl.InputSettings()->SetArrowsAsTab(false);
    QTest::keyClick(Edit, Qt::Key_Down);
    // With the setting off, Down is left to the edit and the focus stays put.
    QVERIFY(Edit->hasFocus());
}

void BaseEditsTest::aDoubleClickIsReported() {
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    QVERIFY(Form.Show());
    QSignalSpy DoubleClicks(Edit, &TQORBaseEdit::OnDblClick);
    QTest::mouseDClick(Edit, Qt::LeftButton);
    QCOMPARE(DoubleClicks.count(), 1);
}

void BaseEditsTest::focusMovedWhileTheWindowWasInactiveStillLeavesTheEdit() {
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    QTest::keyClicks(Edit, QStringLiteral("12"));
    QWidget Elsewhere;
    Elsewhere.show();
    Elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Elsewhere));
    QSignalSpy Exits(Edit, &TQORBaseEdit::OnExit);
    // While the form is inactive, the edit does not yet learn that it has lost focus. The exit is
    // expected once the form is active again.
    Form.Other->setFocus(); // the form learns of it only when it is active again
    Form.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form.Form));
    QTRY_COMPARE(Exits.count(), 1);
    QCOMPARE(Edit->AsInteger(), 12);
    // On that late exit the value 12 is read and the colour drops from focus back to normal.
    QCOMPARE(Edit->ColorShowing(), clWindow);
}

// ---------------------------------------------------------------------------------------------------------
// Text edit

void BaseEditsTest::leavingTrimsTheText_data() {
    QTest::addColumn<bool>("Leading");
    QTest::addColumn<bool>("Trailing");
    QTest::addColumn<QString>("Left");
    // Only trailing spaces are trimmed by default, as the check on TrimTrailing confirms.
    QTest::newRow("trailing by default") << false << true << "  two words";
    QTest::newRow("both ends") << true << true << "two words";
    QTest::newRow("leading only") << true << false << "two words  ";
    QTest::newRow("neither") << false << false << "  two words  ";
}

void BaseEditsTest::leavingTrimsTheText() {
    QFETCH(bool, Leading);
    QFETCH(bool, Trailing);
    QFETCH(QString, Left);
    TForm Form;
    auto* Edit = Form.Add(new TQOREdit);
    QCOMPARE(Edit->TrimTrailing(), true);
    Edit->SetTrimLeading(Leading);
    Edit->SetTrimTrailing(Trailing);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    QTest::keyClicks(Edit, QStringLiteral("  two words  "));
    Form.Leave(Edit);
    QCOMPARE(Edit->Text(), Left);
    // The edit still reports itself modified after trimming, and AsNullable holds the trimmed
    // text.
    QVERIFY(Edit->isModified());
    QCOMPARE(Edit->AsNullable().Value(), Left.toStdString());
}

void BaseEditsTest::passwordCharacterHidesTheText() {
    TForm Form;
    auto* Edit = Form.Add(new TQOREdit);
    Edit->SetPasswordChar(QLatin1Char('#'));
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    QTest::keyClicks(Edit, QStringLiteral("secret"));
    QCOMPARE(Edit->displayText(), QStringLiteral("######"));
    QCOMPARE(Edit->Text(), QStringLiteral("secret"));
    // A null QChar turns the masking off again, and the real text shows.
    Edit->SetPasswordChar(QChar());
    QCOMPARE(Edit->displayText(), QStringLiteral("secret"));
}

// ---------------------------------------------------------------------------------------------------------
// Colours

void BaseEditsTest::backgroundFollowsTheStateInOrder_data() {
    QTest::addColumn<bool>("Enabled");
    QTest::addColumn<bool>("ReadOnly");
    QTest::addColumn<bool>("Focused");
    QTest::addColumn<bool>("SkipFocusColour");
    QTest::addColumn<TColor>("Expected");
    const TQORColorOptions Defaults;
    // The rows set the order of precedence: disabled before read-only, read-only before focused,
    // focused before normal. A focus colour of clNone falls through to the normal colour.
    QTest::newRow("normal") << true << false << false << false << Defaults.NormalColor;
    QTest::newRow("focused") << true << false << true << false << Defaults.FocusColor;
    QTest::newRow("read-only even when focused") << true << true << true << false << Defaults.ReadOnlyColor;
    QTest::newRow("disabled before read-only") << false << true << false << false << Defaults.DisabledColor;
    QTest::newRow("a focus colour of none passes on")
        << true << false << true << true << Defaults.NormalColor;
}

void BaseEditsTest::backgroundFollowsTheStateInOrder() {
    QFETCH(bool, Enabled);
    QFETCH(bool, ReadOnly);
    QFETCH(bool, Focused);
    QFETCH(bool, SkipFocusColour);
    QFETCH(TColor, Expected);
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    if (SkipFocusColour)
        Form.UICtrl.ColorSettings()->SetFocusColor(clNone);
    Edit->SetReadOnly(ReadOnly);
    Edit->setEnabled(Enabled);
    QVERIFY(Form.Show());
    if (Focused)
        Form.Enter(Edit);
    QCOMPARE(Edit->ColorShowing(), Expected);
    // The reported colour and the painted Base must agree, with system colours resolved through
    // the palette.
    QCOMPARE(Background(Edit), Shown(Expected, Edit));

    // Without active colour settings the edit shows its own colour.
    Edit->SetColor(clYellow);
    // With the colour settings inactive, the edit's own colour wins over every state colour.
    Form.UICtrl.ColorSettings()->SetActive(false);
    QCOMPARE(Edit->ColorShowing(), clYellow);
    QCOMPARE(Background(Edit), QColor(Qt::yellow));
}

void BaseEditsTest::hotTrackingFollowsTheMouse() {
    TForm Form;
    auto* Edit = Form.Add(new TQOREdit);
    QVERIFY(Form.Show());
    QTest::mouseMove(Edit);
    QCOMPARE(Edit->ColorShowing(), clWindow); // hot tracking is off by default
    Form.UICtrl.ColorSettings()->SetShowHotTracking(true);
    // The mouse first goes to Other, so the next move onto the edit is a fresh entry now that hot
    // tracking is on.
    QTest::mouseMove(Form.Other.get());
    QTest::mouseMove(Edit);
    QTRY_COMPARE(Edit->ColorShowing(), TQORColorOptions{}.HotColor);
    QTest::mouseMove(Form.Other.get());
    QTRY_COMPARE(Edit->ColorShowing(), clWindow);
}

void BaseEditsTest::signDifferenceColoursTheFont_data() {
    QTest::addColumn<int>("Value");
    QTest::addColumn<bool>("ShowSignDifference");
    QTest::addColumn<TColor>("Expected");
    // Negative values are shown red and positive ones navy. Zero, or any value with the setting
    // off, keeps the window text colour.
    QTest::newRow("negative") << -5 << true << clRed;
    QTest::newRow("positive") << 5 << true << clNavy;
    QTest::newRow("zero") << 0 << true << clWindowText;
    QTest::newRow("negative without sign difference") << -5 << false << clWindowText;
}

void BaseEditsTest::signDifferenceColoursTheFont() {
    QFETCH(int, Value);
    QFETCH(bool, ShowSignDifference);
    QFETCH(TColor, Expected);
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    Form.UICtrl.ColorSettings()->SetShowSignDifference(ShowSignDifference);
    QSignalSpy SignChanges(Edit, &TQORBaseEdit::OnSignChange);
    Edit->SetAsInteger(Value);
    // The edit starts at zero, so only a nonzero value changes the sign and signals once.
    QCOMPARE(SignChanges.count(), Value != 0 ? 1 : 0);
    QCOMPARE(Edit->palette().color(QPalette::Active, QPalette::Text), Shown(Expected, Edit));
}

void BaseEditsTest::noticesOfTheSettingsAndTheFormatterReachTheEdit() {
    auto Formatter = std::make_unique<TQORFormatter>();
    // The edit has no form here and is wired by hand to a formatter and settings it does not own.
    UseNeutralRecord(*Formatter);
    auto UICtrl = std::make_unique<TQORUICtrl>();
    TQORFloatEdit Edit;
    Edit.SetFormatter(Formatter.get());
    Edit.SetUICtrl(UICtrl.get());
    Edit.SetAsFloat(2.5L);
    Edit.SetReadOnly(true);
    UICtrl->ColorSettings()->SetReadOnlyColor(clAqua);
    // Changing a setting reaches the edit at once: the stored aqua shows as Qt's cyan.
    QCOMPARE(Background(&Edit), QColor(Qt::cyan));
    Formatter->FloatSettings()->SetDecimalPlaces(1);
    // The formatter's change also repaints at once, from four decimals to one.
    QCOMPARE(Edit.text(), QStringLiteral("2.5"));

    // Either may go first; the edit lets go and goes on with its own colour and plain numbers.
    UICtrl.reset();
    // When its settings object is destroyed, the edit's pointer to it is cleared. The same holds
    // for the formatter below.
    QCOMPARE(Edit.UICtrl(), nullptr);
    Formatter.reset();
    QCOMPARE(Edit.Formatter(), nullptr);
    Edit.SetAsFloat(3.25L);
    // Without a formatter, 3.25 shows in the four-decimal form.
    QCOMPARE(Edit.text(), QStringLiteral("3.2500"));
}

void BaseEditsTest::systemColoursFollowTheApplicationPalette() {
    TQORUICtrl UICtrl;
    QWidget Form;
    auto* Edit = new TQOREdit(&Form);
    Edit->SetUICtrl(&UICtrl);
    const QPalette Saved = QApplication::palette();
    // The guard puts the application palette back even if a check fails and returns early, so
    // later tests do not inherit the dark one.
    const auto Restore = qScopeGuard([&Saved] { QApplication::setPalette(Saved); });
    QPalette Dark = Saved;
    Dark.setColor(QPalette::Base, Qt::darkBlue);
    QApplication::setPalette(Dark);
    QTRY_COMPARE(Background(Edit), QColor(Qt::darkBlue));
    // The palette changed but the stored colour did not: clWindow is resolved live against the new
    // palette.
    QCOMPARE(Edit->ColorShowing(), clWindow);
    // A colour of the settings that is a desktop colour follows it too.
    UICtrl.ColorSettings()->SetNormalColor(clBtnFace);
    Dark.setColor(QPalette::Button, Qt::darkGreen);
    QApplication::setPalette(Dark);
    QTRY_COMPARE(Background(Edit), QColor(Qt::darkGreen));
}

REVIZU_TEST_CLASS(BaseEditsTest);
#include "BaseEditsTest.moc"
