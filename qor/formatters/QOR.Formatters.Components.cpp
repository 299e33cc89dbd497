/*
 * Wraps each formatter in a section that owns it, exposes its options and calls Change when a
 * write alters what the formatter holds. TQORFormatter owns seven sections: the shared
 * format-settings record, null output, and five data sections for integer, float, currency,
 * percent and date. It routes each section's OnChange to a handler that raises that section's
 * event and OnChange. Every data formatter gets a callback returning the shared record. A change
 * of that record is copied into the custom settings of all five data sections.
 */
#include "QOR.Formatters.Components.h"

#include "QOR.Math.Globals.h"

#include <type_traits>

namespace qor {

// ---------------------------------------------------------------------------------------------------------

TQORFormatSettingsSection::TQORFormatSettingsSection() : FSettings(std::make_unique<TQORFormatSettings>()) {}

TQORFormatSettingsSection::~TQORFormatSettingsSection() = default;

// Reset fires Change even when the settings already held their defaults, unlike the setters that
// compare first.
void TQORFormatSettingsSection::Reset() {
    TQORBaseSection::Reset();
    FSettings->Reset();
    Change();
}

const TFormatSettings& TQORFormatSettingsSection::FormatSettings() const {
    return FSettings->FormatSettings();
}

void TQORFormatSettingsSection::SetFormatSettings(const TFormatSettings& Value) {
    // Comparing the whole record first keeps an equal assignment from firing Change.
    if (Value != FSettings->FormatSettings()) {
        FSettings->SetFormatSettings(Value);
        Change();
    }
}

bool TQORFormatSettingsSection::UseRegional() const {
    return FSettings->UseRegional();
}

void TQORFormatSettingsSection::SetUseRegional(bool Value) {
    WriteOption(FSettings.get(), &TQORFormatSettings::UseRegional, &TQORFormatSettings::SetUseRegional,
                Value);
}

std::string TQORFormatSettingsSection::LocaleName() const {
    return FSettings->LocaleName();
}

void TQORFormatSettingsSection::SetLocaleName(const std::string& Value) {
    // The record and UseRegional are both snapshotted and compared afterwards; the name itself is
    // not, so a new locale name that leaves both as they were fires no Change.
    const TFormatSettings Before = FSettings->FormatSettings();
    const bool WasRegional = FSettings->UseRegional();
    FSettings->SetLocaleName(Value);
    if (FSettings->FormatSettings() != Before || FSettings->UseRegional() != WasRegional) {
        Change();
    }
}

// A field write fires OnChange only when it changed the record (never while UseRegional is on).
template <typename T>
void TQORFormatSettingsSection::WriteField(void (TQORFormatSettings::*Set)(T), T Value) {
    // The snapshot is the whole record, so a setter that also alters other fields is caught, and
    // an equal value fires nothing.
    const TFormatSettings Before = FSettings->FormatSettings();
    ((*FSettings).*Set)(Value);
    if (FSettings->FormatSettings() != Before) {
        Change();
    }
}

std::string TQORFormatSettingsSection::CurrencyString() const {
    return FSettings->CurrencyString();
}
void TQORFormatSettingsSection::SetCurrencyString(const std::string& Value) {
    // T is named here because it would be deduced twice, as const std::string& from the setter and
    // as std::string from Value, and that clash fails deduction; the std::uint8_t and enum setters
    // deduce one T from both and need no argument.
    WriteField<const std::string&>(&TQORFormatSettings::SetCurrencyString, Value);
}
std::uint8_t TQORFormatSettingsSection::CurrencyDecimals() const {
    return FSettings->CurrencyDecimals();
}
void TQORFormatSettingsSection::SetCurrencyDecimals(std::uint8_t Value) {
    WriteField(&TQORFormatSettings::SetCurrencyDecimals, Value);
}
std::string TQORFormatSettingsSection::TimeAMString() const {
    return FSettings->TimeAMString();
}
void TQORFormatSettingsSection::SetTimeAMString(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetTimeAMString, Value);
}
std::string TQORFormatSettingsSection::TimePMString() const {
    return FSettings->TimePMString();
}
void TQORFormatSettingsSection::SetTimePMString(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetTimePMString, Value);
}
std::string TQORFormatSettingsSection::ShortDateFormat() const {
    return FSettings->ShortDateFormat();
}
void TQORFormatSettingsSection::SetShortDateFormat(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetShortDateFormat, Value);
}
std::string TQORFormatSettingsSection::LongDateFormat() const {
    return FSettings->LongDateFormat();
}
void TQORFormatSettingsSection::SetLongDateFormat(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetLongDateFormat, Value);
}
std::string TQORFormatSettingsSection::ShortTimeFormat() const {
    return FSettings->ShortTimeFormat();
}
void TQORFormatSettingsSection::SetShortTimeFormat(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetShortTimeFormat, Value);
}
std::string TQORFormatSettingsSection::LongTimeFormat() const {
    return FSettings->LongTimeFormat();
}
void TQORFormatSettingsSection::SetLongTimeFormat(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetLongTimeFormat, Value);
}
std::string TQORFormatSettingsSection::ThousandSeparator() const {
    return FSettings->ThousandSeparator();
}
void TQORFormatSettingsSection::SetThousandSeparator(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetThousandSeparator, Value);
}
std::string TQORFormatSettingsSection::DecimalSeparator() const {
    return FSettings->DecimalSeparator();
}
void TQORFormatSettingsSection::SetDecimalSeparator(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetDecimalSeparator, Value);
}
std::string TQORFormatSettingsSection::DateSeparator() const {
    return FSettings->DateSeparator();
}
void TQORFormatSettingsSection::SetDateSeparator(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetDateSeparator, Value);
}
std::string TQORFormatSettingsSection::TimeSeparator() const {
    return FSettings->TimeSeparator();
}
void TQORFormatSettingsSection::SetTimeSeparator(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetTimeSeparator, Value);
}
std::string TQORFormatSettingsSection::ListSeparator() const {
    return FSettings->ListSeparator();
}
void TQORFormatSettingsSection::SetListSeparator(const std::string& Value) {
    WriteField<const std::string&>(&TQORFormatSettings::SetListSeparator, Value);
}
TQORCurrencyFormat TQORFormatSettingsSection::CurrencyFormat() const {
    return FSettings->CurrencyFormat();
}
void TQORFormatSettingsSection::SetCurrencyFormat(TQORCurrencyFormat Value) {
    WriteField(&TQORFormatSettings::SetCurrencyFormat, Value);
}
TNegativeCurrencyFormat TQORFormatSettingsSection::NegCurrencyFormat() const {
    return FSettings->NegCurrencyFormat();
}
void TQORFormatSettingsSection::SetNegCurrencyFormat(TNegativeCurrencyFormat Value) {
    WriteField(&TQORFormatSettings::SetNegCurrencyFormat, Value);
}
std::uint16_t TQORFormatSettingsSection::TwoDigitYearCenturyWindow() const {
    return FSettings->TwoDigitYearCenturyWindow();
}
void TQORFormatSettingsSection::SetTwoDigitYearCenturyWindow(std::uint16_t Value) {
    WriteField(&TQORFormatSettings::SetTwoDigitYearCenturyWindow, Value);
}

// ---------------------------------------------------------------------------------------------------------

TQORNullSection::TQORNullSection() : FNullFormatter(std::make_unique<TQORNullFormatter>()) {}

TQORNullSection::~TQORNullSection() = default;

// As in the format-settings section, Reset always fires Change.
void TQORNullSection::Reset() {
    TQORBaseSection::Reset();
    FNullFormatter->Reset();
    Change();
}

std::string TQORNullSection::NullStr() const {
    return FNullFormatter->NullStr();
}

void TQORNullSection::SetNullStr(const std::string& Value) {
    if (Value != FNullFormatter->NullStr()) {
        FNullFormatter->SetNullStr(Value);
        Change();
    }
}

bool TQORNullSection::NullStrStored() const {
    // The comparison is exact against TQORNullFormatter::DefaultNullStr(), so only a null text
    // that differs from it counts as stored.
    return FNullFormatter->NullStr() != TQORNullFormatter::DefaultNullStr();
}

bool TQORNullSection::BlankWhenNull() const {
    return FNullFormatter->BlankWhenNull();
}

void TQORNullSection::SetBlankWhenNull(bool Value) {
    WriteOption(FNullFormatter.get(), &TQORNullFormatter::BlankWhenNull, &TQORNullFormatter::SetBlankWhenNull,
                Value);
}

// ---------------------------------------------------------------------------------------------------------

TQORDataFormatterSection::TQORDataFormatterSection(std::unique_ptr<TQORBaseDataFormatter> Formatter)
    : FFormatter(std::move(Formatter)) {}

TQORDataFormatterSection::~TQORDataFormatterSection() = default;

// Reset fires Change whatever the formatter held before.
void TQORDataFormatterSection::Reset() {
    TQORBaseSection::Reset();
    FFormatter->Reset();
    Change();
}

TFormatSettings TQORDataFormatterSection::CustomSettings() const {
    // Returns a copy of the record held by the formatter's custom settings, not a reference to it.
    return FFormatter->CustomSettings()->FormatSettings();
}

void TQORDataFormatterSection::SetCustomSettings(const TFormatSettings& Value) {
    // Skipping equal records means a section already holding the shared record fires no Change
    // when TQORFormatter::FormatSettingsChanged spreads it.
    if (Value != FFormatter->CustomSettings()->FormatSettings()) {
        FFormatter->CustomSettings()->SetFormatSettings(Value);
        Change();
    }
}

// The event lives on the formatter, not on the section; the section only forwards it.
const TQORFormatSettingsEvent& TQORDataFormatterSection::OnCustomFormatting() const {
    return FFormatter->OnCustomFormatting;
}

void TQORDataFormatterSection::SetOnCustomFormatting(TQORFormatSettingsEvent Value) {
    // Replacing the callback fires no Change; TQORFormatter installs its provider here and clears
    // it with nullptr before freeing the section.
    FFormatter->OnCustomFormatting = std::move(Value);
}

// ---------------------------------------------------------------------------------------------------------

TQORIntegerSection::TQORIntegerSection() : TQORIntegerSection(std::make_unique<TQORIntegerFormatter>()) {}

// The base owns the formatter; this class and the derived ones observe it with its full type.
TQORIntegerSection::TQORIntegerSection(std::unique_ptr<TQORIntegerFormatter> Formatter)
    : TQORDataFormatterSection(std::move(Formatter)),
      FIntegerFormatter(static_cast<TQORIntegerFormatter*>(DataFormatter())) {}

bool TQORIntegerSection::BlankWhenZero() const {
    return FIntegerFormatter->BlankWhenZero();
}
void TQORIntegerSection::SetBlankWhenZero(bool Value) {
    // BlankWhenZero and its setter are members of TQORBaseDataFormatter, so the object type is
    // named to match and the TQORIntegerFormatter pointer converts to that base.
    WriteOption<TQORBaseDataFormatter>(FIntegerFormatter, &TQORBaseDataFormatter::BlankWhenZero,
                                       &TQORBaseDataFormatter::SetBlankWhenZero, Value);
}
bool TQORIntegerSection::ShowPlusSign() const {
    return FIntegerFormatter->ShowPlusSign();
}
void TQORIntegerSection::SetShowPlusSign(bool Value) {
    WriteOption(FIntegerFormatter, &TQORIntegerFormatter::ShowPlusSign,
                &TQORIntegerFormatter::SetShowPlusSign, Value);
}
bool TQORIntegerSection::ShowThousands() const {
    return FIntegerFormatter->ShowThousands();
}
void TQORIntegerSection::SetShowThousands(bool Value) {
    WriteOption(FIntegerFormatter, &TQORIntegerFormatter::ShowThousands,
                &TQORIntegerFormatter::SetShowThousands, Value);
}
bool TQORIntegerSection::LakhFormatting() const {
    return FIntegerFormatter->LakhFormatting();
}
void TQORIntegerSection::SetLakhFormatting(bool Value) {
    WriteOption(FIntegerFormatter, &TQORIntegerFormatter::LakhFormatting,
                &TQORIntegerFormatter::SetLakhFormatting, Value);
}

// ---------------------------------------------------------------------------------------------------------

TQORFloatSection::TQORFloatSection()
    : TQORIntegerSection(std::make_unique<TQORFloatFormatter>()),
      FFloatFormatter(static_cast<TQORFloatFormatter*>(IntegerFormatter())) {}

// FFloatFormatter is the same object the base owns, cast from IntegerFormatter(), so float and
// integer options land on one formatter.
std::uint8_t TQORFloatSection::DecimalPlaces() const {
    return FFloatFormatter->DecimalPlaces();
}
void TQORFloatSection::SetDecimalPlaces(std::uint8_t Value) {
    WriteOption(FFloatFormatter, &TQORFloatFormatter::DecimalPlaces, &TQORFloatFormatter::SetDecimalPlaces,
                Value);
}
bool TQORFloatSection::TrimTrailingZeroes() const {
    return FFloatFormatter->TrimTrailingZeroes();
}
void TQORFloatSection::SetTrimTrailingZeroes(bool Value) {
    WriteOption(FFloatFormatter, &TQORFloatFormatter::TrimTrailingZeroes,
                &TQORFloatFormatter::SetTrimTrailingZeroes, Value);
}
bool TQORFloatSection::LeadingZeroes() const {
    return FFloatFormatter->LeadingZeroes();
}
void TQORFloatSection::SetLeadingZeroes(bool Value) {
    WriteOption(FFloatFormatter, &TQORFloatFormatter::LeadingZeroes, &TQORFloatFormatter::SetLeadingZeroes,
                Value);
}
bool TQORFloatSection::BracketsForNegative() const {
    return FFloatFormatter->BracketsForNegative();
}
void TQORFloatSection::SetBracketsForNegative(bool Value) {
    WriteOption(FFloatFormatter, &TQORFloatFormatter::BracketsForNegative,
                &TQORFloatFormatter::SetBracketsForNegative, Value);
}
bool TQORFloatSection::SciRange() const {
    return FFloatFormatter->SciRange();
}
void TQORFloatSection::SetSciRange(bool Value) {
    WriteOption(FFloatFormatter, &TQORFloatFormatter::SciRange, &TQORFloatFormatter::SetSciRange, Value);
}
double TQORFloatSection::SciMax() const {
    return FFloatFormatter->SciMax();
}
// The bounds compare tolerantly, so a change is whatever the formatter took.
void TQORFloatSection::SetSciMax(double Value) {
    // Example: if the formatter keeps its old bound, the value read back equals Before and no
    // Change fires, whatever Value was.
    const double Before = FFloatFormatter->SciMax();
    FFloatFormatter->SetSciMax(Value);
    if (FFloatFormatter->SciMax() != Before) {
        Change();
    }
}
double TQORFloatSection::SciMin() const {
    return FFloatFormatter->SciMin();
}
void TQORFloatSection::SetSciMin(double Value) {
    // Same read-back pattern as SetSciMax, for the lower bound.
    const double Before = FFloatFormatter->SciMin();
    FFloatFormatter->SetSciMin(Value);
    if (FFloatFormatter->SciMin() != Before) {
        Change();
    }
}
bool TQORFloatSection::SciMaxStored() const {
    // SameFloat against the default, so a bound within the tolerance of DefaultSciMax counts as
    // not stored.
    return !SameFloat(FFloatFormatter->SciMax(), TQORFloatFormatter::DefaultSciMax);
}
bool TQORFloatSection::SciMinStored() const {
    return !SameFloat(FFloatFormatter->SciMin(), TQORFloatFormatter::DefaultSciMin);
}

// ---------------------------------------------------------------------------------------------------------

TQORCurrencySection::TQORCurrencySection()
    : TQORIntegerSection(std::make_unique<TQORCurrencyFormatter>()),
      FCurrencyFormatter(static_cast<TQORCurrencyFormatter*>(IntegerFormatter())) {}

bool TQORCurrencySection::ShowCurrencySymbol() const {
    return FCurrencyFormatter->ShowCurrencySymbol();
}
void TQORCurrencySection::SetShowCurrencySymbol(bool Value) {
    WriteOption(FCurrencyFormatter, &TQORCurrencyFormatter::ShowCurrencySymbol,
                &TQORCurrencyFormatter::SetShowCurrencySymbol, Value);
}

// The percent section shares the integer base but has its own DecimalPlaces, read and written on
// the percent formatter.
TQORPercentSection::TQORPercentSection()
    : TQORIntegerSection(std::make_unique<TQORPercentFormatter>()),
      FPercentFormatter(static_cast<TQORPercentFormatter*>(IntegerFormatter())) {}

bool TQORPercentSection::ShowPercentSymbol() const {
    return FPercentFormatter->ShowPercentSymbol();
}
void TQORPercentSection::SetShowPercentSymbol(bool Value) {
    WriteOption(FPercentFormatter, &TQORPercentFormatter::ShowPercentSymbol,
                &TQORPercentFormatter::SetShowPercentSymbol, Value);
}
std::uint8_t TQORPercentSection::DecimalPlaces() const {
    return FPercentFormatter->DecimalPlaces();
}
void TQORPercentSection::SetDecimalPlaces(std::uint8_t Value) {
    WriteOption(FPercentFormatter, &TQORPercentFormatter::DecimalPlaces,
                &TQORPercentFormatter::SetDecimalPlaces, Value);
}

// The date section derives straight from the data section, so it has the custom-settings plumbing
// but none of the integer options.
TQORDateSection::TQORDateSection()
    : TQORDataFormatterSection(std::make_unique<TQORDateFormatter>()),
      FDateFormatter(static_cast<TQORDateFormatter*>(DataFormatter())) {}

// ---------------------------------------------------------------------------------------------------------

TQORFormatter::TQORFormatter()
    : FFormatSettings(std::make_unique<TQORFormatSettingsSection>()),
      FNullSettings(std::make_unique<TQORNullSection>()),
      FIntegerSettings(std::make_unique<TQORIntegerSection>()),
      FFloatSettings(std::make_unique<TQORFloatSection>()),
      FCurrencySettings(std::make_unique<TQORCurrencySection>()),
      FPercentSettings(std::make_unique<TQORPercentSection>()),
      FDateSettings(std::make_unique<TQORDateSection>()) {
    // One provider captures this and is shared by all five data sections; whatever record a
    // formatter asks with is overwritten by the shared format settings.
    const auto Provider = [this](TObject* Sender, TFormatSettings& Settings) {
        ProvideSettings(Sender, Settings);
    };
    for (TQORDataFormatterSection* Section : DataSections()) {
        Section->SetOnCustomFormatting(Provider);
    }
    // Every handler captures this, which is why the destructor drops them before the sections are
    // freed.
    FFormatSettings->OnChange = [this](TObject* Sender) { FormatSettingsChanged(Sender); };
    FNullSettings->OnChange = [this](TObject* Sender) { NullSettingsChanged(Sender); };
    FIntegerSettings->OnChange = [this](TObject* Sender) { IntegerSettingsChanged(Sender); };
    FFloatSettings->OnChange = [this](TObject* Sender) { FloatSettingsChanged(Sender); };
    FCurrencySettings->OnChange = [this](TObject* Sender) { CurrencySettingsChanged(Sender); };
    FPercentSettings->OnChange = [this](TObject* Sender) { PercentSettingsChanged(Sender); };
    FDateSettings->OnChange = [this](TObject* Sender) { DateSettingsChanged(Sender); };
}

TQORFormatter::~TQORFormatter() {
    // Cleared first, so nothing reaches outside listeners while the sections are torn down.
    OnChange = nullptr;
    // The formatter sections go first, newest first, then the null and format-settings sections.
    const auto Free = [](auto& Section) {
        // The section's callbacks capture this, so they are dropped before the section is
        // destroyed.
        Section->OnChange = nullptr;
        // if constexpr decides by the section's static type: only the five data sections have
        // SetOnCustomFormatting, and the branch is not compiled for the null and format-settings
        // sections.
        if constexpr (std::is_base_of_v<TQORDataFormatterSection,
                                        typename std::decay_t<decltype(*Section)>>) {
            Section->SetOnCustomFormatting(nullptr);
        }
        Section.reset();
    };
    Free(FDateSettings);
    Free(FPercentSettings);
    Free(FCurrencySettings);
    Free(FFloatSettings);
    Free(FIntegerSettings);
    Free(FNullSettings);
    Free(FFormatSettings);
}

// The order is fixed: Integer, Float, Currency, Percent, Date. The null and format-settings
// sections are left out because they hold no data formatter.
std::array<TQORDataFormatterSection*, 5> TQORFormatter::DataSections() const {
    return {FIntegerSettings.get(), FFloatSettings.get(), FCurrencySettings.get(), FPercentSettings.get(),
            FDateSettings.get()};
}

// Sender is ignored; every formatter receives a copy of the same record, replacing whatever
// Settings held.
void TQORFormatter::ProvideSettings(TObject*, TFormatSettings& Settings) const {
    Settings = FFormatSettings->FormatSettings();
}

TFormatSettings TQORFormatter::FormatSettingsRecord() const {
    return FFormatSettings->FormatSettings();
}

// These are non-owning pointers: each formatter belongs to its section and lives until the
// destructor frees that section.
TQORNullFormatter* TQORFormatter::NullFormatter() const {
    return FNullSettings->NullFormatter();
}
TQORIntegerFormatter* TQORFormatter::IntegerFormatter() const {
    return FIntegerSettings->IntegerFormatter();
}
TQORFloatFormatter* TQORFormatter::FloatFormatter() const {
    return FFloatSettings->FloatFormatter();
}
TQORCurrencyFormatter* TQORFormatter::CurrencyFormatter() const {
    return FCurrencySettings->CurrencyFormatter();
}
TQORPercentFormatter* TQORFormatter::PercentFormatter() const {
    return FPercentSettings->PercentFormatter();
}
TQORDateFormatter* TQORFormatter::DateFormatter() const {
    return FDateSettings->DateFormatter();
}

// The conversions go straight to the section formatters and use whatever options those hold at the
// time of the call.
std::string TQORFormatter::IntToStr(int Value) const {
    return IntegerFormatter()->IntToStr(Value);
}
int TQORFormatter::StrToInt(std::string_view ValueStr) const {
    return IntegerFormatter()->StrToInt(ValueStr);
}
std::string TQORFormatter::DoubleToStr(double Value) const {
    return FloatFormatter()->DoubleToStr(Value);
}
std::string TQORFormatter::DoubleToStr(double Value, std::uint8_t vDecimalPlaces) const {
    return FloatFormatter()->DoubleToStr(Value, vDecimalPlaces);
}
std::string TQORFormatter::ExtendedToStr(long double Value) const {
    return FloatFormatter()->ExtendedToStr(Value);
}
std::string TQORFormatter::ExtendedToStr(long double Value, std::uint8_t vDecimalPlaces) const {
    return FloatFormatter()->ExtendedToStr(Value, vDecimalPlaces);
}
std::string TQORFormatter::ExtendedToSciStr(long double Value) const {
    return FloatFormatter()->ExtendedToSciStr(Value);
}
std::string TQORFormatter::ExtendedToSciStr(long double Value, std::uint8_t vDecimalPlaces) const {
    return FloatFormatter()->ExtendedToSciStr(Value, vDecimalPlaces);
}
double TQORFormatter::StrToDouble(std::string_view ValueStr) const {
    return FloatFormatter()->StrToDouble(ValueStr);
}
long double TQORFormatter::StrToExtended(std::string_view ValueStr) const {
    return FloatFormatter()->StrToExtended(ValueStr);
}

// FLoading is cleared before NotifyChanged, so that notification already runs with loading off.
void TQORFormatter::Loaded() {
    FLoading = false;
    NotifyChanged();
}

// An unset event is skipped. The sender passed is always the formatter, never the section that
// changed.
void TQORFormatter::Fire(const TNotifyEvent& Event) {
    if (Event) {
        Event(this);
    }
}

void TQORFormatter::SectionChanged(const TNotifyEvent& Event) {
    // While Quiet() holds, nothing is notified or fired.
    if (Quiet()) {
        return;
    }
    // The order is NotifyChanged, then the section's own event, then the general OnChange.
    NotifyChanged();
    Fire(Event);
    Fire(OnChange);
}

void TQORFormatter::FormatSettingsChanged(TObject*) {
    // Quiet() also stops the spread below, so the data sections' custom settings are not updated
    // while it holds.
    if (Quiet()) {
        return;
    }
    NotifyChanged();
    const TFormatSettings& Settings = FFormatSettings->FormatSettings();
    // Trace: a DecimalSeparator write on the format section lands here, and each data section
    // whose custom record differs calls Change, so SectionChanged raises, for example,
    // OnIntegerSettingsChange and OnChange before OnFormatSettingsChange. With all five differing,
    // OnChange fires six times.
    for (TQORDataFormatterSection* Section : DataSections()) {
        Section->SetCustomSettings(Settings);
    }
    Fire(OnFormatSettingsChange);
    Fire(OnChange);
}

// This handler and the other four data handlers differ only in the event they hand to
// SectionChanged.
void TQORFormatter::NullSettingsChanged(TObject*) {
    SectionChanged(OnNullSettingsChange);
}
void TQORFormatter::IntegerSettingsChanged(TObject*) {
    SectionChanged(OnIntegerSettingsChange);
}
void TQORFormatter::FloatSettingsChanged(TObject*) {
    SectionChanged(OnFloatSettingsChange);
}
void TQORFormatter::CurrencySettingsChanged(TObject*) {
    SectionChanged(OnCurrencySettingsChange);
}
void TQORFormatter::PercentSettingsChanged(TObject*) {
    SectionChanged(OnPercentSettingsChange);
}
void TQORFormatter::DateSettingsChanged(TObject*) {
    SectionChanged(OnDateSettingsChange);
}

} // namespace qor
