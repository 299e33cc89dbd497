/*
 * Declares every stored preference once, as a table of rows, and drives loading, saving, resetting
 * and presets from that table. Each row gives a key, a value type, a default, an optional
 * acceptance check, a page and a load step, and binds to its holder. The holder is either a field
 * of TRevizuPreferences or a getter and setter pair on the formatter's float section, the UI
 * colour settings or the calculator, reached through TPreferenceHolders. Loading runs the rows in
 * load-step order and then reads the hidden-unit and recent-conversion sections; saving runs the
 * rows in declaration order. When a keyring is given, the proxy password is kept there and the
 * file holds an empty text.
 */
#include "General.Preferences.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Math.Globals.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <type_traits>

namespace revizu {

using namespace qor;

namespace {

// ---------------------------------------------------------------------------------------------------------
// Bindings: how a row reaches its holder

// The alternative of TPreferenceValue that holds a value of type T.
template <typename T> struct TValueOf { using Type = T; };
// Byte-sized fields travel in TPreferenceValue as int; FromValue narrows them back with
// static_cast.
template <> struct TValueOf<std::uint8_t> { using Type = int; };

template <typename T> TPreferenceValue ToValue(const T& Value) {
    return typename TValueOf<T>::Type(Value);
}

// std::get throws std::bad_variant_access when the value holds another alternative, so a row's
// Type must match the type of the field or getter it binds.
template <typename T> T FromValue(const TPreferenceValue& Value) {
    return static_cast<T>(std::get<typename TValueOf<T>::Type>(Value));
}

// Member is a template argument, so the lambdas capture nothing and convert to the plain function
// pointers of the binding; T is the field's own type, which Set narrows back to.
template <auto Member> TPreferenceBinding Variable() {
    using T = std::remove_reference_t<decltype(std::declval<TRevizuPreferences&>().*Member)>;
    // These bindings use Holders.Values only, which is why the constructor can call them with
    // every other holder left null.
    return {.Holder = phVariable,
            .Get = [](const TPreferenceHolders& Holders) { return ToValue(Holders.Values->*Member); },
            .Set = [](const TPreferenceHolders& Holders,
                      const TPreferenceValue& Value) { Holders.Values->*Member = FromValue<T>(Value); }};
}

TQORFloatSection* FloatSettings(const TPreferenceHolders& Holders) {
    return Holders.Formatter->FloatSettings();
}
TQORColorSettings* ColorSettings(const TPreferenceHolders& Holders) {
    return Holders.UICtrl->ColorSettings();
}
TQORCalculator* Calculator(const TPreferenceHolders& Holders) {
    return Holders.Calculator;
}

// Overloads picked by the accessor's return type, so Property learns from Object alone which
// holder a row needs.
constexpr TPreferenceHolder HolderOf(TQORFloatSection* (*)(const TPreferenceHolders&)) {
    return phFormatter;
}
constexpr TPreferenceHolder HolderOf(TQORColorSettings* (*)(const TPreferenceHolders&)) {
    return phUICtrl;
}
constexpr TPreferenceHolder HolderOf(TQORCalculator* (*)(const TPreferenceHolders&)) {
    return phCalculator;
}

// A property of a shared component: Object finds the component (or its section) among the holders.
template <auto Object, auto Getter, auto Setter> TPreferenceBinding Property() {
    using T = std::remove_cvref_t<decltype((Object(std::declval<const TPreferenceHolders&>())->*Getter)())>;
    // T is the getter's result without const or reference, so the setter receives the type the
    // getter yields. Object runs on every Get and Set, so the component is found anew from the
    // holders each time.
    return {.Holder = HolderOf(Object),
            .Get = [](const TPreferenceHolders& Holders) { return ToValue((Object(Holders)->*Getter)()); },
            .Set = [](const TPreferenceHolders& Holders,
                      const TPreferenceValue& Value) { (Object(Holders)->*Setter)(FromValue<T>(Value)); }};
}

// ---------------------------------------------------------------------------------------------------------
// Acceptance rules of values read

template <int Min, int Max> bool Within(const TPreferenceValue& Value) {
    // Only for rows whose value is an int (ptInteger, ptByte, ptLowByte); any other alternative
    // makes std::get throw.
    const int Number = std::get<int>(Value);
    return Number >= Min && Number <= Max;
}

// An empty text is refused, so a blank entry in the file keeps the font already set.
bool NotEmpty(const TPreferenceValue& Value) {
    return !std::get<std::string>(Value).empty();
}

// Refuses negative reals; non-finite values have already been dropped by ReadRow.
bool NotNegative(const TPreferenceValue& Value) {
    return std::get<double>(Value) >= 0;
}

// Used through DefaultFrom, so the font rows default to the factory font recorded by
// SetFactoryFont rather than to their fixed empty or zero Default.
TPreferenceValue FactoryFont(const TRevizuPreferences& Values) {
    return Values.FactoryFont;
}
TPreferenceValue FactoryFontSize(const TRevizuPreferences& Values) {
    return Values.FactoryFontSize;
}

// ---------------------------------------------------------------------------------------------------------
// The declaration, in the order of the store file. Preferences held in components take the component's
// own default where it has one.

using P = TRevizuPreferences;

// A function-local static that is built on the first call and then shared. The array size, 52, is
// written twice and must equal the number of rows.
const std::array<TPreferenceRow, 52>& Rows() {
    static const std::array<TPreferenceRow, 52> Declaration = {{
        {.Key = "Language",
         .Type = ptInteger,
         .Default = 0,
         .Bind = Variable<&P::Language>(),
         .Accept = Within<0, 1>,
         .Page = pgUserInterface},
        {.Key = "Hint State",
         .Type = ptInteger,
         .Default = 1,
         .Bind = Variable<&P::HintState>(),
         .Page = pgToolTips},
        // The ranges of the tool-tip page's spin edits.
        {.Key = "Hint Pause",
         .Type = ptInteger,
         .Default = 500,
         .Bind = Variable<&P::HintPause>(),
         .Accept = Within<0, 10000>,
         .Page = pgToolTips},
        {.Key = "Hint Hide Pause",
         .Type = ptInteger,
         .Default = 2500,
         .Bind = Variable<&P::HintHidePause>(),
         .Accept = Within<0, 50000>,
         .Page = pgToolTips},
        {.Key = "Hint Short Pause",
         .Type = ptInteger,
         .Default = 50,
         .Bind = Variable<&P::HintShortPause>(),
         .Accept = Within<0, 10000>,
         .Page = pgToolTips},
        {.Key = "Modules Collapsed",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Variable<&P::ModulesCollapsed>()},
        {.Key = "Hide MCM", .Type = ptBoolean, .Default = false, .Bind = Variable<&P::HideMCM>()},
        {.Key = "Show Abbrev", .Type = ptBoolean, .Default = true, .Bind = Variable<&P::ShowAbbrev>()},
        {.Key = "Window State", .Type = ptLowByte, .Default = 0, .Bind = Variable<&P::WindowState>()},
        {.Key = "Window Left", .Type = ptInteger, .Default = 0, .Bind = Variable<&P::WindowLeft>()},
        {.Key = "Window Top", .Type = ptInteger, .Default = 0, .Bind = Variable<&P::WindowTop>()},
        {.Key = "Window Width", .Type = ptInteger, .Default = 0, .Bind = Variable<&P::WindowWidth>()},
        {.Key = "Window Height", .Type = ptInteger, .Default = 0, .Bind = Variable<&P::WindowHeight>()},
        {.Key = "Window Style",
         .Type = ptInteger,
         .Default = 0,
         .Bind = Variable<&P::WindowStyle>(),
         .Accept = Within<0, FollowDesktopStyle>,
         .Page = pgUserInterface},
        {.Key = "Font",
         .Type = ptString,
         .Default = std::string(),
         .Bind = Variable<&P::Font>(),
         .Accept = NotEmpty,
         .DefaultFrom = FactoryFont,
         .Page = pgUserInterface},
        {.Key = "FontSize",
         .Type = ptInteger,
         .Default = 0,
         .Bind = Variable<&P::FontSize>(),
         .Accept = Within<1, 100>,
         .DefaultFrom = FactoryFontSize,
         .Page = pgUserInterface},
        // The navigation bar has four panel buttons.
        {.Key = "NavBar Splitter",
         .Type = ptInteger,
         .Default = 4,
         .Bind = Variable<&P::NavBarSplitter>(),
         .Accept = Within<0, 4>},
        {.Key = "FavBar Splitter", .Type = ptInteger, .Default = 1, .Bind = Variable<&P::FavBarSplitter>()},
        {.Key = "Read Only Color",
         .Type = ptColor,
         .Default = TQORColorOptions{}.ReadOnlyColor,
         .Bind = Property<ColorSettings, &TQORColorSettings::ReadOnlyColor,
                          &TQORColorSettings::SetReadOnlyColor>(),
         .Page = pgUserInterface},
        {.Key = "On Focus Color",
         .Type = ptColor,
         .Default = TQORColorOptions{}.FocusColor,
         .Bind = Property<ColorSettings, &TQORColorSettings::FocusColor, &TQORColorSettings::SetFocusColor>(),
         .Page = pgUserInterface},
        {.Key = "Hot Color",
         .Type = ptColor,
         .Default = TQORColorOptions{}.HotColor,
         .Bind = Property<ColorSettings, &TQORColorSettings::HotColor, &TQORColorSettings::SetHotColor>(),
         .Page = pgUserInterface},
        {.Key = "Measurements Index",
         .Type = ptInteger,
         .Default = 0,
         .Bind = Variable<&P::MeasurementsIndex>()},
        {.Key = "From List Index", .Type = ptInteger, .Default = 0, .Bind = Variable<&P::FromListIndex>()},
        {.Key = "To List Index", .Type = ptInteger, .Default = 0, .Bind = Variable<&P::ToListIndex>()},
        {.Key = "Decimal Places",
         .Type = ptByte,
         .Default = int{TQORFloatFormatter::DefaultDecimalPlaces},
         .Bind =
             Property<FloatSettings, &TQORFloatSection::DecimalPlaces, &TQORFloatSection::SetDecimalPlaces>(),
         .LoadStep = lsDecimals},
        {.Key = "Use Radians", .Type = ptBoolean, .Default = false, .Bind = Variable<&P::UseRadians>()},
        {.Key = "Trim Trailing Zeroes",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Property<FloatSettings, &TQORFloatSection::TrimTrailingZeroes,
                          &TQORFloatSection::SetTrimTrailingZeroes>(),
         .Page = pgUserInterface},
        {.Key = "Leading Zeroes",
         .Type = ptBoolean,
         .Default = false,
         .Bind =
             Property<FloatSettings, &TQORFloatSection::LeadingZeroes, &TQORFloatSection::SetLeadingZeroes>(),
         .Page = pgUserInterface},
        {.Key = "Show Thousands",
         .Type = ptBoolean,
         .Default = true,
         .Bind =
             Property<FloatSettings, &TQORFloatSection::ShowThousands, &TQORFloatSection::SetShowThousands>(),
         .Page = pgUserInterface},
        {.Key = "Lakh Formatting",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Property<FloatSettings, &TQORFloatSection::LakhFormatting,
                          &TQORFloatSection::SetLakhFormatting>(),
         .Page = pgUserInterface},
        {.Key = "Prefix Functions",
         .Type = ptBoolean,
         .Default = true,
         .Bind =
             Property<Calculator, &TQORCalculator::PrefixFunctions, &TQORCalculator::SetPrefixFunctions>(),
         .Page = pgUserInterface,
         .LoadStep = lsCalculator,
         .DefaultWhenUnread = true},
        {.Key = "Precedence",
         .Type = ptBoolean,
         .Default = true,
         .Bind = Property<Calculator, &TQORCalculator::Precedence, &TQORCalculator::SetPrecedence>(),
         .Page = pgUserInterface,
         .LoadStep = lsCalculator,
         .DefaultWhenUnread = true},
        {.Key = "SciMax",
         .Type = ptReal,
         .Default = TQORFloatFormatter::DefaultSciMax,
         .Bind = Property<FloatSettings, &TQORFloatSection::SciMax, &TQORFloatSection::SetSciMax>(),
         .Accept = NotNegative,
         .Page = pgUserInterface,
         .LoadStep = lsOthers},
        {.Key = "SciMin",
         .Type = ptReal,
         .Default = TQORFloatFormatter::DefaultSciMin,
         .Bind = Property<FloatSettings, &TQORFloatSection::SciMin, &TQORFloatSection::SetSciMin>(),
         .Accept = NotNegative,
         .Page = pgUserInterface,
         .LoadStep = lsOthers},
        {.Key = "DMS Leading Zeroes",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Variable<&P::DMSLeadingZeroes>(),
         .LoadStep = lsOthers},
        {.Key = "Printer Font",
         .Type = ptString,
         .Default = std::string("Arial"),
         .Bind = Variable<&P::PrinterFont>(),
         .Accept = NotEmpty,
         .Page = pgPrinting,
         .LoadStep = lsOthers},
        {.Key = "Printer FontSize",
         .Type = ptInteger,
         .Default = 10,
         .Bind = Variable<&P::PrinterFontSize>(),
         .Accept = Within<1, 100>,
         .Page = pgPrinting,
         .LoadStep = lsOthers},
        {.Key = "Margin Top",
         .Type = ptInteger,
         .Default = 50,
         .Bind = Variable<&P::MarginTop>(),
         .Accept = Within<0, INT_MAX>,
         .Page = pgPrinting,
         .LoadStep = lsOthers},
        {.Key = "Margin Bottom",
         .Type = ptInteger,
         .Default = 50,
         .Bind = Variable<&P::MarginBottom>(),
         .Accept = Within<0, INT_MAX>,
         .Page = pgPrinting,
         .LoadStep = lsOthers},
        {.Key = "Margin Left",
         .Type = ptInteger,
         .Default = 50,
         .Bind = Variable<&P::MarginLeft>(),
         .Accept = Within<0, INT_MAX>,
         .Page = pgPrinting,
         .LoadStep = lsOthers},
        {.Key = "Hide Log",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Variable<&P::HideLog>(),
         .LoadStep = lsOthers},
        {.Key = "Log Lines",
         .Type = ptInteger,
         .Default = 4,
         .Bind = Variable<&P::LogLines>(),
         .LoadStep = lsOthers},
        {.Key = "Update Check",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Variable<&P::UpdateCheck>(),
         .Page = pgUpdates,
         .LoadStep = lsOthers},
        {.Key = "Last Update",
         .Type = ptDate,
         .Default = RevizuZeroDate,
         .Bind = Variable<&P::LastUpdate>(),
         .LoadStep = lsOthers},
        {.Key = "Browser Default",
         .Type = ptBoolean,
         .Default = true,
         .Bind = Variable<&P::BrowserDefault>(),
         .Page = pgUpdates,
         .LoadStep = lsOthers},
        {.Key = "UseProxy",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Variable<&P::UseProxy>(),
         .LoadStep = lsOthers},
        {.Key = "Proxy Name",
         .Type = ptString,
         .Default = std::string(),
         .Bind = Variable<&P::ProxyName>(),
         .LoadStep = lsOthers},
        {.Key = "Proxy User",
         .Type = ptString,
         .Default = std::string(),
         .Bind = Variable<&P::ProxyUser>(),
         .LoadStep = lsOthers},
        {.Key = "Proxy Password",
         .Type = ptPassword,
         .Default = std::string(),
         .Bind = Variable<&P::ProxyPassword>(),
         .LoadStep = lsOthers},
        {.Key = "Proxy Port",
         .Type = ptInteger,
         .Default = 8080,
         .Bind = Variable<&P::ProxyPort>(),
         .Accept = Within<0, 65535>,
         .Page = pgUpdates,
         .LoadStep = lsOthers},
        // Off by default: the network is used only when the user asks for it.
        {.Key = "Update Rates Daily",
         .Type = ptBoolean,
         .Default = false,
         .Bind = Variable<&P::RatesDaily>(),
         .Page = pgUpdates,
         .LoadStep = lsOthers},
        {.Key = "Rates Address",
         .Type = ptString,
         .Default = std::string(),
         .Bind = Variable<&P::RatesAddress>(),
         .Page = pgUpdates,
         .LoadStep = lsOthers},
    }};
    return Declaration;
}

// ---------------------------------------------------------------------------------------------------------
// Text forms that the store does not know

std::string DateToText(const TRevizuDate& Date) {
    // Sixteen bytes hold the eight digits and the terminator, with room for a year outside four
    // digits; the year is padded to four digits, the month and the day to two each.
    char Text[16];
    std::snprintf(Text, sizeof Text, "%04d%02u%02u", static_cast<int>(Date.year()),
                  static_cast<unsigned>(Date.month()), static_cast<unsigned>(Date.day()));
    return Text;
}

// Eight digits of a real date from the year 1 on; anything else is the zero date.
TRevizuDate TextToDate(std::string_view Text) {
    // Anything but exactly eight ASCII digits, the empty text included, yields the zero date.
    if (Text.size() != 8 ||
        !std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; })) {
        return RevizuZeroDate;
    }
    // Reads Count digits from position From as a decimal number; with four digits at most it
    // cannot overflow an int.
    const auto Number = [Text](size_t From, size_t Count) {
        int Value = 0;
        for (const char C : Text.substr(From, Count)) {
            Value = Value * 10 + (C - '0');
        }
        return Value;
    };
    const TRevizuDate Date{std::chrono::year{Number(0, 4)},
                           std::chrono::month{static_cast<unsigned>(Number(4, 2))},
                           std::chrono::day{static_cast<unsigned>(Number(6, 2))}};
    // ok() refuses impossible dates such as month 13 or day 31 in a thirty-day month; a text
    // beginning with four zeros gives year 0 and is refused as well.
    return Date.ok() && Date.year() >= std::chrono::year{1} ? Date : RevizuZeroDate;
}

// The key of the stored proxy password.
constexpr std::string_view ProxyPasswordKey = "972-18+5*!&";

// The password: a text left in the file wins, since a save that reached the keyring leaves none there (an
// older file, or a save made while the keyring was out of reach); it is moved into the keyring at once, so
// the scrambled form is read only this once. Otherwise the keyring's, read later (ReadKeptSecrets).
std::string ReadPassword(const TPreferenceHolders& Holders, const char* Key, const std::string& Current) {
    // The current password, scrambled, serves as the store's default, and the text read is passed
    // through ScrambleProxyPassword again. So a missing key returns the current password, and the
    // same function serves both directions here and in WritePassword.
    std::string Password =
        ScrambleProxyPassword(Holders.Store->ReadString(Key, ScrambleProxyPassword(Current)));
    // Without a keyring the file is the only source, and SecretsUnread is left as it was.
    if (Holders.Secrets == nullptr) {
        return Password;
    }
    if (!Password.empty()) {
        // ValueExists keeps a password that only came from the default from being copied to the
        // keyring. The file's copy is blanked only after WriteSecret succeeds, so a failed keyring
        // write leaves it in the file.
        if (Holders.Store->ValueExists(Key) && Holders.Secrets->WriteSecret(Key, Password)) {
            Holders.Store->WriteString(Key, std::string());
        }
    }
    // An empty result means the keyring may still hold a password; ReadKeptSecrets fetches it
    // later, and until then WritePassword leaves the keyring alone.
    Holders.Values->SecretsUnread = Password.empty();
    return Password;
}

void WritePassword(const TPreferenceHolders& Holders, const char* Key, const std::string& Password) {
    // Never read, so never changed: the keyring keeps it.
    if (Holders.Secrets != nullptr && Holders.Values->SecretsUnread) {
        Holders.Store->WriteString(Key, std::string());
        return;
    }
    // When the keyring takes the password, the file gets an empty text; otherwise, or with no
    // keyring, the scrambled form goes to the file.
    const bool Kept = Holders.Secrets != nullptr && Holders.Secrets->WriteSecret(Key, Password);
    Holders.Store->WriteString(Key, Kept ? std::string() : ScrambleProxyPassword(Password));
}

// ---------------------------------------------------------------------------------------------------------
// One row

// The value of Row in the store; none when what is stored cannot be a value of its type.
std::optional<TPreferenceValue> ReadRow(const TPreferenceHolders& Holders, const TPreferenceRow& Row) {
    // Read in the store's current section, which the caller has selected.
    TQORStoreCtrl& Store = *Holders.Store;
    // Rows marked DefaultWhenUnread fall back to their declared default when the key is absent.
    // Every other row falls back to its holder's present value, so a missing key leaves that
    // preference unchanged.
    const TPreferenceValue Fallback =
        Row.DefaultWhenUnread ? PreferenceDefault(Row, *Holders.Values) : Row.Bind.Get(Holders);
    switch (Row.Type) {
    case ptInteger:
        return Store.ReadInteger(Row.Key, std::get<int>(Fallback));
    case ptByte: {
        const int Value = Store.ReadInteger(Row.Key, std::get<int>(Fallback));
        // A value outside 0..255 is refused rather than narrowed: a stored 300 yields no value,
        // and the row keeps its current setting.
        return Value >= 0 && Value <= UINT8_MAX ? std::optional<TPreferenceValue>(Value) : std::nullopt;
    }
    case ptLowByte:
        // Only the low eight bits are kept: a stored 258 becomes 2.
        return Store.ReadInteger(Row.Key, std::get<int>(Fallback)) & 0xFF;
    case ptBoolean:
        return Store.ReadBoolean(Row.Key, std::get<bool>(Fallback));
    case ptString:
        return Store.ReadString(Row.Key, std::get<std::string>(Fallback));
    case ptReal: {
        const double Value = Store.ReadDouble(Row.Key, std::get<double>(Fallback));
        // NaN or an infinity read from the file is refused.
        return std::isfinite(Value) ? std::optional<TPreferenceValue>(Value) : std::nullopt;
    }
    case ptColor: {
        // The colour is stored as its integer Value(); an integer that IsValid() refuses gives no
        // value.
        const TColor Color(Store.ReadInteger(Row.Key, std::get<TColor>(Fallback).Value()));
        return Color.IsValid() ? std::optional<TPreferenceValue>(Color) : std::nullopt;
    }
    case ptDate:
        // The store has no date type, so dates go through the eight-digit text. An unreadable text
        // becomes the zero date, which is then accepted like any other date.
        return TextToDate(Store.ReadString(Row.Key, DateToText(std::get<TRevizuDate>(Fallback))));
    case ptPassword:
        return ReadPassword(Holders, Row.Key, std::get<std::string>(Fallback));
    }
    // Reached only by a Type outside the cases above; the row is then left as it is.
    return std::nullopt;
}

void LoadRow(const TPreferenceHolders& Holders, const TPreferenceRow& Row) {
    const std::optional<TPreferenceValue> Value = ReadRow(Holders, Row);
    // Rows without Accept take any value of their type. A stored FontSize of 0 fails Within<1,
    // 100>, for example, so the font size keeps its previous value.
    if (Value && (Row.Accept == nullptr || Row.Accept(*Value))) {
        Row.Bind.Set(Holders, *Value);
    }
}

void SaveRow(const TPreferenceHolders& Holders, const TPreferenceRow& Row) {
    TQORStoreCtrl& Store = *Holders.Store;
    // The value is taken from the holder, so component-bound rows save what the component holds
    // now.
    const TPreferenceValue Value = Row.Bind.Get(Holders);
    switch (Row.Type) {
    case ptInteger:
    case ptByte:
    case ptLowByte:
        // The three integer types are written alike; their byte limits apply only when reading.
        Store.WriteInteger(Row.Key, std::get<int>(Value));
        break;
    case ptBoolean:
        Store.WriteBoolean(Row.Key, std::get<bool>(Value));
        break;
    case ptString:
        Store.WriteString(Row.Key, std::get<std::string>(Value));
        break;
    case ptReal:
        Store.WriteDouble(Row.Key, 15, std::get<double>(Value));
        break;
    case ptColor:
        Store.WriteInteger(Row.Key, std::get<TColor>(Value).Value());
        break;
    case ptDate:
        Store.WriteString(Row.Key, DateToText(std::get<TRevizuDate>(Value)));
        break;
    case ptPassword:
        WritePassword(Holders, Row.Key, std::get<std::string>(Value));
        break;
    }
}

void SelectSection(TQORStoreCtrl& Store, const char* Section) {
    // Both section setters get the same name, so every following read or write goes to that
    // section.
    Store.SetIniSection(Section);
    Store.SetRegSection(Section);
}

void RequireHolders(const TPreferenceHolders& Holders) {
    // Secrets is the only holder that may be null; without it the password stays in the file.
    if (Holders.Values == nullptr || Holders.Store == nullptr || Holders.Converter == nullptr ||
        Holders.Formatter == nullptr || Holders.UICtrl == nullptr || Holders.Calculator == nullptr) {
        throw std::invalid_argument(
            "The preferences need the variables, the store and the shared components");
    }
}

// The calculator shows numbers with the decimal places of the formatter.
void HandDecimalsToCalculator(const TPreferenceHolders& Holders) {
    // The calculator gets its decimal places only through this call, so it is needed after they
    // load and after a reset.
    Holders.Calculator->SetDecimalPlaces(Holders.Formatter->FloatSettings()->DecimalPlaces());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

TRevizuPreferences::TRevizuPreferences() {
    // Only Values is filled, so only rows bound to variables are set here; the holders of
    // component-bound rows are null at this point.
    const TPreferenceHolders Holders{.Values = this};
    for (const TPreferenceRow& Row : Rows()) {
        if (Row.Bind.Holder == phVariable) {
            Row.Bind.Set(Holders, PreferenceDefault(Row, *this));
        }
    }
}

// Sets both the factory font and the current one, so a later reset or a preset on the
// user-interface page returns to this font through FactoryFont and FactoryFontSize.
void SetFactoryFont(TRevizuPreferences& Values, const std::string& Name, int Size) {
    Values.FactoryFont = Name;
    Values.FactoryFontSize = Size;
    Values.Font = Name;
    Values.FontSize = Size;
}

std::span<const TPreferenceRow> PreferenceDeclaration() {
    return Rows();
}

// stable_sort orders the rows by the value of LoadStep and keeps declaration order among rows of
// the same step.
std::vector<const TPreferenceRow*> PreferenceLoadOrder() {
    std::vector<const TPreferenceRow*> Order;
    for (const TPreferenceRow& Row : Rows()) {
        Order.push_back(&Row);
    }
    std::stable_sort(Order.begin(), Order.end(), [](const TPreferenceRow* A, const TPreferenceRow* B) {
        return A->LoadStep < B->LoadStep;
    });
    return Order;
}

TPreferenceValue PreferenceDefault(const TPreferenceRow& Row, const TRevizuPreferences& Values) {
    // DefaultFrom, when set, wins over the fixed Default.
    return Row.DefaultFrom != nullptr ? Row.DefaultFrom(Values) : Row.Default;
}

void LoadPreferences(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    SelectSection(*Holders.Store, DefaultsSection);
    for (const TPreferenceRow* Row : PreferenceLoadOrder()) {
        LoadRow(Holders, *Row);
        // Right after the decimals row loads, the calculator receives the formatter's decimal
        // places, so it already has them for every row loaded after that.
        if (Row->LoadStep == lsDecimals) {
            HandDecimalsToCalculator(Holders);
        }
    }
    // After the rows come the custom colours, then the hidden units and recent conversions, each
    // in its own section.
    Holders.Store->ReadCustomColors();
    LoadHiddenUnits(Holders);
    LoadRecentConversions(Holders);
}

void ReadKeptSecrets(const TPreferenceHolders& Holders) {
    // Nothing to do without a keyring, or once a password came from the file, a reset or an
    // earlier call. The flag is cleared at the end, so the keyring is read at most once until
    // ReadPassword sets the flag again.
    if (Holders.Secrets == nullptr || !Holders.Values->SecretsUnread) {
        return;
    }
    for (const TPreferenceRow& Row : Rows()) {
        if (Row.Type != ptPassword) {
            continue;
        }
        // A secret the keyring lacks leaves the current, empty value.
        if (std::optional<std::string> Kept = Holders.Secrets->ReadSecret(Row.Key)) {
            Row.Bind.Set(Holders, std::move(*Kept));
        }
    }
    Holders.Values->SecretsUnread = false;
}

void SavePreferences(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    SelectSection(*Holders.Store, DefaultsSection);
    // Declaration order, which is also the order of the keys in the store file.
    for (const TPreferenceRow& Row : Rows()) {
        SaveRow(Holders, Row);
    }
    Holders.Store->WriteCustomColors();
    SaveHiddenUnits(Holders);
    SaveRecentConversions(Holders);
}

void LoadHiddenUnits(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    SelectSection(*Holders.Store, HiddenSection);
    // One key per measurement, named by its English name; a missing or empty value leaves that
    // measurement's hidden units as they are.
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<TQORMeasurement>(M);
        const std::string Status =
            Holders.Store->ReadString(Holders.Converter->GetMeasurementName(Measurement, elEnglishInt), "");
        if (!Status.empty()) {
            Holders.Converter->ConversionClass(Measurement)->SetHiddenStatusAsStr(Status);
        }
    }
}

void SaveHiddenUnits(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    SelectSection(*Holders.Store, HiddenSection);
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<TQORMeasurement>(M);
        // Every measurement is written, including those with nothing hidden.
        Holders.Store->WriteString(Holders.Converter->GetMeasurementName(Measurement, elEnglishInt),
                                   Holders.Converter->ConversionClass(Measurement)->GetHiddenStatusAsStr());
    }
}

namespace {

std::string RecentKey(std::size_t Index) {
    // Keys count from 1: index 0 gives "Item1".
    return "Item" + std::to_string(Index + 1);
}

} // namespace

void LoadRecentConversions(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    SelectSection(*Holders.Store, RecentSection);
    TRecentConversions& Recents = Holders.Values->Recents;
    // Cleared first, so keys missing from the store leave no earlier entries behind.
    Recents.Clear();
    // The oldest first, so that the first key ends up first.
    for (std::size_t Index = MaxRecentConversions; Index-- > 0;) {
        const std::string Text = Holders.Store->ReadString(RecentKey(Index), "");
        if (const std::optional<TRecentConversion> Pair = ReadRecentConversion(*Holders.Converter, Text))
            Recents.Use(*Pair);
    }
}

void SaveRecentConversions(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    SelectSection(*Holders.Store, RecentSection);
    const std::vector<TRecentConversion>& Items = Holders.Values->Recents.Items();
    // Keys past the end of the list are deleted, so a shorter list leaves no stale items from an
    // earlier save.
    for (std::size_t Index = 0; Index < MaxRecentConversions; ++Index) {
        if (Index < Items.size())
            Holders.Store->WriteString(RecentKey(Index),
                                       RecentConversionText(*Holders.Converter, Items[Index]));
        else
            Holders.Store->DeleteKey(RecentKey(Index));
    }
}

void ResetPreferences(const TPreferenceHolders& Holders) {
    RequireHolders(Holders);
    // Batch lives until the function returns, so it spans every Set below.
    const TQORUICtrlUpdate Batch(Holders.UICtrl);
    for (const TPreferenceRow& Row : Rows()) {
        // The password returns to its default too, and SecretsUnread is then cleared, so the next
        // save hands that default to the keyring instead of keeping the old secret.
        Row.Bind.Set(Holders, PreferenceDefault(Row, *Holders.Values));
    }
    Holders.Values->SecretsUnread = false;
    // The reset changed the formatter's decimal places, so they are handed on again.
    HandDecimalsToCalculator(Holders);
}

void ApplyPreferencePreset(const TPreferenceHolders& Holders, TPreferencePage Page,
                           TPreferencePreset Preset) {
    RequireHolders(Holders);
    const TQORUICtrlUpdate Batch(Holders.UICtrl);
    for (const TPreferenceRow& Row : Rows()) {
        // Whatever the preset, the rows of that page go back to their defaults; the preset only
        // picks the tool-tip look below.
        if (Row.Page == Page) {
            Row.Bind.Set(Holders, PreferenceDefault(Row, *Holders.Values));
        }
    }
    if (Page == pgToolTips) {
        Holders.Values->ToolTip = Preset == psConservative ? ConservativeToolTipLook : FactoryToolTipLook;
    }
}

// The same function scrambles and unscrambles in ReadPassword and WritePassword, always with the
// key declared above.
std::string ScrambleProxyPassword(std::string_view Text) {
    return ScrambleText(Text, ProxyPasswordKey);
}

} // namespace revizu
