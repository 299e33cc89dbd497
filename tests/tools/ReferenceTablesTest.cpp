// The reference tables as text: the telling rows of each table, the decimals of the wire gauges, the empty
// rows between the paper groups, and the texts rows are copied as.
#include "QOR.Formatters.Components.h"
#include "QOR.Tools.ReferenceTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using TCells = std::vector<std::string>;

class ReferenceTablesTest : public ::testing::Test {
protected:
    // Regional settings are switched off and both separators fixed, so the expected strings do not
    // depend on the machine's locale.
    ReferenceTablesTest() {
        TQORFormatSettingsSection* Settings = Formatter.FormatSettings();
        Settings->SetUseRegional(false);
        Settings->SetDecimalSeparator(".");
        Settings->SetThousandSeparator(",");
        Formatter.FloatSettings()->SetShowThousands(true);
    }

    // The row whose first cell is Label.
    static const TCells& Row(const TQORReferenceTable& Table, const std::string& Label) {
        // Empty rows are skipped; a missing label throws out_of_range so the test fails with the
        // label.
        for (const TCells& Cells : Table.Rows) {
            if (!Cells.empty() && Cells.front() == Label)
                return Cells;
        }
        throw std::out_of_range(Label);
    }
    static std::size_t RowIndex(const TQORReferenceTable& Table, const std::string& Label) {
        // The pointer difference works because Row returns a reference into Table.Rows itself; it
        // must be given the same table object whose Rows are searched.
        return static_cast<std::size_t>(&Row(Table, Label) - Table.Rows.data());
    }

    TQORFormatter Formatter;
};

TEST_F(ReferenceTablesTest, WireGaugeRowsShowEachSizeWithItsDecimals) {
    // With the MCM sizes: four MCM rows, six rows from 000000 to 0, and gauges 1 to 40 make 50.
    const TQORReferenceTable Table = QORWireGaugeTable(Formatter, true);
    EXPECT_EQ(Table.Headers,
              (TCells{"AWG", "Dia mm", "Dia Inches", "C/S Area sq mm", "C/S Area sq in", "C/S Area CM"}));
    ASSERT_EQ(Table.Rows.size(), 50U);
    EXPECT_EQ(Table.Rows.front(),
              (TCells{"1000 MCM", "25.4000", "1.0000", "506.7075", "0.7854", "1,000,000.00"}));
    EXPECT_EQ(Row(Table, "0000 (4/0)"),
              (TCells{"0000 (4/0)", "11.684000", "0.460000", "107.219303", "0.166190", "211,600.00"}));
    EXPECT_EQ(Row(Table, "10"), (TCells{"10", "2.588187", "0.101897", "5.261155", "0.008155", "10,383.02"}));
    // Above gauge 20 the sizes are small enough to want two more decimals, the circular mils too.
    EXPECT_EQ(Row(Table, "20"), (TCells{"20", "0.811821", "0.031961", "0.517619", "0.000802", "1,021.53"}));
    EXPECT_EQ(Row(Table, "21"),
              (TCells{"21", "0.72294745", "0.02846250", "0.41049072", "0.00063626", "810.1138"}));
    EXPECT_EQ(Table.Rows.back(),
              (TCells{"40", "0.07987109", "0.00314453", "0.00501036", "0.00000777", "9.8881"}));
}

TEST_F(ReferenceTablesTest, WireGaugesWithoutMCMStartAtSixZeros) {
    const TQORReferenceTable Table = QORWireGaugeTable(Formatter, false);
    ASSERT_EQ(Table.Rows.size(), 46U);
    EXPECT_EQ(Table.Rows.front().front(), "000000 (6/0)");
    EXPECT_EQ(Table.Rows.back().front(), "40");
}

TEST_F(ReferenceTablesTest, PaperGroupsAreSeparatedByOneEmptyRow) {
    const TQORReferenceTable Table = QORPaperSizeTable(Formatter);
    // 99 sizes plus nine empty rows between ten groups.
    ASSERT_EQ(Table.Rows.size(), 108U);
    std::vector<std::size_t> Empty;
    for (std::size_t R = 0; R < Table.Rows.size(); ++R) {
        if (Table.Rows[R].empty())
            Empty.push_back(R + 1); // counted as the page counts them, below the header
    }
    // Each empty row comes one past the last of its group: 13 sizes put the first at 14, then 14 +
    // 6 + 1 = 21, 21 + 11 + 1 = 33, and so on to 80 + 12 + 1 = 93.
    EXPECT_EQ(Empty, (std::vector<std::size_t>{14, 21, 33, 45, 52, 59, 66, 80, 93}));
    // Row 73 falls in group 8, which runs from row 67 to 79.
    EXPECT_EQ(RowIndex(Table, "Env 10") + 1, 73U);
}

TEST_F(ReferenceTablesTest, PaperSizesKeepTheirDefinedOrderOfSides) {
    const TQORReferenceTable Table = QORPaperSizeTable(Formatter);
    EXPECT_EQ(Row(Table, "A4"),
              (TCells{"A4", "210.0000 x 297.0000", "8.2677 x 11.6929", "62,370.0000", "0.0624", "96.6737"}));
    EXPECT_EQ(Row(Table, "Letter")[1], "215.9000 x 279.4000");
    EXPECT_EQ(Row(Table, "Letter")[2], "8.5000 x 11.0000");
    EXPECT_EQ(Row(Table, "Env 10")[2], "9.5000 x 4.1250");
    EXPECT_EQ(Row(Table, "Env 6 1/4")[2], "6.0000 x 3.5000");
}

TEST_F(ReferenceTablesTest, HeadedRowTextPutsEachHeaderAfterItsValue) {
    const TQORReferenceTable Gauges = QORWireGaugeTable(Formatter, true);
    // Each cell is followed by a space and its column header, and the pairs are joined by single
    // spaces.
    EXPECT_EQ(QORHeadedRowText(Gauges, RowIndex(Gauges, "10")),
              "10 AWG 2.588187 Dia mm 0.101897 Dia Inches 5.261155 C/S Area sq mm 0.008155 C/S Area sq in "
              "10,383.02 C/S Area CM");
    const TQORReferenceTable Paper = QORPaperSizeTable(Formatter);
    EXPECT_EQ(QORHeadedRowText(Paper, RowIndex(Paper, "A4")),
              "A4 Paper 210.0000 x 297.0000 Dim mm 8.2677 x 11.6929 Dim Inches 62,370.0000 Area sq mm 0.0624 "
              "Area sq m 96.6737 Area Sq In");
    // An empty row between groups copies as its headers.
    EXPECT_EQ(QORHeadedRowText(Paper, 13), " Paper  Dim mm  Dim Inches  Area sq mm  Area sq m  Area Sq In");
}

TEST_F(ReferenceTablesTest, PrefixRowsRunFromQuettaToQuectoWithUnityBetween) {
    const TQORReferenceTable Table = QORMetricPrefixTable();
    EXPECT_EQ(Table.Headers, (TCells{"Magnitude", "Prefix", "Abbreviation"}));
    ASSERT_EQ(Table.Rows.size(), 25U);
    EXPECT_EQ(Table.Rows.front(), (TCells{"10 ^ 30", "quetta", "Q"}));
    EXPECT_EQ(Table.Rows[1], (TCells{"10 ^ 27", "ronna", "R"}));
    EXPECT_EQ(Table.Rows[23], (TCells{"10 ^ -27", "ronto", "r"}));
    EXPECT_EQ(Table.Rows.back(), (TCells{"10 ^ -30", "quecto", "q"}));
    // Plain row text joins the cells with single spaces and adds no headers.
    EXPECT_EQ(QORPlainRowText(Table, RowIndex(Table, "10 ^ 3")), "10 ^ 3 kilo k");
    EXPECT_EQ(QORPlainRowText(Table, RowIndex(Table, "10 ^ -6")), "10 ^ -6 micro \u00b5");
    // The unity row has a magnitude only; its copy ends there.
    EXPECT_EQ(Row(Table, "0"), (TCells{"0", "", ""}));
    // Unlike the headed text of an empty paper row, the two empty cells add no trailing spaces.
    EXPECT_EQ(QORPlainRowText(Table, RowIndex(Table, "0")), "0");
}

TEST_F(ReferenceTablesTest, CellsBeyondTheTableAreEmpty) {
    const TQORReferenceTable Table = QORMetricPrefixTable();
    // Column 3 lies past the three headers and row 25 one past the last row; neither throws.
    EXPECT_EQ(QORTableCell(Table, 0, 3), "");
    EXPECT_EQ(QORTableCell(Table, 25, 0), "");
    // A row far past the end copies as an empty string.
    EXPECT_EQ(QORPlainRowText(Table, 99), "");
}

} // namespace
} // namespace qor
