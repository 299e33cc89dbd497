// What the tests of the edit controls share: a shown, active form with a fixed formatter and UI settings,
// a recorder that takes the place of the error dialog, and moving the focus with real keys.
#pragma once

#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Edits.h"
#include "QOR.VCL.UICtrls.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace controls_test {

// Replaces the error dialog for its lifetime and keeps what would have been shown.
class TErrorRecorder {
public:
    TErrorRecorder()
        : FPrevious(
              qor::SetQORErrorHandler([this](QWidget*, const QString& Message) { Messages << Message; })) {}
    TErrorRecorder(const TErrorRecorder&) = delete;
    TErrorRecorder& operator=(const TErrorRecorder&) = delete;
    ~TErrorRecorder() { qor::SetQORErrorHandler(std::move(FPrevious)); }

    QStringList Messages;

private:
    qor::TQORErrorHandler FPrevious;
};

// A formatter with the neutral English record (full stop, comma), whatever the machine's locale.
inline void UseNeutralRecord(qor::TQORFormatter& Formatter, const qor::TFormatSettings& Record = {}) {
    Formatter.FormatSettings()->SetFormatSettings(Record);
}

// A form with two edits in tab order after each other: the one a test works with and another one to move
// the focus to.
class TForm {
public:
    TForm() {
        UseNeutralRecord(Formatter);
        Form.resize(320, 120);
    }

    // Puts Edit (and the second edit) on the form, bound to the formatter and settings, and shows the form
    // active. Call before the test's first key.
    template <typename TEdit> TEdit* Add(TEdit* Edit, bool Bind = true) {
        Edit->setParent(&Form);
        Edit->setGeometry(10, 10, 150, 24);
        Other->setParent(&Form);
        Other->setGeometry(10, 50, 150, 24);
        QWidget::setTabOrder(Edit, Other.get());
        if (Bind) {
            Edit->SetFormatter(&Formatter);
            Edit->SetUICtrl(&UICtrl);
        }
        return Edit;
    }

    // Shows the form active with the focus on the other edit and the mouse away from both.
    bool Show() {
        Form.show();
        Form.activateWindow();
        if (!QTest::qWaitForWindowActive(&Form))
            return false;
        QTest::mouseMove(&Form, QPoint(Form.width() - 1, Form.height() - 1));
        if (Other->parentWidget() == &Form)
            Other->setFocus();
        return true;
    }

    // Gives the edit the focus the way a user does, by clicking into it.
    static void Enter(QWidget* Edit) {
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTRY_VERIFY(Edit->hasFocus());
    }

    // Leaves the edit the way a user does, with Tab.
    static void Leave(QWidget* Edit) {
        QTest::keyClick(Edit, Qt::Key_Tab);
        QTRY_VERIFY(!Edit->hasFocus());
    }

    qor::TQORFormatter Formatter;
    qor::TQORUICtrl UICtrl;
    QWidget Form;
    std::unique_ptr<qor::TQOREdit> Other = std::make_unique<qor::TQOREdit>();
};

// Replaces the whole text of an edit that has the focus by typing.
inline void TypeOver(QWidget* Edit, const QString& Text) {
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

} // namespace controls_test
