#include "General.ModulePage.h"

#include "General.Help.h"

#include <QAbstractButton>
#include <QLayout>
#include <QScrollArea>
#include <QToolButton>

namespace revizu {

TModulePage::TModulePage(QWidget* Parent, int HelpTopic) : QWidget(Parent), FHelpTopic(HelpTopic) {
    SetHelpTopic(this, HelpTopic);
}

QAbstractButton* TModulePage::Button(const char* Name) const {
    return findChild<QAbstractButton*>(QString::fromLatin1(Name));
}

QScrollArea* NewScrollingBody(QWidget* Content, QWidget* Parent) {
    auto* Area = new QScrollArea(Parent);
    Area->setObjectName(QStringLiteral("BodyScroll"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(true);
    // Tab moves through the controls and scrolls each into view; the area itself is no stop of its own.
    Area->setFocusPolicy(Qt::NoFocus);
    Area->setWidget(Content);
    // Whatever the page paints shows through: the style's window colour, a band's tint.
    Area->viewport()->setAutoFillBackground(false);
    Content->setAutoFillBackground(false);
    return Area;
}

void FitToolButtons(QWidget* Bar, const QList<QToolButton*>& Buttons, int Width) {
    for (const Qt::ToolButtonStyle Style :
         {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonTextUnderIcon, Qt::ToolButtonIconOnly}) {
        for (QToolButton* Button : Buttons)
            Button->setToolButtonStyle(Style);
        // A bar not shown yet hears of no change in its buttons' sizes by itself.
        if (Bar->layout() != nullptr)
            Bar->layout()->invalidate();
        if (Bar->sizeHint().width() <= Width)
            return;
    }
}

} // namespace revizu
