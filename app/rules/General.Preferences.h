// The preferences: the application-wide variables, the holders of the preferences kept in shared
// components, and the one declaration of every stored preference (key, type, default, holder, rules)
// that loading, saving, the factory presets and the first-run defaults all walk. Standard library only.
#pragma once

#include "General.Recents.h"
#include "QOR.Colors.h"
#include "QOR.VCL.StoreCtrls.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qor {
class TQORCalculator;
class TQORFormatter;
class TQORStoreCtrl;
class TQORUICtrl;
class TQORUnitConversion;
} // namespace qor

namespace revizu {

using qor::TColor;

// The date of "Last Update"; the zero date (30 December 1899) means never.
using TRevizuDate = std::chrono::year_month_day;
inline constexpr TRevizuDate RevizuZeroDate{std::chrono::year{1899}, std::chrono::month{12},
                                            std::chrono::day{30}};

// The appearance of the tool tips; not stored, it starts every run as the factory preset.
struct TToolTipLook {
    TColor Color;
    TColor FontColor;
    std::string Font;
    int FontSize;

    bool operator==(const TToolTipLook&) const = default;
};
inline const TToolTipLook FactoryToolTipLook{qor::clInfoBk, qor::clInfoText, "Verdana", 10};
inline const TToolTipLook ConservativeToolTipLook{qor::clBtnFace, qor::clCaptionText, "Arial", 8};

// The stored numbers of the dark window style and of the choice that follows the desktop; the styles before
// them keep the numbers they were stored with.
constexpr int DarkStyle = 11;
constexpr int FollowDesktopStyle = 12;

// The preferences held in variables, read directly by the pages. Their initial values are the declared
// defaults; the factory UI font is the desktop's, which the application sets at start-up.
struct TRevizuPreferences {
    TRevizuPreferences();

    int Language{};
    int HintState{};
    int HintPause{};
    int HintHidePause{};
    int HintShortPause{};
    bool ModulesCollapsed{};
    bool HideMCM{};
    bool ShowAbbrev{};
    std::uint8_t WindowState{}; // 0 normal, 1 minimised, 2 maximised
    int WindowLeft{};
    int WindowTop{};
    int WindowWidth{}; // 0: not yet stored
    int WindowHeight{};
    int WindowStyle{}; // a number of the window styles' table, or FollowDesktopStyle
    std::string Font{};
    int FontSize{};
    int NavBarSplitter{};
    int FavBarSplitter{};
    int MeasurementsIndex{};
    int FromListIndex{};
    int ToListIndex{};
    bool UseRadians{};
    bool DMSLeadingZeroes{};
    std::string PrinterFont{};
    int PrinterFontSize{};
    int MarginTop{};
    int MarginBottom{};
    int MarginLeft{};
    bool HideLog{};
    int LogLines{};
    bool UpdateCheck{};
    TRevizuDate LastUpdate{};
    bool BrowserDefault{};
    bool UseProxy{};
    std::string ProxyName{};
    std::string ProxyUser{};
    std::string ProxyPassword{}; // plain; only the store sees another form
    int ProxyPort{};
    std::string RatesAddress{}; // where the exchange rates are fetched; empty: the central bank's address
    bool RatesDaily{};          // rates older than a day are fetched when Currency is shown
    // Stored in section "Recent" of their own rather than declared: a list, not a key.
    TRecentConversions Recents{};

    // Kept only while the program runs.
    // The load left the passwords in the keyring, unread: ReadKeptSecrets reads them when first needed.
    bool SecretsUnread = false;
    std::string FactoryFont = "Sans Serif";
    int FactoryFontSize = 9;
    TToolTipLook ToolTip = FactoryToolTipLook;
};

// Sets the factory UI font (the desktop's general font) and makes it the current one, before the stored
// preferences are loaded.
void SetFactoryFont(TRevizuPreferences& Values, const std::string& Name, int Size);

// Keeps secrets out of the store file: the desktop's keyring, where the program has one.
class TRevizuSecretStore {
public:
    virtual ~TRevizuSecretStore() = default;
    // The secret kept under Name; none when there is none or the keyring cannot be reached.
    virtual std::optional<std::string> ReadSecret(std::string_view Name) = 0;
    // False when the keyring cannot keep it.
    virtual bool WriteSecret(std::string_view Name, std::string_view Value) = 0;
    // Whether a keyring answers at all; without one the secrets stay in the owner-only store file.
    virtual bool Available() { return true; }
};

// Where the preferences live: the variables and the shared components of the data module, observed, not
// owned. Everything but Secrets must be set.
struct TPreferenceHolders {
    TRevizuPreferences* Values = nullptr;
    qor::TQORStoreCtrl* Store = nullptr;
    qor::TQORUnitConversion* Converter = nullptr;
    qor::TQORFormatter* Formatter = nullptr;
    qor::TQORUICtrl* UICtrl = nullptr;
    qor::TQORCalculator* Calculator = nullptr;
    TRevizuSecretStore* Secrets = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// The declaration

// How a preference is stored.
enum TPreferenceType {
    ptInteger,
    ptByte,    // an integer of 0 to 255
    ptLowByte, // an integer of which only the low byte counts
    ptBoolean,
    ptString,
    ptReal,  // written with 15 decimals
    ptColor, // the stored integer of a colour
    ptDate,  // eight digits: year, month, day
    ptPassword,
};

enum TPreferenceHolder { phVariable, phFormatter, phUICtrl, phCalculator };

// The preference page whose Factory and Conservative buttons reset a preference.
enum TPreferencePage { pgNone, pgUserInterface, pgToolTips, pgPrinting, pgUpdates };

// The order of loading: in steps, each in declaration order. The decimal places come after the display
// options because the calculator takes them from the formatter once loaded.
enum TPreferenceLoadStep { lsDisplay, lsDecimals, lsCalculator, lsOthers };

using TPreferenceValue = std::variant<bool, int, double, std::string, TColor, TRevizuDate>;

// Reads and writes one preference in its holder.
struct TPreferenceBinding {
    TPreferenceHolder Holder;
    TPreferenceValue (*Get)(const TPreferenceHolders& Holders);
    void (*Set)(const TPreferenceHolders& Holders, const TPreferenceValue& Value);
};

struct TPreferenceRow {
    const char* Key;
    TPreferenceType Type;
    TPreferenceValue Default;
    TPreferenceBinding Bind;
    // A value read that fails this keeps the current one.
    bool (*Accept)(const TPreferenceValue& Value) = nullptr;
    // The default comes from the variables rather than from Default (the UI font).
    TPreferenceValue (*DefaultFrom)(const TRevizuPreferences& Values) = nullptr;
    TPreferencePage Page = pgNone;
    TPreferenceLoadStep LoadStep = lsDisplay;
    // Read with the declared default, not the current value, as the default of an absent or unreadable key.
    bool DefaultWhenUnread = false;
};

// Every key of section "Defaults", in the order the store file lists them.
std::span<const TPreferenceRow> PreferenceDeclaration();
// The same rows in the order of loading.
std::vector<const TPreferenceRow*> PreferenceLoadOrder();
TPreferenceValue PreferenceDefault(const TPreferenceRow& Row, const TRevizuPreferences& Values);

inline constexpr const char* DefaultsSection = qor::TQORStoreCtrl::DefaultsSection;
inline constexpr const char* HiddenSection = "Hidden";
inline constexpr const char* RecentSection = "Recent";

// ---------------------------------------------------------------------------------------------------------
// Loading and saving

// Every preference from the store into its holder; a key that is absent, unreadable or out of range keeps
// the holder's value. With a buffered store this gives back the last save of the run.
void LoadPreferences(const TPreferenceHolders& Holders);
// Every preference from its holder into the store ("Defaults" in declaration order, the custom colours,
// then "Hidden" and "Recent"). A password the load left unread stays in the keyring as it is.
void SavePreferences(const TPreferenceHolders& Holders);
// The passwords the keyring keeps, which the load leaves there (asking a keyring may take seconds, or ask
// the user to unlock it, and nothing before the first window needs them): read once, on first need.
void ReadKeptSecrets(const TPreferenceHolders& Holders);
// Section "Hidden": one key per measurement, named in English (International) whatever the language.
void LoadHiddenUnits(const TPreferenceHolders& Holders);
void SaveHiddenUnits(const TPreferenceHolders& Holders);
// Section "Recent": "Item1" (the most recent) to "Item10", each as RecentConversionText writes it; an
// entry that does not read is skipped. Saving removes the keys beyond the list, and writes no section for
// an empty one.
void LoadRecentConversions(const TPreferenceHolders& Holders);
void SaveRecentConversions(const TPreferenceHolders& Holders);

// Every declared preference back to its default (the state before the first load).
void ResetPreferences(const TPreferenceHolders& Holders);

enum TPreferencePreset { psFactory, psConservative };
// The preferences of one page back to their defaults, in one batch of UI-settings changes. The tool-tip
// page's presets also set the tool-tip appearance, which is not stored.
void ApplyPreferencePreset(const TPreferenceHolders& Holders, TPreferencePage Page, TPreferencePreset Preset);

// The stored form of the proxy password: a byte-wise XOR with a fixed key, so not secret at all; kept for
// the files that hold it. A keyring, where there is one, keeps the password instead.
std::string ScrambleProxyPassword(std::string_view Text);

} // namespace revizu
