/*
 * Implements the single-line edits. TQORBaseEdit layers a null state, a formatter, shared UI
 * settings and a leave step over QLineEdit, and TQOREdit adds trimming, digits-only input and a
 * password mask. A key press goes first to KeyDown, then to FilterKey, which sorts the key with
 * SortKey and acts on what QORFilterKey decides. Gaining focus records the text for Escape. Losing
 * focus, or Enter, runs the leave processing, which reads the text into FStrValue through
 * ParseValue and redisplays it through FormatValue. RefreshColors recomputes the palette whenever
 * state, sign, hover, focus or the inherited colours change, and leave errors reach the user
 * through one process-wide handler once the event is over.
 */
#include "QOR.VCL.Edits.h"

#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.UICtrls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

#include <exception>
#include <utility>

namespace qor {

namespace {

// One handler for the whole process, created empty on first use; an empty handler means the
// message box.
TQORErrorHandler& ErrorHandler() {
    static TQORErrorHandler Handler;
    return Handler;
}

// Until the application installs its own, a message box shows the text as it is.
void ShowInMessageBox(QWidget* Source, const QString& Message) {
    QMessageBox Box(QMessageBox::Warning, QApplication::applicationDisplayName(), Message, QMessageBox::Ok,
                    Source != nullptr ? Source->window() : nullptr);
    // Plain text, so any markup characters in an error message show literally.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

bool IsKeypadDecimal(const QKeyEvent* Event) {
    return Event->modifiers().testFlag(Qt::KeypadModifier) &&
           (Event->key() == Qt::Key_Period || Event->key() == Qt::Key_Comma);
}

// The order of tests matters. Enter and Escape win whatever the modifiers are, Ctrl+N needs
// exactly Ctrl, and only then is the key sorted into character or control. The keypad flag is
// dropped so keypad keys sort like the main ones.
TQORKeyKind SortKey(const QKeyEvent* Event, const QString& Typed) {
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TQORKeyKind::Enter;
    case Qt::Key_Escape:
        return TQORKeyKind::Escape;
    default:
        break;
    }
    if (Event->key() == Qt::Key_N && Modifiers == Qt::ControlModifier) {
        return TQORKeyKind::CtrlN;
    }
    // Shortcuts and menu keys are no characters (AltGr, which some systems report as Ctrl+Alt, is).
    const bool Ctrl = Modifiers.testFlag(Qt::ControlModifier);
    const bool Alt = Modifiers.testFlag(Qt::AltModifier);
    // Example: Ctrl+C has Ctrl without Alt and is a control key. Ctrl+Alt+Q typing "@" has both,
    // so it counts as a character. Empty text, codes below space and DEL are control keys too.
    if (Ctrl != Alt || Typed.isEmpty() || Typed.at(0) < QChar(' ') || Typed.at(0) == QChar(0x7f)) {
        return TQORKeyKind::Control;
    }
    return TQORKeyKind::Character;
}

// Shows a chosen character for every character of a password field.
class TPasswordStyle : public QProxyStyle {
public:
    explicit TPasswordStyle(QChar Mask) : FMask(Mask) {}

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override {
        if (Hint == SH_LineEdit_PasswordCharacter) {
            // Returns the mask as the character the style hint asks for, in place of the style's
            // own.
            return FMask.unicode();
        }
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }

private:
    QChar FMask;
};

} // namespace

TQORErrorHandler SetQORErrorHandler(TQORErrorHandler Handler) {
    // std::exchange hands back the previous handler, so a caller can restore it later.
    return std::exchange(ErrorHandler(), std::move(Handler));
}

void ShowQORError(QWidget* Source, const QString& Message) {
    if (ErrorHandler()) {
        ErrorHandler()(Source, Message);
    } else {
        ShowInMessageBox(Source, Message);
    }
}

// ---------------------------------------------------------------------------------------------------------

TQORBaseEdit::TQORBaseEdit(QWidget* Parent) : QLineEdit(Parent) {
    RefreshColors();
}

TQORBaseEdit::~TQORBaseEdit() {
    // Detaches from both observed components so neither notifies an edit that no longer exists.
    QORSwitchNotifier(FFormatter, static_cast<TQORFormatter*>(nullptr), this);
    QORSwitchNotifier(FUICtrl, static_cast<TQORUICtrl*>(nullptr), this);
}

// The edit only lets go: a formatter or settings component on its way out is no longer asked.
void TQORBaseEdit::ComponentDestroyed(TComponent* Sender) {
    if (Sender != nullptr && Sender == FFormatter) {
        QORSwitchNotifier(FFormatter, static_cast<TQORFormatter*>(nullptr), this);
    }
    if (Sender != nullptr && Sender == FUICtrl) {
        QORSwitchNotifier(FUICtrl, static_cast<TQORUICtrl*>(nullptr), this);
    }
}

void TQORBaseEdit::ComponentChanged(TComponent* Sender) {
    if (Sender != nullptr && Sender == FFormatter) {
        // The formatter decides how the value and the null text look, so the field is shown again.
        DisplayText();
    }
    if (Sender != nullptr && Sender == FUICtrl) {
        RefreshColors();
    }
}

void TQORBaseEdit::SetFormatter(TQORFormatter* Value) {
    if (Value == FFormatter) {
        return;
    }
    // Detaches from the old formatter and registers with the new one before redisplaying with it.
    QORSwitchNotifier(FFormatter, Value, this);
    DisplayText();
}

void TQORBaseEdit::SetUICtrl(TQORUICtrl* Value) {
    if (Value == FUICtrl) {
        return;
    }
    QORSwitchNotifier(FUICtrl, Value, this);
    RefreshColors();
}

void TQORBaseEdit::SetNull(bool Value) {
    if (Value == FNull) {
        return;
    }
    FNull = Value;
    // Redisplay comes first, so the sign and the OnNullChange handlers see the field as it now
    // shows.
    DisplayText();
    SetSign(ValueSign());
    Q_EMIT OnNullChange();
}

void TQORBaseEdit::Clear() {
    SetNull(true);
    // If the edit was already null, SetNull returns early, yet the field is still blanked.
    // Recording the empty text keeps the field null until the user types.
    FNullShownText.clear();
    ShowText({});
}

void TQORBaseEdit::EndNull() {
    if (FNull) {
        // Does not redisplay, so a caller that follows with its own text avoids flashing the
        // value.
        FNull = false;
        Q_EMIT OnNullChange();
    }
}

void TQORBaseEdit::SetReadOnly(bool Value) {
    if (Value == FReadOnly) {
        return;
    }
    FReadOnly = Value;
    // The widget is read-only while either flag is set, so clearing one leaves the field locked if
    // the other is still on.
    QLineEdit::setReadOnly(FReadOnly || FEditorLocked);
    RefreshColors();
    Q_EMIT OnReadOnlyChange();
}

void TQORBaseEdit::SetEditorLocked(bool Value) {
    // Unlike SetReadOnly, this neither repaints nor signals: the colours follow FReadOnly only.
    FEditorLocked = Value;
    QLineEdit::setReadOnly(FReadOnly || FEditorLocked);
}

void TQORBaseEdit::SetColor(TColor Value) {
    if (Value != FColor) {
        FColor = Value;
        RefreshColors();
    }
}

QString TQORBaseEdit::Text() const {
    // While null the widget shows the null text, but the value read is empty.
    return FNull ? QString() : QLineEdit::text();
}

void TQORBaseEdit::SetText(const QString& Value) {
    // The null state ends first; otherwise DisplayText would show the null text instead of the new
    // value.
    EndNull();
    FStrValue = Value.toStdString();
    ParseValue();
    DisplayText();
    SetSign(ValueSign());
}

TQORVariant TQORBaseEdit::AsVariant() const {
    if (FNull) {
        return {};
    }
    return Text().toStdString();
}

void TQORBaseEdit::SetAsVariant(const TQORVariant& Value) {
    if (std::holds_alternative<std::monostate>(Value)) {
        SetNull(true);
    } else if (const auto* Integer = std::get_if<std::int64_t>(&Value)) {
        SetText(QString::number(*Integer));
    } else if (const auto* Real = std::get_if<long double>(&Value)) {
        // Seventeen significant digits round-trip any double through the text.
        SetText(QString::number(static_cast<double>(*Real), 'g', 17));
    } else {
        SetText(QString::fromStdString(std::get<std::string>(Value)));
    }
}

void TQORBaseEdit::SetRight(int Value) {
    if (Value != Right()) {
        // The width is kept, so the left edge moves: width 100 and Right 300 put x at 200.
        move(Value - width(), y());
    }
}

void TQORBaseEdit::SetBottom(int Value) {
    if (Value != Bottom()) {
        move(x(), Value - height());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Display and the leave processing

void TQORBaseEdit::ShowText(const QString& Value) {
    // Skips setText when the text is already shown, so the cursor and selection are left alone.
    if (QLineEdit::text() != Value) {
        QLineEdit::setText(Value);
    }
}

void TQORBaseEdit::DisplayText() {
    if (FNull) {
        // The null text just shown is remembered so UpdateValue can tell whether the user has
        // replaced it.
        FNullShownText = QString::fromStdString(QORNullText(FFormatter));
        ShowText(FNullShownText);
        return;
    }
    FormatValue();
    ShowText(QString::fromStdString(FStrValue));
}

void TQORBaseEdit::UpdateValue() {
    if (FNull) {
        // A null field keeps its null state until the user replaces what it shows (a paste, a deletion).
        if (QLineEdit::text() == FNullShownText) {
            return;
        }
        EndNull();
    }
    FStrValue = QLineEdit::text().toStdString();
    // The value is parsed before its sign is taken, since ValueSign reads the parsed value.
    ParseValue();
    SetSign(ValueSign());
}

void TQORBaseEdit::LeaveProcessing() {
    // A read-only edit is not read back. It is still repainted and still fires OnExit.
    if (!FReadOnly) {
        UpdateValue();
        DisplayText();
        // Modified only when the text after redisplay differs from the text on entry; a value
        // reformatted to the same text stays unmodified.
        if (QLineEdit::text() != FEntryText) {
            setModified(true);
        }
    }
    RefreshColors();
    Q_EMIT OnExit();
}

// Nothing may escape into the event loop; what goes wrong is shown to the user.
void TQORBaseEdit::RunLeaveProcessing() {
    // Only std::exception is caught here.
    try {
        LeaveProcessing();
    } catch (const std::exception& Error) {
        ReportError(Error.what());
    }
}

void TQORBaseEdit::ReportError(const std::string& Message) {
    // After the event: a dialog opened while the focus moves would take part in the move.
    QTimer::singleShot(0, this, [this, Text = QString::fromStdString(Message)] { ShowQORError(this, Text); });
}

void TQORBaseEdit::RememberEntry() {
    FEntryText = QLineEdit::text();
    FEntryNull = FNull;
}

void TQORBaseEdit::RestoreEntry() {
    if (FNull != FEntryNull) {
        FNull = FEntryNull;
        Q_EMIT OnNullChange();
    }
    if (FNull) {
        // At a null entry, FEntryText is what the field showed, so it becomes the null text again
        // and UpdateValue keeps the null state.
        FNullShownText = FEntryText;
    }
    QLineEdit::setText(FEntryText);
    SetSign(ValueSign());
}

// ---------------------------------------------------------------------------------------------------------
// Colours

// The edit's window and text colours stay the ones it inherits (and follow them when the desktop's or the
// form's colours change); any other colour is set on top, with system colours read from the inherited
// palette.
void TQORBaseEdit::RefreshColors() {
    // setPalette below sends a PaletteChange, and changeEvent answers it by calling here again;
    // the flag stops that recursion.
    if (FRefreshingColors) {
        return;
    }
    FRefreshingColors = true;
    const TQORControlState State{
        .Enabled = isEnabled(), .ReadOnly = FReadOnly, .Focused = FFocused, .MouseOver = FMouseOver};
    FColorShowing = ControlBackgroundColor(FUICtrl, State, FColor);
    // Only numeric edits pass their sign, so the UI settings can colour negatives; other edits
    // always pass 0.
    const TColor FontColor = ControlFontColor(FUICtrl, FNumeric ? FSign : 0, clWindowText);
    // Clearing the own palette first makes palette() return the inherited colours, which system
    // colours are read from.
    setPalette(QPalette());
    const QPalette Inherited = palette();
    QPalette Own;
    // The plain window background keeps the style's own Base and Text.
    if (FColorShowing != clWindow) {
        const QColor Background = QORFieldColor(FColorShowing, Inherited);
        Own.setColor(QPalette::Base, Background);
        if (FontColor == clWindowText) {
            // Only Active and Inactive are set; the Disabled group stays as inherited.
            for (const auto Group : {QPalette::Active, QPalette::Inactive})
                Own.setColor(Group, QPalette::Text,
                             LegibleText(Inherited.color(Group, QPalette::Text), Background));
        }
    }
    // A disabled edit keeps the style's greyed text.
    if (FontColor != clWindowText) {
        Own.setColor(QPalette::Active, QPalette::Text, QORQColor(FontColor, Inherited));
        Own.setColor(QPalette::Inactive, QPalette::Text, QORQColor(FontColor, Inherited));
    }
    setPalette(Own);
    FRefreshingColors = false;
}

void TQORBaseEdit::SetSign(int Sign) {
    if (Sign == FSign) {
        return;
    }
    // The previous sign is kept for numeric subclasses. Every edit repaints on a change, but only
    // numeric ones signal it.
    FPrevSign = FSign;
    FSign = Sign;
    RefreshColors();
    if (FNumeric) {
        Q_EMIT OnSignChange();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Keys

TQORCharRules TQORBaseEdit::CharRules() const {
    return {.AllowAllChars = FAllowAllChars};
}

bool TQORBaseEdit::IsValidChar(const QString& Ch) const {
    return QORIsValidEditChar(CharRules(), Ch.toStdString());
}

TQORKeyContext TQORBaseEdit::KeyContext(const TQORInputOptions& Input) const {
    // ReadOnly is taken from the widget, so an editor lock counts too. Null counts as empty text,
    // and a change in null state alone counts as a change since entry.
    return {.Input = Input,
            .ReadOnly = QLineEdit::isReadOnly(),
            .Null = FNull,
            .Numeric = FNumeric,
            .AllowNegatives = CharRules().AllowNegatives,
            .TextEmpty = FNull || QLineEdit::text().isEmpty(),
            .ChangedSinceEntry = FNull != FEntryNull || QLineEdit::text() != FEntryText};
}

bool TQORBaseEdit::KeyDown(QKeyEvent* Event) {
    const TQORInputOptions Input = ControlInputOptions(FUICtrl);
    // Up and Down act as Tab only without modifiers other than the keypad flag.
    if (Input.ArrowsAsTab && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (Event->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
        if (Event->key() == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
    }
    return false;
}

void TQORBaseEdit::FilterKey(QKeyEvent* Event) {
    const TQORInputOptions Input = ControlInputOptions(FUICtrl);
    QString Typed = Event->text();
    if (Input.NumPadDecimal && IsKeypadDecimal(Event)) {
        // The keypad decimal is replaced by the separator the numbers are read with, whatever key
        // the keyboard layout sent.
        Typed = QString::fromStdString(EditFormatSettings().DecimalSeparator);
    }
    const TQORKeyKind Kind = SortKey(Event, Typed);
    const bool Valid = Kind == TQORKeyKind::Character && IsValidChar(Typed);
    // The key as typed, or the keypad decimal as the separator.
    QKeyEvent Key(Event->type(), Event->key(), Event->modifiers(), Typed, Event->isAutoRepeat(),
                  static_cast<quint16>(Event->count()));
    switch (QORFilterKey(KeyContext(Input), Kind, Typed.toStdString(), Valid)) {
    case TQORKeyAction::Pass:
        // Pass hands on the original event, not the rewritten copy.
        QLineEdit::keyPressEvent(Event);
        return;
    case TQORKeyAction::Swallow:
        if (Kind == TQORKeyKind::Enter) {
            // Enter goes to QLineEdit so it can emit returnPressed and pass the key on.
            QLineEdit::keyPressEvent(Event); // leaves Enter to the window's default button
        }
        return;
    case TQORKeyAction::FocusNext:
        focusNextChild();
        return;
    case TQORKeyAction::LeaveProcessing:
        RunLeaveProcessing();
        // Enter commits: from here Escape returns to what the field holds now, not to its entry.
        RememberEntry();
        selectAll();
        Event->ignore(); // a dialog's default button acts on the value just read
        return;
    case TQORKeyAction::Undo:
        RestoreEntry();
        selectAll();
        return;
    case TQORKeyAction::MakeNull:
        SetNull(true);
        return;
    case TQORKeyAction::Negate:
        NegateValue();
        return;
    case TQORKeyAction::InsertEndingNull:
        EndNull();
        // The null text is removed so the typed character replaces it instead of joining it.
        QLineEdit::setText({});
        [[fallthrough]];
    case TQORKeyAction::Insert:
        QLineEdit::keyPressEvent(&Key);
        // The copy carries the rewritten text; its acceptance is copied back so an unused key
        // still propagates.
        Event->setAccepted(Key.isAccepted());
        return;
    }
}

void TQORBaseEdit::keyPressEvent(QKeyEvent* Event) {
    // Accepted by default; paths such as the Enter commit ignore it afterwards so the window sees
    // the key.
    Event->accept();
    if (!KeyDown(Event)) {
        FilterKey(Event);
    }
}

void TQORBaseEdit::keyReleaseEvent(QKeyEvent* Event) {
    QLineEdit::keyReleaseEvent(Event);
    const bool Digit = Event->key() >= Qt::Key_0 && Event->key() <= Qt::Key_9;
    const bool Plain = (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Regrouping follows only a plain digit key in an editable, non-null field whose settings and
    // subclass both want thousands shown.
    if (!Digit || !Plain || FNull || QLineEdit::isReadOnly() || !ControlInputOptions(FUICtrl).AutoThousands ||
        !ShowsThousands()) {
        return;
    }
    const QString Shown = QLineEdit::text();
    // A lone sign has no digits to group.
    if (Shown == QStringLiteral("+") || Shown == QStringLiteral("-")) {
        return;
    }
    // The cursor keeps its distance from the end. Example with a comma separator: "12345" with the
    // cursor at 3 is 2 from the end; after regrouping "12,345" has length 6, so the cursor goes to
    // 4, still before "45".
    const int FromEnd = static_cast<int>(Shown.size()) - cursorPosition();
    RegroupThousands();
    setCursorPosition(std::max(0, static_cast<int>(QLineEdit::text().size()) - FromEnd));
}

bool TQORBaseEdit::event(QEvent* Event) {
    // The focus moved on while the window was inactive, which sends the edit no focus event.
    if (Event->type() == QEvent::WindowActivate && FFocused && window()->focusWidget() != this) {
        FFocused = false;
        RunLeaveProcessing();
    }
    // Ctrl+N belongs to the edit while it may make the value null, before any shortcut of the window.
    if (Event->type() == QEvent::ShortcutOverride) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (SortKey(Key, Key->text()) == TQORKeyKind::CtrlN && ControlInputOptions(FUICtrl).AllowKbdNull &&
            !QLineEdit::isReadOnly()) {
            // Accepting the override makes Qt deliver Ctrl+N as a key press to the edit instead of
            // firing a shortcut.
            Event->accept();
            return true;
        }
    }
    return QLineEdit::event(Event);
}

// ---------------------------------------------------------------------------------------------------------
// Focus, mouse and state

void TQORBaseEdit::focusInEvent(QFocusEvent* Event) {
    // Coming back to an inactive window is no new entry.
    if (!FFocused) {
        FFocused = true;
        // The entry is recorded only at a real entry, so Escape undoes to what the field held
        // then.
        RememberEntry();
        RefreshColors();
    }
    QLineEdit::focusInEvent(Event);
}

void TQORBaseEdit::focusOutEvent(QFocusEvent* Event) {
    // The base runs first, so QLineEdit finishes its own focus-out handling before the value is
    // read.
    QLineEdit::focusOutEvent(Event);
    // A menu of the edit or another window taking over leaves the focus with the edit.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    // Cleared before the leave step, so RefreshColors inside it paints the unfocused colours.
    FFocused = false;
    RunLeaveProcessing();
}

void TQORBaseEdit::enterEvent(QEnterEvent* Event) {
    FMouseOver = true;
    // Hover may select the hot colour, so the field repaints on entering and leaving.
    RefreshColors();
    QLineEdit::enterEvent(Event);
}

void TQORBaseEdit::leaveEvent(QEvent* Event) {
    FMouseOver = false;
    RefreshColors();
    QLineEdit::leaveEvent(Event);
}

void TQORBaseEdit::mouseDoubleClickEvent(QMouseEvent* Event) {
    QLineEdit::mouseDoubleClickEvent(Event);
    Q_EMIT OnDblClick();
}

void TQORBaseEdit::changeEvent(QEvent* Event) {
    QLineEdit::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::EnabledChange:
        // Enabled state is part of the control state the background is chosen from.
        RefreshColors();
        Q_EMIT OnEnabledChange();
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange: // the inherited colours changed
        RefreshColors();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------

TQOREdit::TQOREdit(QWidget* Parent) : TQORBaseEdit(Parent) {}

// The password style goes before the widget that uses it.
TQOREdit::~TQOREdit() {
    if (FPasswordStyle != nullptr) {
        // Returns the widget to the application style before the unique_ptr destroys the proxy.
        setStyle(nullptr);
    }
}

void TQOREdit::SetPasswordChar(QChar Value) {
    if (Value == FPasswordChar) {
        return;
    }
    FPasswordChar = Value;
    // The old proxy is detached before it is freed. A null character ends the mask and returns to
    // normal echo.
    setStyle(nullptr);
    FPasswordStyle.reset();
    if (FPasswordChar.isNull()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    FPasswordStyle = std::make_unique<TPasswordStyle>(FPasswordChar);
    // A fresh proxy style is created for each mask character, and the widget holds only a pointer;
    // FPasswordStyle keeps it alive.
    setStyle(FPasswordStyle.get());
    setEchoMode(QLineEdit::Password);
}

Nullable<std::string> TQOREdit::AsNullable() const {
    if (Null()) {
        return {};
    }
    return Text().toStdString();
}

void TQOREdit::SetAsNullable(const Nullable<std::string>& Value) {
    if (Value.IsNull()) {
        SetNull(true);
    } else {
        SetText(QString::fromStdString(Value.FValue));
    }
}

TQORCharRules TQOREdit::CharRules() const {
    TQORCharRules Rules = TQORBaseEdit::CharRules();
    // Adds the digits-only rule to the base rules.
    Rules.NumbersOnly = FNumbersOnly;
    return Rules;
}

void TQOREdit::UpdateValue() {
    TQORBaseEdit::UpdateValue();
    if (!Null() && !ReadOnly()) {
        // Trimming runs after the base has read the text. Because this edit's FormatValue does
        // nothing, the trimmed FStrValue is what DisplayText then shows.
        FStrValue = QORTrimEditText(FStrValue, FTrimLeading, FTrimTrailing);
    }
}

} // namespace qor
