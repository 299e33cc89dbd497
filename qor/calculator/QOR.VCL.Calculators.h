// The calculator component: owns one calculator engine for the whole run and publishes its options and
// events. Everything that calculates shares it (the calculator dialog, typed expressions, the calculator
// edit fields). No window of its own.
#pragma once

#include "QOR.Calculator.Engine.h"
#include "QOR.Classes.h"
#include "QOR.VCL.StoreCtrls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qor {

class TQORFormatter;
class TQORUICtrl;

// Where a form first appears.
enum TPosition : int {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

enum TQORCalculatorType : int { ctCustom, ctStandard, ctScientific };

class TQORCalculator : public TQORBaseComponent {
public:
    TQORCalculator();
    ~TQORCalculator() override;

    // A linked formatter, UI settings or store that goes away is unlinked.
    void ComponentDestroyed(TComponent* Sender) override;

    TQORCalcEngine* CalcEngine() const { return FCalcEngine.get(); }

    // --- Links (not owned)
    TQORFormatter* Formatter() const { return FFormatter; }
    // Also hands the engine the formatter's float formatter, so the calculator writes its values with the
    // user's trimming, grouping and scientific range.
    void SetFormatter(TQORFormatter* Value);
    TQORUICtrl* UICtrl() const { return FUICtrl; }
    void SetUICtrl(TQORUICtrl* Value);
    TQORStoreCtrl* StoreCtrl() const { return FStoreCtrl; }
    void SetStoreCtrl(TQORStoreCtrl* Value);
    const std::string& StoreSection() const { return FStoreSection; }
    void SetStoreSection(const std::string& Value) { FStoreSection = Value; }

    // --- Settings kept by the component
    bool LoadMemoryAtStart() const { return FUseMemory; }
    void SetLoadMemoryAtStart(bool Value) { FUseMemory = Value; }
    bool StayOnTop() const { return FStayOnTop; }
    void SetStayOnTop(bool Value) { FStayOnTop = Value; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    const std::string& DisplayFont() const { return FDisplayFont; }
    void SetDisplayFont(const std::string& Value) { FDisplayFont = Value; }
    // Settings for calculator windows of the component's own; nothing in this system opens one.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    const std::string& ExitHint() const { return FExitHint; }
    void SetExitHint(const std::string& Value) { FExitHint = Value; }
    TQORCalculatorType CalculatorType() const { return FCalculatorType; }
    void SetCalculatorType(TQORCalculatorType Value) { FCalculatorType = Value; }

    // --- The engine's options, read and written on the engine itself
    TQORLanguage Language() const { return FCalcEngine->Language(); }
    void SetLanguage(TQORLanguage Value) { FCalcEngine->SetLanguage(Value); }
    bool Precedence() const { return FCalcEngine->Precedence(); }
    void SetPrecedence(bool Value) { FCalcEngine->SetPrecedence(Value); }
    bool PrefixFunctions() const { return FCalcEngine->PrefixFunctions(); }
    void SetPrefixFunctions(bool Value) { FCalcEngine->SetPrefixFunctions(Value); }
    std::uint8_t DecimalPlaces() const { return FCalcEngine->DecimalPlaces(); }
    void SetDecimalPlaces(std::uint8_t Value) { FCalcEngine->SetDecimalPlaces(Value); }
    bool OperatorSameLine() const { return FCalcEngine->OperatorSameLine(); }
    void SetOperatorSameLine(bool Value) { FCalcEngine->SetOperatorSameLine(Value); }
    bool BinaryPercent() const { return FCalcEngine->BinaryPercent(); }
    void SetBinaryPercent(bool Value) { FCalcEngine->SetBinaryPercent(Value); }
    bool IgnoreError() const { return FCalcEngine->IgnoreError(); }
    void SetIgnoreError(bool Value) { FCalcEngine->SetIgnoreError(Value); }
    // Radians, or degrees when false.
    bool Radians() const { return FCalcEngine->AngleMode() == amRadians; }
    void SetRadians(bool Value) { FCalcEngine->SetAngleMode(Value ? amRadians : amDegrees); }
    // Read: the entry being typed, else the top operand, else 0. Write: enters the value.
    long double Value() const { return FCalcEngine->AsFloat(); }
    void SetValue(long double Value) { FCalcEngine->InputValue(Value); }
    long double AsFloat() const { return Value(); }
    void SetAsFloat(long double Value) { SetValue(Value); }
    long double Memory() const { return FCalcEngine->Memory(); }
    void SetMemory(long double Value) { FCalcEngine->SetMemory(Value); }
    std::string ValueDisplayed() const { return FCalcEngine->GetDisplayStr(); }

    // One key of a calculator keypad.
    void Perform(TQORCalcOp Op) { FCalcEngine->Perform(Op); }
    TQOREvaluation Evaluate(std::string_view S) { return FCalcEngine->Evaluate(S); }
    long double EvaluateStr(std::string_view S) { return FCalcEngine->EvaluateStr(S); }
    long double GetVariable(int Index) const { return FCalcEngine->GetVariable(Index); }
    void SetVariable(int Index, long double Value) { FCalcEngine->SetVariable(Index, Value); }

    // The settings above in the linked store's StoreSection; nothing happens without a store or with a
    // store of no storage type.
    void LoadFromStore();
    void SaveToStore();

    // The engine's events: the component keeps no copy, so setting one here sets the engine's.
    TQORLanguageChangeEvent& OnLanguageChange() { return FCalcEngine->OnLanguageChange; }
    TNotifyEvent& OnError() { return FCalcEngine->OnError; }
    TNotifyEvent& OnHistoryChange() { return FCalcEngine->OnHistoryChange; }
    TNotifyEvent& OnDisplayChange() { return FCalcEngine->OnDisplayChange; }
    TNotifyEvent& OnMemoryChange() { return FCalcEngine->OnMemoryChange; }
    TNotifyEvent& OnDecimalPlacesChange() { return FCalcEngine->OnDecimalPlacesChange; }
    TNotifyEvent& OnAngleModeChange() { return FCalcEngine->OnAngleModeChange; }

private:
    template <typename F> void InStoreSection(F&& Body);

    std::unique_ptr<TQORCalcEngine> FCalcEngine;
    TQORUICtrl* FUICtrl = nullptr;
    TQORFormatter* FFormatter = nullptr;
    TQORStoreCtrl* FStoreCtrl = nullptr;
    std::string FStoreSection = TQORStoreCtrl::DefaultsSection;
    bool FUseMemory = true;
    bool FStayOnTop = false;
    TPosition FPosition = poScreenCenter;
    std::string FDisplayFont = "Arial";
    std::string FTitle;
    std::string FExitHint;
    TQORCalculatorType FCalculatorType = ctStandard;
};

} // namespace qor
