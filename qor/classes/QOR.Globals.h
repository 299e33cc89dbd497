// Enumerations and event types shared across the class library, and the library default language.
#pragma once

#include <functional>

namespace qor {

class TObject;

// The fifteen language slots; the ordinal is the language number in text-table keys.
enum TQORLanguage : int {
    elEnglishInt = 0,
    elEnglishUS,
    elBrazPort,
    elChineseSimplified,
    elCzech,
    elDanish,
    elFinnish,
    elFrench,
    elGerman,
    elNorwegian,
    elPolish,
    elRussian,
    elSpanish,
    elSwedish,
    elUSER
};
inline constexpr int QORLanguageCount = elUSER + 1;

enum TQORLabelPosition : int { elpAbove, elpBelow, elpLeft, elpRight };

enum TQORCurrencyFormat : int {
    cfSymbolValue,
    cfValueSymbol,
    cfSymbolSpaceValue,
    cfValueSpaceSymbol,
    cfUnknown
};

enum TQORUrlType : int {
    urlHTTP,
    urlHTTPS,
    urlMailTo,
    urlFTP,
    urlNews,
    urlNNTP,
    urlTelnet,
    urlFile,
    urlCustom,
    urlCustomPrefix
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TQORIntegerEvent = std::function<void(TObject* Sender, int& Value)>;
using TQORItemEnabledEvent = std::function<void(TObject* Sender, int ItemIndex, bool& Enabled)>;
using TQORBeforeItemChangeEvent = std::function<void(TObject* Sender, int NewItemIndex, bool& AllowChange)>;
using TQORLanguageChangeEvent = std::function<void(TObject* Sender, TQORLanguage& Language)>;

// The library default language: the default of every component's language property and the language of
// the short text-table accessors. The application never changes it.
TQORLanguage QORDefaultLanguage();
void SetQORDefaultLanguage(TQORLanguage Language);

// Version text reported by every base class of the library.
inline constexpr const char* QORLibraryVersion = "7.0.0 (Beta 1)";

} // namespace qor
