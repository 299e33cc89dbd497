/*
 * Builds a navigation bar with two forms, and UpdateCollapsed shows only one of them at a time.
 * The expanded form has a header with the active caption and a collapse button, the stacked panel
 * contents, a drag grip, and the full-size buttons above a row of small ones. The collapsed form
 * is a narrow strip with an expand button, an upward caption and strip buttons. Each panel gets
 * three buttons from NewPanelButton, and UpdateButtons keeps their checked state and full/small
 * visibility in step with FActive and FSplitter. A panel's content can come from MakeContent,
 * which runs the first time the panel is activated or asked for.
 */
#include "Main.NavBar.h"

#include "General.Style.h"
#include "Revizu.SunkenLabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace revizu {

namespace {

// The least height of a panel button; a larger font makes them higher.
constexpr int ButtonHeight = 34;
// Room between a panel button's caption, or its ellipsis, and the button's right edge.
constexpr int ButtonTextMargin = 4;
// Room above and below a panel button's caption when its font sets the button's height.
constexpr int ButtonTextPadding = 8;
// Pixel sizes: full-size and strip icons use IconSide, the small row uses SmallIconSide.
// StripWidth is the fixed width of the collapsed bar.
constexpr int IconSide = 24;
constexpr int SmallIconSide = 18;
constexpr int StripWidth = 38;
constexpr int GripHeight = 7;

// A band in the bar's colour, a little lighter at the top.
void PaintBand(QWidget* Band) {
    // lighter(112) makes the top edge 12% brighter and fades to the plain window colour at the
    // bottom; a Dark line along the bottom row separates the band from what lies below.
    QPainter Painter(Band);
    const QColor Colour = Band->palette().color(QPalette::Window);
    QLinearGradient Gradient(0, 0, 0, Band->height());
    Gradient.setColorAt(0, Colour.lighter(112));
    Gradient.setColorAt(1, Colour);
    Painter.fillRect(Band->rect(), Gradient);
    Painter.setPen(Band->palette().color(QPalette::Dark));
    Painter.drawLine(0, Band->height() - 1, Band->width(), Band->height() - 1);
}

class TBand : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { PaintBand(this); }
};

// The caption of the active panel: in a large font, set smaller and then cut short rather than cut off by
// the bar's edge.
class TCaptionLabel : public QLabel {
public:
    explicit TCaptionLabel(QWidget* Parent) : QLabel(Parent) {
        // Any width the bar leaves beside the collapse button will do.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    // FitText gives back a font and text that fit the contents width. drawItemText with
    // visualAlignment mirrors the alignment in a right-to-left layout.
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        const QRect Area = contentsRect();
        const TFittedText Shown = FitText(font(), text(), Area.width());
        Painter.setFont(Shown.Font);
        style()->drawItemText(&Painter, Area,
                              static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                              palette(), isEnabled(), Shown.Text, foregroundRole());
    }
};

// The caption of the collapsed bar, written upwards.
class TVerticalLabel : public QWidget {
public:
    explicit TVerticalLabel(QWidget* Parent) : QWidget(Parent) {}
    void SetText(const QString& Text) {
        FText = Text;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.setFont(font());
        Painter.setPen(palette().color(QPalette::WindowText));
        // Moving the origin to the bottom-left and turning it by -90 degrees makes x run upwards.
        // The rect is height()-8 long, so right alignment ends the text 8 px below the top edge.
        Painter.translate(0, height());
        Painter.rotate(-90);
        Painter.drawText(QRect(0, 0, height() - 8, width()), Qt::AlignRight | Qt::AlignVCenter, FText);
    }

private:
    QString FText;
};

// A panel button: the bar's colour, the highlight's tint when its panel is active, lighter under the mouse.
class TNavButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        const QPalette& Colours = palette();
        // A hovered button is 10% lighter than its normal colour, whether or not it is checked.
        QColor Back = isChecked() ? ActivePanelColor(Colours) : Colours.color(QPalette::Window);
        if (underMouse())
            Back = Back.lighter(110);
        QLinearGradient Gradient(0, 0, 0, height());
        Gradient.setColorAt(0, Back.lighter(108));
        Gradient.setColorAt(1, Back);
        Painter.fillRect(rect(), Gradient);
        Painter.setPen(Colours.color(QPalette::Dark));
        Painter.drawLine(0, 0, width(), 0);
        // The checked background is tinted, so its text colour is chosen with ReadableOn against
        // it; unchecked buttons use the normal window text.
        const QColor Text = isChecked() ? ReadableOn(Back) : Colours.color(QPalette::WindowText);
        const int Side = iconSize().height();
        // Small and strip buttons keep QToolButton's default icon-only style and get a centred
        // icon. Full-size buttons are text-beside-icon, so their icon sits 6 px from the left and
        // the text starts 6 px after it.
        const int IconLeft = toolButtonStyle() == Qt::ToolButtonIconOnly ? (width() - Side) / 2 : 6;
        icon().paint(&Painter, QRect(IconLeft, (height() - Side) / 2, Side, Side));
        if (toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        const QRect TextArea = rect().adjusted(IconLeft + Side + 6, 0, 0, 0);
        const TFittedText Shown = FitText(font(), text(), TextArea.width() - ButtonTextMargin);
        Painter.setPen(Text);
        Painter.setFont(Shown.Font);
        Painter.drawText(TextArea, Qt::AlignLeft | Qt::AlignVCenter, Shown.Text);
    }
};

} // namespace

// The splitter above the panel buttons: dragging it up shows more of them at full size, down fewer.
class TNavGrip : public TBand {
public:
    // Position and SetPosition are callbacks into the bar: the constructor binds them to reading
    // FSplitter and to SetSplitterPosition, which clamps.
    TNavGrip(QWidget* Parent, std::function<int()> Position, std::function<void(int)> SetPosition)
        : TBand(Parent), FPosition(std::move(Position)), FSetPosition(std::move(SetPosition)) {
        setObjectName(QStringLiteral("NavGrip"));
        setFixedHeight(GripHeight);
        setCursor(Qt::SizeVerCursor);
    }
    // How far the mouse moves to show one panel button more or less: the height of one.
    void SetStep(int Value) { FStep = Value; }

protected:
    void mousePressEvent(QMouseEvent* Event) override {
        // The starting y and splitter position are kept so that each move is measured from the
        // press, not added to the last move.
        FStartY = Event->position().toPoint().y();
        FStartPosition = FPosition();
    }
    void mouseMoveEvent(QMouseEvent* Event) override {
        if (!(Event->buttons() & Qt::LeftButton))
            return;
        // With a step of 34, pressing at y 100 and moving to y 30 gives 70/34 = 2 more full
        // buttons. Moving to y 140 gives -40/34, which truncates to -1.
        const int Steps = (FStartY - Event->position().toPoint().y()) / FStep;
        FSetPosition(FStartPosition + Steps);
    }
    void paintEvent(QPaintEvent* Event) override {
        TBand::paintEvent(Event);
        QPainter Painter(this);
        Painter.setPen(palette().color(QPalette::WindowText));
        // Five dots 4 px apart, centred across the grip: from width/2-8 to width/2+8.
        for (int X = width() / 2 - 8; X <= width() / 2 + 8; X += 4)
            Painter.drawPoint(X, height() / 2);
    }

private:
    std::function<int()> FPosition;
    std::function<void(int)> FSetPosition;
    int FStep = ButtonHeight;
    int FStartY = 0;
    int FStartPosition = 0;
};

TNavBar::TNavBar(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("MainNB"));
    FButtonHeight = ButtonHeight;

    FExpanded = new QWidget(this);
    FHeader = new TBand(FExpanded);
    FCaptionLbl = new TCaptionLabel(FHeader);
    FCaptionLbl->setObjectName(QStringLiteral("NavCaptionLbl"));
    auto* CollapseBtn = new QToolButton(FHeader);
    CollapseBtn->setObjectName(QStringLiteral("CollapseBtn"));
    CollapseBtn->setArrowType(Qt::LeftArrow);
    CollapseBtn->setAccessibleName(QStringLiteral("Collapse"));
    CollapseBtn->setAccessibleDescription(QStringLiteral("Shrinks the navigation bar to its buttons."));
    CollapseBtn->setAutoRaise(true);
    connect(CollapseBtn, &QToolButton::clicked, this, [this] { SetCollapsed(true); });
    auto* HeaderLayout = new QHBoxLayout(FHeader);
    HeaderLayout->setContentsMargins(8, 4, 2, 4);
    HeaderLayout->addWidget(FCaptionLbl, 1);
    HeaderLayout->addWidget(CollapseBtn);

    FStack = new QStackedWidget(FExpanded);
    // The grip does not hold the splitter value; it reads and writes it only through these two
    // lambdas.
    FGrip = new TNavGrip(
        FExpanded, [this] { return FSplitter; }, [this](int Value) { SetSplitterPosition(Value); });
    FSmallRow = new TBand(FExpanded);
    FSmallLayout = new QHBoxLayout(FSmallRow);
    FSmallLayout->setContentsMargins(4, 2, 4, 2);
    FSmallLayout->setSpacing(2);
    // The stretch goes in first, so the small buttons that AddPanel appends later line up at the
    // right end of the row.
    FSmallLayout->addStretch(1);

    FButtonsLayout = new QVBoxLayout;
    FButtonsLayout->setSpacing(0);
    auto* Layout = new QVBoxLayout(FExpanded);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(FHeader);
    Layout->addWidget(FStack, 1);
    Layout->addWidget(FGrip);
    // The full-size buttons sit between the grip and the small row, so dragging the grip moves
    // buttons between the two.
    Layout->addLayout(FButtonsLayout);
    Layout->addWidget(FSmallRow);

    FStrip = new TBand(this);
    auto* ExpandBtn = new QToolButton(FStrip);
    ExpandBtn->setObjectName(QStringLiteral("ExpandBtn"));
    ExpandBtn->setArrowType(Qt::RightArrow);
    ExpandBtn->setAutoRaise(true);
    connect(ExpandBtn, &QToolButton::clicked, this, [this] { SetCollapsed(false); });
    auto* StripCaption = new TVerticalLabel(FStrip);
    StripCaption->SetText(QString::fromUtf8(CollapsedCaption));
    FStripLayout = new QVBoxLayout(FStrip);
    FStripLayout->setContentsMargins(2, 4, 2, 4);
    FStripLayout->addWidget(ExpandBtn, 0, Qt::AlignHCenter);
    // The caption takes the spare height, so the strip buttons that AddPanel appends stack below
    // it.
    FStripLayout->addWidget(StripCaption, 1);

    auto* Outer = new QHBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FExpanded);
    Outer->addWidget(FStrip);
    setAutoFillBackground(true);
    // Applies the starting expanded state, which also fixes the bar's width to ExpandedWidth.
    UpdateCollapsed();
}

QToolButton* TNavBar::NewPanelButton(QWidget* Parent, const QIcon& Icon, int Index) {
    auto* Button = new TNavButton(Parent);
    Button->setIcon(Icon);
    Button->setCheckable(true);
    Button->setAutoRaise(true);
    // The buttons take no focus, so a click leaves the keyboard focus where it was.
    Button->setFocusPolicy(Qt::NoFocus);
    // Index is captured by value. A click on any of a panel's three buttons first expands a
    // collapsed bar, then activates the panel.
    connect(Button, &QToolButton::clicked, this, [this, Index] {
        if (FCollapsed)
            SetCollapsed(false);
        SetActivePanel(Index);
    });
    return Button;
}

QWidget* TNavBar::AddPanel(const QString& Name, const QString& Caption, const QString& Hint,
                           const QIcon& Icon, QWidget* Content) {
    // Held by the panel at once: the bar owns it whether or not the panel is ever shown.
    QWidget* Panel = AddPanel(Name, Caption, Hint, Icon, [Content] { return Content; });
    // Builds at once, so the given Content is reparented into the panel right away.
    PanelContent(PanelCount() - 1);
    return Panel;
}

QWidget* TNavBar::AddPanel(const QString& Name, const QString& Caption, const QString& Hint,
                           const QIcon& Icon, std::function<QWidget*()> MakeContent) {
    // The count before the push is the new panel's index; all three of its buttons capture it.
    const int Index = PanelCount();
    auto* Panel = new QWidget(FStack);
    Panel->setObjectName(Name);
    Panel->setToolTip(Hint);
    auto* PanelLayout = new QVBoxLayout(Panel);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    FStack->addWidget(Panel);

    QToolButton* Button = NewPanelButton(FExpanded, Icon, Index);
    Button->setObjectName(Name + QStringLiteral("Btn"));
    Button->setText(Caption);
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setIconSize(QSize(IconSide, IconSide));
    Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Button->setFixedHeight(FButtonHeight);
    FButtonsLayout->addWidget(Button);

    QToolButton* Small = NewPanelButton(FExpanded, Icon, Index);
    Small->setIconSize(QSize(SmallIconSide, SmallIconSide));
    FSmallLayout->addWidget(Small);

    QToolButton* Strip = NewPanelButton(FStrip, Icon, Index);
    Strip->setIconSize(QSize(IconSide, IconSide));
    FStripLayout->addWidget(Strip, 0, Qt::AlignHCenter);
    // Every button of a panel carries the panel's hint.
    for (QToolButton* Each : {Button, Small, Strip})
        Each->setToolTip(Hint);

    // Content stays null until PanelContent builds it. UpdateButtons then decides from FSplitter
    // whether the new button is full-size or small.
    FPanels.push_back({Panel, nullptr, std::move(MakeContent), Caption, Button, Small, Strip});
    UpdateButtons();
    return Panel;
}

QWidget* TNavBar::PanelContent(int Index) {
    TPanel& Panel = FPanels[static_cast<size_t>(Index)];
    if (Panel.Content == nullptr) {
        // std::exchange clears MakeContent before the returned builder runs, so each builder is
        // called at most once. Reparenting puts the content under the panel widget.
        Panel.Content = std::exchange(Panel.MakeContent, nullptr)();
        Panel.Content->setParent(Panel.Widget);
        Panel.Widget->layout()->addWidget(Panel.Content);
    }
    return Panel.Content;
}

void TNavBar::SetActivePanel(int Index) {
    // Out-of-range indices and clicks on the already active panel are ignored, so a repeat click
    // emits nothing.
    if (Index < 0 || Index >= PanelCount() || Index == FActive)
        return;
    const bool HadActive = FActive >= 0;
    // The content is built before the stack switches to the panel.
    PanelContent(Index);
    FActive = Index;
    FStack->setCurrentIndex(Index);
    FCaptionLbl->setText(FPanels[static_cast<size_t>(Index)].Caption);
    UpdateButtons();
    if (HadActive)
        Q_EMIT PanelActivated(Index);
}

void TNavBar::SetCollapsed(bool Value) {
    if (Value == FCollapsed)
        return;
    FCollapsed = Value;
    UpdateCollapsed();
    Q_EMIT CollapsedChanged(FCollapsed);
}

void TNavBar::SetSplitterPosition(int Value) {
    // With 3 panels, 7 clamps to 3 and -2 to 0. With no panels the upper bound is 4, and the
    // equality check is skipped, so UpdateButtons runs every time.
    const int Position = std::clamp(Value, 0, PanelCount() > 0 ? PanelCount() : 4);
    if (Position == FSplitter && PanelCount() > 0)
        return;
    FSplitter = Position;
    UpdateButtons();
}

void TNavBar::SetFonts(const QFont& Font, const QFont& CaptionFont) {
    setFont(Font);
    FCaptionLbl->setFont(CaptionFont);
    // A caption is never cut at the top or bottom: a font too high for the buttons makes them higher.
    FButtonHeight = std::max(ButtonHeight, QFontMetrics(CaptionFont).height() + ButtonTextPadding);
    // The grip's step follows, so a drag of one button's height moves one button between full and
    // small.
    FGrip->SetStep(FButtonHeight);
    for (const TPanel& Panel : FPanels) {
        // Only the full-size buttons take the caption font and new height; the small and strip
        // buttons keep theirs.
        Panel.Button->setFont(CaptionFont);
        Panel.Button->setFixedHeight(FButtonHeight);
    }
}

void TNavBar::UpdateButtons() {
    // The small row is hidden when the splitter leaves no panel for it.
    FSmallRow->setVisible(FSplitter < PanelCount());
    for (int I = 0; I < PanelCount(); ++I) {
        const TPanel& Panel = FPanels[static_cast<size_t>(I)];
        // With 4 panels and FSplitter 2, panels 0 and 1 show full-size buttons and panels 2 and 3
        // show small ones.
        const bool Full = I < FSplitter;
        Panel.Button->setVisible(Full);
        Panel.SmallButton->setVisible(!Full);
        // Strip buttons are not hidden here (the strip itself is shown or hidden), but their
        // checked state is kept in step.
        for (QToolButton* Button : {Panel.Button, Panel.SmallButton, Panel.StripButton})
            Button->setChecked(I == FActive);
    }
}

void TNavBar::UpdateCollapsed() {
    FExpanded->setVisible(!FCollapsed);
    FStrip->setVisible(FCollapsed);
    setFixedWidth(FCollapsed ? StripWidth : ExpandedWidth);
}

} // namespace revizu
