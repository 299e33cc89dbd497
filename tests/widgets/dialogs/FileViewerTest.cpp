/*
 * Exercises the file viewer form through its public widgets: each test builds a TFileViewerForm,
 * gives it a file through AssignFile or a TRevizuLook, then checks the name label, the plain-text
 * pane, the word-wrap box and the tooltips. init runs before every test and rewrites the notes
 * file in the shared temporary folder, so each test starts from the same content. Markup
 * characters in the file name and the text, a line wider than the viewer, and non-ASCII characters
 * let one file serve the plain-text, wrap and encoding checks. Tests that send keys or clicks
 * first show the window and wait until it is exposed and active.
 */
#include "QtTestSupport.h"
#include "Revizu.FileViewer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace revizu;

namespace {

// Returns the full path of the written file, or an empty string when it cannot be opened or fewer
// than Content.size() bytes were written, so callers test the result for emptiness.
QString WriteFile(const QTemporaryDir& Folder, const QString& Name, const QByteArray& Content) {
    const QString Path = Folder.filePath(Name);
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Content) != Content.size())
        return {};
    return Path;
}

} // namespace

class FileViewerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheFileAsPlainText();
    void aFileThatCannotBeReadLeavesTheViewerAsItWas_data();
    void aFileThatCannotBeReadLeavesTheViewerAsItWas();
    void escapeClosesTheViewer();
    void clickingWordWrapTogglesWrapAndScrollBars();
    void preferencesSetFontsColourAndHints();
    void rendersTheReleaseNotes();

private:
    // Created with the test object, so the notes file stays on disk across tests; init only checks
    // that the folder exists.
    QTemporaryDir Folder;
    QString Notes;
};

void FileViewerTest::init() {
    QVERIFY(Folder.isValid());
    // The angle brackets in the name let the name label be checked for showing it literally.
    Notes = WriteFile(Folder, QStringLiteral("whatsnew<b>.txt"),
                      "Ridezuri Ror v9.4.1\n\n<b>Not bold</b> & not markup.\n"
                      "A long line that goes on and on about the changes of this release, far wider than the "
                      "viewer, so that word wrap has something to do.\n\u00b5m and \u00b0C read as UTF-8.\n");
    QVERIFY(!Notes.isEmpty());
}

void FileViewerTest::showsTheFileAsPlainText() {
    TFileViewerForm Viewer;
    QVERIFY(Viewer.AssignFile(Notes));
    QCOMPARE(Viewer.FileNameLbl->text(), Notes);
    QCOMPARE(Viewer.FileNameLbl->textFormat(), Qt::PlainText);
    QFile File(Notes);
    QVERIFY(File.open(QIODevice::ReadOnly));
    // Compared with the bytes on disk decoded as UTF-8, so the check fails if the viewer decodes
    // differently or renders the markup in the text.
    QCOMPARE(Viewer.Viewer->toPlainText(), QString::fromUtf8(File.readAll()));
    QVERIFY(Viewer.Viewer->isReadOnly());
}

// Three paths AssignFile must refuse: a file that does not exist, the folder itself, and an empty
// name.
void FileViewerTest::aFileThatCannotBeReadLeavesTheViewerAsItWas_data() {
    QTest::addColumn<QString>("Name");
    QTest::newRow("missing file") << QStringLiteral("gone.txt");
    QTest::newRow("a folder") << QStringLiteral(".");
    QTest::newRow("empty name") << QString();
}

void FileViewerTest::aFileThatCannotBeReadLeavesTheViewerAsItWas() {
    QFETCH(QString, Name);
    TFileViewerForm Viewer;
    QVERIFY(Viewer.AssignFile(Notes));
    const QString Before = Viewer.Viewer->toPlainText();
    // The empty name goes in unchanged, so that row tests an empty path rather than a path inside
    // the folder.
    QVERIFY(!Viewer.AssignFile(Name.isEmpty() ? Name : Folder.filePath(Name)));
    QCOMPARE(Viewer.FileNameLbl->text(), Notes);
    QCOMPARE(Viewer.Viewer->toPlainText(), Before);
}

void FileViewerTest::escapeClosesTheViewer() {
    TFileViewerForm Viewer;
    // The result is not checked here because this test only concerns Escape.
    Viewer.AssignFile(Notes);
    Viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Viewer));
    Viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Viewer));
    Viewer.Viewer->setFocus();
    // A Down key first shows that ordinary keys in the text pane leave the window open, so the
    // hide can be tied to Escape.
    QTest::keyClick(Viewer.Viewer, Qt::Key_Down);
    QVERIFY(Viewer.isVisible());
    QTest::keyClick(Viewer.Viewer, Qt::Key_Escape);
    QVERIFY(!Viewer.isVisible());
}

void FileViewerTest::clickingWordWrapTogglesWrapAndScrollBars() {
    TFileViewerForm Viewer;
    Viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Viewer));
    Viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Viewer));
    QPlainTextEdit* Text = Viewer.Viewer;
    // Checks the box, the wrap mode and both scroll bar policies together: the vertical bar stays
    // on in both states, the horizontal bar is on only while wrapping is off.
    auto WrapShown = [&](bool Wrap) {
        QCOMPARE(Viewer.WordWrapCB->isChecked(), Wrap);
        QCOMPARE(Text->lineWrapMode(), Wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        QCOMPARE(Text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Text->horizontalScrollBarPolicy(), Wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    };
    // A new viewer starts with word wrap on.
    WrapShown(true);
    // Clicks six pixels in from the left at mid-height, so it lands on the box itself.
    QTest::mouseClick(Viewer.WordWrapCB, Qt::LeftButton, {}, QPoint(6, Viewer.WordWrapCB->height() / 2));
    WrapShown(false);
    // The mnemonic clicks the box as a user would see it pressed, a moment later.
    QTest::keyClick(&Viewer, Qt::Key_W, Qt::AltModifier);
    // QTRY_VERIFY polls until the delayed click has landed before the state is compared.
    QTRY_VERIFY(Viewer.WordWrapCB->isChecked());
    WrapShown(true);
}

void FileViewerTest::preferencesSetFontsColourAndHints() {
    TRevizuLook Look;
    Look.FontName = QStringLiteral("DejaVu Sans Mono");
    Look.FontSize = 12;
    Look.ReadOnlyColor = QColor(0xff, 0xf8, 0xdc);
    TFileViewerForm Viewer(nullptr, Look);
    // The look's ReadOnlyColor must become the pane's Base colour, and font size 12 must reach
    // both the text pane and the title panel.
    QCOMPARE(Viewer.Viewer->palette().color(QPalette::Base), Look.ReadOnlyColor);
    QCOMPARE(Viewer.Viewer->font().family(), Look.FontName);
    QCOMPARE(Viewer.Viewer->font().pointSize(), 12);
    QCOMPARE(Viewer.TitlePanel->font().pointSize(), 12);
    QCOMPARE(Viewer.PrintBtn->toolTip(), QStringLiteral("Print Pick List"));
    QCOMPARE(Viewer.WordWrapCB->toolTip(), QStringLiteral("Toggle Word Wrap"));

    // Turning hints off on an existing viewer must clear both tooltips, so hints follow later
    // preference changes, not only construction.
    Look.ShowHints = false;
    Viewer.UpdatePreferences(Look);
    QVERIFY(Viewer.PrintBtn->toolTip().isEmpty());
    QVERIFY(Viewer.WordWrapCB->toolTip().isEmpty());
}

void FileViewerTest::rendersTheReleaseNotes() {
    TRevizuLook Look;
    Look.ReadOnlyColor = QColor(0xf0, 0xf4, 0xfa);
    TFileViewerForm Viewer(nullptr, Look);
    // At 560 by 300 the long notes line is wider than the pane, so the two renders differ.
    Viewer.resize(560, 300);
    QVERIFY(Viewer.AssignFile(Notes));
    Viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Viewer));
    // Saved first with wrap on as the viewer starts, then after one click turns it off.
    QVERIFY(test::SaveRender(&Viewer, QStringLiteral("FileViewer.Wrapped")));
    Viewer.WordWrapCB->click();
    QVERIFY(test::SaveRender(&Viewer, QStringLiteral("FileViewer.Unwrapped")));
}

REVIZU_TEST_CLASS(FileViewerTest);

#include "FileViewerTest.moc"
