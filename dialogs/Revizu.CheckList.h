// A list of items to tick, read by a screen reader as a list of check boxes. Qt tells a reader of a list
// item's tick only when it is set, and on this platform never that the item can be ticked at all: here each
// item is a check box with its state, a reader can tick it, and a change of a tick is told.
#pragma once

#include "Revizu.Accessible.h"

#include <QListWidget>

namespace revizu {

class TCheckList : public TFocusHonestView<QListWidget> {
    Q_OBJECT

public:
    explicit TCheckList(QWidget* Parent = nullptr);
};

} // namespace revizu
