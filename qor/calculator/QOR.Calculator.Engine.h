// The calculator engine: a keystroke-driven evaluator with an operand and an operator stack, optional
// precedence, functions applied at once or typed before their argument, memory, ten variables, a paper
// tape, and an evaluator for whole expression strings. One call per key; no window of its own.
#pragma once

#include "QOR.Calculator.Entry.h"
#include "QOR.Calculator.Ops.h"
#include "QOR.Classes.h"
#include "QOR.Formatters.NumberReader.h"
#include "QOR.Formatters.h"
#include "QOR.Resources.Calculator.h"
#include "QOR.Resources.Math.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class TQORFloatFormatter;

enum TQORAngleMode : int { amDegrees, amRadians, amGradiants };

// One evaluation of an expression. Value is what the engine's rules make of the text (0 after an error).
// Ok says the text was read as a sound expression: it is false after an error, and also after a fault the
// engine passed over under its IgnoreError rule (an unknown name read as 0, an operator without its
// operand). ErrorText is the fault's message.
struct TQOREvaluation {
    long double Value = 0;
    bool Ok = false;
    std::string ErrorText;
};

class TQORCalcEngine : public TQORBaseClass {
public:
    static constexpr int VariableCount = 10;

    TQORCalcEngine();
    ~TQORCalcEngine() override;

    void ObjectDestroyed(TQORBaseClass* Sender) override;
    // The options back to their defaults and the engine cleared; memory, variables, the formatter and
    // the events stay.
    void Reset() override;

    // --- Options
    virtual TQORLanguage Language() const { return FLanguage; }
    virtual void SetLanguage(TQORLanguage Value);
    TQORFloatFormatter* Formatter() const { return FFormatter; }
    virtual void SetFormatter(TQORFloatFormatter* Value);
    std::uint8_t DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(std::uint8_t Value);
    bool GradMode() const { return FEnableGrads; }
    virtual void SetGradMode(bool Value) { FEnableGrads = Value; }
    bool BinaryPercent() const { return FBinaryPercent; }
    virtual void SetBinaryPercent(bool Value);
    bool PrefixFunctions() const { return FPrefixFunctions; }
    virtual void SetPrefixFunctions(bool Value) { FPrefixFunctions = Value; }
    bool Precedence() const { return FPrecedence; }
    virtual void SetPrecedence(bool Value) { FPrecedence = Value; }
    bool MemoryHistory() const { return FMemoryHistory; }
    virtual void SetMemoryHistory(bool Value) { FMemoryHistory = Value; }
    bool OperatorSameLine() const { return FOperatorSameLine; }
    virtual void SetOperatorSameLine(bool Value) { FOperatorSameLine = Value; }
    TQORAngleMode AngleMode() const { return FAngleMode; }
    virtual void SetAngleMode(TQORAngleMode Value);
    // Kept for clients; the engine does not enforce it.
    std::uint8_t MaxDisplayLength() const { return FMaxDisplayLength; }
    virtual void SetMaxDisplayLength(std::uint8_t Value) { FMaxDisplayLength = Value; }
    bool IgnoreError() const { return FIgnoreError; }
    void SetIgnoreError(bool Value) { FIgnoreError = Value; }

    // --- Values
    long double Memory() const { return FMemory; }
    virtual void SetMemory(long double Value);
    // The entry being typed, else the top operand, else 0.
    virtual long double AsFloat() const;
    void SetAsFloat(long double Value) { InputValue(Value); }
    // 0 outside 0..9; writes outside are ignored.
    virtual long double GetVariable(int Index) const;
    virtual void SetVariable(int Index, long double Value);
    bool IsInv() const { return FInv; }
    bool IsHyp() const { return FHyp; }
    const std::string& LastError() const { return FLastError; }
    // The display shows the error of the last operation ("Error!"); LastError says which.
    bool ShowsError() const;
    // The entry as typed; empty when none.
    std::string Entry() const { return std::string(FValue.Text()); }
    int OperandCount() const { return static_cast<int>(FOperandStack.size()); }
    int OperatorCount() const { return static_cast<int>(FOperatorStack.size()); }

    // --- Paper tape
    int HistoryLength() const { return static_cast<int>(FHistoryStack.size()); }
    const std::vector<std::string>& History() const { return FHistoryStack; }
    // A client's bookmark; the engine only resets it.
    int HistoryPosition() const { return FLastHistoryAccess; }
    void SetHistoryPosition(int Value) { FLastHistoryAccess = Value; }

    // --- Keys: one call per key, the same as the key's own operation below
    void Perform(TQORCalcOp Op);

    // --- Keys: entry
    void InputDigit(int Digit);
    void InputDecimalSeparator();
    void InputThousandsSeparator();
    void InputBackspace();
    void DoExp();
    void DoChangeSign();
    // --- Keys: values
    void InputPi();
    void InputNaturalConstant();
    void InputRandom();
    void InputValue(long double Value);
    // A number written as text (a paste): one that is no number changes nothing; one beyond the range is
    // the overflow error.
    void InputString(std::string_view Value);
    void MemoryRecall();
    // --- Keys: operators
    void DoAdd();
    void DoSubtract();
    void DoMultiply();
    void DoDivide();
    void DoPower();
    // x to the power 1/y, whatever Inv says.
    void DoRoot();
    void DoPercent();
    void InputLeftBracket();
    void InputRightBracket();
    void DoResult();
    void DoEquals();
    // --- Keys: functions
    void DoSin();
    void DoCos();
    void DoTan();
    void DoLog();
    void DoLg2();
    void DoLN();
    void DoSqRoot();
    void DoSquare();
    void DoInvert();
    void DoAbs();
    void DoFloor();
    void DoCeiling();
    void DoSign();
    void DoGamma();
    void DoLnGamma();
    // --- Keys: toggles
    void DoInv();
    void DoHyp();
    void ToggleAngleMode();
    // --- Keys: memory
    void MemoryClear();
    void MemoryAdd();
    void MemorySubtract();
    std::string GetMemoryContents() const;
    // --- Keys: clearing
    void AllClear();
    void ClearDisplay();
    void ClearHistory();

    // --- Texts
    std::string GetDisplayStr() const;
    std::string GetAngleModeStr() const;
    std::string GetName(TQORResCalc ResCalc) const;
    TQORCalculatorStrings& Strings() const { return *FStrings; }

    // Evaluates a whole expression (2x3, sin(30)+1, var1*2) once through the keys above and tells whether
    // it succeeded. Never throws: an error follows the engine's error rule and gives 0.
    TQOREvaluation Evaluate(std::string_view S);
    // Evaluate's value alone.
    long double EvaluateStr(std::string_view S) { return Evaluate(S).Value; }
    // One function of the expressions ("sin", "sqrt", "lngamma", ...) applied to X as Evaluate would apply
    // it, in the engine's angle mode and under its error rule; nullopt when Name is no function. Radians:
    // X is an angle in radians, which the function takes in the angle mode.
    std::optional<TQOREvaluation> EvaluateFunction(std::string_view Name, long double X,
                                                   bool Radians = false);

    // --- Events
    TQORLanguageChangeEvent OnLanguageChange;
    TNotifyEvent OnClearToggles;
    TNotifyEvent OnSetToggles;
    TNotifyEvent OnError;
    TNotifyEvent OnHistoryChange;
    TNotifyEvent OnDisplayChange;
    TNotifyEvent OnMemoryChange;
    TNotifyEvent OnDecimalPlacesChange;
    TNotifyEvent OnAngleModeChange;

protected:
    // Paper text of each function family for the current toggles.
    virtual void WriteLogName();
    virtual void WriteLg2Name();
    virtual void WriteLnName();
    virtual void WriteSinName();
    virtual void WriteCosName();
    virtual void WriteTanName();
    // Operator texts wait for the next line when OperatorSameLine is on.
    virtual void AddHistoryText(const std::string& Text, bool IsOperator);
    virtual void AddHistoryChar(char Ch, bool IsOperator);
    virtual void AddHistoryValue(long double Value);
    // Each reads the toggles and the angle mode, and ends with ClearToggles.
    virtual long double CalcSin(long double X);
    virtual long double CalcCos(long double X);
    virtual long double CalcTan(long double X);
    virtual long double CalcLog(long double X);
    virtual long double CalcLg2(long double X);
    virtual long double CalcLn(long double X);
    virtual long double CalcSqRoot(long double X);
    virtual long double CalcSquare(long double X);
    virtual long double CalcAbs(long double X);
    virtual long double CalcFloor(long double X);
    virtual long double CalcCeiling(long double X);
    virtual long double CalcSign(long double X);
    virtual long double CalcGamma(long double X);
    virtual long double CalcLnGamma(long double X);
    virtual void InputConstant(long double Value);

private:
    // What the engine knows of each operation: its key, and for operators and functions how they are
    // written, applied and affected by the toggles. One row per operation, in the order of TQORCalcOp.
    struct TOpRow {
        TQORCalcOp Op;
        // The key; the digits have none (Perform types them).
        void (TQORCalcEngine::*Key)() = nullptr;
        // Operators: the rank for precedence (higher binds tighter) and the tape text, the symbol itself
        // unless a text id is given.
        int Rank = 0;
        char Symbol = 0;
        // Functions: the calculation, and the tape text (by the toggles when WriteName is given).
        long double (TQORCalcEngine::*Calc)(long double) = nullptr;
        void (TQORCalcEngine::*WriteName)() = nullptr;
        TQORResCalc Paper = ectPaperLine;
        // The toggles the key reads; a pending function keeps only these.
        bool ReadsInv = false;
        bool ReadsHyp = false;
        // Function keys: evaluated at 0 in immediate mode when there is nothing to apply to; in prefix mode
        // the toggles stay set until the next digit.
        bool Trigonometric = false;
        bool KeepsToggles = false;
    };
    static const TOpRow& Row(TQORCalcOp Op);

    // An operator or function waiting on the operator stack. A function keeps the toggles it was typed
    // with, as far as they matter to it, so a toggle set later cannot change it.
    struct TPendingOp {
        TQORCalcOp Op;
        bool Inv = false;
        bool Hyp = false;
    };

    // What the last key was: it decides whether + or - is a sign and whether a digit starts afresh.
    enum class TKeyClass : std::uint8_t {
        None,
        Digit,
        Sign,
        Operator,
        Exponent,
        LeftBracket,
        RightBracket,
        Equals,
        DecimalSeparator,
        ThousandsSeparator
    };

    // Marks an operation in progress; the outermost one fetches the format settings for its duration.
    class TErrorScope {
    public:
        explicit TErrorScope(TQORCalcEngine& Engine);
        ~TErrorScope();
        TErrorScope(const TErrorScope&) = delete;
        TErrorScope& operator=(const TErrorScope&) = delete;
        bool Outermost() const { return FOutermost; }

    private:
        TQORCalcEngine& FEngine;
        bool FOutermost;
    };

    // Runs Body under the engine's error rule. Only the outermost operation handles an error, so a key
    // that fails part-way (the result inside M+, a code inside an expression) leaves nothing half done.
    template <typename F> void Guarded(F&& Body) {
        TErrorScope Scope(*this);
        if (!Scope.Outermost()) {
            Body();
            return;
        }
        try {
            Body();
        } catch (const std::exception& Error) {
            HandleError(LocalMathMessage(Error.what()));
        }
    }
    void HandleError(const std::string& Message);
    [[noreturn]] void RaiseError(TQORResMath Id) const;
    // A fault the IgnoreError rule lets pass without an error; the first one of an evaluation is its
    // status.
    void PassOver(std::string Message);
    void PassOver(TQORResMath Id) { PassOver(GetMathString(FLanguage, Id)); }
    std::string LocalMathMessage(const std::string& Message) const;

    // The record of the formatter when one is set, else the process record.
    const TFormatSettings& Settings() const;
    void RefreshSettings() const;
    // Grouping marks as the formatter writes them (in the lakh style too, while it is on).
    TQORNumberRules NumberRules() const;
    long double ReadNumber(std::string_view Text) const;
    // The entry's value for a calculation: a number too large for Extended raises the overflow, one out
    // of shape (a grouping mark out of place) the invalid number, instead of reading as 0.
    long double EntryValue() const;
    // Drops the entry unused.
    void DiscardEntry();
    // A lone minus typed before a bracket, a constant, the memory or a prefix function negates it.
    void NegateWhatFollows();
    std::string FormatValue(long double Value) const;
    std::string GroupDisplay(std::string_view Text) const;
    void Display(std::string Text);
    void DisplayEntry();
    // Numbers are written when the display is read, so keys nobody watches cost no formatting.
    void DisplayNumber(long double Value);
    void DisplayTop();
    void ClearEntry();
    void ClearToggles();
    void SetToggles(bool Inv, bool Hyp);

    void PushOperand(long double Value);
    long double PopOperand();
    long double Top() const { return FOperandStack.back(); }
    void ClearStacks();
    bool HasEntry() const { return !FValue.Empty(); }
    void StartAfreshAfterResult();
    void EditEntry(char Ch);
    void EntryTyped(TKeyClass KeyClass);
    void AppendSign(char Sign);
    void PushEntry();
    void DoOperator(TQORCalcOp Op);
    bool StopsReduction(TQORCalcOp Op, TQORCalcOp TopOp) const;
    void Reduce();
    void ReduceBinary(TQORCalcOp Op);
    long double XToY(long double X, long double Y) const;

    // The pending form of a function key for the current toggles.
    TPendingOp PendingFunction(TQORCalcOp Op) const;
    long double ApplyFunction(const TPendingOp& Function, long double X);
    void FunctionKey(TQORCalcOp Op);
    void WriteFunctionName(TQORCalcOp Op);
    void WriteFamilyName(const std::array<TQORResCalc, 4>& Names);
    // The entry (written to the tape, then cleared) or the top operand; false when there is neither.
    bool TakeArgument(long double& X, bool Pop);
    long double ToRadians(long double X) const;
    long double FromRadians(long double X) const;
    long double Finish(long double Result);
    double GammaArgument(long double X) const;

    void AppendHistoryLine(const std::string& Text);
    void AddHistoryNumber(long double Value, bool Grouped);
    // The display text as a tape line.
    void AddHistoryDisplay();

    void MemoryChange(int Sign, TQORResCalc Paper);
    void WriteMemoryLine();

    // Expression evaluation: the text becomes keys, each with the toggles it needs.
    using TSteps = std::vector<TPendingOp>;
    std::string SubstituteVariables(std::string_view Text) const;
    // False with the message of the fault (an unknown name, a number out of shape) when the text does not
    // read.
    bool Tokenize(std::string_view Text, TSteps& Steps, std::string& Error) const;
    void NumberSteps(std::string_view Number, TSteps& Steps) const;
    std::string InvalidNumber(std::string_view Text) const;
    static bool ResolveName(std::string_view Name, TSteps& Steps);
    // The step of a name; false when the name is unknown.
    static bool TranslateName(std::string_view Name, TPendingOp& Step);
    void PerformStep(const TPendingOp& Step);

    void Changed(const TNotifyEvent& Event) {
        if (Event) {
            Event(this);
        }
    }

    std::unique_ptr<TQORCalculatorStrings> FStrings;
    TQORFloatFormatter* FFormatter = nullptr;
    std::uint8_t FDecimalPlaces = 4;
    TQORCalcEntry FValue;
    // The display shows a text, the entry itself (so typing a long number does not copy it on every
    // key), or a number.
    enum class TDisplayKind { Text, Entry, Number };
    TDisplayKind FDisplayKind = TDisplayKind::Text;
    std::string FDisplayValue;
    long double FDisplayNumber = 0;
    std::string FLastError;
    std::string FPassedOver;
    TKeyClass FLastKey = TKeyClass::None;
    TQORAngleMode FAngleMode = amRadians;
    bool FInv = false;
    bool FHyp = false;
    std::array<long double, VariableCount> FVariables{};
    std::vector<long double> FOperandStack;
    long double FMemory = 0;
    std::vector<TPendingOp> FOperatorStack;
    bool FBinaryPercent = false;
    bool FPrefixFunctions = true;
    bool FPrecedence = true;
    bool FMemoryHistory = false;
    std::vector<std::string> FHistoryStack;
    int FLastHistoryAccess = -1;
    std::uint8_t FMaxDisplayLength = 26;
    bool FEnableGrads = false;
    std::string FHistoryHold;
    bool FOperatorSameLine = false;
    TQORLanguage FLanguage = elEnglishInt;
    bool FIgnoreError = false;
    std::mt19937_64 FRandom;
    int FGuardDepth = 0;
    mutable TFormatSettings FSettings;
    mutable bool FHasSettings = false;
};

} // namespace qor
