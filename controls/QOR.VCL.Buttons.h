// Buttons of the control library: the speed button that repeats its click while held, and the spin button
// pair (up above down) that spin edits embed.
#pragma once

#include "QOR.Classes.h"

#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <string>

namespace qor {

// A flat button that gives the focus to its focus control when pressed and, when repeatable, clicks again
// each time Interval milliseconds pass while it is held down; releasing it is the ordinary last click.
class TQORSpeedButton : public QToolButton {
    Q_OBJECT

public:
    static constexpr int DefaultInterval = 400;

    explicit TQORSpeedButton(QWidget* Parent = nullptr);

    // Milliseconds between repeated clicks; 0 repeats nothing.
    int Interval() const { return FInterval; }
    void SetInterval(int Value);
    bool Repeatable() const { return FRepeatable; }
    void SetRepeatable(bool Value) { FRepeatable = Value; }
    // Observed: takes the focus on a press when it can.
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Value) { FFocusControl = Value; }

    // Runs while the button is held; its timeout is the next repeated click.
    QTimer* RepeatTimer() { return &FRepeatTimer; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void Repeat();

    int FInterval = DefaultInterval;
    bool FRepeatable = false;
    QPointer<QWidget> FFocusControl;
    QTimer FRepeatTimer;
};

// Two repeating speed buttons, up on top and down below, each half the height and overlapping by one pixel.
class TQORSpinButton : public QWidget, public IQORVisualComponent {
    Q_OBJECT

public:
    static constexpr int MinWidth = 15;

    explicit TQORSpinButton(QWidget* Parent = nullptr);

    TQORSpeedButton* UpButton() const { return FUpButton; }
    TQORSpeedButton* DownButton() const { return FDownButton; }

    // Pictures of the two buttons; without one a button shows the style's arrow.
    QIcon UpGlyph() const { return FUpButton->icon(); }
    void SetUpGlyph(const QIcon& Value);
    QIcon DownGlyph() const { return FDownButton->icon(); }
    void SetDownGlyph(const QIcon& Value);
    // How many states a glyph image holds; an icon carries its states itself, so this is kept for callers.
    int UpNumGlyphs() const { return FUpNumGlyphs; }
    void SetUpNumGlyphs(int Value) { FUpNumGlyphs = Value; }
    int DownNumGlyphs() const { return FDownNumGlyphs; }
    void SetDownNumGlyphs(int Value) { FDownNumGlyphs = Value; }

    // Shared by both buttons.
    int Interval() const { return FUpButton->Interval(); }
    void SetInterval(int Value);
    QWidget* FocusControl() const { return FUpButton->FocusControl(); }
    void SetFocusControl(QWidget* Value);

    void SetRight(int Value) override;
    int Right() const override { return x() + width(); }
    void SetBottom(int Value) override;
    int Bottom() const override { return y() + height(); }
    std::string Version() const { return QORLibraryVersion; }

Q_SIGNALS:
    void OnUpClick();
    void OnDownClick();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    // Up and Down click their buttons; Space clicks the one pressed last.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    static void SetGlyph(TQORSpeedButton* Button, const QIcon& Glyph, Qt::ArrowType Arrow);

    TQORSpeedButton* FUpButton;
    TQORSpeedButton* FDownButton;
    TQORSpeedButton* FFocusedButton;
    int FUpNumGlyphs = 1;
    int FDownNumGlyphs = 1;
};

} // namespace qor
