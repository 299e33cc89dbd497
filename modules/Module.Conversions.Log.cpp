/*
 * Runs a log panel: a tool bar of buttons in two rows above a list of log lines. Lines arrive
 * through the callback set by SetConversionLine and through the comment dialog. They leave one at
 * a time or all at once. Copy, save and print read them back through Lines. The HideLog preference
 * in GeneralDM decides which buttons and the list are shown and the panel's fixed height.
 * Preference changes and hiding both request a tool bar fit, which waits for the first resize
 * event while the panel is not yet laid out; a fit that only gets icons into one row moves four
 * buttons to the second row. An event filter recolours the list as it gains or loses the focus.
 */
#include "Module.Conversions.Log.h"

#include "Dlg.Comments.h"
#include "General.DM.h"
#include "General.ModulePage.h"
#include "General.Style.h"
#include "Revizu.Accessible.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Pictures.h"
#include "Revizu.Printing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace revizu {

namespace {

constexpr int PictureSide = 24;

// The qor functions take std::string, so each line is converted as UTF-8.
std::vector<std::string> StdLines(const QStringList& Lines) {
    std::vector<std::string> Result;
    Result.reserve(static_cast<size_t>(Lines.size()));
    for (const QString& Line : Lines) {
        Result.push_back(Line.toStdString());
    }
    return Result;
}

// Copy builds its text with the same QORLogText as saving, so the clipboard and the file agree.
QString LogText(const QStringList& Lines) {
    return QString::fromStdString(qor::QORLogText(StdLines(Lines)));
}

} // namespace

// FComment lives as long as the panel and is handed to every EditComment call, starting with the
// author from GeneralDM.
TLogPanel::TLogPanel(QWidget* Parent) : QWidget(Parent), FComment{.Author = GeneralDM->CommentAuthor} {
    setObjectName(QStringLiteral("LogPanel"));
    setToolTip(QStringLiteral("Log Conversions."));

    LogTB = new QWidget(this);
    LogTB->setObjectName(QStringLiteral("LogTB"));
    LogTB->setAccessibleName(QStringLiteral("Log"));
    auto* Bar = new QVBoxLayout(LogTB);
    Bar->setContentsMargins(4, 2, 4, 2);
    Bar->setSpacing(2);
    // Both rows are added to the bar here, empty. AddButton fills the first row, and
    // PlaceSecondRow later moves buttons between the two.
    FFirstRow = new QHBoxLayout;
    FSecondRow = new QHBoxLayout;
    for (QHBoxLayout* Row : {FFirstRow, FSecondRow}) {
        Row->setSpacing(2);
        Bar->addLayout(Row);
    }
    LogLbl = new QLabel(QStringLiteral("Log:"), LogTB);
    LogLbl->setObjectName(QStringLiteral("LogLbl"));
    FFirstRow->addWidget(LogLbl);

    LogBtn =
        AddButton("LogBtn", QStringLiteral("Log"), QStringLiteral("Log24"),
                  QStringLiteral("<b>Transfer</b> the current conversion to the log below.<br>ShortCut: [F2] "
                                 "<br>ShortCut: [Shift-F2]  shows the Drop Down Menu."));
    // With MenuButtonPopup the button's body logs with unit names through clicked, and its arrow
    // opens this menu for names or abbreviations.
    LogPM = new QMenu(LogBtn);
    LogPM->setObjectName(QStringLiteral("LogPM"));
    connect(LogPM->addAction(QStringLiteral("Use Unit Names")), &QAction::triggered, this,
            [this] { LogConversion(false); });
    connect(LogPM->addAction(QStringLiteral("Use Unit Abbrev")), &QAction::triggered, this,
            [this] { LogConversion(true); });
    LogBtn->setMenu(LogPM);
    LogBtn->setPopupMode(QToolButton::MenuButtonPopup);
    ClearLogBtn = AddButton("ClearLogBtn", QStringLiteral("Clear"), QStringLiteral("Clear24"),
                            QStringLiteral("<b>Clear</b> all log entries. <br>ShortCut: [F3]"));
    CopyLogBtn = AddButton("CopyLogBtn", QStringLiteral("Copy"), QStringLiteral("Copy24"),
                           QStringLiteral("<b>Copy</b> the entire log to the Clipboard.<br>ShortCut: [F4]"));
    SaveLogBtn = AddButton("SaveLogBtn", QStringLiteral("Save"), QStringLiteral("Save24"),
                           QStringLiteral("<b>Save</b> the log.<br>ShortCut: [F5]"));
    PrintLogBtn = AddButton("PrintLogBtn", QStringLiteral("Print"), QStringLiteral("Print24"),
                            QStringLiteral("<b>Print</b> the log below.<br>ShortCut: [F6]"));
    CommentsLogBtn = AddButton("CommentsLogBtn", QStringLiteral("Comments"), QStringLiteral("Comment24"),
                               QStringLiteral("Place <b>Comments</b> into the log.<br>ShortCut: [F7]"));
    HideLogBtn = AddButton("HideLogBtn", QStringLiteral("Hide Log"), QStringLiteral("Hide24"),
                           QStringLiteral("<b>Hide</b> the Log.<br>ShortCut: [F8]"));
    DelLogLine =
        AddButton("DelLogLine", QStringLiteral("Delete"), QStringLiteral("Delete24"),
                  QStringLiteral("<b>Deletes</b> currently selected log entry. <br>ShortCut: [Alt-F3]"));
    // The stretches are added after every button, so each is the last item of its row;
    // PlaceSecondRow's insert at count() - 1 depends on this.
    FFirstRow->addStretch(1);
    FSecondRow->addStretch(1);
    // The page's tool bar has a Copy and a Clear too: a screen reader tells the log's apart by name.
    ClearLogBtn->setAccessibleName(QStringLiteral("Clear the log"));
    CopyLogBtn->setAccessibleName(QStringLiteral("Copy the log"));

    LogLB = new TFocusHonestView<QListWidget>(this);
    LogLB->setObjectName(QStringLiteral("LogLB"));
    LogLB->setAccessibleName(QStringLiteral("Conversion Log"));
    LogLB->setSelectionMode(QAbstractItemView::SingleSelection);
    LogLB->setUniformItemSizes(true);
    // The panel filters the list's events only to see its focus changes; see eventFilter.
    LogLB->installEventFilter(this);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(LogTB);
    Layout->addWidget(LogLB, 1);

    connect(LogBtn, &QToolButton::clicked, this, [this] { LogConversion(false); });
    // Clearing goes straight to the list, with no question asked.
    connect(ClearLogBtn, &QToolButton::clicked, LogLB, &QListWidget::clear);
    connect(CopyLogBtn, &QToolButton::clicked, this, &TLogPanel::CopyLog);
    connect(SaveLogBtn, &QToolButton::clicked, this, &TLogPanel::SaveLog);
    connect(PrintLogBtn, &QToolButton::clicked, this, &TLogPanel::PrintLog);
    connect(CommentsLogBtn, &QToolButton::clicked, this, &TLogPanel::AddComment);
    connect(HideLogBtn, &QToolButton::clicked, this, &TLogPanel::ToggleHideLog);
    connect(DelLogLine, &QToolButton::clicked, this, &TLogPanel::DeleteSelected);
    // Fonts are set before the first fit. Before the panel is shown both calls only mark a fit as
    // pending and set the height.
    UpdatePreferences();
    UpdateHideLog();
}

QToolButton* TLogPanel::AddButton(const char* Name, const QString& Caption, const QString& Picture,
                                  const QString& Hint) {
    auto* Button = new QToolButton(LogTB);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setText(Caption);
    Button->setIcon(RevizuPicture(Picture));
    Button->setIconSize(QSize(PictureSide, PictureSide));
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setAutoRaise(true);
    Button->setToolTip(Hint);
    // Every button starts in the first row, in the order the constructor adds them.
    FFirstRow->addWidget(Button);
    return Button;
}

void TLogPanel::SetConversionLine(std::function<QString(bool Abbreviations)> Source) {
    FConversionLine = std::move(Source);
}

void TLogPanel::AddLogLine(const QString& Text) {
    LogLB->addItem(Text);
    // The new line becomes current and is scrolled to, so Delete removes the newest line unless
    // the user selects another.
    LogLB->setCurrentRow(LogLB->count() - 1);
    LogLB->scrollToItem(LogLB->currentItem());
}

QStringList TLogPanel::Lines() const {
    QStringList Result;
    Result.reserve(LogLB->count());
    for (int Row = 0; Row < LogLB->count(); ++Row) {
        Result << LogLB->item(Row)->text();
    }
    return Result;
}

// HideLogBtn is not in the list, so the log can always be shown again. HideLogChanged is emitted
// after the height has been set.
void TLogPanel::UpdateHideLog() {
    const bool Hidden = GeneralDM->Preferences.HideLog;
    // Delete too: no button and no key changes lines the user cannot see.
    for (QToolButton* Button :
         {LogBtn, ClearLogBtn, CopyLogBtn, SaveLogBtn, PrintLogBtn, CommentsLogBtn, DelLogLine}) {
        Button->setVisible(!Hidden);
    }
    HideLogBtn->setIcon(RevizuPicture(Hidden ? QStringLiteral("Show24") : QStringLiteral("Hide24")));
    HideLogBtn->setText(Hidden ? QStringLiteral("Show Log") : QStringLiteral("Hide Log"));
    LogLB->setVisible(!Hidden);
    RequestFit();
    Q_EMIT HideLogChanged();
}

void TLogPanel::UpdatePreferences() {
    const QFont Font = GeneralDM->Font();
    setFont(Font);
    QFont Bold = Font;
    Bold.setBold(true);
    LogLbl->setFont(Bold);
    ColourList(LogLB->hasFocus());
    RequestFit();
}

void TLogPanel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // The panel's own change of height, after a fit, leaves the captions as they are.
    if (FFitPending || Event->oldSize().width() != width())
        FitToolBar();
}

void TLogPanel::RequestFit() {
    // Until the panel is laid out (and while hidden after a resize) its width is not the one it shows
    // with: every change before then is fitted once, by the resize event Qt delivers when it shows. The
    // height is kept right meanwhile, so that the first layout already gives the panel its own.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        FFitPending = true;
        UpdateHeight();
        return;
    }
    FitToolBar();
}

void TLogPanel::FitToolBar() {
    FFitPending = false;
    const QList<QToolButton*> Buttons{LogBtn,      ClearLogBtn,    CopyLogBtn, SaveLogBtn,
                                      PrintLogBtn, CommentsLogBtn, HideLogBtn, DelLogLine};
    // Each fit first puts all buttons back in one row. The second fit's style is kept whatever it
    // is, so a narrow panel may get its captions back once wrapped.
    PlaceSecondRow(false);
    if (FitToolButtons(LogTB, Buttons, width()) == Qt::ToolButtonIconOnly) {
        PlaceSecondRow(true);
        FitToolButtons(LogTB, Buttons, width());
    }
    UpdateHeight();
}

void TLogPanel::UpdateHeight() {
    if (!GeneralDM->Preferences.HideLog) {
        setFixedHeight(ShownHeight);
        return;
    }
    // The layout is invalidated so that sizeHint counts the buttons just hidden or moved. Hidden,
    // the panel is exactly as tall as its tool bar.
    InvalidateLayout(LogTB->layout());
    setFixedHeight(LogTB->sizeHint().height());
}

void TLogPanel::PlaceSecondRow(bool Wrapped) {
    // Wrapped moves buttons from the first row to the second, and false moves them back. Buttons
    // already in the target row are skipped, so repeated calls change nothing. Inserting one by
    // one before the stretch keeps the order Print, Comments, Hide, Delete.
    QHBoxLayout* From = Wrapped ? FFirstRow : FSecondRow;
    QHBoxLayout* To = Wrapped ? FSecondRow : FFirstRow;
    for (QToolButton* Button : {PrintLogBtn, CommentsLogBtn, HideLogBtn, DelLogLine}) {
        if (From->indexOf(Button) < 0)
            continue;
        From->removeWidget(Button);
        // Before the row's stretch, which keeps the buttons together at the left.
        To->insertWidget(To->count() - 1, Button);
    }
}

void TLogPanel::ColourList(bool Focused) {
    QPalette Palette = LogLB->palette();
    SetFieldColor(Palette, Focused ? GeneralDM->FocusColor() : GeneralDM->ReadOnlyColor());
    LogLB->setPalette(Palette);
}

bool TLogPanel::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == LogLB && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)) {
        ColourList(Event->type() == QEvent::FocusIn);
    }
    // Focus events are passed on, not consumed, so the list still handles them itself.
    return QWidget::eventFilter(Watched, Event);
}

void TLogPanel::LogConversion(bool Abbreviations) {
    // Without a callback nothing happens. An empty line is reported under the Log button and
    // nothing is logged.
    if (!FConversionLine) {
        return;
    }
    const QString Line = FConversionLine(Abbreviations);
    if (Line.isEmpty()) {
        SayUnder(LogBtn, QString::fromLatin1(NoResultToLogText));
        return;
    }
    AddLogLine(Line);
}

void TLogPanel::AddComment() {
    // A cancelled dialog adds nothing. Each comment line becomes its own list entry, built with
    // the process format settings and QORNow().
    if (!EditComment(FComment, window())) {
        return;
    }
    for (const std::string& Line :
         qor::QORCommentLines(FComment, qor::ProcessFormatSettings(), qor::QORNow())) {
        AddLogLine(QString::fromStdString(Line));
    }
}

void TLogPanel::DeleteSelected() {
    const QList<QListWidgetItem*> Selected = LogLB->selectedItems();
    if (!Selected.isEmpty()) {
        // takeItem hands the item back without deleting it, so it is deleted here. Single
        // selection means at most one item is selected.
        delete LogLB->takeItem(LogLB->row(Selected.front()));
    }
}

void TLogPanel::CopyLog() {
    QApplication::clipboard()->setText(LogText(Lines()));
}

bool TLogPanel::SaveToFile(const QString& Path, qor::TQORTextEncoding Encoding) {
    // An empty error string means the file was written. Otherwise the error is escaped, because
    // Warn's text is HTML, as the <br> shows.
    const std::string Error = qor::QORSaveTextFile(QDir::toNativeSeparators(Path).toStdString(),
                                                   qor::QORLogText(StdLines(Lines())), Encoding);
    if (Error.empty()) {
        return true;
    }
    GeneralDM->Warn(QStringLiteral("The log was not saved.<br>") +
                    HtmlEscaped(QString::fromStdString(Error)));
    return false;
}

void TLogPanel::SaveLog() {
    const TSaveDialogSettings& Settings = GeneralDM->SaveDialog;
    // Qt's own dialog, since the platform's cannot take the encoding choice.
    QFileDialog Dialog(window(), QStringLiteral("Save the Log"));
    Dialog.setObjectName(QStringLiteral("SaveDialog"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, !Settings.ConfirmOverwrite);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter(Settings.Filter);
    Dialog.setDefaultSuffix(Settings.DefaultSuffix);
    Dialog.setDirectory(Settings.InitialFolder.isEmpty() ? QDir::homePath() : Settings.InitialFolder);
    Dialog.selectFile(Settings.FileName);
    // Each item carries its encoding as int data, so the choice is read back with currentData.
    auto* EncodingCB = new QComboBox(&Dialog);
    EncodingCB->setObjectName(QStringLiteral("EncodingCB"));
    for (const qor::TQORTextEncoding Encoding : qor::QORTextEncodings) {
        EncodingCB->addItem(
            QString::fromUtf8(qor::QORTextEncodingName(Encoding).data(),
                              static_cast<qsizetype>(qor::QORTextEncodingName(Encoding).size())),
            static_cast<int>(Encoding));
    }
    EncodingCB->setCurrentIndex(EncodingCB->findData(static_cast<int>(FEncoding)));
    // If the dialog's layout is not a grid, the combo is not placed, but its current value is
    // still used below.
    if (auto* Grid = qobject_cast<QGridLayout*>(Dialog.layout())) {
        const int Row = Grid->rowCount();
        auto* EncodingLbl = new QLabel(QStringLiteral("Encoding:"), &Dialog);
        EncodingLbl->setBuddy(EncodingCB);
        Grid->addWidget(EncodingLbl, Row, 0);
        Grid->addWidget(EncodingCB, Row, 1);
    }
    // A cancel or no file saves nothing and leaves FEncoding as it was; the choice is kept only
    // when the dialog is accepted.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return;
    }
    FEncoding = static_cast<qor::TQORTextEncoding>(EncodingCB->currentData().toInt());
    SaveToFile(Dialog.selectedFiles().front(), FEncoding);
}

// An error gives a warning and printing to a PDF file names the file. An ordinary print or a
// cancel says nothing.
void TLogPanel::PrintLog() {
    const TRevizuPreferences& Prefs = GeneralDM->Preferences;
    const TPrintSettings Settings{.FontName = QString::fromStdString(Prefs.PrinterFont),
                                  .FontSize = Prefs.PrinterFontSize,
                                  .MarginTop = Prefs.MarginTop,
                                  .MarginBottom = Prefs.MarginBottom,
                                  .MarginLeft = Prefs.MarginLeft};
    const TPrintOutcome Outcome =
        PrintLinesWithDialog(Lines(), Settings, QStringLiteral("Ridezuri Ror Conversion Log"), window());
    if (!Outcome.Error.isEmpty()) {
        GeneralDM->Warn(QStringLiteral("The log was not printed.<br>") + HtmlEscaped(Outcome.Error));
    } else if (Outcome.Printed && !Outcome.PdfFile.isEmpty()) {
        ShowInfoMessage(QStringLiteral("The log was printed to the PDF file<br>") +
                            HtmlEscaped(Outcome.PdfFile),
                        GeneralDM->Look(), window());
    }
}

void TLogPanel::ToggleHideLog() {
    // The preference is flipped first, because UpdateHideLog and UpdateHeight read it.
    GeneralDM->Preferences.HideLog = !GeneralDM->Preferences.HideLog;
    UpdateHideLog();
}

} // namespace revizu
