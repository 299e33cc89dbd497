/*
 * Static tables of the navigation bar's panels and of the items in its lists, with what each item
 * opens, handed out as read-only spans.
 */
#include "Main.Navigation.h"

#include "General.HelpTopics.h"

#include <array>

namespace revizu {

namespace {

// NavPanels returns these in this order: measurements, tools, setup, info.
const TNavPanelInfo Panels[] = {
    {mgMeasurements, "MainPanel", "Measurements", "Measurements<br>ShortCut: [Alt-M]", "Entries24"},
    {mgTools, "ToolsPanel", "Tools", "Extra Tools<br>ShortCut: [Alt-O]  ", "Resources24"},
    {mgSetup, "SetupPanel", "Setup", "Setup Preferences<br>ShortCut: [Alt-S]  ", "UIPref"},
    {mgInfo, "InfoPanel", "Info", "Information<br>ShortCut: [Alt-I]  ", "Info24"},
};

// Grouped by list and in each list's order. Items that show a page carry htNone; the three help
// items carry modNone and a help topic instead.
const TNavItemInfo Items[] = {
    {mgTools, "AWGBtn", "American Wire Gauges", "", "WireGauge24", modAWG, htNone},
    {mgTools, "PaperSizesBtn", "Paper Sizes", "", "A4Paper24", modPaperSizes, htNone},
    {mgTools, "PrefixBtn", "Metric Prefixes", "", "MetricPrefix24", modPrefixes, htNone},
    {mgTools, "CircleCalcBtn", "Circle Calculator", "", "CircleCalc24", modCircleCalc, htNone},
    {mgTools, "SphereCalcBtn", "Sphere Calculator", "", "SphereCalc24", modSphereCalc, htNone},
    {mgSetup, "PrefUIBtn", "User Interface", "", "PrefUI24", modPrefUI, htNone},
    {mgSetup, "PrefHintBtn", "Tool Tips (Hints)", "", "HintPref24", modPrefHints, htNone},
    {mgSetup, "PrefPrintBtn", "Printing", "", "PrintPref24", modPrefPrinting, htNone},
    {mgSetup, "PrefUpdateBtn", "Updates", "", "UpdatePref24", modPrefUpdates, htNone},
    {mgInfo, "InfoBtn", "Info/About", "Info about Ridezuri Ror", "About24", modInfo, htNone},
    {mgInfo, "WhatsNewBtn", "What's New", "Displays the What's New File.<br>ShortCut: [Shift-F9]",
     "WhatsNew24", modWhatsNew, htNone},
    {mgInfo, "SigFigBtn", "Significant Figures",
     "Displays info about Significant Figures from the Help Sytem.<br>ShortCut: [Alt-F2]", "SigFig24",
     modNone, htSignificantFigures},
    {mgInfo, "UnitHelpBtn", "Help: Units",
     "Open the Help System at Units of Measurment.<br>ShortCut: [Alt-U]", "UnitHelp", modNone, htUnits},
    {mgInfo, "HelpBtn", "Help System", "Open up the Help System.<br>ShortCut: [Alt-F1]", "Help24", modNone,
     htContents},
};

} // namespace

// The array converts to a span over all of its entries; the static storage keeps the span valid
// for the whole program.
std::span<const TNavPanelInfo> NavPanels() {
    return Panels;
}

std::span<const TNavItemInfo> NavItems() {
    return Items;
}

} // namespace revizu
