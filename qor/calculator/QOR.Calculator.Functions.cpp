// Function keys and the functions of the calculator engine.
#include "QOR.Calculator.Engine.h"

#include "QOR.Math.Globals.h"

#include <cmath>
#include <numbers>

namespace qor {

// A function key: its codes by the toggles, how it writes its name, and how it treats the toggles.
struct TQORCalcFunctionKey {
    std::array<char, 4> Codes; // no toggle, Inv, Hyp, Inv and Hyp
    // Evaluates at 0 when there is nothing to apply to, and in prefix mode keeps the toggles set until the
    // next digit (as do the logarithm keys).
    bool Trigonometric;
    bool KeepsToggles;
    void (TQORCalcEngine::*WriteName)();
    TQORResCalc Paper; // when there is no WriteName
};

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;

// Coefficients of the series of 1/gamma(z) (Abramowitz and Stegun 6.1.34), c1 first.
constexpr std::array<double, 26> ReciprocalGamma = {
    1.0000000000000000,  0.5772156649015329,  -0.6558780715202538, -0.0420026350340952, 0.1665386113822915,
    -0.0421977345555443, -0.0096219715278770, 0.0072189432466630,  -0.0011651675918591, -0.0002152416741149,
    0.0001280502823882,  -0.0000201348547807, -0.0000012504934821, 0.0000011330272320,  -0.0000002056338417,
    0.0000000061160950,  0.0000000050020075,  -0.0000000011812746, 0.0000000001043427,  0.0000000000077823,
    -0.0000000000036968, 0.0000000000005100,  -0.0000000000000206, -0.0000000000000054, 0.0000000000000014,
    0.0000000000000001};
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Codes on the operator stack

const TQORCalcEngine::TCodeInfo* TQORCalcEngine::FindCode(char Code) {
    static constexpr TCodeInfo Codes[] = {
        {'S', false, false, &TQORCalcEngine::CalcSin},     {'s', true, false, &TQORCalcEngine::CalcSin},
        {'R', false, true, &TQORCalcEngine::CalcSin},      {'r', true, true, &TQORCalcEngine::CalcSin},
        {'C', false, false, &TQORCalcEngine::CalcCos},     {'c', true, false, &TQORCalcEngine::CalcCos},
        {'D', false, true, &TQORCalcEngine::CalcCos},      {'d', true, true, &TQORCalcEngine::CalcCos},
        {'T', false, false, &TQORCalcEngine::CalcTan},     {'t', true, false, &TQORCalcEngine::CalcTan},
        {'U', false, true, &TQORCalcEngine::CalcTan},      {'u', true, true, &TQORCalcEngine::CalcTan},
        {'L', false, false, &TQORCalcEngine::CalcLog},     {'l', true, false, &TQORCalcEngine::CalcLog},
        {'W', false, false, &TQORCalcEngine::CalcLg2},     {'w', true, false, &TQORCalcEngine::CalcLg2},
        {'N', false, false, &TQORCalcEngine::CalcLn},      {'n', true, false, &TQORCalcEngine::CalcLn},
        {'Q', false, false, &TQORCalcEngine::CalcSqRoot},  {'q', false, false, &TQORCalcEngine::CalcSquare},
        {'a', false, false, &TQORCalcEngine::CalcAbs},     {'f', false, false, &TQORCalcEngine::CalcFloor},
        {'i', false, false, &TQORCalcEngine::CalcCeiling}, {'g', false, false, &TQORCalcEngine::CalcSign},
        {'G', false, false, &TQORCalcEngine::CalcGamma},   {'A', false, false, &TQORCalcEngine::CalcLnGamma},
    };
    for (const TCodeInfo& Info : Codes) {
        if (Info.Code == Code) {
            return &Info;
        }
    }
    return nullptr;
}

bool TQORCalcEngine::IsFunctionCode(char Code) {
    return FindCode(Code) != nullptr;
}

long double TQORCalcEngine::ApplyFunction(char Code, long double X) {
    const TCodeInfo* Info = FindCode(Code);
    // The code alone says which function it is, whatever was toggled since it was pushed.
    FInv = Info->Inv;
    FHyp = Info->Hyp;
    return CheckFloat((this->*Info->Calc)(X));
}

// ---------------------------------------------------------------------------------------------------------
// Function keys

char TQORCalcEngine::FunctionCode(const TQORCalcFunctionKey& Key) const {
    return Key.Codes[(FInv ? 1U : 0U) + (FHyp ? 2U : 0U)];
}

void TQORCalcEngine::WriteFunctionName(const TQORCalcFunctionKey& Key) {
    if (Key.WriteName != nullptr) {
        (this->*Key.WriteName)();
    } else {
        AddHistoryText(GetName(Key.Paper), false);
    }
}

bool TQORCalcEngine::TakeArgument(long double& X, bool Pop) {
    if (HasEntry()) {
        X = ReadNumber(FValue.Text());
        AddHistoryValue(X);
        ClearEntry();
        return true;
    }
    if (FOperandStack.empty()) {
        X = 0;
        return false;
    }
    X = Pop ? PopOperand() : Top();
    return true;
}

void TQORCalcEngine::FunctionKey(const TQORCalcFunctionKey& Key) {
    Guarded([&] {
        if (FPrefixFunctions) {
            ClearEntry();
            FOperatorStack.push_back(FunctionCode(Key));
            WriteFunctionName(Key);
            if (!Key.KeepsToggles) {
                ClearToggles();
            }
        } else {
            long double X = 0;
            const bool HasArgument = TakeArgument(X, false);
            WriteFunctionName(Key);
            if (HasArgument || Key.Trigonometric) {
                PushOperand(ApplyFunction(FunctionCode(Key), X));
            } else {
                ClearToggles();
                PushOperand(0);
            }
        }
        DisplayTop();
        FLastCh = ' ';
    });
}

void TQORCalcEngine::DoSin() {
    FunctionKey({{'S', 's', 'R', 'r'}, true, true, &TQORCalcEngine::WriteSinName, ectSinPaper});
}

void TQORCalcEngine::DoCos() {
    FunctionKey({{'C', 'c', 'D', 'd'}, true, true, &TQORCalcEngine::WriteCosName, ectCosPaper});
}

void TQORCalcEngine::DoTan() {
    FunctionKey({{'T', 't', 'U', 'u'}, true, true, &TQORCalcEngine::WriteTanName, ectTanPaper});
}

void TQORCalcEngine::DoLog() {
    FunctionKey({{'L', 'l', 'L', 'l'}, false, true, &TQORCalcEngine::WriteLogName, ectLogPaper});
}

void TQORCalcEngine::DoLg2() {
    FunctionKey({{'W', 'w', 'W', 'w'}, false, true, &TQORCalcEngine::WriteLg2Name, ectLog2Paper});
}

void TQORCalcEngine::DoLN() {
    FunctionKey({{'N', 'n', 'N', 'n'}, false, true, &TQORCalcEngine::WriteLnName, ectLnPaper});
}

void TQORCalcEngine::DoAbs() {
    FunctionKey({{'a', 'a', 'a', 'a'}, false, false, nullptr, ectAbsPaper});
}

void TQORCalcEngine::DoFloor() {
    FunctionKey({{'f', 'f', 'f', 'f'}, false, false, nullptr, ectFloorPaper});
}

void TQORCalcEngine::DoCeiling() {
    FunctionKey({{'i', 'i', 'i', 'i'}, false, false, nullptr, ectCeilingPaper});
}

void TQORCalcEngine::DoSign() {
    FunctionKey({{'g', 'g', 'g', 'g'}, false, false, nullptr, ectSignPaper});
}

void TQORCalcEngine::DoGamma() {
    FunctionKey({{'G', 'G', 'G', 'G'}, false, false, nullptr, ectGammaPaper});
}

void TQORCalcEngine::DoLnGamma() {
    FunctionKey({{'A', 'A', 'A', 'A'}, false, false, nullptr, ectLnGammaPaper});
}

void TQORCalcEngine::DoSqRoot() {
    if (FInv) {
        ClearToggles();
        DoSquare();
        return;
    }
    FunctionKey({{'Q', 'Q', 'Q', 'Q'}, false, false, nullptr, ectSqrtPaper});
}

void TQORCalcEngine::DoSquare() {
    if (FInv) {
        ClearToggles();
        DoSqRoot();
        return;
    }
    // Always at once, whatever PrefixFunctions says.
    Guarded([&] {
        long double X = 0;
        TakeArgument(X, true);
        PushOperand(CalcSquare(X));
        DisplayTop();
        AddHistoryText(GetName(ectSquarePaper), false);
        FLastCh = ' ';
    });
}

void TQORCalcEngine::DoInvert() {
    Guarded([&] {
        ClearToggles();
        long double X = 0;
        long double Result = 0;
        if (!TakeArgument(X, false) || X == 0) {
            // IgnoreError hides missing operands elsewhere but reports this one; without it 1/0 reads 0.
            if (FIgnoreError) {
                RaiseError(emtDivideByZero);
            }
            PassOver(emtDivideByZero);
        } else {
            Result = CheckFloat(1 / X);
        }
        PushOperand(Result);
        DisplayTop();
        AddHistoryText(GetName(ectInvertPaper), false);
        FLastCh = ' ';
    });
}

// ---------------------------------------------------------------------------------------------------------
// Paper names

void TQORCalcEngine::WriteFamilyName(const std::array<TQORResCalc, 4>& Names) {
    AddHistoryText(GetName(Names[(FInv ? 1U : 0U) + (FHyp ? 2U : 0U)]), false);
}

void TQORCalcEngine::WriteLogName() {
    WriteFamilyName({ectLogPaper, ect10toXPaper, ectLogPaper, ect10toXPaper});
}

void TQORCalcEngine::WriteLg2Name() {
    WriteFamilyName({ectLog2Paper, ectInvLog2Paper, ectLog2Paper, ectInvLog2Paper});
}

void TQORCalcEngine::WriteLnName() {
    WriteFamilyName({ectLnPaper, ectEtoXPaper, ectLnPaper, ectEtoXPaper});
}

void TQORCalcEngine::WriteSinName() {
    WriteFamilyName({ectSinPaper, ectArcsinPaper, ectSinhPaper, ectArsinhPaper});
}

void TQORCalcEngine::WriteCosName() {
    WriteFamilyName({ectCosPaper, ectArccosPaper, ectCoshPaper, ectArcoshPaper});
}

void TQORCalcEngine::WriteTanName() {
    WriteFamilyName({ectTanPaper, ectArctanPaper, ectTanhPaper, ectArtanhPaper});
}

// ---------------------------------------------------------------------------------------------------------
// Functions

long double TQORCalcEngine::ToRadians(long double X) const {
    switch (FAngleMode) {
    case amDegrees:
        return X * DegToRad;
    case amGradiants:
        return static_cast<double>(X) * static_cast<double>(GradToRad);
    default:
        return X;
    }
}

long double TQORCalcEngine::FromRadians(long double X) const {
    switch (FAngleMode) {
    case amDegrees:
        return X * RadToDeg;
    case amGradiants:
        return static_cast<double>(X) * static_cast<double>(RadToGrad);
    default:
        return X;
    }
}

long double TQORCalcEngine::Finish(long double Result) {
    ClearToggles();
    return CheckFloat(Result);
}

long double TQORCalcEngine::CalcSin(long double X) {
    if (FInv && FHyp) {
        return Finish(std::asinh(X));
    }
    if (FInv) {
        if (std::fabs(X) > 1) {
            RaiseError(emtInvalidValue);
        }
        return Finish(FromRadians(std::asin(X)));
    }
    return Finish(FHyp ? std::sinh(X) : std::sin(ToRadians(X)));
}

long double TQORCalcEngine::CalcCos(long double X) {
    if (FInv && FHyp) {
        if (X < 1) {
            RaiseError(emtNotDefinedForValue);
        }
        return Finish(std::acosh(X));
    }
    if (FInv) {
        if (std::fabs(X) > 1) {
            RaiseError(emtInvalidValue);
        }
        return Finish(FromRadians(std::acos(X)));
    }
    return Finish(FHyp ? std::cosh(X) : std::cos(ToRadians(X)));
}

long double TQORCalcEngine::CalcTan(long double X) {
    if (FInv && FHyp) {
        if (std::fabs(X) >= 1) {
            RaiseError(emtNotDefinedForValue);
        }
        return Finish(std::atanh(X));
    }
    if (FInv) {
        return Finish(FromRadians(std::atan(X)));
    }
    return Finish(FHyp ? std::tanh(X) : TanTol(ToRadians(X)));
}

long double TQORCalcEngine::CalcLog(long double X) {
    return Finish(FInv ? Power(10.0L, X) : Log10(X));
}

long double TQORCalcEngine::CalcLg2(long double X) {
    return Finish(FInv ? Pow2(X) : Log2(X));
}

long double TQORCalcEngine::CalcLn(long double X) {
    if (FInv) {
        return Finish(std::exp(X));
    }
    // The faults the platform's logarithm raised.
    if (X == 0) {
        RaiseZeroDivide();
    }
    if (X < 0) {
        RaiseInvalidOp();
    }
    return Finish(std::log(X));
}

long double TQORCalcEngine::CalcSqRoot(long double X) {
    if (X >= 0) {
        return Finish(std::sqrt(X));
    }
    if (FIgnoreError) {
        RaiseError(emtSqRootNeg);
    }
    PassOver(emtSqRootNeg);
    return Finish(0);
}

long double TQORCalcEngine::CalcSquare(long double X) {
    return Finish(X * X);
}

long double TQORCalcEngine::CalcAbs(long double X) {
    return Finish(std::fabs(X));
}

long double TQORCalcEngine::CalcFloor(long double X) {
    // Values within the profile's tolerance of an integer give that integer.
    const long double T = std::trunc(X + X * 1e-17L);
    return Finish(FloatGreater(X, T) ? T - 1 : T);
}

long double TQORCalcEngine::CalcCeiling(long double X) {
    const long double T = std::trunc(X + X * 1e-17L);
    return Finish(FloatLess(X, T) ? T + 1 : T);
}

long double TQORCalcEngine::CalcSign(long double X) {
    return Finish(X > 0 ? 1 : X < 0 ? -1 : 0);
}

double TQORCalcEngine::GammaArgument(long double X) const {
    const double D = CheckFloat(static_cast<double>(X));
    if (std::fabs(D) < TDoubleProfile::ZeroThreshold ||
        (D <= -TDoubleProfile::ZeroThreshold && SameFloat(D, std::trunc(D)))) {
        RaiseError(emtNotDefinedForValue);
    }
    return D;
}

long double TQORCalcEngine::CalcGamma(long double X) {
    const double D = GammaArgument(X);
    if (D > 0) {
        return Finish(std::exp(CalcLnGamma(D)));
    }
    // The reciprocal gamma series on the fractional part, carried down to D by 1/G(z-1) = (z-1)/G(z).
    double Z = D - std::trunc(D);
    long double R = 0;
    long double Zk = 1;
    for (double C : ReciprocalGamma) {
        Zk *= Z;
        R += C * Zk;
    }
    while (Z > D && std::isfinite(R)) {
        R *= Z - 1;
        Z -= 1;
    }
    if (!std::isfinite(R)) {
        // Far down the negative axis gamma is below every Extended value.
        return Finish(0);
    }
    if (std::fabs(R) < TDoubleProfile::ZeroThreshold) {
        RaiseError(emtNotDefinedForValue);
    }
    return Finish(1 / R);
}

long double TQORCalcEngine::CalcLnGamma(long double X) {
    const double D = GammaArgument(X);
    // Stirling's series at f >= 10, shifted down by the product p of the steps.
    long double F = D < 0 ? 1 - static_cast<long double>(D) : D;
    long double P = 1;
    while (F <= 10) {
        P *= F;
        F += 1;
    }
    const long double G = F - 0.5L;
    const long double M = 1 / (G * G);
    const long double L =
        G * (std::log(G) - 1 +
             M * (-0.04166666666554424 +
                  M * (0.002430554511376954 + M * (-0.0007685928044064347 + M * 0.0005660478426014386)))) +
        0.9189385332046727 - std::log(P);
    if (D >= 0) {
        return Finish(L);
    }
    // Reflection; a negative sine has no real logarithm.
    const long double Ratio = Pi / std::sin(Pi * D);
    if (Ratio < 0) {
        RaiseInvalidOp();
    }
    return Finish(std::log(Ratio) - L);
}

} // namespace qor
