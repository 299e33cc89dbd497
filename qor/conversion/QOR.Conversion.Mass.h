// Mass: units held in kilograms, and the composite pounds-and-ounces, stones-and-pounds and
// stones-pounds-and-ounces units.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is a row's place in MassRows, so a new unit goes at the same position in both.
enum TQORMass : int {
    emtKilograms,
    emtGrams,
    emtMilligrams,
    emtMicrograms,
    emtNanograms,
    emtPicograms,
    emtFemtograms,
    emtTonnes,
    emtKilotonnes,
    emtMegatonnes,
    emtGigatonnes,
    emtPounds,
    emtOunces,
    emtKilopounds,
    emtKips,
    emtStones,
    emtQuarters,
    emtShortQuarters,
    emtTons,
    emtShortTons,
    emtHundredWeights,
    emtShortHundredWeights,
    emtDrams,
    emtTroyPounds,
    emtTroyOunces,
    emtPennyweights,
    emtGrains,
    emtMetricGrains,
    emtCarats,
    emtMassPoints,
    emtScruples,
    emtRomanOunces,
    emtRomanPounds,
    emtLibras,
    emtLibrasMetric,
    emtSlugs,
    emtZentners,
    emtPfund,
    emtLivre,
    emtTolas,
    emtTaelsChina,
    emtTaelsJap,
    emtMomme,
    emtZolotnik,
    emtBerkovets,
    emtPood,
    emtFunt,
    emtLot,
    emtDolya,
    emtQuintals,
    emtQuintalsMetric,
    emtCentners,
    emtCentnersMetric,
    emtCentnersShortMetric,
    emtEarthMasses,
    emtGolfBallMasses,
    emtPingPongBallMasses,
    emtProtonMassUnits,
    emtElectronMassUnits,
    emtNeutronMassUnits,
    emtAtomicMassUnits,
    emtPlanckMasses,
    emtLunaMasses,
    emtMarsMasses,
    emtVenusMasses,
    emtDanMass1930,
    emtJinMass1930,
    emtLiangMass1930,
};

// Numbered from zero, apart from TQORMass. These index MassComposites, and the matcher places them
// after the mass rows.
enum TQORCompositeMass : int { emtPoundsOunces, emtStonesPounds, emtStonesPoundsOunces };

extern const TQORUnitTable QORMassUnits;

// The second template argument is the composite enum that ParseComposite and CompositeToStr take.
class TQORMassConversion : public TQORMeasurementConversion<TQORMass, TQORCompositeMass> {
public:
    TQORMassConversion();

    // Plain units only. A composite unit goes through the parse and string methods below.
    void SetMass(double Value, TQORMass Unit) { SetUnitValue(Value, Unit); }
    double GetMass(TQORMass Unit) const { return GetUnitValue(Unit); }

    // Composite entries ("10 st 3 lb 4 oz", "5'6\"", "12 20", "1.5"), normalised into whole larger parts.
    void ParsePoundsAndOunces(std::string_view S, double& Pounds, double& Ounces) const;
    // Outputs come in the order of the composite's parts, the larger unit first.
    void ParseStonesAndPounds(std::string_view S, double& Stones, double& Pounds) const;
    void ParseStonesPoundsAndOunces(std::string_view S, double& Stones, double& Pounds, double& Ounces) const;

    // A mass as whole larger parts and the rest ("10st 3lb 4.0000oz"); Value in the first part's unit.
    std::string DoubleToPoundsOuncesStr(double Value) const { return CompositeToStr(emtPoundsOunces, Value); }
    // For example, 10.5 gives 10 stones and 0.5 × 14 = 7 pounds. With pounds and ounces, 10.25 lb
    // gives 10 lb and 0.25 × 16 = 4 oz.
    std::string DoubleToStonesPoundsStr(double Value) const { return CompositeToStr(emtStonesPounds, Value); }
    std::string DoubleToStonesPoundsOuncesStr(double Value) const {
        return CompositeToStr(emtStonesPoundsOunces, Value);
    }
};

} // namespace qor
