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

// Unit names and abbreviations keyed by unit and language, with the fallback to English International. The
// English texts are read from the unit rows themselves; only translations (and texts added over the rows)
// are kept in maps, so a table costs next to nothing to build.
class TQORConversionResources : public TQORBaseClass {
public:
    // The English texts (and US names where they differ) of every row, then the translations.
    TQORConversionResources(std::span<const TQORUnitRow> Rows, std::span<const TQORNameRow> Translations);

    std::string GetName(TQORLanguage Language, int Id) const { return Lookup(FNames, Language, Id, false); }
    std::string GetAbbrev(TQORLanguage Language, int Id) const {
        return Lookup(FAbbrevs, Language, Id, true);
    }

protected:
    TQORConversionResources() = default;
    // Texts that replace those of the rows (and earlier ones) under the same key.
    void AddNames(std::span<const TQORNameRow> Names);
    void AddAbbrevs(std::span<const TQORNameRow> Abbrevs);

private:
    // The text under one key: the one added for it, else the row's; empty when there is none.
    std::string_view Text(const TQORTextMap& Added, TQORLanguage Language, int Id, bool Abbrev) const;
    std::string Lookup(const TQORTextMap& Added, TQORLanguage Language, int Id, bool Abbrev) const;

    std::span<const TQORUnitRow> FRows{}; // row number = unit number
    TQORTextMap FNames;
    TQORTextMap FAbbrevs;
};

} // namespace qor
