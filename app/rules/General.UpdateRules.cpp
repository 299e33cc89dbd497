/*
 * Turns the text of a version file into a TRevizuVersion and decides when the automatic check
 * runs. VersionOfAnswer drops a byte-order mark, cuts out the first line and hands it to
 * ParseVersion, which trims the line and splits it at full stops into one to four numbers.
 * operator<=> then compares two parsed versions number by number. UpdateCheckDue works on dates
 * alone and uses no parsed version.
 */
#include "General.UpdateRules.h"

#include "QOR.Text.h"

#include <algorithm>
#include <charconv>

namespace revizu {

namespace {

constexpr std::size_t MaxVersionNumbers = 4;
constexpr std::size_t MaxNumberDigits = 6;

} // namespace

std::strong_ordering TRevizuVersion::operator<=>(const TRevizuVersion& Other) const {
    const std::size_t Count = std::max(Numbers.size(), Other.Numbers.size());
    // Runs to the end of the longer list and reads a missing number as 0: 9.4 against 9.4.1
    // compares 0 with 1 at the third place and is less, while 9.4 against 9.4.0 is equal.
    for (std::size_t Index = 0; Index < Count; ++Index) {
        const unsigned Mine = Index < Numbers.size() ? Numbers[Index] : 0;
        const unsigned Theirs = Index < Other.Numbers.size() ? Other.Numbers[Index] : 0;
        if (Mine != Theirs)
            return Mine <=> Theirs;
    }
    return std::strong_ordering::equal;
}

std::string TRevizuVersion::Text() const {
    std::string Result;
    for (const unsigned Number : Numbers) {
        if (!Result.empty())
            Result += '.';
        Result += std::to_string(Number);
    }
    return Result;
}

std::optional<TRevizuVersion> ParseVersion(std::string_view Text) {
    Text = qor::QORTrimmed(Text);
    TRevizuVersion Version;
    while (true) {
        const std::size_t Dot = Text.find('.');
        const std::string_view Part = Text.substr(0, Dot);
        unsigned Number = 0;
        // Part is checked only after the call. An empty part, as in "9..4" or a trailing dot,
        // fails, and so does a part of more than six digits even when it would fit in an unsigned.
        const auto [End, Error] = std::from_chars(Part.data(), Part.data() + Part.size(), Number);
        // from_chars takes no sign or blank, so a part is digits only.
        if (Part.empty() || Part.size() > MaxNumberDigits || Error != std::errc() ||
            End != Part.data() + Part.size())
            return std::nullopt;
        Version.Numbers.push_back(Number);
        // The count is checked after the push, so a fifth number makes the whole text fail rather
        // than being dropped.
        if (Version.Numbers.size() > MaxVersionNumbers)
            return std::nullopt;
        if (Dot == std::string_view::npos)
            break;
        Text.remove_prefix(Dot + 1);
    }
    return Version;
}

std::optional<TRevizuVersion> VersionOfAnswer(std::string_view Answer) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // The size of the whole answer is checked before anything is cut, so a long file fails even
    // when its first line is a version.
    if (Answer.size() > MaxVersionFileSize)
        return std::nullopt;
    if (Answer.starts_with(ByteOrderMark))
        Answer.remove_prefix(ByteOrderMark.size());
    // With a single line, find_first_of gives npos and substr keeps everything; "9.4.2\r\n" yields
    // "9.4.2".
    return ParseVersion(Answer.substr(0, Answer.find_first_of("\r\n")));
}

bool UpdateCheckDue(bool UpdateCheck, const TRevizuDate& LastUpdate, const TRevizuDate& Today) {
    if (!UpdateCheck)
        return false;
    // Counts whole days between the two dates: six days gives 6 and is not due, seven gives 7 and
    // is due, and a LastUpdate after Today gives a negative count, which is also due.
    const auto Days = (std::chrono::sys_days(Today) - std::chrono::sys_days(LastUpdate)).count();
    return Days >= UpdateCheckIntervalDays || Days < 0;
}

} // namespace revizu
