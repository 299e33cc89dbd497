// Small text routines shared by the commands.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ridezuri {

// Words joined by single blanks.
std::string Joined(std::span<const std::string> Words);
// Display width of UTF-8 text: one column per character.
std::size_t Columns(std::string_view Text);

} // namespace ridezuri
