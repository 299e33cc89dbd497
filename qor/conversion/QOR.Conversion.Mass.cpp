/*
 * Builds the mass unit table, whose factors give each unit's size in kilograms, and three
 * composite units that split a mass into stones, pounds and ounces. Derived constants are chained
 * from the shared pound and ounce, so related rows stay in proportion. The composite rows name
 * their parts by row value, and the table joins both lists. The conversion class converts plain
 * units through the table, and its parse methods hand text to the base class's composite parser
 * and unpack the parts it returns.
 */
#include "QOR.Conversion.Mass.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Mass.h"

namespace qor {

namespace {

using namespace factors;

// The troy ounce (480 grains), pennyweight (24), scruple (20) and tola (180) are all counted in
// grains. A troy pound is therefore 12 × 480 = 5760 grains.
constexpr long double Grain = Pound / 7000;
// A quarter is 2 stone, or 28 lb, and the long hundredweight is 112 lb, four such quarters. The
// short quarter and short hundredweight use 25 and 100 lb instead.
constexpr long double Stone = 14 * Pound;
constexpr long double TroyOunce = 480 * Grain;
constexpr long double RomanOunce = Ounce; // the table's Roman pound is twelve avoirdupois ounces
// Russian weights, 1899: the funt of 96 zolotniks, each of 96 dolyas; a lot is 3 zolotniks.
constexpr long double Funt = 0.409512L;
// Each step divides by 96, so a dolya is Funt / 9216. The lot of three zolotniks is Funt / 32.
constexpr long double Zolotnik = Funt / 96;
// The berkovets is 10 pood, or 400 funt.
constexpr long double Pood = 40 * Funt;
// The Japanese tael row is 10 momme, or 0.0375 kg.
constexpr long double Momme = 0.00375L;
constexpr long double Jin1930 = 0.5L; // the market jin of 1930, 16 liang

// Rows are read as Rows[Unit], so each row sits at its enum value's place. Several rows share an
// abbreviation (lb, oz, t, qtr, cwt, q, kip). The matcher treats rows with equal Factor, Offset
// and Rule as one size, as for kilopounds and kips. Rows with no Abbrev, such as Kilotonnes, Slugs
// and Grains, leave it empty and are indexed by name only.
constexpr TQORUnitRow MassRows[] = {
    {.Unit = emtKilograms, .Name = "Kilograms", .Abbrev = "kg", .Factor = 1},
    {.Unit = emtGrams, .Name = "Grams", .Abbrev = "g", .Factor = 0.001L},
    {.Unit = emtMilligrams, .Name = "Milligrams", .Abbrev = "mg", .Factor = 1e-6L},
    {.Unit = emtMicrograms, .Name = "Micrograms", .Abbrev = "µg", .Factor = 1e-9L},
    // "ng": "ns" would read as nanoseconds.
    {.Unit = emtNanograms, .Name = "Nanograms", .Abbrev = "ng", .Factor = 1e-12L},
    {.Unit = emtPicograms, .Name = "Picograms", .Abbrev = "pg", .Factor = 1e-15L},
    {.Unit = emtFemtograms, .Name = "Femtograms", .Abbrev = "fg", .Factor = 1e-18L},
    {.Unit = emtTonnes, .Name = "Tonnes", .Abbrev = "t", .Factor = 1000},
    {.Unit = emtKilotonnes, .Name = "Kilotonnes", .Factor = 1e6L},
    {.Unit = emtMegatonnes, .Name = "Megatonnes", .Factor = 1e9L},
    {.Unit = emtGigatonnes, .Name = "Gigatonnes", .Factor = 1e12L},
    {.Unit = emtPounds, .Name = "Pounds", .Abbrev = "lb", .Factor = Pound},
    {.Unit = emtOunces, .Name = "Ounces", .Abbrev = "oz", .Factor = Ounce},
    {.Unit = emtKilopounds, .Name = "Kilopounds", .Abbrev = "kip", .Factor = 1000 * Pound},
    {.Unit = emtKips, .Name = "Kips", .Abbrev = "kip", .Factor = 1000 * Pound},
    {.Unit = emtStones, .Name = "Stones", .Abbrev = "st", .Factor = Stone},
    {.Unit = emtQuarters, .Name = "Quarters", .Abbrev = "qtr", .Factor = 2 * Stone},
    {.Unit = emtShortQuarters, .Name = "Quarters (Short)", .Abbrev = "qtr", .Factor = 25 * Pound},
    {.Unit = emtTons, .Name = "Tons (Long)", .Abbrev = "t", .Factor = 2240 * Pound},
    {.Unit = emtShortTons, .Name = "Tons (Short)", .Abbrev = "t", .Factor = 2000 * Pound},
    {.Unit = emtHundredWeights, .Name = "Hundredweights", .Abbrev = "cwt", .Factor = 112 * Pound},
    {.Unit = emtShortHundredWeights,
     .Name = "Hundredweights (Short)",
     .Abbrev = "cwt",
     .Factor = 100 * Pound},
    {.Unit = emtDrams, .Name = "Drams", .Abbrev = "dr", .Factor = Ounce / 16},
    {.Unit = emtTroyPounds, .Name = "Pounds (Troy)", .Abbrev = "lb", .Factor = 12 * TroyOunce},
    {.Unit = emtTroyOunces, .Name = "Ounces (Troy)", .Abbrev = "oz", .Factor = TroyOunce},
    {.Unit = emtPennyweights, .Name = "Pennyweights", .Abbrev = "pwt", .Factor = 24 * Grain},
    {.Unit = emtGrains, .Name = "Grains", .Factor = Grain},
    {.Unit = emtMetricGrains, .Name = "Grains (Metric)", .Abbrev = "gr", .Factor = 5e-5L},
    {.Unit = emtCarats, .Name = "Carats", .Abbrev = "ct", .Factor = 0.0002L},
    {.Unit = emtMassPoints, .Name = "Points", .Abbrev = "pt", .Factor = 0.0002L / 100}, // a hundredth carat
    {.Unit = emtScruples, .Name = "Scruples", .Abbrev = "s", .Factor = 20 * Grain},
    {.Unit = emtRomanOunces, .Name = "Roman Ounces", .Abbrev = "oz", .Factor = RomanOunce},
    {.Unit = emtRomanPounds, .Name = "Roman Pounds", .Abbrev = "lb", .Factor = 12 * RomanOunce},
    {.Unit = emtLibras, .Name = "Libras (Roman)", .Abbrev = "lb", .Factor = 12 * RomanOunce},
    {.Unit = emtLibrasMetric, .Name = "Libras (Metric)", .Abbrev = "lb", .Factor = 1},
    {.Unit = emtSlugs, .Name = "Slugs", .Factor = Slug},
    {.Unit = emtZentners, .Name = "Zentners", .Abbrev = "ztr", .Factor = 50},
    {.Unit = emtPfund, .Name = "Pfund", .Abbrev = "pfd", .Factor = 0.5L},
    {.Unit = emtLivre, .Name = "Livre", .Factor = 0.4895L},
    {.Unit = emtTolas, .Name = "Tolas", .Factor = 180 * Grain},
    {.Unit = emtTaelsChina, .Name = "Taels (Chinese)", .Factor = Pound / 12}, // a catty of 16 taels is 4/3 lb
    {.Unit = emtTaelsJap, .Name = "Taels (Japanese)", .Factor = 10 * Momme},
    {.Unit = emtMomme, .Name = "Momme", .Factor = Momme},
    {.Unit = emtZolotnik, .Name = "Zolotnik", .Abbrev = "zol", .Factor = Zolotnik},
    {.Unit = emtBerkovets, .Name = "Berkovets", .Factor = 10 * Pood},
    {.Unit = emtPood, .Name = "Pood", .Factor = Pood},
    {.Unit = emtFunt, .Name = "Funt", .Factor = Funt},
    // Three zolotniks; the usual table's 17063/12000000 kg is a ninth of that.
    {.Unit = emtLot, .Name = "Lot (Russian)", .Factor = 3 * Zolotnik},
    {.Unit = emtDolya, .Name = "Dolya", .Factor = Zolotnik / 96},
    {.Unit = emtQuintals, .Name = "Quintals", .Abbrev = "q", .Factor = 100 * Pound},
    {.Unit = emtQuintalsMetric, .Name = "Quintals (Metric)", .Abbrev = "q", .Factor = 100},
    {.Unit = emtCentners, .Name = "Centners", .Factor = 100 * Pound},
    {.Unit = emtCentnersMetric, .Name = "Centners (Metric)", .Factor = 100},
    {.Unit = emtCentnersShortMetric, .Name = "Centners (Short Metric)", .Factor = 50},
    {.Unit = emtEarthMasses, .Name = "Earth Masses", .Factor = 5.9724e24L},
    {.Unit = emtGolfBallMasses, .Name = "Golf Balls", .Abbrev = "GBalls", .Factor = 1.62L * Ounce}, // at most
    {.Unit = emtPingPongBallMasses, .Name = "Ping Pong Ball", .Abbrev = "PPBalls", .Factor = 0.0027L},
    // Particle masses: CODATA 2014.
    {.Unit = emtProtonMassUnits, .Name = "Proton Mass Units", .Abbrev = "mp", .Factor = 1.672621898e-27L},
    {.Unit = emtElectronMassUnits, .Name = "Electron Mass Units", .Abbrev = "me", .Factor = 9.10938356e-31L},
    {.Unit = emtNeutronMassUnits, .Name = "Neutron Mass Units", .Abbrev = "mn", .Factor = 1.674927471e-27L},
    {.Unit = emtAtomicMassUnits, .Name = "Atomic Mass Units", .Abbrev = "mu", .Factor = 1.66053904e-27L},
    {.Unit = emtPlanckMasses, .Name = "Planck Masses", .Abbrev = "mP", .Factor = 2.17647e-8L},
    {.Unit = emtLunaMasses, .Name = "Luna Masses", .Factor = 7.346e22L},
    {.Unit = emtMarsMasses, .Name = "Mars Masses", .Factor = 6.4171e23L},
    // 4.8675e24 kg: the usual table's 4.8765e24 transposes two digits (and breaks the Venus density).
    {.Unit = emtVenusMasses, .Name = "Venus Masses", .Factor = 4.8675e24L},
    {.Unit = emtDanMass1930, .Name = "Dan (1930)", .Factor = 100 * Jin1930},
    {.Unit = emtJinMass1930, .Name = "Jin (1930)", .Factor = Jin1930},
    {.Unit = emtLiangMass1930, .Name = "Liang (1930)", .Factor = Jin1930 / 16},
};
// Checked at compile time. Keep rows and enum in step when adding a unit.
static_assert(QORUnitsDense(MassRows));

// The singular names, which the unit names (plural) do not cover, and the plural "lbs".
constexpr TQORUnitWord MassWords[] = {
    {" stone", emtStones}, {"stone", emtStones}, {" pound", emtPounds}, {"pound", emtPounds},
    {" lbs", emtPounds},   {"lbs", emtPounds},   {" ounce", emtOunces}, {"ounce", emtOunces},
};

// Parts run from the larger unit to the smaller and are named by their TQORMass values. Ratios has
// one entry fewer: each entry is how many of the next part make one of the previous, here 16 oz to
// the pound. Markers follow the parts in order, so 5'6" reads as 5 lb 6 oz.
constexpr TQORCompositeRow PoundsOunces{
    .Unit = emtPoundsOunces, .Parts = {emtPounds, emtOunces}, .Ratios = {16}, .Markers = {"'", "\""}};
// Fourteen pounds to the stone. The same two marks go to stones and pounds here.
constexpr TQORCompositeRow StonesPounds{
    .Unit = emtStonesPounds, .Parts = {emtStones, emtPounds}, .Ratios = {14}, .Markers = {"'", "\""}};
// Two ratios for three parts: 14 lb per stone, then 16 oz per pound, so one stone is 224 oz. The
// stones take "?" because ' and " go to pounds and ounces.
constexpr TQORCompositeRow StonesPoundsOunces{.Unit = emtStonesPoundsOunces,
                                              .Parts = {emtStones, emtPounds, emtOunces},
                                              .Ratios = {14, 16},
                                              .Markers = {"?", "'", "\""}};
// Built at compile time from each composite and MassWords, so the singular names and "lbs" apply
// to every composite.
constexpr auto PoundsOuncesWords = QORCompositeWords(PoundsOunces, MassWords);
constexpr auto StonesPoundsWords = QORCompositeWords(StonesPounds, MassWords);
constexpr auto StonesPoundsOuncesWords = QORCompositeWords(StonesPoundsOunces, MassWords);

// The matcher numbers a composite after the rows, at Rows.size() plus its place here, so this
// order must match TQORCompositeMass.
constexpr TQORCompositeRow MassComposites[] = {
    QORWithWords(PoundsOunces, PoundsOuncesWords),
    QORWithWords(StonesPounds, StonesPoundsWords),
    QORWithWords(StonesPoundsOunces, StonesPoundsOuncesWords),
};
static_assert(QORUnitsDense(MassComposites));

} // namespace

// The matcher counts both Rows and Composites when it numbers a measurement's units.
constinit const TQORUnitTable QORMassUnits{
    .Rows = MassRows, .Composites = MassComposites, .Held = emtKilograms, .Dimension = dimensions::Mass};

TQORMassConversion::TQORMassConversion()
    : TQORMeasurementConversion(QORMassUnits, std::make_unique<TQORMassResources>()) {}

void TQORMassConversion::ParsePoundsAndOunces(std::string_view S, double& Pounds, double& Ounces) const {
    // ParseComposite reads S against this composite. QORUnpackParts writes the results into the
    // references in Parts order, pounds then ounces.
    QORUnpackParts(ParseComposite(emtPoundsOunces, S), Pounds, Ounces);
}

void TQORMassConversion::ParseStonesAndPounds(std::string_view S, double& Stones, double& Pounds) const {
    // Same path, with stones first, then pounds.
    QORUnpackParts(ParseComposite(emtStonesPounds, S), Stones, Pounds);
}

void TQORMassConversion::ParseStonesPoundsAndOunces(std::string_view S, double& Stones, double& Pounds,
                                                    double& Ounces) const {
    // Three outputs, filled as stones, pounds, ounces.
    QORUnpackParts(ParseComposite(emtStonesPoundsOunces, S), Stones, Pounds, Ounces);
}

} // namespace qor
