#include "Cli.Text.h"

#include <algorithm>

namespace ridezuri {

std::string_view Trimmed(std::string_view Text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t First = Text.find_first_not_of(Blanks);
    if (First == std::string_view::npos) {
        return {};
    }
    return Text.substr(First, Text.find_last_not_of(Blanks) - First + 1);
}

std::string Joined(std::span<const std::string> Words) {
    std::string Text;
    for (const std::string& Word : Words) {
        if (!Text.empty()) {
            Text += ' ';
        }
        Text += Word;
    }
    return Text;
}

std::size_t Columns(std::string_view Text) {
    return static_cast<std::size_t>(std::count_if(
        Text.begin(), Text.end(), [](char Ch) { return (static_cast<unsigned char>(Ch) & 0xC0u) != 0x80u; }));
}

} // namespace ridezuri
