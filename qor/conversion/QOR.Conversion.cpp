/*
 * Implements the engine shared by every measurement conversion. A unit table maps each unit number
 * to a row whose factor or rule converts to and from one held unit; composite units join several
 * simple units by ratios. TQORBaseConversion keeps a single held double, converting on each set
 * and get, and raises OnChange only when a new value differs beyond a relative tolerance. Names
 * come from a per-language resources object, and composite names are joined from their parts.
 * Composite text is read by replacing unit words with part markers, scanning the numbers, then
 * normalising or folding them with the row's ratios; the attached formatter, when set, writes and
 * reads the numbers.
 */
#include "QOR.Conversion.h"

#include "QOR.Conversion.Fractions.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Conversion.h"
#include "QOR.Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qor {

namespace {

// Relative tolerance for QORValuesDiffer. Values closer than this fraction of the smaller
// magnitude count as equal, so round-trip noise from converting through the held unit does not
// raise OnChange.
constexpr double DifferTolerance = 1e-13;

// Every occurrence of Old, ignoring ASCII case, left to right without rescanning replaced text. An empty
// Old (a unit without abbreviation) replaces nothing.
void ReplaceAllNoCase(std::string& S, std::string_view Old, std::string_view New) {
    if (Old.empty()) {
        return;
    }
    std::string Result;
    size_t I = 0;
    while (I < S.size()) {
        // The length check comes first, so std::equal never reads past the end of S.
        if (S.size() - I >= Old.size() &&
            std::equal(Old.begin(), Old.end(), S.begin() + static_cast<std::ptrdiff_t>(I),
                       QORSameCharNoCase)) {
            Result += New;
            I += Old.size();
        } else {
            Result += S[I++];
        }
    }
    S = std::move(Result);
}

} // namespace

namespace {

// The row a unit number converts by: its own, or the first part's of a composite unit; null beyond both.
const TQORUnitRow* ConvertingRow(const TQORUnitTable& Table, int Unit) {
    // Unit numbers count simple rows first, then composites. With 10 rows, unit 10 is composite 0
    // and converts by the row of its first part.
    if (Unit < 0) {
        return nullptr;
    }
    const auto Index = static_cast<std::size_t>(Unit);
    if (Index < Table.Rows.size()) {
        return &Table.Rows[Index];
    }
    if (Index - Table.Rows.size() < Table.Composites.size()) {
        return &Table.Rows[static_cast<std::size_t>(Table.Composites[Index - Table.Rows.size()].Parts[0])];
    }
    return nullptr;
}

// Factors that come from data (the exchange rates of the day) are not known to the table: its units
// compose with nothing.
bool HasDataFactors(const TQORUnitTable& Table) {
    // A single data-driven row marks the whole table, which makes every unit in it report no plain
    // factor.
    return std::any_of(Table.Rows.begin(), Table.Rows.end(),
                       [](const TQORUnitRow& Row) { return Row.Factor == QORDataFactor; });
}

} // namespace

long double QORFactorInSI(const TQORUnitTable& Table, int Unit) {
    const TQORUnitRow* Row = ConvertingRow(Table, Unit);
    // Scales the row's factor by the held unit's SI value. An unknown unit gives 0 rather than
    // failing.
    return Row != nullptr ? Row->Factor * Table.HeldInSI : 0;
}

bool QORHasPlainFactor(const TQORUnitTable& Table, int Unit) {
    const TQORUnitRow* Row = ConvertingRow(Table, Unit);
    // True only for a known unit that converts by plain multiplication. Rows with a Rule, and any
    // table holding data factors, are excluded.
    return Row != nullptr && Row->Rule == nullptr && !HasDataFactors(Table);
}

// Zero is compared exactly: 0 and any non-zero value differ, because a tolerance relative to zero
// would itself be zero. Otherwise the gap must exceed 1e-13 of the smaller magnitude, so 1 and 1 +
// 1e-14 are equal while 1 and 1 + 1e-12 differ.
bool QORValuesDiffer(double A, double B) {
    if (A == 0 && B == 0) {
        return false;
    }
    if (A == 0 || B == 0) {
        return true;
    }
    return std::fabs(A - B) > DifferTolerance * std::min(std::fabs(A), std::fabs(B));
}

// Returns whether the language changed. The field is assigned before the event fires, so a handler
// reading it sees the new language. An equal value neither assigns nor fires.
bool QORChangeLanguage(TObject* Sender, TQORLanguage& Field, TQORLanguage Value,
                       const TQORLanguageChangeEvent& OnLanguageChange) {
    if (Value == Field) {
        return false;
    }
    Field = Value;
    if (OnLanguageChange) {
        OnLanguageChange(Sender, Field);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------

TQORBaseConversion::TQORBaseConversion(const TQORUnitTable& Table,
                                       std::unique_ptr<TQORConversionResources> Resources)
    : FTable(Table), FLanguage(QORDefaultLanguage()), FResources(std::move(Resources)) {
    // Without dedicated resources, names and abbreviations come straight from the table rows, with
    // no extra name rows.
    if (!FResources) {
        FResources = std::make_unique<TQORConversionResources>(FTable.Rows, std::span<const TQORNameRow>{});
    }
    // One hidden flag per unit number, composites included, all starting visible.
    FHidden.assign(static_cast<size_t>(NoUnits()), false);
}

TQORBaseConversion::~TQORBaseConversion() {
    // The formatter is detached, and its notifier link switched to null, before Finalize runs.
    SetFormatter(nullptr);
    Finalize();
}

void TQORBaseConversion::ObjectDestroyed(TQORBaseClass* Sender) {
    // If the destroyed object is the linked formatter, both pointers are cleared. Later parsing
    // and writing then fall back to the process format settings.
    if (Sender != nullptr && Sender == FFormatterLink) {
        FFormatter = nullptr;
        FFormatterLink = nullptr;
    }
    TQORBaseClass::ObjectDestroyed(Sender);
}

void TQORBaseConversion::SetFormatter(TQORFloatFormatter* Value) {
    FFormatter = Value;
    // The notifier link moves to Value, so ObjectDestroyed is told when this formatter goes away.
    QORSwitchNotifier<TQORBaseClass>(FFormatterLink, Value, this);
}

void TQORBaseConversion::SetLanguage(TQORLanguage Value) {
    QORChangeLanguage(this, FLanguage, Value, OnLanguageChange);
}

void TQORBaseConversion::SetValue(double Value) {
    // Assigns and fires OnChange only when QORValuesDiffer reports a change, so setting a
    // near-equal value does nothing.
    if (!QORValuesDiffer(Value, FValue)) {
        return;
    }
    FValue = Value;
    if (OnChange) {
        OnChange(this);
    }
}

int TQORBaseConversion::NoUnits() const {
    // Simple rows plus composites; unit numbers run from 0 to NoUnits() - 1 in that order.
    return static_cast<int>(FTable.Rows.size() + FTable.Composites.size());
}

int TQORBaseConversion::NoHiddenUnits() const {
    return static_cast<int>(std::count(FHidden.begin(), FHidden.end(), true));
}

bool TQORBaseConversion::GetHidden(int Index) const {
    // Out-of-range indices read as visible, and SetHidden ignores them.
    return Index >= 0 && Index < static_cast<int>(FHidden.size()) && FHidden[static_cast<size_t>(Index)];
}

void TQORBaseConversion::SetHidden(int Index, bool Value) {
    if (Index >= 0 && Index < static_cast<int>(FHidden.size())) {
        FHidden[static_cast<size_t>(Index)] = Value;
    }
}

std::string TQORBaseConversion::GetHiddenStatusAsStr() const {
    // One '1' or '0' per unit in unit-number order, the form SetHiddenStatusAsStr reads back.
    std::string Status;
    for (bool Hidden : FHidden) {
        Status += Hidden ? '1' : '0';
    }
    return Status;
}

void TQORBaseConversion::SetHiddenStatusAsStr(std::string_view StatusStr) {
    for (size_t I = 0; I < FHidden.size(); ++I) {
        // Only '1' hides. A shorter string leaves the remaining units visible, and extra
        // characters are ignored: "01" on three units hides only unit 1.
        FHidden[I] = I < StatusStr.size() && StatusStr[I] == '1';
    }
}

// ---------------------------------------------------------------------------------------------------------
// Names

const TQORUnitRow* TQORBaseConversion::Row(int Unit) const {
    // Only simple units have a row. Composite and out-of-range numbers give null, which steers the
    // callers below onto their composite or unconverted path.
    return Unit >= 0 && Unit < NoSimpleUnits() ? &FTable.Rows[static_cast<size_t>(Unit)] : nullptr;
}

const TQORCompositeRow* TQORBaseConversion::CompositeRow(int Composite) const {
    return Composite >= 0 && Composite < static_cast<int>(FTable.Composites.size())
               ? &FTable.Composites[static_cast<size_t>(Composite)]
               : nullptr;
}

// These receive the resource text for a simple unit and may change it in place; the base versions
// leave it as it is.
void TQORBaseConversion::DoGetUnitName(int, std::string&) const {}
void TQORBaseConversion::DoGetAbbrev(int, std::string&) const {}

// Text is UnitNameIn or UnitAbbrevIn, applied to each part's unit number, so parts 3 and 4 give
// "<text of 3> / <text of 4>". An unknown composite gives an empty string.
std::string TQORBaseConversion::JoinedParts(int Composite, TQORLanguage Language,
                                            std::string (TQORBaseConversion::*Text)(int, TQORLanguage)
                                                const) const {
    const TQORCompositeRow* Parts = CompositeRow(Composite);
    if (Parts == nullptr) {
        return {};
    }
    std::string Joined;
    for (int I = 0; I < QORCompositePartCount(*Parts); ++I) {
        Joined += (I > 0 ? " / " : "") + (this->*Text)(Parts->Parts[static_cast<size_t>(I)], Language);
    }
    return Joined;
}

std::string TQORBaseConversion::UnitName(int UnitNumber) const {
    return UnitNameIn(UnitNumber, FLanguage);
}

std::string TQORBaseConversion::UnitAbbrev(int UnitNumber) const {
    return UnitAbbrevIn(UnitNumber, FLanguage);
}

std::string TQORBaseConversion::UnitNameIn(int UnitNumber, TQORLanguage Language) const {
    if (Row(UnitNumber) == nullptr) {
        // This is not a simple unit, so it is shifted to a composite index and named by joining
        // its parts.
        return JoinedParts(UnitNumber - NoSimpleUnits(), Language, &TQORBaseConversion::UnitNameIn);
    }
    std::string Name = FResources->GetName(Language, UnitNumber);
    DoGetUnitName(UnitNumber, Name);
    return Name;
}

std::string TQORBaseConversion::UnitAbbrevIn(int UnitNumber, TQORLanguage Language) const {
    if (Row(UnitNumber) == nullptr) {
        return JoinedParts(UnitNumber - NoSimpleUnits(), Language, &TQORBaseConversion::UnitAbbrevIn);
    }
    std::string Abbrev = FResources->GetAbbrev(Language, UnitNumber);
    DoGetAbbrev(UnitNumber, Abbrev);
    return Abbrev;
}

bool TQORBaseConversion::IsComposite(int UnitNumber) const {
    return UnitNumber >= NoSimpleUnits() && UnitNumber < NoUnits();
}

// Each entry keeps its unit number, so indices stay right where hidden units leave gaps in the
// list.
TQORStringList TQORBaseConversion::List(bool ReturnAll, bool Abbrevs, bool SubsUnit) const {
    TQORStringList Result;
    for (int Unit = 0; Unit < NoUnits(); ++Unit) {
        if (!ReturnAll && GetHidden(Unit)) {
            continue;
        }
        std::string Text = Abbrevs ? UnitAbbrev(Unit) : UnitName(Unit);
        // With SubsUnit set, a unit whose abbreviation is empty is listed by its name instead.
        if (Abbrevs && SubsUnit && Text.empty()) {
            Text = UnitName(Unit);
        }
        Result.push_back({std::move(Text), Unit});
    }
    return Result;
}

TQORStringList TQORBaseConversion::UnitList(bool ReturnAll) const {
    return List(ReturnAll, false, false);
}

TQORStringList TQORBaseConversion::AbbrevList(bool ReturnAll, bool SubsUnit) const {
    return List(ReturnAll, true, SubsUnit);
}

// ---------------------------------------------------------------------------------------------------------
// Values

long double TQORBaseConversion::ToBase(const TQORUnitRow& Unit, long double Value) const {
    // A row with a Rule converts through that rule. Any other row scales the value by its factor
    // into the held unit.
    return Unit.Rule != nullptr ? Unit.Rule->ToBase(Unit, Value) : Value * UnitFactor(Unit);
}

long double TQORBaseConversion::FromBase(const TQORUnitRow& Unit, long double Held) const {
    return Unit.Rule != nullptr ? Unit.Rule->FromBase(Unit, Held) : Held / UnitFactor(Unit);
}

void TQORBaseConversion::SetUnitValue(double Value, int Unit) {
    const double Before = FValue;
    // Composite and unknown units have no row, so the held value keeps its previous value.
    if (const TQORUnitRow* Found = Row(Unit)) {
        SetValue(CheckFloat(static_cast<double>(ToBase(*Found, Value))));
    }
    if (OnChange && QORValuesDiffer(Before, FValue)) {
        OnChange(this);
    }
}

double TQORBaseConversion::GetUnitValue(int Unit) const {
    const TQORUnitRow* Found = Row(Unit);
    // A unit without a row returns the held value unconverted.
    return Found != nullptr ? CheckFloat(static_cast<double>(FromBase(*Found, FValue))) : FValue;
}

double TQORBaseConversion::ConvertUnits(double Value, int InUnit, int OutUnit) const {
    // The held value is rounded to double in between, exactly as a Set followed by a Get would do.
    const TQORUnitRow* In = Row(SimpleUnitFor(InUnit));
    const TQORUnitRow* Out = Row(SimpleUnitFor(OutUnit));
    // Composites stand for their first part and unknown numbers for the held unit. For example, 3
    // in a unit of factor 1000 becomes a held 3000, then is divided by the output unit's factor.
    const double Held = In != nullptr ? CheckFloat(static_cast<double>(ToBase(*In, Value))) : Value;
    return Out != nullptr ? CheckFloat(static_cast<double>(FromBase(*Out, Held))) : Held;
}

int TQORBaseConversion::SimpleUnitFor(int UnitNumber) const {
    if (Row(UnitNumber) != nullptr) {
        return UnitNumber;
    }
    const TQORCompositeRow* Composite = CompositeRow(UnitNumber - NoSimpleUnits());
    return Composite != nullptr ? Composite->Parts[0] : FTable.Held;
}

// ---------------------------------------------------------------------------------------------------------
// Composite entries

TFormatSettings TQORBaseConversion::FormatSettings() const {
    // Starts from the process-wide settings and lets an attached formatter override them, so
    // reading uses the separators the formatter writes.
    TFormatSettings Settings = ProcessFormatSettings();
    if (FFormatter != nullptr) {
        FFormatter->EffectiveSettings(Settings);
    }
    return Settings;
}

double TQORBaseConversion::PartToDouble(std::string_view Text) const {
    if (FFormatter != nullptr) {
        return FFormatter->StrToDouble(Text);
    }
    double Value = 0;
    // Without a formatter, text that does not parse reads as 0.
    return TolerantStrToFloat(ProcessFormatSettings(), Text, Value) ? Value : 0;
}

// Parts[0] is in the first part's unit, and each later part is divided by the running product of
// the ratios. With ratio 12, parts {5, 6} fold to 5 + 6/12 = 5.5. Parts must hold one more element
// than Ratios.
double TQORBaseConversion::FoldParts(std::span<const double> Parts, std::span<const double> Ratios) {
    double Total = Parts[0];
    double Scale = 1;
    for (size_t I = 0; I < Ratios.size(); ++I) {
        Scale *= Ratios[I];
        Total += Parts[I + 1] / Scale;
    }
    return Total;
}

// Folds the parts to one total, then takes each leading part with std::trunc and carries the
// remainder times the next ratio; only the last part keeps a fraction. With ratio 12, {5, 18}
// folds to 6.5 and becomes {6, 6}, while -1.5 becomes {-1, -6}.
void TQORBaseConversion::NormaliseParts(std::span<double> Parts, std::span<const double> Ratios) {
    double Rest = FoldParts(Parts, Ratios);
    for (size_t I = 0; I < Ratios.size(); ++I) {
        Parts[I] = std::trunc(Rest);
        Rest = Ratios[I] * (Rest - Parts[I]);
    }
    Parts[Ratios.size()] = Rest;
}

// Fixed-count wrappers over NormaliseParts, for callers that hold each part in its own variable.
void TQORBaseConversion::NormaliseTwoParts(double& P1, double& P2, double R1) {
    double Parts[] = {P1, P2};
    const double Ratios[] = {R1};
    NormaliseParts(Parts, Ratios);
    P1 = Parts[0];
    P2 = Parts[1];
}

void TQORBaseConversion::NormaliseThreeParts(double& P1, double& P2, double& P3, double R1, double R2) {
    double Parts[] = {P1, P2, P3};
    const double Ratios[] = {R1, R2};
    NormaliseParts(Parts, Ratios);
    P1 = Parts[0];
    P2 = Parts[1];
    P3 = Parts[2];
}

void TQORBaseConversion::NormaliseFourParts(double& P1, double& P2, double& P3, double& P4, double R1,
                                            double R2, double R3) {
    double Parts[] = {P1, P2, P3, P4};
    const double Ratios[] = {R1, R2, R3};
    NormaliseParts(Parts, Ratios);
    P1 = Parts[0];
    P2 = Parts[1];
    P3 = Parts[2];
    P4 = Parts[3];
}

std::span<const double>
TQORBaseConversion::CompositeRatios(const TQORCompositeRow& Unit,
                                    std::array<double, QORMaxCompositeParts - 1>& Ratios) {
    // Fills the caller-owned array and returns a span over its first Count - 1 ratios, so the span
    // stays valid as long as that array does.
    const size_t Count = static_cast<size_t>(QORCompositePartCount(Unit));
    for (size_t I = 0; I + 1 < Count; ++I) {
        Ratios[I] = static_cast<double>(Unit.Ratios[I]);
    }
    return std::span<const double>(Ratios).first(Count - 1);
}

std::string TQORBaseConversion::MarkedEntry(const TQORCompositeRow& Unit, std::string_view S,
                                            const TFormatSettings& Settings) const {
    // Thousands separators are stripped first. Each part's name and abbreviation, ignoring case,
    // then becomes that part's marker, and so do the row's marker words. Names go before
    // abbreviations so that an abbreviation inside a name is not replaced on its own.
    const size_t Count = static_cast<size_t>(QORCompositePartCount(Unit));
    std::string Text = StripThousands(S, Settings.ThousandSeparator);
    const auto ReplaceWords = [&Text, &Unit] {
        for (const TQORMarkerWord& Word : Unit.Words) {
            ReplaceAllNoCase(Text, Word.Text, Unit.Markers[static_cast<size_t>(Word.Part)]);
        }
    };
    // Names, then abbreviations: each with a leading space first, so "5 ft" and "5ft" read alike.
    for (auto Kind : {&TQORBaseConversion::UnitName, &TQORBaseConversion::UnitAbbrev}) {
        // With WordsBeforeAbbrevs set, marker words are replaced after names but before
        // abbreviations, so abbreviations are matched only in what the words left behind.
        if (Kind == &TQORBaseConversion::UnitAbbrev && Unit.WordsBeforeAbbrevs) {
            ReplaceWords();
        }
        for (std::string_view Space : {" ", ""}) {
            for (size_t Step = 0; Step < Count; ++Step) {
                // NamesLastFirst walks the parts from the last one. The order decides which part
                // claims the text where one part's word contains another's.
                const size_t I = Unit.NamesLastFirst ? Count - 1 - Step : Step;
                const std::string Word = (this->*Kind)(Unit.Parts[I]);
                if (!Word.empty()) {
                    ReplaceAllNoCase(Text, std::string(Space) + Word, Unit.Markers[I]);
                }
            }
        }
    }
    if (!Unit.WordsBeforeAbbrevs) {
        ReplaceWords();
    }
    return Text;
}

bool TQORBaseConversion::ReadParts(const TQORCompositeRow& Unit, std::string_view S,
                                   TQORCompositeParts& Parts) const {
    Parts = {};
    const TFormatSettings Settings = FormatSettings();
    // A text this program wrote with a rounded fraction reads back as the value it shows.
    const std::string Text = MarkedEntry(Unit, QORWithoutRoundedMark(S), Settings);
    const std::string_view Separator = Settings.DecimalSeparator;
    const size_t Count = static_cast<size_t>(QORCompositePartCount(Unit));
    std::array<bool, QORMaxCompositeParts> Read{};
    size_t Next = 0; // the part a number without a marker stands for
    size_t I = 0;
    const auto SkipBlanks = [&Text, &I] {
        while (I < Text.size() && QORIsBlank(Text[I])) {
            ++I;
        }
    };
    // The entry is a row of numbers, each followed by the marker of its part or by nothing: then it is
    // the part after the one before it (the first part when it comes first), so "5 6", "5'6" and
    // "10°20'30" read every number they hold. Anything else is left unread and fails the entry.
    for (SkipBlanks(); I < Text.size(); SkipBlanks()) {
        const size_t Start = I;
        // The sign is noted separately, so a fraction such as -3/8 can be read after it and
        // negated.
        const bool Minus = Text[Start] == '-';
        const size_t Digits = Start + (Minus || Text[Start] == '+' ? 1 : 0);
        double Value = 0;
        double Fraction = 0;
        size_t After = Digits;
        if (QORReadFractionAt(Text, After, Fraction)) {
            Value = Minus ? -Fraction : Fraction;
            I = After;
        } else {
            while (I < Text.size()) {
                const char C = Text[I];
                // Digits, signs, exponent letters and decimal separators are gathered greedily.
                // TolerantStrToFloat then decides whether the gathered text is a number, and if it
                // is not, the whole entry fails.
                if (QORIsDigit(C) || C == '-' || C == '+' || C == 'E' || C == 'e') {
                    ++I;
                } else if (!Separator.empty() && std::string_view(Text).substr(I).starts_with(Separator)) {
                    I += Separator.size();
                } else {
                    break;
                }
            }
            if (I == Start ||
                !TolerantStrToFloat(Settings, std::string_view(Text).substr(Start, I - Start), Value)) {
                return false;
            }
            // A whole number, blanks and a fraction are one mixed number ("3 3/8").
            After = I;
            while (After < Text.size() && QORIsBlank(Text[After])) {
                ++After;
            }
            // Only a run of plain digits may take a following fraction, so "-3 3/8" reads as
            // -3.375 while "3.5 1/2" stays two numbers.
            const bool Whole = std::all_of(Text.begin() + static_cast<std::ptrdiff_t>(Digits),
                                           Text.begin() + static_cast<std::ptrdiff_t>(I), QORIsDigit);
            if (Whole && After > I && QORReadFractionAt(Text, After, Fraction)) {
                Value = Minus ? Value - Fraction : Value + Fraction;
                I = After;
            }
        }
        SkipBlanks();
        // A following marker names the part. Without one, the number goes to the part after the
        // previous number's, so "5 6" fills parts 0 and 1.
        size_t Part = Next;
        for (size_t M = 0; M < Count; ++M) {
            if (std::string_view(Text).substr(I).starts_with(Unit.Markers[M])) {
                Part = M;
                I += Unit.Markers[M].size();
                break;
            }
        }
        // A number past the last part, or a second number for the same part, fails the entry
        // instead of overwriting.
        if (Part >= Count || Read[Part]) {
            return false;
        }
        Parts[Part] = Value;
        Read[Part] = true;
        Next = Part + 1;
    }
    // Text with no number in it, such as blanks only, is rejected rather than read as zero.
    if (std::none_of(Read.begin(), Read.end(), [](bool Part) { return Part; })) {
        return false;
    }
    // A written negative value signs only its first part ("-1lb 8oz" is -1.5 lb); reading the later parts
    // as positive would change the value each time a text is read back.
    const std::string_view Typed = QORTrimmed(Text);
    // The leading-minus test covers a negative that was read into a later part only. If "-5" was
    // read into part 1, part 0 is still +0, but the text starts with '-', so part 1 stays -5.
    if (std::signbit(Parts[0]) || (!Typed.empty() && Typed.front() == '-')) {
        for (size_t P = 1; P < Count; ++P) {
            Parts[P] = -std::fabs(Parts[P]);
        }
    }
    return true;
}

bool TQORBaseConversion::TryParseComposite(int Composite, std::string_view S,
                                           TQORCompositeParts& Parts) const {
    const TQORCompositeRow* Unit = CompositeRow(Composite);
    // Composite is an index among composites, not a unit number. On success the parts are
    // normalised by the row's ratios; on any failure, including a part that is not finite, Parts
    // is zeroed.
    if (Unit == nullptr || !ReadParts(*Unit, S, Parts)) {
        Parts = {};
        return false;
    }
    std::array<double, QORMaxCompositeParts - 1> Ratios{};
    const std::span<const double> Factors = CompositeRatios(*Unit, Ratios);
    NormaliseParts(std::span(Parts).first(Factors.size() + 1), Factors);
    if (!std::all_of(Parts.begin(), Parts.end(), [](double Part) { return std::isfinite(Part); })) {
        Parts = {};
        return false;
    }
    return true;
}

TQORCompositeParts TQORBaseConversion::ParseComposite(int Composite, std::string_view S) const {
    TQORCompositeParts Parts{};
    TryParseComposite(Composite, S, Parts);
    return Parts;
}

// Unlike TryParseComposite, this takes a full unit number and folds the parts into one value in
// the first part's unit, without normalising. With ratio 12, "5 18" gives 6.5. Value is 0 whenever
// false is returned.
bool TQORBaseConversion::TryCompositeStrToValue(int UnitNumber, std::string_view S, double& Value) const {
    Value = 0;
    const TQORCompositeRow* Unit = CompositeRow(UnitNumber - NoSimpleUnits());
    TQORCompositeParts Parts{};
    if (Unit == nullptr || !IsComposite(UnitNumber) || !ReadParts(*Unit, S, Parts)) {
        return false;
    }
    std::array<double, QORMaxCompositeParts - 1> Ratios{};
    const std::span<const double> Factors = CompositeRatios(*Unit, Ratios);
    const double Total = FoldParts(std::span(Parts).first(Factors.size() + 1), Factors);
    if (!std::isfinite(Total)) {
        return false;
    }
    Value = Total;
    return true;
}

std::string TQORBaseConversion::CompositeToStr(int Composite, double Value) const {
    // Composite is an index among composites. Each part's text is followed directly by that part's
    // abbreviation, and parts are separated by a space; an unknown composite gives an empty
    // string.
    const TQORCompositeRow* Unit = CompositeRow(Composite);
    if (Unit == nullptr) {
        return {};
    }
    std::array<double, QORMaxCompositeParts - 1> Ratios{};
    const std::span<const double> Factors = CompositeRatios(*Unit, Ratios);
    const size_t Count = Factors.size() + 1;
    std::vector<std::string> Texts;
    if (FFormatter != nullptr) {
        // The formatter's own decimal places, trimming and leading zeros.
        Texts.resize(Count);
        // The formatter's two-, three- and four-part overloads are chosen by the part count.
        if (Count == 2) {
            FFormatter->DoubleToStrings(Value, Factors[0], Texts[0], Texts[1]);
        } else if (Count == 3) {
            FFormatter->DoubleToStrings(Value, Factors[0], Factors[1], Texts[0], Texts[1], Texts[2]);
        } else {
            FFormatter->DoubleToStrings(Value, Factors[0], Factors[1], Factors[2], Texts[0], Texts[1],
                                        Texts[2], Texts[3]);
        }
    } else {
        // Without a formatter, the value is split by the ratios using the process settings and
        // default part options.
        Texts = FloatToStrings(ProcessFormatSettings(), TQORPartsOptions{}, Value, Factors);
    }
    std::string Result;
    for (size_t I = 0; I < Count && I < Texts.size(); ++I) {
        Result += (I > 0 ? " " : "") + Texts[I] + UnitAbbrev(Unit->Parts[I]);
    }
    return Result;
}

} // namespace qor
