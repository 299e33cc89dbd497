/*
 * Builds format-settings records from POSIX locales and keeps them in the settings and formatter
 * objects. ReadLocale turns the nl_langinfo items of an open locale into a TFormatSettings,
 * rewriting strftime date and time patterns into the record's field letters and deriving the
 * separators from them. ProcessFormatSettings reads the environment's locale once and caches it,
 * while FormatSettingsOfLocale reads a named one on each call. TQORFormatSettings holds a record
 * that follows the process record while UseRegional is on; its field setters only take effect once
 * UseRegional is off. TQORBaseDataFormatter owns one TQORFormatSettings and can route its record
 * through the OnCustomFormatting handler, and TQORNullFormatter holds the text shown for null.
 */
#include "QOR.Formatters.h"

#include "QOR.Resources.Globals.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

namespace qor {

namespace {

// Frees a POSIX locale object when the reader is done with it. Only the categories the record is read from
// are loaded: each is a file of its own, and a command-line tool pays for every one at every start.
class TLocaleHandle {
public:
    // With base locale_t{}, newlocale takes the categories outside the mask from the POSIX locale,
    // so items of other categories read through this handle come out as in "C". Failure leaves
    // FLocale at locale_t{}, which Valid and the destructor test.
    explicit TLocaleHandle(const char* Name)
        : FLocale(newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK | LC_TIME_MASK, Name, locale_t{})) {}
    ~TLocaleHandle() {
        if (FLocale != locale_t{}) {
            freelocale(FLocale);
        }
    }
    TLocaleHandle(const TLocaleHandle&) = delete;
    TLocaleHandle& operator=(const TLocaleHandle&) = delete;

    bool Valid() const { return FLocale != locale_t{}; }
    std::string Item(nl_item Id) const {
        // A null result becomes the empty string, so callers only ever test for emptiness.
        const char* Text = nl_langinfo_l(Id, FLocale);
        return Text != nullptr ? std::string(Text) : std::string();
    }

private:
    locale_t FLocale;
};

// The platform's letters for a strftime field; empty for the fields the record has no letter for.
std::string PlatformField(char Conversion) {
    // Padded and unpadded conversions map to two and one letters: %d gives "dd", %e gives "d", %H
    // gives "hh", %k gives "h". Composites such as %T expand to their whole field list.
    switch (Conversion) {
    case 'd':
        return "dd";
    case 'e':
        return "d";
    case 'm':
        return "mm";
    case 'y':
        return "yy";
    case 'Y':
    case 'G':
        return "yyyy";
    case 'b':
    case 'h':
        return "mmm";
    case 'B':
        return "mmmm";
    case 'a':
        return "ddd";
    case 'A':
        return "dddd";
    case 'H':
    case 'I':
        return "hh";
    case 'k':
    case 'l':
        return "h";
    case 'M':
        return "nn";
    case 'S':
        return "ss";
    case 'p':
    case 'P':
        return "AMPM";
    case 'T':
        return "hh:nn:ss";
    case 'R':
        return "hh:nn";
    case 'r':
        return "hh:nn:ss AMPM";
    case 'D':
        return "mm/dd/yy";
    case 'F':
        return "yyyy-mm-dd";
    case 'n':
    case 't':
        return " ";
    case '%':
        return "%";
    default:
        return "";
    }
}

// Rewrites a strftime pattern ("%d.%m.%Y") in the platform's letters ("dd.mm.yyyy").
std::string PlatformFormat(const std::string& Pattern) {
    std::string Result;
    for (size_t I = 0; I < Pattern.size(); ++I) {
        if (Pattern[I] != '%') {
            Result += Pattern[I];
            continue;
        }
        // Skip flags, width and the E/O modifiers: the record has no notation for them.
        ++I;
        // The flag is dropped, not honoured: "%-d" still gives "dd" and "%Ey" gives "yy". A
        // pattern ending in "%" or in flags alone adds nothing.
        while (I < Pattern.size() &&
               std::string_view("-_0^#EO123456789").find(Pattern[I]) != std::string_view::npos) {
            ++I;
        }
        if (I < Pattern.size()) {
            Result += PlatformField(Pattern[I]);
        }
    }
    return Result;
}

// The first character of a format that is not a field letter or a blank: its separator.
std::string SeparatorOf(const std::string& Format, const std::string& Fallback) {
    // "dd.mm.yyyy" gives "." and "hh:nn:ss AMPM" gives ":". A format of letters and blanks only,
    // or an empty one, gives Fallback.
    for (char C : Format) {
        const bool Letter = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
        if (!Letter && C != ' ') {
            return std::string(1, C);
        }
    }
    return Fallback;
}

// The short time format: the long one without its seconds field.
std::string WithoutSeconds(std::string Format, const std::string& Separator) {
    // Separator+"ss" is tried before separator+"s", and only the first match is erased: "hh:nn:ss
    // AMPM" gives "hh:nn AMPM". A format without seconds comes back unchanged.
    for (const std::string& Seconds : {Separator + "ss", Separator + "s"}) {
        if (const size_t At = Format.find(Seconds); At != std::string::npos) {
            Format.erase(At, Seconds.size());
            return Format;
        }
    }
    return Format;
}

// Reads the record of an open locale.
TFormatSettings ReadLocale(const TLocaleHandle& Locale) {
    TFormatSettings S;
    S.DecimalSeparator = Locale.Item(RADIXCHAR);
    // An empty radix still needs a mark, because every number routine splits on this separator.
    if (S.DecimalSeparator.empty()) {
        S.DecimalSeparator = ".";
    }
    S.ThousandSeparator = Locale.Item(THOUSEP);
    // The C locale groups with nothing; digit grouping still needs a mark, so take the monetary one or the
    // common one that does not clash with the decimal separator.
    if (S.ThousandSeparator.empty()) {
        S.ThousandSeparator = Locale.Item(MON_THOUSANDS_SEP);
    }
    if (S.ThousandSeparator.empty() || S.ThousandSeparator == S.DecimalSeparator) {
        S.ThousandSeparator = S.DecimalSeparator == "," ? "." : ",";
    }
    // Lists of numbers would be ambiguous with a comma decimal, so "1,5;2,5" uses ";" there.
    S.ListSeparator = S.DecimalSeparator == "," ? ";" : ",";

    // CRNCYSTR is the symbol preceded by "-" (before the value), "+" (after it) or "." (in place of the
    // radix).
    const std::string Currency = Locale.Item(CRNCYSTR);
    if (!Currency.empty()) {
        // substr(1) drops the position mark. Only "+" puts the symbol after the value; "-" and "."
        // both give cfSymbolValue.
        S.CurrencyString = Currency.substr(1);
        S.CurrencyFormat = Currency[0] == '+' ? cfValueSpaceSymbol : cfSymbolValue;
    } else {
        S.CurrencyString.clear();
    }
    // The item holds the count as a raw byte, not as a digit character. Any byte above 9 leaves
    // CurrencyDecimals as the default record has it.
    const std::string FracDigits = Locale.Item(__FRAC_DIGITS);
    if (!FracDigits.empty() && static_cast<unsigned char>(FracDigits[0]) <= 9) {
        S.CurrencyDecimals = static_cast<std::uint8_t>(FracDigits[0]);
    }

    S.ShortDateFormat = PlatformFormat(Locale.Item(D_FMT));
    S.DateSeparator = SeparatorOf(S.ShortDateFormat, "/");
    // For example "dd.mm.yyyy" gives "dddd, dd.mm.yyyy".
    S.LongDateFormat = "dddd, " + S.ShortDateFormat;
    S.LongTimeFormat = PlatformFormat(Locale.Item(T_FMT));
    S.TimeSeparator = SeparatorOf(S.LongTimeFormat, ":");
    S.ShortTimeFormat = WithoutSeconds(S.LongTimeFormat, S.TimeSeparator);
    S.TimeAMString = Locale.Item(AM_STR);
    S.TimePMString = Locale.Item(PM_STR);
    // Relies on ABMON_1..ABMON_12 and MON_1..MON_12 being consecutive nl_item values. The same
    // goes for the day items, where ABDAY_1 is Sunday, so index 0 is Sunday.
    for (int I = 0; I < 12; ++I) {
        S.ShortMonthNames[I] = Locale.Item(ABMON_1 + I);
        S.LongMonthNames[I] = Locale.Item(MON_1 + I);
    }
    for (int I = 0; I < 7; ++I) {
        S.ShortDayNames[I] = Locale.Item(ABDAY_1 + I);
        S.LongDayNames[I] = Locale.Item(DAY_1 + I);
    }
    return S;
}

// The chain is the environment's locale, then "C", then a default-constructed record if even "C"
// cannot be opened.
TFormatSettings ReadProcessSettings() {
    // "" is the user's locale from the environment; an environment naming a locale the system lacks
    // falls back to the neutral record.
    const TLocaleHandle Locale("");
    if (Locale.Valid()) {
        return ReadLocale(Locale);
    }
    const TLocaleHandle Neutral("C");
    return Neutral.Valid() ? ReadLocale(Neutral) : TFormatSettings{};
}

} // namespace

const TFormatSettings& ProcessFormatSettings() {
    // The static is initialised once, on the first call, so environment changes made after that
    // call are never seen.
    static const TFormatSettings Settings = ReadProcessSettings();
    return Settings;
}

// On false, Settings is left untouched.
bool FormatSettingsOfLocale(std::string_view LocaleName, TFormatSettings& Settings) {
    const std::string Name(LocaleName);
    // An empty name would mean "the environment's locale", not a locale of that name.
    if (Name.empty()) {
        return false;
    }
    const TLocaleHandle Locale(Name.c_str());
    if (!Locale.Valid()) {
        return false;
    }
    Settings = ReadLocale(Locale);
    return true;
}

// ---------------------------------------------------------------------------------------------------------

TQORFormatSettings::TQORFormatSettings() {
    // Qualified, so this class's Reset runs and not an override.
    TQORFormatSettings::Reset();
}

void TQORFormatSettings::Reset() {
    FUseRegional = true;
    FLocaleName.clear();
    FSettings = ProcessFormatSettings();
}

// An equal record changes nothing, not even UseRegional. Any difference turns UseRegional off, so
// later field setters take effect.
void TQORFormatSettings::SetFormatSettings(const TFormatSettings& Value) {
    if (Value != FSettings) {
        FSettings = Value;
        FUseRegional = false;
    }
}

// Switching off keeps the current record as the starting point for field edits. Switching on
// discards the edits and the locale name.
void TQORFormatSettings::SetUseRegional(bool Value) {
    if (Value == FUseRegional) {
        return;
    }
    FUseRegional = Value;
    if (Value) {
        // The regional record replaces the locale's, so the name no longer describes it.
        FLocaleName.clear();
        FSettings = ProcessFormatSettings();
    }
}

// A name the system cannot open is ignored and leaves every field as it was. The empty name means
// "back to regional".
void TQORFormatSettings::SetLocaleName(const std::string& Value) {
    if (Value == FLocaleName) {
        return;
    }
    if (Value.empty()) {
        SetUseRegional(true);
        return;
    }
    TFormatSettings Settings;
    if (!FormatSettingsOfLocale(Value, Settings)) {
        return;
    }
    // UseRegional is cleared here because SetFormatSettings leaves it as it is when the locale's
    // record equals the current one.
    FUseRegional = false;
    FLocaleName = Value;
    SetFormatSettings(Settings);
}

// While UseRegional is on, a field edit is silently dropped, so the record always equals the
// process record then.
template <typename T> void TQORFormatSettings::SetField(T TFormatSettings::*Field, const T& Value) {
    if (!FUseRegional && FSettings.*Field != Value) {
        FSettings.*Field = Value;
    }
}

std::string TQORFormatSettings::CurrencyString() const {
    return FSettings.CurrencyString;
}
void TQORFormatSettings::SetCurrencyString(const std::string& Value) {
    SetField(&TFormatSettings::CurrencyString, Value);
}
std::uint8_t TQORFormatSettings::CurrencyDecimals() const {
    return FSettings.CurrencyDecimals;
}
void TQORFormatSettings::SetCurrencyDecimals(std::uint8_t Value) {
    SetField(&TFormatSettings::CurrencyDecimals, Value);
}
std::string TQORFormatSettings::TimeAMString() const {
    return FSettings.TimeAMString;
}
void TQORFormatSettings::SetTimeAMString(const std::string& Value) {
    SetField(&TFormatSettings::TimeAMString, Value);
}
std::string TQORFormatSettings::TimePMString() const {
    return FSettings.TimePMString;
}
void TQORFormatSettings::SetTimePMString(const std::string& Value) {
    SetField(&TFormatSettings::TimePMString, Value);
}
std::string TQORFormatSettings::ShortDateFormat() const {
    return FSettings.ShortDateFormat;
}
void TQORFormatSettings::SetShortDateFormat(const std::string& Value) {
    SetField(&TFormatSettings::ShortDateFormat, Value);
}
std::string TQORFormatSettings::LongDateFormat() const {
    return FSettings.LongDateFormat;
}
void TQORFormatSettings::SetLongDateFormat(const std::string& Value) {
    SetField(&TFormatSettings::LongDateFormat, Value);
}
std::string TQORFormatSettings::ShortTimeFormat() const {
    return FSettings.ShortTimeFormat;
}
void TQORFormatSettings::SetShortTimeFormat(const std::string& Value) {
    SetField(&TFormatSettings::ShortTimeFormat, Value);
}
std::string TQORFormatSettings::LongTimeFormat() const {
    return FSettings.LongTimeFormat;
}
void TQORFormatSettings::SetLongTimeFormat(const std::string& Value) {
    SetField(&TFormatSettings::LongTimeFormat, Value);
}
std::string TQORFormatSettings::ThousandSeparator() const {
    return FSettings.ThousandSeparator;
}
void TQORFormatSettings::SetThousandSeparator(const std::string& Value) {
    SetField(&TFormatSettings::ThousandSeparator, Value);
}
std::string TQORFormatSettings::DecimalSeparator() const {
    return FSettings.DecimalSeparator;
}
void TQORFormatSettings::SetDecimalSeparator(const std::string& Value) {
    SetField(&TFormatSettings::DecimalSeparator, Value);
}
std::string TQORFormatSettings::DateSeparator() const {
    return FSettings.DateSeparator;
}
void TQORFormatSettings::SetDateSeparator(const std::string& Value) {
    SetField(&TFormatSettings::DateSeparator, Value);
}
std::string TQORFormatSettings::TimeSeparator() const {
    return FSettings.TimeSeparator;
}
void TQORFormatSettings::SetTimeSeparator(const std::string& Value) {
    SetField(&TFormatSettings::TimeSeparator, Value);
}
std::string TQORFormatSettings::ListSeparator() const {
    return FSettings.ListSeparator;
}
void TQORFormatSettings::SetListSeparator(const std::string& Value) {
    SetField(&TFormatSettings::ListSeparator, Value);
}

// Bytes beyond the last known value map to cfUnknown, so an out-of-range byte never becomes an
// invalid enum.
TQORCurrencyFormat TQORFormatSettings::CurrencyFormat() const {
    return FSettings.CurrencyFormat > cfValueSpaceSymbol
               ? cfUnknown
               : static_cast<TQORCurrencyFormat>(FSettings.CurrencyFormat);
}
void TQORFormatSettings::SetCurrencyFormat(TQORCurrencyFormat Value) {
    SetField(&TFormatSettings::CurrencyFormat, static_cast<std::uint8_t>(Value));
}
TNegativeCurrencyFormat TQORFormatSettings::NegCurrencyFormat() const {
    return FSettings.NegCurrFormat > ncfBracketsValueSpaceSymbol
               ? ncfUnknown
               : static_cast<TNegativeCurrencyFormat>(FSettings.NegCurrFormat);
}
void TQORFormatSettings::SetNegCurrencyFormat(TNegativeCurrencyFormat Value) {
    SetField(&TFormatSettings::NegCurrFormat, static_cast<std::uint8_t>(Value));
}
std::uint16_t TQORFormatSettings::TwoDigitYearCenturyWindow() const {
    return FSettings.TwoDigitYearCenturyWindow;
}
void TQORFormatSettings::SetTwoDigitYearCenturyWindow(std::uint16_t Value) {
    SetField(&TFormatSettings::TwoDigitYearCenturyWindow, Value);
}

// ---------------------------------------------------------------------------------------------------------

TQORBaseDataFormatter::TQORBaseDataFormatter() : FSettings(std::make_unique<TQORFormatSettings>()) {
    // Qualified, so the base Reset runs during construction, before any derived state exists.
    TQORBaseDataFormatter::Reset();
}

// Listeners hear of the destruction while the settings still exist.
TQORBaseDataFormatter::~TQORBaseDataFormatter() {
    Finalize();
}

// Restores the process record through SetFormatSettings. When the stored record differed, that
// path also leaves UseRegional off.
void TQORBaseDataFormatter::Reset() {
    SetBlankWhenZero(false);
    FSettings->SetFormatSettings(ProcessFormatSettings());
}

void TQORBaseDataFormatter::SetBlankWhenZero(bool Value) {
    SetOption(FBlankWhenZero, Value);
}

// Copies the record into Settings, so the scratch record may end with this call.
void TQORBaseDataFormatter::EffectiveSettings(TFormatSettings& Settings) const {
    std::unique_ptr<TFormatSettings> Scratch;
    Settings = this->Settings(Scratch);
}

// With a handler set, the returned reference points into Scratch, so the caller must keep Scratch
// alive while using it. The handler fills a default-constructed record and never sees the stored
// one.
const TFormatSettings& TQORBaseDataFormatter::Settings(std::unique_ptr<TFormatSettings>& Scratch) const {
    if (!OnCustomFormatting) {
        return FSettings->FormatSettings();
    }
    // The handler is told which formatter asks; it may not change the formatter.
    Scratch = std::make_unique<TFormatSettings>();
    OnCustomFormatting(const_cast<TQORBaseDataFormatter*>(this), *Scratch);
    return *Scratch;
}

// Compares the stored record only, not the UseRegional flag or the locale name. A locale whose
// record matches the process one therefore still counts as default.
bool TQORBaseDataFormatter::UsingDefaults() const {
    return !FBlankWhenZero && FSettings->FormatSettings() == ProcessFormatSettings();
}

// ---------------------------------------------------------------------------------------------------------

TQORNullFormatter::TQORNullFormatter() {
    TQORNullFormatter::Reset();
}

void TQORNullFormatter::Reset() {
    // The default null text comes from the global string table.
    FNullStr = DefaultNullStr();
    FBlankWhenNull = false;
}

std::string TQORNullFormatter::DefaultNullStr() {
    return GetGlobalString(egtEmpty);
}

// FNullStr is kept while BlankWhenNull is on, so switching that option off brings the old text
// back.
std::string TQORNullFormatter::NullStr() const {
    return FBlankWhenNull ? std::string() : FNullStr;
}

// Listeners are notified only on a real change; setting the same text twice notifies once.
void TQORNullFormatter::SetNullStr(const std::string& Value) {
    if (Value != FNullStr) {
        FNullStr = Value;
        NotifyChanged();
    }
}

void TQORNullFormatter::SetBlankWhenNull(bool Value) {
    if (Value != FBlankWhenNull) {
        FBlankWhenNull = Value;
        NotifyChanged();
    }
}

TQORDateFormatter::TQORDateFormatter() = default;

} // namespace qor
