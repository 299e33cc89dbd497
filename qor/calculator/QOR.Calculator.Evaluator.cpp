// The expression evaluator of the calculator engine: the text becomes the codes of the engine's own keys,
// which then run through the same state machine as typed keys. Nothing here recurses, so any depth of
// brackets costs heap, not stack.
#include "QOR.Calculator.Engine.h"

#include "QOR.Formatters.Numeric.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {
// Codes of the separator keys; the separators themselves may be any text.
constexpr char DecimalCode = '.';
constexpr char GroupingCode = ',';

char LowerAscii(char Ch) {
    return Ch >= 'A' && Ch <= 'Z' ? static_cast<char>(Ch - 'A' + 'a') : Ch;
}

bool IsDigit(char Ch) {
    return Ch >= '0' && Ch <= '9';
}

std::string LowerAscii(std::string_view Text) {
    std::string Result(Text);
    std::transform(Result.begin(), Result.end(), Result.begin(), [](char Ch) { return LowerAscii(Ch); });
    return Result;
}

// Removes every occurrence of What, ignoring the case of ASCII letters.
std::string RemoveIgnoringCase(std::string_view Text, std::string_view What) {
    if (What.empty()) {
        return std::string(Text);
    }
    const std::string LowerText = LowerAscii(Text);
    const std::string LowerWhat = LowerAscii(What);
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

std::string_view Trim(std::string_view Text) {
    const auto Blank = [](char Ch) { return static_cast<unsigned char>(Ch) <= ' '; };
    while (!Text.empty() && Blank(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && Blank(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

struct TNameCode {
    std::string_view Name;
    char Code;
};

constexpr TNameCode NameCodes[] = {
    {"x", '*'},         {"pi", 'P'},        {"sqrt", 'Q'},      {"log", 'L'},       {"exp", 'E'},
    {"e", 'e'},         {"ln", 'N'},        {"lg2", 'W'},       {"cos", 'C'},       {"sin", 'S'},
    {"tan", 'T'},       {"arccos", 'c'},    {"invcos", 'c'},    {"arcsin", 's'},    {"invsin", 's'},
    {"arctan", 't'},    {"invtan", 't'},    {"cosh", 'D'},      {"hypcos", 'D'},    {"sinh", 'R'},
    {"hypsin", 'R'},    {"tanh", 'U'},      {"hyptan", 'U'},    {"arcosh", 'd'},    {"invhypcos", 'd'},
    {"hypinvcos", 'd'}, {"arsinh", 'r'},    {"invhypsin", 'r'}, {"hypinvsin", 'r'}, {"artanh", 'u'},
    {"invhyptan", 'u'}, {"hypinvtan", 'u'}, {"abs", 'a'},       {"floor", 'f'},     {"ceil", 'i'},
    {"ceiling", 'i'},   {"sgn", 'g'},       {"sign", 'g'},      {"gamma", 'G'},     {"lngamma", 'A'},
    {"mc", 'K'},        {"mr", 'k'},        {"madd", 'M'},      {"msub", 'm'},      {"rnd", 'Z'},
};

// The toggles each function code needs, so a toggle left set by an earlier function cannot change it.
struct TToggledCode {
    char Code;
    bool Inv;
    bool Hyp;
    void (TQORCalcEngine::*Key)();
};
} // namespace

// A known name, or x (the multiplication sign) before a known name: xpi.
bool TQORCalcEngine::ResolveName(std::string_view Name, std::string& Codes) {
    if (const char Code = TranslateName(Name)) {
        Codes.push_back(Code);
        return true;
    }
    if (Name.size() > 1 && Name.front() == 'x') {
        if (const char Code = TranslateName(Name.substr(1))) {
            Codes.push_back('*');
            Codes.push_back(Code);
            return true;
        }
    }
    return false;
}

char TQORCalcEngine::TranslateName(std::string_view Name) {
    for (const TNameCode& Entry : NameCodes) {
        if (Entry.Name == Name) {
            return Entry.Code;
        }
    }
    return 0;
}

std::string TQORCalcEngine::SubstituteVariables(std::string_view Text) const {
    std::string Result(Text);
    for (int I = 0; I < VariableCount; ++I) {
        const std::string Name = "var" + std::string(1, static_cast<char>('0' + I));
        if (Result.find(Name) == std::string::npos) {
            continue;
        }
        // Lower case like the rest of the text, so a value written with an exponent reads back.
        const std::string Value = LowerAscii(
            FloatToPlainStr(Settings(), 19, TQORFloatOptions{}, FVariables[static_cast<std::size_t>(I)]));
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

bool TQORCalcEngine::Tokenize(std::string_view Text, std::string& Codes, std::string& UnknownName) const {
    const TFormatSettings& S = Settings();
    const std::string_view D = S.DecimalSeparator;
    const std::string_view G = S.ThousandSeparator;

    std::string T = LowerAscii(Trim(Text));
    while (!T.empty() && std::string_view("+-*/^@x").find(T.back()) != std::string_view::npos) {
        T.pop_back();
    }
    T = SubstituteVariables(T);

    Codes.clear();
    Codes.reserve(T.size() + 1);
    std::string Buffer;
    // Ends the name in the buffer; false when nothing resolves it.
    const auto EndName = [&]() {
        if (Buffer.empty()) {
            return true;
        }
        const std::string Name = std::exchange(Buffer, std::string());
        if (ResolveName(Name, Codes)) {
            return true;
        }
        // A name with a digit after it: x3, pi2.
        if (IsDigit(Name.back()) && ResolveName(std::string_view(Name).substr(0, Name.size() - 1), Codes)) {
            Codes.push_back(Name.back());
            return true;
        }
        UnknownName = Name;
        return false;
    };

    for (std::size_t I = 0; I < T.size();) {
        const std::string_view Rest = std::string_view(T).substr(I);
        const char Ch = T[I];
        if (static_cast<unsigned char>(Ch) <= ' ') {
            if (!EndName()) {
                return false;
            }
            ++I;
        } else if (!G.empty() && Rest.starts_with(G)) {
            I += G.size();
        } else if (const bool IsDecimal = !D.empty() && Rest.starts_with(D);
                   IsDecimal || std::string_view("+-/*^%@()=").find(Ch) != std::string_view::npos) {
            if (Buffer == "e" && (Ch == '+' || Ch == '-')) {
                Codes.push_back('e');
                Buffer.clear();
            } else if (!EndName()) {
                return false;
            }
            Codes.push_back(IsDecimal ? DecimalCode : Ch);
            I += IsDecimal ? D.size() : 1;
        } else {
            if (IsDigit(Ch) && Buffer.empty()) {
                Codes.push_back(Ch);
            } else if (IsDigit(Ch) && Buffer == "e") {
                Codes.push_back('e');
                Codes.push_back(Ch);
                Buffer.clear();
            } else {
                Buffer.push_back(Ch);
            }
            ++I;
        }
    }
    return EndName();
}

void TQORCalcEngine::DispatchCode(char Code) {
    static constexpr TToggledCode Toggled[] = {
        {'S', false, false, &TQORCalcEngine::DoSin},     {'s', true, false, &TQORCalcEngine::DoSin},
        {'R', false, true, &TQORCalcEngine::DoSin},      {'r', true, true, &TQORCalcEngine::DoSin},
        {'C', false, false, &TQORCalcEngine::DoCos},     {'c', true, false, &TQORCalcEngine::DoCos},
        {'D', false, true, &TQORCalcEngine::DoCos},      {'d', true, true, &TQORCalcEngine::DoCos},
        {'T', false, false, &TQORCalcEngine::DoTan},     {'t', true, false, &TQORCalcEngine::DoTan},
        {'U', false, true, &TQORCalcEngine::DoTan},      {'u', true, true, &TQORCalcEngine::DoTan},
        {'L', false, false, &TQORCalcEngine::DoLog},     {'l', true, false, &TQORCalcEngine::DoLog},
        {'W', false, false, &TQORCalcEngine::DoLg2},     {'w', true, false, &TQORCalcEngine::DoLg2},
        {'N', false, false, &TQORCalcEngine::DoLN},      {'n', true, false, &TQORCalcEngine::DoLN},
        {'E', true, false, &TQORCalcEngine::DoLN}, // e to the x
        {'Q', false, false, &TQORCalcEngine::DoSqRoot},  {'a', false, false, &TQORCalcEngine::DoAbs},
        {'f', false, false, &TQORCalcEngine::DoFloor},   {'i', false, false, &TQORCalcEngine::DoCeiling},
        {'g', false, false, &TQORCalcEngine::DoSign},    {'G', false, false, &TQORCalcEngine::DoGamma},
        {'A', false, false, &TQORCalcEngine::DoLnGamma}, {'^', false, false, &TQORCalcEngine::DoPower},
        {'@', true, false, &TQORCalcEngine::DoPower},
    };
    if (IsDigit(Code)) {
        InputDigit(Code - '0');
        return;
    }
    for (const TToggledCode& Entry : Toggled) {
        if (Entry.Code == Code) {
            SetToggles(Entry.Inv, Entry.Hyp);
            (this->*Entry.Key)();
            return;
        }
    }
    switch (Code) {
    case DecimalCode:
        InputDecimalSeparator();
        break;
    case GroupingCode:
        InputThousandsSeparator();
        break;
    case '+':
        DoAdd();
        break;
    case '-':
        DoSubtract();
        break;
    case '*':
        DoMultiply();
        break;
    case '/':
        DoDivide();
        break;
    case '%':
        DoPercent();
        break;
    case '(':
        InputLeftBracket();
        break;
    case ')':
        InputRightBracket();
        break;
    case '=':
        DoEquals();
        break;
    case 'e':
        DoExp();
        break;
    case 'P':
        InputPi();
        break;
    case 'Z':
        InputRandom();
        break;
    case 'K':
        MemoryClear();
        break;
    case 'k':
        MemoryRecall();
        break;
    case 'M':
        MemoryAdd();
        break;
    case 'm':
        MemorySubtract();
        break;
    default:
        break;
    }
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
        std::string Codes;
        std::string UnknownName;
        if (!Tokenize(RemoveIgnoringCase(S, Settings().CurrencyString), Codes, UnknownName)) {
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
        for (char Code : Codes) {
            DispatchCode(Code);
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
