/*
 * Joins words with blanks and counts UTF-8 text in characters.
 */
#include "Cli.Text.h"

#include <algorithm>

namespace ridezuri {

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
    // Counts every byte except continuation bytes (10xxxxxx), so "é" is two bytes and one column.
    return static_cast<std::size_t>(std::count_if(
        Text.begin(), Text.end(), [](char Ch) { return (static_cast<unsigned char>(Ch) & 0xC0u) != 0x80u; }));
}

} // namespace ridezuri
