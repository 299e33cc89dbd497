/*
 * Builds the measurement name table from the catalogue, not from unit rows, so the English names
 * and abbreviations are all added to the maps, with the translations added after them.
 */
#include "QOR.Resources.Conversion.Measurement.h"

#include "QOR.Conversion.Catalogue.h"

namespace qor {

namespace {

// The translations carried so far; every other name falls back to English.
constexpr TQORNameRow MeasurementTranslations[] = {
    {.Language = elBrazPort, .Id = ectTemperature, .Text = "Temperatura"},
    {.Language = elBrazPort, .Id = ectDistance, .Text = "Distância"},
    {.Language = elBrazPort, .Id = ectTime, .Text = "Hora"},
    {.Language = elChineseSimplified, .Id = ectTemperature, .Text = "温度"},
    {.Language = elChineseSimplified, .Id = ectDistance, .Text = "距离(长度)"},
    {.Language = elChineseSimplified, .Id = ectTime, .Text = "时间"},
    {.Language = elGerman, .Id = ectTemperature, .Text = "Temperatur"},
    {.Language = elGerman, .Id = ectDistance, .Text = "Abstand"},
    {.Language = elGerman, .Id = ectTime, .Text = "Zeit"},
    {.Language = elDanish, .Id = ectTemperature, .Text = "Temperatur"},
    {.Language = elDanish, .Id = ectDistance, .Text = "Afstand"},
    {.Language = elDanish, .Id = ectTime, .Text = "Tid"},
    {.Language = elSpanish, .Id = ectTemperature, .Text = "Temperatura"},
    {.Language = elSpanish, .Id = ectDistance, .Text = "Distancia"},
    {.Language = elSpanish, .Id = ectTime, .Text = "Hora"},
};

} // namespace

// The protected default base constructor leaves FRows empty, so only added texts exist; an Id that
// was never added yields an empty text.
TQORMeasurementResources::TQORMeasurementResources() {
    for (const TQORCatalogueRow& Row : QORCatalogue()) {
        const TQORNameRow Name{.Language = elEnglishInt, .Id = Row.Measurement, .Text = Row.Name};
        const TQORNameRow Abbrev{.Language = elEnglishInt, .Id = Row.Measurement, .Text = Row.Abbrev};
        // Each entry is keyed by Row.Measurement, not by catalogue position, so two rows with the
        // same Measurement leave the later row's texts.
        AddNames({&Name, 1});
        AddAbbrevs({&Abbrev, 1});
    }
    // The translations carry other language keys and sit beside the English entries; an unlisted
    // language falls back to English.
    AddNames(MeasurementTranslations);
}

} // namespace qor
