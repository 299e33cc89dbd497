/*
 * Answers name and abbreviation lookups: a text added for the key wins, otherwise the row's own
 * text is used, and an empty result is retried in English International.
 */
#include "QOR.Resources.Conversion.h"

namespace qor {

namespace {

void AddRows(TQORTextMap& Map, std::span<const TQORNameRow> Rows) {
    for (const TQORNameRow& Row : Rows) {
        Map.Add(Row.Id, Row.Language, Row.Text);
    }
}

} // namespace

TQORConversionResources::TQORConversionResources(std::span<const TQORUnitRow> Rows,
                                                 std::span<const TQORNameRow> Translations)
    : FRows(Rows) {
    AddNames(Translations);
}

void TQORConversionResources::AddNames(std::span<const TQORNameRow> Names) {
    AddRows(FNames, Names);
}

void TQORConversionResources::AddAbbrevs(std::span<const TQORNameRow> Abbrevs) {
    AddRows(FAbbrevs, Abbrevs);
}

std::string_view TQORConversionResources::Text(const TQORTextMap& Added, TQORLanguage Language, int Id,
                                               bool Abbrev) const {
    if (const std::string* Text = Added.Find(Id, Language)) {
        return *Text;
    }
    // Ids outside the rows, negatives included, give an empty text instead of indexing past FRows.
    if (Id < 0 || static_cast<std::size_t>(Id) >= FRows.size()) {
        return {};
    }
    const TQORUnitRow& Row = FRows[static_cast<std::size_t>(Id)];
    if (Language == elEnglishInt) {
        return Abbrev ? Row.Abbrev : Row.Name;
    }
    // Only US English has its own row text, and only for names; US abbreviations and other
    // languages come back empty here.
    return Language == elEnglishUS && !Abbrev ? Row.USName : std::string_view();
}

std::string TQORConversionResources::Lookup(const TQORTextMap& Added, TQORLanguage Language, int Id,
                                            bool Abbrev) const {
    std::string_view Found = Text(Added, Language, Id, Abbrev);
    // Example: German for a unit without a German entry returns the row's Name. English
    // International itself is never retried.
    if (Found.empty() && Language != elEnglishInt) {
        Found = Text(Added, elEnglishInt, Id, Abbrev);
    }
    return std::string(Found);
}

} // namespace qor
