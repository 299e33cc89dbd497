/*
 * Builds the metric-prefix reference page: the base page gets the grid name and three centred
 * columns, the rows come from the library's prefix table, and each row's copy text is that row's
 * plain text.
 */
#include "Module.MetricPrefixes.h"

#include "General.HelpTopics.h"

namespace revizu {

TPrefixForm::TPrefixForm(QWidget* Parent)
    : TReferenceTablePage(Parent, htMetricPrefixes, QStringLiteral("Metric Prefixes"),
                          QStringLiteral("MetricPrefix24"), QStringLiteral("Metric Prefixes"), "PrefixGrid",
                          {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter}) {
    SetResizeColumns(false);
    FillGrid();
    UpdatePreferences();
}

qor::TQORReferenceTable TPrefixForm::BuildTable() const {
    return qor::QORMetricPrefixTable();
}

// The row's plain text from the table the page holds, which FillGrid filled from BuildTable.
std::string TPrefixForm::RowText(int Row) const {
    return qor::QORPlainRowText(Table(), std::size_t(Row));
}

} // namespace revizu
