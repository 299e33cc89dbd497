// Distance (length): units held in metres, and the composite feet-and-inches unit.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value names one row of DistanceRows, listed in the same order. The value is what tells
// apart rows that share a factor or an abbreviation.
enum TQORDistance : int {
    edtMetres,
    edtDecimetres,
    edtCentimetres,
    edtMillimetres,
    // Same factor as edtMicrometres, 1e-6 m.
    edtMicrons,
    edtMicrometres,
    edtNanometres,
    edtAngstroms,
    edtDecametres,
    edtKilometres,
    edtFeet,
    edtInches,
    // Mils and thous share the factor Inch × 0.001.
    edtMils,
    edtThous,
    edtInchTenth,
    edtInchSixteenth,
    edtInchThirtySecond,
    edtInchSixtyFourth,
    edtMicroinches,
    edtYards,
    edtMiles,
    edtNauticalMilesUK,
    // US and international nautical miles both use the factor NauticalMile.
    edtNauticalMilesUS,
    edtNauticalMilesInt,
    edtNauticalMilesTelegraph,
    edtGeographicalMiles,
    edtAdmiraltyMiles,
    edtFurlongs,
    edtChains,
    edtEngChains,
    edtLinks,
    edtEngLinks,
    // Rods, poles and perches all use 5.0292 m.
    edtRods,
    edtPoles,
    edtPerchesDist,
    edtFathoms,
    edtShackles12,
    edtShackles15,
    edtHands,
    edtSpans,
    edtFeetUSSurvey,
    edtInchesUSSurvey,
    edtLeaguesUKLand,
    edtLeaguesUKSea,
    edtLeaguesUS,
    edtRomanMiles,
    edtRomanFeet,
    edtUnciae,
    edtScottishMiles,
    edtIrishMiles,
    edtCubitsCommon,
    edtCubitsRoman,
    edtCubitsGreek,
    edtCubitsShort,
    edtAstronomicalUnits,
    edtLightYears,
    edtLightYears365,
    edtLightMilliseconds,
    edtLightMicroseconds,
    edtLightSeconds,
    edtLightMinutes,
    edtLightHours,
    edtLightDays,
    edtParsecs,
    edtPoints,
    edtPicas,
    edtPouces,
    edtPieds,
    edtBarleycorn,
    edtParisPoint,
    edtSmoots,
    edtPicometres,
    edtFemtometres,
    edtFermi,
    edtBohrRadius,
    edtMegaparsecs,
    edtGigaparsecs,
    edtMilesUSSurvey,
    edtEarthRadii,
    edtOlympicPoolLengths,
    edtCanadianFootballFieldLengths,
    edtCanadianFootballFieldWidths,
    edtUSFootballFieldLengths,
    edtUSFootballFieldWidths,
    edtEmpireStateBuildings,
    edtOlympicSoccerFieldLengths,
    edtOlympicSoccerFieldWidths,
    edtCricketPitches,
    edtGolfBallDiameters,
    edtPingPongBallDiameters,
    edtPlanckLengths,
    edtEarthRadiiEquatorial,
    edtEarthRadiiPolar,
    edtLunaRadiiEquatorial,
    edtLunaRadiiPolar,
    edtMarsRadiiEquatorial,
    edtMarsRadiiPolar,
    edtSunToMars,
    edtVenusRadiiEquatorial,
    edtVenusRadiiPolar,
    edtSunToVenus,
    edtLiDist1930,
    edtChiDist1930,
    edtCunDist1930,
};

// Composite units, numbered apart from TQORDistance; edtFeetInches is the .Unit of the single row
// in DistanceComposites.
enum TQORCompositeDistance : int { edtFeetInches };

// Defined constinit in QOR.Conversion.Distance.cpp.
extern const TQORUnitTable QORDistanceUnits;

// Takes two enums: plain units for the Set and Get calls, and composite units for ParseComposite
// and CompositeToStr.
class TQORDistanceConversion : public TQORMeasurementConversion<TQORDistance, TQORCompositeDistance> {
public:
    TQORDistanceConversion();

    // Value is read as a quantity in Unit; GetDistance then returns it in any other plain unit,
    // converted by the base class.
    void SetDistance(double Value, TQORDistance Unit) { SetUnitValue(Value, Unit); }
    double GetDistance(TQORDistance Unit) const { return GetUnitValue(Unit); }

    // A feet-and-inches entry as whole feet and the remaining inches ("5 ft 3 in", "5'6", "18\"", "5.5").
    void ParseFeetAndInches(std::string_view S, double& Feet, double& Inches) const;
    // A length in feet as whole feet and inches ("5ft 6.0000in").
    std::string DoubleToFeetInchesStr(double Value) const { return CompositeToStr(edtFeetInches, Value); }
};

} // namespace qor
