#include "General.Components.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"

namespace revizu {

using namespace qor;

void SetUpSharedComponents(const TPreferenceHolders& Holders) {
    Holders.Converter->SetFormatter(Holders.Formatter);

    Holders.Formatter->FloatSettings()->SetSciRange(true);
    Holders.Formatter->PercentSettings()->SetDecimalPlaces(2);

    TQORUICtrl& UICtrl = *Holders.UICtrl;
    const TQORUICtrlUpdate Batch(&UICtrl);
    UICtrl.InputSettings()->SetEnterDoesExit(true);
    UICtrl.InputSettings()->SetEscAsUndo(true);
    UICtrl.ColorSettings()->SetShowHotTracking(true);
    UICtrl.ColorListSettings()->SetShowHTMLColors(true);
    // The calculator dialog's displays keep the section's default font, Tahoma at 11 pixels.

    TQORCalculator& Calculator = *Holders.Calculator;
    Calculator.SetFormatter(Holders.Formatter);
    Calculator.SetUICtrl(Holders.UICtrl);
    Calculator.SetDisplayFont("Arial");
    Calculator.SetCalculatorType(ctScientific);

    // Read once at the first load, written once when the store closes at shutdown.
    Holders.Store->SetStorageType(stBufferedIniFile);
    Holders.Store->SetStoreValue(false);
    Holders.Store->SetIniSection(DefaultsSection);

    ResetPreferences(Holders);
}

} // namespace revizu
