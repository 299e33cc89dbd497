// The expression evaluator of the calculator engine: the text becomes the engine's own keys, which then
// run through the same state machine as typed keys. Nothing here recurses, so any depth of
// brackets costs heap, not stack.
#include "QOR.Calculator.Engine.h"

#include "QOR.Formatters.NumberReader.h"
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
        // In brackets: a value, not digits that run into a number beside it (2var1 is not 221).
        const std::string Value =
            "(" + VariableText(FVariables[static_cast<std::size_t>(I)], Settings().DecimalSeparator) + ")";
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

// The keys of a number as typed: its digits, decimal mark and exponent; grouping marks have no key.
void TQORCalcEngine::NumberSteps(std::string_view Number, TSteps& Steps) const {
    const TFormatSettings& S = Settings();
    for (std::size_t I = 0; I < Number.size();) {
        const char Ch = Number[I];
        if (QORIsDigit(Ch)) {
            Steps.push_back({QORDigitOp(Ch - '0')});
        } else if (Ch == 'e' || Ch == 'E') {
            Steps.push_back({TQORCalcOp::Exponent});
        } else if (Ch == '+' || Ch == '-') {
            Steps.push_back({SymbolOp(Ch)});
        } else {
            const bool Point = Number.substr(I).starts_with(S.DecimalSeparator);
            if (Point) {
                Steps.push_back({TQORCalcOp::DecimalSeparator});
            }
            I += Point ? S.DecimalSeparator.size() : S.ThousandSeparator.size();
            continue;
        }
        ++I;
    }
}

std::string TQORCalcEngine::InvalidNumber(std::string_view Text) const {
    return GetMathString(FLanguage, emtInvalidNumber) + GetName(ectErrorSeparator) +
           std::string(QORTrimmedEnd(Text));
}

bool TQORCalcEngine::Tokenize(std::string_view Text, TSteps& Steps, std::string& Error) const {
    const TFormatSettings& S = Settings();
    const std::string_view D = S.DecimalSeparator;
    const std::string_view G = S.ThousandSeparator;
    const TQORNumberRules Rules = NumberRules();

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
        // A name with a digit after it: pi2.
        if (QORIsDigit(Name.back()) &&
            ResolveName(std::string_view(Name).substr(0, Name.size() - 1), Steps)) {
            Steps.push_back({QORDigitOp(Name.back() - '0')});
            return true;
        }
        Error = GetName(ectUnknownFunction) + GetName(ectErrorSeparator) + Name;
        return false;
    };
    const auto KnownName = [](std::string_view Name) {
        TSteps Scratch;
        return Name.empty() || ResolveName(Name, Scratch);
    };
    const auto StartsNumber = [&](std::string_view At) {
        return !At.empty() && (QORIsDigit(At.front()) || (!D.empty() && At.starts_with(D)));
    };

    for (std::size_t I = 0; I < T.size();) {
        const std::string_view Rest = std::string_view(T).substr(I);
        const char Ch = T[I];
        if (QORIsBlank(Ch)) {
            if (!EndName()) {
                return false;
            }
            ++I;
        } else if (StartsNumber(Rest) && (!QORIsDigit(Ch) || KnownName(Buffer))) {
            // A known name before a digit ends there (x3 is times 3); a digit still extends any other (lg2).
            if (!EndName()) {
                return false;
            }
            const TQORNumberLiteral Number = QORScanNumberLiteral(S, Rest, Rules);
            if (Number.Length == 0 || !Number.Sound) {
                Error = InvalidNumber(Rest.substr(0, std::max<std::size_t>(Number.Length, D.size())));
                return false;
            }
            std::size_t Next = Number.Length;
            while (Next < Rest.size() && QORIsBlank(Rest[Next])) {
                ++Next;
            }
            const std::size_t Fraction =
                Next > Number.Length && Number.Whole ? QORScanProperFraction(S, Rest.substr(Next)) : 0;
            if (Fraction > 0) {
                // A mixed number (3 1/2) is one value, so a sign or an operator before it takes it whole;
                // the fraction comes first, so the sum is right with or without precedence.
                const std::string_view Over = Rest.substr(Next, Fraction);
                const std::size_t Slash = Over.find('/');
                Steps.push_back({TQORCalcOp::LeftBracket});
                NumberSteps(Over.substr(0, Slash), Steps);
                Steps.push_back({TQORCalcOp::Divide});
                NumberSteps(Over.substr(Slash + 1), Steps);
                Steps.push_back({TQORCalcOp::Add});
                NumberSteps(Rest.substr(0, Number.Length), Steps);
                Steps.push_back({TQORCalcOp::RightBracket});
                I += Next + Fraction;
            } else if (Next > Number.Length && StartsNumber(Rest.substr(Next))) {
                // Two numbers side by side are no number ("5 3" is not 53).
                const TQORNumberLiteral Second = QORScanNumberLiteral(S, Rest.substr(Next), Rules);
                Error = InvalidNumber(Rest.substr(0, Next + std::max<std::size_t>(Second.Length, 1)));
                return false;
            } else {
                NumberSteps(Rest.substr(0, Number.Length), Steps);
                I += Number.Length;
            }
        } else if (!G.empty() && Rest.starts_with(G)) {
            // A grouping mark stands only inside a number.
            Error = InvalidNumber(G);
            return false;
        } else if (std::string_view("+-/*^%@()=").find(Ch) != std::string_view::npos) {
            if (Buffer == "e" && (Ch == '+' || Ch == '-')) {
                Steps.push_back({TQORCalcOp::Exponent});
                Buffer.clear();
            } else if (!EndName()) {
                return false;
            }
            Steps.push_back({SymbolOp(Ch)});
            ++I;
        } else {
            Buffer.push_back(Ch);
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
        std::string Message;
        if (!Tokenize(RemoveIgnoringCase(S, Settings().CurrencyString), Steps, Message)) {
            AllClear();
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

std::optional<TQOREvaluation> TQORCalcEngine::EvaluateFunction(std::string_view Name, long double X,
                                                               bool Radians) {
    const std::string Lower = QORLowered(Name);
    TPendingOp Step{TQORCalcOp::Equals};
    if (!TranslateName(Lower, Step) || Row(Step.Op).Calc == nullptr) {
        return std::nullopt;
    }
    if (Radians) {
        X = FromRadians(X);
    }
    // X written so that the tokenizer reads back the same Extended value.
    return Evaluate(Lower + "(" + VariableText(X, Settings().DecimalSeparator) + ")");
}

} // namespace qor
