/*
 * A speed button that passes the focus to another widget and repeats its click on a timer, and a
 * spin button made of two of them. A press on a repeatable button starts the timer, each timeout
 * clicks while the button is still down, and the release stops the timer before the final click.
 * The spin button turns its halves' clicks and the arrow keys into its own two signals.
 */
#include "QOR.VCL.Buttons.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qor {

TQORSpeedButton::TQORSpeedButton(QWidget* Parent) : QToolButton(Parent) {
    // The button never takes the focus itself; a press hands it to the focus control instead.
    setFocusPolicy(Qt::NoFocus);
    FRepeatTimer.setInterval(FInterval);
    connect(&FRepeatTimer, &QTimer::timeout, this, &TQORSpeedButton::Repeat);
}

void TQORSpeedButton::SetInterval(int Value) {
    // Negative intervals become 0, which mousePressEvent treats as no repeat.
    FInterval = std::max(0, Value);
    FRepeatTimer.setInterval(FInterval);
}

void TQORSpeedButton::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && FFocusControl != nullptr && FFocusControl->isEnabled() &&
        FFocusControl->isVisible() && FFocusControl->focusPolicy() != Qt::NoFocus) {
        FFocusControl->setFocus(Qt::MouseFocusReason);
    }
    QToolButton::mousePressEvent(Event);
    // Checked after the base press has set the down state; the first repeat comes one Interval
    // after the press, 400 ms by default.
    if (Event->button() == Qt::LeftButton && FRepeatable && FInterval > 0 && isDown()) {
        FRepeatTimer.start();
    }
}

void TQORSpeedButton::mouseReleaseEvent(QMouseEvent* Event) {
    // Stopped before the base release emits the last click, so no timeout can add a click after
    // it.
    FRepeatTimer.stop();
    QToolButton::mouseReleaseEvent(Event);
}

// Only while the button is still held down (the pointer kept on it).
void TQORSpeedButton::Repeat() {
    // Once the pointer leaves the held button, the timer stops and only a new press restarts it.
    if (!isDown()) {
        FRepeatTimer.stop();
        return;
    }
    Q_EMIT clicked();
}

// ---------------------------------------------------------------------------------------------------------

TQORSpinButton::TQORSpinButton(QWidget* Parent)
    : QWidget(Parent), FUpButton(new TQORSpeedButton(this)), FDownButton(new TQORSpeedButton(this)),
      FFocusedButton(FUpButton) {
    setFocusPolicy(Qt::TabFocus);
    setMinimumWidth(MinWidth);
    for (TQORSpeedButton* Button : {FUpButton, FDownButton}) {
        Button->SetRepeatable(true);
        connect(Button, &TQORSpeedButton::pressed, this, [this, Button] { FFocusedButton = Button; });
    }
    SetGlyph(FUpButton, {}, Qt::UpArrow);
    SetGlyph(FDownButton, {}, Qt::DownArrow);
    connect(FUpButton, &TQORSpeedButton::clicked, this, &TQORSpinButton::OnUpClick);
    connect(FDownButton, &TQORSpeedButton::clicked, this, &TQORSpinButton::OnDownClick);
    resize(20, 25);
}

void TQORSpinButton::SetGlyph(TQORSpeedButton* Button, const QIcon& Glyph, Qt::ArrowType Arrow) {
    Button->setIcon(Glyph);
    Button->setArrowType(Glyph.isNull() ? Arrow : Qt::NoArrow);
}

void TQORSpinButton::SetUpGlyph(const QIcon& Value) {
    SetGlyph(FUpButton, Value, Qt::UpArrow);
}

void TQORSpinButton::SetDownGlyph(const QIcon& Value) {
    SetGlyph(FDownButton, Value, Qt::DownArrow);
}

void TQORSpinButton::SetInterval(int Value) {
    FUpButton->SetInterval(Value);
    FDownButton->SetInterval(Value);
}

void TQORSpinButton::SetFocusControl(QWidget* Value) {
    FUpButton->SetFocusControl(Value);
    FDownButton->SetFocusControl(Value);
}

void TQORSpinButton::SetRight(int Value) {
    if (Value != Right()) {
        // With a width of 20, SetRight(100) moves x to 80.
        move(Value - width(), y());
    }
}

void TQORSpinButton::SetBottom(int Value) {
    if (Value != Bottom()) {
        move(x(), Value - height());
    }
}

void TQORSpinButton::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    const int Half = height() / 2;
    // For a height of 25, Half is 12: the up button covers rows 0 to 12 and the down button rows
    // 12 to 24, sharing row 12.
    FUpButton->setGeometry(0, 0, width(), Half + 1);
    FDownButton->setGeometry(0, Half, width(), height() - Half);
}

void TQORSpinButton::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Up:
        FUpButton->click();
        break;
    case Qt::Key_Down:
        FDownButton->click();
        break;
    case Qt::Key_Space:
        FFocusedButton->click();
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    // Only the three handled keys are accepted here; other keys go to QWidget.
    Event->accept();
}

} // namespace qor
