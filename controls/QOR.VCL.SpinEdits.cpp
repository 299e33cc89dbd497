/*
 * An integer edit held to a range, with a spin button inside its right frame. Every value written
 * goes through Constrain, which hands the range to QORSpinConstrain. Button clicks, the arrow keys
 * and the page keys first read the typed text, then write the stepped value back through
 * SetAsInteger, so the range holds on each of these paths. The button's place and the edit's
 * minimum height are computed on construction and again on resize, font change and style change.
 */
#include "QOR.VCL.SpinEdits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace qor {

namespace {

// The right text margin is this width plus 2, so typed digits never run under the button.
constexpr int ButtonWidth = 16;
// The desktop's thin border, of which the edit's minimum height counts four.
constexpr int SystemBorderHeight = 1;

} // namespace

// The button never takes the focus, so the keyboard stays in the edit; the button is told of this
// edit as its focus control.
TQORSpinEdit::TQORSpinEdit(QWidget* Parent) : TQORIntEdit(Parent), FButton(new TQORSpinButton(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->SetFocusControl(this);
    FButton->setCursor(Qt::ArrowCursor);
    // Both button signals go through UpClick and DownClick, so a click obeys the same read-only
    // check and fires the same signals as an arrow key.
    connect(FButton, &TQORSpinButton::OnUpClick, this, [this] { UpClick(FButton); });
    connect(FButton, &TQORSpinButton::OnDownClick, this, [this] { DownClick(FButton); });
    setTextMargins(0, 0, ButtonWidth + 2, 0);
    KeepMinimumHeight();
    PlaceButton();
}

void TQORSpinEdit::SetEditorEnabled(bool Value) {
    FEditorEnabled = Value;
    SetEditorLocked(!Value);
}

void TQORSpinEdit::SetAsInteger(int Value) {
    TQORIntEdit::SetAsInteger(Constrain(Value));
}

// The value comes in as 64 bits so that a sum past the int limits is constrained before it is
// narrowed to int.
int TQORSpinEdit::Constrain(std::int64_t Value) const {
    return QORSpinConstrain(FRange, Value);
}

void TQORSpinEdit::ReadText() {
    // The base edit's UpdateValue is named directly, bypassing this class's override, so reading
    // the text does not itself write a constrained value back.
    TQORBaseEdit::UpdateValue();
}

void TQORSpinEdit::StepBy(std::int64_t Delta) {
    ReadText();
    // The sum is taken in 64 bits: a value of 2147483647 stepped by 1 gives 2147483648, which
    // Constrain then maps into the range.
    SetAsInteger(Constrain(AsInteger() + Delta));
}

void TQORSpinEdit::UpClick(QObject*) {
    if (ReadOnly()) {
        QApplication::beep();
        return;
    }
    StepBy(FStep);
    Q_EMIT OnUpClick();
    Q_EMIT OnClick();
}

void TQORSpinEdit::DownClick(QObject*) {
    if (ReadOnly()) {
        QApplication::beep();
        return;
    }
    // Negation in 64 bits, so a step of INT_MIN does not overflow as int would.
    StepBy(-std::int64_t{FStep});
    Q_EMIT OnDownClick();
    Q_EMIT OnClick();
}

// Up and Down step and go no further: with arrows as Tab a stepped edit would also lose the focus.
bool TQORSpinEdit::KeyDown(QKeyEvent* Event) {
    // A read-only edit leaves every key, the arrows included, to the base edit.
    if (ReadOnly()) {
        return TQORIntEdit::KeyDown(Event);
    }
    const bool Ctrl = Event->modifiers().testFlag(Qt::ControlModifier);
    switch (Event->key()) {
    case Qt::Key_Up:
        UpClick(this);
        return true;
    case Qt::Key_Down:
        DownClick(this);
        return true;
    case Qt::Key_PageUp:
        ReadText();
        // Ctrl+PageUp jumps straight to MaxValue; plain PageUp asks QORSpinPage for the value a
        // page step up. Either result still passes through Constrain.
        SetAsInteger(Ctrl ? FRange.MaxValue : QORSpinPage(FRange, AsInteger(), FPageStep, true));
        return true;
    case Qt::Key_PageDown:
        ReadText();
        SetAsInteger(Ctrl ? FRange.MinValue : QORSpinPage(FRange, AsInteger(), FPageStep, false));
        return true;
    default:
        return TQORIntEdit::KeyDown(Event);
    }
}

void TQORSpinEdit::UpdateValue() {
    TQORIntEdit::UpdateValue();
    // A null edit stays null; otherwise a typed value is written back constrained, so a typed 150
    // in a 0..100 range is replaced by what Constrain returns.
    if (!Null()) {
        SetAsInteger(FValue);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Layout

// The buttons sit inside the frame at the right; the text stops short of them.
void TQORSpinEdit::PlaceButton() {
    const int Frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    // The height is clamped at zero, so a frame thicker than half the edit gives an empty button
    // rather than a negative size.
    FButton->setGeometry(width() - Frame - ButtonWidth, Frame, ButtonWidth,
                         std::max(0, height() - 2 * Frame));
}

int TQORSpinEdit::WidthForDigits(int Digits) const {
    // The line edit keeps a little room of its own beside the text, and one for the cursor.
    constexpr int LineEditPadding = 6;
    const int Frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QMargins Margins = textMargins();
    // With a frame of 2, margins of 0 and 18, and a '0' 7 pixels wide, three digits need 4 + 18 +
    // 6 + 21 = 49 pixels.
    return 2 * Frame + Margins.left() + Margins.right() + LineEditPadding +
           Digits * fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

void TQORSpinEdit::KeepMinimumHeight() {
    const int FontHeight = fontMetrics().height();
    const int SystemFontHeight = QFontMetrics(QApplication::font()).height();
    // A font 13 high beside a 16-high system font gives 4 + 13 + 13 / 4 + 1 = 21 pixels.
    setMinimumHeight(4 * SystemBorderHeight + FontHeight + std::min(FontHeight, SystemFontHeight) / 4 + 1);
}

void TQORSpinEdit::resizeEvent(QResizeEvent* Event) {
    TQORIntEdit::resizeEvent(Event);
    PlaceButton();
}

void TQORSpinEdit::changeEvent(QEvent* Event) {
    TQORIntEdit::changeEvent(Event);
    // Font and frame width both feed the height and the button's place, so both are recomputed.
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
        KeepMinimumHeight();
        PlaceButton();
    }
}

} // namespace qor
