// The help of the program and of each command.
#pragma once

#include "Cli.Args.h"

#include <string_view>

namespace ridezuri {

// The program's help for ecNone, else the command's.
std::string_view HelpText(TCommand Command);

} // namespace ridezuri
