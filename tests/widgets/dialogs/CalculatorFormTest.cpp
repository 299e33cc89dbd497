// The calculator window over a calculator and formatter of the test's own: keys and buttons reach the
// engine, the ways of closing, the decimals spin, the clipboard, and what lasts from one window to the next.
#include "QOR.Calculator.Engine.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace revizu;

namespace {

// A formatter with the neutral English record and 4 decimals, whatever the machine's locale.
qor::TFormatSettings EnglishRecord() {
    // A default-constructed record is installed. The expected texts, such as "14.5000", and the
    // pasted "1,234.5" rely on its full-stop decimal and comma grouping.
    return {};
}

// The fixture owns one formatter and one calculator that outlive every window the test opens, so
// state left by one window can be checked in the next.
struct TCalcFixture {
    explicit TCalcFixture(const qor::TFormatSettings& Record = EnglishRecord()) {
        Formatter.FormatSettings()->SetFormatSettings(Record);
        Formatter.FloatSettings()->SetDecimalPlaces(4);
        // The calculator is pointed at this fixture's formatter, so its displays use the record
        // and four decimals set just above.
        Calculator.SetFormatter(&Formatter);
    }

    // Opens a window as the program does: the engine cleared and holding Value.
    std::unique_ptr<TCalculatorForm> Open(long double Value) {
        // AllClear drops any pending operation left by an earlier window before Value is set.
        // Memory and angle mode are expected to survive it, as the memory test shows.
        Calculator.CalcEngine()->AllClear();
        Calculator.SetValue(Value);
        // The window is built from the fixture's calculator and formatter. The unique_ptr destroys
        // it when the test's scope ends, which the notices test relies on.
        auto Form = std::make_unique<TCalculatorForm>(Calculator, Formatter);
        Form->show();
        Form->activateWindow();
        return Form;
    }

    // Formatter is declared before Calculator, so it is destroyed after the calculator that points
    // to it.
    qor::TQORFormatter Formatter;
    qor::TQORCalculator Calculator;
};

// Keys as a person types them: to whatever has the keyboard in the window.
QWidget* KeyTarget(TCalculatorForm& Form) {
    // focusWidget gives the child that holds or last held focus even while the window is not yet
    // active; without one, keys go to the form itself.
    QWidget* Focused = Form.focusWidget();
    return Focused != nullptr ? Focused : &Form;
}

void Type(TCalculatorForm& Form, const QString& Keys) {
    QTest::keyClicks(KeyTarget(Form), Keys);
}

void Press(TCalculatorForm& Form, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(Form), Key, Modifiers);
}

void ClickButton(TCalculatorForm& Form, const char* Name) {
    QAbstractButton* Button = Form.Button(Name);
    // On failure, QVERIFY2 marks the test failed and returns from this helper only, naming the
    // missing button.
    QVERIFY2(Button != nullptr, Name);
    QTest::mouseClick(Button, Qt::LeftButton);
}

// A palette of a dark window style, to see the keypad in more than one look.
QPalette DarkPalette() {
    // Only the eight roles set here change; every other role keeps QPalette's defaults.
    QPalette Palette;
    Palette.setColor(QPalette::Window, QColor(0x2b, 0x2f, 0x36));
    Palette.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    Palette.setColor(QPalette::Base, QColor(0x1e, 0x21, 0x26));
    Palette.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    Palette.setColor(QPalette::Button, QColor(0x3a, 0x3f, 0x48));
    Palette.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    Palette.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xd9));
    Palette.setColor(QPalette::HighlightedText, Qt::white);
    return Palette;
}

} // namespace

class CalculatorFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closingTransfersTheValueOrNot_data();
    void closingTransfersTheValueOrNot();
    void enterPerformsEqualsAndLeavesTheWindowOpen();
    void typingAtTwoThreeEqualsGivesTheCubeRoot();
    void everyKeypadButtonReachesTheEngine();
    void theDecimalsSpinChangesBothDisplaysAndTheFormatter();
    void aKeyWithNoValueToShowShowsTheErrorAndItsMessage_data();
    void aKeyWithNoValueToShowShowsTheErrorAndItsMessage();
    void pastingEntersTheNumberOfTheText_data();
    void pastingEntersTheNumberOfTheText();
    void copyPutsTheDisplayOnTheClipboard();
    void memoryAndAngleModeLastIntoTheNextWindow();
    void theEngineNoticesGoBackWhenTheWindowCloses();
    void aCommaDecimalSeparatorIsThePointKey();
    void everyKeyLiesInsideTheWindowApartFromTheOthers();
    void rendersInTwoLooks();
    void theCaptionsFitTheirTextAtALargeFont();
};

// Each window opens at 12.5. "Close" names a key, the close box or a button. "Cancelled" is the
// flag expected from the form, and "Value" is what the calculator holds afterwards.
void CalculatorFormTest::closingTransfersTheValueOrNot_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Close");
    QTest::addColumn<bool>("Cancelled");
    QTest::addColumn<double>("Value");
    QTest::newRow("Exit at once gives the value back") << ""
                                                       << "ExitBtn" << false << 12.5;
    // Without =, closing with F10 gives back the pending entry 2, not 12.5 + 2.
    QTest::newRow("+ 2 without = gives the entry") << "+2"
                                                   << "F10" << false << 2.0;
    QTest::newRow("+ 2 = gives the sum") << "+2="
                                         << "Ctrl+X" << false << 14.5;
    // Escape marks the window cancelled, yet the calculator already holds 14.5 from the =, so
    // callers must read Cancelled to ignore it.
    QTest::newRow("Escape cancels") << "+2="
                                    << "Escape" << true << 14.5;
    QTest::newRow("the Cancel button cancels") << ""
                                               << "CancelBtn" << true << 12.5;
    // 12.5 * 2 = 25, and closing through the close box transfers it without marking the window
    // cancelled.
    QTest::newRow("the close box transfers") << "*2="
                                             << "close" << false << 25.0;
}

void CalculatorFormTest::closingTransfersTheValueOrNot() {
    QFETCH(QString, Typed);
    QFETCH(QString, Close);
    QFETCH(bool, Cancelled);
    QFETCH(double, Value);
    TCalcFixture F;
    const auto Form = F.Open(12.5);
    Type(*Form, Typed);
    // Key names are sent as key presses, "close" calls close(), and any other value is taken as a
    // button's object name.
    if (Close == QLatin1String("F10"))
        Press(*Form, Qt::Key_F10);
    else if (Close == QLatin1String("Ctrl+X"))
        Press(*Form, Qt::Key_X, Qt::ControlModifier);
    else if (Close == QLatin1String("Escape"))
        Press(*Form, Qt::Key_Escape);
    else if (Close == QLatin1String("close"))
        Form->close();
    else
        ClickButton(*Form, Close.toLatin1().constData());
    // Every way of closing hides the window; only Cancelled and the calculator's value tell the
    // ways apart.
    QVERIFY(!Form->isVisible());
    QCOMPARE(Form->Cancelled(), Cancelled);
    QCOMPARE(static_cast<double>(F.Calculator.Value()), Value);
}

// Return performs = and keeps the window open: 12.5 + 2 shows "14.5000". The keypad Enter then
// does the same while the decimals spin holds the focus, giving 14.5 * 2 = "29.0000".
void CalculatorFormTest::enterPerformsEqualsAndLeavesTheWindowOpen() {
    TCalcFixture F;
    const auto Form = F.Open(12.5);
    Type(*Form, QStringLiteral("+2"));
    Press(*Form, Qt::Key_Return);
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("14.5000"));
    // The keypad's Enter too, even while the decimals spin has the keyboard.
    Form->DPSpin->setFocus();
    Type(*Form, QStringLiteral("*2"));
    Press(*Form, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("29.0000"));
}

// The typed sequence gives the cube root of 2, about 1.259921, within 1e-12, shown as "1.2599" at
// four decimals. The inverse button must not be left checked afterwards.
void CalculatorFormTest::typingAtTwoThreeEqualsGivesTheCubeRoot() {
    TCalcFixture F;
    const auto Form = F.Open(0);
    Type(*Form, QStringLiteral("2@3="));
    QVERIFY(std::fabs(static_cast<double>(F.Calculator.Value()) - std::cbrt(2.0)) < 1e-12);
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("1.2599"));
    QVERIFY(!Form->Button("InvBtn")->isChecked());
}

// 7 × 8 = 56 negated gives -56.0000. M+ stores it, C clears the entry, and MR brings -56 back into
// the value while the memory display keeps it.
void CalculatorFormTest::everyKeypadButtonReachesTheEngine() {
    TCalcFixture F;
    const auto Form = F.Open(0);
    // 7 × 8 = , then ± and a memory round: each by its button.
    for (const char* Name :
         {"AllClearBtn", "SevenBtn", "MultiplyBtn", "EightBtn", "EqualsBtn", "ChangeSignBtn"})
        ClickButton(*Form, Name);
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("-56.0000"));
    for (const char* Name : {"MemoryAddBtn", "ClearBtn", "MemoryRecallBtn"})
        ClickButton(*Form, Name);
    QCOMPARE(Form->MemoryDisplay->text(), QStringLiteral("-56.0000"));
    QCOMPARE(static_cast<double>(F.Calculator.Value()), -56.0);
    // The function keys come before their argument: √ 9 = 3.
    for (const char* Name : {"AllClearBtn", "SqRootBtn", "NineBtn", "EqualsBtn"})
        ClickButton(*Form, Name);
    QCOMPARE(static_cast<double>(F.Calculator.Value()), 3.0);
    // The keyboard's own spellings: x multiplies, _ changes the sign, Delete clears.
    Type(*Form, QStringLiteral("a6x7=_"));
    QCOMPARE(static_cast<double>(F.Calculator.Value()), -42.0);
    Press(*Form, Qt::Key_Delete);
    // Delete clears the display to a bare "0", without the formatter's decimals.
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("0"));
}

// The memory holds 1/3 and another float edit shares the formatter. Two clicks on the spin's down
// arrow take it from 4 to 2. Both displays, the formatter, the calculator and that other edit must
// then follow: its "2.25" stays at two decimals, and a later 1/7 shows "0.14".
void CalculatorFormTest::theDecimalsSpinChangesBothDisplaysAndTheFormatter() {
    TCalcFixture F;
    F.Calculator.SetMemory(1.0L / 3);
    const auto Form = F.Open(12.5);
    qor::TQORFloatEdit Elsewhere;
    Elsewhere.SetFormatter(&F.Formatter);
    Elsewhere.SetAsFloat(2.25);
    QCOMPARE(Form->DPSpin->Value(), 4);
    QCOMPARE(Form->MemoryDisplay->text(), QStringLiteral("0.3333"));
    // Typing into the spin is off: only its arrows change it.
    QVERIFY(Form->DPSpin->isReadOnly());
    for (int Step = 0; Step < 2; ++Step)
        QTest::mouseClick(Form->DPSpin->Button()->DownButton(), Qt::LeftButton);
    QCOMPARE(Form->DPSpin->Value(), 2);
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("12.50"));
    QCOMPARE(Form->MemoryDisplay->text(), QStringLiteral("0.33"));
    QCOMPARE(int(F.Formatter.FloatSettings()->DecimalPlaces()), 2);
    QCOMPARE(int(F.Calculator.DecimalPlaces()), 2);
    // The other edit, which showed "2.2500", has been reformatted to two places by the spin change
    // alone.
    QCOMPARE(Elsewhere.text(), QStringLiteral("2.25"));
    Elsewhere.SetAsFloat(1.0L / 7);
    QCOMPARE(Elsewhere.text(), QStringLiteral("0.14"));
    // The spin stops at its limits, the upper one that of every page's decimals.
    for (int Step = 0; Step < 4; ++Step)
        QTest::mouseClick(Form->DPSpin->Button()->DownButton(), Qt::LeftButton);
    // Four more clicks from 2 stop at 0; the last two change nothing.
    QCOMPARE(int(F.Formatter.FloatSettings()->DecimalPlaces()), 0);
    constexpr int Most = qor::TQORFloatFormatter::MaxDecimalPlaces;
    // Most + 1 clicks from 0 would pass Most if there were no limit, so the final value proves the
    // spin stops there.
    for (int Step = 0; Step <= Most; ++Step)
        QTest::mouseClick(Form->DPSpin->Button()->UpButton(), Qt::LeftButton);
    QCOMPARE(Form->DPSpin->Value(), Most);
    QCOMPARE(int(F.Formatter.FloatSettings()->DecimalPlaces()), Most);
    QCOMPARE(int(F.Calculator.DecimalPlaces()), Most);
}

void CalculatorFormTest::aKeyWithNoValueToShowShowsTheErrorAndItsMessage_data() {
    // Buttons are clicked by object name, with function keys before their argument. IgnoreError is
    // set on the calculator. Message is the text the error label must show.
    QTest::addColumn<QStringList>("Buttons");
    QTest::addColumn<bool>("IgnoreError");
    QTest::addColumn<QString>("Message");
    const QStringList RootOfMinusOne{"SqRootBtn", "OneBtn", "ChangeSignBtn", "EqualsBtn"};
    const QStringList InverseOfZero{"ZeroBtn", "InvertBtn"};
    QTest::newRow("root of minus one") << RootOfMinusOne << false << "Square Root of Negative";
    // Even with IgnoreError on, the window still shows "Error!" and the message.
    QTest::newRow("root of minus one ignoring errors") << RootOfMinusOne << true << "Square Root of Negative";
    QTest::newRow("inverse of zero") << InverseOfZero << false << "Division by Zero";
    QTest::newRow("inverse of zero ignoring errors") << InverseOfZero << true << "Division by Zero";
    QTest::newRow("division by zero")
        << QStringList{"FiveBtn", "DivideBtn", "ZeroBtn", "EqualsBtn"} << false << "Division by Zero";
}

// Before any key, the error label is hidden. After the buttons, the display reads "Error!" and the
// label shows the message inside the display, to the left of where "Error!" begins. The next digit
// replaces the error with "2" and hides the label.
void CalculatorFormTest::aKeyWithNoValueToShowShowsTheErrorAndItsMessage() {
    QFETCH(QStringList, Buttons);
    QFETCH(bool, IgnoreError);
    QFETCH(QString, Message);
    TCalcFixture F;
    F.Calculator.SetIgnoreError(IgnoreError);
    auto Form = F.Open(0);
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QVERIFY(Form->ErrorLabel->isHidden());
    for (const QString& Name : Buttons)
        ClickButton(*Form, Name.toLatin1().constData());
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("Error!"));
    QVERIFY(Form->ErrorLabel->isVisible());
    QCOMPARE(Form->ErrorLabel->text(), Message);
    // Inside the display, clear of "Error!" at its right.
    const QRect Display = Form->ValueDisplay->rect();
    QVERIFY(Display.contains(Form->ErrorLabel->geometry()));
    QVERIFY(Form->ErrorLabel->geometry().right() <
            Display.right() - Form->ValueDisplay->fontMetrics().horizontalAdvance(QStringLiteral("Error!")));
    // The next number clears it.
    ClickButton(*Form, "TwoBtn");
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("2"));
    QVERIFY(Form->ErrorLabel->isHidden());
}

void CalculatorFormTest::pastingEntersTheNumberOfTheText_data() {
    // The clipboard text is pasted into a window holding 7, either by Ctrl+V or by the paste
    // button; "Value" is what the calculator holds afterwards.
    QTest::addColumn<QString>("Clipboard");
    QTest::addColumn<bool>("ByButton");
    QTest::addColumn<double>("Value");
    // "1,234.5" is read with the record's comma grouping and full-stop decimal as 1234.5.
    QTest::newRow("grouped number by Ctrl+V") << "1,234.5" << false << 1234.5;
    QTest::newRow("grouped number by the button") << "1,234.5" << true << 1234.5;
    // Text with no number, or with more than one, is refused and leaves the 7 as it was.
    QTest::newRow("no number changes nothing") << "abc" << false << 7.0;
    QTest::newRow("two numbers change nothing") << "5 3" << false << 7.0;
}

void CalculatorFormTest::pastingEntersTheNumberOfTheText() {
    QFETCH(QString, Clipboard);
    QFETCH(bool, ByButton);
    QFETCH(double, Value);
    TCalcFixture F;
    const auto Form = F.Open(7);
    QGuiApplication::clipboard()->setText(Clipboard);
    if (ByButton)
        ClickButton(*Form, "PasteBtn");
    else
        Press(*Form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(static_cast<double>(F.Calculator.Value()), Value);
    // Shift+Insert pastes too; a clipboard without text changes nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    Press(*Form, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(static_cast<double>(F.Calculator.Value()), 5.0);
    // setMimeData takes ownership of Picture. Image data alone offers no text, so Ctrl+V leaves
    // the 5 unchanged.
    auto* Picture = new QMimeData;
    Picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(Picture);
    Press(*Form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(static_cast<double>(F.Calculator.Value()), 5.0);
}

// Ctrl+C, and then Ctrl+Insert, must put exactly the display text on the clipboard, and that text
// must equal the engine's ValueDisplayed string. The clipboard is cleared before each key, so each
// check proves that its own key copied.
void CalculatorFormTest::copyPutsTheDisplayOnTheClipboard() {
    TCalcFixture F;
    const auto Form = F.Open(1234.5);
    QGuiApplication::clipboard()->clear();
    Press(*Form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Form->ValueDisplay->text());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(F.Calculator.ValueDisplayed()));
    QGuiApplication::clipboard()->clear();
    Press(*Form, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Form->ValueDisplay->text());
}

// The first window adds 5 to memory and switches the angle caption from "rad" to "deg", then is
// cancelled and destroyed at the end of the block. The second window shows memory "5.0000" and
// "deg", and sin 30 = 0.5 confirms degrees are really in use.
void CalculatorFormTest::memoryAndAngleModeLastIntoTheNextWindow() {
    TCalcFixture F;
    {
        const auto First = F.Open(5);
        QCOMPARE(First->Button("RadBtn")->text(), QStringLiteral("rad"));
        ClickButton(*First, "MemoryAddBtn");
        ClickButton(*First, "RadBtn");
        QCOMPARE(First->Button("RadBtn")->text(), QStringLiteral("deg"));
        Press(*First, Qt::Key_Escape);
    }
    const auto Second = F.Open(30);
    QCOMPARE(Second->MemoryDisplay->text(), QStringLiteral("5.0000"));
    QCOMPARE(Second->Button("RadBtn")->text(), QStringLiteral("deg"));
    // Degrees really are in use: sin 30 = 0.5.
    Type(*Second, QStringLiteral("a"));
    ClickButton(*Second, "SinBtn");
    Type(*Second, QStringLiteral("30="));
    QCOMPARE(Second->ValueDisplay->text(), QStringLiteral("0.5000"));
}

// While the window is open, typing "12" updates its display without calling the calculator's
// OnDisplayChange. After the window is destroyed, a digit fed to the engine calls it exactly once.
// The memory and decimal-places handlers, never set by the test, must be empty again.
void CalculatorFormTest::theEngineNoticesGoBackWhenTheWindowCloses() {
    TCalcFixture F;
    int Displays = 0;
    F.Calculator.OnDisplayChange() = [&Displays](qor::TObject*) { ++Displays; };
    {
        const auto Form = F.Open(3);
        // The count is reset after Open, so only notices caused by typing are counted.
        Displays = 0;
        Type(*Form, QStringLiteral("12"));
        QCOMPARE(Displays, 0);
        QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("12"));
    }
    F.Calculator.CalcEngine()->InputDigit(4);
    QCOMPARE(Displays, 1);
    QVERIFY(!F.Calculator.OnMemoryChange());
    QVERIFY(!F.Calculator.OnDecimalPlacesChange());
}

// With a comma as the decimal separator, the point button is captioned ",". Typing "1,5" enters
// 1.5, and the keypad full stop also acts as the decimal point, so 1.5 + 2.5 = 4.
void CalculatorFormTest::aCommaDecimalSeparatorIsThePointKey() {
    qor::TFormatSettings Record;
    Record.DecimalSeparator = ",";
    Record.ThousandSeparator = ".";
    TCalcFixture F(Record);
    const auto Form = F.Open(0);
    QCOMPARE(Form->Button("PointBtn")->text(), QStringLiteral(","));
    Type(*Form, QStringLiteral("1,5"));
    QCOMPARE(Form->ValueDisplay->text(), QStringLiteral("1,5"));
    QCOMPARE(static_cast<double>(F.Calculator.Value()), 1.5);
    Type(*Form, QStringLiteral("+2"));
    Press(*Form, Qt::Key_Period, Qt::KeypadModifier);
    Type(*Form, QStringLiteral("5="));
    QCOMPARE(static_cast<double>(F.Calculator.Value()), 4.0);
}

// Only tool buttons whose parent is CalcPanel are counted as keys. Each must lie inside the form's
// rect and overlap no other button in the panel, and there must be 45 of them.
void CalculatorFormTest::everyKeyLiesInsideTheWindowApartFromTheOthers() {
    TCalcFixture F;
    F.Calculator.SetMemory(42);
    const auto Form = F.Open(1234.5);
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    const QRect Client = Form->rect();
    const QList<QAbstractButton*> Buttons = Form->findChildren<QAbstractButton*>();
    int Keys = 0;
    for (const QAbstractButton* Button : Buttons) {
        if (qobject_cast<const QToolButton*>(Button) == nullptr || Button->parentWidget() != Form->CalcPanel)
            continue;
        ++Keys;
        QVERIFY2(Client.contains(Button->geometry()), qPrintable(Button->objectName()));
        // The inner loop checks every button in the panel, tool button or not, so a key may not
        // overlap any of them.
        for (const QAbstractButton* Other : Buttons)
            if (Other != Button && Other->parentWidget() == Form->CalcPanel)
                QVERIFY2(!Button->geometry().intersects(Other->geometry()), qPrintable(Button->objectName()));
    }
    QCOMPARE(Keys, 45);
}

// The first window renders with the application palette. The second renders with the dark palette,
// and both renders must be saved. The previous palette is restored afterwards, so later tests see
// the usual look.
void CalculatorFormTest::rendersInTwoLooks() {
    TCalcFixture F;
    F.Calculator.SetMemory(42);
    const auto Light = F.Open(1234.5);
    QVERIFY(QTest::qWaitForWindowExposed(Light.get()));
    QVERIFY(test::SaveRender(Light.get(), QStringLiteral("CalculatorForm.Light")));

    const QPalette Previous = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    const auto Dark = F.Open(-0.125);
    QVERIFY(QTest::qWaitForWindowExposed(Dark.get()));
    QVERIFY(test::SaveRender(Dark.get(), QStringLiteral("CalculatorForm.Dark")));
    QApplication::setPalette(Previous);
}

void CalculatorFormTest::theCaptionsFitTheirTextAtALargeFont() {
    TCalcFixture F;
    // The window is built directly rather than through Open, so the engine is cleared here.
    F.Calculator.CalcEngine()->AllClear();
    TRevizuLook Look;
    Look.FontSize = 14;
    // Look.FontSize 14 enlarges the window's text. The two captions must then be at least as wide
    // as their text's advance, so nothing is clipped.
    TCalculatorForm Form(F.Calculator, F.Formatter, Look);
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    for (const char* Name : {"DPLabel", "MemoryLabel"}) {
        const auto* Caption = Form.findChild<QLabel*>(QString::fromLatin1(Name));
        QVERIFY(Caption != nullptr);
        QVERIFY2(Caption->width() >= Caption->fontMetrics().horizontalAdvance(Caption->text()), Name);
    }
    test::SaveRender(&Form, QStringLiteral("calculator-font-14"));
}

REVIZU_TEST_CLASS(CalculatorFormTest);
#include "CalculatorFormTest.moc"
