// Large fonts: with "FontSize" 14 in the smallest window the main window allows, every page shows its
// captions, labels and buttons whole, either in sight or in a part of the page that scrolls; and the
// conversion log's tool bar keeps its captions whole, on two rows where one is not enough. With "FontSize" 20
// the navigation bar sets its captions smaller or cuts them short with an ellipsis, and the information page
// wraps long folders to its width. Up to "FontSize" 20 the conversions page keeps every control within its
// width, its header on two rows and the page scrolling downwards where needed.
#include "General.ModulePage.h"
#include "General.Preferences.h"
#include "Main.NavBar.h"
#include "Main.Pages.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.Log.h"
#include "Module.Conversions.h"
#include "Module.Splash.h"
#include "QtTestSupport.h"
#include "Revizu.SunkenLabel.h"
#include "ShellFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

using namespace revizu;
using namespace revizu::test;

namespace {

constexpr int LargeFont = 14;
constexpr int LargerFont = 20;

// Picture buttons may be squares of any size; a caption needs its width.
bool ShowsText(const QWidget* Control) {
    const auto* Button = qobject_cast<const QAbstractButton*>(Control);
    if (Button == nullptr)
        return true;
    const auto* Tool = qobject_cast<const QToolButton*>(Control);
    return !Button->text().isEmpty() &&
           (Tool == nullptr || Tool->toolButtonStyle() != Qt::ToolButtonIconOnly);
}

// Why Control is not shown whole in Page, or empty when it is.
QString CutShort(QWidget* Control, QWidget* Page) {
    const QString Name = Control->objectName().isEmpty()
                             ? QString::fromLatin1(Control->metaObject()->className())
                             : Control->objectName();
    if (auto* Label = qobject_cast<QLabel*>(Control); Label != nullptr && Label->wordWrap()) {
        if (Label->height() < Label->heightForWidth(Label->width()))
            return Name + QStringLiteral(": its lines are cut");
    } else if (ShowsText(Control) && Control->width() < Control->sizeHint().width()) {
        return Name + QStringLiteral(": narrower than its text");
    }
    // What is in a scrolling part can be scrolled into sight; anything else has to be in the page.
    for (QWidget* Up = Control->parentWidget(); Up != Page; Up = Up->parentWidget()) {
        if (qobject_cast<QScrollArea*>(Up) != nullptr)
            return {};
    }
    const QRect Place(Control->mapTo(Page, QPoint(0, 0)), Control->size());
    if (!Page->rect().contains(Place))
        return Name + QStringLiteral(": outside the page");
    return {};
}

// Whether Control draws its caption up to its right edge, cut off there: its picture with its caption and
// with none differ in the last column.
template <typename TControl> bool CaptionReachesRightEdge(TControl* Control) {
    const QString Caption = Control->text();
    const QImage With = Control->grab().toImage();
    Control->setText(QString());
    const QImage Without = Control->grab().toImage();
    Control->setText(Caption);
    for (int Y = 0; Y < With.height(); ++Y) {
        if (With.pixel(With.width() - 1, Y) != Without.pixel(Without.width() - 1, Y))
            return true;
    }
    return false;
}

} // namespace

class LargeFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { F = std::make_unique<TShellFixture>(); }
    void cleanup() { F.reset(); }

    void everyPageShowsItsTextsWholeInTheSmallestWindow_data();
    void everyPageShowsItsTextsWholeInTheSmallestWindow();
    void theLogToolBarNeverCutsACaption_data();
    void theLogToolBarNeverCutsACaption();
    void aFittedTextIsWholeInItsFontSmallerOrCutShort_data();
    void aFittedTextIsWholeInItsFontSmallerOrCutShort();
    void theConversionsPageKeepsEveryControlInSight_data();
    void theConversionsPageKeepsEveryControlInSight();
    void theNavigationBarKeepsItsCaptionsInsideIt_data();
    void theNavigationBarKeepsItsCaptionsInsideIt();
    void theInformationPageWrapsLongFoldersToItsWidth();
    void aFolderCopiedOrReadAloudFromTheInformationPageIsTheFolderAsItIs();

private:
    // The main window at Size with the font at Points, showing Module.
    QWidget* ShowPage(int Module, QSize Size, int Points) {
        SetFactoryFont(F->DM->Preferences, "DejaVu Sans", Points);
        TMainForm& Main = F->Start();
        Main.resize(Size);
        Main.ShowModule(Module);
        QApplication::processEvents();
        return Main.Page(Module);
    }

    std::unique_ptr<TShellFixture> F;
};

void LargeFontTest::everyPageShowsItsTextsWholeInTheSmallestWindow_data() {
    QTest::addColumn<int>("Module");
    for (int Module = 1; Module <= MaxModule; ++Module) {
        if (FindModule(Module) != nullptr)
            QTest::newRow(qPrintable(QStringLiteral("module %1").arg(Module))) << Module;
    }
}

void LargeFontTest::everyPageShowsItsTextsWholeInTheSmallestWindow() {
    QFETCH(int, Module);
    QWidget* Page = ShowPage(Module, TMainForm::MinimumSize, LargeFont);
    QVERIFY(Page != nullptr);
    QStringList Cut;
    const auto Check = [&Cut, Page](QWidget* Control) {
        // Headers draw a long text smaller; labels that end in an ellipsis show it whole as their tip.
        if (!Control->isVisibleTo(Page) || qobject_cast<TSunkenLabel*>(Control) != nullptr ||
            (qobject_cast<QLabel*>(Control) != nullptr && !Control->toolTip().isEmpty()))
            return;
        if (const QString Why = CutShort(Control, Page); !Why.isEmpty())
            Cut << Why;
    };
    for (QLabel* Label : Page->findChildren<QLabel*>())
        Check(Label);
    for (QAbstractButton* Button : Page->findChildren<QAbstractButton*>())
        Check(Button);
    QVERIFY2(Cut.isEmpty(), qPrintable(Cut.join(QStringLiteral("; "))));
}

void LargeFontTest::theLogToolBarNeverCutsACaption_data() {
    QTest::addColumn<int>("Points");
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<bool>("Hidden");
    QTest::addColumn<bool>("TwoRows");
    QTest::newRow("usual font, usual window") << 9 << TMainForm::DesignSize << false << false;
    QTest::newRow("usual font, smallest window") << 9 << TMainForm::MinimumSize << false << false;
    QTest::newRow("large font, usual window") << LargeFont << TMainForm::DesignSize << false << false;
    QTest::newRow("large font, smallest window: two rows")
        << LargeFont << TMainForm::MinimumSize << false << true;
    QTest::newRow("large font, smallest window, log hidden")
        << LargeFont << TMainForm::MinimumSize << true << false;
}

void LargeFontTest::theLogToolBarNeverCutsACaption() {
    QFETCH(int, Points);
    QFETCH(QSize, Size);
    QFETCH(bool, Hidden);
    QFETCH(bool, TwoRows);
    QWidget* Page = ShowPage(modConversions, Size, Points);
    auto* Log = Page->findChild<TLogPanel*>();
    QVERIFY(Log != nullptr);
    if (Hidden)
        QTest::keyClick(Log->HideLogBtn, Qt::Key_Space);
    QApplication::processEvents();
    QCOMPARE(Log->LogLB->isVisible(), !Hidden);
    for (QToolButton* Button : Log->LogTB->findChildren<QToolButton*>()) {
        if (!Button->isVisibleTo(Log))
            continue;
        QVERIFY2(Button->width() >= Button->sizeHint().width(), qPrintable(Button->objectName()));
        QVERIFY2(Button->geometry().right() < Log->width(), qPrintable(Button->objectName()));
        QVERIFY2(Button->toolButtonStyle() != Qt::ToolButtonIconOnly, qPrintable(Button->objectName()));
    }
    // Hide Log, on the bar whether the log is shown or not, goes to the second row with those after Print.
    QCOMPARE(Log->HideLogBtn->y() > Log->LogLbl->y() + Log->LogLbl->height() / 2, TwoRows);
    // The panel is as high as its tool bar needs, and no higher when the log is hidden.
    QVERIFY(Log->height() >= Log->LogTB->sizeHint().height());
    if (Hidden)
        QCOMPARE(Log->height(), Log->LogTB->sizeHint().height());
}

void LargeFontTest::aFittedTextIsWholeInItsFontSmallerOrCutShort_data() {
    QTest::addColumn<int>("ExtraWidth");
    QTest::addColumn<bool>("Smaller");
    QTest::addColumn<bool>("Whole");
    QTest::newRow("room to spare: as it is") << 10 << false << true;
    QTest::newRow("exactly its width: as it is") << 0 << false << true;
    QTest::newRow("a little short: smaller, whole") << -10 << true << true;
    QTest::newRow("far too short: smaller, with an ellipsis") << -150 << true << false;
}

void LargeFontTest::aFittedTextIsWholeInItsFontSmallerOrCutShort() {
    QFETCH(int, ExtraWidth);
    QFETCH(bool, Smaller);
    QFETCH(bool, Whole);
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSize(LargerFont);
    const QString Text = QStringLiteral("Measurements");
    const int Width = static_cast<int>(std::ceil(QFontMetricsF(Font).horizontalAdvance(Text))) + ExtraWidth;
    const TFittedText Fitted = FitText(Font, Text, Width);
    QCOMPARE(Fitted.Font.pointSizeF() < Font.pointSizeF(), Smaller);
    QCOMPARE(Fitted.Text == Text, Whole);
    if (!Whole)
        QVERIFY(Fitted.Text.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(Fitted.Font).horizontalAdvance(Fitted.Text) <= Width);
}

void LargeFontTest::theConversionsPageKeepsEveryControlInSight_data() {
    QTest::addColumn<int>("Points");
    QTest::addColumn<int>("Measurement");
    for (const int Points : {9, LargeFont, 16, LargerFont}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 pt, acceleration").arg(Points)))
            << Points << static_cast<int>(qor::ectAcceleration);
        // A temperature adds the difference option at the end of the to grid's row.
        QTest::newRow(qPrintable(QStringLiteral("%1 pt, temperature").arg(Points)))
            << Points << static_cast<int>(qor::ectTemperature);
    }
}

void LargeFontTest::theConversionsPageKeepsEveryControlInSight() {
    QFETCH(int, Points);
    QFETCH(int, Measurement);
    auto* Page = qobject_cast<TConversionsForm*>(ShowPage(modConversions, TMainForm::MinimumSize, Points));
    QVERIFY(Page != nullptr);
    Page->LoadUnits(static_cast<qor::TQORMeasurement>(Measurement));
    QApplication::processEvents();
    // The page scrolls downwards, never sideways: every control is within the page's width, and within
    // the scrolling part's height when it is in that part.
    auto* Body = Page->findChild<QScrollArea*>(QStringLiteral("BodyScroll"));
    QVERIFY(Body != nullptr);
    QVERIFY(Body->widget()->width() <= Body->viewport()->width());
    QStringList Cut;
    for (QWidget* Control : Page->findChildren<QWidget*>()) {
        const bool IsControl = qobject_cast<QAbstractButton*>(Control) != nullptr ||
                               qobject_cast<QLineEdit*>(Control) != nullptr ||
                               qobject_cast<QComboBox*>(Control) != nullptr;
        if (!IsControl || !Control->isVisibleTo(Page) || qobject_cast<QLineEdit*>(Control->parentWidget()))
            continue;
        QWidget* Within = Body->widget()->isAncestorOf(Control) ? Body->widget() : Page;
        const QRect Place(Control->mapTo(Within, QPoint(0, 0)), Control->size());
        if (!Within->rect().contains(Place))
            Cut << Control->objectName() + QStringLiteral(": outside the page");
    }
    QVERIFY2(Cut.isEmpty(), qPrintable(Cut.join(QStringLiteral("; "))));
    // The grids keep room for a few rows.
    QVERIFY(Page->FromGrid->FullyVisibleRows() >= 2);
    QVERIFY(Page->ToGrid->FullyVisibleRows() >= 2);
}

void LargeFontTest::theNavigationBarKeepsItsCaptionsInsideIt_data() {
    QTest::addColumn<int>("Points");
    QTest::newRow("larger font") << LargerFont;
    QTest::newRow("very large font") << 30;
}

void LargeFontTest::theNavigationBarKeepsItsCaptionsInsideIt() {
    QFETCH(int, Points);
    ShowPage(modConversions, TMainForm::MinimumSize, Points);
    TNavBar* Bar = F->Main->MainNB;
    auto* Caption = Bar->findChild<QLabel*>(QStringLiteral("NavCaptionLbl"));
    auto* Collapse = Bar->findChild<QToolButton*>(QStringLiteral("CollapseBtn"));
    QVERIFY(Caption != nullptr && Collapse != nullptr);
    QCOMPARE(Caption->text(), QStringLiteral("Measurements"));
    // The caption leaves the collapse button its room in the bar, whatever its font.
    QVERIFY(QRect(Collapse->mapTo(Bar, QPoint(0, 0)), Collapse->size()).right() < Bar->width());
    QVERIFY(Caption->geometry().right() < Collapse->geometry().left());
    QVERIFY(!CaptionReachesRightEdge(Caption));
    for (int Index = 0; Index < Bar->PanelCount(); ++Index) {
        QToolButton* Button = Bar->PanelButton(Index);
        QVERIFY2(Button->height() >= QFontMetrics(Button->font()).height(), qPrintable(Button->text()));
        QVERIFY2(Button->geometry().right() < Bar->width(), qPrintable(Button->text()));
        QVERIFY2(!CaptionReachesRightEdge(Button), qPrintable(Button->text()));
    }
}

void LargeFontTest::theInformationPageWrapsLongFoldersToItsWidth() {
    auto* Page = qobject_cast<TSplashForm*>(ShowPage(modInfo, TMainForm::MinimumSize, LargerFont));
    QVERIFY(Page != nullptr);
    auto* Body = Page->findChild<QScrollArea*>(QStringLiteral("BodyScroll"));
    QVERIFY(Body != nullptr);
    QVERIFY(!Body->horizontalScrollBar()->isVisible());
    QVERIFY(Body->widget()->width() <= Body->viewport()->width());
    // The folder is longer than the page is wide: it takes more than one line.
    QVERIFY(Page->DataLbl->height() >= 2 * QFontMetrics(Page->DataLbl->font()).height());
    for (QLabel* Label : {Page->AppDataLbl, Page->ReleaseLbl, Page->RightsLbl, Page->ExeLbl, Page->DataLbl})
        QVERIFY2(CutShort(Label, Page).isEmpty(), qPrintable(CutShort(Label, Page)));
}

void LargeFontTest::aFolderCopiedOrReadAloudFromTheInformationPageIsTheFolderAsItIs() {
    auto* Page = qobject_cast<TSplashForm*>(ShowPage(modInfo, TMainForm::MinimumSize, LargerFont));
    QVERIFY(Page != nullptr);
    QLabel* Folder = Page->DataLbl;
    Folder->setSelection(0, static_cast<int>(Folder->text().size()));
    QTest::keyClick(Folder, Qt::Key_C, Qt::ControlModifier);
    const QString Whole =
        QStringLiteral("Application Data Folder: ") + QString::fromStdString(F->Locations.ConfigFolder);
    QCOMPARE(QGuiApplication::clipboard()->text(), Whole);
    QCOMPARE(Folder->accessibleName(), Whole);
}

REVIZU_TEST_CLASS(LargeFontTest);
#include "LargeFontTest.moc"
