// The format-settings record, the process settings read from the user's locale, the settings object every
// formatter owns, and the formatter base class with the settings-only null and date formatters.
#pragma once

#include "QOR.Classes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

enum TNegativeCurrencyFormat : int {
    ncfBracketsSymbolValue,
    ncfNegativeSymbolValue,
    ncfSymbolNegativeValue,
    ncfSymbolValueNegative,
    ncfBracketsValueSymbol,
    ncfNegativeValueSymbol,
    ncfValueNegativeSymbol,
    ncfValueSymbolNegative,
    ncfNegativeValueSpaceSymbol,
    ncfNegativeSymbolSpaceValue,
    ncfValueSpaceSymbolNegative,
    ncfSymbolSpaceValueNegative,
    ncfSymbolSpaceNegativeValue,
    ncfValueNegativeSpaceSymbol,
    ncfBracketsSymbolSpaceValue,
    ncfBracketsValueSpaceSymbol,
    ncfUnknown
};

// The regional formatting record. Texts are UTF-8: many locales group digits with a multi-byte character
// (a no-break space, for example), so even the separators are strings. A default-constructed record is
// the neutral English one (full stop, comma), which tests start from. Date and time formats use the
// platform's letters: d/dd/ddd/dddd, m/mm/mmm/mmmm (month), yy/yyyy, h/hh, n/nn (minutes), s/ss, AMPM.
struct TFormatSettings {
    std::string CurrencyString = "$";
    std::uint8_t CurrencyFormat = cfSymbolValue;
    std::uint8_t CurrencyDecimals = 2;
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string ListSeparator = ",";
    std::string ShortDateFormat = "m/d/yyyy";
    std::string LongDateFormat = "dddd, mmmm d, yyyy";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string ShortTimeFormat = "h:mm AMPM";
    std::string LongTimeFormat = "h:mm:ss AMPM";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    // Sunday first.
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    std::string ThousandSeparator = ",";
    std::string DecimalSeparator = ".";
    std::uint16_t TwoDigitYearCenturyWindow = 50;
    std::uint8_t NegCurrFormat = ncfNegativeSymbolValue;

    bool operator==(const TFormatSettings&) const = default;
};

// The process format settings: read once, at first use, from the user's POSIX locale (LC_ALL, LC_*, LANG),
// never from the C library's global locale. Never changed afterwards.
const TFormatSettings& ProcessFormatSettings();

// Fills Settings with the record of the named POSIX locale ("de_DE.UTF-8"); false, Settings untouched,
// when the system does not know the name.
bool FormatSettingsOfLocale(std::string_view LocaleName, TFormatSettings& Settings);

using TQORFormatSettingsEvent = std::function<void(TObject* Sender, TFormatSettings& CustomSettings)>;

// The record a formatter works with, either the process settings (UseRegional) or a custom one.
class TQORFormatSettings : public TQORBaseClass {
public:
    TQORFormatSettings();

    void Reset() override;

    const TFormatSettings& FormatSettings() const { return FSettings; }
    // A different record is copied and switches UseRegional off.
    void SetFormatSettings(const TFormatSettings& Value);
    bool UseRegional() const { return FUseRegional; }
    void SetUseRegional(bool Value);
    const std::string& LocaleName() const { return FLocaleName; }
    // Empty: back to the regional settings. A name the system does not know changes nothing.
    void SetLocaleName(const std::string& Value);

    // Field properties. Writes are ignored while UseRegional is on and send no notice.
    virtual std::string CurrencyString() const;
    virtual void SetCurrencyString(const std::string& Value);
    virtual std::uint8_t CurrencyDecimals() const;
    virtual void SetCurrencyDecimals(std::uint8_t Value);
    virtual std::string TimeAMString() const;
    virtual void SetTimeAMString(const std::string& Value);
    virtual std::string TimePMString() const;
    virtual void SetTimePMString(const std::string& Value);
    virtual std::string ShortDateFormat() const;
    virtual void SetShortDateFormat(const std::string& Value);
    virtual std::string LongDateFormat() const;
    virtual void SetLongDateFormat(const std::string& Value);
    virtual std::string ShortTimeFormat() const;
    virtual void SetShortTimeFormat(const std::string& Value);
    virtual std::string LongTimeFormat() const;
    virtual void SetLongTimeFormat(const std::string& Value);
    virtual std::string ThousandSeparator() const;
    virtual void SetThousandSeparator(const std::string& Value);
    virtual std::string DecimalSeparator() const;
    virtual void SetDecimalSeparator(const std::string& Value);
    virtual std::string DateSeparator() const;
    virtual void SetDateSeparator(const std::string& Value);
    virtual std::string TimeSeparator() const;
    virtual void SetTimeSeparator(const std::string& Value);
    virtual std::string ListSeparator() const;
    virtual void SetListSeparator(const std::string& Value);
    // cfUnknown when the stored byte is above 3.
    virtual TQORCurrencyFormat CurrencyFormat() const;
    virtual void SetCurrencyFormat(TQORCurrencyFormat Value);
    // ncfUnknown when the stored byte is above 15.
    virtual TNegativeCurrencyFormat NegCurrencyFormat() const;
    virtual void SetNegCurrencyFormat(TNegativeCurrencyFormat Value);
    virtual std::uint16_t TwoDigitYearCenturyWindow() const;
    virtual void SetTwoDigitYearCenturyWindow(std::uint16_t Value);

private:
    template <typename T> void SetField(T TFormatSettings::*Field, const T& Value);

    TFormatSettings FSettings;
    bool FUseRegional = true;
    std::string FLocaleName;
};

// Base of the formatters: owns its settings object and obtains the record of every call through
// EffectiveSettings, so an OnCustomFormatting handler can supply the record at the moment of the call.
class TQORBaseDataFormatter : public TQORBaseClass {
public:
    TQORBaseDataFormatter();
    ~TQORBaseDataFormatter() override;

    void Reset() override;

    TQORFormatSettings* CustomSettings() const { return FSettings.get(); }
    virtual bool BlankWhenZero() const { return FBlankWhenZero; }
    virtual void SetBlankWhenZero(bool Value);
    // The record OnCustomFormatting fills, or a copy of CustomSettings()->FormatSettings().
    virtual void EffectiveSettings(TFormatSettings& Settings) const;
    virtual bool UsingDefaults() const;

    TQORFormatSettingsEvent OnCustomFormatting;

protected:
    // The effective record, without a copy when no handler is set; a handler fills a fresh Scratch.
    const TFormatSettings& Settings(std::unique_ptr<TFormatSettings>& Scratch) const;
    // Stores a different value and sends one change notice.
    template <typename T> void SetOption(T& Field, T Value) {
        if (Field != Value) {
            Field = Value;
            NotifyChanged();
        }
    }

private:
    std::unique_ptr<TQORFormatSettings> FSettings;
    bool FBlankWhenZero = false;
};

// Settings only: the text shown for a null value.
class TQORNullFormatter : public TQORBaseClass {
public:
    TQORNullFormatter();

    void Reset() override;

    // Empty while BlankWhenNull is on.
    std::string NullStr() const;
    void SetNullStr(const std::string& Value);
    bool BlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);
    // The text NullStr takes on Reset ("<empty>" in the library default language).
    static std::string DefaultNullStr();

private:
    std::string FNullStr;
    bool FBlankWhenNull = false;
};

// Settings only: dates are not formatted by this system, but the formatter component keeps the date
// section's record in step with the others.
class TQORDateFormatter : public TQORBaseDataFormatter {
public:
    TQORDateFormatter();
};

} // namespace qor
