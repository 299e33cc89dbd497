// Function keys and the functions of the calculator engine.
#include "QOR.Calculator.Engine.h"

#include "QOR.Math.Globals.h"

#include <cmath>
#include <numbers>

namespace qor {

namespace {
// Used by the reflection formula in CalcLnGamma.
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
// Function keys

TQORCalcEngine::TPendingOp TQORCalcEngine::PendingFunction(TQORCalcOp Op) const {
    // A toggle counts only if the function's row reads it; Abs pushed while Inv is set records Inv
    // as false.
    const TOpRow& Function = Row(Op);
    return {Op, Function.ReadsInv && FInv, Function.ReadsHyp && FHyp};
}

long double TQORCalcEngine::ApplyFunction(const TPendingOp& Function, long double X) {
    // The pending function alone says which function it is, whatever was toggled since it was pushed.
    FInv = Function.Inv;
    FHyp = Function.Hyp;
    // Calls the row's Calc member through its pointer; the Calc functions end in Finish, which
    // clears the toggles again.
    return CheckFloat((this->*Row(Function.Op).Calc)(X));
}

void TQORCalcEngine::WriteFunctionName(TQORCalcOp Op) {
    const TOpRow& Function = Row(Op);
    if (Function.WriteName != nullptr) {
        (this->*Function.WriteName)();
    } else {
        AddHistoryText(GetName(Function.Paper), false);
    }
}

// Takes a typed entry first, then the top operand (popped only when Pop is set), and otherwise
// gives 0 and false; without Pop the result is pushed on top of the operand it came from.
bool TQORCalcEngine::TakeArgument(long double& X, bool Pop) {
    if (HasEntry()) {
        X = EntryValue();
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

void TQORCalcEngine::FunctionKey(TQORCalcOp Op) {
    const TOpRow& Key = Row(Op);
    Guarded([&] {
        // In prefix mode the function waits on the operator stack with its toggles captured now,
        // and is applied later to the value that follows.
        if (FPrefixFunctions) {
            NegateWhatFollows();
            DiscardEntry();
            FOperatorStack.push_back(PendingFunction(Op));
            WriteFunctionName(Op);
            if (!Key.KeepsToggles) {
                ClearToggles();
            }
        } else {
            long double X = 0;
            const bool HasArgument = TakeArgument(X, false);
            WriteFunctionName(Op);
            // Trigonometric keys run even without an argument, on 0; the others push 0 and must
            // clear the toggles themselves, because no Finish runs.
            if (HasArgument || Key.Trigonometric) {
                PushOperand(ApplyFunction(PendingFunction(Op), X));
            } else {
                ClearToggles();
                PushOperand(0);
            }
        }
        DisplayTop();
        FLastKey = TKeyClass::None;
    });
}

void TQORCalcEngine::DoSin() {
    FunctionKey(TQORCalcOp::Sin);
}

void TQORCalcEngine::DoCos() {
    FunctionKey(TQORCalcOp::Cos);
}

void TQORCalcEngine::DoTan() {
    FunctionKey(TQORCalcOp::Tan);
}

void TQORCalcEngine::DoLog() {
    FunctionKey(TQORCalcOp::Log);
}

void TQORCalcEngine::DoLg2() {
    FunctionKey(TQORCalcOp::Lg2);
}

void TQORCalcEngine::DoLN() {
    FunctionKey(TQORCalcOp::Ln);
}

void TQORCalcEngine::DoAbs() {
    FunctionKey(TQORCalcOp::Abs);
}

void TQORCalcEngine::DoFloor() {
    FunctionKey(TQORCalcOp::Floor);
}

void TQORCalcEngine::DoCeiling() {
    FunctionKey(TQORCalcOp::Ceiling);
}

void TQORCalcEngine::DoSign() {
    FunctionKey(TQORCalcOp::Sign);
}

void TQORCalcEngine::DoGamma() {
    FunctionKey(TQORCalcOp::Gamma);
}

void TQORCalcEngine::DoLnGamma() {
    FunctionKey(TQORCalcOp::LnGamma);
}

void TQORCalcEngine::DoSqRoot() {
    // Inv turns the root key into the square key; the toggles are cleared first, so DoSquare does
    // not bounce straight back here.
    if (FInv) {
        ClearToggles();
        DoSquare();
        return;
    }
    FunctionKey(TQORCalcOp::SquareRoot);
}

void TQORCalcEngine::DoSquare() {
    // Mirror of DoSqRoot: with Inv the square key takes the root, after clearing the toggles so
    // the two never call each other in a loop.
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
        FLastKey = TKeyClass::None;
    });
}

void TQORCalcEngine::DoInvert() {
    Guarded([&] {
        ClearToggles();
        long double X = 0;
        // 1/0 has no value to show: a 0 would be a wrong number, whatever the IgnoreError rule says.
        if (!TakeArgument(X, false) || X == 0) {
            RaiseError(emtDivideByZero);
        }
        const long double Result = CheckFloat(1 / X);
        PushOperand(Result);
        DisplayTop();
        AddHistoryText(GetName(ectInvertPaper), false);
        FLastKey = TKeyClass::None;
    });
}

// ---------------------------------------------------------------------------------------------------------
// Paper names

void TQORCalcEngine::WriteFamilyName(const std::array<TQORResCalc, 4>& Names) {
    // Inv adds 1 and Hyp adds 2, so Inv with Hyp picks entry 3, for example ectArsinhPaper in
    // WriteSinName.
    AddHistoryText(GetName(Names[(FInv ? 1U : 0U) + (FHyp ? 2U : 0U)]), false);
}

void TQORCalcEngine::WriteLogName() {
    // Logarithms have no hyperbolic form, so entries 2 and 3 repeat entries 0 and 1 and Hyp
    // changes nothing.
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
        // Gradians are converted in double precision, unlike degrees.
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

// Every Calc function returns through here, so the next function key starts with both toggles off.
long double TQORCalcEngine::Finish(long double Result) {
    ClearToggles();
    return CheckFloat(Result);
}

long double TQORCalcEngine::CalcSin(long double X) {
    // Inv with Hyp is checked first, because Inv alone would select arcsin.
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
        // acosh is real only for X at least 1.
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
        // atanh is real only for X strictly between -1 and 1.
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
    // As 1/0: no number stands for the root of a negative one, whatever the IgnoreError rule says.
    RaiseError(emtSqRootNeg);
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
    // A NaN argument fails both comparisons and also gives 0.
    return Finish(X > 0 ? 1 : X < 0 ? -1 : 0);
}

double TQORCalcEngine::GammaArgument(long double X) const {
    // Narrows to double, then rejects values within ZeroThreshold of 0 and negative whole numbers,
    // the poles of gamma.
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
        // Positive arguments go through the logarithm, which keeps large results like gamma(170)
        // from overflowing on the way.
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
    // Stops as soon as R overflows, which the branch below turns into 0.
    while (Z > D && std::isfinite(R)) {
        R *= Z - 1;
        Z -= 1;
    }
    if (!std::isfinite(R)) {
        // Far down the negative axis gamma is below every Extended value.
        return Finish(0);
    }
    // A reciprocal this close to 0 means D sits on or next to a pole.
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
