// The conversions page in the running program, with real keys and clicks: the start, typed expressions,
// decimals and swaps that keep the exact value, feet and inches in and out, an unreadable composite, the
// scale, the search with its cycling, unit numbers and scrolling, typing into a grid, hiding, the counter,
// Copy in both forms, the result copied alone, and what counts as using a conversion.
#include "General.ConversionsPage.h"
#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpForm.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.Log.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"
#include "ShellFixture.h"
#include "TypingSupport.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>

using namespace revizu;
using namespace revizu::test;

namespace {

// Scrolls first because the rectangle of a row out of view lies outside the viewport, where a
// click would miss; then clicks the middle of its name cell.
void ClickRow(TUnitGrid* Grid, int Row) {
    Grid->scrollTo(Grid->model()->index(Row, ucName));
    const QRect Cell = Grid->visualRect(Grid->model()->index(Row, ucName));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Cell.center());
}

// Reads the name column of the selected row through the model, so the check sees what the grid
// shows.
QString SelectedName(const TUnitGrid* Grid) {
    return Grid->model()->index(Grid->SelectedRow(), ucName).data().toString();
}

} // namespace

// Each test starts the shell afresh through F and drives the page by keys and clicks; results are
// read from field texts, the page's State, and the data module's preferences and formatter.
class ConversionsPageTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theStartShowsOneInTheFirstUnitsOfBothGrids();
    void aFieldFocusedByTheProgramIsReplacedByTyping_data();
    void aFieldFocusedByTheProgramIsReplacedByTyping();
    void typingAnExpressionConvertsAtOnceAndLeavingShowsItsValue();
    void swappingAfterRoundingKeepsTheExactValue();
    void theThreeSwapsExchangeWhatTheySay();
    void feetAndInchesAreTypedAndShownInParts();
    void anUnreadableCompositeTextIsAnError();
    void theScaleMultipliesAndResets();
    void searchCyclesThroughTheMatchesAndReadsUnitNumbers();
    void searchScrollsOnlyWhenTheMatchIsAtTheEdgeOrOutOfView();
    void typingIntoAGridSearchesIt();
    void hidingAUnitSelectsTheRowAboveAndCountsIt();
    void hiddenUnitsOnShowAreGreyedWithATip();
    void copyPutsTheConversionLineOnTheClipboard();
    void copyResultKeysPutTheNumberAloneOnTheClipboard_data();
    void copyResultKeysPutTheNumberAloneOnTheClipboard();
    void copyResultOfAnErrorCopiesNothingAndSaysSo();
    void aTextThatDoesNotReadStaysAndNothingStaleLeavesThePage_data();
    void aTextThatDoesNotReadStaysAndNothingStaleLeavesThePage();
    void whatCountsAsUsingAConversion_data();
    void whatCountsAsUsingAConversion();
    void clearResetsValueDecimalsScaleAndUnits();
    void thePopupCalculatorOpensUnderItsButtonAndItsDecimalsLastOnlyWhenAccepted();
    void theAbbreviationColumnAndUnitHelpFollowTheirButtons();
    void theHeaderRowFitsTheSmallestWindow();
    void rendersThePageInTwoWindowStyles();

private:
    // Loads the distance units, the measurement most tests need for feet, inches and metres.
    TConversionsForm* Distance(TMainForm& Main);
    TConversionsForm* Page(TMainForm& Main) {
        return dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    }
};

TConversionsForm* ConversionsPageTest::Distance(TMainForm& Main) {
    TConversionsForm* Conversions = Page(Main);
    Conversions->LoadUnits(qor::ectDistance);
    return Conversions;
}

// After start the first measurement and the first rows of both grids are chosen, and 1 shows as
// 1.0000 at four decimals; the unit count comes from the converter, not a fixed number.
void ConversionsPageTest::theStartShowsOneInTheFirstUnitsOfBothGrids() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Page(Main);
    QVERIFY(Conversions);
    QCOMPARE(Conversions->FromRow(), 0);
    QCOMPARE(Conversions->ToRow(), 0);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("1.0000"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1.0000"));
    QCOMPARE(Conversions->DecimalPlacesSE->Value(), 4);
    QCOMPARE(Conversions->FromLbl->text(), QStringLiteral("From Acceleration:"));
    const qor::TQORUnitConversion& Converter = F->DM->Converter();
    QCOMPARE(Conversions->NoUnitsLbl->text(),
             QStringLiteral("Units: %1 in 39 Measurements").arg(Converter.GetNoUnits()));
    QCOMPARE(Conversions->ShowAbbrevBtn->text(),
             F->DM->Preferences.ShowAbbrev ? QStringLiteral("Hide Abbrev") : QStringLiteral("Show Abbrev"));
    QCOMPARE(Conversions->ToggleHideBtn->text(), QStringLiteral("Show Hidden"));
}

// Before names a module shown first, Module the one whose field must hold the focus, Field that
// field's object name.
void ConversionsPageTest::aFieldFocusedByTheProgramIsReplacedByTyping_data() {
    QTest::addColumn<int>("Before"); // a page shown first, 0 for none
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Field");
    QTest::newRow("the from field at the start") << 0 << int(modConversions) << "FromValue";
    QTest::newRow("the from field after another page")
        << int(modCircleCalc) << int(modConversions) << "FromValue";
    QTest::newRow("the circle's radius") << 0 << int(modCircleCalc) << "Radius";
}

void ConversionsPageTest::aFieldFocusedByTheProgramIsReplacedByTyping() {
    QFETCH(int, Before);
    QFETCH(int, Module);
    QFETCH(QString, Field);
    TMainForm& Main = F->Start();
    // Showing another page first checks that coming back focuses and selects the field again, not
    // only at start.
    if (Before != 0)
        Main.ShowModule(Before);
    // ShowModule is skipped when the module is already current, so the focus checked is the one
    // the program set.
    if (Module != Main.CurrentModule())
        Main.ShowModule(Module);
    auto* Edit = Main.Page(Module)->findChild<QLineEdit*>(Field);
    QVERIFY(Edit);
    QCOMPARE(QApplication::focusWidget(), Edit);
    QVERIFY(!Edit->text().isEmpty());
    // The whole text selected is what makes typing replace it: "12" typed gives "12", not the old
    // text with 12 added.
    QCOMPARE(Edit->selectedText(), Edit->text());
    QTest::keyClicks(Edit, QStringLiteral("12"));
    QCOMPARE(Edit->text(), QStringLiteral("12"));
    if (Module == modConversions)
        QCOMPARE(Page(Main)->ToValue->text(), QStringLiteral("12.0000"));
}

// Each keystroke converts: 2*3 is 6 m and 6 / 0.3048 = 19.685 ft, while the field keeps the
// expression until Tab leaves it and it shows the value.
void ConversionsPageTest::typingAnExpressionConvertsAtOnceAndLeavingShowsItsValue() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtMetres, qor::edtFeet));
    TypeInto(Conversions->FromValue, QStringLiteral("2*3"));
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("2*3"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("19.6850"));
    QTest::keyClick(Conversions->FromValue, Qt::Key_Tab);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("6.0000"));
    // An unfinished expression is an error until it reads again.
    TypeInto(Conversions->FromValue, QStringLiteral("2*f"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("<< Error >>"));
    // Backspace drops the f and 2 completes 2*2, so 4 m = 13.1234 ft with no other action.
    QTest::keyClick(Conversions->FromValue, Qt::Key_Backspace);
    QTest::keyClicks(Conversions->FromValue, QStringLiteral("2"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("13.1234"));
}

// At two decimals 1 ft shows as 0.30 m; the swap must carry the exact 0.3048, not the text, or
// swapping back would give 0.98 ft instead of 1.
void ConversionsPageTest::swappingAfterRoundingKeepsTheExactValue() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtMetres));
    // Tab commits the spinner, which sets the formatter's decimals.
    TypeInto(Conversions->DecimalPlacesSE, QStringLiteral("2"));
    QTest::keyClick(Conversions->DecimalPlacesSE, Qt::Key_Tab);
    QCOMPARE(F->DM->DefFormatter().FloatSettings()->DecimalPlaces(), 2);
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("0.30"));
    QTest::mouseClick(Conversions->SwapBtn, Qt::LeftButton);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("0.30"));
    QCOMPARE(Conversions->State().FromValue(), 0.3048);
    QCOMPARE(Conversions->State().ToValue(), 1.0);
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1.00"));
    QCOMPARE(SelectedName(Conversions->FromGrid), QStringLiteral("Metres"));
    QCOMPARE(SelectedName(Conversions->ToGrid), QStringLiteral("Feet"));
    // Leaving the field re-reads its rounded text: the exact value stays.
    Conversions->FromValue->setFocus();
    QTest::keyClick(Conversions->FromValue, Qt::Key_Tab);
    QCOMPARE(Conversions->State().FromValue(), 0.3048);
    // Swapping back gives exactly one foot.
    QTest::mouseClick(Conversions->SwapBtn, Qt::LeftButton);
    QCOMPARE(Conversions->State().FromValue(), 1.0);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("1.00"));
}

// 1 ft at scale 1:87 is 12 × 87 = 1,044 in, shown with grouping.
void ConversionsPageTest::theThreeSwapsExchangeWhatTheySay() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtInches));
    TypeInto(Conversions->Scale2, QStringLiteral("87"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1,044.0000"));
    // By index the swap menu holds units and values, units only, values only, as the steps below
    // use them.
    const QList<QAction*> Swaps = Conversions->SwapPM->actions();
    QCOMPARE(Swaps.size(), 3);
    // Units only: the scale stays; 1 inch at 1:87 in feet.
    Swaps[1]->trigger();
    QCOMPARE(Conversions->State().FromUnit(), int(qor::edtInches));
    QCOMPARE(Conversions->State().ToUnit(), int(qor::edtFeet));
    QCOMPARE(Conversions->Scale2->text(), QStringLiteral("87"));
    // 1 in × 87 / 12 = 7.25 ft.
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("7.2500"));
    // Values only: the result becomes the value, the scale turns round with it, the units stay.
    Swaps[2]->trigger();
    QCOMPARE(Conversions->State().FromValue(), 7.25);
    QCOMPARE(Conversions->Scale1->text(), QStringLiteral("87"));
    QCOMPARE(Conversions->Scale2->text(), QStringLiteral("1"));
    QCOMPARE(Conversions->State().FromUnit(), int(qor::edtInches));
    // 7.25 in at 87:1 in feet is 7.25 / 87 / 12 ≈ 0.00694, shown as 0.0069.
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("0.0069"));
    // Units and values: back where the values were.
    Swaps[0]->trigger();
    QCOMPARE(Conversions->State().FromUnit(), int(qor::edtFeet));
    QCOMPARE(Conversions->Scale1->text(), QStringLiteral("1"));
    QCOMPARE(Conversions->Scale2->text(), QStringLiteral("87"));
}

// The page formats 5.5 itself, so the text is in the composite form the field reads; 5.5 ft is 66
// in.
void ConversionsPageTest::feetAndInchesAreTypedAndShownInParts() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    const int FeetInches = F->DM->Converter().ConversionClass(qor::ectDistance)->NoSimpleUnits();
    QVERIFY(Conversions->SelectUnits(FeetInches, qor::edtInches));
    const QString FiveAndAHalf = Conversions->ValueToStr(5.5);
    TypeInto(Conversions->FromValue, FiveAndAHalf);
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("66.0000"));
    // Another from unit reads the same number, now as a plain one.
    QVERIFY(Conversions->SelectUnits(qor::edtMetres, -1));
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("5.5000"));
    QVERIFY(Conversions->SelectUnits(-1, FeetInches));
    // The expected text comes from the converter's own formatter for the composite unit, 5.5 m /
    // 0.3048 ≈ 18.04 ft, so the test fixes no layout of its own.
    QCOMPARE(Conversions->ToValue->text(),
             F->DM->Converter().ValueToStr(qor::ectDistance, FeetInches, 5.5 / 0.3048).c_str());
}

void ConversionsPageTest::anUnreadableCompositeTextIsAnError() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    const int FeetInches = F->DM->Converter().ConversionClass(qor::ectDistance)->NoSimpleUnits();
    QVERIFY(Conversions->SelectUnits(FeetInches, qor::edtMetres));
    // Text that reads neither as a number nor as feet and inches gives the error text as the
    // result.
    TypeInto(Conversions->FromValue, QStringLiteral("five feet"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("<< Error >>"));
}

// Scale 1:87 multiplies the result, 1 m giving 87 m, and the conversion line ends with the scale.
void ConversionsPageTest::theScaleMultipliesAndResets() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtMetres, qor::edtMetres));
    TypeInto(Conversions->Scale2, QStringLiteral("87"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("87.0000"));
    QVERIFY(Conversions->ConversionLine(false).endsWith(QStringLiteral(" (Scale 1:87)")));
    // Beyond the spinner's range while typing: its limit, as leaving it gives.
    QTest::keyClick(Conversions->Scale2, Qt::Key_0);
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("100.0000"));
    QTest::keyClick(Conversions->Scale2, Qt::Key_Tab);
    QCOMPARE(Conversions->Scale2->text(), QStringLiteral("100"));
    // Reset puts the scale back to 1 and the result follows at once.
    QTest::mouseClick(Conversions->ResetScaleBtn, Qt::LeftButton);
    QCOMPARE(Conversions->Scale2->text(), QStringLiteral("1"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1.0000"));
}

void ConversionsPageTest::searchCyclesThroughTheMatchesAndReadsUnitNumbers() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    // The expected matches come from the grid's own rows in the order shown, not from a fixed unit
    // list.
    const std::vector<qor::TQORUnitListRow>& Rows = [&]() -> const auto& {
        return static_cast<const TUnitGridModel*>(Conversions->FromGrid->model())->Units().Rows;
    }
    ();
    QStringList Matches;
    for (const qor::TQORUnitListRow& Row : Rows) {
        if (QString::fromStdString(Row.Name).contains(QStringLiteral("inch"), Qt::CaseInsensitive))
            Matches << QString::fromStdString(Row.Name);
    }
    // Cycling needs at least two matches.
    QVERIFY(Matches.size() >= 2);
    // Typing selects the first match but keeps the focus in the search field; Return moves to the
    // next match and gives the focus to the grid.
    TypeInto(Conversions->FromSearch, QStringLiteral("inch"));
    QCOMPARE(SelectedName(Conversions->FromGrid), Matches.front());
    QCOMPARE(QApplication::focusWidget(), Conversions->FromSearch);
    QTest::keyClick(Conversions->FromSearch, Qt::Key_Return);
    QCOMPARE(SelectedName(Conversions->FromGrid), Matches[1]);
    QCOMPARE(QApplication::focusWidget(), Conversions->FromGrid);
    // The abbreviations come after the names ("in" of Inches...): the button runs on past them to the end.
    int Searches = 0;
    QString Before;
    do {
        Before = SelectedName(Conversions->FromGrid);
        QTest::mouseClick(Conversions->FromSearchBtn, Qt::LeftButton);
        ++Searches;
    } while (SelectedName(Conversions->FromGrid) != Before && Searches < 200);
    QVERIFY(Searches < 200);
    // After the last match one search does nothing; the next starts at the top.
    QTest::mouseClick(Conversions->FromSearchBtn, Qt::LeftButton);
    QCOMPARE(SelectedName(Conversions->FromGrid), Matches.front());

    // A unit number: the hidden column is searched too.
    TypeInto(Conversions->ToSearch, QStringLiteral("104"));
    QCOMPARE(Conversions->State().ToUnit(), 104);
}

void ConversionsPageTest::searchScrollsOnlyWhenTheMatchIsAtTheEdgeOrOutOfView() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    TUnitGrid* Grid = Conversions->FromGrid;
    // FullyVisibleRows counts the rows shown in full; more than 10 beyond them are needed so a far
    // match lies out of view.
    const int Visible = Grid->FullyVisibleRows();
    QVERIFY(Visible > 4 && Conversions->FromRowCount() > Visible + 10);
    const auto& Rows = static_cast<const TUnitGridModel*>(Grid->model())->Units().Rows;
    // The first row from Start whose name no row above it contains, so that searching the name finds it.
    const auto Findable = [&](int Start) {
        for (int Row = Start;; ++Row) {
            const QString Name = QString::fromStdString(Rows[static_cast<std::size_t>(Row)].Name);
            bool Unique = true;
            for (int Above = 0; Above < Row && Unique; ++Above)
                Unique = !QString::fromStdString(Rows[static_cast<std::size_t>(Above)].Name)
                              .contains(Name, Qt::CaseInsensitive);
            if (Unique)
                return Row;
        }
    };
    // The whole name at once, then the search button, so that no shorter text scrolls on the way.
    const auto SearchFor = [&](int Row) {
        Grid->setFocus();
        Conversions->FromSearch->setText(QString::fromStdString(Rows[static_cast<std::size_t>(Row)].Name));
        QTest::mouseClick(Conversions->FromSearchBtn, Qt::LeftButton);
        QCOMPARE(Grid->SelectedRow(), Row);
    };
    // A row above the last visible one needs no scroll, so the top row stays 0.
    const int Middle = Findable(1);
    QVERIFY(Middle < Visible - 1);
    SearchFor(Middle);
    QCOMPARE(Grid->TopRow(), 0);
    const int Edge = Findable(Visible);
    // Puts Edge on the last fully visible row; the search scrolls by two, top Edge - Visible + 3,
    // leaving two rows shown below it.
    Grid->SetTopRow(Edge - Visible + 1);
    SearchFor(Edge);
    QCOMPARE(Grid->TopRow(), Edge - Visible + 3);
    // A row 20 rows below the view is centred: top row Far - Visible / 2, so with 12 visible rows
    // Far 40 gives top 34.
    const int Far = Findable(Visible + 20);
    // Far needs a full view of rows below it, or the grid could not scroll far enough to centre
    // it.
    QVERIFY(Far < Conversions->FromRowCount() - Visible);
    SearchFor(Far);
    QCOMPARE(Grid->TopRow(), Far - Visible / 2);
}

void ConversionsPageTest::typingIntoAGridSearchesIt() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    Conversions->ToGrid->setFocus();
    // A letter typed in a grid goes to that grid's search field, with the cursor after it, and
    // searches at once.
    QTest::keyClick(Conversions->ToGrid, Qt::Key_Y);
    QCOMPARE(QApplication::focusWidget(), Conversions->ToSearch);
    QCOMPARE(Conversions->ToSearch->text(), QStringLiteral("y"));
    QCOMPARE(Conversions->ToSearch->cursorPosition(), 1);
    QVERIFY(SelectedName(Conversions->ToGrid).contains(QLatin1Char('y'), Qt::CaseInsensitive));
}

// Hiding removes the from unit's row, selects the row above, and adds the hidden count in brackets
// to the label.
void ConversionsPageTest::hidingAUnitSelectsTheRowAboveAndCountsIt() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    const qor::TQORUnitConversion& Converter = F->DM->Converter();
    const int Rows = Conversions->FromRowCount();
    ClickRow(Conversions->FromGrid, 5);
    ClickRow(Conversions->ToGrid, 7);
    const QString Hidden = SelectedName(Conversions->FromGrid);
    QTest::mouseClick(Conversions->FromHideBtn, Qt::LeftButton);
    QCOMPARE(Conversions->FromRowCount(), Rows - 1);
    QCOMPARE(Conversions->FromRow(), 4);
    // The to grid's selection is at row 0 after the hide, not the row 7 clicked.
    QCOMPARE(Conversions->ToRow(), 0);
    QCOMPARE(QApplication::focusWidget(), Conversions->FromGrid);
    // match, asked for one hit, gives an empty list when the hidden name no longer appears.
    QVERIFY(!Conversions->FromGrid->model()
                 ->match(Conversions->FromGrid->model()->index(0, 0), Qt::DisplayRole, Hidden, 1,
                         Qt::MatchExactly)
                 .size());
    QCOMPARE(Conversions->NoUnitsLbl->text(),
             QStringLiteral("Units: %1 (1) in 39 Measurements").arg(Converter.GetNoUnits()));

    // Row 0, the SI unit Metres included: row 0 again, and the next unit is drawn bold.
    Conversions->ToSIBtn->click();
    const int SIRow = Conversions->ToRow();
    QTest::mouseClick(Conversions->ToHideBtn, Qt::LeftButton);
    QCOMPARE(Conversions->ToRow(), SIRow > 0 ? SIRow - 1 : 0);
    const auto* Model = static_cast<const TUnitGridModel*>(Conversions->ToGrid->model());
    // Metres is gone, and the SI name is now the first of the converter's distance rows as listed
    // with false.
    QCOMPARE(Model->Units().RowOfUnit(qor::edtMetres), -1);
    QCOMPARE(Model->Units().SIUnit, Converter.GetUnitRows(qor::ectDistance, false).front().Name);
    ClickRow(Conversions->ToGrid, 0);
    QTest::mouseClick(Conversions->ToHideBtn, Qt::LeftButton);
    QCOMPARE(Conversions->ToRow(), 0);
    // Three hidden: the from unit, Metres, and the unit then at row 0.
    QCOMPARE(Converter.GetNoHiddenUnits(), 3);

    // Shown again with the toggle.
    QTest::mouseClick(Conversions->ToggleHideBtn, Qt::LeftButton);
    QCOMPARE(Conversions->ToggleHideBtn->text(), QStringLiteral("Hide Hidden"));
    QCOMPARE(Conversions->FromRowCount(), Rows);
}

void ConversionsPageTest::hiddenUnitsOnShowAreGreyedWithATip() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    // Hidden straight in the converter, then shown by the toggle, so the grid draws one hidden
    // unit among shown ones.
    F->DM->Converter().ConversionClass(qor::ectDistance)->SetHidden(qor::edtFeet, true);
    QTest::mouseClick(Conversions->ToggleHideBtn, Qt::LeftButton);
    QVERIFY(Conversions->ShowHidden());
    TUnitGrid* Grid = Conversions->FromGrid;
    const auto* Model = static_cast<const TUnitGridModel*>(Grid->model());
    const int Hidden = Model->Units().RowOfUnit(qor::edtFeet);
    const int Shown = Model->Units().RowOfUnit(qor::edtInches);
    QVERIFY(Hidden >= 0 && Shown >= 0);
    const QModelIndex HiddenCell = Model->index(Hidden, ucName);
    const QModelIndex ShownCell = Model->index(Shown, ucName);
    // The hidden row's name cell carries the model's tip and an italic font; a shown row has
    // neither.
    QCOMPARE(HiddenCell.data(Qt::ToolTipRole).toString(), QString::fromLatin1(TUnitGridModel::HiddenTip));
    QVERIFY(HiddenCell.data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(ShownCell.data(Qt::ToolTipRole).isNull());
    QVERIFY(!ShownCell.data(Qt::FontRole).value<QFont>().italic());
    // The tip shows where the pointer rests.
    Grid->scrollTo(HiddenCell);
    const QPoint At = Grid->visualRect(HiddenCell).center();
    // A tooltip help event sent to the viewport is what a resting pointer produces, so the view
    // shows the cell's tip without timing.
    QHelpEvent Rest(QEvent::ToolTip, At, Grid->viewport()->mapToGlobal(At));
    QApplication::sendEvent(Grid->viewport(), &Rest);
    QVERIFY(QToolTip::text().contains(QString::fromLatin1(TUnitGridModel::HiddenTip)));
    // Hidden again so no tip lies over the grabs below.
    QToolTip::hideText();
    // Greyed as drawn, and still legible, in a light and a dark style.
    for (const int Style : {0, DarkStyle}) {
        F->DM->Preferences.WindowStyle = Style;
        F->DM->UpdateStyle();
        Main.UpdatePreferences();
        QCoreApplication::processEvents();
        const QColor Back = Grid->palette().color(QPalette::Base);
        // The text's strongest pixel in a cell: how far it stands out.
        const auto Strongest = [&](const QModelIndex& Cell) {
            Grid->scrollTo(Cell);
            const QImage Now = Grid->viewport()->grab().toImage();
            const QRect Box = Grid->visualRect(Cell);
            double Best = 1;
            for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
                for (int X = Box.left(); X <= Box.right(); ++X)
                    Best = std::max(Best, qor::ContrastRatio(Now.pixelColor(X, Y), Back));
            }
            return Best;
        };
        // Metres is selected so the selection's highlight falls on neither measured cell.
        Grid->SelectRow(Model->Units().RowOfUnit(qor::edtMetres));
        const double Greyed = Strongest(HiddenCell);
        const double Plain = Strongest(ShownCell);
        // In both styles greyed text must stand out less than plain text yet still reach the text
        // contrast minimum.
        QVERIFY2(Greyed < Plain, qPrintable(QStringLiteral("%1 %2").arg(Greyed).arg(Plain)));
        QVERIFY2(Greyed >= qor::TextContrast, qPrintable(QString::number(Greyed)));
    }
}

void ConversionsPageTest::copyPutsTheConversionLineOnTheClipboard() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtMetres));
    TypeInto(Conversions->FromValue, QStringLiteral("10"));
    // Ctrl+C moves the focus to Copy: the from field, left, shows its value formatted.
    QTest::keyClick(Conversions->FromValue, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10.0000 Feet = 3.0480 Metres"));
    Conversions->ClearPM->actions().at(1)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10.0000 ft = 3.0480 m"));
}

// Shown copies the result as displayed, Full every digit and no grouping: 1/7 ft is
// 0.0435428571428571 m, and 5,280,000 ft is 63360000 in.
void ConversionsPageTest::copyResultKeysPutTheNumberAloneOnTheClipboard_data() {
    QTest::addColumn<int>("ToUnit");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Modifiers");
    QTest::addColumn<QString>("Copied");
    const int Shown = int(Qt::ControlModifier | Qt::ShiftModifier);
    const int Full = int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Ctrl+Shift+C: the result as shown")
        << int(qor::edtMetres) << QStringLiteral("10") << Shown << QStringLiteral("3.0480");
    QTest::newRow("Ctrl+Alt+C: every digit")
        << int(qor::edtMetres) << QStringLiteral("1/7") << Full << QStringLiteral("0.0435428571428571");
    QTest::newRow("Ctrl+Alt+C: no grouping")
        << int(qor::edtInches) << QStringLiteral("5280000") << Full << QStringLiteral("63360000");
}

void ConversionsPageTest::copyResultKeysPutTheNumberAloneOnTheClipboard() {
    QFETCH(int, ToUnit);
    QFETCH(QString, Typed);
    QFETCH(int, Modifiers);
    QFETCH(QString, Copied);
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, ToUnit));
    TypeInto(Conversions->FromValue, Typed);
    // The modifiers are kept as an int in the data and turned back into flags here.
    QTest::keyClick(Conversions->FromValue, Qt::Key_C, Qt::KeyboardModifiers(Modifiers));
    QCOMPARE(QApplication::clipboard()->text(), Copied);
    // The key reached no field, and the typed text stays as it was.
    QCOMPARE(Conversions->FromValue->text(), Typed);
    QCOMPARE(QApplication::focusWidget(), Conversions->FromValue);
}

void ConversionsPageTest::copyResultOfAnErrorCopiesNothingAndSaysSo() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtMetres));
    // The menu lists both with their keys.
    QStringList Entries;
    for (const QAction* Item : Conversions->ClearPM->actions())
        Entries << Item->text();
    QVERIFY(Entries.contains(QStringLiteral("Copy Result\tCtrl+Shift+C")));
    QVERIFY(Entries.contains(QStringLiteral("Copy Result (Full Precision)\tCtrl+Alt+C")));

    // A marker first: the error must leave the clipboard as it was.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    TypeInto(Conversions->FromValue, QStringLiteral("2*abc"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("<< Error >>"));
    // Both result keys are tried, the tip hidden before each so the check sees the tip that key
    // shows.
    for (const Qt::KeyboardModifiers Modifiers :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
        QToolTip::hideText();
        QTest::keyClick(Conversions->FromValue, Qt::Key_C, Modifiers);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(QToolTip::text(), QString::fromLatin1(TConversionsForm::NoResultToCopyText));
    }
}

// "2+*3" does not read; each row is an action that could use the last good result, with the tip it
// must show, and an empty Said checks no tip.
void ConversionsPageTest::aTextThatDoesNotReadStaysAndNothingStaleLeavesThePage_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Key"); // 0: the Copy menu's Use Unit Abbrev
    QTest::addColumn<int>("Modifiers");
    QTest::addColumn<QString>("Said");
    const int None = int(Qt::NoModifier);
    const int Ctrl = int(Qt::ControlModifier);
    const QString NoCopy = QString::fromLatin1(TConversionsForm::NoResultToCopyText);
    const QString NoSwap = QString::fromLatin1(TConversionsForm::NoResultToSwapText);
    const QString NoLog = QString::fromLatin1(TLogPanel::NoResultToLogText);
    QTest::newRow("Ctrl+C copies nothing") << "2+*3" << int(Qt::Key_C) << Ctrl << NoCopy;
    QTest::newRow("the copy with abbreviations copies nothing") << "2+*3" << 0 << None << NoCopy;
    QTest::newRow("Ctrl+Shift+C copies no result")
        << "2+*3" << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << NoCopy;
    QTest::newRow("F2 logs nothing") << "2+*3" << int(Qt::Key_F2) << None << NoLog;
    QTest::newRow("Ctrl+F3 swaps no stale result into the field")
        << "2+*3" << int(Qt::Key_F3) << Ctrl << NoSwap;
    QTest::newRow("Tab leaves the text as typed") << "2+*3" << int(Qt::Key_Tab) << None << QString();
    QTest::newRow("a blank field copies nothing") << "" << int(Qt::Key_C) << Ctrl << NoCopy;
    QTest::newRow("a blank field stays blank") << "" << int(Qt::Key_Tab) << None << QString();
}

void ConversionsPageTest::aTextThatDoesNotReadStaysAndNothingStaleLeavesThePage() {
    QFETCH(QString, Typed);
    QFETCH(int, Key);
    QFETCH(int, Modifiers);
    QFETCH(QString, Said);
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtMetres));
    // A good value first: it is what an older page put back, or copied, after the error.
    TypeInto(Conversions->FromValue, QStringLiteral("2"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("0.6096"));
    TypeInto(Conversions->FromValue, Typed);
    // A blank field shows an empty result, other unreadable text the error text.
    const QString Result = Typed.isEmpty() ? QString() : QStringLiteral("<< Error >>");
    QCOMPARE(Conversions->ToValue->text(), Result);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QToolTip::hideText();
    if (Key == 0)
        Conversions->ClearPM->actions().at(1)->trigger();
    else
        QTest::keyClick(Conversions->FromValue, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
    // After the action the text, result and from unit are unchanged, the marker still on the
    // clipboard, nothing logged and no recent conversion kept.
    QCOMPARE(Conversions->FromValue->text(), Typed);
    QCOMPARE(Conversions->ToValue->text(), Result);
    QCOMPARE(Conversions->State().FromUnit(), int(qor::edtFeet));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(Conversions->LogPanel->Lines().isEmpty());
    QVERIFY(F->DM->Preferences.Recents.Items().empty());
    if (!Said.isEmpty())
        QCOMPARE(QToolTip::text(), Said);
    // Another from unit reads the text kept, and a good text converts again.
    QVERIFY(Conversions->SelectUnits(qor::edtInches, -1));
    QCOMPARE(Conversions->FromValue->text(), Typed);
    QCOMPARE(Conversions->ToValue->text(), Result);
    TypeInto(Conversions->FromValue, QStringLiteral("10"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("0.2540"));
}

// Used tells whether the action keeps feet to metres as the only recent conversion.
void ConversionsPageTest::whatCountsAsUsingAConversion_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<bool>("InToGrid");
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Modifiers");
    QTest::addColumn<bool>("Used");
    const int None = int(Qt::NoModifier);
    const int Ctrl = int(Qt::ControlModifier);
    const int CtrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("copying the conversion")
        << QStringLiteral("10") << false << int(Qt::Key_C) << Ctrl << true;
    QTest::newRow("copying the result")
        << QStringLiteral("10") << false << int(Qt::Key_C) << CtrlShift << true;
    QTest::newRow("logging it") << QStringLiteral("10") << false << int(Qt::Key_F2) << None << true;
    // Down changes the to unit, yet the recent entry expected is feet to metres, the pair in use
    // before the move.
    QTest::newRow("another unit after a typed value")
        << QStringLiteral("10") << true << int(Qt::Key_Down) << None << true;
    QTest::newRow("another unit with nothing typed")
        << QString() << true << int(Qt::Key_Down) << None << false;
    // An error leaves nothing to use, whichever way it is copied.
    QTest::newRow("copying the result of an error")
        << QStringLiteral("2*abc") << false << int(Qt::Key_C) << CtrlShift << false;
    QTest::newRow("copying the conversion of an error")
        << QStringLiteral("2*abc") << false << int(Qt::Key_C) << Ctrl << false;
}

void ConversionsPageTest::whatCountsAsUsingAConversion() {
    QFETCH(QString, Typed);
    QFETCH(bool, InToGrid);
    QFETCH(int, Key);
    QFETCH(int, Modifiers);
    QFETCH(bool, Used);
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtMetres));
    if (!Typed.isEmpty())
        TypeInto(Conversions->FromValue, Typed);
    // The cast gives both branches of the conditional one pointer type.
    QWidget* Target = InToGrid ? static_cast<QWidget*>(Conversions->ToGrid) : Conversions->FromValue;
    Target->setFocus();
    QTest::keyClick(Target, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
    const std::vector<TRecentConversion> Expected{
        {.Measurement = qor::ectDistance, .FromUnit = qor::edtFeet, .ToUnit = qor::edtMetres}};
    // When used the recents must equal that one entry exactly, so another entry fails too; when
    // not, they must be empty.
    QCOMPARE(F->DM->Preferences.Recents.Items() == Expected, Used);
    if (!Used)
        QVERIFY(F->DM->Preferences.Recents.Items().empty());
}

// Value, scale and decimals are changed first, so Alt+L is seen to reset each: 1.0000 both ways,
// four decimals in spinner and formatter, scale 1, both units Metres.
void ConversionsPageTest::clearResetsValueDecimalsScaleAndUnits() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtInches));
    TypeInto(Conversions->FromValue, QStringLiteral("7"));
    TypeInto(Conversions->Scale1, QStringLiteral("2"));
    TypeInto(Conversions->DecimalPlacesSE, QStringLiteral("6"));
    QTest::keyClick(Conversions->DecimalPlacesSE, Qt::Key_Tab);
    QCOMPARE(F->DM->DefFormatter().FloatSettings()->DecimalPlaces(), 6);
    QTest::keyClick(Conversions->FromValue, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("1.0000"));
    QCOMPARE(Conversions->ToValue->text(), QStringLiteral("1.0000"));
    QCOMPARE(F->DM->DefFormatter().FloatSettings()->DecimalPlaces(), 4);
    QCOMPARE(Conversions->DecimalPlacesSE->text(), QStringLiteral("4"));
    QCOMPARE(Conversions->Scale1->text(), QStringLiteral("1"));
    QCOMPARE(Conversions->State().FromUnit(), int(qor::edtMetres));
    QCOMPARE(Conversions->State().ToUnit(), int(qor::edtMetres));
}

void ConversionsPageTest::thePopupCalculatorOpensUnderItsButtonAndItsDecimalsLastOnlyWhenAccepted() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    // The click opens the calculator modal and returns only once it closes, so the steps are
    // queued on a zero timer that fires inside the dialog's own event loop.
    const auto WhileOpen = [](QAbstractButton* Opener, const std::function<void(TCalculatorForm&)>& Act) {
        QTimer::singleShot(0, [Act] {
            auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
            QVERIFY2(Form != nullptr, "no calculator open");
            Act(*Form);
        });
        QTest::mouseClick(Opener, Qt::LeftButton);
    };
    QPoint Corner;
    int Right = 0;
    // From 1, *2= gives 2; the down button takes the calculator's decimals from 4 to 3, and F10
    // accepts, so the page shows 2.000 and its spinner 3.
    WhileOpen(Conversions->CalcBtn, [&](TCalculatorForm& Form) {
        Corner = Form.pos();
        Right = Form.frameGeometry().right();
        QTest::keyClicks(Form.focusWidget(), QStringLiteral("*2="));
        QTest::mouseClick(Form.DPSpin->Button()->DownButton(), Qt::LeftButton);
        QTest::keyClick(Form.focusWidget(), Qt::Key_F10);
    });
    // Under the button, unless the screen's edge pulls it back.
    const QPoint Asked = Conversions->CalcBtn->mapToGlobal(QPoint(0, Conversions->CalcBtn->height() + 2));
    QCOMPARE(Corner.y(), Asked.y());
    QVERIFY(Corner.x() == Asked.x() || (Corner.x() < Asked.x() && Right >= Asked.x()));
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("2.000"));
    QCOMPARE(Conversions->DecimalPlacesSE->Value(), 3);
    // A cancel gives the formatter back the page's decimals and leaves the value.
    WhileOpen(Conversions->CalcBtn, [](TCalculatorForm& Form) {
        QTest::keyClicks(Form.focusWidget(), QStringLiteral("+5="));
        QTest::mouseClick(Form.DPSpin->Button()->DownButton(), Qt::LeftButton);
        QTest::keyClick(Form.focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(F->DM->DefFormatter().FloatSettings()->DecimalPlaces(), 3);
    QCOMPARE(Conversions->FromValue->text(), QStringLiteral("2.000"));
}

void ConversionsPageTest::theAbbreviationColumnAndUnitHelpFollowTheirButtons() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    // Starting from whatever the preference holds, so the test passes either way; one click flips
    // preference, column and button text together.
    const bool Shown = F->DM->Preferences.ShowAbbrev;
    QCOMPARE(Conversions->FromGrid->isColumnHidden(ucAbbrev), !Shown);
    QTest::mouseClick(Conversions->ShowAbbrevBtn, Qt::LeftButton);
    QCOMPARE(F->DM->Preferences.ShowAbbrev, !Shown);
    QCOMPARE(Conversions->ToGrid->isColumnHidden(ucAbbrev), Shown);
    QCOMPARE(Conversions->ShowAbbrevBtn->text(),
             Shown ? QStringLiteral("Show Abbrev") : QStringLiteral("Hide Abbrev"));
    // The ID column stays hidden whichever way the abbreviations go.
    QVERIFY(Conversions->FromGrid->isColumnHidden(ucID));

    QTest::mouseClick(Conversions->UnitHelpBtn, Qt::LeftButton);
    THelpForm* Help = F->DM->Help().Form();
    QVERIFY(Help && Help->isVisible());
    QCOMPARE(Help->Topic(), 50100);
    Help->close();
}

void ConversionsPageTest::theHeaderRowFitsTheSmallestWindow() {
    TMainForm& Main = F->Start();
    TConversionsForm* Conversions = Distance(Main);
    QVERIFY(Conversions->SelectUnits(qor::edtFeet, qor::edtMetres));
    // Resized to the main form's minimum, then events processed so the layout is done before
    // positions are read.
    Main.resize(TMainForm::MinimumSize);
    QCoreApplication::processEvents();
    QVERIFY(SaveRender(&Main, QStringLiteral("ConversionsPage-smallest")));
    // Nothing overlaps in the header row or above the grids.
    QVERIFY(Conversions->CalcBtn->x() >= Conversions->FromValue->x() + Conversions->FromValue->width());
    QVERIFY(Conversions->ResetScaleBtn->x() + Conversions->ResetScaleBtn->width() <=
            Conversions->HeaderPanel->width());
    QVERIFY(Conversions->FromGrid->y() > Conversions->FromSIBtn->y() + Conversions->FromSIBtn->height());
}

void ConversionsPageTest::rendersThePageInTwoWindowStyles() {
    TMainForm& Main = F->Start();
    QVERIFY(Distance(Main)->SelectUnits(qor::edtFeet, qor::edtMetres));
    // Each style is applied through the preferences path and saved under its number.
    for (const int Style : {0, 8}) {
        F->DM->Preferences.WindowStyle = Style;
        F->DM->UpdateStyle();
        Main.UpdatePreferences();
        QVERIFY(SaveRender(&Main, QStringLiteral("ConversionsPage-style%1").arg(Style)));
    }
}

REVIZU_TEST_CLASS(ConversionsPageTest);
#include "ConversionsPageTest.moc"
