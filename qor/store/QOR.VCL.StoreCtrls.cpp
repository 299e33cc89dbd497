/*
 * Finds where the settings store lives and reads and writes typed settings through an INI backend.
 * Folder macros such as %APPDIR% and the %USER% macro are expanded from the environment, the XDG
 * user-dirs file and the password database, giving the file path. TQORStoreCtrl opens that file
 * lazily through Backend on the first access, as a write-through TQORIniFile or a buffered
 * TQORMemIniFile according to the storage type. It converts integers, booleans and reals to and
 * from text. Changing the storage type or file flushes and drops the open backend; changing a
 * section only retargets FSection.
 */
#include "QOR.VCL.StoreCtrls.h"

#include "QOR.Formatters.Numeric.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

constexpr const char* DefaultUserName = "revizu";
// The trailing blank is part of the key: index 3 gives "CustomColour 3".
constexpr const char* CustomColourKey = "CustomColour ";

// ASCII-only, so matching does not depend on the locale, and bytes of multi-byte characters are
// left unchanged.
char UpperCase(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
    return Text.size() >= Prefix.size() &&
           std::equal(Prefix.begin(), Prefix.end(), Text.begin(),
                      [](char A, char B) { return UpperCase(A) == UpperCase(B); });
}

std::string Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value == nullptr ? std::string() : std::string(Value);
}

// The entry of the process's user in the password database, or none.
const passwd* UserEntry(std::vector<char>& Buffer, passwd& Entry) {
    // The strings in Entry live in Buffer, so the caller must keep Buffer alive while it uses the
    // result. A user without an entry leaves Result null, which is what comes back.
    Buffer.resize(16384);
    passwd* Result = nullptr;
    return ::getpwuid_r(::getuid(), &Entry, Buffer.data(), Buffer.size(), &Result) == 0 ? Result : nullptr;
}

std::string HomeFolder() {
    std::string Home = Environment("HOME");
    // The password database is asked only when HOME is unset or empty. An empty result leaves
    // every home-based folder empty.
    if (Home.empty()) {
        std::vector<char> Buffer;
        passwd Entry{};
        if (const passwd* User = UserEntry(Buffer, Entry); User != nullptr && User->pw_dir != nullptr) {
            Home = User->pw_dir;
        }
    }
    return Home;
}

std::string WithoutTrailingSeparators(std::string Folder) {
    // "/tmp/" becomes "/tmp" and "/" becomes empty, so the rest of a path can bring its own
    // separator.
    while (!Folder.empty() && Folder.back() == '/') {
        Folder.pop_back();
    }
    return Folder;
}

std::string ConfigFolder() {
    // A relative XDG folder is invalid and to be ignored.
    const std::string Config = Environment("XDG_CONFIG_HOME");
    if (Config.starts_with('/')) {
        return Config;
    }
    const std::string Home = HomeFolder();
    return Home.empty() ? std::string() : Home + "/.config";
}

// A user folder from the XDG user-dirs file (lines such as XDG_MUSIC_DIR="$HOME/Music"), else the usual
// name in the home folder.
std::string UserDirsFolder(std::string_view Key, const char* Usual) {
    const std::string Home = HomeFolder();
    const std::string Config = ConfigFolder();
    // An empty Config gives a stream that fails to open, so the loop is skipped and the usual
    // folder is returned.
    std::ifstream In(Config.empty() ? std::string() : Config + "/user-dirs.dirs");
    std::string Line;
    while (std::getline(In, Line)) {
        std::string_view Text(Line);
        // The key must be followed at once by "=", so XDG_MUSIC_DIR does not match a longer key
        // that begins with it.
        if (!Text.starts_with(Key) || !Text.substr(Key.size()).starts_with('=')) {
            continue;
        }
        Text.remove_prefix(Key.size() + 1);
        if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"') {
            Text = Text.substr(1, Text.size() - 2);
        }
        // XDG_MUSIC_DIR="$HOME/Music" gives Home + "/Music". A value that is neither $HOME-based
        // nor absolute is passed over, and later lines are still tried.
        if (Text.starts_with("$HOME") && !Home.empty()) {
            return Home + std::string(Text.substr(5));
        }
        if (Text.starts_with('/')) {
            return std::string(Text);
        }
    }
    return Home.empty() ? std::string() : Home + "/" + Usual;
}

std::string ExecutableFolder() {
    std::error_code Error;
    // If the link to the running program cannot be read, %APPDIR% expands to nothing.
    const std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : Exe.parent_path().string();
}

std::string TempFolder() {
    const std::string Temp = Environment("TMPDIR");
    return Temp.empty() ? std::string("/tmp") : Temp;
}

struct TFolderMacro {
    const char* Macro;
    std::string (*Folder)();
};

std::string NoFolder() {
    return {};
}

// In the order they are tried; the shared ("ALL...") and system folders do not exist here.
const std::array<TFolderMacro, 14> FolderMacros = {{
    {"%APPDIR%", ExecutableFolder},
    {"%APPDATADIR%", ConfigFolder},
    {"%ALLAPPDATADIR%", NoFolder},
    {"%DOCDIR%", [] { return UserDirsFolder("XDG_DOCUMENTS_DIR", "Documents"); }},
    {"%ALLDOCDIR%", NoFolder},
    {"%PICTUREDIR%", [] { return UserDirsFolder("XDG_PICTURES_DIR", "Pictures"); }},
    {"%ALLPICTUREDIR%", NoFolder},
    {"%MUSICDIR%", [] { return UserDirsFolder("XDG_MUSIC_DIR", "Music"); }},
    {"%ALLMUSICDIR%", NoFolder},
    {"%VideoDIR%", [] { return UserDirsFolder("XDG_VIDEOS_DIR", "Videos"); }},
    {"%ALLVideoDIR%", NoFolder},
    {"%TEMPDIR%", TempFolder},
    {"%WINDIR%", NoFolder},
    {"%SYSDIR%", NoFolder},
}};

// Creates the missing folders of a store path, owner-only since the store holds credentials. A failure
// shows when the file is written.
void CreateFolderOf(const std::string& Path) {
    const std::filesystem::path Folder = std::filesystem::path(Path).parent_path();
    std::error_code Error;
    if (Folder.empty() || std::filesystem::exists(Folder, Error)) {
        return;
    }
    // Builds each prefix from the root and calls mkdir on it. Prefixes that already exist just
    // make mkdir fail, and only newly made folders get the owner-only mode, further limited by the
    // umask.
    std::filesystem::path Partial;
    for (const auto& Part : Folder) {
        Partial /= Part;
        ::mkdir(Partial.c_str(), S_IRWXU);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Names

std::string StoreUserName() {
    std::vector<char> Buffer;
    passwd Entry{};
    const passwd* User = UserEntry(Buffer, Entry);
    // A missing entry or an empty name gives the default, so %USER% never expands to nothing.
    if (User == nullptr || User->pw_name == nullptr || *User->pw_name == '\0') {
        return DefaultUserName;
    }
    return User->pw_name;
}

std::string StoreFolder(std::string_view Macro) {
    for (const TFolderMacro& Entry : FolderMacros) {
        // The whole macro must match, case ignored: "%appdir%" matches but "%APPDIR%/x" does not,
        // whereas ExpandFolderMacros takes a prefix.
        if (Macro.size() == std::string_view(Entry.Macro).size() && StartsWithNoCase(Macro, Entry.Macro)) {
            return WithoutTrailingSeparators(Entry.Folder());
        }
    }
    return {};
}

std::string ExpandUserName(std::string_view Text) {
    static constexpr std::string_view Macro = "%USER%";
    std::string Result;
    std::string User;
    // The user is looked up only once, at the first "%USER%" found, case ignored: "a%User%b"
    // becomes "a", the name, then "b".
    while (!Text.empty()) {
        if (StartsWithNoCase(Text, Macro)) {
            if (User.empty()) {
                User = StoreUserName();
            }
            Result += User;
            Text.remove_prefix(Macro.size());
        } else {
            Result += Text.front();
            Text.remove_prefix(1);
        }
    }
    return Result;
}

std::string ExpandFolderMacros(std::string_view Path) {
    // Only a macro at the very start is expanded. Its folder loses trailing slashes and the rest
    // follows as written, so "%TEMPDIR%\a.ini" with TMPDIR "/tmp/" gives "/tmp\a.ini".
    if (!Path.starts_with('%')) {
        return std::string(Path);
    }
    for (const TFolderMacro& Entry : FolderMacros) {
        // A prefix match cannot pick the wrong entry, since no macro in the table begins with
        // another one.
        if (StartsWithNoCase(Path, Entry.Macro)) {
            return WithoutTrailingSeparators(Entry.Folder()) +
                   std::string(Path.substr(std::string_view(Entry.Macro).size()));
        }
    }
    // An unknown macro stays in the path as written.
    return std::string(Path);
}

// ---------------------------------------------------------------------------------------------------------
// Text forms

namespace {

// Decimal, or hexadecimal after "$", "0x" or "0X"; none for any other text or a value beyond 32 bits.
std::optional<int> StoreTextToOptionalInt(std::string_view Text) {
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    int Base = 10;
    if (Text.starts_with('$')) {
        Base = 16;
        Text.remove_prefix(1);
    } else if (Text.size() >= 3 && (Text.starts_with("0x") || Text.starts_with("0X"))) {
        Base = 16;
        Text.remove_prefix(2);
    }
    if (Text.empty()) {
        return std::nullopt;
    }
    // Hexadecimal texts are bit patterns of 32 bits ($FFFFFFFF is -1); decimal ones must fit the range.
    const std::uint64_t Limit = Base == 16 ? 0xFFFFFFFFu : Negative ? 2147483648u : 2147483647u;
    std::uint64_t Value = 0;
    for (char C : Text) {
        int Digit = 0;
        if (C >= '0' && C <= '9') {
            Digit = C - '0';
        } else if (Base == 16 && UpperCase(C) >= 'A' && UpperCase(C) <= 'F') {
            Digit = UpperCase(C) - 'A' + 10;
        } else {
            return std::nullopt;
        }
        Value = Value * static_cast<std::uint64_t>(Base) + static_cast<std::uint64_t>(Digit);
        // Checked after each digit, so Value stays within the limit times 16 plus 15 and cannot
        // overflow 64 bits.
        if (Value > Limit) {
            return std::nullopt;
        }
    }
    // The sign is applied to the unsigned value, which is then cut to 32 bits. "-2147483648" gives
    // 0x80000000, the lowest int, and "-$1" gives 0xFFFFFFFF, which is -1.
    const auto Bits = static_cast<std::uint32_t>(Negative ? 0u - Value : Value);
    return static_cast<int>(Bits);
}

} // namespace

int StoreTextToInt(std::string_view Text, int Default) {
    // Any text that is not a whole number, an empty one included, gives Default.
    return StoreTextToOptionalInt(Text).value_or(Default);
}

bool StoreTextToBool(std::string_view Text, bool Default) {
    const std::optional<int> Value = StoreTextToOptionalInt(Text);
    // Any number but 0 is true, so "2" and "$FF" read as true; "true" is no number and gives
    // Default.
    return Value ? *Value != 0 : Default;
}

// ---------------------------------------------------------------------------------------------------------
// TQORStoreCtrl

TQORStoreCtrl::TQORStoreCtrl()
    : FRegistryPath("\\Software\\Rorovi Zevarezivav"), FRegistrySection(DefaultsSection),
      FIniFile("%AppDir%\\rozezozerere.ini"), FIniSection(DefaultsSection) {}

TQORStoreCtrl::~TQORStoreCtrl() {
    FCustomColors.clear();
    try {
        // ForceCloseStorage writes a modified buffered file and can throw. A destructor must not
        // let that exception out, so it is reported and then dropped.
        ForceCloseStorage();
    } catch (const std::exception& E) {
        // No caller is left to take the exception, but the lost settings must not go unnoticed.
        try {
            if (OnWriteError) {
                OnWriteError(this, E.what());
            } else {
                std::cerr << E.what() << '\n';
            }
        } catch (...) {
        }
    }
}

std::string TQORStoreCtrl::ExpandRegPath() const {
    return ExpandUserName(FRegistryPath);
}
std::string TQORStoreCtrl::ExpandRegSection() const {
    return ExpandUserName(FRegistrySection);
}
std::string TQORStoreCtrl::ExpandIniSection() const {
    return ExpandUserName(FIniSection);
}

std::string TQORStoreCtrl::ExpandIniFile() const {
    std::string Path = ExpandUserName(ExpandFolderMacros(FIniFile));
    // Paths are written the Windows way ("%AppDir%\name.ini"); here a backslash would be part of a name.
    std::replace(Path.begin(), Path.end(), '\\', '/');
    return Path;
}

std::string TQORStoreCtrl::OpenFileName() const {
    // Empty before the store is opened and after it is closed.
    return FIni ? FIni->FileName() : std::string();
}

void TQORStoreCtrl::SetStorageType(TQORStorageType Value) {
    if (Value == FStorageType) {
        return;
    }
    if (FOpened || FIni) {
        // Flushes and drops the backend so that the next access opens one for the new type. If the
        // write fails, the exception leaves FStorageType unchanged.
        ForceCloseStorage();
    }
    FStorageType = Value;
}

void TQORStoreCtrl::SetRegPath(const std::string& Value) {
    if (Value == FRegistryPath) {
        return;
    }
    // Only a registry store depends on this path, so an INI store stays open.
    if (FOpened && FStorageType == stRegistry) {
        ForceCloseStorage();
    }
    FRegistryPath = Value;
}

void TQORStoreCtrl::SetIniFile(const std::string& Value) {
    if (Value == FIniFile) {
        return;
    }
    // A buffered file is flushed even when FOpened is false, so its pending changes reach the old
    // file before the name changes.
    if ((FOpened || FIni) && IsIniType()) {
        ForceCloseStorage();
    }
    FIniFile = Value;
}

void TQORStoreCtrl::SetRegSection(const std::string& Value) {
    if (Value == FRegistrySection) {
        return;
    }
    FRegistrySection = Value;
    // FSection is applied on every call, so no reopening is needed. The other store type's section
    // is only recorded.
    if (FStorageType == stRegistry) {
        FSection = ExpandRegSection();
    }
}

void TQORStoreCtrl::SetIniSection(const std::string& Value) {
    if (Value == FIniSection) {
        return;
    }
    FIniSection = Value;
    if (IsIniType()) {
        FSection = ExpandIniSection();
    }
}

void TQORStoreCtrl::OpenStorage() {
    // Drops a write-through backend so that each open rereads its file. A buffered one is kept
    // with its unsaved changes, and the check below then returns at once.
    CloseStorage();
    // Reads giving defaults and writes going nowhere would lose the user's settings without a word.
    if (FStorageType == stRegistry) {
        throw EIniFileException("There is no registry on this platform: keep the settings in an INI file");
    }
    // With no INI type, file name or section, nothing is opened and FOpened stays false. Backend
    // then gives null, reads give their defaults and writes are dropped.
    if (FIni || !IsIniType() || FIniFile.empty() || FIniSection.empty()) {
        return;
    }
    const std::string Path = ExpandIniFile();
    CreateFolderOf(Path);
    // They may hold the proxy password.
    RemoveStaleTemporaries(Path);
    // stIniFile writes through on every change; any other INI type buffers its changes until
    // UpdateFile.
    const auto Load = [this, &Path]() -> std::unique_ptr<TQORMemIniFile> {
        if (FStorageType == stIniFile) {
            return std::make_unique<TQORIniFile>(Path);
        }
        return std::make_unique<TQORMemIniFile>(Path);
    };
    FIni = Load();
    FLoadError = FIni->LoadError();
    FSetAsideFile.clear();
    // A file holding text but no key is moved aside, and the path, now free, is loaded again as an
    // empty store. If the move fails, the unreadable copy stays loaded (its class never overwrites
    // it), and the reason is added to FLoadError.
    if (FIni->Unreadable()) {
        try {
            FSetAsideFile = SetFileAside(Path);
            FIni = Load();
            FLoadError = FIni->LoadError();
        } catch (const EIniFileException& Error) {
            FLoadError += " and could not be kept aside (" + std::string(Error.what()) + ")";
        }
    }
    FSection = ExpandIniSection();
    FOpened = true;
}

std::string TQORStoreCtrl::WriteRefusal() const {
    return FIni ? FileWriteRefusal(FIni->FileName()) : std::string();
}

void TQORStoreCtrl::CloseStorage() {
    // A write-through backend has nothing unsaved and is dropped. A buffered one stays open, so
    // its changes last until ForceCloseStorage.
    if (dynamic_cast<TQORIniFile*>(FIni.get()) != nullptr) {
        FIni.reset();
        FOpened = false;
    }
}

void TQORStoreCtrl::ForceCloseStorage() {
    if (FIni) {
        // If UpdateFile throws, the backend and FOpened are left as they were, so the changes
        // survive and a later close can try again.
        FIni->UpdateFile();
        FIni.reset();
    }
    FOpened = false;
}

TQORMemIniFile* TQORStoreCtrl::Backend() {
    // After a refused open, FOpened stays false, so the next access tries OpenStorage again.
    if (!FOpened) {
        OpenStorage();
    }
    return FOpened ? FIni.get() : nullptr;
}

std::string TQORStoreCtrl::ReadString(std::string_view Ident, std::string_view Default) {
    if (FStorageType == stNone) {
        // With no storage, a read gives an empty text rather than Default. The typed readers then
        // treat it as missing.
        return {};
    }
    TQORMemIniFile* Ini = Backend();
    return Ini != nullptr ? Ini->ReadString(FSection, Ident, Default) : std::string(Default);
}

void TQORStoreCtrl::WriteString(std::string_view Ident, std::string_view Value) {
    if (TQORMemIniFile* Ini = Backend()) {
        Ini->WriteString(FSection, Ident, Value);
    }
}

int TQORStoreCtrl::ReadInteger(std::string_view Ident, int Default) {
    // The empty default leaves Default to the conversion, so a missing key and a stored "abc" both
    // give Default.
    return StoreTextToInt(ReadString(Ident, ""), Default);
}

void TQORStoreCtrl::WriteInteger(std::string_view Ident, int Value) {
    // Written in decimal; StoreTextToInt also reads "$FF" or "0xFF" written by hand.
    WriteString(Ident, std::to_string(Value));
}

bool TQORStoreCtrl::ReadBoolean(std::string_view Ident, bool Default) {
    return FStorageType != stNone && StoreTextToBool(ReadString(Ident, ""), Default);
}

void TQORStoreCtrl::WriteBoolean(std::string_view Ident, bool Value) {
    WriteString(Ident, Value ? "1" : "0");
}

namespace {

// Reals are written in the user's locale, fixed with the caller's decimals and no trailing zeros.
template <typename T> std::string RealToStoreText(std::uint8_t DP, T Value) {
    TQORFloatOptions Options;
    Options.TrimTrailingZeroes = true;
    return FloatToPlainStr(ProcessFormatSettings(), DP, Options, Value);
}

template <typename T> T StoreTextToReal(std::string_view Text, T Default) {
    T Value{};
    // A text the conversion does not take, empty included, gives Default.
    return TolerantStrToFloat(ProcessFormatSettings(), Text, Value) ? Value : Default;
}

} // namespace

double TQORStoreCtrl::ReadDouble(std::string_view Ident, double Default) {
    return StoreTextToReal(ReadString(Ident, ""), Default);
}

void TQORStoreCtrl::WriteDouble(std::string_view Ident, std::uint8_t DP, double Value) {
    WriteString(Ident, RealToStoreText(DP, Value));
}

long double TQORStoreCtrl::ReadExtended(std::string_view Ident, long double Default) {
    return StoreTextToReal(ReadString(Ident, ""), Default);
}

void TQORStoreCtrl::WriteExtended(std::string_view Ident, std::uint8_t DP, long double Value) {
    WriteString(Ident, RealToStoreText(DP, Value));
}

bool TQORStoreCtrl::ValueExists(std::string_view Ident) {
    TQORMemIniFile* Ini = Backend();
    return Ini != nullptr && Ini->ValueExists(FSection, Ident);
}

void TQORStoreCtrl::DeleteKey(std::string_view Ident) {
    if (TQORMemIniFile* Ini = Backend()) {
        Ini->DeleteKey(FSection, Ident);
    }
}

void TQORStoreCtrl::ReadCustomColors() {
    // Empty values are skipped, so the list closes up: with keys 0 and 2 set and 1 empty, key 2's
    // value becomes element 1.
    FCustomColors.clear();
    for (int Index = 0; Index < MaxCustomColors; ++Index) {
        std::string Value = ReadString(CustomColourKey + std::to_string(Index), "");
        if (!Value.empty()) {
            FCustomColors.push_back(std::move(Value));
        }
    }
}

void TQORStoreCtrl::WriteCustomColors() {
    // At most MaxCustomColors entries are written, under keys 0 onward in list order.
    const size_t Count = std::min<size_t>(FCustomColors.size(), MaxCustomColors);
    for (size_t Index = 0; Index < Count; ++Index) {
        WriteString(CustomColourKey + std::to_string(Index), FCustomColors[Index]);
    }
}

} // namespace qor
