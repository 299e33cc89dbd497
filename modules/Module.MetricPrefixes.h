// The metric-prefix page (module 11): the SI prefixes from quetta to quecto with their magnitude and
// symbol, and a unity row between deca and deci. Copy puts the row's three cells on the clipboard.
#pragma once

#include "Module.ReferenceTable.h"

namespace revizu {

class TPrefixForm : public TReferenceTablePage {
    Q_OBJECT

public:
    explicit TPrefixForm(QWidget* Parent);

protected:
    qor::TQORReferenceTable BuildTable() const override;
    std::string RowText(int Row) const override;
};

} // namespace revizu
