// The labelled edits: where the label goes for each position and alignment, how it follows the edit, the
// bounds of the pair, and the edit's accessible name and shortcut taken from the label.
#include "ControlsFixture.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"

using namespace qor;
using namespace controls_test;

// Needed so the label position can be a column type in the data-driven tests.
Q_DECLARE_METATYPE(qor::TQORLabelPosition)

class LabeledEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLabelGoesWhereItsPositionAndAlignmentSay_data();
    void theLabelGoesWhereItsPositionAndAlignmentSay();
    void theLabelFollowsTheEdit();
    void theBoundsOfThePairMoveTheEdit_data();
    void theBoundsOfThePairMoveTheEdit();
    void theLabelNamesTheEditAndItsShortcutFocusesIt();
    void everyLabelledFormHasItsLabel();
};

void LabeledEditsTest::theLabelGoesWhereItsPositionAndAlignmentSay_data() {
    QTest::addColumn<TQORLabelPosition>("Position");
    QTest::addColumn<int>("Alignment");
    QTest::addColumn<bool>("RightToLeft");
    QTest::addColumn<QPoint>("Origin");
    // Edit at (100, 50) sized 80 × 20; label 30 × 10; spacing 3.
    const int Left = Qt::AlignLeft | Qt::AlignVCenter;
    // Worked examples: above is 50 - 3 - 10 = 37. Right edges give 100 + 80 - 30 = 150, and
    // centred gives 100 + 25 = 125. Left alignment mirrors to 150 under right to left. Below is 50
    // + 20 + 3 = 73. Left is 100 - 3 - 30 = 67, with middles at 50 + 5 = 55 and bottoms at 60.
    // Right is 180 + 3 = 183.
    QTest::newRow("above, left edges") << elpAbove << Left << false << QPoint(100, 37);
    QTest::newRow("above, right edges") << elpAbove << int(Qt::AlignRight) << false << QPoint(150, 37);
    QTest::newRow("above, centred") << elpAbove << int(Qt::AlignHCenter) << false << QPoint(125, 37);
    QTest::newRow("above, left mirrored right to left") << elpAbove << Left << true << QPoint(150, 37);
    QTest::newRow("below") << elpBelow << Left << false << QPoint(100, 73);
    QTest::newRow("left, middles") << elpLeft << Left << false << QPoint(67, 55);
    QTest::newRow("left, tops") << elpLeft << int(Qt::AlignTop) << false << QPoint(67, 50);
    QTest::newRow("left, bottoms") << elpLeft << int(Qt::AlignBottom) << false << QPoint(67, 60);
    QTest::newRow("right") << elpRight << Left << false << QPoint(183, 55);
}

void LabeledEditsTest::theLabelGoesWhereItsPositionAndAlignmentSay() {
    QFETCH(TQORLabelPosition, Position);
    QFETCH(int, Alignment);
    QFETCH(bool, RightToLeft);
    QFETCH(QPoint, Origin);
    // The rectangle is computed from geometry alone, with no widgets involved.
    const QRect Label =
        QORLabelRect(QRect(100, 50, 80, 20), QSize(30, 10), Position, 3, Qt::Alignment(Alignment),
                     RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(Label, QRect(Origin, QSize(30, 10)));
}

void LabeledEditsTest::theLabelFollowsTheEdit() {
    QWidget Form;
    QWidget Other;
    auto* Edit = new TQORLabeledFloatEdit(&Form);
    TQORBoundLabel* Label = Edit->EditLabel();
    Label->SetCaption(QStringLiteral("Max Value:"));
    Edit->setGeometry(20, 40, 100, 22);
    QCOMPARE(Edit->LabelPosition(), elpAbove);
    QCOMPARE(Edit->LabelSpacing(), 3);
    // The label is a sibling of the edit under the same parent, not a child of the edit.
    QCOMPARE(Label->parentWidget(), &Form);
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    QVERIFY(Label->isVisible());
    // bottom() is inclusive, so bottom() + 1 plus the 3 of spacing reaches the edit's top at 40.
    QCOMPARE(Label->geometry().bottom() + 1 + 3, 40);
    QCOMPARE(Label->x(), 20);

    Edit->SetLabelPosition(elpLeft);
    Edit->SetLabelSpacing(6);
    Edit->move(150, 60);
    // After a move, the label's right edge plus the new spacing of 6 meets the edit's left at 150.
    QCOMPARE(Label->x() + Label->width() + 6, 150);
    Edit->hide();
    QVERIFY(!Label->isVisible());
    Edit->show();
    QVERIFY(Label->isVisible());
    Edit->setEnabled(false);
    QVERIFY(!Label->isEnabled());
    Edit->setEnabled(true);
    // Reparenting the edit carries the label along with it.
    Edit->setParent(&Other);
    QCOMPARE(Label->parentWidget(), &Other);

    // Whichever goes first, nothing is left dangling.
    delete Edit;
    // Deleting the edit must also remove its label from the parent.
    QCOMPARE(Other.findChildren<TQORBoundLabel*>().size(), 0);
}

void LabeledEditsTest::theBoundsOfThePairMoveTheEdit_data() {
    QTest::addColumn<TQORLabelPosition>("Position");
    QTest::newRow("above") << elpAbove;
    QTest::newRow("below") << elpBelow;
    QTest::newRow("left") << elpLeft;
    QTest::newRow("right") << elpRight;
}

void LabeledEditsTest::theBoundsOfThePairMoveTheEdit() {
    QFETCH(TQORLabelPosition, Position);
    QWidget Form;
    auto* Edit = new TQORLabeledIntEdit(&Form);
    Edit->EditLabel()->SetCaption(QStringLiteral("Print Margin Top:"));
    Edit->SetLabelPosition(Position);
    Edit->setGeometry(100, 100, 60, 22);
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    const QRect Pair = Edit->geometry().united(Edit->EditLabel()->geometry());
    // The pair's bounds unite the edit and the label. The right and bottom values are the left or
    // top edge plus the size.
    QCOMPARE(Edit->LeftIncl(), Pair.left());
    QCOMPARE(Edit->TopIncl(), Pair.top());
    QCOMPARE(Edit->RightIncl(), Pair.left() + Pair.width());
    QCOMPARE(Edit->BottomIncl(), Pair.top() + Pair.height());
    // The pair starts (or ends) there with the label where the label leads, else with the edit.
    Edit->SetLeftIncl(10);
    Edit->SetTopIncl(20);
    // SetLeftIncl(10) starts the pair at 10. With the label at the left, the label's left edge
    // lands there; otherwise it is the edit's x.
    QCOMPARE(Position == elpLeft ? Edit->LeftIncl() : Edit->x(), 10);
    QCOMPARE(Position == elpAbove ? Edit->TopIncl() : Edit->y(), 20);
    Edit->SetRightIncl(300);
    Edit->SetBottomIncl(200);
    // With the label at the right, the pair ends at 300; otherwise the edit's own right edge does.
    QCOMPARE(Position == elpRight ? Edit->RightIncl() : Edit->Right(), 300);
    QCOMPARE(Position == elpBelow ? Edit->BottomIncl() : Edit->Bottom(), 200);
}

void LabeledEditsTest::theLabelNamesTheEditAndItsShortcutFocusesIt() {
    TForm Form;
    auto* Edit = Form.Add(new TQORLabeledSpinEdit);
    Edit->move(10, 40);
    Edit->EditLabel()->SetCaption(QStringLiteral("&Decimals"));
    // The accessible name drops the "&" of the caption, and the label's buddy is the edit.
    QCOMPARE(Edit->accessibleName(), QStringLiteral("Decimals"));
    QCOMPARE(Edit->EditLabel()->buddy(), Edit);
    QVERIFY(Form.Show());
    // The focus is moved to the other edit first, so that Alt+D's move of the focus onto the edit
    // can be seen.
    Form.Other->setFocus();
    QTRY_VERIFY(Form.Other->hasFocus());
    QTest::keyClick(&Form.Form, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(Edit->hasFocus());
}

void LabeledEditsTest::everyLabelledFormHasItsLabel() {
    QWidget Form;
    const QList<QWidget*> Edits{new TQORLabeledEdit(&Form), new TQORLabeledIntEdit(&Form),
                                new TQORLabeledFloatEdit(&Form), new TQORLabeledSpinEdit(&Form)};
    // Each labelled kind must be the buddy of some bound label on the form and must implement
    // IQORLabeled.
    for (QWidget* Edit : Edits) {
        const auto Labels = Form.findChildren<TQORBoundLabel*>();
        QVERIFY(std::any_of(Labels.begin(), Labels.end(),
                            [Edit](QLabel* Label) { return Label->buddy() == Edit; }));
        QVERIFY(dynamic_cast<IQORLabeled*>(Edit) != nullptr);
    }
}

REVIZU_TEST_CLASS(LabeledEditsTest);
#include "LabeledEditsTest.moc"
