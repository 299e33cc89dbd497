/*
 * Builds the distance unit names from the distance table's rows plus fifteen translation rows:
 * names for three units, metres, feet and miles, in each of five languages, keyed by language and
 * unit number.
 */
#include "QOR.Resources.Conversion.Distance.h"

#include "QOR.Conversion.Distance.h"

namespace qor {

namespace {

// The translations carried so far; every other text falls back to English.
constexpr TQORNameRow DistanceTranslations[] = {
    {.Language = elBrazPort, .Id = edtMetres, .Text = "Metros"},
    {.Language = elBrazPort, .Id = edtFeet, .Text = "Pés"},
    {.Language = elBrazPort, .Id = edtMiles, .Text = "Milhas"},
    {.Language = elChineseSimplified, .Id = edtMetres, .Text = "米"},
    {.Language = elChineseSimplified, .Id = edtFeet, .Text = "英尺"},
    {.Language = elChineseSimplified, .Id = edtMiles, .Text = "英里"},
    {.Language = elGerman, .Id = edtMetres, .Text = "Meter"},
    {.Language = elGerman, .Id = edtFeet, .Text = "Fuss"},
    {.Language = elGerman, .Id = edtMiles, .Text = "Meilen"},
    {.Language = elDanish, .Id = edtMetres, .Text = "Meter"},
    {.Language = elDanish, .Id = edtFeet, .Text = "Fod"},
    {.Language = elDanish, .Id = edtMiles, .Text = "Mil"},
    {.Language = elSpanish, .Id = edtMetres, .Text = "Metros"},
    {.Language = elSpanish, .Id = edtFeet, .Text = "Pies"},
    {.Language = elSpanish, .Id = edtMiles, .Text = "Millas"},
};

} // namespace

// The table's rows supply the English names. DistanceTranslations is a constexpr array with static
// storage duration, so it outlives this object whatever the base keeps of it. Each of its Ids must
// be a unit number of QORDistanceUnits.
TQORDistanceResources::TQORDistanceResources()
    : TQORConversionResources(QORDistanceUnits.Rows, DistanceTranslations) {}

} // namespace qor
