// The comment dialog of the conversion log: title, author, time stamp and divider, filled from the run's
// comment settings and copied back only when the user presses Add.
#pragma once

#include "QOR.Conversion.Log.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace revizu {

class TCommentForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpTopic = 35900;

    explicit TCommentForm(QWidget* Parent);

    void LoadSettings(const qor::TQORCommentSettings& Settings);
    qor::TQORCommentSettings Settings() const;
    // Everything off and empty, the divider on.
    void ClearAll();
    int TimeStamp() const;

    QToolButton* HelpBtn = nullptr;
    QToolButton* CancelBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    QToolButton* ExitBtn = nullptr;
    QWidget* BodyPanel = nullptr;
    QCheckBox* TitleCB = nullptr;
    QLineEdit* Title = nullptr;
    QCheckBox* AuthorCB = nullptr;
    QLineEdit* Author = nullptr;
    QGroupBox* TimeStampRG = nullptr;
    QButtonGroup* TimeStampGroup = nullptr;
    QCheckBox* DividerCB = nullptr;

private:
    void UpdateEnabled();
};

// Opens the dialog modally with Settings (the log keeps one record for the run); true when closed with Add,
// Settings then holding the user's choices, else untouched.
bool EditComment(qor::TQORCommentSettings& Settings, QWidget* Parent = nullptr);

} // namespace revizu
