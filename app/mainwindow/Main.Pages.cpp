/*
 * Holds the table of module rows, one per module number, each giving its navigation group, list
 * item, focus control and page factory. FindModule looks a number up in it. The main window asks
 * it whenever a module is shown and when a module's page is made, so a new page takes a row here
 * naming its class in CreatePage.
 */
#include "Main.Pages.h"

#include "Module.AWG.h"
#include "Module.CircleCalc.h"
#include "Module.Conversions.h"
#include "Module.MetricPrefixes.h"
#include "Module.PaperSizes.h"
#include "Module.Preferences.Hints.h"
#include "Module.Preferences.Printing.h"
#include "Module.Preferences.UI.h"
#include "Module.Preferences.Updates.h"
#include "Module.ReleaseNotes.h"
#include "Module.SphereCalc.h"
#include "Module.Splash.h"

#include <array>

namespace revizu {

namespace {

// The modules, in module-number order.
const TModuleInfo Modules[] = {
    {modInfo, mgInfo, 0, nullptr, CreatePage<TSplashForm>},
    {modPrefUI, mgSetup, 0, "StyleRG", CreatePage<TPrefUIForm>},
    {modPrefHints, mgSetup, 1, "ShowHintCB", CreatePage<TPrefHintsForm>},
    {modPrefPrinting, mgSetup, 2, "PrinterFCB", CreatePage<TPrefPrintingForm>},
    {modPrefUpdates, mgSetup, 3, "UpdateCheckCB", CreatePage<TPrefUpdatesForm>},
    {modWhatsNew, mgInfo, 1, nullptr, CreatePage<TReleaseNotesPage>},
    {modAWG, mgTools, 0, "CopyBtn", CreatePage<TAWGForm>},
    {modPrefixes, mgTools, 2, "CopyBtn", CreatePage<TPrefixForm>},
    {modPaperSizes, mgTools, 1, "CopyBtn", CreatePage<TPaperSizesForm>},
    {modCircleCalc, mgTools, 3, "Radius", CreatePage<TCircleCalcForm>},
    {modSphereCalc, mgTools, 4, "Radius", CreatePage<TSphereCalcForm>},
    {modConversions, mgMeasurements, -1, "FromValue", CreatePage<TConversionsForm>},
};

} // namespace

// Searches the rows one by one rather than indexing by number, so a number with no row, or a gap
// in the numbering, simply gives null.
const TModuleInfo* FindModule(int Module) {
    for (const TModuleInfo& Info : Modules) {
        // The twelve rows hold distinct module numbers, so the first match is the only one.
        if (Info.Module == Module)
            return &Info;
    }
    // DisplayForm returns early on null. CreateModulePage uses the row without a check, so it is
    // only reached with numbers DisplayForm has already found here.
    return nullptr;
}

} // namespace revizu
