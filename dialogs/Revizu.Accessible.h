// The names and descriptions a screen reader reads for the controls. Most controls are named by their
// caption or their label's buddy link, which Qt reads itself; the rest (picture buttons, grids, fields
// beside a caption that is not their label) are named here from their tool tip, once for the whole
// program rather than widget by widget.
#pragma once

#include <QAbstractItemView>

class QString;
class QWidget;

namespace revizu {

// From now on, every tool tip set on any widget also names (when nothing else does) and describes it.
// Texts set by hand are kept. Calling it again does nothing more.
void WatchAccessibleTexts();

// Sets Control's tool tip to Hint, or none when hints are not Shown; either way Hint names and describes
// Control as a tool tip would.
void SetHint(QWidget* Control, const QString& Hint, bool Shown);

// Gives every focusable control under Root (Root included) that still has no description the caption of
// its group, or else its own name; the field of an editable combo box with no name of its own takes the
// label of its box.
void DescribeControls(QWidget* Root);

// An item view that tells a screen reader of its current item as the focus only while it has the focus.
// Qt's views report every change of the current item as a focus event, also one the program makes in a
// view the user is not in (a grid reloaded, a row found by a search), and a reader then follows that view
// instead of the user.
template <class TView> class TFocusHonestView : public TView {
public:
    using TView::TView;

protected:
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override {
        if (this->hasFocus())
            TView::currentChanged(Current, Previous);
        else
            this->QAbstractItemView::currentChanged(Current, Previous);
    }
};

} // namespace revizu
