/*
 * Sorts module numbers into navigation groups by range and remembers the module last shown in each
 * group, so that a panel reopens where the user left it. Shown records both the current module and
 * its group's last; PanelModule reads that record back, falling back to a fixed first module per
 * group. It also supplies the ASCII case-insensitive comparison, containment test and stable sort
 * used for the measurement list.
 */
#include "General.DS.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Text.h"

#include <algorithm>

namespace revizu {

namespace {

// The page a panel opens when its group has no last module; mgMeasurements falls through to the
// conversions page.
int FirstModuleOf(TModuleGroup Group) {
    switch (Group) {
    case mgTools:
        return modAWG;
    case mgSetup:
        return modPrefUI;
    case mgInfo:
        return modInfo;
    case mgMeasurements:
        break;
    }
    return modConversions;
}

} // namespace

TModuleGroup GroupOfModule(int Module) {
    // modWhatsNew (9) lies outside the setup range 2–5, so it is tested by number; any module in
    // no listed range, modConversions included, belongs to the measurements panel.
    if (Module == modInfo || Module == modWhatsNew) {
        return mgInfo;
    }
    if (Module >= modPrefUI && Module <= modPrefUpdates) {
        return mgSetup;
    }
    if (Module >= modAWG && Module <= modSphereCalc) {
        return mgTools;
    }
    return mgMeasurements;
}

void TModuleState::Shown(int Module) {
    FCurrent = Module;
    FLast[GroupOfModule(Module)] = Module;
}

// FLast starts zero-filled, which is modNone for every group: before any tools module is shown,
// PanelModule(mgTools) gives modAWG.
int TModuleState::PanelModule(TModuleGroup Group) const {
    // The measurements panel always shows the conversions page.
    if (Group == mgMeasurements || FLast[Group] == modNone) {
        return FirstModuleOf(Group);
    }
    return FLast[Group];
}

// The cast to unsigned char puts bytes above 127 (UTF-8) after every ASCII letter instead of
// before them.
bool LessIgnoringCase(std::string_view A, std::string_view B) {
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        return static_cast<unsigned char>(qor::QORLower(X)) < static_cast<unsigned char>(qor::QORLower(Y));
    });
}

bool ContainsIgnoringCase(std::string_view Text, std::string_view Part) {
    return std::search(Text.begin(), Text.end(), Part.begin(), Part.end(), qor::QORSameCharNoCase) !=
           Text.end();
}

void SortByTextIgnoringCase(qor::TQORStringList& List) {
    std::stable_sort(List.begin(), List.end(), [](const qor::TQORListEntry& A, const qor::TQORListEntry& B) {
        return LessIgnoringCase(A.Text, B.Text);
    });
}

qor::TQORStringList SortedMeasurementList(const qor::TQORUnitConversion& Converter) {
    qor::TQORStringList List = Converter.GetMeasurementList();
    SortByTextIgnoringCase(List);
    return List;
}

// UsableIndex(2, 3) is 2, UsableIndex(5, 3) and UsableIndex(-1, 3) are 0; with Count 0 every index
// gives 0.
int UsableIndex(int Stored, int Count) {
    return Stored >= 0 && Stored < Count ? Stored : 0;
}

} // namespace revizu
