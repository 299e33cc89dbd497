/*
 * Supplies the texts of numeric failures and the way they are raised. A constant list gives one
 * English International text per TQORResMath id, and the table class loads it when it is
 * constructed. One shared instance is built on first use, and GetMathString reads through it for a
 * given language or for the library default. RaiseMathError looks up the text of an id and throws
 * it as an EMathError, so numeric code reports failures by id. No other language is loaded in this
 * file.
 */
#include "QOR.Resources.Math.h"

#include <array>

namespace qor {

namespace {
// Some texts keep the doubled apostrophes and the literal line-break marker of the original tables.
constexpr std::array EnglishTexts = std::to_array<TQORTextRow>({
    {emtAngleTooLarge, "Angle Magnitude Too Large"},
    {emtAtLeastFour, "Must have at Least 4 Values"},
    {emtAtLeastOne, "Must have at Least 1 Value"},
    {emtAtLeastThree, "Must have at Least 3 Values"},
    {emtAtLeastTwo, "Must have at Least 2 Values"},
    {emtBaseInvalid, "Invalid character found during Base Conversion"},
    {emtBaseRange, "Base must be in the range of 2 to 36"},
    {emtBinomDistInvalid, "Invalid Binomial Distribution"},
    {emtBinomInvalid, "Invalid Binomial Coefficient"},
    {emtBinomOverflowed, "Binomial Coefficient Overflowed"},
    {emtCannot, "Cannot have more than "},
    {emtCDivideByZero, "Complex Division by Zero"},
    {emtDecimalPlaces, " Decimal Places"},
    {emtDF, "Degrees of Freedom must be > 0"},
    {emtDivideByZero, "Division by Zero"},
    {emtDoesNotConverge, "Does Not Converge"},
    {emtExpDistInvalid, "Invalid Exponential Distribution"},
    {emtFactOverflow, "Factorial Calculation cannot exceed 1754"},
    {emtHyperGeometricInvalid, "Invalid HyperGeometric Distribution"},
    {emtInt64Overflow, "Operation would cause an Int64 overflow"},
    {emtIntegerOverflow, "Operation would cause an Integer overflow"},
    {emtInvalidAngle, "Invalid Angle"},
    {emtInvalidEquation, "Invalid Equation"},
    {emtInvalidNumber, "Invalid Number"},
    {emtInvalidValue, "Invalid Value"},
    {emtInvalidXtoY, "Invalid XtoY"},
    {emtIPAddrComp, "IP Address Components must be between 0 and 255"},
    {emtLowerBound, "Your entered Value is below the acceptable limit of "},
    {emtMedianNotFound, "Median Not Found"},
    {emtNotDefinedForOne, "Not Defined for 1"},
    {emtNotDefinedForValue, "Not Defined for that Value"},
    {emtPermInvalid, "Invalid Permutation"},
    {emtPermOverflowed, "Permutation Overflowed"},
    {emtPoissonInvalid, "Invalid Poisson Distribution"},
    {emtPowerInt64, "Power would cause Int64 overflow"},
    {emtQuartilesNotFound, "Quartiles Not Found"},
    {emtSameValue, "Cannot have Same Value"},
    {emtSqRootNeg, "Square Root of Negative"},
    {emtSSError, "Error with Social Security No"},
    {emtStdDev, "Standard Deviation must be > 0"},
    {emtUInt64Overflow, "Operation would cause an UInt64 overflow"},
    {emtUpperBound, "Your entered Value is above the acceptable limit of "},
    {emtValue01, "Value must be strictly between 0 and 1"},
    {emtValue01Inc, "Value must be between 0 and 1 inclusive"},
    {emtValue2, "Value must be strictly between 0.000002 and 0.999998"},
    {emtValueGEZero, "Value must be >= 0"},
    {emtValueGZero, "Value must be > 0"},
    {emtValueLEOne, "Value must be <= 1"},
    {emtValueLEZero, "Value must be <= 0"},
    {emtValueLZero, "Value must be < 0"},
    {emtValueNotZero, "Value must not be 0"},
    {emtZeroToNegPower, "Cannot Raise 0 to a Negative Power"},
    {emtDenomNotZero, "Denominator cannot be 0"},
    {emtAngleNotLEPi, "Angle must be less than or equal to Pi"},
    {emtInvalidSides, "Invalid Sides"},
    {emtLengthNotNeg, "Length must not be Negative"},
    {emtInvalidCol, "Invalid Column Number"},
    {emtInvalidRow, "Invalid Row Number"},
    {emtMagZero, "Cannot find Angle when Magnitude is Zero"},
    {emtMatrixIsEmpty, "Matrix is Empty"},
    {emtMatrixMult, "Number of Columns in X does not equal' + #13 + 'the Number of Rows in Y"},
    {emtMatrixNeg, "Matrix contains Negatives"},
    {emtMatrixNotPos, "Matrix contains values <= 0"},
    {emtMatrixRect, "Rectangular Matrix Required"},
    {emtMatrixSqr, "Square Matrix Required"},
    {emtMatrixZero, "Matrix contains Zeroes"},
    {emtNoInvert, "Unable to Invert the Matrix"},
    {emtSameDimensions, "Must have the Same Dimensions"},
    {emtVectorG1, "Vector must have more than 1 Element"},
    {emtVectorG2, "Vector must have more than 2 Elements"},
    {emtVectorG3, "Vector must have more than 3 Elements"},
    {emtVectorIsEmpty, "Vector is Empty"},
    {emtVectorNeg, "Vector contains Negatives"},
    {emtVectorNotPos, "Vector contains values <= 0"},
    {emtVectorZero, "Vector contains Zeroes"},
    {emtEast, "East"},
    {emtEastAbbr, "E"},
    {emtInvalidLatitude, "Invalid Latitude"},
    {emtInvalidLongitude, "Invalid Longitude"},
    {emtLatitude, "Latitude"},
    {emtLongitude, "Longitude"},
    {emtNorth, "North"},
    {emtNorthAbbr, "N"},
    {emtSouth, "South"},
    {emtSouthAbbr, "S"},
    {emtWest, "West"},
    {emtWestAbbr, "W"},
    {emtInvalidMean, "Mean must be Positive"},
    {emtInvalidShape, "Invalid Shape"},
    {emtInvalidStdDev, "Standard Deviation must be Positive"},
    {emtShapeTooSmall, "Shape Too Small"},
    {emtVectorEmpty, "Vector Empty"},
    {emtVectorTooSmall, "Vector Too Small"},
});
} // namespace

TQORMathStrings::TQORMathStrings() {
    // Only English International rows are loaded. The list covers every TQORResMath id in enum
    // order, so a new id needs its own row in EnglishTexts.
    AddRows(elEnglishInt, EnglishTexts);
}

// Built on the first call to any math-text function, so the table costs nothing until a failure
// text is first wanted. C++ runs this construction once, even when first calls come from several
// threads at the same time.
TQORMathStrings& MathStrings() {
    static TQORMathStrings Instance;
    return Instance;
}

// Some texts are fragments meant to be joined with a number, and the spaces sit inside the
// fragments. For example, GetMathString(Language, emtCannot) + "4" + GetMathString(Language,
// emtDecimalPlaces) gives "Cannot have more than 4 Decimal Places".
std::string GetMathString(TQORLanguage Language, TQORResMath Id) {
    return MathStrings().GetName(Language, Id);
}

std::string GetMathString(TQORResMath Id) {
    // The default language is read on each call, so a change of default reaches later messages.
    return GetMathString(QORDefaultLanguage(), Id);
}

// The text is looked up before the throw, in whatever the default language is at that moment. To
// raise in another language, build the EMathError from the two-argument GetMathString instead. The
// throw leaves every path, which keeps the header's [[noreturn]] true.
void RaiseMathError(TQORResMath Id) {
    throw EMathError(GetMathString(Id));
}

} // namespace qor
