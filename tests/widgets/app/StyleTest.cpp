// The window styles: twelve palettes and the choice that follows the desktop, each different and legible, the
// colour preferences through the palette's roles, and (for a person to look at) pictures of the main window
// in every style on one sheet.
#include "General.Hints.h"
#include "General.Style.h"
#include "Main.NavBar.h"
#include "QOR.Colors.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.UICtrls.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

using namespace revizu;
using namespace revizu::test;

namespace {

// The contrast that body text needs.
constexpr double Legible = 4.5;

// Whether the caption of a button as drawn stands out from its background: the colour at its right end
// against the colour of the caption that differs most from it.
bool ButtonTextIsLegible(QWidget* Button) {
    const QImage Picture = Button->grab().toImage();
    const QColor Back = Picture.pixelColor(Picture.width() - 3, Picture.height() / 2);
    double Best = 1;
    for (int Y = Picture.height() / 4; Y < Picture.height() * 3 / 4; ++Y) {
        for (int X = Picture.height(); X < Picture.width() / 2; ++X)
            Best = std::max(Best, ContrastRatio(Picture.pixelColor(X, Y), Back));
    }
    return Best >= Legible;
}

} // namespace

class StyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theStylesAreTheTwelveOfThePreferencePage();
    void followingTheDesktopPicksDarkOrLight_data();
    void followingTheDesktopPicksDarkOrLight();
    void aLightFieldInTheDarkStyleKeepsItsTextLegible();
    void everyStyleLooksDifferent();
    void everyStyleIsLegible_data();
    void everyStyleIsLegible();
    void storedColoursTakeTheirPaletteRoles_data();
    void storedColoursTakeTheirPaletteRoles();
    void theStylePreferenceRecoloursTheApplication();
    void theOpenPanelsButtonIsLegibleInEveryStyle();
    void rendersEveryStyle();
    void thePicturesMadeOnFirstUseDrawAsFusionsOwn();
    void aSearchBoxShowsItsClearButtonOnceSomethingIsTyped();
};

void StyleTest::theStylesAreTheTwelveOfThePreferencePage() {
    QCOMPARE(WindowStyleCaptions(),
             QStringList({"Factory (Default)", "Blue", "Light Blue", "Medium Blue", "Silver", "Olive", "Luna",
                          "Obsidian", "Black", "White", "Plain", "Dark", "Follow the Desktop"}));
    QCOMPARE(WindowStyleCount(), 12);
    QCOMPARE(WindowStyle(DarkStyle).Caption, "Dark");
    QCOMPARE(WindowStyle(FollowDesktopStyle).Caption, WindowStyle(0).Caption);
    QCOMPARE(WindowStyle(-1).Caption, WindowStyle(0).Caption);
}

void StyleTest::followingTheDesktopPicksDarkOrLight_data() {
    QTest::addColumn<QColor>("Window");
    QTest::addColumn<QColor>("Text");
    QTest::addColumn<int>("Style");
    QTest::newRow("light desktop") << QColor(0xefefef) << QColor(Qt::black) << 0;
    QTest::newRow("dark desktop") << QColor(0x31363b) << QColor(0xeff0f1) << DarkStyle;
    QTest::newRow("black desktop with white text") << QColor(Qt::black) << QColor(Qt::white) << DarkStyle;
    QTest::newRow("mid grey with black text") << QColor(0x808080) << QColor(Qt::black) << 0;
}

void StyleTest::followingTheDesktopPicksDarkOrLight() {
    QFETCH(QColor, Window);
    QFETCH(QColor, Text);
    QFETCH(int, Style);
    QPalette Desktop;
    Desktop.setColor(QPalette::Window, Window);
    Desktop.setColor(QPalette::WindowText, Text);
    QCOMPARE(FollowedStyle(Desktop), Style);
}

void StyleTest::aLightFieldInTheDarkStyleKeepsItsTextLegible() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    F.DM->Preferences.WindowStyle = DarkStyle;
    F.DM->UpdateStyle();
    Main.UpdatePreferences();
    Main.ShowModule(modConversions);
    QApplication::processEvents();
    auto* Grid = Main.findChild<QTableView*>(QStringLiteral("FromGrid"));
    QVERIFY(Grid != nullptr);
    auto FieldIsLegible = [Grid] {
        const QPalette Palette = Grid->palette();
        return ContrastRatio(Palette.color(QPalette::Text), Palette.color(QPalette::Base)) >= Legible;
    };
    // The factory read-only and focus colours are light tints; in the dark style they turn into dark ones
    // that still tell the two states apart.
    const QColor ReadOnly = Grid->palette().color(QPalette::Base);
    QVERIFY2(ReadOnly.lightness() < 100, qPrintable(ReadOnly.name()));
    QVERIFY(FieldIsLegible());
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    const QColor Focused = Grid->palette().color(QPalette::Base);
    QVERIFY2(Focused.lightness() < 100, qPrintable(Focused.name()));
    QVERIFY(Focused != ReadOnly);
    QVERIFY(FieldIsLegible());
    // A light colour the user chose shows as chosen, with text that reads on it.
    F.DM->DefUICtrl().ColorSettings()->SetFocusColor(qor::clYellow);
    Main.UpdatePreferences();
    QApplication::processEvents();
    QCOMPARE(Grid->palette().color(QPalette::Base), QColor(Qt::yellow));
    QVERIFY(FieldIsLegible());
}

void StyleTest::everyStyleLooksDifferent() {
    QSet<QString> Looks;
    for (int S = 0; S < WindowStyleCount(); ++S) {
        const TWindowStyle& Style = WindowStyle(S);
        Looks << QStringLiteral("%1 %2 %3").arg(Style.Window).arg(Style.Highlight).arg(Style.Bar);
    }
    QCOMPARE(int(Looks.size()), WindowStyleCount());
}

void StyleTest::everyStyleIsLegible_data() {
    QTest::addColumn<int>("Number");
    for (int S = 0; S < WindowStyleCount(); ++S)
        QTest::newRow(WindowStyle(S).Caption) << S;
}

void StyleTest::everyStyleIsLegible() {
    QFETCH(int, Number);
    const QPalette Palette = StylePalette(WindowStyle(Number));
    const QPalette Bar = BarPalette(WindowStyle(Number));
    const struct {
        const char* What;
        QColor Text;
        QColor Back;
    } Pairs[] = {
        {"labels", Palette.color(QPalette::WindowText), Palette.color(QPalette::Window)},
        {"fields", Palette.color(QPalette::Text), Palette.color(QPalette::Base)},
        {"buttons", Palette.color(QPalette::ButtonText), Palette.color(QPalette::Button)},
        {"selection", Palette.color(QPalette::HighlightedText), Palette.color(QPalette::Highlight)},
        {"tool tips", Palette.color(QPalette::ToolTipText), Palette.color(QPalette::ToolTipBase)},
        {"navigation bar", Bar.color(QPalette::WindowText), Bar.color(QPalette::Window)},
        {"navigation buttons", Bar.color(QPalette::ButtonText), Bar.color(QPalette::Button)},
        {"active navigation button", ReadableOn(ActivePanelColor(Bar)), ActivePanelColor(Bar)},
    };
    for (const auto& Pair : Pairs) {
        const double Ratio = ContrastRatio(Pair.Text, Pair.Back);
        QVERIFY2(Ratio >= Legible,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(Pair.What)).arg(Ratio)));
    }
}

void StyleTest::storedColoursTakeTheirPaletteRoles_data() {
    QTest::addColumn<int>("Stored");
    QTest::addColumn<int>("Role");
    QTest::newRow("window is the field background") << qor::clWindow.Value() << int(QPalette::Base);
    QTest::newRow("button face") << qor::clBtnFace.Value() << int(QPalette::Button);
    QTest::newRow("info background") << qor::clInfoBk.Value() << int(QPalette::ToolTipBase);
    QTest::newRow("info text") << qor::clInfoText.Value() << int(QPalette::ToolTipText);
    QTest::newRow("highlight") << qor::clHighlight.Value() << int(QPalette::Highlight);
    QTest::newRow("caption text") << qor::clCaptionText.Value() << int(QPalette::HighlightedText);
}

void StyleTest::storedColoursTakeTheirPaletteRoles() {
    QFETCH(int, Stored);
    QFETCH(int, Role);
    const QPalette Palette = StylePalette(WindowStyle(8));
    QCOMPARE(qor::QORQColor(qor::TColor(Stored), Palette), Palette.color(QPalette::ColorRole(Role)));
    QCOMPARE(qor::QORQColor(qor::TColor(0xF0FFFF), Palette),
             QColor(0xff, 0xff, 0xf0)); // stored blue-green-red
    QVERIFY(!qor::QORQColor(qor::clNone, Palette).isValid());
    QVERIFY(!qor::QORQColor(qor::clDefault, Palette).isValid());
}

void StyleTest::theStylePreferenceRecoloursTheApplication() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    F.DM->Preferences.WindowStyle = 8;
    F.DM->UpdateStyle();
    Main.UpdatePreferences();
    QApplication::processEvents();
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(WindowStyle(8).Window));
    QCOMPARE(Main.FormPanel->palette().color(QPalette::Window), QColor(WindowStyle(8).Window));
    QCOMPARE(Main.MainNB->palette().color(QPalette::Window), QColor(WindowStyle(8).Bar));
    // The tool tips follow: their colours are system colours of the palette.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase),
             QApplication::palette().color(QPalette::ToolTipBase));
}

void StyleTest::theOpenPanelsButtonIsLegibleInEveryStyle() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    for (int S = 0; S < WindowStyleCount(); ++S) {
        F.DM->Preferences.WindowStyle = S;
        F.DM->UpdateStyle();
        Main.UpdatePreferences();
        // The measurements' panel and the information panel, in turn.
        Main.ShowModule(S % 2 == 0 ? modConversions : modInfo);
        // Qt hands a new palette to the windows through its event queue.
        QApplication::processEvents();
        QVERIFY2(ButtonTextIsLegible(Main.MainNB->PanelButton(Main.MainNB->ActivePanel())),
                 WindowStyle(S).Caption);
    }
}

void StyleTest::rendersEveryStyle() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    const int Columns = 3;
    const QSize Cell = TMainForm::DesignSize / 2;
    QImage Sheet(Cell.width() * Columns,
                 (Cell.height() + 18) * ((WindowStyleCount() + Columns - 1) / Columns), QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    for (int S = 0; S < WindowStyleCount(); ++S) {
        F.DM->Preferences.WindowStyle = S;
        F.DM->UpdateStyle();
        Main.UpdatePreferences();
        Main.ShowModule(S % 2 == 0 ? modConversions : modInfo);
        // Qt hands a new palette to the windows through its event queue.
        QApplication::processEvents();
        const QImage Shot = Main.grab().toImage();
        QVERIFY(SaveRender(Shot, QStringLiteral("Style%1").arg(S)));
        const QPoint At((S % Columns) * Cell.width(), (S / Columns) * (Cell.height() + 18));
        Painter.drawText(At + QPoint(4, 13), QString::fromUtf8(WindowStyle(S).Caption));
        Painter.drawImage(QRect(At + QPoint(0, 18), Cell), Shot);
    }
    Painter.end();
    QVERIFY(SaveRender(Sheet, QStringLiteral("Styles")));
}

void StyleTest::thePicturesMadeOnFirstUseDrawAsFusionsOwn() {
    const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    TRevizuStyle Own;
    for (const QStyle::StandardPixmap Which :
         {QStyle::SP_LineEditClearButton, QStyle::SP_ToolBarHorizontalExtensionButton,
          QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon Made = Own.standardIcon(Which);
        const QIcon Reference = Fusion->standardIcon(Which);
        QCOMPARE(Made.availableSizes(), Reference.availableSizes());
        for (const QIcon::Mode Mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
            QCOMPARE(Made.pixmap(QSize(16, 16), Mode).toImage(),
                     Reference.pixmap(QSize(16, 16), Mode).toImage());
    }
}

// Drawn beside the same box in plain Fusion: the same picture, at the same place, once there is text.
void StyleTest::aSearchBoxShowsItsClearButtonOnceSomethingIsTyped() {
    TShellFixture F;
    const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QLineEdit Own;
    QLineEdit Reference;
    Reference.setStyle(Fusion.get());
    for (QLineEdit* Box : {&Own, &Reference}) {
        Box->setClearButtonEnabled(true);
        Box->resize(160, 26);
        Box->show();
        QVERIFY(QTest::qWaitForWindowExposed(Box));
    }
    auto* ClearButton = Own.findChild<QToolButton*>();
    auto* ReferenceButton = Reference.findChild<QToolButton*>();
    QVERIFY(ClearButton != nullptr && ReferenceButton != nullptr);
    QTest::keyClicks(&Own, QStringLiteral("inch"));
    QTest::keyClicks(&Reference, QStringLiteral("inch"));
    QTRY_VERIFY(ClearButton->isVisible());
    // The buttons fade in: compare them once both are drawn whole (at the fade's start both are blank).
    for (const QToolButton* Button : {ClearButton, ReferenceButton}) {
        QVERIFY(Button->property("opacity").isValid());
        QTRY_COMPARE(Button->property("opacity").toReal(), 1.0);
    }
    QCOMPARE(Own.grab().toImage(), Reference.grab().toImage());
    QTest::mouseClick(ClearButton, Qt::LeftButton);
    QCOMPARE(Own.text(), QString());
}

REVIZU_TEST_CLASS(StyleTest);
#include "StyleTest.moc"
