#include "General.Hints.h"

#include "QOR.VCL.Edits.Palette.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QIconEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include <functional>
#include <optional>

namespace revizu {

namespace {

// The delay Qt itself keeps between two tips while one is up.
constexpr int QtShortDelay = 20;
constexpr int TitlePixels = 13;
constexpr int IconSide = 16;

// A picture the style makes only when it is first drawn or measured. The clear button of a search box and
// the extension button of a tool bar are asked for when their control is made but shown only once
// something is typed or the bar is too narrow; making them reads picture files and loads Qt's image
// plugins, which the first window can do without.
class TDeferredIconEngine : public QIconEngine {
public:
    explicit TDeferredIconEngine(std::function<QIcon()> Make) : FMake(std::move(Make)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Icon().actualSize(Size, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Icon().pixmap(Size, 1.0, Mode, State);
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State, qreal Scale) override {
        return Icon().pixmap(Size / Scale, Scale, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return Icon().availableSizes(Mode, State);
    }
    QString key() const override { return QStringLiteral("RevizuDeferred"); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
    bool isNull() override { return false; }

private:
    TDeferredIconEngine(const TDeferredIconEngine&) = default;

    const QIcon& Icon() {
        if (FMake) {
            FIcon = FMake();
            FMake = nullptr;
        }
        return FIcon;
    }

    std::function<QIcon()> FMake;
    QIcon FIcon;
};

// Fusion frames a check box or radio button in a shade of the window colour that can all but vanish (1.2:1
// in the dark style, 1.7:1 in the light ones). Where the box's fill does not stand out from what surrounds
// it either, the frame is drawn again, over Fusion's, in the quietest colour that does. A disabled box may
// fade, and the keyboard focus keeps its own frame.
void FrameIndicator(QStyle::PrimitiveElement Element, const QStyleOption& Option, QPainter& Painter,
                    const QWidget* Widget) {
    const QStyle::State State = Option.state;
    if (!(State & QStyle::State_Enabled) ||
        ((State & QStyle::State_HasFocus) && (State & QStyle::State_KeyboardFocusChange)))
        return;
    // In a list the box sits on the list's background, elsewhere on the window's.
    const bool InList = qobject_cast<const QAbstractItemView*>(Widget) != nullptr;
    const QPalette& Palette = Option.palette;
    const QColor Around = Palette.color(InList ? QPalette::Base : QPalette::Window);
    if (qor::ContrastRatio(Palette.color(QPalette::Base), Around) >= qor::IndicatorContrast)
        return;
    const QColor Ink = Palette.color(InList ? QPalette::Text : QPalette::WindowText);
    const bool Round = Element == QStyle::PE_IndicatorRadioButton;
    // A circle of one pixel is smoothed across two: it aims higher, so that its pixels still stand out.
    const double Aim = Round ? qor::IndicatorContrast * 1.25 : qor::IndicatorContrast;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(qor::LegibleMix(Around, Ink, Around, Aim));
    // Fusion's frame: a one-pixel line along the inside of the indicator's square.
    const QRectF Frame = QRectF(Option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (Round)
        Painter.drawEllipse(Frame);
    else
        Painter.drawRect(Frame);
    Painter.restore();
}

} // namespace

TRevizuStyle::TRevizuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TRevizuStyle::SetToolTipDelays(int WakeUp, int FallAsleep) {
    FWakeUp = WakeUp;
    FFallAsleep = FallAsleep;
}

int TRevizuStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                            QStyleHintReturn* ReturnData) const {
    if (Hint == SH_ToolTip_WakeUpDelay)
        return FWakeUp;
    if (Hint == SH_ToolTip_FallAsleepDelay)
        return FFallAsleep;
    return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
}

void TRevizuStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                                 const QWidget* Widget) const {
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
    // A list's check boxes come here too: Fusion draws them as check boxes.
    if ((Element == PE_IndicatorCheckBox || Element == PE_IndicatorRadioButton) && Option != nullptr &&
        Painter != nullptr)
        FrameIndicator(Element, *Option, *Painter, Widget);
}

QIcon TRevizuStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option,
                                 const QWidget* Widget) const {
    if (Which != SP_LineEditClearButton && Which != SP_ToolBarHorizontalExtensionButton &&
        Which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(Which, Option, Widget);
    // The picture depends only on the writing direction of the option (or of the application).
    std::optional<QStyleOption> Kept;
    if (Option != nullptr)
        Kept = *Option;
    QPointer<QStyle> Base = baseStyle();
    return QIcon(new TDeferredIconEngine([Base, Which, Kept] {
        return Base ? Base->standardIcon(Which, Kept ? &*Kept : nullptr, nullptr) : QIcon();
    }));
}

THintCtrl::THintCtrl() {
    FShortTimer.setSingleShot(true);
    connect(&FShortTimer, &QTimer::timeout, this, &THintCtrl::ShowPending);
    qApp->installEventFilter(this);
}

THintCtrl::~THintCtrl() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void THintCtrl::SetEnabled(bool Value) {
    FEnabled = Value;
    if (!FEnabled)
        QToolTip::hideText();
}

void THintCtrl::SetPauses(int Pause, int HidePause, int ShortPause) {
    FHidePause = HidePause;
    FShortPause = ShortPause;
    // While a tip is up, the next comes after the short pause rather than the full one.
    if (auto* Style = qobject_cast<TRevizuStyle*>(QApplication::style()))
        Style->SetToolTipDelays(Pause, HidePause);
}

void THintCtrl::SetLook(const QColor& Background, const QColor& Text, const QString& FontName, int FontSize) {
    QPalette Palette = QToolTip::palette();
    if (Background.isValid())
        Palette.setColor(QPalette::ToolTipBase, Background);
    if (Text.isValid())
        Palette.setColor(QPalette::ToolTipText, Text);
    // The background stays as chosen; text that would not read on it (a preset's white on a pale face, a
    // user's pair) turns black or white.
    const QColor Shown =
        qor::LegibleText(Palette.color(QPalette::ToolTipText), Palette.color(QPalette::ToolTipBase));
    Palette.setColor(QPalette::ToolTipText, Shown);
    QToolTip::setPalette(Palette);
    QFont Font = QToolTip::font();
    if (!FontName.isEmpty())
        Font.setFamily(FontName);
    if (FontSize > 0)
        Font.setPointSize(FontSize);
    QToolTip::setFont(Font);
    FTitleFont = FontName;
    FTitleColor = Shown;
}

QString THintCtrl::TipHtml(const QString& Hint) const {
    const QString Colour =
        FTitleColor.isValid() ? QStringLiteral("color:%1;").arg(FTitleColor.name()) : QString();
    return QStringLiteral(
               "<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
               "<td valign=\"middle\"><img src=\":/pictures/Info24.svg\" width=\"%1\" height=\"%1\"></td>"
               "<td valign=\"middle\">&nbsp;<span style=\"font-family:'%2'; font-size:%3px; "
               "font-weight:bold; %4\">%5</span></td></tr></table>"
               "<div style=\"white-space:nowrap\">%6</div>")
        .arg(IconSide)
        .arg(FTitleFont.toHtmlEscaped())
        .arg(TitlePixels)
        .arg(Colour, QString::fromUtf8(DefaultTitle), Hint);
}

bool THintCtrl::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::ToolTip || !Watched->isWidgetType())
        return false;
    if (!FEnabled) {
        QToolTip::hideText();
        return true;
    }
    auto* Widget = static_cast<QWidget*>(Watched);
    const auto* Help = static_cast<QHelpEvent*>(Event);
    const QString Hint = HintAt(Widget, Help->pos());
    // A widget without a tip of its own lets the event pass to its parent, which may have one.
    if (Hint.isEmpty())
        return false;
    const bool Moving = QToolTip::isVisible() && QToolTip::text() != TipHtml(Hint);
    if (Moving && FShortPause > QtShortDelay) {
        FPendingWidget = Widget;
        FPendingPos = Help->globalPos();
        FShortTimer.start(FShortPause - QtShortDelay);
        return true;
    }
    return ShowTip(Widget, Help->globalPos());
}

QString THintCtrl::HintAt(const QWidget* Widget, const QPoint& Pos) {
    // The items of a list carry tips of their own.
    if (const auto* View = qobject_cast<const QAbstractItemView*>(Widget->parentWidget());
        View != nullptr && View->viewport() == Widget) {
        const QString ItemHint = View->indexAt(Pos).data(Qt::ToolTipRole).toString();
        if (!ItemHint.isEmpty())
            return ItemHint;
    }
    return Widget->toolTip();
}

bool THintCtrl::ShowTip(QWidget* Widget, const QPoint& GlobalPos) {
    const QString Hint = HintAt(Widget, Widget->mapFromGlobal(GlobalPos));
    if (!Hint.isEmpty())
        QToolTip::showText(GlobalPos, TipHtml(Hint), Widget, QRect(), FHidePause);
    return true;
}

void THintCtrl::ShowPending() {
    QWidget* Widget = FPendingWidget;
    if (Widget == nullptr || !FEnabled || !Widget->isVisible())
        return;
    // Only when the pointer is still over the widget the tip belongs to.
    const QWidget* Under = QApplication::widgetAt(QCursor::pos());
    if (Under != nullptr && (Under == Widget || Widget->isAncestorOf(Under)))
        ShowTip(Widget, FPendingPos);
}

} // namespace revizu
