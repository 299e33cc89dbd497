// What the tool pages (wire gauges, paper sizes, metric prefixes, circle and sphere) share: the header
// band with the page's picture and caption, and the tool bar below it that starts with Help.
#pragma once

#include "General.ModulePage.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace revizu {

class TToolPage : public TModulePage {
    Q_OBJECT

public:
    // Fonts and the band's tint; pages that override it call it first.
    void UpdatePreferences() override;

    QFrame* AdvPanel1 = nullptr;
    QLabel* HeaderLbl = nullptr;
    QFrame* MainTB = nullptr;
    QToolButton* HelpBtn = nullptr;

protected:
    // HelpTopic: what Help and F1 open; Picture: the name of the header's picture; Hint: the page's own
    // tool tip.
    TToolPage(QWidget* Parent, int HelpTopic, const QString& Caption, const QString& Picture,
              const QString& Hint);

    // A button at the end of the tool bar, found by Name (the keys the main window routes press it).
    QToolButton* AddToolButton(const char* Name, const QString& Caption, const QString& Picture,
                               const QString& Hint);
    // What stands below the tool bar.
    QVBoxLayout* Body() const { return FBody; }

private:
    // Help opens the topic F1 would open here.
    void HelpBtnClick();

    QHBoxLayout* FToolLayout = nullptr;
    QVBoxLayout* FBody = nullptr;
};

} // namespace revizu
