// Where a dialog that saves one of the user's files opens.
#pragma once

#include <QString>

namespace revizu {

// The user's documents folder when it exists, else the home folder; with a trailing separator. Never the
// program's own folder (the working folder), where a saved file would be lost among the program's files
// or could not be written at all.
QString SaveStartFolder();

} // namespace revizu
