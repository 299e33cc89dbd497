// The shared state of the application shell that holds no Qt: module numbers and their navigation groups,
// the module last shown in each group, and the measurement list as the main window shows it. Standard
// library only.
#pragma once

#include "QOR.Conversion.h"

#include <array>
#include <string_view>

namespace qor {
class TQORUnitConversion;
}

namespace revizu {

// Module numbers: the index of a page in the main window.
enum TModule : int {
    modNone = 0,
    modInfo = 1,
    modPrefUI = 2,
    modPrefHints = 3,
    modPrefPrinting = 4,
    modPrefUpdates = 5,
    modWhatsNew = 9,
    modAWG = 10,
    modPrefixes = 11,
    modPaperSizes = 12,
    modCircleCalc = 20,
    modSphereCalc = 21,
    modConversions = 50,
};
inline constexpr int MaxModule = 100;

// The navigation bar's panels, in their order on the bar.
enum TModuleGroup : int { mgMeasurements, mgTools, mgSetup, mgInfo };
inline constexpr int ModuleGroupCount = mgInfo + 1;

// The group a module belongs to (modConversions: the measurements panel).
TModuleGroup GroupOfModule(int Module);

// The current module and the module last shown in each group. Not stored: every run starts on the
// conversions page with no last module.
class TModuleState {
public:
    int Current() const { return FCurrent; }
    // Makes Module current and remembers it as the last of its group.
    void Shown(int Module);
    // The module a panel shows when it becomes active: the last of its group, else the group's first.
    int PanelModule(TModuleGroup Group) const;

private:
    int FCurrent = modNone;
    std::array<int, ModuleGroupCount> FLast{};
};

// The measurement names in the converter's language, each with its measurement number, sorted without
// regard to case.
qor::TQORStringList SortedMeasurementList(const qor::TQORUnitConversion& Converter);
// Sorts a list by its texts without regard to ASCII case; entries of equal text keep their order.
void SortByTextIgnoringCase(qor::TQORStringList& List);
// Texts compared without regard to ASCII case; other bytes (the UTF-8 of µ or ³) by their value.
bool LessIgnoringCase(std::string_view A, std::string_view B);
bool ContainsIgnoringCase(std::string_view Text, std::string_view Part);

// A stored list index that is usable for a list of Count entries; 0 otherwise.
int UsableIndex(int Stored, int Count);

} // namespace revizu
