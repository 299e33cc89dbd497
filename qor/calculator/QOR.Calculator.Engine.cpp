// State, entry editing, operators, memory, paper tape and the error rule of the calculator engine. The
// functions live in QOR.Calculator.Functions.cpp, the expression evaluator in QOR.Calculator.Evaluator.cpp.
#include "QOR.Calculator.Engine.h"

#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"
#include "QOR.Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace qor {

namespace {
// Tells a leading sign from a digit, for EditEntry and DoChangeSign.
bool IsSign(char Ch) {
    return Ch == '+' || Ch == '-';
}
} // namespace

// The random generator is seeded once here from the clock's tick count. The stacks get room for 20
// entries before the defaults are set.
TQORCalcEngine::TQORCalcEngine()
    : FStrings(std::make_unique<TQORCalculatorStrings>()),
      FRandom(
          static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
    FOperandStack.reserve(20);
    FOperatorStack.reserve(20);
    TQORCalcEngine::Reset();
}

TQORCalcEngine::~TQORCalcEngine() {
    // SetFormatter(nullptr) passes the current formatter and null to QORSwitchNotifier, so the
    // engine stops being linked to a formatter it no longer uses.
    Finalize();
    SetFormatter(nullptr);
}

// AllClear comes first: it empties the stacks, the error, the tape and the display. The options
// then go back to their defaults: 4 decimal places, radians, prefix functions and precedence on, a
// display length of 26.
void TQORCalcEngine::Reset() {
    AllClear();
    FLanguage = QORDefaultLanguage();
    FDecimalPlaces = 4;
    FAngleMode = amRadians;
    SetBinaryPercent(false);
    FPrefixFunctions = true;
    FPrecedence = true;
    FMemoryHistory = false;
    FMaxDisplayLength = 26;
    FEnableGrads = false;
    FOperatorSameLine = false;
    FIgnoreError = false;
}

void TQORCalcEngine::ObjectDestroyed(TQORBaseClass* Sender) {
    // The engine does not follow the formatter's options, but it must not keep a pointer to a dead one.
    if (Sender != nullptr && Sender == FFormatter) {
        FFormatter = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Options

void TQORCalcEngine::SetLanguage(TQORLanguage Value) {
    // The handler runs only on a real change and receives the new language.
    if (FLanguage != Value) {
        FLanguage = Value;
        if (OnLanguageChange) {
            OnLanguageChange(this, FLanguage);
        }
    }
}

void TQORCalcEngine::SetFormatter(TQORFloatFormatter* Value) {
    if (FFormatter == Value) {
        return;
    }
    // Setting FFormatter and its notification links is left to QORSwitchNotifier, with this engine
    // as the object notified. Passing the current formatter again does nothing.
    QORSwitchNotifier(FFormatter, Value, this);
}

void TQORCalcEngine::SetDecimalPlaces(std::uint8_t Value) {
    // The value is clamped before the comparison, so a request above MaxDecimalPlaces becomes
    // MaxDecimalPlaces and counts as no change when that is already set.
    Value = std::min(Value, TQORFloatFormatter::MaxDecimalPlaces);
    if (FDecimalPlaces == Value) {
        return;
    }
    FDecimalPlaces = Value;
    // The current value is shown again as a Number display. This turns a live entry into its read
    // value, and the new place count takes effect on screen at once.
    Guarded([&] { DisplayNumber(AsFloat()); });
    Changed(OnDecimalPlacesChange);
}

void TQORCalcEngine::SetBinaryPercent(bool Value) {
    FBinaryPercent = Value;
}

void TQORCalcEngine::SetAngleMode(TQORAngleMode Value) {
    if (FAngleMode != Value) {
        FAngleMode = Value;
        Changed(OnAngleModeChange);
    }
}

void TQORCalcEngine::SetMemory(long double Value) {
    FMemory = Value;
    Changed(OnMemoryChange);
}

// A lenient read: the entry text goes through ReadNumber, which ignores the read status. Without
// an entry the value is the top of the stack, or 0 when the stack is empty.
long double TQORCalcEngine::AsFloat() const {
    if (HasEntry()) {
        return ReadNumber(FValue.Text());
    }
    return FOperandStack.empty() ? 0 : Top();
}

// An index outside 0..VariableCount-1 reads as 0, and SetVariable ignores it.
long double TQORCalcEngine::GetVariable(int Index) const {
    return Index >= 0 && Index < VariableCount ? FVariables[static_cast<std::size_t>(Index)] : 0;
}

void TQORCalcEngine::SetVariable(int Index, long double Value) {
    if (Index >= 0 && Index < VariableCount) {
        FVariables[static_cast<std::size_t>(Index)] = Value;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The error rule

TQORCalcEngine::TErrorScope::TErrorScope(TQORCalcEngine& Engine)
    : FEngine(Engine), FOutermost(Engine.FGuardDepth == 0) {
    // Only the outermost scope reads the settings. Nested guarded calls (DoEquals runs DoResult,
    // which is guarded too) then share one reading per key press. The depth goes up only after
    // that check.
    if (FOutermost) {
        Engine.RefreshSettings();
    }
    ++Engine.FGuardDepth;
}

TQORCalcEngine::TErrorScope::~TErrorScope() {
    --FEngine.FGuardDepth;
}

// AllClear runs first and also empties the tape, so the error line written next is the tape's only
// line. The error text is stored before Display fires OnDisplayChange.
void TQORCalcEngine::HandleError(const std::string& Message) {
    AllClear();
    // Known before the display's change notice, which may show it.
    FLastError = Message;
    Display(GetName(ectErrorMsg));
    AddHistoryText(GetName(ectPaperErrLine), false);
    Changed(OnError);
}

// True only while an error is recorded and the display still shows the error text. Any later entry
// or number display makes it false, even though FLastError stays set until AllClear.
bool TQORCalcEngine::ShowsError() const {
    return !FLastError.empty() && FDisplayKind == TDisplayKind::Text &&
           FDisplayValue.find(GetName(ectErrorMsg)) != std::string::npos;
}

// Thrown as EMathError with the text in the engine's own language.
void TQORCalcEngine::RaiseError(TQORResMath Id) const {
    throw EMathError(GetMathString(FLanguage, Id));
}

// Only the first message is kept. Later ones are dropped until FPassedOver is emptied again.
void TQORCalcEngine::PassOver(std::string Message) {
    if (FPassedOver.empty()) {
        FPassedOver = std::move(Message);
    }
}

std::string TQORCalcEngine::LocalMathMessage(const std::string& Message) const {
    // The shared numeric routines raise in the library default language; the engine speaks its own.
    const TQORLanguage Default = QORDefaultLanguage();
    if (FLanguage == Default) {
        return Message;
    }
    // Matching goes by text against every id from emtAngleTooLarge to emtVectorTooSmall in the
    // default language. A message from outside that range comes back unchanged.
    for (int Id = emtAngleTooLarge; Id <= emtVectorTooSmall; ++Id) {
        if (GetMathString(Default, static_cast<TQORResMath>(Id)) == Message) {
            return GetMathString(FLanguage, static_cast<TQORResMath>(Id));
        }
    }
    return Message;
}

// ---------------------------------------------------------------------------------------------------------
// Display and values

void TQORCalcEngine::RefreshSettings() const {
    // A formatter whose record comes from a handler is asked once per operation; otherwise its own record
    // is read in place.
    FHasSettings = FFormatter != nullptr && FFormatter->OnCustomFormatting;
    // The handler's record is copied into FSettings, and Settings() returns that copy for the rest
    // of the operation.
    if (FHasSettings) {
        FFormatter->EffectiveSettings(FSettings);
    }
}

// With no formatter, the process-wide settings are used. Outside any error scope the settings are
// refreshed on every call. Inside a scope, the record read by the outermost scope is used.
const TFormatSettings& TQORCalcEngine::Settings() const {
    if (FFormatter == nullptr) {
        return ProcessFormatSettings();
    }
    if (FGuardDepth == 0) {
        RefreshSettings();
    }
    return FHasSettings ? FSettings : FFormatter->CustomSettings()->FormatSettings();
}

TQORNumberRules TQORCalcEngine::NumberRules() const {
    // Without a formatter, default-constructed number rules are used.
    return FFormatter != nullptr ? FFormatter->NumberRules() : TQORNumberRules{};
}

// The read status is ignored here, so text that overflows or does not read gives whatever value
// QORReadNumber puts in Value.
long double TQORCalcEngine::ReadNumber(std::string_view Text) const {
    return QORReadNumber(Settings(), Text, NumberRules()).Value;
}

// The strict read used when an entry becomes an operand. Overflow is raised. Text that does not
// read but has a digit in it is an error. Text without digits, such as a lone "-", passes.
long double TQORCalcEngine::EntryValue() const {
    const std::string_view Text = FValue.Text();
    const TQORNumberRead<long double> Read = QORReadNumber(Settings(), Text, NumberRules());
    if (Read.Status == TQORNumberStatus::Overflow) {
        RaiseOverflow();
    }
    // A lone sign or exponent mark is no number yet and counts as 0, as it always has.
    if (Read.Status == TQORNumberStatus::Invalid && std::any_of(Text.begin(), Text.end(), QORIsDigit)) {
        throw EMathError(InvalidNumber(Text));
    }
    return Read.Value;
}

void TQORCalcEngine::DiscardEntry() {
    // A number typed and then replaced unused: the key is sound, but an expression that reads so has
    // lost a part of its text.
    if (HasEntry() && FValue.Text() != "-" && FValue.Text() != "+") {
        // A lone sign is cleared without a passed-over message, because nothing numeric is lost.
        PassOver(emtInvalidEquation);
    }
    ClearEntry();
}

void TQORCalcEngine::NegateWhatFollows() {
    if (FValue.Text() != "-") {
        return;
    }
    // -1 times what follows, bound tighter than any operator already waiting, so 2 ^ -pi and 8 / -(2)
    // negate only the pi and the bracket.
    ClearEntry();
    // The -1 and the Multiply are pushed directly, not through DoOperator, so nothing waiting is
    // reduced. Example, 2 ^ -pi: the stacks become [2, -1, pi] and [^, *]. At the result key the *
    // is reduced first (giving -pi), then the ^ (giving 2^-pi).
    PushOperand(-1);
    AddHistoryValue(-1);
    FOperatorStack.push_back({TQORCalcOp::Multiply});
    AddHistoryChar('*', true);
}

// With a formatter, its ExtendedToStr does the text. Without one, plain formatting uses the
// process settings and the current decimal places.
std::string TQORCalcEngine::FormatValue(long double Value) const {
    if (FFormatter != nullptr) {
        return FFormatter->ExtendedToStr(Value, FDecimalPlaces);
    }
    return FloatToPlainStr(Settings(), FDecimalPlaces, TQORFloatOptions{}, Value);
}

// Grouping is applied only when a formatter asks for thousands. Separators already in the text are
// stripped first, so a typed or grouped entry is not grouped twice.
std::string TQORCalcEngine::GroupDisplay(std::string_view Text) const {
    if (FFormatter == nullptr || !FFormatter->ShowThousands()) {
        return std::string(Text);
    }
    const TFormatSettings& S = Settings();
    const std::string& Group = S.ThousandSeparator;
    std::string Plain = Group.empty() ? std::string(Text) : StripThousands(Text, Group);
    // Only the mantissa's integer digits are grouped: the fraction and the exponent stay as they are.
    const std::size_t IntegerEnd =
        std::min(S.DecimalSeparator.empty() ? std::string::npos : Plain.find(S.DecimalSeparator),
                 Plain.find_first_of("Ee"));
    // Everything from the decimal mark or the first E/e on is kept as Rest, untouched.
    std::string Integer = Plain.substr(0, IntegerEnd);
    const std::string Rest = IntegerEnd == std::string::npos ? std::string() : Plain.substr(IntegerEnd);
    // Right to left over runs of digits (anything else starts a new run), built backwards.
    const std::string ReversedGroup(Group.rbegin(), Group.rend());
    std::string Grouped;
    Grouped.reserve(Plain.size() + Plain.size() / 2);
    // Width becomes 2 after the first group in lakh mode. Example "1234567.5" with "," and ".":
    // normal grouping gives "1,234,567.5", lakh gives "12,34,567.5". A non-digit such as a leading
    // "-" resets the count.
    int Width = 3;
    int Count = 0;
    for (std::size_t I = Integer.size(); I-- > 0;) {
        const char Ch = Integer[I];
        if (Ch >= '0' && Ch <= '9') {
            if (++Count > Width) {
                Grouped += ReversedGroup;
                Count = 1;
                if (FFormatter->LakhFormatting()) {
                    Width = 2;
                }
            }
        } else {
            Count = 0;
        }
        Grouped.push_back(Ch);
    }
    std::reverse(Grouped.begin(), Grouped.end());
    return Grouped + Rest;
}

// A Text display is fixed text.
void TQORCalcEngine::Display(std::string Text) {
    FDisplayValue = std::move(Text);
    FDisplayKind = TDisplayKind::Text;
    Changed(OnDisplayChange);
}

// An Entry display shows FValue as it is when read, so later edits show up without calling this
// again.
void TQORCalcEngine::DisplayEntry() {
    FDisplayKind = TDisplayKind::Entry;
    Changed(OnDisplayChange);
}

// A Number display stores the value and formats it only when read. A later change of decimal
// places or formatter changes what it shows.
void TQORCalcEngine::DisplayNumber(long double Value) {
    FDisplayNumber = Value;
    FDisplayKind = TDisplayKind::Number;
    Changed(OnDisplayChange);
}

// An empty stack shows the text "0".
void TQORCalcEngine::DisplayTop() {
    if (FOperandStack.empty()) {
        Display("0");
    } else {
        DisplayNumber(Top());
    }
}

// All three kinds of display go through GroupDisplay.
std::string TQORCalcEngine::GetDisplayStr() const {
    switch (FDisplayKind) {
    case TDisplayKind::Entry:
        return GroupDisplay(FValue.Text());
    case TDisplayKind::Number:
        return GroupDisplay(FormatValue(FDisplayNumber));
    default:
        return GroupDisplay(FDisplayValue);
    }
}

void TQORCalcEngine::ClearEntry() {
    // A display that was following the entry is frozen to the entry's text first. Clearing the
    // entry therefore does not blank the display.
    if (FDisplayKind == TDisplayKind::Entry) {
        Display(std::string(FValue.Text()));
    }
    FValue.Clear();
}

void TQORCalcEngine::ClearToggles() {
    // OnClearToggles fires only when a toggle was actually on.
    if (FInv || FHyp) {
        FInv = false;
        FHyp = false;
        Changed(OnClearToggles);
    }
}

void TQORCalcEngine::DoInv() {
    FInv = !FInv;
    Changed(FInv ? OnSetToggles : OnClearToggles);
}

void TQORCalcEngine::DoHyp() {
    FHyp = !FHyp;
    Changed(FHyp ? OnSetToggles : OnClearToggles);
}

void TQORCalcEngine::PushOperand(long double Value) {
    // Every operand enters through CheckFloat, including the ones that arithmetic writes back
    // through PushOperand.
    FOperandStack.push_back(CheckFloat(Value));
}

// The stack must not be empty. Callers check its size before popping.
long double TQORCalcEngine::PopOperand() {
    const long double Value = FOperandStack.back();
    FOperandStack.pop_back();
    return Value;
}

void TQORCalcEngine::ClearStacks() {
    FOperandStack.clear();
    FOperatorStack.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Entry editing

void TQORCalcEngine::StartAfreshAfterResult() {
    // Only a key typed right after the equals key starts a new calculation. Operator keys do not
    // call this, so an operator after equals carries on from the result left on the stack.
    if (FLastKey == TKeyClass::Equals) {
        ClearToggles();
        ClearStacks();
        ClearEntry();
        FLastKey = TKeyClass::None;
    }
}

void TQORCalcEngine::EditEntry(char Ch) {
    StartAfreshAfterResult();
    // Right after the exponent mark a sign is appended and belongs to the exponent. Anywhere else
    // it is prepended to the whole entry.
    if (IsSign(Ch) && FLastKey != TKeyClass::Exponent) {
        FValue.Prepend(Ch);
    } else {
        FValue.Append(Ch);
    }
    const std::string_view Text = FValue.Text();
    // Two signs in a row: "-" then "-" gives "--" and "+" then "-" gives "-+", and both clear the
    // entry. "-" then "+" gives "+-", which loses its "+" and stays "-".
    if (Text == "--" || Text == "-+") {
        FValue.Clear();
    } else if (Text == "+-") {
        FValue.PopFront();
    }
}

void TQORCalcEngine::EntryTyped(TKeyClass KeyClass) {
    DisplayEntry();
    ClearToggles();
    FLastKey = KeyClass;
}

void TQORCalcEngine::AppendSign(char Sign) {
    EditEntry(Sign);
    EntryTyped(TKeyClass::Sign);
}

void TQORCalcEngine::InputDigit(int Digit) {
    if (Digit < 0 || Digit > 9) {
        return;
    }
    // A lone "0" is replaced, so "0" and then 5 gives "5", not "05".
    if (FValue.Text() == "0") {
        FValue.Clear();
    }
    const char Ch = static_cast<char>('0' + Digit);
    EditEntry(Ch);
    // Leading zeros collapse. Decided by the digits rather than by reading the value, so an exponent too
    // large or too small to read does not wipe the entry.
    if (!FValue.HasDecimalSeparator() && FValue.MantissaIsZero()) {
        // For example, "-0" followed by 0 becomes "-00" and then collapses back to "-0".
        FValue.Assign(!FValue.Empty() && FValue.Front() == '-' ? "-0" : "0", {});
    }
    EntryTyped(TKeyClass::Digit);
}

void TQORCalcEngine::InputDecimalSeparator() {
    StartAfreshAfterResult();
    FLastKey = TKeyClass::DecimalSeparator;
    // An exponent is a whole number: a decimal mark there would make the entry unreadable.
    if (!FValue.HasDecimalSeparator() && !FValue.HasExponent()) {
        // An empty entry gets a leading 0, giving for example "0." with a "." separator. A second
        // press, or a press after the exponent mark, changes nothing.
        if (FValue.Empty()) {
            FValue.Append('0');
        }
        FValue.AppendDecimalSeparator(Settings().DecimalSeparator);
    }
    ClearToggles();
    DisplayEntry();
}

void TQORCalcEngine::InputThousandsSeparator() {
    FLastKey = TKeyClass::ThousandsSeparator;
    if (HasEntry()) {
        // The whole separator string is appended, one character at a time, and only to an entry
        // that already exists.
        for (char Ch : Settings().ThousandSeparator) {
            FValue.Append(Ch);
        }
    }
    ClearToggles();
    DisplayEntry();
}

void TQORCalcEngine::InputBackspace() {
    // Backspace removes the last character of the entry and does nothing when there is no entry.
    if (HasEntry()) {
        FValue.PopBack();
        DisplayEntry();
    }
    ClearToggles();
}

void TQORCalcEngine::DoExp() {
    // Only one exponent mark per entry. FLastKey is set to Exponent so that the next sign key goes
    // into the exponent.
    if (FValue.HasExponent()) {
        return;
    }
    FValue.Append('E');
    DisplayEntry();
    ClearToggles();
    FLastKey = TKeyClass::Exponent;
}

void TQORCalcEngine::DoChangeSign() {
    Guarded([&] {
        if (!HasEntry()) {
            // With no entry, the negated top is pushed as a new operand (0 on an empty stack)
            // rather than replacing the top. DoResult later keeps only the last operand.
            PushOperand(FOperandStack.empty() ? 0 : -Top());
            DisplayTop();
            AddHistoryText("+/-", false);
        } else if (FValue.HasExponent()) {
            // Only the exponent's sign flips. "1E05" becomes "1E-5" and "1E-5" becomes "1E5".
            // "1E0" and "1E-0" both become "1E-".
            std::string_view Exponent = FValue.Exponent();
            const bool Negative = !Exponent.empty() && Exponent.front() == '-';
            if (!Exponent.empty() && IsSign(Exponent.front())) {
                Exponent.remove_prefix(1);
            }
            Exponent.remove_prefix(std::min(Exponent.find_first_not_of('0'), Exponent.size()));
            // Read as an integer and negated: an exponent of 0 becomes a lone "-".
            if (Exponent.empty()) {
                FValue.SetExponent("-");
            } else {
                FValue.SetExponent((Negative ? "" : "-") + std::string(Exponent));
            }
            DisplayEntry();
        } else {
            // A zero entry such as "0" or "0.00" becomes a lone "-", ready for the digits that
            // follow.
            if (AsFloat() == 0) {
                FValue.Assign("-", {});
            } else if (FValue.Front() == '-') {
                FValue.PopFront();
            } else {
                FValue.Prepend('-');
            }
            DisplayEntry();
        }
        FLastKey = TKeyClass::None;
    });
}

void TQORCalcEngine::PushEntry() {
    if (HasEntry()) {
        // The strict read, so an overflowing entry raises here before anything is pushed.
        const long double Value = EntryValue();
        PushOperand(Value);
        AddHistoryValue(Value);
        ClearEntry();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Values

void TQORCalcEngine::InputConstant(long double Value) {
    // NegateWhatFollows has to see the "-" entry before DiscardEntry clears it. Any other number
    // typed before the constant is dropped, with a passed-over message.
    NegateWhatFollows();
    PushOperand(Value);
    DisplayNumber(Value);
    AddHistoryDisplay();
    DiscardEntry();
    FLastKey = TKeyClass::None;
}

void TQORCalcEngine::InputPi() {
    Guarded([&] { InputConstant(std::numbers::pi_v<long double>); });
}

void TQORCalcEngine::InputNaturalConstant() {
    Guarded([&] { InputConstant(std::numbers::e_v<long double>); });
}

void TQORCalcEngine::InputRandom() {
    // Seeded once from the clock: reseeding from a clock on every key repeats numbers within its tick.
    Guarded([&] { InputConstant(std::uniform_real_distribution<long double>(0, 1)(FRandom)); });
}

void TQORCalcEngine::InputValue(long double Value) {
    // Unlike the constants, a typed entry is cleared silently here and a waiting "-" is not
    // applied.
    Guarded([&] {
        PushOperand(Value);
        ClearEntry();
        DisplayNumber(Value);
        AddHistoryDisplay();
        FLastKey = TKeyClass::None;
    });
}

void TQORCalcEngine::InputString(std::string_view Value) {
    Guarded([&] {
        const TQORNumberRead<long double> Read = QORReadNumber(Settings(), Value, NumberRules());
        if (Read.Status == TQORNumberStatus::Overflow) {
            RaiseOverflow();
        }
        // A text that is no number changes nothing: a 0 in its place would be a number nobody gave.
        if (!Read.Ok()) {
            return;
        }
        const long double Number = Read.Value;
        // No tape line is written here, unlike InputValue.
        PushOperand(Number);
        ClearEntry();
        DisplayNumber(Number);
        FLastKey = TKeyClass::None;
    });
}

// ---------------------------------------------------------------------------------------------------------
// Operators

void TQORCalcEngine::DoAdd() {
    Guarded([&] { DoOperator(TQORCalcOp::Add); });
}

void TQORCalcEngine::DoSubtract() {
    Guarded([&] { DoOperator(TQORCalcOp::Subtract); });
}

void TQORCalcEngine::DoMultiply() {
    Guarded([&] { DoOperator(TQORCalcOp::Multiply); });
}

void TQORCalcEngine::DoDivide() {
    Guarded([&] { DoOperator(TQORCalcOp::Divide); });
}

void TQORCalcEngine::DoPower() {
    Guarded([&] {
        // With Inv on, the power key gives the root operator.
        DoOperator(FInv ? TQORCalcOp::Root : TQORCalcOp::Power);
        ClearToggles();
    });
}

void TQORCalcEngine::DoRoot() {
    Guarded([&] {
        DoOperator(TQORCalcOp::Root);
        ClearToggles();
    });
}

void TQORCalcEngine::DoOperator(TQORCalcOp Op) {
    // After an operator, a bracket or the exponent mark, + and - are signs.
    const bool SignPosition = FLastKey == TKeyClass::Sign || FLastKey == TKeyClass::Operator ||
                              FLastKey == TKeyClass::Exponent || FLastKey == TKeyClass::LeftBracket;
    // Plus and minus become signs when there is nothing at all to work on, or when they come in a
    // sign position. So "(" followed by "-" starts a negative entry instead of subtracting.
    if ((Op == TQORCalcOp::Add || Op == TQORCalcOp::Subtract) &&
        ((!HasEntry() && FOperandStack.empty()) || SignPosition)) {
        AppendSign(Op == TQORCalcOp::Add ? '+' : '-');
        return;
    }
    PushEntry();
    // Pending operators are reduced until one stops the new operator. That stop is a left bracket,
    // or (with precedence) an operator of lower rank.
    while (!FOperatorStack.empty() && !StopsReduction(Op, FOperatorStack.back().Op)) {
        Reduce();
    }
    FOperatorStack.push_back({Op});
    DisplayTop();
    const TOpRow& Operator = Row(Op);
    if (Operator.Symbol != 0) {
        AddHistoryChar(Operator.Symbol, true);
    } else {
        AddHistoryText(GetName(Operator.Paper), true);
    }
    ClearToggles();
    FLastKey = TKeyClass::Operator;
}

// Equal ranks reduce, which makes chains left to right. In 8 - 3 - 2, the second minus finds a
// Subtract on top and reduces 8 - 3 first, giving 3.
bool TQORCalcEngine::StopsReduction(TQORCalcOp Op, TQORCalcOp TopOp) const {
    if (TopOp == TQORCalcOp::LeftBracket) {
        // Reduction never crosses an open bracket.
        return true;
    }
    // Without precedence everything down to the bracket is reduced; with it, only what binds as tight
    // or tighter (equal ranks go left to right).
    return FPrecedence && Row(Op).Rank > Row(TopOp).Rank;
}

void TQORCalcEngine::Reduce() {
    const TPendingOp Pending = FOperatorStack.back();
    FOperatorStack.pop_back();
    switch (Pending.Op) {
    case TQORCalcOp::Add:
    case TQORCalcOp::Subtract:
    case TQORCalcOp::Multiply:
    case TQORCalcOp::Divide:
    case TQORCalcOp::Power:
    case TQORCalcOp::Percent:
        ReduceBinary(Pending.Op);
        break;
    case TQORCalcOp::Root:
        // The root is X raised to 1/Y through CheckedDivide. With fewer than two operands it is
        // passed over, not raised.
        if (FOperandStack.size() >= 2) {
            const long double Y = PopOperand();
            FOperandStack.back() = XToY(FOperandStack.back(), CheckedDivide(1.0L, Y));
        } else {
            PassOver(emtInvalidEquation);
        }
        break;
    default:
        // Operators whose row has no Calc are dropped when popped, as an unclosed bracket is at
        // the result key.
        if (Row(Pending.Op).Calc != nullptr) {
            // A function with nothing to apply to (a prefix key followed by the result key) takes 0.
            if (FOperandStack.empty()) {
                PushOperand(0);
            }
            FOperandStack.back() = CheckFloat(ApplyFunction(Pending, FOperandStack.back()));
        }
        break;
    }
}

void TQORCalcEngine::ReduceBinary(TQORCalcOp Op) {
    // Too few operands is an error unless FIgnoreError is on. In that case it is passed over and
    // the stack is left as it is.
    if (FOperandStack.size() < 2) {
        if (FIgnoreError) {
            PassOver(emtInvalidEquation);
            return;
        }
        RaiseError(emtInvalidEquation);
    }
    long double& X = FOperandStack[FOperandStack.size() - 2];
    const long double Y = FOperandStack.back();
    // In this case X stays and Y becomes X·Y/100. With 200 and 5 the stack becomes 200, 10.
    if (Op == TQORCalcOp::Percent && !FBinaryPercent) {
        FOperandStack.back() = CheckFloat(X * 0.01L * Y);
        DisplayTop();
        return;
    }
    switch (Op) {
    case TQORCalcOp::Add:
        X = CheckFloat(X + Y);
        break;
    case TQORCalcOp::Subtract:
        X = CheckFloat(X - Y);
        break;
    case TQORCalcOp::Multiply:
        X = CheckFloat(X * Y);
        break;
    case TQORCalcOp::Divide:
        // Division by zero raises before any division.
        if (Y == 0) {
            RaiseError(emtDivideByZero);
        }
        X = CheckFloat(X / Y);
        break;
    case TQORCalcOp::Power:
        X = XToY(X, Y);
        break;
    // Binary percent combines both operands into one: 200 and 5 give 10.
    default: // binary percent
        X = CheckFloat(X * 0.01L * Y);
        break;
    }
    FOperandStack.pop_back();
}

long double TQORCalcEngine::XToY(long double X, long double Y) const {
    // Powers go through Double.
    return Power(CheckFloat(static_cast<double>(X)), CheckFloat(static_cast<double>(Y)));
}

void TQORCalcEngine::DoPercent() {
    Guarded([&] {
        // In binary mode, % is an ordinary operator that waits on the stack.
        if (FBinaryPercent) {
            DoOperator(TQORCalcOp::Percent);
            ClearToggles();
            FLastKey = TKeyClass::None;
            return;
        }
        long double Result = 0;
        // Unary mode, 200 + 5 %: the entry 5 and the top 200 give 10, which is pushed. The waiting
        // + then gives 210 at the result key. Without an entry, the two top operands are used.
        if (HasEntry()) {
            const long double Value = EntryValue();
            if (FOperatorSameLine) {
                AddHistoryText(FormatValue(Value) + "%", false);
            } else {
                AddHistoryValue(Value);
                AddHistoryChar('%', false);
            }
            if (!FOperandStack.empty()) {
                Result = Value * Top() * 0.01L;
            }
        } else {
            AddHistoryChar('%', false);
            if (FOperandStack.size() >= 2) {
                Result = Top() * FOperandStack[FOperandStack.size() - 2] * 0.01L;
            }
        }
        ClearEntry();
        PushOperand(Result);
        DisplayTop();
        FLastKey = TKeyClass::None;
    });
}

void TQORCalcEngine::InputLeftBracket() {
    Guarded([&] {
        // The negation has to come first: DiscardEntry would clear a lone "-" without applying it.
        // A number typed just before the bracket is dropped, with a passed-over message.
        NegateWhatFollows();
        DiscardEntry();
        FOperatorStack.push_back({TQORCalcOp::LeftBracket});
        DisplayTop();
        AddHistoryChar('(', true);
        FLastKey = TKeyClass::LeftBracket;
    });
}

void TQORCalcEngine::InputRightBracket() {
    Guarded([&] {
        PushEntry();
        // Everything back to the nearest left bracket is reduced, and that bracket is dropped. A
        // right bracket with no match just reduces everything.
        while (!FOperatorStack.empty() && FOperatorStack.back().Op != TQORCalcOp::LeftBracket) {
            Reduce();
        }
        if (!FOperatorStack.empty()) {
            FOperatorStack.pop_back();
        }
        DisplayTop();
        AddHistoryChar(')', false);
        FLastKey = TKeyClass::RightBracket;
    });
}

void TQORCalcEngine::DoResult() {
    Guarded([&] {
        PushEntry();
        while (!FOperatorStack.empty()) {
            Reduce();
        }
        if (FOperandStack.size() > 1) {
            // Operands nothing combined (pi2, or a value under an immediate function's result): the last
            // one stands.
            PassOver(emtInvalidEquation);
            // For example, pi followed by 2 leaves two operands. The 2 stands as the result and
            // the message is passed over.
            FOperandStack.front() = FOperandStack.back();
            FOperandStack.resize(1);
        }
        if (!FOperandStack.empty()) {
            DisplayTop();
        } else if (FDisplayKind != TDisplayKind::Text ||
                   FDisplayValue.find(GetName(ectErrorMsg)) == std::string::npos) {
            // An empty stack shows "0", unless the display is still showing the error text.
            Display("0");
        }
        ClearToggles();
    });
}

void TQORCalcEngine::DoEquals() {
    Guarded([&] {
        DoResult();
        AddHistoryChar('=', true);
        AddHistoryDisplay();
        // Marked as Equals, so the next digit or decimal mark starts a new calculation through
        // StartAfreshAfterResult.
        FLastKey = TKeyClass::Equals;
    });
}

// ---------------------------------------------------------------------------------------------------------
// Memory

void TQORCalcEngine::WriteMemoryLine() {
    // The memory's value goes on the tape only when FMemoryHistory is on.
    if (FMemoryHistory) {
        AddHistoryText("[M: " + FormatValue(FMemory) + " ]", false);
    }
}

void TQORCalcEngine::MemoryChange(int Sign, TQORResCalc Paper) {
    Guarded([&] {
        // The pending expression is completed first, so M+ adds the whole result. With an empty
        // stack the memory keeps its value, but the change notice still fires.
        DoResult();
        if (!FOperandStack.empty()) {
            FMemory = CheckFloat(FMemory + Sign * Top());
        }
        ClearToggles();
        AddHistoryText(GetName(Paper), false);
        WriteMemoryLine();
        Changed(OnMemoryChange);
    });
}

void TQORCalcEngine::MemoryAdd() {
    MemoryChange(1, ectMemAddPaper);
}

void TQORCalcEngine::MemorySubtract() {
    MemoryChange(-1, ectMemSubPaper);
}

void TQORCalcEngine::MemoryClear() {
    Guarded([&] {
        FMemory = 0;
        ClearToggles();
        AddHistoryText(GetName(ectMemClrPaper), false);
        WriteMemoryLine();
        Changed(OnMemoryChange);
    });
}

void TQORCalcEngine::MemoryRecall() {
    Guarded([&] {
        // Behaves like a constant key: a waiting "-" negates the recalled value, and any other
        // typed number is dropped.
        NegateWhatFollows();
        PushOperand(FMemory);
        DisplayTop();
        DiscardEntry();
        ClearToggles();
        AddHistoryText(GetName(ectMemRecPaper), false);
        WriteMemoryLine();
        FLastKey = TKeyClass::None;
    });
}

std::string TQORCalcEngine::GetMemoryContents() const {
    return FormatValue(FMemory);
}

// ---------------------------------------------------------------------------------------------------------
// Angle mode, texts and the paper tape

void TQORCalcEngine::ToggleAngleMode() {
    // Degrees go to radians. Radians go to grads when grads are enabled, and to degrees otherwise.
    // Any other mode goes to degrees. The new mode's abbreviation is written to the tape.
    switch (FAngleMode) {
    case amDegrees:
        FAngleMode = amRadians;
        break;
    case amRadians:
        FAngleMode = FEnableGrads ? amGradiants : amDegrees;
        break;
    default:
        FAngleMode = amDegrees;
        break;
    }
    AddHistoryText(GetAngleModeStr(), false);
    Changed(OnAngleModeChange);
}

std::string TQORCalcEngine::GetAngleModeStr() const {
    switch (FAngleMode) {
    case amRadians:
        return GetName(ectRadAbbrev);
    case amGradiants:
        return GetName(ectGraAbbrev);
    default:
        return GetName(ectDegAbbrev);
    }
}

std::string TQORCalcEngine::GetName(TQORResCalc ResCalc) const {
    return FStrings->GetName(FLanguage, ResCalc);
}

void TQORCalcEngine::AppendHistoryLine(const std::string& Text) {
    // A held operator joins the next line. With FOperatorSameLine on, "+" and then the value 5
    // write the single line "+ 5".
    if (FHistoryHold.empty()) {
        FHistoryStack.push_back(Text);
    } else {
        FHistoryStack.push_back(FHistoryHold + " " + Text);
        FHistoryHold.clear();
    }
    Changed(OnHistoryChange);
}

void TQORCalcEngine::AddHistoryText(const std::string& Text, bool IsOperator) {
    // Only one operator is held at a time: a second one replaces the first before any value line
    // is written.
    if (IsOperator && FOperatorSameLine) {
        FHistoryHold = Text;
        return;
    }
    AppendHistoryLine(Text);
}

void TQORCalcEngine::AddHistoryChar(char Ch, bool IsOperator) {
    AddHistoryText(std::string(1, Ch), IsOperator);
}

void TQORCalcEngine::AddHistoryNumber(long double Value, bool Grouped) {
    // Written now: a tape line keeps the text it had when written, whatever the settings become.
    const std::string Text = FormatValue(Value);
    // Only numbers echoed from the display are grouped. Operand values go on the tape ungrouped.
    AppendHistoryLine(Grouped ? GroupDisplay(Text) : Text);
}

void TQORCalcEngine::AddHistoryValue(long double Value) {
    AddHistoryNumber(Value, false);
}

void TQORCalcEngine::AddHistoryDisplay() {
    // A Number display is formatted again from its value. Any other display goes on as its grouped
    // text.
    if (FDisplayKind == TDisplayKind::Number) {
        AddHistoryNumber(FDisplayNumber, true);
    } else {
        AddHistoryText(GetDisplayStr(), false);
    }
}

void TQORCalcEngine::ClearHistory() {
    FHistoryStack.clear();
    // A held operator belongs to the tape it was typed on.
    FHistoryHold.clear();
    // The tape's read position is reset to none.
    FLastHistoryAccess = -1;
}

// ---------------------------------------------------------------------------------------------------------
// Clearing

void TQORCalcEngine::ClearDisplay() {
    // Clears the entry, the toggles and the display, but leaves the stacks: pending operands and
    // operators survive.
    ClearToggles();
    FLastKey = TKeyClass::None;
    ClearEntry();
    Display("0");
}

void TQORCalcEngine::AllClear() {
    // The stacks, the error and the tape go first. ClearDisplay comes last, so the display ends on
    // "0" even when it was showing an entry.
    ClearStacks();
    FLastError.clear();
    ClearHistory();
    ClearDisplay();
}

} // namespace qor
