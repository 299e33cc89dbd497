/*
 * Checks the message dialog both through its show routines, which run modally, and through a
 * TMsgForm built directly. Because a show routine blocks, WhileShown queues a zero-delay timer
 * that fires inside the dialog's event loop, finds the active modal widget and runs checks on it
 * before closing it. Data-driven tests store the show routine itself as a std::function column.
 * LayOut rebuilds the body label's rich text in a QTextDocument of its own, so tests can read its
 * plain text, alignment and line count apart from the label's size. Size and render tests show the
 * form and wait for it to be exposed before measuring.
 */
#include "QtTestSupport.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

using namespace revizu;

using TShowRoutine = std::function<int()>;
// Lets QTest::addColumn and QFETCH carry the std::function type.
Q_DECLARE_METATYPE(TShowRoutine)

namespace {

// Runs Show, which opens a modal dialog, and hands the open dialog to Act while it waits for the user.
int WhileShown(const TShowRoutine& Show, const std::function<void(TMsgForm*)>& Act) {
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop that
    // Show starts, so Act sees the open dialog.
    QTimer::singleShot(0, [Act] {
        auto* Form = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
        // On failure the lambda returns before Act runs.
        QVERIFY2(Form, "no message dialog open");
        Act(Form);
        // Closes the dialog when Act left it open, so Show returns and the test can go on.
        if (Form->isVisible())
            Form->reject();
    });
    return Show();
}

QImage ShownPicture(const QLabel* Label) {
    // Turned into an image so the shown pixmap can be compared pixel by pixel with the expected
    // picture.
    return Label->pixmap().toImage();
}

// The body as the label lays it out: its paragraphs, their alignment and lines.
struct TBodyLayout {
    // Text with the markup removed.
    QString Plain;
    // Alignment of the first paragraph only.
    Qt::Alignment Alignment;
    // Layout lines of the first block only.
    int Lines = 0;
};

TBodyLayout LayOut(const QLabel* Body) {
    QTextDocument Document;
    Document.setDefaultFont(Body->font());
    Document.setHtml(Body->text());
    // A <br> is a line separator inside one block, so the first block's line count reflects
    // explicit breaks; a width of 1000 keeps the short test texts from wrapping.
    Document.setTextWidth(1000);
    (void)Document.size(); // lays the document out
    const QTextBlock First = Document.begin();
    return {Document.toPlainText(), First.blockFormat().alignment(), First.layout()->lineCount()};
}

} // namespace

class MsgDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aKeyClosesTheDialog_data();
    void aKeyClosesTheDialog();
    void eachRoutineSetsCaptionHeaderAndPicture_data();
    void eachRoutineSetsCaptionHeaderAndPicture();
    void aLineBreakShowsTwoCentredLines();
    void outsideTextIsShownAsItIs();
    void fontsFollowTheLook();
    void aLongMessageAtALargeFontShowsEveryLine();
    void aShortMessageTakesTheDesignedSize();
    void rendersBothKinds();
};

// Each row gives a key, its modifiers and the result Show must return: Return and keypad Enter
// accept, Escape rejects.
void MsgDlgTest::aKeyClosesTheDialog_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<int>("Result");
    QTest::newRow("Enter accepts") << int(Qt::Key_Return) << Qt::KeyboardModifiers()
                                   << int(QDialog::Accepted);
    QTest::newRow("keypad Enter accepts")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(QDialog::Accepted);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << Qt::KeyboardModifiers()
                                    << int(QDialog::Rejected);
}

void MsgDlgTest::aKeyClosesTheDialog() {
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(int, Result);
    bool WasOpen = false;
    const int Shown = WhileShown([] { return ShowInfoMessage(QStringLiteral("Saved.")); },
                                 [&](TMsgForm* Form) {
                                     WasOpen = true;
                                     // Sends the key to the focused widget when there is one, as a
                                     // real key press would arrive, otherwise to the form.
                                     QWidget* Target = Form->focusWidget() ? Form->focusWidget() : Form;
                                     QTest::keyClick(Target, Qt::Key(Key), Modifiers);
                                     // The dialog must be hidden right after the key, before the
                                     // fallback reject in WhileShown could close it.
                                     QVERIFY(!Form->isVisible());
                                 });
    // Proves Act ran while a dialog was open, not merely that Show returned a value.
    QVERIFY(WasOpen);
    QCOMPARE(Shown, Result);
}

// Covers each routine with and without a header. Without one, the header label shows the kind's
// name; the warning row whose header is Information shows the header comes from the argument,
// while caption and picture follow the kind.
void MsgDlgTest::eachRoutineSetsCaptionHeaderAndPicture_data() {
    QTest::addColumn<TShowRoutine>("Show");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QString>("Header");
    QTest::addColumn<QString>("Picture");
    const QString Text = QStringLiteral("Preferences have been saved!");
    QTest::newRow("information with a header")
        << TShowRoutine([=] { return ShowInfoMessage(QStringLiteral("Saved"), Text); })
        << "Ridezuri Ror- Information"
        << "Saved"
        << "Info32";
    QTest::newRow("information alone")
        << TShowRoutine([=] { return ShowInfoMessage(Text); }) << "Ridezuri Ror- Information"
        << "Information"
        << "Info32";
    QTest::newRow("warning with the header Information")
        << TShowRoutine([=] { return ShowWarningMessage(QStringLiteral("Information"), Text); })
        << "Ridezuri Ror- Warning"
        << "Information"
        << "Warning32";
    QTest::newRow("warning alone") << TShowRoutine([] {
        return ShowWarningMessage(QStringLiteral("Cannot Hide the SI Unit"));
    }) << "Ridezuri Ror- Warning"
                                   << "Warning"
                                   << "Warning32";
}

void MsgDlgTest::eachRoutineSetsCaptionHeaderAndPicture() {
    QFETCH(TShowRoutine, Show);
    QFETCH(QString, Caption);
    QFETCH(QString, Header);
    QFETCH(QString, Picture);
    WhileShown(Show, [&](TMsgForm* Form) {
        QCOMPARE(Form->windowTitle(), Caption);
        QCOMPARE(Form->HeaderLbl->text(), Header);
        // The picture must match the named picture at 32 pixels.
        QCOMPARE(ShownPicture(Form->MsgImage), RevizuPixmap(Picture, 32).toImage());
        QCOMPARE(Form->OkBtn->text(), QStringLiteral("Ok"));
    });
}

void MsgDlgTest::aLineBreakShowsTwoCentredLines() {
    TMsgForm Form;
    Form.SetMessage(TMsgKind::Information, {}, QStringLiteral("First line<br>Second line"));
    const TBodyLayout Body = LayOut(Form.BodyLbl);
    QCOMPARE(Body.Lines, 2);
    // Alignment is a flag set, so only the horizontal-centre bit is tested.
    QVERIFY(Body.Alignment & Qt::AlignHCenter);
    // The document's plain text turns the <br> into a newline.
    QCOMPARE(Body.Plain, QStringLiteral("First line\nSecond line"));
}

void MsgDlgTest::outsideTextIsShownAsItIs() {
    // Text from outside the program, such as a file name, holding bold, image and link markup.
    const QString Outside = QStringLiteral("notes<b>.txt & <img src=\"x.png\"> <a href=\"x\">y</a>");
    TMsgForm Form;
    Form.SetMessage(TMsgKind::Warning, Outside,
                    QStringLiteral("Cannot read <b>") + HtmlEscaped(Outside) + QStringLiteral("</b>"));
    // The header label must show Outside literally as plain text.
    QCOMPARE(Form.HeaderLbl->textFormat(), Qt::PlainText);
    QCOMPARE(Form.HeaderLbl->text(), Outside);
    // In the body, Outside is escaped and then wrapped in real bold tags, so the rendered text
    // must equal the original characters with no image or link taking effect.
    QCOMPARE(LayOut(Form.BodyLbl).Plain, QStringLiteral("Cannot read ") + Outside);
    // Both CRLF and LF become <br>: "a\r\nb\nc" gives "a<br>b<br>c".
    QCOMPARE(HtmlEscaped(QStringLiteral("a\r\nb\nc")), QStringLiteral("a<br>b<br>c"));
}

void MsgDlgTest::fontsFollowTheLook() {
    TRevizuLook Look;
    Look.FontName = QStringLiteral("DejaVu Serif");
    Look.FontSize = 11;
    TMsgForm Form(nullptr, Look);
    QCOMPARE(Form.font().family(), Look.FontName);
    QCOMPARE(Form.font().pointSize(), 11);
    // With a base size of 11, the body is expected at 13 and the header at 15, two and four points
    // above the base.
    QCOMPARE(Form.BodyLbl->font().pointSize(), 13);
    QCOMPARE(Form.HeaderLbl->font().pointSize(), 15);
    QCOMPARE(Form.HeaderLbl->font().family(), Look.FontName);
    QVERIFY(Form.HeaderLbl->font().bold());
}

void MsgDlgTest::aLongMessageAtALargeFontShowsEveryLine() {
    TRevizuLook Look;
    Look.FontName = QStringLiteral("DejaVu Sans");
    Look.FontSize = 14;
    TMsgForm Form(nullptr, Look);
    Form.SetMessage(TMsgKind::Warning, QStringLiteral("Warning"),
                    QStringLiteral("No keyring answers on this desktop: the password is kept in your "
                                   "preferences file, which only you can read.<br>Saving went well."));
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    // The width stays at 453 while the height grows past the designed 185 to fit a large font.
    QCOMPARE(Form.width(), 453);
    QVERIFY(Form.height() > 185);
    // The body label must get at least the height it asks for at its width, so no line is clipped.
    QVERIFY(Form.BodyLbl->height() >= Form.BodyLbl->heightForWidth(Form.BodyLbl->width()));
    // The Ok button must end inside the body panel, not below it.
    QVERIFY(Form.OkBtn->geometry().bottom() < Form.BodyPanel->height());
    QVERIFY(test::SaveRender(&Form, QStringLiteral("MsgDlg.LargeFont")));
}

void MsgDlgTest::aShortMessageTakesTheDesignedSize() {
    TMsgForm Info;
    Info.SetMessage(TMsgKind::Information, QStringLiteral("Information"),
                    QStringLiteral("Preferences have been saved!"));
    Info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Info));
    // A one-line message at the default look keeps the designed 453 by 185.
    QCOMPARE(Info.size(), QSize(453, 185));
}

void MsgDlgTest::rendersBothKinds() {
    TMsgForm Info;
    Info.SetMessage(TMsgKind::Information, QStringLiteral("Information"),
                    QStringLiteral("Preferences have been saved!"));
    Info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Info));
    QVERIFY(test::SaveRender(&Info, QStringLiteral("MsgDlg.Information")));

    TMsgForm Warning;
    // The warning body mixes a line break with bold markup, so both show in its render.
    Warning.SetMessage(
        TMsgKind::Warning, QStringLiteral("Warning"),
        QStringLiteral("Cannot Hide the SI Unit<br>The <b>primary</b> unit always stays listed."));
    Warning.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Warning));
    QVERIFY(test::SaveRender(&Warning, QStringLiteral("MsgDlg.Warning")));
}

REVIZU_TEST_CLASS(MsgDlgTest);

#include "MsgDlgTest.moc"
