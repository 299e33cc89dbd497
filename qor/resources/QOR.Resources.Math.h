// Texts of the numeric failures the library reports, and the math-error convention.
#pragma once

#include "QOR.TextTables.h"

namespace qor {

// Ids run from 0 in declaration order: emtAngleTooLarge is 0 and emtVectorTooSmall is 92, so there
// are 93 values. The English list in the .cpp follows the same order. Inserting an id shifts every
// id after it.
enum TQORResMath : int {
    emtAngleTooLarge = 0,
    emtAtLeastFour,
    emtAtLeastOne,
    emtAtLeastThree,
    emtAtLeastTwo,
    emtBaseInvalid,
    emtBaseRange,
    emtBinomDistInvalid,
    emtBinomInvalid,
    emtBinomOverflowed,
    emtCannot,
    emtCDivideByZero,
    emtDecimalPlaces,
    emtDF,
    emtDivideByZero,
    emtDoesNotConverge,
    emtExpDistInvalid,
    emtFactOverflow,
    emtHyperGeometricInvalid,
    emtInt64Overflow,
    emtIntegerOverflow,
    emtInvalidAngle,
    emtInvalidEquation,
    emtInvalidNumber,
    emtInvalidValue,
    emtInvalidXtoY,
    emtIPAddrComp,
    emtLowerBound,
    emtMedianNotFound,
    emtNotDefinedForOne,
    emtNotDefinedForValue,
    emtPermInvalid,
    emtPermOverflowed,
    emtPoissonInvalid,
    emtPowerInt64,
    emtQuartilesNotFound,
    emtSameValue,
    emtSqRootNeg,
    emtSSError,
    emtStdDev,
    emtUInt64Overflow,
    emtUpperBound,
    emtValue01,
    emtValue01Inc,
    emtValue2,
    emtValueGEZero,
    emtValueGZero,
    emtValueLEOne,
    emtValueLEZero,
    emtValueLZero,
    emtValueNotZero,
    emtZeroToNegPower,
    emtDenomNotZero,
    emtAngleNotLEPi,
    emtInvalidSides,
    emtLengthNotNeg,
    emtInvalidCol,
    emtInvalidRow,
    emtMagZero,
    emtMatrixIsEmpty,
    emtMatrixMult,
    emtMatrixNeg,
    emtMatrixNotPos,
    emtMatrixRect,
    emtMatrixSqr,
    emtMatrixZero,
    emtNoInvert,
    emtSameDimensions,
    emtVectorG1,
    emtVectorG2,
    emtVectorG3,
    emtVectorIsEmpty,
    emtVectorNeg,
    emtVectorNotPos,
    emtVectorZero,
    emtEast,
    emtEastAbbr,
    emtInvalidLatitude,
    emtInvalidLongitude,
    emtLatitude,
    emtLongitude,
    emtNorth,
    emtNorthAbbr,
    emtSouth,
    emtSouthAbbr,
    emtWest,
    emtWestAbbr,
    emtInvalidMean,
    emtInvalidShape,
    emtInvalidStdDev,
    emtShapeTooSmall,
    emtVectorEmpty,
    emtVectorTooSmall
};

// The text table of the TQORResMath ids. Its constructor loads only the English International
// rows, and MathStrings() gives the one shared instance.
class TQORMathStrings : public TQORTextTable {
public:
    TQORMathStrings();
};

// The bound texts end with "limit of " so that a limit can follow. For example,
// GetMathString(Language, emtUpperBound) + "100" gives "Your entered Value is above the acceptable
// limit of 100". Id is typed TQORResMath, so ids of other tables need a cast.
std::string GetMathString(TQORLanguage Language, TQORResMath Id);
// In the library default language.
std::string GetMathString(TQORResMath Id);
// The shared instance, created on first use.
TQORMathStrings& MathStrings();

// Raises the math error: EMathError with the text of Id in the library default language.
[[noreturn]] void RaiseMathError(TQORResMath Id);

} // namespace qor
