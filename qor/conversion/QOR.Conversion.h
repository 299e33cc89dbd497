// Conversion objects. One table-driven mechanism serves every measurement: a measurement is its unit
// enumeration plus one constant table of rows; the class of the measurement is a thin typed face over
// TQORBaseConversion, which does all the work.
//
// How to add a measurement <M> (Mass shown):
//  1. qor/conversion/QOR.Conversion.Mass.h: the unit enumeration `enum TQORMass : int { emtKilograms, ... }`
//     (unit number = ordinal, 0 = the primary SI unit); `enum TQORCompositeMass : int` when the measurement
//     has composite units (else leave the second template argument at its default);
//     `extern const TQORUnitTable QORMassUnits;` and the class, with its own member names:
//         class TQORMassConversion : public TQORMeasurementConversion<TQORMass, TQORCompositeMass> {
//         public:
//             TQORMassConversion();
//             void SetMass(double Value, TQORMass Unit) { SetUnitValue(Value, Unit); }
//             double GetMass(TQORMass Unit) const { return GetUnitValue(Unit); }
//         };
//  2. QOR.Conversion.Mass.cpp: one constexpr array of TQORUnitRow in enumeration order, every field named:
//         {.Unit = emtPounds, .Name = "Pounds", .Abbrev = "lb", .Factor = Pound},
//     (.USName only where the US text differs; .Abbrev left out when the unit has none). Factor = the value
//     of one unit in the held unit, in long double, composed from named constants the way the definition
//     goes (`16 * Ounce`; definitions several tables share live in QOR.Conversion.Constants.h), never a
//     rounded decimal. Then `static_assert(QORUnitsDense(MassRows));`, the composite rows if any, the
//     table `constinit const TQORUnitTable QORMassUnits{.Rows = MassRows, .Composites = ..., .Held =
//     emtKilograms, .Dimension = dimensions::Mass};` (the dimension as powers of base quantities, see
//     QOR.Conversion.Dimensions.h; `.HeldInSI` too when the held unit is not the coherent SI unit of that
//     dimension, as the day is not the second) and the constructor:
//         TQORMassConversion::TQORMassConversion()
//             : TQORMeasurementConversion(QORMassUnits, std::make_unique<TQORMassResources>()) {}
//  3. A unit that is not "value × factor" names a rule, a pair of functions defined in the measurement's
//     file: `constexpr TQORUnitRule Celsius{.ToBase = ..., .FromBase = ...};` and `.Rule = &Celsius` in the
//     row. The functions get the row (so one rule can serve several rows through .Factor and .Offset) and
//     work in long double; they may raise (RaiseMathError) for values they cannot take. The mechanism
//     rounds to double and raises for a result that is not finite: a rule needs no other code.
//  4. Composite units are rows of TQORCompositeRow (parts, ratios, parse markers and words); parsing and
//     text are generic (TryParseComposite, CompositeToStr); add typed wrappers such as ParsePoundsAndOunces
//     to the class when it has them (one line each: QORUnpackParts(ParseComposite(...), A, B)).
//  5. qor/resources/QOR.Resources.Conversion.Mass.h/.cpp: `class TQORMassResources : public
//     TQORConversionResources { public: TQORMassResources(); };` built from QORMassUnits.Rows plus its
//     translation rows (TQORNameRow).
//  6. Register: in QOR.Conversion.Catalogue.cpp include the header and set
//     `.Create = &QORCreate<TQORMassConversion>` in the measurement's catalogue row.
// Tests: add the measurement to the table-driven cases in tests/conversion (round trips and catalogue
// integrity walk every registered table by themselves), its dimension and SI unit to the facts of
// DimensionsTest, and a few conversions from outside facts.
#pragma once

#include "QOR.Classes.h"
#include "QOR.Conversion.Dimensions.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class TQORConversionResources;
class TQORFloatFormatter;
struct TFormatSettings;
struct TQORUnitRow;

// A rule for a unit whose value is not simply "value × factor": both directions between a value in the
// unit and the held value.
struct TQORUnitRule {
    long double (*ToBase)(const TQORUnitRow& Row, long double Value) = nullptr;
    long double (*FromBase)(const TQORUnitRow& Row, long double Held) = nullptr;
};

// The factor of a unit whose size is data set at run time (a currency's exchange rate), not a definition:
// the measurement's object gives it (TQORBaseConversion::UnitFactor).
inline constexpr long double QORDataFactor = 0;

// One unit of a measurement. The row number is the unit number.
struct TQORUnitRow {
    int Unit = 0;
    std::string_view Name{};
    std::string_view USName{}; // empty: the US English name is Name
    std::string_view Abbrev{}; // empty: the unit has no abbreviation
    long double Factor = 1;    // the value of one unit in the held unit, or QORDataFactor
    long double Offset = 0;    // a second parameter for rules (the zero of an affine scale, for example)
    const TQORUnitRule* Rule = nullptr;
};

// A fixed word of a composite entry that stands for one of its parts ("hrs" for hours, for example).
struct TQORMarkerWord {
    std::string_view Text{};
    int Part = 0;
};

inline constexpr int QORMaxCompositeParts = 4;

// A composite unit: several simple units shown together, largest first (feet and inches).
struct TQORCompositeRow {
    int Unit = 0;                                  // value of the composite enumeration
    std::array<int, QORMaxCompositeParts> Parts{}; // component units
    std::array<long double, QORMaxCompositeParts - 1>
        Ratios{}; // next-smaller parts in one part; the
                  // number of ratios given + 1 is the number of parts
    std::array<std::string_view, QORMaxCompositeParts> Markers{}; // what stands for each part when parsing
    bool NamesLastFirst = false;             // parsing replaces the smallest part's names first
    std::span<const TQORMarkerWord> Words{}; // replaced, in order, after the names
    // The words go before the abbreviations: where these are letters of the words ("s" of "mins"), the
    // abbreviations would break the words up first.
    bool WordsBeforeAbbrevs = false;
};

// A fixed word that stands for a unit in composite entries ("hrs" for hours, "foot" for feet).
struct TQORUnitWord {
    std::string_view Text{};
    int Unit = 0;
};

// The words of a list that stand for parts of one composite, in the order of the list.
template <std::size_t N> struct TQORCompositeWords {
    std::array<TQORMarkerWord, N> Words{};
    std::size_t Count = 0;
};

template <std::size_t N>
constexpr TQORCompositeWords<N> QORCompositeWords(const TQORCompositeRow& Composite,
                                                  const TQORUnitWord (&Words)[N]) {
    TQORCompositeWords<N> List;
    for (const TQORUnitWord& Word : Words) {
        for (std::size_t Part = 0; Part < Composite.Parts.size(); ++Part) {
            const bool Used = Part == 0 || Composite.Ratios[Part - 1] != 0;
            if (Used && Composite.Parts[Part] == Word.Unit) {
                List.Words[List.Count++] = {.Text = Word.Text, .Part = static_cast<int>(Part)};
            }
        }
    }
    return List;
}

// The composite reading those words, before its abbreviations: these may be letters of the words ("s" of
// "mins", "in" of "inch"), which would break the words up first.
template <std::size_t N>
constexpr TQORCompositeRow QORWithWords(TQORCompositeRow Composite, const TQORCompositeWords<N>& List) {
    Composite.Words = std::span<const TQORMarkerWord>(List.Words.data(), List.Count);
    Composite.WordsBeforeAbbrevs = true;
    return Composite;
}

// Everything the mechanism knows of one measurement.
struct TQORUnitTable {
    std::span<const TQORUnitRow> Rows{};
    std::span<const TQORCompositeRow> Composites{};
    int Held = 0; // the unit in which the value is held (its factor is 1)
    TQORDimension Dimension{};
    // One held unit in the coherent SI unit of Dimension: 1 where the held unit is that unit.
    long double HeldInSI = 1;
};

// One of the table's units (a composite unit: its first part) in the coherent SI unit of the table's
// dimension: a unit's factor times HeldInSI, so every unit's SI value comes from the one row that defines
// it. For a unit with a rule (a scale with an offset, a reciprocal unit) this is only the size its rule
// works with: see QORHasPlainFactor. 0 for a number beyond the units.
long double QORFactorInSI(const TQORUnitTable& Table, int Unit);
// The unit is "value × factor": it can be multiplied, divided and added as a quantity.
bool QORHasPlainFactor(const TQORUnitTable& Table, int Unit);

// Rows in enumeration order with no gap: the row number is the unit number lists and settings store.
template <typename Rows> constexpr bool QORUnitsDense(const Rows& Table) {
    int Expected = 0;
    for (const auto& Row : Table) {
        if (Row.Unit != Expected++) {
            return false;
        }
    }
    return true;
}

constexpr int QORCompositePartCount(const TQORCompositeRow& Row) {
    int Count = 1;
    for (long double Ratio : Row.Ratios) {
        Count += Ratio != 0 ? 1 : 0;
    }
    return Count;
}

// A list entry with the number it stands for (a unit number or a measurement number).
struct TQORListEntry {
    std::string Text;
    int Object = 0;
};
using TQORStringList = std::vector<TQORListEntry>;

// The parts of a composite entry, largest first; unused parts are 0.
using TQORCompositeParts = std::array<double, QORMaxCompositeParts>;

// Writes the leading parts to the given variables in order: the body of the typed Parse... members.
template <std::same_as<double>... TPart>
void QORUnpackParts(const TQORCompositeParts& Values, TPart&... Parts) {
    static_assert(sizeof...(TPart) <= QORMaxCompositeParts);
    std::size_t I = 0;
    ((Parts = Values[I++]), ...);
}

// The values-differ test of the held value: relative tolerance 1e-13, exact zero differs from any other.
bool QORValuesDiffer(double A, double B);

// Language write of the conversion objects and the converter: stores a different language, then lets the
// handler change it again through its var argument. False when Value was the language already.
bool QORChangeLanguage(TObject* Sender, TQORLanguage& Field, TQORLanguage Value,
                       const TQORLanguageChangeEvent& OnLanguageChange);

// The conversion object of one measurement. Holds one value in the measurement's held unit.
class TQORBaseConversion : public TQORBaseClass {
public:
    TQORBaseConversion(const TQORUnitTable& Table, std::unique_ptr<TQORConversionResources> Resources);
    ~TQORBaseConversion() override;

    void ObjectDestroyed(TQORBaseClass* Sender) override;

    virtual TQORLanguage Language() const { return FLanguage; }
    virtual void SetLanguage(TQORLanguage Value);
    virtual double Value() const { return FValue; }
    virtual void SetValue(double Value);
    double AsDouble() const { return Value(); }
    void SetAsDouble(double Value) { SetValue(Value); }
    TQORFloatFormatter* Formatter() const { return FFormatter; }
    virtual void SetFormatter(TQORFloatFormatter* Value);

    virtual int NoUnits() const;
    int NoSimpleUnits() const { return static_cast<int>(FTable.Rows.size()); }
    virtual int NoHiddenUnits() const;
    bool GetHidden(int Index) const;
    void SetHidden(int Index, bool Value);
    virtual std::string GetHiddenStatusAsStr() const;
    virtual void SetHiddenStatusAsStr(std::string_view StatusStr);

    // Names and abbreviations of units in catalogue order, with the unit number as object; hidden units
    // only when ReturnAll. SubsUnit: a unit without abbreviation is listed by its name.
    virtual TQORStringList UnitList(bool ReturnAll) const;
    virtual TQORStringList AbbrevList(bool ReturnAll, bool SubsUnit) const;

    // Name and abbreviation of any unit number, simple or composite, in the object's language or in the
    // one given; empty beyond the units.
    std::string UnitName(int UnitNumber) const;
    std::string UnitAbbrev(int UnitNumber) const;
    std::string UnitNameIn(int UnitNumber, TQORLanguage Language) const;
    std::string UnitAbbrevIn(int UnitNumber, TQORLanguage Language) const;
    // A unit shown as several parts (feet and inches); false for simple units and numbers beyond the units.
    bool IsComposite(int UnitNumber) const;

    // The value in a simple unit; numbers beyond the simple units store nothing and read the held value.
    void SetUnitValue(double Value, int Unit);
    double GetUnitValue(int Unit) const;
    // Converts between two units without touching the held value or sending notices. A composite unit
    // stands for its first part, a number beyond the units for the held unit.
    double ConvertUnits(double Value, int InUnit, int OutUnit) const;
    // The simple unit the converter uses for a unit number: the first part of a composite, else the held
    // unit for numbers beyond the units.
    int SimpleUnitFor(int UnitNumber) const;
    // Raises when the measurement's factors are data it does not have yet, so that even a conversion
    // between a unit and itself fails without them. Nothing for the measurements of definitions.
    virtual void RequireData() const {}

    // Composite entries (composite ordinal: 0 for the first composite of the measurement). An entry is a
    // row of numbers, each followed by the name, abbreviation, marker or word of its part, or by nothing:
    // then it is the part after the one before it, the first part when it comes first ("5 6", "5'6",
    // "10° 20' 30"). A single number is the first part ("5.5" is 5 ft 6 in). Blanks between the numbers
    // and marks do not matter. True only when every character of S was read and it held a number; the
    // parts come normalised (whole larger parts, the rest in the last), all 0 when the entry fails.
    bool TryParseComposite(int Composite, std::string_view S, TQORCompositeParts& Parts) const;
    // The same, for callers without a use for the status: an entry that fails reads as all parts 0.
    TQORCompositeParts ParseComposite(int Composite, std::string_view S) const;
    // The entry of composite unit UnitNumber (a unit number, as IsComposite takes) as one value in its
    // first part: feet + inches / 12, days + hours / 24 + minutes / 1440 + seconds / 86400. False (Value 0)
    // for an entry that fails, a result that is not finite, or a unit that is not composite.
    bool TryCompositeStrToValue(int UnitNumber, std::string_view S, double& Value) const;
    std::string CompositeToStr(int Composite, double Value) const;

    const TQORUnitTable& Table() const { return FTable; }
    const TQORConversionResources& Resources() const { return *FResources; }

    TNotifyEvent OnChange;
    TQORLanguageChangeEvent OnLanguageChange;

    // Whole larger parts and the rest in the last part; the ratios are the smaller parts in one larger.
    static void NormaliseTwoParts(double& P1, double& P2, double R1);
    static void NormaliseThreeParts(double& P1, double& P2, double& P3, double R1, double R2);
    static void NormaliseFourParts(double& P1, double& P2, double& P3, double& P4, double R1, double R2,
                                   double R3);

protected:
    // The value of one unit of a row without a rule in the held unit: the row's factor. A measurement whose
    // rows have QORDataFactor gives the factor of the data it holds, or raises when it has none.
    virtual long double UnitFactor(const TQORUnitRow& Row) const { return Row.Factor; }
    // Give the typed events of the measurement class the chance to replace a simple unit's text.
    virtual void DoGetUnitName(int Unit, std::string& Value) const;
    virtual void DoGetAbbrev(int Unit, std::string& Value) const;

private:
    const TQORUnitRow* Row(int Unit) const;
    const TQORCompositeRow* CompositeRow(int Composite) const;
    long double ToBase(const TQORUnitRow& Row, long double Value) const;
    long double FromBase(const TQORUnitRow& Row, long double Held) const;
    std::string JoinedParts(int Composite, TQORLanguage Language,
                            std::string (TQORBaseConversion::*Text)(int, TQORLanguage) const) const;
    TQORStringList List(bool ReturnAll, bool Abbrevs, bool SubsUnit) const;
    // The entry with the part's names, abbreviations and words replaced by the part's marker.
    std::string MarkedEntry(const TQORCompositeRow& Unit, std::string_view S,
                            const TFormatSettings& Settings) const;
    // The parts as typed (not normalised); false when anything of S is left unread.
    bool ReadParts(const TQORCompositeRow& Unit, std::string_view S, TQORCompositeParts& Parts) const;
    static std::span<const double> CompositeRatios(const TQORCompositeRow& Unit,
                                                   std::array<double, QORMaxCompositeParts - 1>& Ratios);
    // The parts as one value in the first part's unit.
    static double FoldParts(std::span<const double> Parts, std::span<const double> Ratios);
    static void NormaliseParts(std::span<double> Parts, std::span<const double> Ratios);
    // The record of the formatter when one is set, else the process format settings.
    TFormatSettings FormatSettings() const;
    double PartToDouble(std::string_view Text) const;

    const TQORUnitTable& FTable;
    double FValue = 0;
    TQORLanguage FLanguage;
    std::vector<bool> FHidden;
    TQORFloatFormatter* FFormatter = nullptr;
    TQORBaseClass* FFormatterLink = nullptr; // the same object, seen as the notifier it is
    std::unique_ptr<TQORConversionResources> FResources;
};

// Composite enumeration of measurements without composite units.
enum TQORNoComposite : int {};

// The typed face of a measurement class: members that take the measurement's own enumerations, and the
// name events.
template <typename TUnit, typename TComposite = TQORNoComposite>
class TQORMeasurementConversion : public TQORBaseConversion {
public:
    using TUnitEvent = std::function<void(TObject* Sender, TUnit Unit, std::string& Value)>;

    using TQORBaseConversion::TQORBaseConversion;

    double Convert(double Value, TUnit InUnit, TUnit OutUnit) const {
        return ConvertUnits(Value, InUnit, OutUnit);
    }
    std::string GetUnit(TUnit Unit) const { return UnitName(Unit); }
    std::string GetUnit(TComposite Unit) const { return UnitName(NoSimpleUnits() + Unit); }
    std::string GetAbbrev(TUnit Unit) const { return UnitAbbrev(Unit); }
    std::string GetAbbrev(TComposite Unit) const { return UnitAbbrev(NoSimpleUnits() + Unit); }

    TUnitEvent OnGetUnitName;
    TUnitEvent OnGetAbbrev;

protected:
    void DoGetUnitName(int Unit, std::string& Value) const override { Fire(OnGetUnitName, Unit, Value); }
    void DoGetAbbrev(int Unit, std::string& Value) const override { Fire(OnGetAbbrev, Unit, Value); }

private:
    void Fire(const TUnitEvent& Event, int Unit, std::string& Value) const {
        if (Event) {
            Event(const_cast<TQORMeasurementConversion*>(this), static_cast<TUnit>(Unit), Value);
        }
    }
};

} // namespace qor
