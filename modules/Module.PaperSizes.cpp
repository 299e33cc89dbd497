/*
 * Sets up the paper-size reference page with six columns, the first centred and the other five
 * right-aligned. It adds a copy item for the whole row and one for each numeric column, then fills
 * the grid from the library's paper table, built with the default formatter.
 */
#include "Module.PaperSizes.h"

#include "General.DM.h"
#include "General.HelpTopics.h"

namespace revizu {

TPaperSizesForm::TPaperSizesForm(QWidget* Parent)
    : TReferenceTablePage(Parent, htPaperSizes, QStringLiteral("Paper Sizes"), QStringLiteral("A4Paper24"),
                          QStringLiteral("Paper Sizes"), "PaperGrid",
                          {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                           Qt::AlignRight}) {
    // The last argument pairs with the columns: 1 to 5 go to the right-aligned columns in order,
    // and -1 goes with the whole-row item.
    AddCopyItem("CopyRowItem", QStringLiteral("Copy Row"), -1);
    AddCopyItem("CopyDimmmItem", QStringLiteral("Copy \"Dim mm\""), 1);
    AddCopyItem("CopyDimInchesItem", QStringLiteral("Copy \"Dim Inches\""), 2);
    AddCopyItem("CopyAreasqmmItem", QStringLiteral("Copy \"Area sq mm\""), 3);
    AddCopyItem("CopyAreasqmItem", QStringLiteral("Copy \"Area sq m\""), 4);
    AddCopyItem("CopyAreasqinItem", QStringLiteral("Copy \"Area sq in\""), 5);
    FillGrid();
    UpdatePreferences();
}

qor::TQORReferenceTable TPaperSizesForm::BuildTable() const {
    return qor::QORPaperSizeTable(GeneralDM->DefFormatter());
}

} // namespace revizu
