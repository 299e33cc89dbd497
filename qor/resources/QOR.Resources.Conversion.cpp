/*
 * Builds two language-keyed text maps for unit conversion. Each unit row adds its English
 * International name and abbreviation, plus a US English name only when the row has one. The
 * translation rows then add names in their own languages, and AddAbbrevs does the same for
 * translated abbreviations.
 */
#include "QOR.Resources.Conversion.h"

namespace qor {

TQORConversionResources::TQORConversionResources(std::span<const TQORUnitRow> Rows,
                                                 std::span<const TQORNameRow> Translations) {
    for (const TQORUnitRow& Row : Rows) {
        FUnits.Add(Row.Unit, elEnglishInt, Row.Name);
        if (!Row.USName.empty()) {
            FUnits.Add(Row.Unit, elEnglishUS, Row.USName);
        }
        FAbbrevs.Add(Row.Unit, elEnglishInt, Row.Abbrev);
    }
    AddNames(Translations);
}

void TQORConversionResources::AddNames(std::span<const TQORNameRow> Names) {
    for (const TQORNameRow& Name : Names) {
        FUnits.Add(Name.Id, Name.Language, Name.Text);
    }
}

void TQORConversionResources::AddAbbrevs(std::span<const TQORNameRow> Abbrevs) {
    for (const TQORNameRow& Abbrev : Abbrevs) {
        FAbbrevs.Add(Abbrev.Id, Abbrev.Language, Abbrev.Text);
    }
}

} // namespace qor
