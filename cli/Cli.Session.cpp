#include "Cli.Session.h"

#include "Cli.Errors.h"
#include "Cli.Rates.h"
#include "Cli.Text.h"
#include "QOR.Text.h"

#include "QOR.Conversion.Fractions.h"
#include "QOR.Formatters.NumberReader.h"
#include "QOR.Formatters.Numeric.h"

#include <cfloat>
#include <cmath>

namespace ridezuri {

using namespace qor;

namespace {

// A result the application would show as an error never reaches the output as a number.
double Checked(long double Value) {
    if (std::isnan(Value)) {
        Failure(SInvalidOp);
    }
    if (std::fabs(Value) > DBL_MAX) {
        Failure(SOverflow);
    }
    return static_cast<double>(Value);
}

// Digits with at most one decimal separator, after an optional minus sign. The evaluator reads such a text
// with the same number reader this program calls directly, so it gives the same value; batch input is
// mostly made of them.
bool PlainNumber(std::string_view Text, std::string_view Separator) {
    std::size_t I = !Text.empty() && Text[0] == '-' ? 1 : 0;
    bool Digits = false;
    bool SeparatorSeen = false;
    while (I < Text.size()) {
        if (Text[I] >= '0' && Text[I] <= '9') {
            Digits = true;
            ++I;
        } else if (!SeparatorSeen && !Separator.empty() && Text.substr(I, Separator.size()) == Separator) {
            SeparatorSeen = true;
            I += Separator.size();
        } else {
            return false;
        }
    }
    return Digits;
}

} // namespace

TSession::TSession(const TCliOptions& Options)
    : FOptions(Options), FFormatter(std::make_unique<TQORFormatter>()),
      FConverter(std::make_unique<TQORUnitConversion>()) {
    const TFormatOptions& Format = Options.Format;
    if (!Options.Locale.empty()) {
        FFormatter->FormatSettings()->SetLocaleName(Options.Locale);
        if (FFormatter->FormatSettings()->LocaleName() != Options.Locale) {
            UsageError("unknown locale \"" + Options.Locale + "\"");
        }
    }
    TQORFloatSection& Float = *FFormatter->FloatSettings();
    Float.SetShowThousands(Format.Thousands);
    // Indian grouping is a kind of grouping: it switches grouping on whatever came before.
    Float.SetLakhFormatting(Format.Lakh);
    Float.SetSciRange(Format.Sci);
    Float.SetDecimalPlaces(static_cast<std::uint8_t>(Format.Decimals));
    Float.SetTrimTrailingZeroes(Format.Trim);
    if (Format.SciMin) {
        Float.SetSciMin(*Format.SciMin);
    }
    if (Format.SciMax) {
        Float.SetSciMax(*Format.SciMax);
    }
    // The record stays as it is for the whole run: the float formatter keeps a copy of its own rather
    // than asking the component for a fresh one for every number it writes.
    FRecord = FFormatter->FormatSettingsRecord();
    Float.SetCustomSettings(FRecord);
    Float.SetOnCustomFormatting(nullptr);

    const TQORLanguage Language = Options.US ? elEnglishUS : elEnglishInt;
    FConverter->SetFormatter(FFormatter.get());
    FConverter->SetLanguage(Language);
    // Read only by the first conversion that needs rates: every other command starts as before.
    QORCurrencyConversion(*FConverter).SetRatesLoader(&KeptRates);
}

TSession::~TSession() = default;

TQORCalcEngine& TSession::Engine() {
    if (!FEngine) {
        FEngine = std::make_unique<TQORCalcEngine>();
        const TQORFloatSection& Float = *FFormatter->FloatSettings();
        FEngine->SetLanguage(FConverter->Language());
        FEngine->SetFormatter(Float.FloatFormatter());
        FEngine->SetDecimalPlaces(Float.DecimalPlaces());
        if (FOptions.AngleMode) {
            FEngine->SetGradMode(*FOptions.AngleMode == amGradiants);
            FEngine->SetAngleMode(*FOptions.AngleMode);
        }
    }
    return *FEngine;
}

TUnitIndex& TSession::Units() {
    if (!FUnits) {
        FUnits = std::make_unique<TUnitIndex>(*FConverter);
        if (!FOptions.Measurement.empty()) {
            FUnits->SetMeasurement(FindMeasurement(*FConverter, FUnits->Matcher(), FOptions.Measurement));
        }
    }
    return *FUnits;
}

const TQORQuantityReader& TSession::Quantities() {
    if (!FQuantities) {
        FQuantities = std::make_unique<TQORQuantityReader>(*FConverter, Units().Matcher(), FRecord);
        TQORReadOptions Read;
        Read.Functions = [this](std::string_view Name, long double X, bool Radians) {
            const std::optional<TQOREvaluation> Evaluation = Engine().EvaluateFunction(Name, X, Radians);
            return Evaluation ? TQORFunctionResult{.Known = true,
                                                   .Value = Evaluation->Value,
                                                   .Error = Evaluation->ErrorText}
                              : TQORFunctionResult{};
        };
        Read.Intervals = FOptions.Difference;
        FQuantities->SetOptions(Read);
    }
    return *FQuantities;
}

const TQORConversionReader& TSession::Conversions() {
    if (!FConversions) {
        FConversions = std::make_unique<TQORConversionReader>(
            Quantities(), [this](TUnitRef Unit, std::string_view Text) {
                try {
                    return TQORValueRead{.Value = ReadValue(Unit, Text)};
                } catch (const std::exception& Error) {
                    return TQORValueRead{.Error = Error.what()};
                }
            });
    }
    return *FConversions;
}

double TSession::ReadValue(TUnitRef Unit, std::string_view Text) {
    const std::string_view Value = qor::QORTrimmed(Text);
    if (Value.empty()) {
        Failure("no value to convert");
    }
    return FConverter->IsComposite(Unit.Measurement, Unit.Unit) ? ReadComposite(Unit, Value)
                                                                : ReadExpression(Value);
}

double TSession::ReadComposite(TUnitRef Unit, std::string_view Text) const {
    double Value = 0;
    if (!FConverter->TryCompositeStrToValue(Unit.Measurement, Unit.Unit, Text, Value)) {
        Failure("cannot read \"" + std::string(Text) + "\" as " + UnitText(Unit, false));
    }
    return Value;
}

double TSession::ReadExpression(std::string_view Text) {
    // "3 3/8" is a number here, as the fractions this program writes for inches.
    if (double Mixed = 0; QORTryReadMixedNumber(Text, Mixed)) {
        return Mixed;
    }
    if (PlainNumber(Text, FRecord.DecimalSeparator)) {
        // Only an overflow can fail here: a number of 4,933 digits is no 0.
        const TQORNumberRead<long double> Read = QORReadNumber(FRecord, Text);
        if (!Read.Ok()) {
            Failure(QORNumberStatusText(Read.Status));
        }
        return Checked(Read.Value);
    }
    // Evaluated once: an expression may change the memory. A fault the engine would pass over silently
    // (an unknown name, a missing operand) is an error here too.
    const TQOREvaluation Evaluation = Engine().Evaluate(Text);
    if (!Evaluation.Ok) {
        Failure(Evaluation.ErrorText);
    }
    return Checked(Evaluation.Value);
}

TConversion TSession::Convert(std::string_view Text, const TUnitPair& Units) {
    TConversion Result{.Units = Units};
    Result.Value = ReadValue(Units.From, Text);
    try {
        const auto Conversion =
            FOptions.Difference ? &TQORUnitConversion::DoDifference : &TQORUnitConversion::DoConversion;
        Result.Result = Checked(
            (*FConverter.*Conversion)(Units.From.Measurement, Units.From.Unit, Units.To.Unit, Result.Value));
    } catch (const std::exception& Error) {
        Failure(Error.what());
    }
    const auto Shown = [this](TUnitRef Unit, double Value) {
        return FOptions.Fraction != 0
                   ? FConverter->ValueToFractionStr(Unit.Measurement, Unit.Unit, Value, FOptions.Fraction)
                   : FConverter->ValueToStr(Unit.Measurement, Unit.Unit, Value);
    };
    Result.ValueText = Shown(Units.From, Result.Value);
    Result.ResultText = Shown(Units.To, Result.Result);
    Result.RatesDate = QORConversionRatesDate(*FConverter, Units.From.Measurement);
    return Result;
}

std::string TSession::ResultText(const std::optional<TUnitRef>& Unit, long double Value) const {
    const double Result = Checked(Value);
    if (!Unit) {
        return FFormatter->FloatSettings()->FloatFormatter()->DoubleToStr(Result);
    }
    return FOptions.Fraction != 0
               ? FConverter->ValueToFractionStr(Unit->Measurement, Unit->Unit, Result, FOptions.Fraction)
               : FConverter->ValueToStr(Unit->Measurement, Unit->Unit, Result);
}

std::string TSession::SIUnitName(const TQORDimension& Dimension) const {
    if (const std::optional<TUnitRef> Unit = QORSIUnit(*FConverter, Dimension)) {
        return FConverter->UnitText(Unit->Measurement, Unit->Unit, utfName);
    }
    return QORDimensionSymbols(Dimension);
}

const std::string& TSession::UnitText(TUnitRef Unit, bool Abbrev) const {
    const int Key = ((Unit.Measurement * 1024) + Unit.Unit) * 2 + (Abbrev ? 1 : 0);
    const auto Known = FUnitTexts.find(Key);
    if (Known != FUnitTexts.end()) {
        return Known->second;
    }
    return FUnitTexts
        .emplace(Key, FConverter->UnitText(Unit.Measurement, Unit.Unit, Abbrev ? utfAbbrev : utfName))
        .first->second;
}

} // namespace ridezuri
