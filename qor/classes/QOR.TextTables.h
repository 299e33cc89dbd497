// Language-keyed text tables: key = id + language × 1000. A lookup in a language other than English
// International falls back to the English International text when the entry is absent or empty.
#pragma once

#include "QOR.Classes.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qor {

inline constexpr int QORLanguageKeyStride = 1000;

// Raises "List index out of bounds (n)" for an id outside 0 to 999 (it would name another language's
// text) or a language outside the language slots.
constexpr int TextKey(int Id, TQORLanguage Language) {
    if (Id < 0 || Id >= QORLanguageKeyStride) {
        RaiseListIndexError(Id);
    }
    if (Language < 0 || Language >= QORLanguageCount) {
        RaiseListIndexError(Language);
    }
    return Id + static_cast<int>(Language) * QORLanguageKeyStride;
}

// The dictionary and its lookup rule, without an event; the unit-name tables hold two of these.
class TQORTextMap {
public:
    // Add-or-replace: a key given twice keeps the last text.
    void Add(int Id, TQORLanguage Language, std::string_view Text);
    std::string Lookup(TQORLanguage Language, int Id) const;
    bool Contains(int Id, TQORLanguage Language) const;
    // The text stored under exactly this key, without the fallback; null when there is none.
    const std::string* Find(int Id, TQORLanguage Language) const;
    size_t Size() const { return FStrings.size(); }
    void Clear() { FStrings.clear(); }

private:
    std::unordered_map<int, std::string> FStrings;
};

// One English International text per id, the shape in which every table keeps its base texts.
struct TQORTextRow {
    int Id;
    std::string_view Text;
};

// A text table with the OnGetName event (the math, global, calendar, colour and calculator texts).
class TQORTextTable : public TQORBaseClass {
public:
    using TGetNameEvent =
        std::function<void(TObject* Sender, TQORLanguage Language, int Id, std::string& Value)>;

    std::string GetName(TQORLanguage Language, int Id) const;
    void Add(int Id, TQORLanguage Language, std::string_view Text) { FStrings.Add(Id, Language, Text); }
    template <typename Rows> void AddRows(TQORLanguage Language, const Rows& Table) {
        for (const TQORTextRow& Row : Table) {
            Add(Row.Id, Language, Row.Text);
        }
    }
    const TQORTextMap& Strings() const { return FStrings; }

    TGetNameEvent OnGetName;

private:
    TQORTextMap FStrings;
};

} // namespace qor
