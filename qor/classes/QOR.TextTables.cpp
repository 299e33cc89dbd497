/*
 * Stores texts under keys from TextKey and looks them up with a fallback to English International.
 * The table's GetName runs that lookup, then lets OnGetName rewrite the result.
 */
#include "QOR.TextTables.h"

namespace qor {

void TQORTextMap::Add(int Id, TQORLanguage Language, std::string_view Text) {
    FStrings.insert_or_assign(TextKey(Id, Language), std::string(Text));
}

std::string TQORTextMap::Lookup(TQORLanguage Language, int Id) const {
    // An entry that exists but holds empty text counts as absent, so the fallback still applies.
    if (auto It = FStrings.find(TextKey(Id, Language)); It != FStrings.end() && !It->second.empty()) {
        return It->second;
    }
    if (Language == elEnglishInt) {
        return {};
    }
    // English International is language 0, so its key is the bare id. For example, French id 5 is
    // key 7005 and falls back to key 5.
    auto Base = FStrings.find(Id);
    return Base != FStrings.end() ? Base->second : std::string();
}

bool TQORTextMap::Contains(int Id, TQORLanguage Language) const {
    return FStrings.contains(TextKey(Id, Language));
}

const std::string* TQORTextMap::Find(int Id, TQORLanguage Language) const {
    const auto It = FStrings.find(TextKey(Id, Language));
    return It != FStrings.end() ? &It->second : nullptr;
}

std::string TQORTextTable::GetName(TQORLanguage Language, int Id) const {
    std::string Value = FStrings.Lookup(Language, Id);
    if (OnGetName) {
        OnGetName(const_cast<TQORTextTable*>(this), Language, Id, Value);
    }
    return Value;
}

} // namespace qor
