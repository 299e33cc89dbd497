// What the navigation bar holds: its four panels, and the items of the three lists with what each does.
#pragma once

#include "General.DS.h"

#include <span>

namespace revizu {

struct TNavPanelInfo {
    TModuleGroup Group; // also the panel's index on the bar
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Picture;
};

struct TNavItemInfo {
    TModuleGroup Group;
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Picture;
    int Module;    // the page the item shows, or modNone
    int HelpTopic; // the help topic the item opens, or 0
};

std::span<const TNavPanelInfo> NavPanels();
// The items of every list, each list's in its order.
std::span<const TNavItemInfo> NavItems();

} // namespace revizu
