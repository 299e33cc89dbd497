// The name tables of the conversion objects: unit names and abbreviations keyed by unit and language,
// built from the same rows as the conversion tables, plus partial translations.
#pragma once

#include "QOR.Conversion.h"
#include "QOR.TextTables.h"

#include <span>
#include <string>
#include <string_view>

namespace qor {

// A translated text: the name of unit (or measurement) Id in Language.
struct TQORNameRow {
    TQORLanguage Language = elEnglishInt;
    int Id = 0;
    std::string_view Text{};
};

// Two language-keyed maps, names and abbreviations, with the fallback to English International.
class TQORConversionResources : public TQORBaseClass {
public:
    // The English texts (and US names where they differ) of every row, then the translations.
    TQORConversionResources(std::span<const TQORUnitRow> Rows, std::span<const TQORNameRow> Translations);

    std::string GetName(TQORLanguage Language, int Id) const { return FUnits.Lookup(Language, Id); }
    std::string GetAbbrev(TQORLanguage Language, int Id) const { return FAbbrevs.Lookup(Language, Id); }
    const TQORTextMap& Units() const { return FUnits; }
    const TQORTextMap& Abbrevs() const { return FAbbrevs; }

protected:
    TQORConversionResources() = default;
    void AddNames(std::span<const TQORNameRow> Names);
    void AddAbbrevs(std::span<const TQORNameRow> Abbrevs);

private:
    TQORTextMap FUnits;
    TQORTextMap FAbbrevs;
};

} // namespace qor
