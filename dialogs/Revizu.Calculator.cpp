/*
 * A calculator dialog that builds its value display, tool row and keypad from the tables of
 * Revizu.Calculator.Keys, places them in RedrawCalc, and drives a shared TQORCalculator engine.
 * While it is open it takes over the engine's three change notices so the displays follow the
 * engine, and it restores the earlier handlers in its destructor. An application-wide event filter
 * sees each key and mouse press in the window: mouse presses send the focus back to the panel,
 * whose focus proxy is the value display, and keys become clicks on buttons found by object name.
 */
#include "Revizu.Calculator.h"

#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.Edits.h"
#include "QOR.VCL.SpinEdits.h"
#include "QOR.VCL.UICtrls.EditRules.h"
#include "Revizu.Accessible.h"
#include "Revizu.Calculator.Keys.h"
#include "Revizu.Pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include <algorithm>

namespace revizu {

namespace {

// Sizes of the keypad; RedrawCalc places everything from the sizes these give the controls.
constexpr QSize KeySize(54, 38);
constexpr int ToolHeight = 34;
constexpr int Margin = 8;
constexpr int Gap = 4;
// The function keys stand a little apart from the digits.
constexpr int BlockGap = 10;
constexpr int ValueDisplayPoints = 16;
constexpr int MemoryDisplayPoints = 9;
constexpr int ToolIconSide = 22;

// Both displays and the error label use Tahoma; only their point sizes differ.
QFont DisplayFont(int Points) {
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(Points);
    return Font;
}

// A caption before a field, right-aligned against it; a click on it goes to the field.
QLabel* MakeCaption(QWidget* Parent, const char* Name, const char* Text, QWidget* Field) {
    auto* Caption = new QLabel(QString::fromUtf8(Text), Parent);
    Caption->setObjectName(QString::fromUtf8(Name));
    Caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy makes a click on the caption, or its mnemonic, move the focus to Field.
    Caption->setBuddy(Field);
    return Caption;
}

Qt::KeyboardModifiers Modifiers(const QKeyEvent* Key) {
    // Only Shift, Ctrl, Alt and Meta are kept, so a key on the numeric keypad passes the exact
    // modifier tests in FormKeyDown like its main-keyboard twin.
    return Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

// The engine's handlers as they were before this window took them over, kept so the destructor can
// put them back.
struct TCalculatorForm::TNotices {
    qor::TNotifyEvent Display;
    qor::TNotifyEvent Memory;
    qor::TNotifyEvent DecimalPlaces;
};

TCalculatorForm::TCalculatorForm(qor::TQORCalculator& Calculator, qor::TQORFormatter& Formatter,
                                 const TRevizuLook& Look, QWidget* Parent)
    : QDialog(Parent), FCalculator(Calculator), FFormatter(Formatter) {
    setObjectName(QStringLiteral("CalculatorForm"));
    WatchAccessibleTexts();
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFont(Look.Font());

    CalcPanel = new QWidget(this);
    CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    CalcPanel->setAccessibleName(QStringLiteral("Keypad"));
    CalcPanel->setFont(Look.Font());

    // The separator is read once, before BuildKeypad captions PointBtn with it; FormKeyPress also
    // matches typed text against it.
    FDecimalSeparator = QString::fromStdString(qor::QOREditFormatSettings(&FFormatter).DecimalSeparator);
    BuildDisplays(Look);
    BuildTools(Look);
    BuildKeypad(Look);
    // The keyboard goes to the value display, the keys acting through the window's own filter: a screen
    // reader then reads the value where the focus is, and hears each result as the display changes.
    CalcPanel->setFocusProxy(ValueDisplay);
    // BuildDisplays gave the display NoFocus; it is raised to StrongFocus here so the panel's
    // focus proxy can give it the keyboard.
    ValueDisplay->setFocusPolicy(Qt::StrongFocus);

    // The notices are taken before the first updates, so every later engine change reaches this
    // window; the three Update calls fill the displays and the spin from the engine's current
    // state.
    TakeEngineNotices();
    UpdateDecimalPlaces();
    UpdateMemory();
    UpdateDisplay();
    ShowToggles();

    // The filter on qApp sees events for every widget; eventFilter itself keeps only those of this
    // window.
    qApp->installEventFilter(this);
    RedrawCalc();
    // Runs last, once every control exists and has its hint, so descriptions can come from group
    // captions and names.
    DescribeControls(this);
}

TCalculatorForm::~TCalculatorForm() {
    // The filter goes first, so no event reaches the form while its members are torn down.
    qApp->removeEventFilter(this);
    // The spin may still have the keyboard and report leaving it while the window's controls go.
    disconnect(DPSpin, nullptr, this, nullptr);
    // Restores the handlers saved by TakeEngineNotices, which the constructor always calls, so
    // FSavedNotices is set here.
    GiveEngineNoticesBack();
}

void TCalculatorForm::BuildDisplays(const TRevizuLook& Look) {
    const auto MakeDisplay = [&](const char* Name, const char* Hint, int Points) {
        auto* Display = new qor::TQOREdit(CalcPanel);
        Display->setObjectName(QString::fromUtf8(Name));
        Display->SetFormatter(&FFormatter);
        Display->SetReadOnly(true);
        Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Display->setFocusPolicy(Qt::NoFocus);
        Display->setFont(DisplayFont(Points));
        SetHint(Display, QString::fromUtf8(Hint), Look.ShowHints);
        // The value display, above MemoryDisplayPoints, gets 8 extra pixels of height; the memory
        // display gets none.
        Display->resize(Display->width(),
                        Display->sizeHint().height() + (Points > MemoryDisplayPoints ? 8 : 0));
        return Display;
    };
    ValueDisplay = MakeDisplay("ValueDisplay", "Value", ValueDisplayPoints);
    MemoryDisplay = MakeDisplay("MemoryDisplay", "Memory", MemoryDisplayPoints);
    MemoryLabel = MakeCaption(CalcPanel, "MemoryLabel", "Memory", MemoryDisplay);
    // A child of the value display, so the geometry ShowError gives it is in the display's
    // coordinates; mouse presses pass through to the display.
    ErrorLabel = new QLabel(ValueDisplay);
    ErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    ErrorLabel->setTextFormat(Qt::PlainText);
    ErrorLabel->setFont(DisplayFont(MemoryDisplayPoints));
    ErrorLabel->setForegroundRole(QPalette::Text);
    ErrorLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ErrorLabel->hide();
    // The displays and the spin are read-only fields, shown on the read-only colour.
    Look.PaintReadOnly(CalcPanel);
}

void TCalculatorForm::BuildTools(const TRevizuLook& Look) {
    for (const TToolKey& Key : ToolKeys) {
        auto* Button = new QToolButton(CalcPanel);
        // The object name is the only link to the button: connects, layout and key handling find
        // it again through Button.
        Button->setObjectName(QString::fromUtf8(Key.Name));
        Button->setIcon(RevizuPicture(QString::fromUtf8(Key.Picture)));
        Button->setIconSize(QSize(ToolIconSide, ToolIconSide));
        SetHint(Button, QString::fromUtf8(Key.Hint), Look.ShowHints);
        Button->setFocusPolicy(Qt::NoFocus);
        Button->resize(KeySize.width(), ToolHeight);
    }
    connect(Button("CopyBtn"), &QAbstractButton::clicked, this, &TCalculatorForm::CopyValue);
    connect(Button("PasteBtn"), &QAbstractButton::clicked, this, &TCalculatorForm::PasteValue);
    // Cancel and Exit differ only in the flag passed to Close.
    connect(Button("CancelBtn"), &QAbstractButton::clicked, this, [this] { Close(true); });
    connect(Button("ExitBtn"), &QAbstractButton::clicked, this, [this] { Close(false); });

    DPSpin = new qor::TQORSpinEdit(CalcPanel);
    DPSpin->setObjectName(QStringLiteral("DPSpin"));
    DPSpin->SetMinValue(0);
    // Values are held to 0..MaxDecimalPlaces by the spin's range.
    DPSpin->SetMaxValue(qor::TQORFloatFormatter::MaxDecimalPlaces);
    DPSpin->SetAlignment(Qt::AlignCenter);
    // Only the arrows change the decimals.
    DPSpin->SetEditorEnabled(false);
    SetHint(DPSpin, QStringLiteral("Decimal Places"), Look.ShowHints);
    DPLabel = MakeCaption(CalcPanel, "DPLabel", "Decimals", DPSpin);
    DPSpin->resize(DPSpin->width(), ToolHeight);
    // Each step applies the decimals at once, and leaving the spin applies a value set any other
    // way.
    connect(DPSpin, &qor::TQORSpinEdit::OnUpClick, this, &TCalculatorForm::DPSpinExit);
    connect(DPSpin, &qor::TQORSpinEdit::OnDownClick, this, &TCalculatorForm::DPSpinExit);
    connect(DPSpin, &qor::TQORBaseEdit::OnExit, this, &TCalculatorForm::DPSpinExit);
}

void TCalculatorForm::BuildKeypad(const TRevizuLook& Look) {
    for (const TKeypadKey& Key : KeypadKeys) {
        auto* Button = new QToolButton(CalcPanel);
        Button->setObjectName(QString::fromUtf8(Key.Name));
        Button->setText(QString::fromUtf8(Key.Caption));
        if (Key.Hint != nullptr)
            SetHint(Button, QString::fromUtf8(Key.Hint), Look.ShowHints);
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setFont(KeyFont(Key.Group));
        Button->setPalette(KeyPalette(palette(), Key.Group));
        Button->resize(KeySize);
        // Op is captured by value. Each click performs it on the engine, then refreshes the angle
        // caption and the inverse check, which the operation may have changed.
        const qor::TQORCalcOp Op = Key.Op;
        connect(Button, &QAbstractButton::clicked, this, [this, Op] {
            FCalculator.Perform(Op);
            ShowToggles();
        });
    }
    // The table's "." caption is replaced by the separator in use now that every keypad button
    // exists.
    Button("PointBtn")->setText(FDecimalSeparator);
    // The inverse toggle shows whether it is on.
    Button("InvBtn")->setCheckable(true);
}

QAbstractButton* TCalculatorForm::Button(std::string_view Name) const {
    // Only direct children of the panel are searched; a name not found gives null, which Click
    // checks for.
    return CalcPanel->findChild<QAbstractButton*>(
        QString::fromUtf8(Name.data(), static_cast<int>(Name.size())), Qt::FindDirectChildrenOnly);
}

void TCalculatorForm::RedrawCalc() {
    const QAbstractButton* Seven = Button("SevenBtn");
    // At a large font the keys widen until the captions beside them fit, rather than cut them.
    const int KeyWidth = std::max({Seven->width(), DPLabel->sizeHint().width(),
                                   (MemoryLabel->sizeHint().width() + Gap) / MemoryLabelSpan + 1 - Gap});
    const int KeyHeight = Seven->height();
    const int ColumnPitch = KeyWidth + Gap;
    const int RowPitch = KeyHeight + Gap;
    // Six columns with five gaps between them and a margin each side: at KeyWidth 54, 6 * 58 - 4 +
    // 16 = 360.
    const int ClientWidth = 6 * ColumnPitch - Gap + 2 * Margin;
    const int InnerWidth = ClientWidth - 2 * Margin;
    const auto Left = [&](int Column) { return Margin + Column * ColumnPitch; };
    const auto Width = [&](int Span) { return Span * ColumnPitch - Gap; };

    ValueDisplay->setGeometry(Margin, Margin, InnerWidth, ValueDisplay->height());
    // The display's width has just changed, so the error label is fitted again to the new room.
    ShowError();

    // QRect::bottom is the last row inside the rectangle, so one is added before the gap.
    const int ToolTop = ValueDisplay->geometry().bottom() + 1 + Gap;
    // The tool row is as tall as its tallest member, the spin included.
    int ToolRowHeight = DPSpin->height();
    for (const TToolKey& Key : ToolKeys) {
        QAbstractButton* Tool = Button(Key.Name);
        Tool->setGeometry(Left(Key.Column), ToolTop, KeyWidth, Tool->height());
        ToolRowHeight = std::max(ToolRowHeight, Tool->height());
    }
    DPLabel->setGeometry(Left(DPLabelColumn), ToolTop, KeyWidth, ToolRowHeight);
    // The spin is centred vertically in the tool row; the caption fills the row's full height.
    DPSpin->setGeometry(Left(DPSpinColumn), ToolTop + (ToolRowHeight - DPSpin->height()) / 2, KeyWidth,
                        DPSpin->height());

    const int Function1Top = ToolTop + ToolRowHeight + BlockGap;
    // Two function rows take 2 * RowPitch - Gap; at KeyHeight 38 the digit block starts 84 - 4 +
    // 10 = 90 pixels below the first function row.
    const int Digits1Top = Function1Top + 2 * RowPitch - Gap + BlockGap;
    const auto RowTop = [&](TKeyRow Row) {
        // The TKeyRow order matters: rows up to krFunction2 hang from Function1Top, and every
        // later row from Digits1Top.
        return Row <= krFunction2 ? Function1Top + Row * RowPitch : Digits1Top + (Row - krDigits1) * RowPitch;
    };
    for (const TKeypadKey& Key : KeypadKeys) {
        Button(Key.Name)->setGeometry(Left(Key.Column), RowTop(Key.Row), Width(Key.Span), KeyHeight);
    }

    const int MemoryTop = RowTop(krLast) + RowPitch - Gap + BlockGap;
    MemoryLabel->setGeometry(Margin, MemoryTop, Width(MemoryLabelSpan), MemoryDisplay->height());
    // The memory display takes the rest of the inner width after the caption's column: InnerWidth
    // - ColumnPitch.
    MemoryDisplay->setGeometry(Left(MemoryLabelSpan), MemoryTop, InnerWidth - Left(MemoryLabelSpan) + Margin,
                               MemoryDisplay->height());

    const QSize Client(ClientWidth, MemoryTop + MemoryDisplay->height() + Margin);
    CalcPanel->setGeometry(QRect(QPoint(0, 0), Client));
    // The dialog's size is fixed to exactly what the layout needs.
    setFixedSize(Client);
}

// ---------------------------------------------------------------------------------------------------------
// The engine

void TCalculatorForm::TakeEngineNotices() {
    FSavedNotices =
        std::make_unique<TNotices>(TNotices{.Display = FCalculator.OnDisplayChange(),
                                            .Memory = FCalculator.OnMemoryChange(),
                                            .DecimalPlaces = FCalculator.OnDecimalPlacesChange()});
    // These handlers capture this, which is why they must be replaced in the destructor before the
    // window goes.
    FCalculator.OnDisplayChange() = [this](qor::TObject*) { UpdateDisplay(); };
    FCalculator.OnMemoryChange() = [this](qor::TObject*) { UpdateMemory(); };
    FCalculator.OnDecimalPlacesChange() = [this](qor::TObject*) { UpdateDecimalPlaces(); };
}

void TCalculatorForm::GiveEngineNoticesBack() {
    FCalculator.OnDisplayChange() = std::move(FSavedNotices->Display);
    FCalculator.OnMemoryChange() = std::move(FSavedNotices->Memory);
    FCalculator.OnDecimalPlacesChange() = std::move(FSavedNotices->DecimalPlaces);
}

void TCalculatorForm::UpdateDisplay() {
    ValueDisplay->SetText(QString::fromStdString(FCalculator.ValueDisplayed()));
    ShowError();
}

void TCalculatorForm::ShowError() {
    const qor::TQORCalcEngine* Engine = FCalculator.CalcEngine();
    if (!Engine->ShowsError()) {
        ErrorLabel->hide();
        return;
    }
    const QString Message = QString::fromStdString(Engine->LastError());
    // QLineEdit keeps its text this far from the inside of its frame.
    constexpr int TextMargin = 2;
    // With a contents width of 300, Inside is 300 - 6 - 2 = 292 wide; a value text 80 pixels wide
    // leaves 292 - 80 - 4 = 208 for the message.
    const QRect Inside = ValueDisplay->contentsRect().adjusted(TextMargin + Gap, 0, -TextMargin, 0);
    const int Room =
        Inside.width() - ValueDisplay->fontMetrics().horizontalAdvance(ValueDisplay->text()) - Gap;
    // A long message is cut off with an ellipsis to fit the room beside the value, clamped at
    // zero; the full text is kept in the tool tip.
    ErrorLabel->setText(ErrorLabel->fontMetrics().elidedText(Message, Qt::ElideRight, std::max(Room, 0)));
    ErrorLabel->setToolTip(Message);
    ErrorLabel->setGeometry(Inside.left(), Inside.top(), std::max(Room, 0), Inside.height());
    ErrorLabel->show();
}

void TCalculatorForm::UpdateMemory() {
    MemoryDisplay->SetText(QString::fromStdString(FCalculator.CalcEngine()->GetMemoryContents()));
}

void TCalculatorForm::UpdateDecimalPlaces() {
    // SetValue passes through the spin's Constrain, so a formatter value beyond the spin's range
    // is shown constrained.
    DPSpin->SetValue(FFormatter.FloatSettings()->DecimalPlaces());
}

void TCalculatorForm::DPSpinExit() {
    // The spin's value is narrowed to the byte that both the formatter and the engine take.
    const auto Decimals = static_cast<std::uint8_t>(DPSpin->Value());
    FFormatter.FloatSettings()->SetDecimalPlaces(Decimals);
    FCalculator.SetDecimalPlaces(Decimals);
    // The memory display is refreshed here so it shows the memory with the new number of decimals.
    UpdateMemory();
}

void TCalculatorForm::ShowToggles() {
    Button("RadBtn")->setText(QString::fromStdString(FCalculator.CalcEngine()->GetAngleModeStr()));
    Button("InvBtn")->setChecked(FCalculator.CalcEngine()->IsInv());
}

// ---------------------------------------------------------------------------------------------------------
// The clipboard and closing

void TCalculatorForm::CopyValue() {
    QGuiApplication::clipboard()->setText(ValueDisplay->text());
}

void TCalculatorForm::PasteValue() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    if (Data == nullptr || !Data->hasText())
        return;
    // Pasted text goes to the engine as one string rather than as clicks, then the toggles are
    // refreshed.
    FCalculator.CalcEngine()->InputString(Data->text().toStdString());
    ShowToggles();
}

void TCalculatorForm::Close(bool Cancel) {
    // The flag is set before the dialog closes, so it is already in place once exec returns.
    FCancelled = Cancel;
    if (Cancel)
        reject();
    else
        accept();
}

// ---------------------------------------------------------------------------------------------------------
// Keys and the mouse

void TCalculatorForm::Click(std::string_view Name) {
    if (QAbstractButton* Target = Button(Name))
        Target->click();
}

bool TCalculatorForm::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type Type = Event->type();
    // The display takes the focus for a screen reader's sake only: it shows its value unselected.
    if (Type == QEvent::FocusIn && Watched == ValueDisplay)
        QMetaObject::invokeMethod(ValueDisplay, &QLineEdit::deselect, Qt::QueuedConnection);
    if (Type != QEvent::KeyPress && Type != QEvent::MouseButtonPress)
        return QDialog::eventFilter(Watched, Event);
    const auto* Widget = qobject_cast<QWidget*>(Watched);
    // Events for widgets of other windows are passed on untouched.
    if (Widget == nullptr || Widget->window() != this)
        return false;
    if (Type == QEvent::MouseButtonPress) {
        // No key keeps the focus: the keyboard stays with the window (the spin keeps it while it is used).
        if (Widget != DPSpin && !DPSpin->isAncestorOf(Widget))
            CalcPanel->setFocus(Qt::MouseFocusReason);
        // The press is not eaten: the button under the mouse still gets it and clicks.
        return false;
    }
    const auto* Key = static_cast<QKeyEvent*>(Event);
    // FormKeyDown is tried before FormKeyPress; a key neither handles, such as an arrow in the
    // spin, goes on to the focused widget.
    if (!FormKeyDown(Key) && !FormKeyPress(Key))
        return false;
    Event->accept();
    return true;
}

bool TCalculatorForm::FormKeyDown(const QKeyEvent* Key) {
    const Qt::KeyboardModifiers Shift = Modifiers(Key);
    const int Code = Key->key();
    // Enter performs "=" and never reaches the default button or the focused control.
    if (Code == Qt::Key_Return || Code == Qt::Key_Enter) {
        Click("EqualsBtn");
        return true;
    }
    // F10 acts only with no modifier held.
    if (Code == Qt::Key_F10 && Shift == Qt::NoModifier) {
        Click("ExitBtn");
        return true;
    }
    // The keypad's separator key always means the decimal point, whatever character it types.
    if ((Code == Qt::Key_Period || Code == Qt::Key_Comma) && (Key->modifiers() & Qt::KeypadModifier)) {
        Click("PointBtn");
        return true;
    }
    if (Code == Qt::Key_Delete) {
        Click("ClearBtn");
        return true;
    }
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C is not a copy.
    if (Shift == Qt::ControlModifier && (Code == Qt::Key_C || Code == Qt::Key_Insert)) {
        Click("CopyBtn");
        return true;
    }
    if ((Shift == Qt::ControlModifier && Code == Qt::Key_V) ||
        (Shift == Qt::ShiftModifier && Code == Qt::Key_Insert)) {
        Click("PasteBtn");
        return true;
    }
    // Ctrl+X leaves the way ExitBtn does, keeping the result.
    if (Shift == Qt::ControlModifier && Code == Qt::Key_X) {
        Click("ExitBtn");
        return true;
    }
    return false;
}

bool TCalculatorForm::FormKeyPress(const QKeyEvent* Key) {
    // Backspace and Escape are handled before the modifier check, so they act with any modifier
    // held.
    if (Key->key() == Qt::Key_Backspace) {
        Click("BackSpaceBtn");
        return true;
    }
    if (Key->key() == Qt::Key_Escape) {
        Click("CancelBtn");
        return true;
    }
    // Chords with Ctrl, Alt or Meta are left alone; Shift is allowed because it types characters
    // such as '+' and '^'.
    if (Modifiers(Key) & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString Typed = Key->text();
    if (Typed.isEmpty())
        return false;
    if (Typed == QStringLiteral("@")) {
        // The y-th root: the inverse of the power.
        Click("InvBtn");
        Click("PowerBtn");
        return true;
    }
    // Only a single ASCII character is looked up: "x" clicks MultiplyBtn and "e" clicks ExpBtn.
    if (Typed.size() == 1 && Typed.at(0).unicode() < 0x80) {
        if (const char* Name = ButtonOfChar(static_cast<char>(Typed.at(0).unicode()))) {
            Click(Name);
            return true;
        }
    }
    // The separator in use, typed as a character, also clicks PointBtn: a ',' when ',' is the
    // separator.
    if (Typed == FDecimalSeparator) {
        Click("PointBtn");
        return true;
    }
    return false;
}

void TCalculatorForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The panel's focus goes to its proxy, the value display, so a screen reader starts there.
    CalcPanel->setFocus(Qt::ActiveWindowFocusReason);
}

void TCalculatorForm::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    // Minimising the calculator minimises the program: the window it belongs to goes with it.
    if (Event->type() == QEvent::WindowStateChange && isMinimized() && parentWidget() != nullptr)
        parentWidget()->window()->showMinimized();
}

} // namespace revizu
