#include "QOR.Conversion.h"

#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace qor {

namespace {

constexpr double DifferTolerance = 1e-13;

bool SameCharNoCase(char A, char B) {
    return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B));
}

// Every occurrence of Old, ignoring ASCII case, left to right without rescanning replaced text. An empty
// Old (a unit without abbreviation) replaces nothing.
void ReplaceAllNoCase(std::string& S, std::string_view Old, std::string_view New) {
    if (Old.empty()) {
        return;
    }
    std::string Result;
    size_t I = 0;
    while (I < S.size()) {
        if (S.size() - I >= Old.size() &&
            std::equal(Old.begin(), Old.end(), S.begin() + static_cast<std::ptrdiff_t>(I), SameCharNoCase)) {
            Result += New;
            I += Old.size();
        } else {
            Result += S[I++];
        }
    }
    S = std::move(Result);
}

std::string Trimmed(std::string_view S) {
    const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
    while (!S.empty() && Blank(S.front())) {
        S.remove_prefix(1);
    }
    while (!S.empty() && Blank(S.back())) {
        S.remove_suffix(1);
    }
    return std::string(S);
}

int PositionOf(std::string_view S, std::string_view Marker) {
    if (Marker.empty()) {
        return -1;
    }
    const size_t Pos = S.find(Marker);
    return Pos == std::string_view::npos ? -1 : static_cast<int>(Pos);
}

} // namespace

bool QORValuesDiffer(double A, double B) {
    if (A == 0 && B == 0) {
        return false;
    }
    if (A == 0 || B == 0) {
        return true;
    }
    return std::fabs(A - B) > DifferTolerance * std::min(std::fabs(A), std::fabs(B));
}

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
    if (!FResources) {
        FResources = std::make_unique<TQORConversionResources>(FTable.Rows, std::span<const TQORNameRow>{});
    }
    FHidden.assign(static_cast<size_t>(NoUnits()), false);
}

TQORBaseConversion::~TQORBaseConversion() {
    SetFormatter(nullptr);
    Finalize();
}

void TQORBaseConversion::ObjectDestroyed(TQORBaseClass* Sender) {
    if (Sender != nullptr && Sender == FFormatterLink) {
        FFormatter = nullptr;
        FFormatterLink = nullptr;
    }
    TQORBaseClass::ObjectDestroyed(Sender);
}

void TQORBaseConversion::SetFormatter(TQORFloatFormatter* Value) {
    FFormatter = Value;
    QORSwitchNotifier<TQORBaseClass>(FFormatterLink, Value, this);
}

void TQORBaseConversion::SetLanguage(TQORLanguage Value) {
    QORChangeLanguage(this, FLanguage, Value, OnLanguageChange);
}

void TQORBaseConversion::SetValue(double Value) {
    if (!QORValuesDiffer(Value, FValue)) {
        return;
    }
    FValue = Value;
    if (OnChange) {
        OnChange(this);
    }
}

int TQORBaseConversion::NoUnits() const {
    return static_cast<int>(FTable.Rows.size() + FTable.Composites.size());
}

int TQORBaseConversion::NoHiddenUnits() const {
    return static_cast<int>(std::count(FHidden.begin(), FHidden.end(), true));
}

bool TQORBaseConversion::GetHidden(int Index) const {
    return Index >= 0 && Index < static_cast<int>(FHidden.size()) && FHidden[static_cast<size_t>(Index)];
}

void TQORBaseConversion::SetHidden(int Index, bool Value) {
    if (Index >= 0 && Index < static_cast<int>(FHidden.size())) {
        FHidden[static_cast<size_t>(Index)] = Value;
    }
}

std::string TQORBaseConversion::GetHiddenStatusAsStr() const {
    std::string Status;
    for (bool Hidden : FHidden) {
        Status += Hidden ? '1' : '0';
    }
    return Status;
}

void TQORBaseConversion::SetHiddenStatusAsStr(std::string_view StatusStr) {
    for (size_t I = 0; I < FHidden.size(); ++I) {
        FHidden[I] = I < StatusStr.size() && StatusStr[I] == '1';
    }
}

// ---------------------------------------------------------------------------------------------------------
// Names

const TQORUnitRow* TQORBaseConversion::Row(int Unit) const {
    return Unit >= 0 && Unit < NoSimpleUnits() ? &FTable.Rows[static_cast<size_t>(Unit)] : nullptr;
}

const TQORCompositeRow* TQORBaseConversion::CompositeRow(int Composite) const {
    return Composite >= 0 && Composite < static_cast<int>(FTable.Composites.size())
               ? &FTable.Composites[static_cast<size_t>(Composite)]
               : nullptr;
}

void TQORBaseConversion::DoGetUnitName(int, std::string&) const {}
void TQORBaseConversion::DoGetAbbrev(int, std::string&) const {}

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

TQORStringList TQORBaseConversion::List(bool ReturnAll, bool Abbrevs, bool SubsUnit) const {
    TQORStringList Result;
    for (int Unit = 0; Unit < NoUnits(); ++Unit) {
        if (!ReturnAll && GetHidden(Unit)) {
            continue;
        }
        std::string Text = Abbrevs ? UnitAbbrev(Unit) : UnitName(Unit);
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
    return Unit.Rule != nullptr ? Unit.Rule->ToBase(Unit, Value) : Value * Unit.Factor;
}

long double TQORBaseConversion::FromBase(const TQORUnitRow& Unit, long double Held) const {
    return Unit.Rule != nullptr ? Unit.Rule->FromBase(Unit, Held) : Held / Unit.Factor;
}

void TQORBaseConversion::SetUnitValue(double Value, int Unit) {
    const double Before = FValue;
    if (const TQORUnitRow* Found = Row(Unit)) {
        SetValue(CheckFloat(static_cast<double>(ToBase(*Found, Value))));
    }
    if (OnChange && QORValuesDiffer(Before, FValue)) {
        OnChange(this);
    }
}

double TQORBaseConversion::GetUnitValue(int Unit) const {
    const TQORUnitRow* Found = Row(Unit);
    return Found != nullptr ? CheckFloat(static_cast<double>(FromBase(*Found, FValue))) : FValue;
}

double TQORBaseConversion::ConvertUnits(double Value, int InUnit, int OutUnit) const {
    // The held value is rounded to double in between, exactly as a Set followed by a Get would do.
    const TQORUnitRow* In = Row(SimpleUnitFor(InUnit));
    const TQORUnitRow* Out = Row(SimpleUnitFor(OutUnit));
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
    return TolerantStrToFloat(ProcessFormatSettings(), Text, Value) ? Value : 0;
}

std::string TQORBaseConversion::ExtractNumberBefore(std::string_view S, int Pos) const {
    if (Pos < 0 || S.size() < 2) {
        return {};
    }
    const std::string Separator = FormatSettings().DecimalSeparator;
    const auto Sign = [](char C) {
        return std::isdigit(static_cast<unsigned char>(C)) || C == '-' || C == '+' || C == 'E' || C == 'e';
    };
    // Walks left over digits, signs, exponents and decimal separators (which may be several bytes long).
    const size_t End = std::min(static_cast<size_t>(Pos), S.size() - 1) + 1;
    size_t Start = End;
    while (Start > 0) {
        if (Sign(S[Start - 1])) {
            --Start;
        } else if (!Separator.empty() && Start >= Separator.size() &&
                   S.substr(Start - Separator.size(), Separator.size()) == Separator) {
            Start -= Separator.size();
        } else {
            break;
        }
    }
    return std::string(S.substr(Start, End - Start));
}

TQORCompositeParts TQORBaseConversion::ParseParts(std::string_view S, std::span<const int> Positions,
                                                  int FirstMarkerEnd) const {
    TQORCompositeParts Parts{};
    const size_t Count = Positions.size();
    if (std::all_of(Positions.begin(), Positions.end(), [](int Pos) { return Pos < 0; })) {
        // Plain numbers separated by single spaces; the last part takes the rest of the text.
        std::string_view Rest = S;
        for (size_t I = 0; I < Count; ++I) {
            const size_t Space = I + 1 < Count ? Rest.find(' ') : std::string_view::npos;
            Parts[I] = PartToDouble(Rest.substr(0, Space));
            if (Space == std::string_view::npos) {
                break;
            }
            Rest.remove_prefix(Space + 1);
        }
        return Parts;
    }
    for (size_t I = 0; I < Count; ++I) {
        if (Positions[I] >= 0) {
            Parts[I] = PartToDouble(ExtractNumberBefore(S, Positions[I] - 1));
        }
    }
    const bool AfterFirst = Positions[0] >= 0 && FirstMarkerEnd < static_cast<int>(S.size());
    if (Positions[Count - 1] < 0 && AfterFirst) {
        Parts[Count - 1] = PartToDouble(S.substr(static_cast<size_t>(FirstMarkerEnd)));
    }
    return Parts;
}

void TQORBaseConversion::ParseTwoParts(std::string_view S, int Pos1, int Pos2, double& P1, double& P2) const {
    const int Positions[] = {Pos1, Pos2};
    const TQORCompositeParts Parts = ParseParts(S, Positions, Pos1 + 1);
    P1 = Parts[0];
    P2 = Parts[1];
}

void TQORBaseConversion::ParseThreeParts(std::string_view S, int Pos1, int Pos2, int Pos3, double& P1,
                                         double& P2, double& P3) const {
    const int Positions[] = {Pos1, Pos2, Pos3};
    const TQORCompositeParts Parts = ParseParts(S, Positions, Pos1 + 1);
    P1 = Parts[0];
    P2 = Parts[1];
    P3 = Parts[2];
}

void TQORBaseConversion::ParseFourParts(std::string_view S, int Pos1, int Pos2, int Pos3, int Pos4,
                                        double& P1, double& P2, double& P3, double& P4) const {
    const int Positions[] = {Pos1, Pos2, Pos3, Pos4};
    const TQORCompositeParts Parts = ParseParts(S, Positions, Pos1 + 1);
    P1 = Parts[0];
    P2 = Parts[1];
    P3 = Parts[2];
    P4 = Parts[3];
}

void TQORBaseConversion::NormaliseParts(std::span<double> Parts, std::span<const double> Ratios) {
    double Total = Parts[0];
    double Scale = 1;
    for (size_t I = 0; I < Ratios.size(); ++I) {
        Scale *= Ratios[I];
        Total += Parts[I + 1] / Scale;
    }
    double Rest = Total;
    for (size_t I = 0; I < Ratios.size(); ++I) {
        Parts[I] = std::trunc(Rest);
        Rest = Ratios[I] * (Rest - Parts[I]);
    }
    Parts[Ratios.size()] = Rest;
}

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

namespace {
bool NegativeFirstPart(std::string_view Text) {
    const size_t First = Text.find_first_not_of(' ');
    return First != std::string_view::npos && Text[First] == '-';
}
} // namespace

TQORCompositeParts TQORBaseConversion::ParseComposite(int Composite, std::string_view S) const {
    const TQORCompositeRow* Unit = CompositeRow(Composite);
    if (Unit == nullptr) {
        return {};
    }
    const size_t Count = static_cast<size_t>(QORCompositePartCount(*Unit));
    std::string Text = Trimmed(StripThousands(S, FormatSettings().ThousandSeparator));
    ReplaceAllNoCase(Text, "  ", "");
    const auto ReplaceWords = [&Text, Unit] {
        for (const TQORMarkerWord& Word : Unit->Words) {
            ReplaceAllNoCase(Text, Word.Text, Unit->Markers[static_cast<size_t>(Word.Part)]);
        }
    };
    // Names, then abbreviations: each with a leading space first, so "5 ft" and "5ft" read alike.
    for (auto Kind : {&TQORBaseConversion::UnitName, &TQORBaseConversion::UnitAbbrev}) {
        if (Kind == &TQORBaseConversion::UnitAbbrev && Unit->WordsBeforeAbbrevs) {
            ReplaceWords();
        }
        for (std::string_view Space : {" ", ""}) {
            for (size_t Step = 0; Step < Count; ++Step) {
                const size_t I = Unit->NamesLastFirst ? Count - 1 - Step : Step;
                const std::string Word = (this->*Kind)(Unit->Parts[I]);
                if (!Word.empty()) {
                    ReplaceAllNoCase(Text, std::string(Space) + Word, Unit->Markers[I]);
                }
            }
        }
    }
    if (!Unit->WordsBeforeAbbrevs) {
        ReplaceWords();
    }
    std::array<int, QORMaxCompositeParts> Positions{};
    std::array<double, QORMaxCompositeParts - 1> Ratios{};
    for (size_t I = 0; I < Count; ++I) {
        Positions[I] = PositionOf(Text, Unit->Markers[I]);
        if (I + 1 < Count) {
            Ratios[I] = static_cast<double>(Unit->Ratios[I]);
        }
    }
    TQORCompositeParts Parts = ParseParts(Text, std::span(Positions).first(Count),
                                          Positions[0] + static_cast<int>(Unit->Markers[0].size()));
    // A written negative value signs only its first part ("-1lb 8oz" is -1.5 lb); reading the later parts
    // as positive would change the value each time a text is read back.
    if (std::signbit(Parts[0]) || NegativeFirstPart(Text)) {
        for (size_t I = 1; I < Count; ++I) {
            Parts[I] = -std::fabs(Parts[I]);
        }
    }
    NormaliseParts(std::span(Parts).first(Count), std::span(Ratios).first(Count - 1));
    return Parts;
}

std::string TQORBaseConversion::CompositeToStr(int Composite, double Value) const {
    const TQORCompositeRow* Unit = CompositeRow(Composite);
    if (Unit == nullptr) {
        return {};
    }
    const size_t Count = static_cast<size_t>(QORCompositePartCount(*Unit));
    std::array<double, QORMaxCompositeParts - 1> Ratios{};
    for (size_t I = 0; I + 1 < Count; ++I) {
        Ratios[I] = static_cast<double>(Unit->Ratios[I]);
    }
    const std::span<const double> Factors = std::span(Ratios).first(Count - 1);
    std::vector<std::string> Texts;
    if (FFormatter != nullptr) {
        // The formatter's own decimal places, trimming and leading zeros.
        Texts.resize(Count);
        if (Count == 2) {
            FFormatter->DoubleToStrings(Value, Factors[0], Texts[0], Texts[1]);
        } else if (Count == 3) {
            FFormatter->DoubleToStrings(Value, Factors[0], Factors[1], Texts[0], Texts[1], Texts[2]);
        } else {
            FFormatter->DoubleToStrings(Value, Factors[0], Factors[1], Factors[2], Texts[0], Texts[1],
                                        Texts[2], Texts[3]);
        }
    } else {
        Texts = FloatToStrings(ProcessFormatSettings(), TQORPartsOptions{}, Value, Factors);
    }
    std::string Result;
    for (size_t I = 0; I < Count && I < Texts.size(); ++I) {
        Result += (I > 0 ? " " : "") + Texts[I] + UnitAbbrev(Unit->Parts[I]);
    }
    return Result;
}

} // namespace qor
