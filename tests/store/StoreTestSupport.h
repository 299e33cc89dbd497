// Temporary folders and file helpers for the store tests; nothing outside the folder is touched.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace qor::test {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TTempFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so Template has to be
    // a writable string of its own; the path is stored only after the call succeeds.
    TTempFolder() {
        std::string Template = (std::filesystem::temp_directory_path() / "qor-store-XXXXXX").string();
        // On failure the constructor throws, so a fixture holding a TTempFolder fails before its
        // test body runs instead of running with no folder.
        if (::mkdtemp(Template.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        FPath = Template;
    }
    // Copying is deleted so only one object ever removes the folder.
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    ~TTempFolder() {
        std::error_code Ignored;
        // Owner permissions are restored first so a test that made the folder unreadable or
        // unwritable can still have it emptied; errors go into Ignored because a destructor must
        // not throw.
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, Ignored);
        std::filesystem::remove_all(FPath, Ignored);
    }
    const std::filesystem::path& Path() const { return FPath; }
    // Gives the full path of a name inside the folder as a string, e.g. Folder / "log.txt".
    std::string operator/(const std::string& Name) const { return (FPath / Name).string(); }

private:
    std::filesystem::path FPath;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// Truncates an existing file; a failure to open or write is not reported.
inline void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Text;
}

// Gives 0 when stat fails, so a missing file compares unequal to any real inode.
inline ino_t InodeOf(const std::string& Path) {
    struct stat Info {};
    return ::stat(Path.c_str(), &Info) == 0 ? Info.st_ino : 0;
}

inline unsigned ModeOf(const std::string& Path) {
    struct stat Info {};
    // The mask keeps the permission bits plus setuid, setgid and sticky and drops the file-type
    // bits, so a regular file with mode 0100640 gives 0640; a failed stat gives 0.
    return ::stat(Path.c_str(), &Info) == 0 ? (Info.st_mode & 07777u) : 0u;
}

// Sets an environment variable for one scope and restores the previous state.
class TScopedEnv {
public:
    // The old value is read before Set runs; an unset variable leaves FOld empty, so the
    // destructor unsets it again rather than setting it to an empty string.
    TScopedEnv(std::string Name, const std::optional<std::string>& Value) : FName(std::move(Name)) {
        if (const char* Old = std::getenv(FName.c_str())) {
            FOld = Old;
        }
        Set(Value);
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;
    // Copying is deleted so the previous state is restored exactly once.
    ~TScopedEnv() { Set(FOld); }

private:
    // An empty optional unsets the variable; a value overwrites any existing one.
    void Set(const std::optional<std::string>& Value) {
        if (Value) {
            ::setenv(FName.c_str(), Value->c_str(), 1);
        } else {
            ::unsetenv(FName.c_str());
        }
    }
    std::string FName;
    // Empty when the variable was unset at construction.
    std::optional<std::string> FOld;
};

} // namespace qor::test
