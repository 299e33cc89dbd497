// The window styles: twelve palettes and the choice that follows the desktop, each different and legible, the
// colour preferences through the palette's roles, and (for a person to look at) pictures of the main window
// in every style on one sheet.
#include "General.Hints.h"
#include "General.Style.h"
#include "Main.NavBar.h"
#include "Module.Preferences.Page.h"
#include "QOR.Colors.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.UICtrls.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOption>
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
    // The caption is found by scanning rather than by fixed position. Best starts at 1, the lowest
    // ratio, and keeps the largest ratio seen. The background is sampled 3 pixels in from the
    // right edge, half way down. The scan covers the middle half of the height, from X equal to
    // the height up to half the width, so a square at the left is skipped. For a 120×30 grab, Back
    // is (117, 15) and the scan covers Y 7–21 and X 30–59.
    const QImage Picture = Button->grab().toImage();
    const QColor Back = Picture.pixelColor(Picture.width() - 3, Picture.height() / 2);
    double Best = 1;
    for (int Y = Picture.height() / 4; Y < Picture.height() * 3 / 4; ++Y) {
        for (int X = Picture.height(); X < Picture.width() / 2; ++X)
            Best = std::max(Best, ContrastRatio(Picture.pixelColor(X, Y), Back));
    }
    // Only the single most contrasting pixel has to reach Legible, so a caption passes if any of
    // its drawn pixels stand out.
    return Best >= Legible;
}

// The most an indicator's pixels within Box stand out from Around.
double IndicatorContrast(const QImage& Picture, const QRect& Box, const QColor& Around) {
    // Box's right() and bottom() are its last pixels, so the inclusive loops visit exactly its
    // pixels. The box must lie inside Picture. Best starts at 1, so an empty box yields 1 and
    // fails any threshold above 1.
    double Best = 1;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
        for (int X = Box.left(); X <= Box.right(); ++X)
            Best = std::max(Best, ContrastRatio(Picture.pixelColor(X, Y), Around));
    }
    return Best;
}

} // namespace

// Each private slot is a test case that QtTest runs. A slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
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
    void toolTipsReadInEveryStyleWithEveryPresetAndChoice_data();
    void toolTipsReadInEveryStyleWithEveryPresetAndChoice();
    void checkBoxesAndRadioButtonsStandOutInEveryStyle_data();
    void checkBoxesAndRadioButtonsStandOutInEveryStyle();
    void storedColoursTakeTheirPaletteRoles_data();
    void storedColoursTakeTheirPaletteRoles();
    void theStylePreferenceRecoloursTheApplication();
    void theOpenPanelsButtonIsLegibleInEveryStyle();
    void rendersEveryStyle();
    void thePicturesMadeOnFirstUseDrawAsFusionsOwn();
    void aSearchBoxShowsItsClearButtonOnceSomethingIsTyped();
};

void StyleTest::theStylesAreTheTwelveOfThePreferencePage() {
    // The list ends with the desktop choice, so it has thirteen captions while WindowStyleCount
    // below is twelve. The follow-the-desktop choice is not one of the numbered styles.
    QCOMPARE(WindowStyleCaptions(),
             QStringList({"Factory (Default)", "Blue", "Light Blue", "Medium Blue", "Silver", "Olive", "Luna",
                          "Obsidian", "Black", "White", "Plain", "Dark", "Follow the Desktop"}));
    QCOMPARE(WindowStyleCount(), 12);
    QCOMPARE(WindowStyle(DarkStyle).Caption, "Dark");
    // FollowDesktopStyle and the out-of-range -1 both give back an entry whose caption is style
    // 0's. Only the caption is compared here.
    QCOMPARE(WindowStyle(FollowDesktopStyle).Caption, WindowStyle(0).Caption);
    QCOMPARE(WindowStyle(-1).Caption, WindowStyle(0).Caption);
}

void StyleTest::followingTheDesktopPicksDarkOrLight_data() {
    QTest::addColumn<QColor>("Window");
    QTest::addColumn<QColor>("Text");
    QTest::addColumn<int>("Style");
    // Each row gives the desktop's window and text colours and the style number expected: 0 for a
    // light desktop, DarkStyle for a dark one. The mid-grey row shows that a grey window with
    // black text still counts as light.
    QTest::newRow("light desktop") << QColor(0xefefef) << QColor(Qt::black) << 0;
    QTest::newRow("dark desktop") << QColor(0x31363b) << QColor(0xeff0f1) << DarkStyle;
    QTest::newRow("black desktop with white text") << QColor(Qt::black) << QColor(Qt::white) << DarkStyle;
    QTest::newRow("mid grey with black text") << QColor(0x808080) << QColor(Qt::black) << 0;
}

void StyleTest::followingTheDesktopPicksDarkOrLight() {
    QFETCH(QColor, Window);
    QFETCH(QColor, Text);
    QFETCH(int, Style);
    // Only the two roles below are set; every other role keeps QPalette's default. FollowedStyle
    // therefore has only these two colours to go on.
    QPalette Desktop;
    Desktop.setColor(QPalette::Window, Window);
    Desktop.setColor(QPalette::WindowText, Text);
    QCOMPARE(FollowedStyle(Desktop), Style);
}

void StyleTest::aLightFieldInTheDarkStyleKeepsItsTextLegible() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    // The order matters. The preference is set, UpdateStyle applies it, UpdatePreferences passes
    // it to the window, and processEvents lets the queued palette change arrive before the grid is
    // read.
    F.DM->Preferences.WindowStyle = DarkStyle;
    F.DM->UpdateStyle();
    Main.UpdatePreferences();
    Main.ShowModule(modConversions);
    QApplication::processEvents();
    auto* Grid = Main.findChild<QTableView*>(QStringLiteral("FromGrid"));
    QVERIFY(Grid != nullptr);
    // The palette is read afresh on each call, because the grid's Base colour changes as it gains
    // focus and as the preferences change.
    auto FieldIsLegible = [Grid] {
        const QPalette Palette = Grid->palette();
        return ContrastRatio(Palette.color(QPalette::Text), Palette.color(QPalette::Base)) >= Legible;
    };
    // The factory read-only and focus colours are light tints; in the dark style they turn into dark ones
    // that still tell the two states apart.
    const QColor ReadOnly = Grid->palette().color(QPalette::Base);
    // QColor lightness runs from 0 to 255, so below 100 means a dark colour. The light factory
    // tint must not survive into the dark style.
    QVERIFY2(ReadOnly.lightness() < 100, qPrintable(ReadOnly.name()));
    QVERIFY(FieldIsLegible());
    // Clicking inside the viewport focuses the grid, which should switch its Base from the
    // read-only colour to the focus colour.
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    const QColor Focused = Grid->palette().color(QPalette::Base);
    QVERIFY2(Focused.lightness() < 100, qPrintable(Focused.name()));
    QVERIFY(Focused != ReadOnly);
    QVERIFY(FieldIsLegible());
    // A light colour the user chose shows as chosen, with text that reads on it.
    F.DM->DefUICtrl().ColorSettings()->SetFocusColor(qor::clYellow);
    Main.UpdatePreferences();
    QApplication::processEvents();
    // The user's yellow must arrive exactly, not darkened for the dark style. The text colour is
    // the part that has to adapt.
    QCOMPARE(Grid->palette().color(QPalette::Base), QColor(Qt::yellow));
    QVERIFY(FieldIsLegible());
}

void StyleTest::everyStyleLooksDifferent() {
    QSet<QString> Looks;
    for (int S = 0; S < WindowStyleCount(); ++S) {
        const TWindowStyle& Style = WindowStyle(S);
        // The key combines window, highlight and bar colours. Two styles that match in all three
        // collide in the set, and the count below then falls short of WindowStyleCount.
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
    // The general palette and the navigation bar's palette are checked separately, since the bar
    // has colours of its own.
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
        {"placeholders", Palette.color(QPalette::PlaceholderText), Palette.color(QPalette::Base)},
        {"links", Palette.color(QPalette::Link), Palette.color(QPalette::Base)},
        {"navigation bar", Bar.color(QPalette::WindowText), Bar.color(QPalette::Window)},
        {"navigation buttons", Bar.color(QPalette::ButtonText), Bar.color(QPalette::Button)},
        {"active navigation button", ReadableOn(ActivePanelColor(Bar)), ActivePanelColor(Bar)},
    };
    for (const auto& Pair : Pairs) {
        // On failure the message names the pair and its ratio, for example "links: 3.2".
        const double Ratio = ContrastRatio(Pair.Text, Pair.Back);
        QVERIFY2(Ratio >= Legible,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(Pair.What)).arg(Ratio)));
    }
}

void StyleTest::toolTipsReadInEveryStyleWithEveryPresetAndChoice_data() {
    QTest::addColumn<int>("Style");
    QTest::addColumn<bool>("Conservative");
    QTest::addColumn<int>("Background"); // a colour the user chose, or -1
    QTest::addColumn<int>("Text");
    // Styles 0, 8 and DarkStyle each run with both presets. The -1 pair means no colour chosen by
    // the user, so only the preset decides.
    for (const int Style : {0, 8, DarkStyle}) {
        for (const bool Conservative : {false, true})
            QTest::addRow("%s, %s tips", WindowStyle(Style).Caption,
                          Conservative ? "conservative" : "factory")
                << Style << Conservative << -1 << -1;
    }
    // Stored as blue-green-red.
    QTest::newRow("a user's white on yellow") << 0 << false << 0x00FFFF << 0xFFFFFF;
    // In the blue-green-red order, 0x800000 is navy text on a black background. The test only
    // requires the shown text to be legible, not that the stored text colour is kept.
    QTest::newRow("a user's navy on black") << DarkStyle << false << 0x000000 << 0x800000;
}

void StyleTest::toolTipsReadInEveryStyleWithEveryPresetAndChoice() {
    QFETCH(int, Style);
    QFETCH(bool, Conservative);
    QFETCH(int, Background);
    QFETCH(int, Text);
    TShellFixture F;
    TMainForm& Main = F.Start();
    F.DM->Preferences.WindowStyle = Style;
    F.DM->UpdateStyle();
    Main.UpdatePreferences();
    Main.ShowModule(modPrefHints);
    // The preset buttons live on the hints preference page, which has to be shown before its
    // widget can be fetched and clicked.
    auto* Page = qobject_cast<TPrefPage*>(Main.Page(modPrefHints));
    QVERIFY(Page);
    QTest::mouseClick(Conservative ? Page->ConservativeBtn : Page->FactoryBtn, Qt::LeftButton);
    // The user's colours are applied after the preset, so they override it. UpdateHints then
    // spreads them to the tool tips.
    if (Background >= 0) {
        F.DM->Preferences.ToolTip.Color = qor::TColor(Background);
        F.DM->Preferences.ToolTip.FontColor = qor::TColor(Text);
        F.DM->UpdateHints();
    }
    const QPalette Tips = QToolTip::palette();
    const QColor Back = Tips.color(QPalette::ToolTipBase);
    // The background is the one named; the text reads on it.
    QCOMPARE(Back, qor::QORQColor(F.DM->Preferences.ToolTip.Color, QApplication::palette()));
    const double Ratio = ContrastRatio(Tips.color(QPalette::ToolTipText), Back);
    QVERIFY2(Ratio >= Legible, qPrintable(QString::number(Ratio)));
    // The title line takes the same colour.
    QVERIFY(F.DM->HintCtrl().TipHtml(QStringLiteral("x")).contains(Tips.color(QPalette::ToolTipText).name()));
}

void StyleTest::checkBoxesAndRadioButtonsStandOutInEveryStyle_data() {
    QTest::addColumn<int>("Number");
    for (int S = 0; S < WindowStyleCount(); ++S)
        QTest::newRow(WindowStyle(S).Caption) << S;
}

void StyleTest::checkBoxesAndRadioButtonsStandOutInEveryStyle() {
    QFETCH(int, Number);
    TShellFixture F;
    // The fixture is not started here. UpdateStyle alone is expected to set the application
    // palette that is read on the next line.
    F.DM->Preferences.WindowStyle = Number;
    F.DM->UpdateStyle();
    const QPalette Palette = QApplication::palette();
    QWidget Window;
    // The window paints its own background with the Window role, which is the colour the
    // indicators are measured against.
    Window.setAutoFillBackground(true);
    auto* Box = new QCheckBox(QStringLiteral("Difference"), &Window);
    auto* Radio = new QRadioButton(QStringLiteral("Dark"), &Window);
    Radio->move(0, 30);
    auto* List = new QListWidget(&Window);
    List->setGeometry(0, 60, 160, 40);
    auto* Item = new QListWidgetItem(QStringLiteral("Feet"), List);
    // The item is made checkable and unchecked so that the view draws an empty check indicator for
    // it.
    Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
    Item->setCheckState(Qt::Unchecked);
    Window.resize(200, 110);
    Window.show();
    // The window must be exposed before grab, or the picture would not show what the style draws.
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    const QImage Picture = Window.grab().toImage();
    const auto IndicatorOf = [](QAbstractButton* Button, QStyle::SubElement Element) {
        QStyleOptionButton Option;
        Option.initFrom(Button);
        // subElementRect answers in the button's own coordinates. Adding the button's position
        // moves it into the window's, which works because the buttons are direct children.
        return Button->style()->subElementRect(Element, &Option, Button).translated(Button->pos());
    };
    QStyleOptionViewItem ItemOption;
    ItemOption.initFrom(List);
    // The rect is that of the item in viewport coordinates. The viewport's offset inside the list
    // is added below to reach window coordinates.
    ItemOption.rect = List->visualItemRect(Item);
    ItemOption.features |= QStyleOptionViewItem::HasCheckIndicator;
    ItemOption.checkState = Qt::Unchecked;
    const QRect ListCheck = List->style()
                                ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &ItemOption, List)
                                .translated(List->viewport()->mapTo(&Window, QPoint(0, 0)));
    const struct {
        const char* What;
        QRect Box;
        QColor Around;
    } Indicators[] = {
        {"check box", IndicatorOf(Box, QStyle::SE_CheckBoxIndicator), Palette.color(QPalette::Window)},
        {"radio button", IndicatorOf(Radio, QStyle::SE_RadioButtonIndicator),
         Palette.color(QPalette::Window)},
        {"a list's check box", ListCheck, Palette.color(QPalette::Base)},
    };
    for (const auto& Indicator : Indicators) {
        const double Ratio = IndicatorContrast(Picture, Indicator.Box, Indicator.Around);
        // Indicators are held to qor::IndicatorContrast rather than the body-text Legible
        // threshold. The unchecked, empty indicator must still stand out.
        QVERIFY2(Ratio >= qor::IndicatorContrast,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(Indicator.What)).arg(Ratio)));
    }
}

void StyleTest::storedColoursTakeTheirPaletteRoles_data() {
    QTest::addColumn<int>("Stored");
    QTest::addColumn<int>("Role");
    // Each row pairs a stored system colour with the palette role it should take. Stored window
    // colour maps to Base, and caption text maps to HighlightedText.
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
    // Stored colours read as 0xBBGGRR: 0xF0FFFF is blue F0, green FF, red FF, which is
    // QColor(0xff, 0xff, 0xf0).
    QCOMPARE(qor::QORQColor(qor::TColor(0xF0FFFF), Palette),
             QColor(0xff, 0xff, 0xf0)); // stored blue-green-red
    // clNone and clDefault name no colour at all, so they give an invalid QColor rather than a
    // palette role.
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
    // The form panel and the navigation bar each carry their own palette. The panel takes the
    // style's Window and the bar takes its Bar colour.
    QCOMPARE(Main.FormPanel->palette().color(QPalette::Window), QColor(WindowStyle(8).Window));
    QCOMPARE(Main.MainNB->palette().color(QPalette::Window), QColor(WindowStyle(8).Bar));
    // The tool tips follow: their colours are system colours of the palette.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase),
             QApplication::palette().color(QPalette::ToolTipBase));
}

void StyleTest::theOpenPanelsButtonIsLegibleInEveryStyle() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    // One started window is recoloured through every style in turn. This also checks that each
    // style replaces all of the previous one's colours.
    for (int S = 0; S < WindowStyleCount(); ++S) {
        F.DM->Preferences.WindowStyle = S;
        F.DM->UpdateStyle();
        Main.UpdatePreferences();
        // The measurements' panel and the information panel, in turn.
        Main.ShowModule(S % 2 == 0 ? modConversions : modInfo);
        // Qt hands a new palette to the windows through its event queue.
        QApplication::processEvents();
        // The style's caption is the failure message, so a failing run names the style.
        QVERIFY2(ButtonTextIsLegible(Main.MainNB->PanelButton(Main.MainNB->ActivePanel())),
                 WindowStyle(S).Caption);
    }
}

void StyleTest::rendersEveryStyle() {
    TShellFixture F;
    TMainForm& Main = F.Start();
    const int Columns = 3;
    // With three columns, twelve styles make (12 + 2) / 3 = 4 rows. Each cell is half the design
    // size plus an 18-pixel strip for the caption. For example, style 7 lands at column 1, row 2,
    // at Y = 2 × (height + 18).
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
        // The caption's baseline sits 13 pixels down the 18-pixel strip, and the picture starts
        // just below the strip.
        Painter.drawText(At + QPoint(4, 13), QString::fromUtf8(WindowStyle(S).Caption));
        Painter.drawImage(QRect(At + QPoint(0, 18), Cell), Shot);
    }
    // Painting is ended before the sheet is saved, so the saved image holds everything drawn.
    Painter.end();
    QVERIFY(SaveRender(Sheet, QStringLiteral("Styles")));
}

void StyleTest::thePicturesMadeOnFirstUseDrawAsFusionsOwn() {
    // The factory returns an owned style, which unique_ptr deletes at the end.
    const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    TRevizuStyle Own;
    for (const QStyle::StandardPixmap Which :
         {QStyle::SP_LineEditClearButton, QStyle::SP_ToolBarHorizontalExtensionButton,
          QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon Made = Own.standardIcon(Which);
        const QIcon Reference = Fusion->standardIcon(Which);
        // The icons must match in the sizes they offer and, in the normal, disabled and selected
        // modes, pixel for pixel at 16×16.
        QCOMPARE(Made.availableSizes(), Reference.availableSizes());
        for (const QIcon::Mode Mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
            QCOMPARE(Made.pixmap(QSize(16, 16), Mode).toImage(),
                     Reference.pixmap(QSize(16, 16), Mode).toImage());
    }
}

// Drawn beside the same box in plain Fusion: the same picture, at the same place, once there is text.
void StyleTest::aSearchBoxShowsItsClearButtonOnceSomethingIsTyped() {
    TShellFixture F;
    // Fusion is declared before the two boxes, so it is destroyed after them. Reference must not
    // outlive the style it borrows through setStyle.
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
    // The clear button that setClearButtonEnabled adds is a QToolButton child of the line edit.
    auto* ClearButton = Own.findChild<QToolButton*>();
    auto* ReferenceButton = Reference.findChild<QToolButton*>();
    QVERIFY(ClearButton != nullptr && ReferenceButton != nullptr);
    QTest::keyClicks(&Own, QStringLiteral("inch"));
    QTest::keyClicks(&Reference, QStringLiteral("inch"));
    // The button appears only once there is text, and not necessarily at once, so the check
    // retries.
    QTRY_VERIFY(ClearButton->isVisible());
    // The buttons fade in: compare them once both are drawn whole (at the fade's start both are blank).
    for (const QToolButton* Button : {ClearButton, ReferenceButton}) {
        // Only a button that has the opacity property can be waited on. An invalid property fails
        // at once rather than timing out.
        QVERIFY(Button->property("opacity").isValid());
        QTRY_COMPARE(Button->property("opacity").toReal(), 1.0);
    }
    // Whole-widget pictures are compared, so both the clear button's picture and its place must
    // match plain Fusion.
    QCOMPARE(Own.grab().toImage(), Reference.grab().toImage());
    QTest::mouseClick(ClearButton, Qt::LeftButton);
    QCOMPARE(Own.text(), QString());
}

REVIZU_TEST_CLASS(StyleTest);
#include "StyleTest.moc"
