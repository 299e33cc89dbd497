// Where the application keeps its files: the program folder, the configuration folder and name, and the
// store file of the preferences. Set once at start-up. Standard library only.
#pragma once

#include <string>
#include <vector>

namespace revizu {

struct TRevizuLocations {
    std::string ProgramFolder; // with a trailing separator
    std::string ConfigFolder;  // with a trailing separator
    std::string ConfigName;    // the login name, or the fallback
    std::string StoreFile;     // ConfigFolder + ConfigName + ".config"
    bool Portable = false;
};

// The locations from what the system gives: the program folder, the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config; empty when there is none) and the login name (may be empty). Portable
// mode keeps everything in the program folder under the name "revizu".
TRevizuLocations RevizuLocations(const std::string& ProgramFolder, const std::string& UserConfigFolder,
                                 const std::string& UserName, bool Portable);

// The locations of this process and this user.
TRevizuLocations CurrentLocations(bool Portable);

// Creates the configuration folder when it is missing: one level, readable by its owner only, since the
// store holds the proxy credentials. A failure is not reported here: opening the store tries again.
void CreateConfigFolder(const TRevizuLocations& Locations);

// Where files that come with the program are looked for, in order: the program folder, then DataFolder
// (relative: from the program folder); each with a trailing separator, none empty.
std::vector<std::string> BesideProgramFolders(const TRevizuLocations& Locations,
                                              const std::string& DataFolder);
// The first of those folders that holds a file called Name; empty when none does.
std::string FindBesideProgram(const TRevizuLocations& Locations, const std::string& DataFolder,
                              const std::string& Name);

} // namespace revizu
