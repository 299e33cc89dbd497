#include "QOR.VCL.Calculators.h"

#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"

#include <cmath>

namespace qor {

namespace {
// Leaves the old link's notification list and joins the new one's.
template <typename T> void Relink(TQORBaseComponent& Self, T*& Link, T* Value) {
    if (Link == Value) {
        return;
    }
    if (Link != nullptr) {
        Link->UnregisterForNotification(&Self);
    }
    Link = Value;
    if (Link != nullptr) {
        Link->RegisterForNotification(&Self);
    }
}

// The memory keeps all 18 significant digits of its Extended value in the store.
constexpr int MemoryDecimals = 17;
} // namespace

TQORCalculator::TQORCalculator() : FCalcEngine(std::make_unique<TQORCalcEngine>()) {
    FCalcEngine->SetPrecedence(true);
    FCalcEngine->SetDecimalPlaces(4);
    FCalcEngine->SetOperatorSameLine(false);
    FCalcEngine->SetPrefixFunctions(true);
    FCalcEngine->SetBinaryPercent(false);
    FCalcEngine->SetAngleMode(amRadians);
    FCalcEngine->InputValue(0);
    FCalcEngine->SetMemory(0);
    FTitle = FCalcEngine->GetName(ectCalculator);
    FExitHint = FCalcEngine->GetName(ectExitHint);
}

TQORCalculator::~TQORCalculator() {
    SetFormatter(nullptr);
    SetUICtrl(nullptr);
    SetStoreCtrl(nullptr);
}

void TQORCalculator::ComponentDestroyed(TComponent* Sender) {
    if (Sender == nullptr) {
        return;
    }
    if (Sender == FFormatter) {
        SetFormatter(nullptr);
    }
    if (Sender == FUICtrl) {
        SetUICtrl(nullptr);
    }
    if (Sender == FStoreCtrl) {
        SetStoreCtrl(nullptr);
    }
}

void TQORCalculator::SetFormatter(TQORFormatter* Value) {
    Relink(*this, FFormatter, Value);
    FCalcEngine->SetFormatter(FFormatter != nullptr ? FFormatter->FloatSettings()->FloatFormatter()
                                                    : nullptr);
}

void TQORCalculator::SetUICtrl(TQORUICtrl* Value) {
    Relink(*this, FUICtrl, Value);
}

void TQORCalculator::SetStoreCtrl(TQORStoreCtrl* Value) {
    Relink(*this, FStoreCtrl, Value);
}

template <typename F> void TQORCalculator::InStoreSection(F&& Body) {
    if (FStoreCtrl == nullptr || FStoreCtrl->StorageType() == stNone) {
        return;
    }
    TQORStoreCtrl& Store = *FStoreCtrl;
    const std::string IniSection = Store.IniSection();
    const std::string RegSection = Store.RegSection();
    const auto Restore = [&] {
        Store.CloseStorage();
        Store.SetIniSection(IniSection);
        Store.SetRegSection(RegSection);
    };
    Store.SetIniSection(FStoreSection);
    Store.SetRegSection(FStoreSection);
    try {
        Store.OpenStorage();
        Body(Store);
    } catch (...) {
        Restore();
        throw;
    }
    Restore();
}

void TQORCalculator::LoadFromStore() {
    InStoreSection([this](TQORStoreCtrl& Store) {
        SetRadians(Store.ReadBoolean("Radians", true));
        // A count the engine cannot hold keeps the current one.
        const int Decimals = Store.ReadInteger("Decimal Places", DecimalPlaces());
        if (Decimals >= 0 && Decimals <= UINT8_MAX) {
            SetDecimalPlaces(static_cast<std::uint8_t>(Decimals));
        }
        FUseMemory = Store.ReadBoolean("Use Memory", FUseMemory);
        long double Stored = 0;
        if (FUseMemory) {
            Stored = Store.ReadExtended("Memory", Memory());
        }
        SetMemory(std::isfinite(Stored) ? Stored : 0);
        SetPrefixFunctions(Store.ReadBoolean("Prefix Functions", PrefixFunctions()));
        SetPrecedence(Store.ReadBoolean("Precedence", Precedence()));
        const int Place = Store.ReadInteger("Position", FPosition);
        if (Place >= poDesigned && Place <= poOwnerFormCenter) {
            FPosition = static_cast<TPosition>(Place);
        }
        FStayOnTop = Store.ReadBoolean("Stay On Top", FStayOnTop);
        SetOperatorSameLine(Store.ReadBoolean("Operator Same Line", OperatorSameLine()));
        SetBinaryPercent(Store.ReadBoolean("Binary Percent", BinaryPercent()));
        FDisplayFont = Store.ReadString("Display Font", FDisplayFont);
    });
}

void TQORCalculator::SaveToStore() {
    InStoreSection([this](TQORStoreCtrl& Store) {
        Store.WriteBoolean("Radians", Radians());
        Store.WriteInteger("Decimal Places", DecimalPlaces());
        Store.WriteBoolean("Use Memory", FUseMemory);
        Store.WriteString("Memory", FloatToSciStr(ProcessFormatSettings(), MemoryDecimals, {}, Memory()));
        Store.WriteBoolean("Prefix Functions", PrefixFunctions());
        Store.WriteBoolean("Precedence", Precedence());
        Store.WriteInteger("Position", FPosition);
        Store.WriteBoolean("Stay On Top", FStayOnTop);
        Store.WriteBoolean("Operator Same Line", OperatorSameLine());
        Store.WriteBoolean("Binary Percent", BinaryPercent());
        Store.WriteString("Display Font", FDisplayFont);
    });
}

} // namespace qor
