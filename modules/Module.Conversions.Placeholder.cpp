/*
 * Fills two lists, one labelled "From" and one labelled "To", with the units of a measurement and
 * tracks the row selected in each. LoadUnits gets the measurement's name and unit rows from the
 * shared converter and fills both lists from the same rows, so their row numbers match. Each item
 * keeps its unit number under Qt::UserRole. The row getters and setters work on the lists' current
 * rows. The destructor writes both rows into the preferences.
 */
#include "Module.Conversions.Placeholder.h"

#include "General.DM.h"
#include "General.DS.h"
#include "General.HelpTopics.h"
#include "QOR.Conversion.Components.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace revizu {

namespace {

// Single selection and uniform item sizes suit a list in which each row holds exactly one unit.
QListWidget* NewGrid(QWidget* Parent, const char* Name) {
    auto* Grid = new QListWidget(Parent);
    Grid->setObjectName(QString::fromLatin1(Name));
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setUniformItemSizes(true);
    return Grid;
}

// The units sorted by name without regard to case, each with its abbreviation.
void Fill(QListWidget* Grid, const std::vector<qor::TQORUnitListRow>& Units) {
    // A unit with an abbreviation reads, for example, "metre  (m)", with two spaces before the
    // bracket. A unit without one shows its name alone. The unit number goes along with the text
    // as the row's object.
    qor::TQORStringList Rows;
    for (const qor::TQORUnitListRow& Unit : Units)
        Rows.push_back({Unit.Abbrev.empty() ? Unit.Name : Unit.Name + "  (" + Unit.Abbrev + ")", Unit.Unit});
    // Sorting happens before the list is cleared and refilled, so row 0 is the unit that comes
    // first by name.
    SortByTextIgnoringCase(Rows);
    Grid->clear();
    for (const qor::TQORListEntry& Row : Rows) {
        auto* Item = new QListWidgetItem(QString::fromStdString(Row.Text), Grid);
        Item->setData(Qt::UserRole, Row.Object);
    }
    // Each refill starts with the first row selected, so a row kept from the previous measurement
    // is not carried over.
    Grid->setCurrentRow(0);
}

int RowOf(const QListWidget* Grid) {
    return Grid->currentRow();
}

// A row outside 0 to count-1 leaves the selection as it is. This covers a stored index from a
// longer list and covers -1.
void SelectRow(QListWidget* Grid, int Row) {
    if (Row >= 0 && Row < Grid->count())
        Grid->setCurrentRow(Row);
}

} // namespace

// Labels sit in row 0 and lists in row 1, with From in column 0 and To in column 1.
// UpdatePreferences runs last, when all four widgets exist.
TConversionsPlaceholder::TConversionsPlaceholder(QWidget* Parent) : TModulePage(Parent, htMainWindow) {
    FromLbl = new QLabel(this);
    FromLbl->setObjectName(QStringLiteral("FromLbl"));
    ToLbl = new QLabel(this);
    ToLbl->setObjectName(QStringLiteral("ToLbl"));
    FromGrid = NewGrid(this, "FromGrid");
    ToGrid = NewGrid(this, "ToGrid");
    auto* Layout = new QGridLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    Layout->addWidget(FromLbl, 0, 0);
    Layout->addWidget(ToLbl, 0, 1);
    Layout->addWidget(FromGrid, 1, 0);
    Layout->addWidget(ToGrid, 1, 1);
    UpdatePreferences();
}

// Either value is -1 when its list has no current row.
TConversionsPlaceholder::~TConversionsPlaceholder() {
    GeneralDM->Preferences.FromListIndex = FromRow();
    GeneralDM->Preferences.ToListIndex = ToRow();
}

// The labels get a bold copy of the same font. The lists are then painted read-only.
void TConversionsPlaceholder::UpdatePreferences() {
    setFont(GeneralDM->Font());
    QFont Bold = GeneralDM->Font();
    Bold.setBold(true);
    FromLbl->setFont(Bold);
    ToLbl->setFont(Bold);
    for (QListWidget* Grid : {FromGrid, ToGrid})
        GeneralDM->Look().PaintReadOnly(Grid);
}

// Both lists get the same unit rows. Hidden units are passed as false.
void TConversionsPlaceholder::LoadUnits(int MeasurementNumber) {
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    const auto Measurement = static_cast<qor::TQORMeasurement>(MeasurementNumber);
    const QString Name = QString::fromStdString(Converter.GetMeasurementName(Measurement));
    FromLbl->setText(QStringLiteral("From %1:").arg(Name));
    ToLbl->setText(QStringLiteral("To %1:").arg(Name));
    const std::vector<qor::TQORUnitListRow> Units = Converter.GetUnitRows(Measurement, false);
    Fill(FromGrid, Units);
    Fill(ToGrid, Units);
}

int TConversionsPlaceholder::FromRowCount() const {
    return FromGrid->count();
}

int TConversionsPlaceholder::ToRowCount() const {
    return ToGrid->count();
}

int TConversionsPlaceholder::FromRow() const {
    return RowOf(FromGrid);
}

void TConversionsPlaceholder::SetFromRow(int Row) {
    SelectRow(FromGrid, Row);
}

int TConversionsPlaceholder::ToRow() const {
    return RowOf(ToGrid);
}

void TConversionsPlaceholder::SetToRow(int Row) {
    SelectRow(ToGrid, Row);
}

} // namespace revizu
