/*
 * Works out where the application keeps its files from the program folder, the user's
 * configuration folder and the login name, creates the configuration folder, and finds files that
 * ship with the program. RevizuLocations only joins strings, so CurrentLocations just passes it
 * what the store component reports. The resulting TRevizuLocations is then handed to the other
 * functions, which read it but never change it. Each folder it sets ends in '/', so a file name
 * can be appended directly.
 */
#include "General.Locations.h"

#include "QOR.VCL.StoreCtrls.h"

#include <filesystem>
#include <system_error>

namespace revizu {

namespace {

constexpr const char* ConfigSubfolder = "RidezuriRor";
constexpr const char* FallbackConfigName = "Revizu";
constexpr const char* PortableConfigName = "revizu";
constexpr const char* StoreExtension = ".config";

// Appends '/' only when the folder is not empty and does not already end in one: "/opt/app"
// becomes "/opt/app/", while "" stays empty, so callers can still test a missing folder for
// emptiness.
std::string WithTrailingSeparator(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') {
        Folder += '/';
    }
    return Folder;
}

} // namespace

TRevizuLocations RevizuLocations(const std::string& ProgramFolder, const std::string& UserConfigFolder,
                                 const std::string& UserName, bool Portable) {
    TRevizuLocations Result;
    Result.Portable = Portable;
    Result.ProgramFolder = WithTrailingSeparator(ProgramFolder);
    if (Portable) {
        Result.ConfigFolder = Result.ProgramFolder;
        Result.ConfigName = PortableConfigName;
    } else {
        // Without a user configuration folder the configuration goes beside the program; otherwise
        // the folder is the user's folder with its separator, then ConfigSubfolder, then '/'.
        Result.ConfigFolder = UserConfigFolder.empty()
                                  ? Result.ProgramFolder
                                  : WithTrailingSeparator(UserConfigFolder) + ConfigSubfolder + "/";
        // An empty login name gives the fallback name, so StoreFile never begins with a bare
        // ".config" here.
        Result.ConfigName = UserName.empty() ? FallbackConfigName : UserName;
    }
    // For example, portable mode with program folder "/p" gives "/p/" + "revizu" + ".config", that
    // is "/p/revizu.config".
    Result.StoreFile = Result.ConfigFolder + Result.ConfigName + StoreExtension;
    return Result;
}

TRevizuLocations CurrentLocations(bool Portable) {
    return RevizuLocations(qor::StoreFolder("%APPDIR%"), qor::StoreFolder("%APPDATADIR%"),
                           qor::StoreUserName(), Portable);
}

void CreateConfigFolder(const TRevizuLocations& Locations) {
    const std::filesystem::path Folder(Locations.ConfigFolder);
    std::error_code Error;
    // create_directory makes one level only, so the parent must already exist; it returns true
    // only when it made the folder, so an existing folder keeps its permissions. Both calls take
    // the error_code, so a failure does not throw.
    if (std::filesystem::create_directory(Folder, Error)) {
        std::filesystem::permissions(Folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, Error);
    }
}

std::vector<std::string> BesideProgramFolders(const TRevizuLocations& Locations,
                                              const std::string& DataFolder) {
    // A relative data folder is taken from the program folder, so an installation works wherever its
    // prefix is (/usr from the package, /usr/local from a build installed by hand).
    const std::filesystem::path Data(DataFolder);
    // A relative data folder is joined to the program folder and normalised, e.g. "/usr/bin/" with
    // "../share/revizu" gives "/usr/share/revizu". An absolute or empty data folder, or an empty
    // program folder, leaves DataFolder as given.
    const std::string Shared =
        Data.is_relative() && !DataFolder.empty() && !Locations.ProgramFolder.empty()
            ? (std::filesystem::path(Locations.ProgramFolder) / Data).lexically_normal().string()
            : DataFolder;
    std::vector<std::string> Folders;
    // The program folder is listed first, and empty entries are dropped. When both strings are
    // equal, the folder appears twice.
    for (const std::string& Folder : {Locations.ProgramFolder, WithTrailingSeparator(Shared)}) {
        if (!Folder.empty()) {
            Folders.push_back(Folder);
        }
    }
    return Folders;
}

std::string FindBesideProgram(const TRevizuLocations& Locations, const std::string& DataFolder,
                              const std::string& Name) {
    for (const std::string& Folder : BesideProgramFolders(Locations, DataFolder)) {
        std::error_code Error;
        const std::string Path = Folder + Name;
        // With an error_code, is_regular_file returns false instead of throwing, so a folder that
        // cannot be read is passed over; a directory called Name does not count.
        if (std::filesystem::is_regular_file(Path, Error)) {
            return Path;
        }
    }
    return {};
}

} // namespace revizu
