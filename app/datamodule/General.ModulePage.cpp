#include "General.ModulePage.h"

#include "General.Help.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>

namespace revizu {

TModulePage::TModulePage(QWidget* Parent, int HelpTopic) : QWidget(Parent), FHelpTopic(HelpTopic) {
    SetHelpTopic(this, HelpTopic);
}

QAbstractButton* TModulePage::Button(const char* Name) const {
    return findChild<QAbstractButton*>(QString::fromLatin1(Name));
}

void FocusForTyping(QWidget* Control) {
    Control->setFocus(Qt::OtherFocusReason);
    // Qt selects a field's text only for a focus that comes by Tab or a shortcut.
    if (auto* Field = qobject_cast<QLineEdit*>(Control))
        Field->selectAll();
}

void SayUnder(QWidget* Control, const QString& Text) {
    QToolTip::showText(Control->mapToGlobal(QPoint(0, Control->height())), Text, Control);
}

void InvalidateLayout(QLayout* Layout) {
    for (int Index = 0; Index < Layout->count(); ++Index) {
        if (QLayout* Inner = Layout->itemAt(Index)->layout())
            InvalidateLayout(Inner);
    }
    Layout->invalidate();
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

Qt::ToolButtonStyle FitToolButtons(QWidget* Bar, const QList<QToolButton*>& Buttons, int Width) {
    for (const Qt::ToolButtonStyle Style : {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonTextUnderIcon}) {
        for (QToolButton* Button : Buttons)
            Button->setToolButtonStyle(Style);
        // A bar not shown yet hears of no change in its buttons' sizes by itself.
        if (Bar->layout() != nullptr)
            InvalidateLayout(Bar->layout());
        if (Bar->sizeHint().width() <= Width)
            return Style;
    }
    for (QToolButton* Button : Buttons)
        Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return Qt::ToolButtonIconOnly;
}

} // namespace revizu
