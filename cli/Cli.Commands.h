// The commands of the program.
#pragma once

#include "Cli.Args.h"
#include "Cli.Errors.h"

#include <istream>
#include <ostream>

namespace ridezuri {

// Runs the command of Options; raises TCliError for what ends the whole command.
TExitStatus RunCommand(const TCliOptions& Options, std::istream& In, std::ostream& Out, std::ostream& Err);

} // namespace ridezuri
