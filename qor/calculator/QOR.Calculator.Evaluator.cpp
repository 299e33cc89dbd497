// The expression evaluator of the calculator engine: the text becomes the engine's own keys, which then
// run through the same state machine as typed keys. Nothing here recurses, so any depth of
// brackets costs heap, not stack.
#include "QOR.Calculator.Engine.h"

#include "QOR.Formatters.Numeric.h"
#include "QOR.Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace qor {

namespace {
// Removes every occurrence of What, ignoring the case of ASCII letters.
std::string RemoveIgnoringCase(std::string_view Text, std::string_view What) {
    if (What.empty()) {
        return std::string(Text);
    }
    const std::string LowerText = QORLowered(Text);
    const std::string LowerWhat = QORLowered(What);
    std::string Result;
    Result.reserve(Text.size());
    std::size_t From = 0;
    for (std::size_t At = LowerText.find(LowerWhat); At != std::string::npos;
         At = LowerText.find(LowerWhat, From)) {
        Result.append(Text.substr(From, At - From));
        From = At + What.size();
    }
    Result.append(Text.substr(From));
    return Result;
}

// A variable's value as the tokenizer reads it back: the shortest text that gives the same Extended
// value (a fixed count of decimals would read a small value as 0), with the decimal separator of the
// settings.
std::string VariableText(long double Value, std::string_view DecimalSeparator) {
    char Buffer[64];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    std::string Text(Buffer, Written.ptr);
    if (const std::size_t Point = Text.find('.'); Point != std::string::npos && !DecimalSeparator.empty()) {
        Text.replace(Point, 1, DecimalSeparator);
    }
    return Text;
}

struct TNamedStep {
    std::string_view Name;
    TQORCalcOp Op;
    bool Inv = false;
    bool Hyp = false;
};

constexpr TNamedStep NamedSteps[] = {
    {"x", TQORCalcOp::Multiply},
    {"pi", TQORCalcOp::Pi},
    {"sqrt", TQORCalcOp::SquareRoot},
    {"log", TQORCalcOp::Log},
    {"exp", TQORCalcOp::Ln, true}, // e to the x
    {"e", TQORCalcOp::Exponent},
    {"ln", TQORCalcOp::Ln},
    {"lg2", TQORCalcOp::Lg2},
    {"cos", TQORCalcOp::Cos},
    {"sin", TQORCalcOp::Sin},
    {"tan", TQORCalcOp::Tan},
    {"arccos", TQORCalcOp::Cos, true},
    {"invcos", TQORCalcOp::Cos, true},
    {"arcsin", TQORCalcOp::Sin, true},
    {"invsin", TQORCalcOp::Sin, true},
    {"arctan", TQORCalcOp::Tan, true},
    {"invtan", TQORCalcOp::Tan, true},
    {"cosh", TQORCalcOp::Cos, false, true},
    {"hypcos", TQORCalcOp::Cos, false, true},
    {"sinh", TQORCalcOp::Sin, false, true},
    {"hypsin", TQORCalcOp::Sin, false, true},
    {"tanh", TQORCalcOp::Tan, false, true},
    {"hyptan", TQORCalcOp::Tan, false, true},
    {"arcosh", TQORCalcOp::Cos, true, true},
    {"invhypcos", TQORCalcOp::Cos, true, true},
    {"hypinvcos", TQORCalcOp::Cos, true, true},
    {"arsinh", TQORCalcOp::Sin, true, true},
    {"invhypsin", TQORCalcOp::Sin, true, true},
    {"hypinvsin", TQORCalcOp::Sin, true, true},
    {"artanh", TQORCalcOp::Tan, true, true},
    {"invhyptan", TQORCalcOp::Tan, true, true},
    {"hypinvtan", TQORCalcOp::Tan, true, true},
    {"abs", TQORCalcOp::Abs},
    {"floor", TQORCalcOp::Floor},
    {"ceil", TQORCalcOp::Ceiling},
    {"ceiling", TQORCalcOp::Ceiling},
    {"sgn", TQORCalcOp::Sign},
    {"sign", TQORCalcOp::Sign},
    {"gamma", TQORCalcOp::Gamma},
    {"lngamma", TQORCalcOp::LnGamma},
    {"mc", TQORCalcOp::MemoryClear},
    {"mr", TQORCalcOp::MemoryRecall},
    {"madd", TQORCalcOp::MemoryAdd},
    {"msub", TQORCalcOp::MemorySubtract},
    {"rnd", TQORCalcOp::Random},
};

// The key of a character that is a key of its own.
TQORCalcOp SymbolOp(char Ch) {
    switch (Ch) {
    case '+':
        return TQORCalcOp::Add;
    case '-':
        return TQORCalcOp::Subtract;
    case '*':
        return TQORCalcOp::Multiply;
    case '/':
        return TQORCalcOp::Divide;
    case '^':
        return TQORCalcOp::Power;
    case '@':
        return TQORCalcOp::Root;
    case '%':
        return TQORCalcOp::Percent;
    case '(':
        return TQORCalcOp::LeftBracket;
    case ')':
        return TQORCalcOp::RightBracket;
    default:
        return TQORCalcOp::Equals;
    }
}
} // namespace

// A known name, or x (the multiplication sign) before a known name: xpi.
bool TQORCalcEngine::ResolveName(std::string_view Name, TSteps& Steps) {
    TPendingOp Step{TQORCalcOp::Equals};
    if (TranslateName(Name, Step)) {
        Steps.push_back(Step);
        return true;
    }
    if (Name.size() > 1 && Name.front() == 'x' && TranslateName(Name.substr(1), Step)) {
        Steps.push_back({TQORCalcOp::Multiply});
        Steps.push_back(Step);
        return true;
    }
    return false;
}

bool TQORCalcEngine::TranslateName(std::string_view Name, TPendingOp& Step) {
    for (const TNamedStep& Entry : NamedSteps) {
        if (Entry.Name == Name) {
            Step = {Entry.Op, Entry.Inv, Entry.Hyp};
            return true;
        }
    }
    return false;
}

std::string TQORCalcEngine::SubstituteVariables(std::string_view Text) const {
    std::string Result(Text);
    for (int I = 0; I < VariableCount; ++I) {
        const std::string Name = "var" + std::string(1, static_cast<char>('0' + I));
        if (Result.find(Name) == std::string::npos) {
            continue;
        }
        const std::string Value =
            VariableText(FVariables[static_cast<std::size_t>(I)], Settings().DecimalSeparator);
        std::string Next;
        Next.reserve(Result.size());
        std::size_t From = 0;
        for (std::size_t At = Result.find(Name); At != std::string::npos; At = Result.find(Name, From)) {
            Next.append(Result, From, At - From);
            Next += Value;
            From = At + Name.size();
        }
        Next.append(Result, From);
        Result = std::move(Next);
    }
    return Result;
}

bool TQORCalcEngine::Tokenize(std::string_view Text, TSteps& Steps, std::string& UnknownName) const {
    const TFormatSettings& S = Settings();
    const std::string_view D = S.DecimalSeparator;
    const std::string_view G = S.ThousandSeparator;

    std::string T = QORLowered(QORTrimmed(Text));
    while (!T.empty() && std::string_view("+-*/^@x").find(T.back()) != std::string_view::npos) {
        T.pop_back();
    }
    T = SubstituteVariables(T);

    Steps.clear();
    Steps.reserve(T.size() + 1);
    std::string Buffer;
    // Ends the name in the buffer; false when nothing resolves it.
    const auto EndName = [&]() {
        if (Buffer.empty()) {
            return true;
        }
        const std::string Name = std::exchange(Buffer, std::string());
        if (ResolveName(Name, Steps)) {
            return true;
        }
        // A name with a digit after it: x3, pi2.
        if (QORIsDigit(Name.back()) &&
            ResolveName(std::string_view(Name).substr(0, Name.size() - 1), Steps)) {
            Steps.push_back({QORDigitOp(Name.back() - '0')});
            return true;
        }
        UnknownName = Name;
        return false;
    };

    for (std::size_t I = 0; I < T.size();) {
        const std::string_view Rest = std::string_view(T).substr(I);
        const char Ch = T[I];
        if (QORIsBlank(Ch)) {
            if (!EndName()) {
                return false;
            }
            ++I;
        } else if (!G.empty() && Rest.starts_with(G)) {
            I += G.size();
        } else if (const bool IsDecimal = !D.empty() && Rest.starts_with(D);
                   IsDecimal || std::string_view("+-/*^%@()=").find(Ch) != std::string_view::npos) {
            if (Buffer == "e" && (Ch == '+' || Ch == '-')) {
                Steps.push_back({TQORCalcOp::Exponent});
                Buffer.clear();
            } else if (!EndName()) {
                return false;
            }
            Steps.push_back({IsDecimal ? TQORCalcOp::DecimalSeparator : SymbolOp(Ch)});
            I += IsDecimal ? D.size() : 1;
        } else {
            if (QORIsDigit(Ch) && Buffer.empty()) {
                Steps.push_back({QORDigitOp(Ch - '0')});
            } else if (QORIsDigit(Ch) && Buffer == "e") {
                Steps.push_back({TQORCalcOp::Exponent});
                Steps.push_back({QORDigitOp(Ch - '0')});
                Buffer.clear();
            } else {
                Buffer.push_back(Ch);
            }
            ++I;
        }
    }
    return EndName();
}

void TQORCalcEngine::PerformStep(const TPendingOp& Step) {
    // A key that reads the toggles gets exactly those of its name, whatever an earlier name left set.
    const TOpRow& Key = Row(Step.Op);
    if (Key.ReadsInv || Key.ReadsHyp) {
        SetToggles(Step.Inv, Step.Hyp);
    }
    Perform(Step.Op);
}

void TQORCalcEngine::SetToggles(bool Inv, bool Hyp) {
    if (FInv != Inv) {
        DoInv();
    }
    if (FHyp != Hyp) {
        DoHyp();
    }
}

TQOREvaluation TQORCalcEngine::Evaluate(std::string_view S) {
    TQOREvaluation Result;
    FPassedOver.clear();
    Guarded([&] {
        FLastError.clear();
        TSteps Steps;
        std::string UnknownName;
        if (!Tokenize(RemoveIgnoringCase(S, Settings().CurrencyString), Steps, UnknownName)) {
            AllClear();
            const std::string Message =
                GetName(ectUnknownFunction) + GetName(ectErrorSeparator) + UnknownName;
            if (FIgnoreError) {
                PassOver(Message);
            } else {
                HandleError(Message);
            }
            return;
        }
        AllClear();
        for (const TPendingOp& Step : Steps) {
            PerformStep(Step);
        }
        DoEquals();
        Result.Value = AsFloat();
    });
    Result.ErrorText = FLastError.empty() ? FPassedOver : FLastError;
    FPassedOver.clear();
    Result.Ok = Result.ErrorText.empty();
    return Result;
}

} // namespace qor
