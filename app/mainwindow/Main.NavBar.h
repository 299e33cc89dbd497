// The navigation bar of the main window: panels, each a caption and a content (a list), of which one is
// active and shown; a button per panel below them, as many at full size as the splitter says and the rest
// as small pictures in a row; and a collapsed form that leaves only a narrow strip.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace revizu {

class TNavGrip;

class TNavBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int ExpandedWidth = 220;
    static constexpr const char* CollapsedCaption = "Modules";

    explicit TNavBar(QWidget* Parent = nullptr);

    // Adds a panel that holds Content (the bar takes it); Name is the panel widget's object name, Hint its
    // tool tip. Returns the panel widget.
    QWidget* AddPanel(const QString& Name, const QString& Caption, const QString& Hint, const QIcon& Icon,
                      QWidget* Content);
    // The same with a content that MakeContent builds when the panel is first made active or its content
    // first asked for: a panel that is never opened costs its button alone.
    QWidget* AddPanel(const QString& Name, const QString& Caption, const QString& Hint, const QIcon& Icon,
                      std::function<QWidget*()> MakeContent);
    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    QWidget* Panel(int Index) const { return FPanels[static_cast<size_t>(Index)].Widget; }
    // The content of panel Index, built now when it was not yet.
    QWidget* PanelContent(int Index);
    QToolButton* PanelButton(int Index) const { return FPanels[static_cast<size_t>(Index)].Button; }

    // The active panel, or -1 before one was made active.
    int ActivePanel() const { return FActive; }
    // Makes a panel active. PanelActivated follows when another panel was active before (the first
    // activation only shows the panel).
    void SetActivePanel(int Index);

    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value);

    // How many panel buttons are shown at full size (the rest as small pictures).
    int SplitterPosition() const { return FSplitter; }
    void SetSplitterPosition(int Value);

    void SetFonts(const QFont& Font, const QFont& CaptionFont);

Q_SIGNALS:
    void PanelActivated(int Index);
    void CollapsedChanged(bool Collapsed);

private:
    struct TPanel {
        QWidget* Widget;
        QWidget* Content; // null until built
        std::function<QWidget*()> MakeContent;
        QString Caption;
        QToolButton* Button;      // full size
        QToolButton* SmallButton; // in the row of the rest
        QToolButton* StripButton; // in the collapsed strip
    };

    QToolButton* NewPanelButton(QWidget* Parent, const QIcon& Icon, int Index);
    void UpdateButtons();
    void UpdateCollapsed();

    std::vector<TPanel> FPanels;
    int FActive = -1;
    bool FCollapsed = false;
    int FSplitter = 4;
    int FButtonHeight = 0;

    QWidget* FExpanded = nullptr;
    QWidget* FHeader = nullptr;
    QLabel* FCaptionLbl = nullptr;
    QStackedWidget* FStack = nullptr;
    TNavGrip* FGrip = nullptr;
    QVBoxLayout* FButtonsLayout = nullptr;
    QWidget* FSmallRow = nullptr;
    QHBoxLayout* FSmallLayout = nullptr;
    QWidget* FStrip = nullptr;
    QLabel* FStripCaption = nullptr;
    QVBoxLayout* FStripLayout = nullptr;
};

} // namespace revizu
