/*
 * Builds a notes page from three stacked parts: a title band naming the file, a tool bar with
 * print and word-wrap controls, and a read-only text view. AssignFile reads a whole file and, only
 * after a clean read, replaces both the title and the text; ShowMessage replaces them without any
 * file. The word-wrap box drives the view's wrapping and scroll bars through
 * WordWrapCBStateChange, and UpdatePreferences reapplies font, colours and hints whenever the look
 * changes.
 */
#include "Revizu.FileViewer.h"

#include "Revizu.Accessible.h"
#include "Revizu.HeaderBand.h"
#include "Revizu.Pictures.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

const char* const PrintHint = "Print Pick List";
const char* const WordWrapHint = "Toggle Word Wrap";
// Tool bar icons are drawn at 24 by 24 pixels.
constexpr int ToolBarPicture = 24;

} // namespace

TFileViewerForm::TFileViewerForm(QWidget* Parent, const TRevizuLook& Look) : QWidget(Parent) {
    // The parts must exist before the layout adds them and before the wrap and preference steps
    // below touch WordWrapCB, Viewer and PrintBtn.
    BuildTitle();
    BuildToolBar();
    BuildBody();
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(TitlePanel);
    Layout->addWidget(ToolBar);
    // Stretch 1 gives the text view all the height the title and tool bar leave over.
    Layout->addWidget(BodyPanel, 1);
    // The text wraps from the start, so the box that says so starts checked.
    WordWrapCB->setChecked(true);
    // Called directly so the view's wrap mode and scroll bars match the box even if setChecked
    // emits no toggled signal.
    WordWrapCBStateChange(true);
    UpdatePreferences(Look);
}

void TFileViewerForm::BuildTitle() {
    TitlePanel = new QFrame(this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    TitlePanel->setFrameShape(QFrame::StyledPanel);
    PaintHeaderBand(TitlePanel);
    // A path is shown as it is, never read as markup; a long one is cut rather than widening the page.
    FileNameLbl = new QLabel(TitlePanel);
    FileNameLbl->setObjectName(QStringLiteral("FileNameLbl"));
    FileNameLbl->setTextFormat(Qt::PlainText);
    FileNameLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* Layout = new QHBoxLayout(TitlePanel);
    Layout->setContentsMargins(8, 6, 8, 6);
    Layout->addWidget(FileNameLbl);
}

void TFileViewerForm::BuildToolBar() {
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(ToolBarPicture, ToolBarPicture));
    // The print button has no action yet: printing the notes is not offered.
    PrintBtn = new QToolButton(ToolBar);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setText(QStringLiteral("Print"));
    PrintBtn->setIcon(RevizuPicture(QStringLiteral("Print24")));
    PrintBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addWidget(PrintBtn);
    ToolBar->addSeparator();
    WordWrapCB = new QCheckBox(QStringLiteral("&Word Wrap?"), ToolBar);
    WordWrapCB->setObjectName(QStringLiteral("WordWrapCB"));
    ToolBar->addWidget(WordWrapCB);
    connect(WordWrapCB, &QCheckBox::toggled, this, &TFileViewerForm::WordWrapCBStateChange);
}

void TFileViewerForm::BuildBody() {
    BodyPanel = new QFrame(this);
    BodyPanel->setObjectName(QStringLiteral("BodyPanel"));
    Viewer = new QPlainTextEdit(BodyPanel);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    Viewer->setAccessibleName(QStringLiteral("Contents"));
    Viewer->setReadOnly(true);
    // Read-only yet selectable, so text can be copied by mouse or keyboard but not edited.
    Viewer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* Layout = new QVBoxLayout(BodyPanel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Viewer);
}

bool TFileViewerForm::AssignFile(const QString& Filename) {
    // Rejects folders and missing paths before any open is tried.
    if (!QFileInfo(Filename).isFile())
        return false;
    QFile File(Filename);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    QTextStream Stream(&File);
    const QString Text = Stream.readAll();
    // A read error returns here, before the title or text is touched, so a failure leaves the
    // previous file on screen.
    if (Stream.status() != QTextStream::Ok)
        return false;
    FileNameLbl->setText(Filename);
    Viewer->setPlainText(Text);
    return true;
}

void TFileViewerForm::ShowMessage(const QString& Title, const QString& Text) {
    FileNameLbl->setText(Title);
    Viewer->setPlainText(Text);
}

void TFileViewerForm::UpdatePreferences(const TRevizuLook& Look) {
    const QFont Font = Look.Font();
    for (QWidget* Part : {static_cast<QWidget*>(this), static_cast<QWidget*>(TitlePanel),
                          static_cast<QWidget*>(BodyPanel), static_cast<QWidget*>(Viewer)})
        Part->setFont(Font);
    Look.PaintReadOnly(Viewer);
    SetHint(PrintBtn, QString::fromUtf8(PrintHint), Look.ShowHints);
    SetHint(WordWrapCB, QString::fromUtf8(WordWrapHint), Look.ShowHints);
}

void TFileViewerForm::WordWrapCBStateChange(bool Checked) {
    Viewer->setLineWrapMode(Checked ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The vertical bar stays on in both modes, so the wrapping width does not change when the text
    // grows past one screen. The horizontal bar is needed only when lines are not wrapped.
    Viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Viewer->setHorizontalScrollBarPolicy(Checked ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void TFileViewerForm::keyPressEvent(QKeyEvent* Event) {
    // Only a bare Escape closes the page; Escape with modifiers and every other key go on to
    // QWidget's default handling.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(Event);
}

} // namespace revizu
