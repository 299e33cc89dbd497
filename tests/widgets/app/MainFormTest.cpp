// The main window's start-up and shutdown: the first run, a store written by hand read back exactly,
// stored indexes and window states, the last module of each group, a store that cannot be read or written,
// the language, and the program's own command line (a screenshot, no display).
#include "General.ConversionsPage.h"
#include "General.ModulePage.h"
#include "Main.NavBar.h"
#include "Main.PolyList.h"
#include "Module.ReleaseNotes.h"
#include "Module.Splash.h"
#include "ProgramRun.h"
#include "QOR.Conversion.Components.h"
#include "QOR.VCL.StoreCtrls.Ini.h"
#include "QtTestSupport.h"
#include "Revizu.FileViewer.h"
#include "ShellFixture.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace revizu;
using namespace revizu::test;

namespace {

// Reads the golden store from the folder built into REVIZU_GOLDEN_DIR. It gives an empty array
// when the file cannot be opened, which the hand-written-store test rejects before starting the
// program.
QByteArray GoldenStore() {
    QFile File(QStringLiteral(REVIZU_GOLDEN_DIR "/every-key.config"));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// A key's line in a store text replaced.
QByteArray WithLine(QByteArray Text, const QByteArray& Key, const QByteArray& Value) {
    // The search for a newline followed by "Key=" matches only a whole key at the start of a line
    // after the first, so "Left" cannot match "Window Left". Start is one past that newline and
    // End is the next newline, so the whole old "Key=value" line is swapped without its newline.
    // For example, "\nWindow State=2\n" with Value "0" becomes "\nWindow State=0\n". Text is taken
    // by value, so the caller's copy is left unchanged.
    const qsizetype Start = Text.indexOf("\n" + Key + "=") + 1;
    const qsizetype End = Text.indexOf('\n', Start);
    return Text.replace(Start, End - Start, Key + "=" + Value);
}

// Item rectangles are in viewport coordinates, so the click goes to the viewport at the row's
// centre. The row must already be scrolled into view, or the click lands outside it.
void ClickItem(QListWidget* List, int Row) {
    const QRect Item = List->visualItemRect(List->item(Row));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, Item.center());
}

// Stands in for the desktop's file manager.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    // URLs in the order they were handed over, so a test can require exactly one.
    QList<QUrl> Opened;

public Q_SLOTS:
    // QDesktopServices calls the handler by the method name given to setUrlHandler, so this must
    // stay a slot named Open that takes a QUrl.
    void Open(const QUrl& Url) { Opened << Url; }
};

} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
class MainFormTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void aFirstRunStartsOnDefaultsAndWritesEveryKeyAtExit();
    void aStoreWrittenByHandIsReadBackExactly();
    void storedIndexesOutsideTheirListsSelectTheFirstRow_data();
    void storedIndexesOutsideTheirListsSelectTheFirstRow();
    void storedWindowStates_data();
    void storedWindowStates();
    void eachPanelComesBackToTheModuleItShowedLast();
    void aPanelsListIsBuiltWhenFirstOpenedWithTheFontInUse();
    void clickingAMeasurementLoadsItsUnits();
    void aLanguageChangeKeepsTheSelectedRows();
    void thePortableProgramKeepsItsStoreInItsOwnFolder();
    void theInformationPageOpensTheConfigurationFolder();
    void aStoreThatCannotBeReadIsReportedAndLeftAsItWas();
    void aStoreThatCannotBeWrittenIsReported();
    void anUnreadableStoreIsKeptBesideTheNewOneAndToldOnce();
    void aReadOnlyStoreIsToldOnceAndLeftAsItIs();
    void theReleaseNotesSayWhenTheirFileIsMissingAndWhereTheyLooked();
    void saveDialogsStartInTheDocumentsOrTheHomeFolder_data();
    void saveDialogsStartInTheDocumentsOrTheHomeFolder();
    void theScreenshotIsAPictureOfTheWindow();
    void withoutADisplayTheProgramSaysWhatToDoInstead();
    void rendersTheMainWindow();
};

// No store is written beforehand, so every expectation here is a default value.
void MainFormTest::aFirstRunStartsOnDefaultsAndWritesEveryKeyAtExit() {
    TMainForm& Main = F->Start();
    QCOMPARE(Main.windowTitle(), QStringLiteral("Ridezuri Ror v9.4.1 - English (International)"));
    QCOMPARE(Main.size(), TMainForm::DesignSize);
    QCOMPARE(Main.CurrentModule(), int(modConversions));
    QCOMPARE(Main.MeasurementsLB->currentRow(), 0);
    QCOMPARE(Main.MeasurementsLB->currentItem()->text(), QStringLiteral("Acceleration"));
    IConversionsPage* Conversions = Main.ConversionsPage();
    QVERIFY(Conversions);
    QCOMPARE(Conversions->FromRowCount(),
             int(F->DM->Converter().GetUnitList(qor::ectAcceleration, false).size()));
    QCOMPARE(Conversions->FromRow(), 0);
    QCOMPARE(Conversions->ToRow(), 0);
    QCOMPARE(Main.MainNB->ActivePanel(), int(mgMeasurements));
    QVERIFY(F->Warnings.isEmpty());

    // Stop is what writes the store, so the file is read only after it.
    F->Stop();
    qor::TQORMemIniFile Store(F->StorePath().toStdString());
    // Exactly two sections are written: Defaults holds one key per preference declaration and
    // Hidden one key per measurement.
    QCOMPARE(Store.Sections(), (std::vector<std::string>{"Defaults", "Hidden"}));
    QCOMPARE(Store.Keys("Defaults").size(), PreferenceDeclaration().size());
    QCOMPARE(Store.Keys("Hidden").size(), size_t{qor::QORMeasurementCount});
    // No Hidden value may contain a '1' on a first run.
    for (const std::string& Key : Store.Keys("Hidden"))
        QVERIFY(Store.ReadString("Hidden", Key, "").find('1') == std::string::npos);
    QCOMPARE(Store.ReadString("Defaults", "Window Width", ""), std::string("1076"));
    QCOMPARE(Store.ReadString("Defaults", "Measurements Index", ""), std::string("0"));
}

// The golden store sets every key away from its default. Only three lines are changed, and the
// rest, such as the 1100 by 640 size, come from the golden text unchanged.
void MainFormTest::aStoreWrittenByHandIsReadBackExactly() {
    // Every key away from its default; the window normal, so that its bounds are used and kept.
    QByteArray Text = WithLine(GoldenStore(), "Window State", "0");
    Text = WithLine(Text, "Window Left", "120");
    Text = WithLine(Text, "Window Top", "40");
    QVERIFY(!Text.isEmpty());
    F->StoreHolds(Text);
    TMainForm& Main = F->Start();
    QCOMPARE(Main.windowTitle(), QStringLiteral("Ridezuri Ror v9.4.1 - English (US)"));
    QCOMPARE(Main.geometry(), QRect(120, 40, 1100, 640));
    QVERIFY(Main.MainNB->Collapsed());
    QCOMPARE(Main.MainNB->SplitterPosition(), 2);
    QCOMPARE(Main.MeasurementsLB->currentRow(), 12);
    QCOMPARE(Main.ConversionsPage()->FromRow(), 3);
    QCOMPARE(Main.ConversionsPage()->ToRow(), 7);
    F->Stop();
    // A byte-for-byte match means every value read is written back in the same order and format.
    QCOMPARE(F->StoreText(), Text);
    QVERIFY(F->Warnings.isEmpty());
}

// Each of the three stored indexes is tried with a value too large or a negative one.
void MainFormTest::storedIndexesOutsideTheirListsSelectTheFirstRow_data() {
    QTest::addColumn<QByteArray>("Key");
    QTest::addColumn<QByteArray>("Stored");
    QTest::newRow("measurement past the last") << QByteArray("Measurements Index") << QByteArray("39");
    QTest::newRow("measurement before the first") << QByteArray("Measurements Index") << QByteArray("-1");
    QTest::newRow("from row past the last") << QByteArray("From List Index") << QByteArray("999");
    QTest::newRow("to row before the first") << QByteArray("To List Index") << QByteArray("-5");
}

void MainFormTest::storedIndexesOutsideTheirListsSelectTheFirstRow() {
    QFETCH(QByteArray, Key);
    QFETCH(QByteArray, Stored);
    // The store holds only the one key under test, so every other key takes its default.
    F->StoreHolds("[Defaults]\n" + Key + "=" + Stored + "\n");
    TMainForm& Main = F->Start();
    QCOMPARE(Main.MeasurementsLB->currentRow(), 0);
    QCOMPARE(Main.ConversionsPage()->FromRow(), 0);
    QCOMPARE(Main.ConversionsPage()->ToRow(), 0);
    F->Stop();
    // Newlines on both sides require "Key=0" as a whole line, so the bad value is replaced by 0 on
    // save rather than kept.
    QVERIFY(F->StoreText().contains("\n" + Key + "=0\n"));
}

// The state is stored as a number. A stored 1 (minimised) is expected to open as a normal window.
void MainFormTest::storedWindowStates_data() {
    QTest::addColumn<int>("State");
    QTest::addColumn<bool>("Maximised");
    QTest::newRow("normal") << 0 << false;
    QTest::newRow("minimised comes back normal") << 1 << false;
    QTest::newRow("maximised") << 2 << true;
}

void MainFormTest::storedWindowStates() {
    QFETCH(int, State);
    QFETCH(bool, Maximised);
    const QRect Stored(50, 60, 900, 520);
    F->StoreHolds(
        QStringLiteral("[Defaults]\nWindow State=%1\nWindow Left=50\nWindow Top=60\nWindow Width=900\n"
                       "Window Height=520\n")
            .arg(State)
            .toUtf8());
    TMainForm& Main = F->Start();
    QCOMPARE(Main.isMaximized(), Maximised);
    QVERIFY(!Main.isMinimized());
    // A maximised window fills the screen, so its geometry must not equal the stored bounds, which
    // apply only to a normal window.
    if (Maximised)
        QVERIFY(Main.geometry() != Stored);
    else
        QCOMPARE(Main.geometry(), Stored);
    F->Stop();
    // The minimised row saves 0, since the window was shown normal.
    QVERIFY(F->StoreText().contains(QByteArray("Window State=") + (Maximised ? "2" : "0")));
}

// Each panel remembers its own last module. The trace: Tools opens on AWG, a click on row 1 gives
// Paper Sizes, and Setup opens on its row 0. Back on Tools, Paper Sizes and row 1 are restored
// rather than the first row.
void MainFormTest::eachPanelComesBackToTheModuleItShowedLast() {
    TMainForm& Main = F->Start();
    QTest::mouseClick(Main.MainNB->PanelButton(mgTools), Qt::LeftButton);
    QCOMPARE(Main.CurrentModule(), int(modAWG));
    ClickItem(Main.ToolsPL(), 1);
    QCOMPARE(Main.CurrentModule(), int(modPaperSizes));
    QTest::mouseClick(Main.MainNB->PanelButton(mgSetup), Qt::LeftButton);
    QCOMPARE(Main.CurrentModule(), int(modPrefUI));
    QCOMPARE(Main.SetupPL()->currentRow(), 0);
    QTest::mouseClick(Main.MainNB->PanelButton(mgTools), Qt::LeftButton);
    QCOMPARE(Main.CurrentModule(), int(modPaperSizes));
    QCOMPARE(Main.ToolsPL()->currentRow(), 1);
    // The page pointer is kept so that, after leaving and reopening Tools, the test can show the
    // same page object is reused rather than rebuilt.
    TModulePage* Paper = Main.Page(modPaperSizes);
    QTest::mouseClick(Main.MainNB->PanelButton(mgMeasurements), Qt::LeftButton);
    QCOMPARE(Main.CurrentModule(), int(modConversions));
    QTest::mouseClick(Main.MainNB->PanelButton(mgTools), Qt::LeftButton);
    QCOMPARE(Main.Page(modPaperSizes), Paper);
}

// The Tools list must not exist before its panel is first opened.
void MainFormTest::aPanelsListIsBuiltWhenFirstOpenedWithTheFontInUse() {
    TMainForm& Main = F->Start();
    QVERIFY(Main.findChild<TPolyList*>(QStringLiteral("ToolsPL")) == nullptr);
    // The font size is changed before the first opening, so the list built then must already take
    // the font in use.
    F->DM->Preferences.FontSize = 14;
    Main.UpdatePreferences();
    QTest::mouseClick(Main.MainNB->PanelButton(mgTools), Qt::LeftButton);
    auto* Tools = Main.findChild<TPolyList*>(QStringLiteral("ToolsPL"));
    QVERIFY(Tools != nullptr && Tools->isVisible());
    QCOMPARE(Tools, Main.ToolsPL());
    QCOMPARE(Tools->count(), 5);
    QCOMPARE(Tools->font(), F->DM->Font(1));
    // Clicking an item of the list built late shows its page.
    ClickItem(Tools, 3);
    QCOMPARE(Main.CurrentModule(), int(modCircleCalc));
    // The others wait for their own panel.
    QVERIFY(Main.findChild<TPolyList*>(QStringLiteral("SetupPL")) == nullptr);
}

void MainFormTest::clickingAMeasurementLoadsItsUnits() {
    TMainForm& Main = F->Start();
    // The Mass row is found by its text, not a fixed number, so the test does not depend on the
    // list's order.
    const int Mass = Main.MeasurementsLB->row(
        Main.MeasurementsLB->findItems(QStringLiteral("Mass"), Qt::MatchExactly).value(0));
    // Without scrolling, Mass may lie below the visible rows, and ClickItem would click outside
    // it.
    Main.MeasurementsLB->scrollToItem(Main.MeasurementsLB->item(Mass));
    ClickItem(Main.MeasurementsLB, Mass);
    QCOMPARE(Main.ConversionsPage()->FromRowCount(),
             int(F->DM->Converter().GetUnitList(qor::ectMass, false).size()));
    // The unit list must also follow a keyboard move, not only a click.
    QTest::keyClick(Main.MeasurementsLB, Qt::Key_Down);
    QCOMPARE(Main.MeasurementsLB->currentRow(), Mass + 1);
    // The measurement is read from the item's Qt::UserRole data rather than taken from the row
    // number, since the two are not assumed to match.
    const int Next = Main.MeasurementsLB->currentItem()->data(Qt::UserRole).toInt();
    QCOMPARE(Main.ConversionsPage()->FromRowCount(),
             int(F->DM->Converter().GetUnitList(static_cast<qor::TQORMeasurement>(Next), false).size()));
    F->Stop();
    // The saved index is the row reached by the key press, Mass + 1.
    QVERIFY(F->StoreText().contains(QByteArray("Measurements Index=") + QByteArray::number(Mass + 1)));
}

void MainFormTest::aLanguageChangeKeepsTheSelectedRows() {
    TMainForm& Main = F->Start();
    const int Distance = Main.MeasurementsLB->row(
        Main.MeasurementsLB->findItems(QStringLiteral("Distance (Length)"), Qt::MatchExactly).value(0));
    Main.MeasurementsLB->setCurrentRow(Distance);
    Main.ConversionsPage()->SetFromRow(5);
    Main.ConversionsPage()->SetToRow(9);
    // Language 1 is expected to give "English (US)" in the title, as the check below shows.
    F->DM->Preferences.Language = 1;
    Main.UpdateLanguage();
    QCOMPARE(Main.windowTitle(), QStringLiteral("Ridezuri Ror v9.4.1 - English (US)"));
    QCOMPARE(Main.MeasurementsLB->currentRow(), Distance);
    QCOMPARE(Main.ConversionsPage()->FromRow(), 5);
    QCOMPARE(Main.ConversionsPage()->ToRow(), 9);
    F->Stop();
    // The store is expected to hold a key named "Distance (Length)" at the start of a line.
    QVERIFY(F->StoreText().contains("\nDistance (Length)="));
}

void MainFormTest::thePortableProgramKeepsItsStoreInItsOwnFolder() {
    // Replacing F builds a fixture for the portable program. The store then lives at
    // prog/revizu.config inside the fixture's folder, and the title gains "[Portable]".
    F = std::make_unique<TShellFixture>(true);
    TMainForm& Main = F->Start();
    QCOMPARE(Main.windowTitle(), QStringLiteral("Ridezuri Ror v9.4.1 - English (International) [Portable]"));
    F->Stop();
    QCOMPARE(F->StorePath(), F->Folder.filePath(QStringLiteral("prog/revizu.config")));
    QVERIFY(F->StoreText().startsWith("[Defaults]\n"));
}

void MainFormTest::theInformationPageOpensTheConfigurationFolder() {
    TMainForm& Main = F->Start();
    // The Information page is shown first so that Page(modInfo) returns it for the cast.
    Main.ShowModule(modInfo);
    auto* Info = qobject_cast<TSplashForm*>(Main.Page(modInfo));
    QVERIFY(Info);
    const QString Folder = QString::fromStdString(F->Locations.ConfigFolder);
    // The folder may show with invisible line-break marks after its "/".
    QVERIFY(Info->DataLbl->text().remove(QChar(0x200B)).endsWith(Folder));
    TUrlCatcher Catcher;
    // With this handler set, a "file" URL goes to Catcher.Open instead of the desktop's file
    // manager. It is removed right after the click so later tests are unaffected.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &Catcher, "Open");
    QTest::mouseClick(Info->GotoBtn, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Exactly one URL is expected: the configuration folder as a local-file URL.
    QCOMPARE(Catcher.Opened, QList<QUrl>{QUrl::fromLocalFile(Folder)});
    QVERIFY(F->Warnings.isEmpty());
}

void MainFormTest::aStoreThatCannotBeReadIsReportedAndLeftAsItWas() {
    // A folder where the file should be cannot be read as one (a permission would not stop root).
    QVERIFY(QDir().mkpath(F->StorePath()));
    F->Start();
    // QTRY_COMPARE spins the event loop until the warning arrives, so it may be posted after Start
    // returns.
    QTRY_COMPARE(F->Warnings.size(), 1);
    QVERIFY(F->Warnings[0].contains(QStringLiteral("cannot be used")));
    QVERIFY(F->Warnings[0].contains(F->StorePath()));
    F->Stop();
    // A second warning is expected at Stop, because saving over a folder fails too.
    QCOMPARE(F->Warnings.size(), 2);
    QVERIFY(F->Warnings[1].contains(QStringLiteral("could not be saved")));
    // The folder must be left where it was, not removed or replaced.
    QVERIFY(QFileInfo(F->StorePath()).isDir());
}

void MainFormTest::aStoreThatCannotBeWrittenIsReported() {
    F->Start();
    // The configuration folder gives way to a file while the program runs.
    const QString ConfigFolder = QString::fromStdString(F->Locations.ConfigFolder);
    // ConfigFolder ends in a separator, so chopped(1) names the folder itself. A plain file of
    // that name makes any save into the folder fail.
    QVERIFY(QDir(ConfigFolder).removeRecursively());
    QFile Blocker(ConfigFolder.chopped(1));
    QVERIFY(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    F->Stop();
    // Only Stop tries to write, so exactly one warning is expected.
    QCOMPARE(F->Warnings.size(), 1);
    QVERIFY(F->Warnings[0].contains(QStringLiteral("could not be saved")));
    QVERIFY(F->Warnings[0].contains(F->StorePath()));
}

void MainFormTest::anUnreadableStoreIsKeptBesideTheNewOneAndToldOnce() {
    QByteArray Junk;
    // A fixed multiply-and-shift gives the same 100000 bytes on each run. char() keeps only the
    // low 8 bits of each value.
    for (int I = 0; I < 100000; ++I)
        Junk += char((I * 2654435761u) >> 13);
    F->StoreHolds(Junk);
    F->Start();
    QTRY_COMPARE(F->Warnings.size(), 1);
    // The unreadable file is expected to be moved to the store's name plus ".bad", and the warning
    // names that path.
    const QString Aside = F->StorePath() + QStringLiteral(".bad");
    QVERIFY2(F->Warnings[0].contains(QStringLiteral("held nothing the program could read")),
             qPrintable(F->Warnings[0]));
    QVERIFY(F->Warnings[0].contains(Aside));
    F->Stop();
    // No second warning at Stop: the unreadable store is reported once.
    QCOMPARE(F->Warnings.size(), 1);
    QFile Kept(Aside);
    QVERIFY(Kept.open(QIODevice::ReadOnly));
    // The set-aside copy must be the junk byte for byte.
    QVERIFY(Kept.readAll() == Junk);
    qor::TQORMemIniFile Store(F->StorePath().toStdString());
    // A full new store is written in its place.
    QCOMPARE(Store.Keys("Defaults").size(), PreferenceDeclaration().size());
}

void MainFormTest::aReadOnlyStoreIsToldOnceAndLeftAsItIs() {
    const QByteArray Text = WithLine(GoldenStore(), "Window State", "0");
    F->StoreHolds(Text);
    // Owner, group and other may read, and none may write.
    const QFileDevice::Permissions ReadOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(F->StorePath(), ReadOnly));
    TMainForm& Main = F->Start();
    QTRY_COMPARE(F->Warnings.size(), 1);
    QVERIFY2(F->Warnings[0].contains(QStringLiteral("cannot be written: it is read-only")),
             qPrintable(F->Warnings[0]));
    QVERIFY(F->Warnings[0].contains(F->StorePath()));
    QCOMPARE(Main.MeasurementsLB->currentRow(), 12); // read as usual
    // A row is changed so that an unchanged store afterwards shows that the save was skipped, not
    // merely that it had nothing to write.
    Main.MeasurementsLB->SelectRow(3);
    F->Stop();
    QCOMPARE(F->Warnings.size(), 1);
    QCOMPARE(F->StoreText(), Text);
    // QFile::permissions also reports the current user's own bits. These are masked off so that
    // only the owner, group and other bits are compared.
    const QFileDevice::Permissions ThisUser =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(QFile::permissions(F->StorePath()) & ~ThisUser, ReadOnly);
}

void MainFormTest::theReleaseNotesSayWhenTheirFileIsMissingAndWhereTheyLooked() {
    TMainForm& Main = F->Start();
    // Shift+F9 opens the release notes. No whatsnew.txt is placed in the program folder, so the
    // notes must say it is missing.
    QTest::keyClick(&Main, Qt::Key_F9, Qt::ShiftModifier);
    QCOMPARE(Main.CurrentModule(), int(modWhatsNew));
    auto* Notes = dynamic_cast<TReleaseNotesPage*>(Main.Page(modWhatsNew));
    QVERIFY(Notes);
    const QString Text = Notes->Viewer()->Viewer->toPlainText();
    QVERIFY2(Text.startsWith(
                 QStringLiteral("The release notes cannot be shown: the file whatsnew.txt is missing.")),
             qPrintable(Text));
    // The text must name the program folder where the file was looked for.
    QVERIFY(Text.contains(QString::fromStdString(F->Locations.ProgramFolder)));
    QCOMPARE(Notes->Viewer()->FileNameLbl->text(), QStringLiteral("whatsnew.txt (missing)"));
}

void MainFormTest::saveDialogsStartInTheDocumentsOrTheHomeFolder_data() {
    // A file named Documents must not count as the documents folder.
    QTest::addColumn<QString>("Made"); // what the home folder holds under the name Documents
    QTest::addColumn<bool>("InDocuments");
    QTest::newRow("no documents folder") << "" << false;
    QTest::newRow("a documents folder") << "folder" << true;
    QTest::newRow("a file called Documents") << "file" << false;
}

void MainFormTest::saveDialogsStartInTheDocumentsOrTheHomeFolder() {
    QFETCH(QString, Made);
    QFETCH(bool, InDocuments);
    // A temporary folder serves as the home folder and is removed when this test ends.
    QTemporaryDir Home;
    const QString Documents = Home.filePath(QStringLiteral("Documents"));
    if (Made == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(Documents));
    if (Made == QLatin1String("file")) {
        QFile File(Documents);
        QVERIFY(File.open(QIODevice::WriteOnly));
    }
    // No user-dirs file names another documents folder: the one in the home folder is meant.
    const QByteArray SavedHome = qgetenv("HOME");
    const QByteArray SavedConfig = qgetenv("XDG_CONFIG_HOME");
    // Pointing XDG_CONFIG_HOME at an empty place inside the fake home leaves no user-dirs file to
    // read.
    qputenv("HOME", Home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral("config")).toLocal8Bit());
    F->Start();
    // The variables are restored right after Start, as the folder is expected to be chosen during
    // start-up.
    qputenv("HOME", SavedHome);
    qputenv("XDG_CONFIG_HOME", SavedConfig);
    // The expected folder ends with a '/'.
    QCOMPARE(F->DM->SaveDialog.InitialFolder, (InDocuments ? Documents : Home.path()) + QLatin1Char('/'));
}

void MainFormTest::theScreenshotIsAPictureOfTheWindow() {
    QTemporaryDir Folder;
    const QString Shot = Folder.filePath(QStringLiteral("window.png"));
    const QProcessEnvironment Environment = ProgramEnvironment(Folder);
    // RunProgram starts the built program as its own process, with an environment set up around
    // the temporary folder.
    const TProgramRun Run = RunProgram(
        {QStringLiteral("--screenshot"), Shot, QStringLiteral("--module"), QStringLiteral("1")}, Environment);
    QCOMPARE(Run.Status, QProcess::NormalExit);
    QCOMPARE(Run.Code, 0);
    QCOMPARE(QImage(Shot).size(), TMainForm::DesignSize);
    // The run is expected to leave a "RidezuriRor" entry in the temporary folder.
    QVERIFY(QFileInfo::exists(Folder.filePath(QStringLiteral("RidezuriRor"))));
    // An unknown module number must end with exit code 2 and name that number, not produce a
    // picture.
    const TProgramRun Unknown = RunProgram(
        {QStringLiteral("--screenshot"), Shot, QStringLiteral("--module"), QStringLiteral("7")}, Environment);
    QCOMPARE(Unknown.Code, 2);
    QVERIFY(Unknown.Errors.contains(QStringLiteral("no module 7")));
}

void MainFormTest::withoutADisplayTheProgramSaysWhatToDoInstead() {
    QTemporaryDir Folder;
    QProcessEnvironment Environment = ProgramEnvironment(Folder);
    // All three variables are removed so that no display platform can be found.
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        Environment.remove(QString::fromLatin1(Name));
    const TProgramRun Run = RunProgram({}, Environment);
    // NormalExit rules out an abort: the program must exit by itself with code 1 and say what to
    // use instead.
    QCOMPARE(Run.Status, QProcess::NormalExit);
    QCOMPARE(Run.Code, 1);
    QVERIFY(Run.Errors.contains(QStringLiteral("no display")));
    QVERIFY(Run.Errors.contains(QStringLiteral("--screenshot")));
    QVERIFY(Run.Errors.contains(QStringLiteral("ridezuri convert")));
    // A display that cannot be reached is the same case, not an abort.
    Environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    const TProgramRun Dead = RunProgram({}, Environment);
    QCOMPARE(Dead.Status, QProcess::NormalExit);
    QCOMPARE(Dead.Code, 1);
    QVERIFY(Dead.Errors.contains(QStringLiteral("ridezuri-ror --screenshot")));
}

// Two renders are saved, one with the bar open and one with it collapsed.
void MainFormTest::rendersTheMainWindow() {
    TMainForm& Main = F->Start();
    QVERIFY(SaveRender(&Main, QStringLiteral("MainForm")));
    Main.MainNB->SetCollapsed(true);
    QVERIFY(SaveRender(&Main, QStringLiteral("MainFormCollapsed")));
}

REVIZU_TEST_CLASS(MainFormTest);
#include "MainFormTest.moc"
