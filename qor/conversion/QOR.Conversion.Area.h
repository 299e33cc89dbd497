// Area: units held in square metres.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Values run from 0 to 59 and are row positions in QORAreaUnits. The catalogue counts 60 simple
// Area units, so adding a unit means extending this enumeration, the table and that count
// together.
enum TQORArea : int {
    eatSqMetres,
    eatSqCentimetres,
    eatSqMillimetres,
    eatSqKilometres,
    eatHectares,
    eatAres,
    eatSqMicrons,
    eatSqFeet,
    eatSqInches,
    eatSqYards,
    eatSqMiles,
    eatSections,
    eatTownships,
    eatAcres,
    eatRoods,
    eatPerches,
    eatSqPerches,
    eatSqRods,
    eatSqPoles,
    eatSqChains,
    eatSqLinks,
    eatSqFurlongs,
    eatSqFathoms,
    eatCircularMils,
    eatSqMils,
    eatDunams,
    eatTsubo,
    eatTatami,
    eatPyong,
    eatPing,
    eatWah,
    eatNgan,
    eatRai,
    eatCentsArea,
    eatMCM,
    eatCentiares,
    eatDeciares,
    eatDecares,
    eatSqMicrometres,
    eatSqNanometres,
    eatSqPicometres,
    eatSqFemtometres,
    eatBarns,
    eatSqInchesUSSurvey,
    eatSqFeetUSSurvey,
    eatSqMilesUSSurvey,
    eatAcresUSSurvey,
    eatCanadianFootballFieldAreas,
    eatUSFootballFieldAreas,
    eatOlympicSoccerFieldAreas,
    eatHomesteads,
    eatPlanckAreas,
    eatPaperA3,
    eatPaperA4,
    eatPaperA5,
    eatPaperLegal,
    eatPaperLetter,
    eatPaperFoolscap,
    eatMuArea1930,
    eatQingArea1930,
};

extern const TQORUnitTable QORAreaUnits;

// Adds typed SetArea and GetArea wrappers over the base's unit-value calls, taking a TQORArea
// instead of a bare unit number.
class TQORAreaConversion : public TQORMeasurementConversion<TQORArea> {
public:
    TQORAreaConversion();

    void SetArea(double Value, TQORArea Unit) { SetUnitValue(Value, Unit); }
    double GetArea(TQORArea Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
