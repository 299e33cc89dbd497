// The tool tips of the whole application (the hint control): every widget's tool tip is shown as rich
// text under a title line, in the user's tool-tip colours and font, after the user's pauses, and not at
// all while the "Hint State" switch is off. Widgets only set their tool tip text ("<b>", "<br>" allowed).
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QProxyStyle>
#include <QString>
#include <QTimer>

class QHelpEvent;
class QWidget;

namespace revizu {

// Fusion with the application's tool-tip wake-up delays, and check boxes and radio buttons whose frames
// stand out from what surrounds them in every palette.
class TRevizuStyle : public QProxyStyle {
    Q_OBJECT

public:
    TRevizuStyle();

    void SetToolTipDelays(int WakeUp, int FallAsleep);
    int styleHint(StyleHint Hint, const QStyleOption* Option = nullptr, const QWidget* Widget = nullptr,
                  QStyleHintReturn* ReturnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option = nullptr,
                       const QWidget* Widget = nullptr) const override;

private:
    int FWakeUp = 500;
    int FFallAsleep = 2500;
};

class THintCtrl : public QObject {
    Q_OBJECT

public:
    static constexpr const char* DefaultTitle = "Tool Tip";

    // Watches every tool tip of the application while it lives.
    THintCtrl();
    ~THintCtrl() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds: before a tip shows, how long it stays, and before the next one shows while a tip is
    // already up (moving from one control to another).
    void SetPauses(int Pause, int HidePause, int ShortPause);
    // Colours and font of the tip; the title takes the same colour and font name, at its own size.
    void SetLook(const QColor& Background, const QColor& Text, const QString& FontName, int FontSize);

    // The rich text shown for a widget's tool tip Hint.
    QString TipHtml(const QString& Hint) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The tip of Widget at Pos: an item's own tip in a list, else the widget's.
    static QString HintAt(const QWidget* Widget, const QPoint& Pos);
    bool ShowTip(QWidget* Widget, const QPoint& GlobalPos);
    void ShowPending();

    bool FEnabled = true;
    int FHidePause = 2500;
    int FShortPause = 50;
    QString FTitleFont = QStringLiteral("Verdana");
    QColor FTitleColor;
    QTimer FShortTimer;
    QPointer<QWidget> FPendingWidget;
    QPoint FPendingPos;
};

} // namespace revizu
