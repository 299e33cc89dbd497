#include "General.AppStart.h"

#include "General.Application.h"
#include "General.CommandLine.h"
#include "General.DM.h"
#include "General.Grids.h"
#include "General.Keyring.h"
#include "General.RatesUpdate.h"
#include "General.UpdateCheck.h"
#include "Main.Pages.h"
#include "Main.h"
#include "QOR.VCL.StoreCtrls.h"
#include "Revizu.Calculator.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Pictures.h"
#include "Revizu.Product.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocumentFragment>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace revizu {

namespace {

#ifdef REVIZU_PORTABLE
constexpr bool Portable = true;
#else
constexpr bool Portable = false;
#endif

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Qt ends the process when it cannot reach the display it was given (an unset or dead X server): say so
// plainly and leave with an error instead of aborting.
std::string ProgramName;

std::string NoDisplayText() {
    return NoDisplayMessage(ProgramName, CompanionCommand(qor::StoreFolder("%APPDIR%")));
}

void NoDisplayHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    std::cerr << Message.toStdString() << '\n';
    if (Type == QtFatalMsg) {
        std::cerr << '\n' << NoDisplayText();
        std::_Exit(ExitFailure);
    }
}

std::unique_ptr<TRevizuApplication> CreateApplication(int& Argc, char** Argv) {
    const QtMessageHandler Previous = qInstallMessageHandler(NoDisplayHandler);
    auto App = std::make_unique<TRevizuApplication>(Argc, Argv);
    qInstallMessageHandler(Previous);
    App->setApplicationName(QStringLiteral("RidezuriRor"));
    App->setApplicationVersion(QString::fromUtf8(ProductVersion));
    App->setWindowIcon(RevizuPicture(QStringLiteral("AppIcon")));
    return App;
}

// The desktop's general font, which is also the factory font of the preferences.
void SetDefaultFont(TRevizuPreferences& Preferences) {
    const QFont Font = QApplication::font();
    const int Points = Font.pointSize() > 0 ? Font.pointSize() : 9;
    SetFactoryFont(Preferences, Font.family().toStdString(), Points);
}

// What the calculator opens with in a picture: a value that shows the decimals and the grouping.
constexpr long double PictureValue = 1234.5L;
constexpr int PictureTitleHeight = 24;
constexpr int PictureShadow = 5;

// Draws Form as a window over the picture of its main window at Corner: a shadow, a title bar with its
// caption and a frame around its contents (a picture has no window manager to draw them).
void DrawWindowOver(QImage& Picture, QWidget& Form, const QPoint& Corner) {
    const QImage Contents = Form.grab().toImage();
    const QPalette& Palette = Form.palette();
    const QRect Window(Corner - QPoint(1, PictureTitleHeight + 1),
                       Contents.size() / Contents.devicePixelRatio() + QSize(2, PictureTitleHeight + 2));
    QPainter Painter(&Picture);
    Painter.fillRect(Window.translated(PictureShadow, PictureShadow), QColor(0, 0, 0, 70));
    Painter.fillRect(Window, Palette.color(QPalette::Dark));
    const QRect Title(Window.topLeft() + QPoint(1, 1), QSize(Window.width() - 2, PictureTitleHeight));
    Painter.fillRect(Title, Palette.color(QPalette::Highlight));
    QFont TitleFont = Form.font();
    TitleFont.setBold(true);
    Painter.setFont(TitleFont);
    Painter.setPen(Palette.color(QPalette::HighlightedText));
    Painter.drawText(Title.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, Form.windowTitle());
    Painter.drawImage(Corner, Contents);
}

int SavePicture(const QImage& Picture, const QString& File) {
    if (!Picture.save(File, "PNG")) {
        std::cerr << "ridezuri-ror: could not write " << File.toStdString() << '\n';
        return ExitFailure;
    }
    return EXIT_SUCCESS;
}

int WriteScreenshot(TMainForm& Main, const QString& File) {
    QApplication::processEvents();
    return SavePicture(Main.grab().toImage(), File);
}

// The main window with the calculator open in its middle, as one picture.
int WriteCalculatorScreenshot(TMainForm& Main, const QString& File) {
    const std::unique_ptr<TCalculatorForm> Form(CreateCalculatorAt(PictureValue, Main.pos(), &Main));
    Form->show();
    QApplication::processEvents();
    QImage Picture = Main.grab().toImage();
    const QSize Room = Main.size() - Form->size();
    DrawWindowOver(Picture, *Form, QPoint(Room.width() / 2, (Room.height() + PictureTitleHeight) / 2));
    return SavePicture(Picture, File);
}

// The command line's "rates --update": the download with the user's network settings and preferences, told
// on standard output (kept) or standard error (not kept), without a window or a display.
int UpdateRates(int Argc, char** Argv, const TStartOptions& Options) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::unique_ptr<TRevizuApplication> App = CreateApplication(Argc, Argv);
    auto DM = std::make_unique<TGeneralDM>(CurrentLocations(Portable));
    DM->OnWarning = [](const QString& Text) {
        std::cerr << ProgramName << ": " << QTextDocumentFragment::fromHtml(Text).toPlainText().toStdString()
                  << '\n';
    };
    DM->SetSecretStore(std::make_unique<TRevizuKeyring>(QStringLiteral("RidezuriRor")));
    DM->LoadPreferences();
    TRevizuPreferences& Prefs = DM->Preferences;
    if (Prefs.UseProxy && !Prefs.BrowserDefault)
        DM->ReadKeptSecrets();
    const QUrl Address = Options.RatesAddress.empty() ? TRatesUpdate::AddressOf(Prefs)
                                                      : QUrl(QString::fromStdString(Options.RatesAddress));
    int Result = ExitFailure;
    TRatesUpdate Update;
    QObject::connect(&Update, &TRatesUpdate::Finished, App.get(), [&Result](const TRatesUpdateResult& Done) {
        if (Done.Kept)
            std::cout << Done.Message.toStdString() << '\n';
        else
            std::cerr << ProgramName << ": " << Done.Message.toStdString() << '\n';
        Result = Done.Kept ? EXIT_SUCCESS : ExitFailure;
        QCoreApplication::quit();
    });
    Update.Start(Prefs, Address,
                 Options.RatesTimeout > 0 ? Options.RatesTimeout * 1000 : TRatesUpdate::DefaultTimeout);
    App->exec();
    DM.reset();
    return Result;
}

} // namespace

int TAppStartup::Run(int Argc, char** Argv, const std::function<int(TMainForm&)>& AfterShown) {
    ProgramName = Argc > 0 ? Argv[0] : "ridezuri-ror";
    const TStartOptions Options = ParseStartOptions(std::vector<std::string>(Argv + 1, Argv + Argc));
    if (!Options.Error.empty()) {
        std::cerr << "ridezuri-ror: " << Options.Error << "\n\n" << StartUsage();
        return ExitUsage;
    }
    if (Options.Help || Options.Version) {
        std::cout << (Options.Help ? StartUsage()
                                   : std::string(ProductTitle) + " " + std::string(ProductVersion) + "\n");
        return EXIT_SUCCESS;
    }
    if (Options.UpdateRates)
        return UpdateRates(Argc, Argv, Options);
    if (Options.Module != 0 && FindModule(Options.Module) == nullptr) {
        std::cerr << "ridezuri-ror: there is no module " << Options.Module << "\n\n" << StartUsage();
        return ExitUsage;
    }
    const bool Screenshot = !Options.Screenshot.empty();
    if (!DisplayAvailable(Options)) {
        if (!Screenshot) {
            std::cerr << NoDisplayText();
            return ExitFailure;
        }
        // A picture needs no screen.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Named from where the program was started, before the working folder changes.
    const QString ScreenshotFile =
        Screenshot ? QFileInfo(QString::fromStdString(Options.Screenshot)).absoluteFilePath() : QString();

    // A request to stop during the start-up waits for the message loop, which then ends at once, so the
    // program always stops through the shutdown that saves. A picture is taken and done.
    if (!Screenshot)
        TRevizuApplication::CatchTerminationSignals();
    std::unique_ptr<TRevizuApplication> App = CreateApplication(Argc, Argv);
    if (!Screenshot)
        App->ExitOnTerminationSignals();
    QDir::setCurrent(QApplication::applicationDirPath());

    auto DM = std::make_unique<TGeneralDM>(CurrentLocations(Portable));
    SetDefaultFont(DM->Preferences);
    if (Screenshot)
        DM->OnWarning = [](const QString& Text) {
            std::cerr << QTextDocumentFragment::fromHtml(Text).toPlainText().toStdString() << '\n';
        };
    App->OnError = [&DM](const QString& Message) { DM->Warn(HtmlEscaped(Message)); };
    // A picture is taken without asking the desktop's keyring anything.
    if (!Screenshot)
        DM->SetSecretStore(std::make_unique<TRevizuKeyring>(QStringLiteral("RidezuriRor")));

    int Result = EXIT_SUCCESS;
    {
        auto Main = std::make_unique<TMainForm>();
        Main->FormActivate();
        if (Options.Module != 0)
            Main->ShowModule(Options.Module);
        Main->show();
        if (Screenshot && Options.Calculator)
            Result = WriteCalculatorScreenshot(*Main, ScreenshotFile);
        else if (Screenshot)
            Result = WriteScreenshot(*Main, ScreenshotFile);
        else if (AfterShown)
            Result = AfterShown(*Main);
        else {
            // Qt ends the process at once when the display goes away, as it may when the desktop logs out
            // together with its request to stop: the preferences are saved on that way out too.
            App->SetAbruptExitSave([&DM, &Main] {
                DM->OnWarning = [](const QString& Text) {
                    std::cerr << QTextDocumentFragment::fromHtml(Text).toPlainText().toStdString() << '\n';
                };
                Main->StorePreferences();
                DM->CloseStore();
            });
            // Once the window is up; the check runs in the background.
            QTimer::singleShot(0, App.get(), [] { StartWeeklyUpdateCheck(LocalToday()); });
            Result = App->TerminationRequested() ? EXIT_SUCCESS : App->exec();
            App->SetAbruptExitSave(nullptr);
        }
    }
    DM->CloseStore();
    App->OnError = nullptr;
    DM.reset();
    return Result;
}

} // namespace revizu
