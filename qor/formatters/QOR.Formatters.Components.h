// The formatter component: one formatter of each kind behind persistent settings sections, one shared
// format-settings section, and change notices for the components that format through it.
#pragma once

#include "QOR.Formatters.Numeric.h"

#include <array>
#include <memory>
#include <string>

namespace qor {

// Section behaviour shared by every section: a write that changes a setting fires OnChange while Active.
class TQORFormatterSectionBase : public TQORBaseSection {
protected:
    template <typename Obj, typename T, typename V>
    void WriteOption(Obj* Target, T (Obj::*Get)() const, void (Obj::*Set)(T), V Value) {
        if ((Target->*Get)() != static_cast<T>(Value)) {
            (Target->*Set)(static_cast<T>(Value));
            Change();
        }
    }
};

// The one record the formatter component's formatters share.
class TQORFormatSettingsSection : public TQORFormatterSectionBase {
public:
    TQORFormatSettingsSection();
    ~TQORFormatSettingsSection() override;

    void Reset() override;

    const TFormatSettings& FormatSettings() const;
    void SetFormatSettings(const TFormatSettings& Value);
    bool UseRegional() const;
    void SetUseRegional(bool Value);
    // Not stored by the settings store; kept here for reading back.
    std::string LocaleName() const;
    void SetLocaleName(const std::string& Value);

    // Field properties (stored only while UseRegional is off); writes are ignored while it is on.
    std::string CurrencyString() const;
    void SetCurrencyString(const std::string& Value);
    std::uint8_t CurrencyDecimals() const;
    void SetCurrencyDecimals(std::uint8_t Value);
    std::string TimeAMString() const;
    void SetTimeAMString(const std::string& Value);
    std::string TimePMString() const;
    void SetTimePMString(const std::string& Value);
    std::string ShortDateFormat() const;
    void SetShortDateFormat(const std::string& Value);
    std::string LongDateFormat() const;
    void SetLongDateFormat(const std::string& Value);
    std::string ShortTimeFormat() const;
    void SetShortTimeFormat(const std::string& Value);
    std::string LongTimeFormat() const;
    void SetLongTimeFormat(const std::string& Value);
    std::string ThousandSeparator() const;
    void SetThousandSeparator(const std::string& Value);
    std::string DecimalSeparator() const;
    void SetDecimalSeparator(const std::string& Value);
    std::string DateSeparator() const;
    void SetDateSeparator(const std::string& Value);
    std::string TimeSeparator() const;
    void SetTimeSeparator(const std::string& Value);
    std::string ListSeparator() const;
    void SetListSeparator(const std::string& Value);
    TQORCurrencyFormat CurrencyFormat() const;
    void SetCurrencyFormat(TQORCurrencyFormat Value);
    TNegativeCurrencyFormat NegCurrencyFormat() const;
    void SetNegCurrencyFormat(TNegativeCurrencyFormat Value);
    std::uint16_t TwoDigitYearCenturyWindow() const;
    void SetTwoDigitYearCenturyWindow(std::uint16_t Value);

private:
    template <typename T> void WriteField(void (TQORFormatSettings::*Set)(T), T Value);

    std::unique_ptr<TQORFormatSettings> FSettings;
};

class TQORNullSection : public TQORFormatterSectionBase {
public:
    TQORNullSection();
    ~TQORNullSection() override;

    void Reset() override;

    std::string NullStr() const;
    void SetNullStr(const std::string& Value);
    // True when NullStr differs from the default text, so the store writes it.
    bool NullStrStored() const;
    bool BlankWhenNull() const;
    void SetBlankWhenNull(bool Value);

    TQORNullFormatter* NullFormatter() const { return FNullFormatter.get(); }

private:
    std::unique_ptr<TQORNullFormatter> FNullFormatter;
};

// A section that owns one data formatter and exposes its record and its OnCustomFormatting.
class TQORDataFormatterSection : public TQORFormatterSectionBase {
public:
    ~TQORDataFormatterSection() override;

    void Reset() override;

    // A copy of the formatter's own record.
    TFormatSettings CustomSettings() const;
    void SetCustomSettings(const TFormatSettings& Value);
    const TQORFormatSettingsEvent& OnCustomFormatting() const;
    void SetOnCustomFormatting(TQORFormatSettingsEvent Value);

protected:
    explicit TQORDataFormatterSection(std::unique_ptr<TQORBaseDataFormatter> Formatter);
    TQORBaseDataFormatter* DataFormatter() const { return FFormatter.get(); }

private:
    std::unique_ptr<TQORBaseDataFormatter> FFormatter;
};

// The options of an integer formatter. Derived numeric sections hand their own formatter to this base, so
// the inherited options act on it.
class TQORIntegerSection : public TQORDataFormatterSection {
public:
    TQORIntegerSection();

    bool BlankWhenZero() const;
    void SetBlankWhenZero(bool Value);
    bool ShowPlusSign() const;
    void SetShowPlusSign(bool Value);
    bool ShowThousands() const;
    void SetShowThousands(bool Value);
    bool LakhFormatting() const;
    void SetLakhFormatting(bool Value);

    TQORIntegerFormatter* IntegerFormatter() const { return FIntegerFormatter; }

protected:
    explicit TQORIntegerSection(std::unique_ptr<TQORIntegerFormatter> Formatter);

private:
    TQORIntegerFormatter* FIntegerFormatter; // owned by the base
};

class TQORFloatSection : public TQORIntegerSection {
public:
    TQORFloatSection();

    std::uint8_t DecimalPlaces() const;
    void SetDecimalPlaces(std::uint8_t Value);
    bool TrimTrailingZeroes() const;
    void SetTrimTrailingZeroes(bool Value);
    bool LeadingZeroes() const;
    void SetLeadingZeroes(bool Value);
    bool BracketsForNegative() const;
    void SetBracketsForNegative(bool Value);
    bool SciRange() const;
    void SetSciRange(bool Value);
    double SciMax() const;
    void SetSciMax(double Value);
    double SciMin() const;
    void SetSciMin(double Value);
    // True when the bound is not SameFloat with its default, so the store writes it.
    bool SciMaxStored() const;
    bool SciMinStored() const;

    TQORFloatFormatter* FloatFormatter() const { return FFloatFormatter; }

private:
    TQORFloatFormatter* FFloatFormatter; // owned by the base
};

class TQORCurrencySection : public TQORIntegerSection {
public:
    TQORCurrencySection();

    bool ShowCurrencySymbol() const;
    void SetShowCurrencySymbol(bool Value);

    TQORCurrencyFormatter* CurrencyFormatter() const { return FCurrencyFormatter; }

private:
    TQORCurrencyFormatter* FCurrencyFormatter; // owned by the base
};

class TQORPercentSection : public TQORIntegerSection {
public:
    // The stream default; the formatter itself resets to 2.
    static constexpr std::uint8_t StoredDefaultDecimalPlaces = 4;

    TQORPercentSection();

    bool ShowPercentSymbol() const;
    void SetShowPercentSymbol(bool Value);
    std::uint8_t DecimalPlaces() const;
    void SetDecimalPlaces(std::uint8_t Value);

    TQORPercentFormatter* PercentFormatter() const { return FPercentFormatter; }

private:
    TQORPercentFormatter* FPercentFormatter; // owned by the base
};

class TQORDateSection : public TQORDataFormatterSection {
public:
    TQORDateSection();

    TQORDateFormatter* DateFormatter() const { return FDateFormatter; }

private:
    TQORDateFormatter* FDateFormatter; // owned by the base
};

// The formatter component (the application's DefFormatter). Its formatters take their record from the
// format-settings section at every call; every effective change reaches the registered components as one
// change notice per change handler run.
class TQORFormatter : public TQORBaseComponent {
public:
    TQORFormatter();
    ~TQORFormatter() override;

    TQORFormatSettingsSection* FormatSettings() const { return FFormatSettings.get(); }
    TQORNullSection* NullSettings() const { return FNullSettings.get(); }
    TQORIntegerSection* IntegerSettings() const { return FIntegerSettings.get(); }
    TQORFloatSection* FloatSettings() const { return FFloatSettings.get(); }
    TQORCurrencySection* CurrencySettings() const { return FCurrencySettings.get(); }
    TQORPercentSection* PercentSettings() const { return FPercentSettings.get(); }
    TQORDateSection* DateSettings() const { return FDateSettings.get(); }

    // A copy of the format-settings section's record.
    TFormatSettings FormatSettingsRecord() const;
    // Owned by the sections; callers must not free them.
    TQORNullFormatter* NullFormatter() const;
    TQORIntegerFormatter* IntegerFormatter() const;
    TQORFloatFormatter* FloatFormatter() const;
    TQORCurrencyFormatter* CurrencyFormatter() const;
    TQORPercentFormatter* PercentFormatter() const;
    TQORDateFormatter* DateFormatter() const;

    std::string IntToStr(int Value) const;
    int StrToInt(std::string_view ValueStr) const;
    std::string DoubleToStr(double Value) const;
    std::string DoubleToStr(double Value, std::uint8_t vDecimalPlaces) const;
    std::string ExtendedToStr(long double Value) const;
    std::string ExtendedToStr(long double Value, std::uint8_t vDecimalPlaces) const;
    std::string ExtendedToSciStr(long double Value) const;
    std::string ExtendedToSciStr(long double Value, std::uint8_t vDecimalPlaces) const;
    double StrToDouble(std::string_view ValueStr) const;
    long double StrToExtended(std::string_view ValueStr) const;

    // Reading from a stream: changes between BeginLoading and Loaded fire no handlers; Loaded sends one
    // change notice.
    void BeginLoading() { FLoading = true; }
    bool Loading() const { return FLoading; }
    virtual void Loaded();

    TNotifyEvent OnFormatSettingsChange;
    TNotifyEvent OnNullSettingsChange;
    TNotifyEvent OnIntegerSettingsChange;
    TNotifyEvent OnFloatSettingsChange;
    TNotifyEvent OnCurrencySettingsChange;
    TNotifyEvent OnPercentSettingsChange;
    TNotifyEvent OnDateSettingsChange;
    TNotifyEvent OnChange;

protected:
    virtual void FormatSettingsChanged(TObject* Sender);
    virtual void NullSettingsChanged(TObject* Sender);
    virtual void IntegerSettingsChanged(TObject* Sender);
    virtual void FloatSettingsChanged(TObject* Sender);
    virtual void CurrencySettingsChanged(TObject* Sender);
    virtual void PercentSettingsChanged(TObject* Sender);
    virtual void DateSettingsChanged(TObject* Sender);

    bool FInUpdate = false;

private:
    bool Quiet() const { return FLoading || FInUpdate; }
    void SectionChanged(const TNotifyEvent& Event);
    void Fire(const TNotifyEvent& Event);
    void ProvideSettings(TObject* Sender, TFormatSettings& Settings) const;
    // The integer, float, currency, percent and date sections, in that order.
    std::array<TQORDataFormatterSection*, 5> DataSections() const;

    bool FLoading = false;
    std::unique_ptr<TQORFormatSettingsSection> FFormatSettings;
    std::unique_ptr<TQORNullSection> FNullSettings;
    std::unique_ptr<TQORIntegerSection> FIntegerSettings;
    std::unique_ptr<TQORFloatSection> FFloatSettings;
    std::unique_ptr<TQORCurrencySection> FCurrencySettings;
    std::unique_ptr<TQORPercentSection> FPercentSettings;
    std::unique_ptr<TQORDateSection> FDateSettings;
};

} // namespace qor
