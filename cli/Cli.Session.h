// What every command works with: the application's formatter, converter and calculator engine, set up
// from the command line the way the application sets them up from its preferences.
#pragma once

#include "Cli.Args.h"
#include "Cli.Units.h"

#include "QOR.Calculator.Engine.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Query.h"
#include "QOR.Formatters.Components.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ridezuri {

// One conversion as the conversions page shows it: the value text, the result text and the numbers
// behind them.
struct TConversion {
    TUnitPair Units;
    double Value = 0;  // in the from unit (the first part of a composite unit)
    double Result = 0; // in the to unit (likewise)
    std::string ValueText{};
    std::string ResultText{};
    std::string RatesDate{}; // of the exchange rates a currency conversion used; empty for the others
};

class TSession {
public:
    explicit TSession(const TCliOptions& Options);
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    const TCliOptions& Options() const { return FOptions; }
    qor::TQORUnitConversion& Converter() { return *FConverter; }
    const qor::TQORUnitConversion& Converter() const { return *FConverter; }
    const qor::TQORFormatter& Formatter() const { return *FFormatter; }
    // Built at first use: a plain number needs no calculator.
    qor::TQORCalcEngine& Engine();
    // Built at first use: only the commands that look units up pay for it.
    TUnitIndex& Units();
    // The reader of quantities with units and of conversions typed as one text, over the same matcher
    // and the number display's marks; functions go to the calculator. Built at first use.
    const qor::TQORQuantityReader& Quantities();
    const qor::TQORConversionReader& Conversions();

    // The value typed for a unit: a composite text for a composite unit, else an expression, read as the
    // conversions page reads it. Raises a failure when the text cannot be read.
    double ReadValue(TUnitRef Unit, std::string_view Text);
    // Reads, converts and writes one value; raises a failure for a value or conversion that fails.
    TConversion Convert(std::string_view Text, const TUnitPair& Units);

    // The unit's name in the chosen language, or its abbreviation (the name when it has none).
    const std::string& UnitText(TUnitRef Unit, bool Abbrev) const;
    // A result as the to field shows it: in a unit of the catalogue (its parts for a composite unit, a
    // fraction of an inch with --fraction), or a number alone for a unit expression.
    std::string ResultText(const std::optional<TUnitRef>& Unit, long double Value) const;
    // The coherent SI unit of a dimension written out: the name of the catalogue's unit of it ("Metres",
    // "Joules"), else the base units' symbols ("m·kg/s"); empty for a plain number.
    std::string SIUnitName(const qor::TQORDimension& Dimension) const;

private:
    double ReadComposite(TUnitRef Unit, std::string_view Text) const;
    double ReadExpression(std::string_view Text);

    TCliOptions FOptions;
    qor::TFormatSettings FRecord; // the formatter's, fixed for the run
    std::unique_ptr<qor::TQORFormatter> FFormatter;
    std::unique_ptr<qor::TQORUnitConversion> FConverter;
    std::unique_ptr<qor::TQORCalcEngine> FEngine;
    std::unique_ptr<TUnitIndex> FUnits;
    std::unique_ptr<qor::TQORQuantityReader> FQuantities;
    std::unique_ptr<qor::TQORConversionReader> FConversions;
    mutable std::unordered_map<int, std::string> FUnitTexts; // by unit and kind of text
};

} // namespace ridezuri
