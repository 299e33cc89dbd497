/*
 * Builds the shared pieces of the conversions page's small dialogs: a flat tool bar whose first
 * button is Help, more buttons added to it through AddDialogButton, and an application-wide filter
 * that turns Return or Enter into a click on a dialog's confirming button. The tool bar's widgets
 * are children of the dialog passed in, so they go with it. The hook belongs to its parent and
 * keeps filtering until it is destroyed.
 */
#include "Dlg.Common.h"

#include "Revizu.Pictures.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QWidget>

namespace revizu {

QToolButton* AddDialogButton(QWidget* Bar, QBoxLayout* Layout, const char* Name, const QString& Caption,
                             const QString& Picture, const QString& Hint) {
    auto* Button = new QToolButton(Bar);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setText(Caption);
    Button->setIcon(RevizuPicture(Picture));
    Button->setIconSize(QSize(24, 24));
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setAutoRaise(true);
    Button->setToolTip(Hint);
    Layout->addWidget(Button);
    return Button;
}

TDialogToolBar AddDialogToolBar(QWidget* Dialog) {
    TDialogToolBar ToolBar;
    ToolBar.Bar = new QWidget(Dialog);
    ToolBar.Bar->setObjectName(QStringLiteral("MainTB"));
    ToolBar.Layout = new QHBoxLayout(ToolBar.Bar);
    ToolBar.Layout->setContentsMargins(4, 2, 4, 2);
    ToolBar.Layout->setSpacing(2);
    ToolBar.HelpBtn = AddDialogButton(ToolBar.Bar, ToolBar.Layout, "HelpBtn", QStringLiteral("Help"),
                                      QStringLiteral("Help24"), QStringLiteral("Open <b>Help.</b>"));
    return ToolBar;
}

TEnterHook::TEnterHook(QObject* Parent, QAbstractButton* Confirm) : QObject(Parent), FConfirm(Confirm) {
    // The filter sits on the application, not on the dialog, so a key aimed at a focused child
    // such as a line edit passes through here before the child sees it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TEnterHook::eventFilter(QObject* Watched, QEvent* Event) {
    // Only keys meant for the dialog itself: a message shown over it keeps its own Enter.
    if (Event->type() == QEvent::KeyPress && FConfirm != nullptr && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->window() == FConfirm->window()) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // Returning true consumes the key, so the focused edit never acts on the same Enter.
            FConfirm->click();
            return true;
        }
    }
    // Every other event, and every key outside the confirming button's window, goes on to the
    // default handling.
    return QObject::eventFilter(Watched, Event);
}

} // namespace revizu
