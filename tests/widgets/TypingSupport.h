// Typing into fields as a user does, shared by the Qt Test programs.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace revizu::test {

// Replaces Field's text by keys: everything selected and deleted, then Text typed.
inline void TypeInto(QLineEdit* Field, const QString& Text) {
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field, Qt::Key_Delete);
    QTest::keyClicks(Field, Text);
}

// TypeInto, then Tab on to the next control, which is how an entry is taken.
inline void EnterInto(QLineEdit* Field, const QString& Text) {
    TypeInto(Field, Text);
    QTest::keyClick(Field, Qt::Key_Tab);
}

} // namespace revizu::test
