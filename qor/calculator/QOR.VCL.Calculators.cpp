/*
 * Wraps one calculation engine that this component owns. Most options are forwarded to the engine,
 * and the component keeps a few window settings of its own. Loading and saving walk one table of
 * store keys, each with a getter and a setter; the alternative held in the variant value chooses
 * which store call reads or writes it. InStoreSection points the linked store at the calculator's
 * own section for the duration of a load or save, then puts the store's section names back. The
 * formatter, UI and store links are registered for notices, so a linked component that is
 * destroyed is unlinked through ComponentDestroyed.
 */
#include "QOR.VCL.Calculators.h"

#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"

#include <cmath>
#include <variant>

namespace qor {

namespace {
// The memory keeps all 18 significant digits of its Extended value in the store.
constexpr int MemoryDecimals = 17;

// A stored setting's value; its type says how it is read and written.
using TStoredValue = std::variant<bool, int, long double, std::string>;

// One key of the calculator's store section: loading reads it (with the current value as default, unless
// the row names its own) and hands it to Set, which may refuse it; saving writes what Get gives.
struct TStoreKey {
    const char* Key;
    TStoredValue (*Get)(const TQORCalculator& Calculator);
    void (*Set)(TQORCalculator& Calculator, const TStoredValue& Value);
    // A function rather than a value: the table then holds only constants and needs no start-up code.
    TStoredValue (*Default)() = nullptr;
};

// std::get throws std::bad_variant_access when the held type differs. ReadKey returns the same
// alternative as its default, and each row's default and setter use one type, so the types match
// within the table.
template <typename T> T As(const TStoredValue& Value) {
    return std::get<T>(Value);
}

// In the order the store lists them; "Use Memory" comes before the memory it decides on.
constexpr TStoreKey StoreKeys[] = {
    {"Radians", [](const TQORCalculator& C) -> TStoredValue { return C.Radians(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetRadians(As<bool>(V)); },
     []() -> TStoredValue { return true; }},
    {"Decimal Places", [](const TQORCalculator& C) -> TStoredValue { return int{C.DecimalPlaces()}; },
     [](TQORCalculator& C, const TStoredValue& V) {
         // A count the engine cannot hold keeps the current one.
         if (const int Decimals = As<int>(V); Decimals >= 0 && Decimals <= UINT8_MAX) {
             // Only 0 through 255 fit the engine's std::uint8_t count. For example, 300 or -1
             // leaves the current setting unchanged.
             C.SetDecimalPlaces(static_cast<std::uint8_t>(Decimals));
         }
     }},
    {"Use Memory", [](const TQORCalculator& C) -> TStoredValue { return C.LoadMemoryAtStart(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetLoadMemoryAtStart(As<bool>(V)); }},
    {"Memory", [](const TQORCalculator& C) -> TStoredValue { return C.Memory(); },
     [](TQORCalculator& C, const TStoredValue& V) {
         // Relies on the "Use Memory" row having been loaded earlier in the same pass. If loading
         // the memory is turned off, or the stored value is NaN or infinite, the memory is reset
         // to 0.
         const long double Stored = As<long double>(V);
         C.SetMemory(C.LoadMemoryAtStart() && std::isfinite(Stored) ? Stored : 0);
     }},
    {"Prefix Functions", [](const TQORCalculator& C) -> TStoredValue { return C.PrefixFunctions(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetPrefixFunctions(As<bool>(V)); }},
    {"Precedence", [](const TQORCalculator& C) -> TStoredValue { return C.Precedence(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetPrecedence(As<bool>(V)); }},
    {"Position", [](const TQORCalculator& C) -> TStoredValue { return int{C.Position()}; },
     [](TQORCalculator& C, const TStoredValue& V) {
         // Accepts only the range poDesigned (0) through poOwnerFormCenter (7); any other number
         // keeps the current position.
         if (const int Place = As<int>(V); Place >= poDesigned && Place <= poOwnerFormCenter) {
             C.SetPosition(static_cast<TPosition>(Place));
         }
     }},
    {"Stay On Top", [](const TQORCalculator& C) -> TStoredValue { return C.StayOnTop(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetStayOnTop(As<bool>(V)); }},
    {"Operator Same Line", [](const TQORCalculator& C) -> TStoredValue { return C.OperatorSameLine(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetOperatorSameLine(As<bool>(V)); }},
    {"Binary Percent", [](const TQORCalculator& C) -> TStoredValue { return C.BinaryPercent(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetBinaryPercent(As<bool>(V)); }},
    {"Display Font", [](const TQORCalculator& C) -> TStoredValue { return C.DisplayFont(); },
     [](TQORCalculator& C, const TStoredValue& V) { C.SetDisplayFont(As<std::string>(V)); }},
};

// The alternative held by Default chooses the store reader, and the result holds that same
// alternative. This is what lets the row's Set call As with the type it expects.
TStoredValue ReadKey(TQORStoreCtrl& Store, const char* Key, const TStoredValue& Default) {
    return std::visit(
        [&](const auto& Value) -> TStoredValue {
            using T = std::decay_t<decltype(Value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return Store.ReadBoolean(Key, Value);
            } else if constexpr (std::is_same_v<T, int>) {
                return Store.ReadInteger(Key, Value);
            } else if constexpr (std::is_same_v<T, long double>) {
                return Store.ReadExtended(Key, Value);
            } else {
                return Store.ReadString(Key, Value);
            }
        },
        Default);
}

void WriteKey(TQORStoreCtrl& Store, const char* Key, const TStoredValue& Value) {
    std::visit(
        [&](const auto& Stored) {
            using T = std::decay_t<decltype(Stored)>;
            if constexpr (std::is_same_v<T, bool>) {
                Store.WriteBoolean(Key, Stored);
            } else if constexpr (std::is_same_v<T, int>) {
                Store.WriteInteger(Key, Stored);
            } else if constexpr (std::is_same_v<T, long double>) {
                // Extended values are written as text in scientific notation, with one digit
                // before the point and MemoryDecimals (17) after it.
                Store.WriteString(Key, FloatToSciStr(ProcessFormatSettings(), MemoryDecimals, {}, Stored));
            } else {
                Store.WriteString(Key, Stored);
            }
        },
        Value);
}
} // namespace

// Sets the engine's starting options before any store is read. Title and ExitHint are copies of
// the engine's texts taken once, here.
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

// Unlinks all three linked components so that none of them keeps this calculator in its listener
// list. The engine is a member, so it is still alive when SetFormatter clears its formatter.
TQORCalculator::~TQORCalculator() {
    SetFormatter(nullptr);
    SetUICtrl(nullptr);
    SetStoreCtrl(nullptr);
}

// The sender is checked against each link separately, so a component held in more than one role is
// cleared from every one of them.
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
    // Unregisters from the old formatter and registers with the new one, so the new formatter's
    // destroyed notice reaches ComponentDestroyed.
    QORSwitchNotifier(FFormatter, Value, this);
    FCalcEngine->SetFormatter(FFormatter != nullptr ? FFormatter->FloatSettings()->FloatFormatter()
                                                    : nullptr);
}

void TQORCalculator::SetUICtrl(TQORUICtrl* Value) {
    QORSwitchNotifier(FUICtrl, Value, this);
}

void TQORCalculator::SetStoreCtrl(TQORStoreCtrl* Value) {
    QORSwitchNotifier(FStoreCtrl, Value, this);
}

// Does nothing without a store or when the store's storage type is stNone. Both section names are
// replaced by FStoreSection, and Restore then closes the storage and puts back the saved names. It
// runs on normal exit and when OpenStorage or Body throws; the exception is rethrown afterwards.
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
        for (const TStoreKey& Key : StoreKeys) {
            // A key missing from the store falls back to the row's own default where one is given
            // (Radians becomes true), and otherwise to the current value. Rows are read in table
            // order.
            Key.Set(*this, ReadKey(Store, Key.Key, Key.Default != nullptr ? Key.Default() : Key.Get(*this)));
        }
    });
}

void TQORCalculator::SaveToStore() {
    InStoreSection([this](TQORStoreCtrl& Store) {
        for (const TStoreKey& Key : StoreKeys) {
            // Every key is written, including Memory, whatever LoadMemoryAtStart says.
            WriteKey(Store, Key.Key, Key.Get(*this));
        }
    });
}

} // namespace qor
