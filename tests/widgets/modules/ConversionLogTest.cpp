// The conversion log and its dialogs inside the program: log lines from the conversion line, comments,
// hide and show, delete, copy, save in the user's encoding (and a save that fails), print to a PDF file,
// and the hidden-units dialog.
#include "Dlg.Comments.h"
#include "Dlg.Hidden.h"
#include "General.Conversions.h"
#include "Module.Conversions.Log.h"
#include "Module.Conversions.h"
#include "ModulesFixture.h"
#include "QtTestSupport.h"
#include "Revizu.MsgDlg.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.VCL.Edits.Labeled.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

using namespace revizu;
using namespace revizu::test;

namespace {

// Runs Answer on the next modal dialog of type T as soon as it shows (the caller then enters exec).
template <typename T> void WhenModal(std::function<void(T*)> Answer) {
    // The timer has no parent and deletes itself after the first match. It polls every 20 ms
    // because the caller's exec blocks, so the check can only run inside that dialog's own event
    // loop.
    auto* Timer = new QTimer;
    Timer->setInterval(20);
    // The timer stops before Answer runs. Answer may pump events or open a nested dialog's exec,
    // and a timeout arriving meanwhile would otherwise answer the same dialog a second time.
    QObject::connect(Timer, &QTimer::timeout, [Timer, Answer] {
        // qobject_cast gives null while no modal is up or the active one is another type, so the
        // timer keeps waiting. This lets a WhenModal registered inside another Answer wait for its
        // own dialog.
        if (auto* Dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            Timer->stop();
            Timer->deleteLater();
            Answer(Dialog);
            // A failed check returns early: the dialog still closes, so the test goes on.
            if (Dialog->isVisible())
                static_cast<QDialog*>(Dialog)->reject();
        }
    });
    Timer->start();
}

// Clicks a check box or radio button on its box, as a user does.
void Tick(QAbstractButton* Button) {
    // QTest::mouseClick by default clicks the widget's centre. This click lands 6 px from the left
    // edge, at mid height, instead.
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
}

// A file that cannot be opened reads as an empty array, so a missing file fails any comparison
// with non-empty expected bytes.
QByteArray FileBytes(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The line the conversions page gives for a conversion, as the log takes it.
QString LineOf(const char* From, qor::TQORMeasurement Measurement, int FromUnit, const char* To, int ToUnit,
               bool Abbrev, int ScaleTo = 1) {
    // Expected lines are built from the converter's own unit texts, so they follow whatever names
    // and abbreviations it gives. Abbrev chooses which form. The default ScaleTo of 1 adds no
    // scale suffix, while 87 adds "(Scale 1:87)", as the expected lines of
    // logLinesCarryNamesAbbreviationsAndScale show.
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    const qor::TQORUnitTextForm Form = Abbrev ? qor::utfAbbrev : qor::utfName;
    const std::string FromName = Converter.UnitText(Measurement, FromUnit, Form);
    const std::string ToName = Converter.UnitText(Measurement, ToUnit, Form);
    return QString::fromStdString(qor::QORConversionLine(
        {.FromText = From, .FromUnit = FromName, .ToText = To, .ToUnit = ToName, .ScaleTo = ScaleTo}));
}

} // namespace

// Qt Test runs each private slot as one test. A slot ending in _data fills the rows for the slot
// of the same name and is not run as a test itself. Main, F and GeneralDM come from
// TModulesTestCase.
class ConversionLogTest : public TModulesTestCase {
    Q_OBJECT

private Q_SLOTS:
    void logLinesCarryNamesAbbreviationsAndScale();
    void aCommentWithEveryOptionAddsFourLinesAndEnterAddsIt();
    void theFirstCommentStartsBlankAndCancelChangesNothing();
    void clearAllLeavesOnlyTheDivider();
    void hidingKeepsTheLinesAndShowingBringsThemBack();
    void theToolBarFitsTheWidthThePanelShowsWith();
    void deleteRemovesOnlyTheSelectedLine();
    void copyEndsEveryLineWithCrLf();
    void saveWritesTheChosenEncoding_data();
    void saveWritesTheChosenEncoding();
    void aLineLatin1CannotHoldIsReported();
    void aSaveIntoAnUnwritableFolderIsReportedAndKeepsTheOldFile();
    void printingToAPdfFileTellsTheUserWhereItWent();
    void theHiddenUnitsDialogRefusesTheSIUnit();
    void selectAllSkipsTheSIUnitAndClearAllShowsEverything();
    void theHiddenUnitsDialogSortsAsTheUnitGrids_data();
    void theHiddenUnitsDialogSortsAsTheUnitGrids();
    void compositeUnitsHideAtOnce();
    void theConversionsPageLogsItsLineAndEditHideOpensTheDialog();
    void noKeyChangesTheLogWhileItIsHidden_data();
    void noKeyChangesTheLogWhileItIsHidden();
    void rendersTheLogAndItsDialogs();

private:
    // A log fed with one conversion line per form.
    std::unique_ptr<TLogPanel> NewLog();
    // One temporary folder serves every test of the object and is removed with it. Tests use
    // distinct file names or subfolders so no test finds another's file.
    QTemporaryDir Folder;
};

// The panel has no parent, so the returned unique_ptr alone owns it. Its line callback always
// gives 1 metre = 3.2808 feet, named or abbreviated as asked. The height is set to ShownHeight so
// the hide test can compare against it.
std::unique_ptr<TLogPanel> ConversionLogTest::NewLog() {
    auto Log = std::make_unique<TLogPanel>(nullptr);
    Log->SetConversionLine([](bool Abbrev) {
        return LineOf("1.0000", qor::ectDistance, qor::edtMetres, "3.2808", qor::edtFeet, Abbrev);
    });
    Log->resize(700, TLogPanel::ShownHeight);
    Log->show();
    return Log;
}

void ConversionLogTest::logLinesCarryNamesAbbreviationsAndScale() {
    auto Log = NewLog();
    // A click on LogBtn logs the named form: the first expected line.
    QTest::mouseClick(Log->LogBtn, Qt::LeftButton);
    // Menu action 1 logs the abbreviated form and action 0 the named form, as the second and third
    // expected lines show.
    Log->LogPM->actions().at(1)->trigger();
    Log->LogPM->actions().at(0)->trigger();
    // Swapping the callback changes only later lines; the three already logged stay as they were.
    Log->SetConversionLine([](bool Abbrev) {
        return LineOf("1.0000", qor::ectDistance, qor::edtMetres, "0.2857", qor::edtFeet, Abbrev, 87);
    });
    QTest::mouseClick(Log->LogBtn, Qt::LeftButton);
    const QStringList Expected{QStringLiteral("1.0000 Metres = 3.2808 Feet"),
                               QStringLiteral("1.0000 m = 3.2808 ft"),
                               QStringLiteral("1.0000 Metres = 3.2808 Feet"),
                               QStringLiteral("1.0000 Metres = 0.2857 Feet (Scale 1:87)")};
    QCOMPARE(Log->Lines(), Expected);
    // The newest line becomes current and selected: row 3 of four.
    QCOMPARE(Log->LogLB->currentRow(), 3);
    QVERIFY(Log->LogLB->currentItem()->isSelected());
}

void ConversionLogTest::aCommentWithEveryOptionAddsFourLinesAndEnterAddsIt() {
    auto Log = NewLog();
    // QVERIFY inside the lambda returns from the lambda only. Seen shows afterwards that the
    // dialog opened at all, since without it no check inside would have run.
    bool Seen = false;
    WhenModal<TCommentForm>([&Seen](TCommentForm* Form) {
        Seen = true;
        Tick(Form->TitleCB);
        Tick(Form->AuthorCB);
        // The Title edit is enabled only once TitleCB is ticked; the next test finds it disabled
        // while unticked.
        QVERIFY(Form->Title->isEnabled());
        Tick(Form->TimeStampGroup->button(qor::etsFull));
        Tick(Form->DividerCB);
        Form->Title->setFocus();
        QTest::keyClicks(Form->Title, QStringLiteral("Survey <b>north</b>"));
        // Enter in the edit presses Add.
        QTest::keyClick(Form->Title, Qt::Key_Return);
    });
    // The click blocks in the form's exec until Answer closes it.
    QTest::mouseClick(Log->CommentsLogBtn, Qt::LeftButton);
    QVERIFY(Seen);
    const QStringList Lines = Log->Lines();
    QCOMPARE(Lines.size(), 4);
    QCOMPARE(Lines[0], QStringLiteral("Survey <b>north</b>"));
    // The author line is the fixture's user name, the same text the Author field shows in the next
    // test.
    QCOMPARE(Lines[1], QStringLiteral("tester"));
    // The time stamp must read a word, a space, then hours, minutes and seconds joined by the
    // process's time separator. The separator is escaped so one such as '.' matches only itself.
    const QString Time = QString::fromStdString(qor::ProcessFormatSettings().TimeSeparator);
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^\\S+ \\d{1,2}%1\\d\\d%1\\d\\d$").arg(QRegularExpression::escape(Time)))
                 .match(Lines[2])
                 .hasMatch(),
             qPrintable(Lines[2]));
    // The divider is always 51 dashes.
    QCOMPARE(Lines[3], QString(51, QLatin1Char('-')));
    QCOMPARE(Log->LogLB->currentRow(), 3);
    // The title keeps its markup as typed in both the log line and the stored settings, so it is
    // handled as plain text.
    QCOMPARE(Log->CommentSettings().Title, std::string("Survey <b>north</b>"));
}

void ConversionLogTest::theFirstCommentStartsBlankAndCancelChangesNothing() {
    auto Log = NewLog();
    WhenModal<TCommentForm>([](TCommentForm* Form) {
        // With no earlier comment every box starts unticked and the time stamp starts at etsNone.
        QVERIFY(!Form->TitleCB->isChecked());
        QVERIFY(!Form->AuthorCB->isChecked());
        QVERIFY(!Form->DividerCB->isChecked());
        QCOMPARE(Form->Author->text(), QStringLiteral("tester"));
        QVERIFY(!Form->Author->isEnabled());
        QVERIFY(!Form->Title->isEnabled());
        QVERIFY(Form->TimeStampGroup->button(qor::etsNone)->isChecked());
        Tick(Form->DividerCB);
        // Escape cancels, so the ticked divider neither reaches the log nor is stored in
        // CommentSettings, as the checks below show.
        QTest::keyClick(Form, Qt::Key_Escape);
    });
    QTest::mouseClick(Log->CommentsLogBtn, Qt::LeftButton);
    QVERIFY(Log->Lines().isEmpty());
    QVERIFY(!Log->CommentSettings().IncludeDivider);
}

void ConversionLogTest::clearAllLeavesOnlyTheDivider() {
    auto Log = NewLog();
    WhenModal<TCommentForm>([](TCommentForm* Form) {
        // Ticks title and author and loads a title, so Alt+L has something to clear.
        Form->LoadSettings({.IncludeTitle = true, .Title = "t", .IncludeAuthor = true, .TimeStamp = 2});
        // After Alt+L the title is empty and disabled and the divider box is ticked.
        QTest::keyClick(Form, Qt::Key_L, Qt::AltModifier);
        QVERIFY(!Form->Title->isEnabled());
        QVERIFY(Form->Title->text().isEmpty());
        QVERIFY(Form->DividerCB->isChecked());
        // ExitBtn still logs what the form holds: the single divider line checked afterwards.
        QTest::mouseClick(Form->ExitBtn, Qt::LeftButton);
    });
    QTest::mouseClick(Log->CommentsLogBtn, Qt::LeftButton);
    QCOMPARE(Log->Lines(), QStringList{QString(51, QLatin1Char('-'))});
}

void ConversionLogTest::hidingKeepsTheLinesAndShowingBringsThemBack() {
    auto Log = NewLog();
    // Two clicks log two lines, which must survive hiding and showing.
    QTest::mouseClick(Log->LogBtn, Qt::LeftButton);
    QTest::mouseClick(Log->LogBtn, Qt::LeftButton);
    QCOMPARE(Log->height(), TLogPanel::ShownHeight);
    // Hiding sets the HideLog preference and leaves only HideLogBtn. The panel shrinks below 60 px
    // while its lines are kept.
    QTest::mouseClick(Log->HideLogBtn, Qt::LeftButton);
    QVERIFY(GeneralDM->Preferences.HideLog);
    QCOMPARE(Log->HideLogBtn->text(), QStringLiteral("Show Log"));
    for (QToolButton* Button : {Log->LogBtn, Log->ClearLogBtn, Log->CopyLogBtn, Log->SaveLogBtn,
                                Log->PrintLogBtn, Log->CommentsLogBtn})
        QVERIFY(!Button->isVisible());
    QVERIFY(!Log->DelLogLine->isVisible());
    QVERIFY(!Log->LogLB->isVisible());
    QVERIFY(Log->height() < 60);
    QCOMPARE(Log->Lines().size(), 2);
    // Showing again clears the preference and restores ShownHeight and the two lines.
    QTest::mouseClick(Log->HideLogBtn, Qt::LeftButton);
    QVERIFY(!GeneralDM->Preferences.HideLog);
    QCOMPARE(Log->HideLogBtn->text(), QStringLiteral("Hide Log"));
    QVERIFY(Log->LogBtn->isVisible());
    QVERIFY(Log->LogLB->isVisible());
    QCOMPARE(Log->height(), TLogPanel::ShownHeight);
    QCOMPARE(Log->Lines().size(), 2);
}

void ConversionLogTest::theToolBarFitsTheWidthThePanelShowsWith() {
    // In a window without a layout, which would hold the panel to its widest bar.
    QWidget Window;
    Window.resize(1000, 400);
    auto* Log = new TLogPanel(&Window);
    // Captions holds while the tool buttons show text beside their icons; the bar drops the text
    // when the panel is too narrow.
    const auto Captions = [Log] { return Log->LogBtn->toolButtonStyle() == Qt::ToolButtonTextBesideIcon; };
    // Changed while hidden at a width too narrow for captions, then widened: captions beside when shown.
    Log->resize(300, TLogPanel::ShownHeight);
    // UpdatePreferences runs while the panel is unshown at 300 px. Captions must still appear once
    // it shows at 900 px, so fitting has to happen again on show.
    Log->UpdatePreferences();
    Log->resize(900, TLogPanel::ShownHeight);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QVERIFY(Captions());
    // Narrowed on screen: fitted at once.
    Log->resize(300, Log->height());
    QVERIFY(!Captions());
    // Hidden, widened and the log hidden meanwhile: the bar shows its captions, the panel only its height.
    Window.hide();
    Log->resize(900, Log->height());
    // HideLog is set directly, and UpdateHideLog applies it.
    GeneralDM->Preferences.HideLog = true;
    Log->UpdateHideLog();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QVERIFY(Captions());
    // Once hidden, the panel is exactly as tall as the tool bar.
    QCOMPARE(Log->height(), Log->LogTB->sizeHint().height());
}

void ConversionLogTest::deleteRemovesOnlyTheSelectedLine() {
    auto Log = NewLog();
    for (const char* Text : {"a", "b", "c"})
        Log->AddLogLine(QString::fromLatin1(Text));
    // With no selected line, DelLogLine deletes nothing.
    Log->LogLB->clearSelection();
    QTest::mouseClick(Log->DelLogLine, Qt::LeftButton);
    QCOMPARE(Log->Lines().size(), 3);
    // Selects the middle line "b", which alone goes.
    ClickCell(Log->LogLB, 1);
    QTest::mouseClick(Log->DelLogLine, Qt::LeftButton);
    QCOMPARE(Log->Lines(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // ClearLogBtn empties the log entirely.
    QTest::mouseClick(Log->ClearLogBtn, Qt::LeftButton);
    QVERIFY(Log->Lines().isEmpty());
}

void ConversionLogTest::copyEndsEveryLineWithCrLf() {
    auto Log = NewLog();
    // An empty log copies an empty text.
    QTest::mouseClick(Log->CopyLogBtn, Qt::LeftButton);
    QCOMPARE(Clipboard(), QString());
    Log->AddLogLine(QStringLiteral("one"));
    // An empty line still gets its own CR LF, so the clipboard holds two pairs in a row.
    Log->AddLogLine(QString());
    Log->AddLogLine(QStringLiteral("3 \u00b0C"));
    QTest::mouseClick(Log->CopyLogBtn, Qt::LeftButton);
    // Every line, the last included, ends with CR LF, and the non-ASCII degree sign is kept.
    QCOMPARE(Clipboard(), QStringLiteral("one\r\n\r\n3 \u00b0C\r\n"));
}

void ConversionLogTest::saveWritesTheChosenEncoding_data() {
    QTest::addColumn<int>("Encoding");
    QTest::addColumn<QByteArray>("Expected");
    // Each row holds the bytes of the two lines the test adds, each ended with CR LF, in that
    // row's encoding. The UTF-16 array is given its size, 20, because its zero bytes would end a
    // plain C string: 2 BOM bytes plus 9 characters of 2 bytes each.
    QTest::newRow("UTF-16 LE") << int(qor::eteUTF16LE)
                               << QByteArray("\xFF\xFE"
                                             "5\0 \0\xB5\0m\0\r\0\n\0"
                                             "1\0\r\0\n\0",
                                             20);
    // In Latin-1 the micro sign takes one byte, and there are no zero bytes, so the plain C-string
    // constructor suffices.
    QTest::newRow("Latin-1") << int(qor::eteLatin1) << QByteArray("5 \xB5m\r\n1\r\n");
    // The UTF-8 row starts with the byte order mark, and the micro sign takes two bytes.
    QTest::newRow("UTF-8 with BOM") << int(qor::eteUTF8BOM)
                                    << QByteArray("\xEF\xBB\xBF"
                                                  "5 \xC2\xB5m\r\n1\r\n");
}

void ConversionLogTest::saveWritesTheChosenEncoding() {
    QFETCH(int, Encoding);
    QFETCH(QByteArray, Expected);
    auto Log = NewLog();
    Log->AddLogLine(QStringLiteral("5 \u00b5m"));
    Log->AddLogLine(QStringLiteral("1"));
    // The dialog opens on the initial folder with the default name; the user picks only the encoding.
    const QString Where = Folder.filePath(QString::number(Encoding));
    QVERIFY(QDir().mkpath(Where));
    // InitialFolder is given with a trailing slash.
    GeneralDM->SaveDialog.InitialFolder = Where + QLatin1Char('/');
    const QString Path = Where + QStringLiteral("/zoroduvi-var.txt");
    QStringList Offered;
    QString Asked;
    WhenModal<QFileDialog>([&](QFileDialog* Dialog) {
        // The encoding choice is a combo box found by object name inside the save dialog.
        auto* Combo = Dialog->findChild<QComboBox*>(QStringLiteral("EncodingCB"));
        QVERIFY(Combo != nullptr);
        for (int I = 0; I < Combo->count(); ++I)
            Offered << Combo->itemText(I);
        // Each item's data holds the encoding's enum value, so findData picks the row's encoding.
        Combo->setCurrentIndex(Combo->findData(Encoding));
        // A question from the dialog (overwrite?) would be a fault here: noted, and answered No.
        WhenModal<QMessageBox>([&Asked](QMessageBox* Box) { Asked = Box->text(); });
        static_cast<QDialog*>(Dialog)->accept();
    });
    QTest::mouseClick(Log->SaveLogBtn, Qt::LeftButton);
    QCOMPARE(Asked, QString());
    // The dialog offers five encodings.
    QCOMPARE(Offered.size(), 5);
    QCOMPARE(FileBytes(Path), Expected);
    QVERIFY(F->Warnings.isEmpty());
}

void ConversionLogTest::aLineLatin1CannotHoldIsReported() {
    auto Log = NewLog();
    Log->AddLogLine(QStringLiteral("1 m"));
    // Latin-1 has no euro sign, so the second line cannot be saved.
    Log->AddLogLine(QStringLiteral("5 \u20ac"));
    const QString Path = Folder.filePath(QStringLiteral("latin.txt"));
    // An existing file is written first to show that a refused save leaves it untouched.
    QFile Old(Path);
    QVERIFY(Old.open(QIODevice::WriteOnly));
    Old.write("old");
    Old.close();
    QVERIFY(!Log->SaveToFile(Path, qor::eteLatin1));
    QCOMPARE(F->Warnings.size(), 1);
    // Lines are counted from 1 in the warning.
    QVERIFY2(F->Warnings.front().contains(QStringLiteral("Line 2")), qPrintable(F->Warnings.front()));
    QCOMPARE(FileBytes(Path), QByteArray("old"));
    QCOMPARE(Log->Lines().size(), 2);
}

void ConversionLogTest::aSaveIntoAnUnwritableFolderIsReportedAndKeepsTheOldFile() {
    auto Log = NewLog();
    Log->AddLogLine(QStringLiteral("new line"));
    const QString Locked = Folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(Locked));
    // The "<b>" in the name checks that the warning shows the path HTML-escaped.
    const QString Path = Locked + QStringLiteral("/log<b>.txt");
    QFile Old(Path);
    QVERIFY(Old.open(QIODevice::WriteOnly));
    Old.write("old\r\n");
    Old.close();
    // The folder keeps read and search rights but loses write, so the save is refused for a user
    // without privileges.
    QVERIFY(QFile::setPermissions(Locked, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes into any folder: a file-size limit then refuses the write in its place.
    const bool Privileged = ::geteuid() == 0;
    rlimit Saved{};
    ::getrlimit(RLIMIT_FSIZE, &Saved);
    // SIGXFSZ is ignored, so exceeding the file-size limit makes the write fail with an error
    // instead of ending the process, whose default action for that signal is termination.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (Privileged) {
        rlimit None = Saved;
        // A soft limit of 0 refuses any write that would grow a file.
        None.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &None);
    }
    const bool Saved1 = Log->SaveToFile(Path, qor::eteUTF8);
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!Saved1);
    QCOMPARE(F->Warnings.size(), 1);
    // The expected reason depends on which refusal applied: the size limit for the superuser, the
    // folder's rights otherwise.
    const QString Reason =
        Privileged ? QStringLiteral("File too large") : QStringLiteral("Permission denied");
    QCOMPARE(F->Warnings.front(), QStringLiteral("The log was not saved.<br>Unable to write to ") +
                                      HtmlEscaped(Path) + QStringLiteral(": ") + Reason);
    QCOMPARE(FileBytes(Path), QByteArray("old\r\n"));
    // One file, hidden ones counted, shows the failed save left no second file in the folder.
    QCOMPARE(QDir(Locked).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The log's lines stay as they were.
    QCOMPARE(Log->Lines(), QStringList{QStringLiteral("new line")});
}

void ConversionLogTest::printingToAPdfFileTellsTheUserWhereItWent() {
    auto Log = NewLog();
    for (int I = 0; I < 3; ++I)
        QTest::mouseClick(Log->LogBtn, Qt::LeftButton);
    const QString Pdf = Folder.filePath(QStringLiteral("printed.pdf"));
    QString Told;
    WhenModal<QPrintDialog>([&](QPrintDialog* Dialog) {
        // The printer is sent to a PDF file in the test's folder, so no real printer is needed.
        Dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        Dialog->printer()->setOutputFileName(Pdf);
        // The dialog's own file field wins on OK: point it at the test's folder too.
        for (QLineEdit* Edit : Dialog->findChildren<QLineEdit*>()) {
            if (Edit->text().endsWith(QLatin1String(".pdf")))
                Edit->setText(Pdf);
        }
        // The message naming the output file is caught and closed after its text is kept.
        WhenModal<TMsgForm>([&Told](TMsgForm* Message) {
            Told = Message->BodyLbl->text();
            Message->accept();
        });
        Dialog->accept();
    });
    QTest::mouseClick(Log->PrintLogBtn, Qt::LeftButton);
    // A written PDF begins with "%PDF".
    QVERIFY2(FileBytes(Pdf).startsWith("%PDF"), "no PDF file was written");
    // QTRY_VERIFY keeps processing events until the message has been seen, since it may come after
    // the print dialog closes.
    QTRY_VERIFY(!Told.isEmpty());
    QVERIFY2(Told.contains(Pdf), qPrintable(Told));
    QVERIFY(F->Warnings.isEmpty());
}

void ConversionLogTest::theHiddenUnitsDialogRefusesTheSIUnit() {
    // The Distance conversion object is read directly to see what hiding changes.
    qor::TQORBaseConversion* Distance = GeneralDM->Converter().ConversionClass(qor::ectDistance);
    THiddenForm Form(Main, qor::ectDistance);
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    QCOMPARE(Form.windowTitle(), QStringLiteral("Hidden Units for Distance (Length)"));
    QListWidgetItem* Metres = Form.LB->findItems(QStringLiteral("Metres"), Qt::MatchExactly).value(0);
    QVERIFY(Metres != nullptr);
    // The SI unit is shown in bold; other units are not.
    QVERIFY(Metres->font().bold());
    // Ticking the SI unit is undone at once and warned about, and the unit stays shown.
    Metres->setCheckState(Qt::Checked);
    QCOMPARE(Metres->checkState(), Qt::Unchecked);
    QCOMPARE(F->Warnings, QStringList{QStringLiteral("Cannot Hide the SI Unit")});
    QVERIFY(!Distance->GetHidden(qor::edtMetres));

    QListWidgetItem* Feet = Form.LB->findItems(QStringLiteral("Feet"), Qt::MatchExactly).value(0);
    QVERIFY(!Feet->font().bold());
    // Ticking another unit hides it immediately, with no Done needed.
    Feet->setCheckState(Qt::Checked);
    QVERIFY(Distance->GetHidden(qor::edtFeet));
    // Escape closes without undoing what took effect.
    QTest::keyClick(Form.LB, Qt::Key_Escape);
    QVERIFY(!Form.isVisible());
    QCOMPARE(Form.result(), int(QDialog::Rejected));
    QVERIFY(Distance->GetHidden(qor::edtFeet));
}

void ConversionLogTest::selectAllSkipsTheSIUnitAndClearAllShowsEverything() {
    qor::TQORBaseConversion* Mass = GeneralDM->Converter().ConversionClass(qor::ectMass);
    // The sentinels -1 and true fail the checks below if the dialog never opened.
    int HiddenBySelectAll = -1;
    int Units = 0;
    bool KilogramsTicked = true;
    WhenModal<THiddenForm>([&](THiddenForm* Form) {
        Units = Form->LB->count();
        // Alt+A ticks every unit but the SI unit, so the count hidden is one less than the rows.
        QTest::keyClick(Form->LB, Qt::Key_A, Qt::AltModifier);
        HiddenBySelectAll = Mass->NoHiddenUnits();
        KilogramsTicked =
            Form->LB->findItems(QStringLiteral("Kilograms"), Qt::MatchExactly).value(0)->checkState() ==
            Qt::Checked;
        // Alt+L unticks everything, leaving no unit hidden.
        QTest::keyClick(Form->LB, Qt::Key_L, Qt::AltModifier);
        // Enter anywhere presses Done.
        QTest::keyClick(Form->LB, Qt::Key_Return);
    });
    // Enter pressed Done, so EditHiddenUnits returns true.
    QVERIFY(EditHiddenUnits(qor::ectMass, Main));
    QCOMPARE(HiddenBySelectAll, Units - 1);
    QVERIFY(!KilogramsTicked);
    QCOMPARE(Mass->NoHiddenUnits(), 0);
    QVERIFY(F->Warnings.isEmpty());
}

void ConversionLogTest::theHiddenUnitsDialogSortsAsTheUnitGrids_data() {
    QTest::addColumn<int>("Measurement");
    QTest::addColumn<QString>("Locale"); // the user's: the grids' order does not depend on it
    QTest::addColumn<QString>("Before"); // two neighbours that a sort with case would part
    QTest::addColumn<QString>("After");
    // The two names differ only in the case of "lengths", so a case-sensitive sort would part
    // them.
    QTest::newRow("distance, composites included") << int(qor::ectDistance) << "C"
                                                   << "Football Field lengths (CAN)"
                                                   << "Football Field Lengths (US)";
    QTest::newRow("velocity, abbreviated names") << int(qor::ectVelocity) << "C"
                                                 << "Knots (US)"
                                                 << "KPH";
    QTest::newRow("pressure") << int(qor::ectPressure) << "C"
                              << "Pounds per Sq Yard"
                              << "PSI";
    // The same velocity pair under en_US checks that the user's locale leaves the order alone.
    QTest::newRow("velocity in American English") << int(qor::ectVelocity) << "en_US"
                                                  << "Knots (US)"
                                                  << "KPH";
}

void ConversionLogTest::theHiddenUnitsDialogSortsAsTheUnitGrids() {
    QFETCH(int, Measurement);
    QFETCH(QString, Locale);
    QFETCH(QString, Before);
    QFETCH(QString, After);
    const auto Which = static_cast<qor::TQORMeasurement>(Measurement);
    QStringList GridOrder;
    // The grids' order is taken from LoadUnitRows; the dialog's captions must match it row for
    // row.
    for (const qor::TQORUnitListRow& Row : LoadUnitRows(GeneralDM->Converter(), Which, true).Rows)
        GridOrder << QString::fromStdString(Row.Name);
    const QLocale Saved;
    // The default locale is swapped only while the form is built, with no check in between, so it
    // is always restored before any later test.
    QLocale::setDefault(QLocale(Locale));
    THiddenForm Form(Main, Which);
    QLocale::setDefault(Saved);
    QStringList Captions;
    for (int I = 0; I < Form.LB->count(); ++I)
        Captions << Form.LB->item(I)->text();
    QCOMPARE(Captions, GridOrder);
    // After follows Before directly.
    QCOMPARE(Captions.indexOf(After), Captions.indexOf(Before) + 1);
}

void ConversionLogTest::compositeUnitsHideAtOnce() {
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    const std::vector<qor::TQORUnitListRow> Rows = Converter.GetUnitRows(qor::ectDistance, true);
    THiddenForm Form(Main, qor::ectDistance);
    QCOMPARE(Form.LB->count(), int(Rows.size()));
    // The last row's index is also its unit number for IsComposite and GetHidden.
    const int Composite = int(Rows.size()) - 1;
    QVERIFY(Converter.IsComposite(qor::ectDistance, Composite));
    QListWidgetItem* Item =
        Form.LB->findItems(QString::fromStdString(Rows.back().Name), Qt::MatchExactly).value(0);
    QVERIFY(Item != nullptr);
    // Ticking the composite hides it at once in the Distance conversion.
    Item->setCheckState(Qt::Checked);
    QVERIFY(Converter.ConversionClass(qor::ectDistance)->GetHidden(Composite));
}

void ConversionLogTest::theConversionsPageLogsItsLineAndEditHideOpensTheDialog() {
    auto* Page = Show<TConversionsForm>(modConversions);
    QVERIFY(Page != nullptr);
    // Press sends each key to whatever has focus, so it passes through the page's shortcuts as a
    // user's key would.
    const auto Press = [](Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    };
    Page->FromValue->setFocus();
    // F2 logs the page's named line.
    Press(Qt::Key_F2);
    QCOMPARE(Page->LogPanel->Lines(), QStringList{Page->ConversionLine(false)});
    // F8 toggles HideLog; F2 while hidden logs nothing, so the count stays 1.
    Press(Qt::Key_F8);
    QVERIFY(GeneralDM->Preferences.HideLog);
    QVERIFY(!Page->LogPanel->LogLB->isVisible());
    Press(Qt::Key_F2);
    QCOMPARE(Page->LogPanel->Lines().size(), 1);
    Press(Qt::Key_F8);
    QVERIFY(Page->LogPanel->LogLB->isVisible());
    QCOMPARE(Page->LogPanel->Lines().size(), 1);

    // Edited starts at temperature. Opened is checked as well, because the comparison alone would
    // pass without the dialog if the page were on temperature.
    qor::TQORMeasurement Edited = qor::ectTemperature;
    bool Opened = false;
    WhenModal<THiddenForm>([&](THiddenForm* Form) {
        Opened = true;
        Edited = Form->Measurement();
    });
    // Alt+E opens the hidden-units dialog for the page's current measurement.
    Press(Qt::Key_E, Qt::AltModifier);
    QVERIFY(Opened);
    QCOMPARE(Edited, Page->State().Measurement());
}

void ConversionLogTest::noKeyChangesTheLogWhileItIsHidden_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Modifiers");
    const int None = int(Qt::NoModifier);
    QTest::newRow("F2 logs") << int(Qt::Key_F2) << None;
    // Each row is a key that would change the log, open its menu or copy it if the log were shown.
    QTest::newRow("Shift+F2 drops the log menu") << int(Qt::Key_F2) << int(Qt::ShiftModifier);
    QTest::newRow("F3 clears") << int(Qt::Key_F3) << None;
    QTest::newRow("F4 copies the log") << int(Qt::Key_F4) << None;
    QTest::newRow("Alt+F3 deletes the selected line") << int(Qt::Key_F3) << int(Qt::AltModifier);
}

void ConversionLogTest::noKeyChangesTheLogWhileItIsHidden() {
    QFETCH(int, Key);
    QFETCH(int, Modifiers);
    auto* Page = Show<TConversionsForm>(modConversions);
    QVERIFY(Page != nullptr);
    TLogPanel* Log = Page->LogPanel;
    // Press puts focus back on FromValue each time, so every key reaches the page through the same
    // field.
    const auto Press = [Page](int Pressed, int With) {
        Page->FromValue->setFocus();
        QTest::keyClick(Page->FromValue, Qt::Key(Pressed), Qt::KeyboardModifiers(With));
    };
    Press(Qt::Key_F2, Qt::NoModifier);
    Press(Qt::Key_F2, Qt::NoModifier);
    const QStringList Lines = Log->Lines();
    QCOMPARE(Lines.size(), 2);
    // A current row gives Alt+F3 a line it could delete.
    Log->LogLB->setCurrentRow(0);
    // The clipboard is preset so that a copy by F4 would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Press(Qt::Key_F8, Qt::NoModifier);
    QVERIFY(!Log->LogLB->isVisible());
    // What the hidden log still shows takes no key either: Show Log alone stays.
    QVERIFY(!Log->DelLogLine->isVisible());
    Press(Key, Modifiers);
    // Processing events gives a popup opened by Shift+F2 the chance to appear before the check.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(Log->Lines(), Lines);
    QCOMPARE(Clipboard(), QStringLiteral("kept"));
    Press(Qt::Key_F8, Qt::NoModifier);
    QVERIFY(Log->LogLB->isVisible());
    // Showing the log again finds the same two lines.
    QCOMPARE(Log->Lines(), Lines);
}

void ConversionLogTest::rendersTheLogAndItsDialogs() {
    auto Log = NewLog();
    for (int I = 0; I < 3; ++I)
        QTest::mouseClick(Log->LogBtn, Qt::LeftButton);
    // A divider line is added so the picture includes one.
    Log->AddLogLine(QString(51, QLatin1Char('-')));
    QVERIFY(SaveRender(Log.get(), QStringLiteral("ConversionLog")));
    QTest::mouseClick(Log->HideLogBtn, Qt::LeftButton);
    QVERIFY(SaveRender(Log.get(), QStringLiteral("ConversionLogHidden")));
    // The log is shown again before the dialogs are rendered.
    QTest::mouseClick(Log->HideLogBtn, Qt::LeftButton);

    THiddenForm Hidden(Main, qor::ectDistance);
    Hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Hidden));
    QVERIFY(SaveRender(&Hidden, QStringLiteral("HiddenUnitsDialog")));
    TCommentForm Comment(Main);
    // The dialog is loaded with a title and author so its picture shows filled fields.
    Comment.LoadSettings({.IncludeTitle = true, .Title = "Survey", .Author = "tester", .TimeStamp = 2});
    Comment.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Comment));
    QVERIFY(SaveRender(&Comment, QStringLiteral("CommentDialog")));
}

REVIZU_TEST_CLASS(ConversionLogTest);
#include "ConversionLogTest.moc"
