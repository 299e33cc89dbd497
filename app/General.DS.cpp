/*
 * Maps module numbers to the four navigation groups and remembers, for each group, the module last
 * shown, so that a panel reopens where the user left it. It also holds the case-insensitive
 * comparisons and sorting used for measurement lists, and a clamp for stored indexes. Only A to Z
 * fold to lower case; other bytes, UTF-8 included, compare as they are.
 */
#include "General.DS.h"

#include "QOR.Conversion.Components.h"

#include <algorithm>

namespace revizu {

namespace {

char LowerAsciiChar(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool SameCharIgnoringCase(char X, char Y) {
    return LowerAsciiChar(X) == LowerAsciiChar(Y);
}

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
    if (Module == modInfo || Module == modWhatsNew) {
        return mgInfo;
    }
    // The info pair is tested first, and a module in none of the ranges counts as a measurement
    // module.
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

int TModuleState::PanelModule(TModuleGroup Group) const {
    // The measurements panel always shows the conversions page.
    if (Group == mgMeasurements || FLast[Group] == modNone) {
        return FirstModuleOf(Group);
    }
    return FLast[Group];
}

bool LessIgnoringCase(std::string_view A, std::string_view B) {
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        // Bytes compare as unsigned, so bytes above 127 sort after all ASCII, and a prefix sorts
        // first: "Inch" before "inches".
        return static_cast<unsigned char>(LowerAsciiChar(X)) < static_cast<unsigned char>(LowerAsciiChar(Y));
    });
}

bool SameTextIgnoringCase(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), SameCharIgnoringCase);
}

// An empty Part matches at the start, so it is found in any non-empty Text but not in an empty
// one.
bool ContainsIgnoringCase(std::string_view Text, std::string_view Part) {
    return std::search(Text.begin(), Text.end(), Part.begin(), Part.end(), SameCharIgnoringCase) !=
           Text.end();
}

void SortByTextIgnoringCase(qor::TQORStringList& List) {
    // Stable, so texts that differ only in case keep the converter's order.
    std::stable_sort(List.begin(), List.end(), [](const qor::TQORListEntry& A, const qor::TQORListEntry& B) {
        return LessIgnoringCase(A.Text, B.Text);
    });
}

qor::TQORStringList SortedMeasurementList(const qor::TQORUnitConversion& Converter) {
    qor::TQORStringList List = Converter.GetMeasurementList();
    SortByTextIgnoringCase(List);
    return List;
}

// For example, Stored 5 with Count 3 gives 0, and so does any Stored when Count is 0.
int UsableIndex(int Stored, int Count) {
    return Stored >= 0 && Stored < Count ? Stored : 0;
}

} // namespace revizu
