// The module pages of the main window by module number: their navigation group and list item, the control
// that takes the focus each time the page is shown, and how the page is made. A page plugs in by naming
// its class in its row.
#pragma once

#include "General.DS.h"

class QWidget;

namespace revizu {

class TModulePage;

using TPageFactory = TModulePage* (*)(QWidget* Parent);

template <typename TPage> TModulePage* CreatePage(QWidget* Parent) {
    return new TPage(Parent);
}

struct TModuleInfo {
    int Module;
    TModuleGroup Group;
    int Item;                      // the page's item in its group's list; -1 for none
    const char* Focus;             // object name of the control to focus when shown; nullptr for none
    TPageFactory Create = nullptr; // nullptr: not part of this build, a "not available" page stands in
    const char* Caption = "";      // what the stand-in page calls it
};

// The row of Module, or null for a number that is no module.
const TModuleInfo* FindModule(int Module);

} // namespace revizu
