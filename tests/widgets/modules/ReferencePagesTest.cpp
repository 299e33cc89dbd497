// The wire-gauge, paper-size and metric-prefix pages inside the program: their rows, the MCM toggle with
// its preference, the copy texts of the Copy button (Ctrl+C) and of the menu items, the tables following
// a change of the number preferences at once, and the column widths as the window is resized.
#include "General.Grids.h"
#include "General.Help.h"
#include "General.HelpForm.h"
#include "General.HelpTopics.h"
#include "Module.AWG.h"
#include "Module.MetricPrefixes.h"
#include "Module.PaperSizes.h"
#include "ModulesFixture.h"
#include "QtTestSupport.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

using namespace revizu;
using namespace revizu::test;

namespace {

// Looks the table up by object name among all of the page's descendants. It returns null when no
// table has that name, and the tests use the result without checking it.
QTableWidget* GridOf(QWidget* Page, const char* Name) {
    return Page->findChild<QTableWidget*>(QString::fromLatin1(Name));
}

// Gives the text of each column of Row, from left to right. Each cell must have an item, because
// every one is read. The blank separator rows of the paper table have items too, so their texts
// join to an empty string.
QStringList RowCells(const QTableWidget* Grid, int Row) {
    QStringList Cells;
    for (int Column = 0; Column < Grid->columnCount(); ++Column)
        Cells << Grid->item(Row, Column)->text();
    return Cells;
}

// Gives the first row whose first column reads Label exactly, or -1 when no row does. The tests
// either QVERIFY the result or pass it straight on to ClickCell.
int RowOf(const QTableWidget* Grid, const QString& Label) {
    for (int Row = 0; Row < Grid->rowCount(); ++Row) {
        if (Grid->item(Row, 0)->text() == Label)
            return Row;
    }
    return -1;
}

// Finds the action by object name and triggers it as a click on the item would. When the action is
// missing, QVERIFY2 fails the test with the name as its message and returns from this helper.
void TriggerItem(QMenu* Menu, const char* Name) {
    auto* Item = Menu->findChild<QAction*>(QString::fromLatin1(Name));
    QVERIFY2(Item != nullptr, Name);
    Item->trigger();
}

} // namespace

// Each slot runs on a new shell started by the fixture's init, which shows '.' as the decimal
// separator and ',' between thousands. The expected texts below are written in that format.
class ReferencePagesTest : public TModulesTestCase {
    Q_OBJECT

private Q_SLOTS:
    void wireGaugeRowsShowEachSize_data();
    void wireGaugeRowsShowEachSize();
    void hideMCMTogglesTheRowsAndThePreference();
    void ctrlCCopiesTheSelectedGaugeWithItsHeaders();
    void menuItemsCopyOneCell();
    void paperRowsKeepTheirGroupsApart();
    void paperMenuItemsCopyTheColumnTheyName_data();
    void paperMenuItemsCopyTheColumnTheyName();
    void prefixRowsCopyAsTheyRead_data();
    void prefixRowsCopyAsTheyRead();
    void numberPreferencesReachTheTablesAtOnce();
    void widerWindowsWidenTheColumnsUpTo150();
    void theGridTakesTheFocusColourWhileFocused();
    void helpOpensTheHelpAsF1Does();
    void rendersThePagesInTwoStyles();
};

// Each row gives a first-column label and the five values that follow it. For example, 1000 MCM is
// 1,000,000 circular mils, a 1 inch or 25.4 mm wire, whose area is π/4 · 25.4² ≈ 506.7075 sq mm.
// Gauge 0000 is 0.46 inches, or 460 mils, and 460² gives 211,600 CM. The rows also pin the
// precision: six decimals up to gauge 20, and eight from gauge 21, where the CM column drops to
// four.
void ReferencePagesTest::wireGaugeRowsShowEachSize_data() {
    QTest::addColumn<QString>("Label");
    QTest::addColumn<QStringList>("Cells");
    QTest::newRow("1000 MCM first") << "1000 MCM"
                                    << QStringList{"25.4000", "1.0000", "506.7075", "0.7854", "1,000,000.00"};
    QTest::newRow("gauge 0000 is 0.46 inches")
        << "0000 (4/0)" << QStringList{"11.684000", "0.460000", "107.219303", "0.166190", "211,600.00"};
    QTest::newRow("gauge 10") << "10"
                              << QStringList{"2.588187", "0.101897", "5.261155", "0.008155", "10,383.02"};
    QTest::newRow("gauge 20 with 6 decimals")
        << "20" << QStringList{"0.811821", "0.031961", "0.517619", "0.000802", "1,021.53"};
    QTest::newRow("gauge 21 with 8 decimals")
        << "21" << QStringList{"0.72294745", "0.02846250", "0.41049072", "0.00063626", "810.1138"};
    QTest::newRow("gauge 40 last") << "40"
                                   << QStringList{"0.07987109", "0.00314453", "0.00501036", "0.00000777",
                                                  "9.8881"};
}

void ReferencePagesTest::wireGaugeRowsShowEachSize() {
    QFETCH(QString, Label);
    QFETCH(QStringList, Cells);
    auto* Page = Show<TAWGForm>(modAWG);
    QTableWidget* Grid = GridOf(Page, "AWGGrid");
    // Fifty rows means the MCM rows are shown, which is the state a fresh configuration starts in.
    QCOMPARE(Grid->rowCount(), 50);
    const int Row = RowOf(Grid, Label);
    QVERIFY(Row >= 0);
    QCOMPARE(RowCells(Grid, Row), QStringList{Label} + Cells);
    QCOMPARE(Grid->horizontalHeaderItem(5)->text(), QStringLiteral("C/S Area CM"));
}

void ReferencePagesTest::hideMCMTogglesTheRowsAndThePreference() {
    auto* Page = Show<TAWGForm>(modAWG);
    QTableWidget* Grid = GridOf(Page, "AWGGrid");
    QTest::mouseClick(Page->HideMCMBtn, Qt::LeftButton);
    // Hiding takes away four rows, so the MCM sizes are the first four rows, and 000000 (6/0)
    // becomes the top row.
    QCOMPARE(Grid->rowCount(), 46);
    QCOMPARE(Grid->item(0, 0)->text(), QStringLiteral("000000 (6/0)"));
    QCOMPARE(Page->HideMCMBtn->text(), QStringLiteral("Show MCM"));
    QVERIFY(F->DM->Preferences.HideMCM);
    // Alt+H is the button's key.
    QTest::keyClick(Page->CopyBtn, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(Grid->rowCount(), 50);
    QCOMPARE(Grid->item(0, 0)->text(), QStringLiteral("1000 MCM"));
    QCOMPARE(Page->HideMCMBtn->text(), QStringLiteral("Hide MCM"));
    QTest::mouseClick(Page->HideMCMBtn, Qt::LeftButton);
    // The last click hides the rows again, and Stop writes the preferences out, so the stored text
    // must record the hidden state.
    F->Stop();
    QVERIFY(F->StoreText().contains("Hide MCM=1"));
}

void ReferencePagesTest::ctrlCCopiesTheSelectedGaugeWithItsHeaders() {
    auto* Page = Show<TAWGForm>(modAWG);
    QTableWidget* Grid = GridOf(Page, "AWGGrid");
    // Column 3 is clicked, yet Ctrl+C copies the whole row, with each value followed by its column
    // header.
    ClickCell(Grid, RowOf(Grid, "10"), 3);
    QTest::keyClick(Grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("10 AWG 2.588187 Dia mm 0.101897 Dia Inches 5.261155 C/S Area sq mm "
                                         "0.008155 C/S Area sq in 10,383.02 C/S Area CM"));
}

void ReferencePagesTest::menuItemsCopyOneCell() {
    auto* Page = Show<TAWGForm>(modAWG);
    QTableWidget* Grid = GridOf(Page, "AWGGrid");
    ClickCell(Grid, RowOf(Grid, "40"));
    // The items act on the selected row only. Copy Row uses the same value-then-header text as
    // Ctrl+C.
    TriggerItem(Page->CopyPM, "CopyDiammItem");
    QCOMPARE(Clipboard(), QStringLiteral("0.07987109"));
    TriggerItem(Page->CopyPM, "CopyCSAreaCMItem");
    QCOMPARE(Clipboard(), QStringLiteral("9.8881"));
    TriggerItem(Page->CopyPM, "CopyRowItem");
    QVERIFY(Clipboard().startsWith(QStringLiteral("40 AWG 0.07987109 Dia mm")));
    // Copy Row comes first in the menu, and each single-cell item that follows quotes the header
    // of its column.
    QCOMPARE(Page->CopyPM->actions().first()->text(), QStringLiteral("Copy Row"));
    QCOMPARE(Page->CopyPM->actions().at(1)->text(), QStringLiteral("Copy \"Dia mm\""));
}

void ReferencePagesTest::paperRowsKeepTheirGroupsApart() {
    auto* Page = Show<TPaperSizesForm>(modPaperSizes);
    QTableWidget* Grid = GridOf(Page, "PaperGrid");
    // Blank rows split the sizes into groups. Their numbers are counted from 1 under the header,
    // so row index 13 is the first blank row.
    QCOMPARE(Grid->rowCount(), 108);
    QList<int> Empty;
    for (int Row = 0; Row < Grid->rowCount(); ++Row) {
        if (RowCells(Grid, Row).join(QString()).isEmpty())
            Empty << Row + 1; // numbered below the header
    }
    QCOMPARE(Empty, (QList<int>{14, 21, 33, 45, 52, 59, 66, 80, 93}));
    QCOMPARE(RowOf(Grid, "Env 10") + 1, 73);
    // Env 10 is the 73rd row, which is index 72. Column 2 holds the inch dimensions, written width
    // x height.
    QCOMPARE(Grid->item(72, 2)->text(), QStringLiteral("9.5000 x 4.1250"));
    // The longest dimensions are shown whole, though wider than the other columns.
    QVERIFY(Grid->columnWidth(1) > Grid->fontMetrics().horizontalAdvance(Grid->item(0, 1)->text()));
    // An empty row copies as its headers alone.
    ClickCell(Grid, 13);
    QTest::keyClick(Grid, Qt::Key_C, Qt::ControlModifier);
    // Each empty cell adds nothing, so only the headers remain, each with a space in front of it.
    QCOMPARE(Clipboard(), QStringLiteral(" Paper  Dim mm  Dim Inches  Area sq mm  Area sq m  Area Sq In"));
}

void ReferencePagesTest::paperMenuItemsCopyTheColumnTheyName_data() {
    QTest::addColumn<QString>("Item");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QString>("Copied");
    // The A4 values can be checked by hand. 210 × 297 gives 62,370 sq mm, which is 0.0624 sq m.
    // 210 / 25.4 gives 8.2677 inches, and 297 / 25.4 gives 11.6929 inches.
    QTest::newRow("row") << "CopyRowItem"
                         << "Copy Row"
                         << "A4 Paper 210.0000 x 297.0000 Dim mm 8.2677 x 11.6929 Dim Inches 62,370.0000 "
                            "Area sq mm 0.0624 Area sq m 96.6737 Area Sq In";
    QTest::newRow("millimetres") << "CopyDimmmItem"
                                 << "Copy \"Dim mm\""
                                 << "210.0000 x 297.0000";
    QTest::newRow("inches") << "CopyDimInchesItem"
                            << "Copy \"Dim Inches\""
                            << "8.2677 x 11.6929";
    QTest::newRow("square millimetres") << "CopyAreasqmmItem"
                                        << "Copy \"Area sq mm\""
                                        << "62,370.0000";
    QTest::newRow("square metres") << "CopyAreasqmItem"
                                   << "Copy \"Area sq m\""
                                   << "0.0624";
    QTest::newRow("square inches") << "CopyAreasqinItem"
                                   << "Copy \"Area sq in\""
                                   << "96.6737";
}

void ReferencePagesTest::paperMenuItemsCopyTheColumnTheyName() {
    QFETCH(QString, Item);
    QFETCH(QString, Caption);
    QFETCH(QString, Copied);
    auto* Page = Show<TPaperSizesForm>(modPaperSizes);
    QTableWidget* Grid = GridOf(Page, "PaperGrid");
    ClickCell(Grid, RowOf(Grid, "A4"));
    // The action is found and triggered directly, without opening the menu, so only its caption
    // and its copy text are tested.
    auto* Action = Page->CopyPM->findChild<QAction*>(Item);
    QVERIFY(Action != nullptr);
    QCOMPARE(Action->text(), Caption);
    Action->trigger();
    QCOMPARE(Clipboard(), Copied);
}

void ReferencePagesTest::prefixRowsCopyAsTheyRead_data() {
    QTest::addColumn<QString>("Magnitude");
    QTest::addColumn<QString>("Copied");
    // The copy reads as the row does: magnitude, name and symbol, separated by spaces, with no
    // headers.
    QTest::newRow("kilo") << "10 ^ 3"
                          << "10 ^ 3 kilo k";
    // The unity row copies as its magnitude alone.
    QTest::newRow("unity ends with its magnitude") << "0"
                                                   << "0";
    QTest::newRow("micro with the micro sign") << "10 ^ -6" << QStringLiteral("10 ^ -6 micro \u00b5");
    QTest::newRow("quetta of 2022 first") << "10 ^ 30"
                                          << "10 ^ 30 quetta Q";
    QTest::newRow("quecto of 2022 last") << "10 ^ -30"
                                         << "10 ^ -30 quecto q";
}

void ReferencePagesTest::prefixRowsCopyAsTheyRead() {
    QFETCH(QString, Magnitude);
    QFETCH(QString, Copied);
    auto* Page = Show<TPrefixForm>(modPrefixes);
    QTableWidget* Grid = GridOf(Page, "PrefixGrid");
    // There are 25 rows, running from 10 ^ 30 at the top down to 10 ^ -30 at the bottom.
    QCOMPARE(Grid->rowCount(), 25);
    QCOMPARE(Grid->item(0, 0)->text(), QStringLiteral("10 ^ 30"));
    QCOMPARE(Grid->item(24, 0)->text(), QStringLiteral("10 ^ -30"));
    // Column 1 is clicked, yet the whole row is copied.
    ClickCell(Grid, RowOf(Grid, Magnitude), 1);
    QTest::keyClick(Grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), Copied);
    // This page has no copy menu, so Ctrl+C is the only way to copy from it.
    QVERIFY(Page->CopyPM == nullptr);
}

void ReferencePagesTest::numberPreferencesReachTheTablesAtOnce() {
    auto* Gauges = Show<TAWGForm>(modAWG);
    // Both pages have been shown once and are then left alone. The grids must update from the
    // formatter settings alone, without being shown again.
    auto* Paper = Show<TPaperSizesForm>(modPaperSizes);
    QTableWidget* GaugeGrid = GridOf(Gauges, "AWGGrid");
    QTableWidget* PaperGrid = GridOf(Paper, "PaperGrid");
    ClickCell(GaugeGrid, RowOf(GaugeGrid, "10"));
    F->DM->DefFormatter().FloatSettings()->SetShowThousands(false);
    // With thousands hidden, 211,600.00 reads 211600.00. The number of decimals does not change.
    QCOMPARE(GaugeGrid->item(RowOf(GaugeGrid, "0000 (4/0)"), 5)->text(), QStringLiteral("211600.00"));
    QCOMPARE(PaperGrid->item(RowOf(PaperGrid, "A4"), 3)->text(), QStringLiteral("62370.0000"));
    F->DM->DefFormatter().FormatSettings()->SetDecimalSeparator(",");
    F->DM->DefFormatter().FormatSettings()->SetThousandSeparator(".");
    // With ',' as the decimal separator, the inch dimensions of A4 read 8,2677 x 11,6929.
    QCOMPARE(PaperGrid->item(RowOf(PaperGrid, "A4"), 2)->text(), QStringLiteral("8,2677 x 11,6929"));
    // The selection stays where the user put it.
    QCOMPARE(Gauges->SelectedRow(), RowOf(GaugeGrid, "10"));
}

void ReferencePagesTest::widerWindowsWidenTheColumnsUpTo150() {
    auto* Page = Show<TAWGForm>(modAWG);
    QTableWidget* Grid = GridOf(Page, "AWGGrid");
    // QTRY_ waits for the change, because the new column widths come through layout events after
    // the resize.
    Main->resize(1600, 700);
    QTRY_COMPARE(Grid->columnWidth(3), 150);
    // At 1600 pixels wide, column 3 stops at 150 while the first column is 104.
    QCOMPARE(Grid->columnWidth(0), 104);
    Main->resize(TMainForm::MinimumSize);
    QTRY_VERIFY(Grid->columnWidth(3) < 135);
    // At the minimum size, column 3 is narrower than 135, and columns 1 and 2 stay the same width.
    QCOMPARE(Grid->columnWidth(1), Grid->columnWidth(2));
    auto* Prefixes = Show<TPrefixForm>(modPrefixes);
    // The prefix page, shown only after the resize, has its column 1 at 135.
    QCOMPARE(GridOf(Prefixes, "PrefixGrid")->columnWidth(1), 135);
}

void ReferencePagesTest::theGridTakesTheFocusColourWhileFocused() {
    auto* Page = Show<TPaperSizesForm>(modPaperSizes);
    QTableWidget* Grid = GridOf(Page, "PaperGrid");
    ClickCell(Grid, 0);
    // The grid's base colour follows its focus. It takes the focus colour after a click and the
    // read-only colour once another widget has the focus.
    QTRY_COMPARE(Grid->palette().color(QPalette::Base), F->DM->FocusColor());
    Page->CopyBtn->setFocus();
    QTRY_COMPARE(Grid->palette().color(QPalette::Base), F->DM->ReadOnlyColor());
}

void ReferencePagesTest::helpOpensTheHelpAsF1Does() {
    auto* Page = Show<TPaperSizesForm>(modPaperSizes);
    // The Help button must open the same topic that F1 opens on this page.
    QTest::mouseClick(Page->HelpBtn, Qt::LeftButton);
    THelpForm* Help = F->DM->Help().Form();
    QVERIFY(Help != nullptr && Help->isVisible());
    QCOMPARE(Help->Topic(), int(htPaperSizes));
    QVERIFY(Help->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Paper Sizes")));
    // The help window is saved as an image once it shows the Paper Sizes topic.
    QVERIFY(SaveRender(Help, QStringLiteral("HelpPaperSizes")));
    Help->close();
}

void ReferencePagesTest::rendersThePagesInTwoStyles() {
    Main->resize(TMainForm::DesignSize);
    // The factory style, then the dark one.
    for (const int Style : {0, 8}) {
        // The style is set in the preferences, applied, and passed on to the main window before
        // any page is rendered.
        F->DM->Preferences.WindowStyle = Style;
        F->DM->UpdateStyle();
        Main->UpdatePreferences();
        const QString Suffix = QString::number(Style);
        Show<TAWGForm>(modAWG);
        QVERIFY(SaveRender(Main, QStringLiteral("WireGauges") + Suffix));
        Show<TPaperSizesForm>(modPaperSizes);
        QVERIFY(SaveRender(Main, QStringLiteral("PaperSizes") + Suffix));
        Show<TPrefixForm>(modPrefixes);
        QVERIFY(SaveRender(Main, QStringLiteral("MetricPrefixes") + Suffix));
    }
}

REVIZU_TEST_CLASS(ReferencePagesTest);
#include "ReferencePagesTest.moc"
