// What the small dialogs of the conversions page share: their tool-bar buttons, and the Enter hook.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QBoxLayout;
class QHBoxLayout;
class QToolButton;
class QWidget;

namespace revizu {

// A flat tool-bar button with its caption beside its picture, added to Layout.
QToolButton* AddDialogButton(QWidget* Bar, QBoxLayout* Layout, const char* Name, const QString& Caption,
                             const QString& Picture, const QString& Hint);

// The tool bar across the top of a dialog, with its Help button first; the dialog adds its own buttons.
struct TDialogToolBar {
    QWidget* Bar = nullptr;
    QHBoxLayout* Layout = nullptr;
    QToolButton* HelpBtn = nullptr;
};
TDialogToolBar AddDialogToolBar(QWidget* Dialog);

// Enter anywhere in the application presses a dialog's confirming button while the dialog exists, so a
// user who types a title and presses Enter adds the comment instead of reaching the edit's own handling.
class TEnterHook : public QObject {
    Q_OBJECT

public:
    // Watches the whole application until the hook is destroyed (with its parent dialog).
    TEnterHook(QObject* Parent, QAbstractButton* Confirm);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QPointer<QAbstractButton> FConfirm;
};

} // namespace revizu
