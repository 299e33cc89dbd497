// The paper-size page (module 12): 99 paper and envelope sizes in ten groups, an empty row between two
// groups, with their dimensions in millimetres and inches and their areas.
#pragma once

#include "Module.ReferenceTable.h"

namespace revizu {

class TPaperSizesForm : public TReferenceTablePage {
    Q_OBJECT

public:
    explicit TPaperSizesForm(QWidget* Parent);

protected:
    qor::TQORReferenceTable BuildTable() const override;
};

} // namespace revizu
