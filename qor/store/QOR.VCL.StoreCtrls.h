// The settings store: typed reads and writes of named values in a current section, kept in an INI file
// written through on every change or buffered in memory and written when the store closes.
#pragma once

#include "QOR.Classes.h"
#include "QOR.VCL.StoreCtrls.Ini.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum TQORStorageType : int { stNone, stRegistry, stIniFile, stBufferedIniFile };

// Reports a store file that could not be written while the store was being destroyed, where no caller is
// left to receive the exception.
using TQORStoreErrorEvent = std::function<void(TObject* Sender, const std::string& Message)>;

class TQORStoreCtrl : public TQORBaseComponent {
public:
    static constexpr int MaxCustomColors = 16;
    // The section of the settings every component shares, and the store's own default section.
    static constexpr const char* DefaultsSection = "Defaults";

    TQORStoreCtrl();
    ~TQORStoreCtrl() override;

    TQORStorageType StorageType() const { return FStorageType; }
    void SetStorageType(TQORStorageType Value);
    const std::string& RegPath() const { return FRegistryPath; }
    void SetRegPath(const std::string& Value);
    const std::string& RegSection() const { return FRegistrySection; }
    void SetRegSection(const std::string& Value);
    const std::string& IniFile() const { return FIniFile; }
    void SetIniFile(const std::string& Value);
    const std::string& IniSection() const { return FIniSection; }
    void SetIniSection(const std::string& Value);
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    const std::vector<std::string>& CustomColors() const { return FCustomColors; }
    void SetCustomColors(const std::vector<std::string>& Value) { FCustomColors = Value; }

    // True while a back end is open; Section is the expanded section in use.
    bool Opened() const { return FOpened; }
    const std::string& Section() const { return FSection; }
    // The file of the open INI back end, or empty.
    std::string OpenFileName() const;
    // Why the existing store file could not be read when the store last opened it ("the existing file could
    // not be read (Permission denied)"); empty when it was read or did not exist yet. Such a file is never
    // overwritten, so nothing written to the store will be kept: the application warns at start-up.
    const std::string& LoadError() const { return FLoadError; }
    // Where the store file went when it held nothing readable (binary data, junk): the store keeps it
    // beside the new one (Name.bad) instead of writing over it, and starts empty. Empty when it did not.
    const std::string& SetAsideFile() const { return FSetAsideFile; }
    // Why the store file may not be written ("it is read-only"); empty when it may. The file is then left
    // as it is, and closing the store reports that it cannot be written.
    std::string WriteRefusal() const;

    void OpenStorage();
    void CloseStorage();
    // Writes a buffered file first. When that fails the back end stays open with its values and
    // EIniFileException reports the reason.
    void ForceCloseStorage();

    std::string ReadString(std::string_view Ident, std::string_view Default);
    void WriteString(std::string_view Ident, std::string_view Value);
    int ReadInteger(std::string_view Ident, int Default);
    void WriteInteger(std::string_view Ident, int Value);
    bool ReadBoolean(std::string_view Ident, bool Default);
    void WriteBoolean(std::string_view Ident, bool Value);
    double ReadDouble(std::string_view Ident, double Default);
    void WriteDouble(std::string_view Ident, std::uint8_t DP, double Value);
    long double ReadExtended(std::string_view Ident, long double Default);
    void WriteExtended(std::string_view Ident, std::uint8_t DP, long double Value);
    void ReadCustomColors();
    void WriteCustomColors();
    bool ValueExists(std::string_view Ident);
    void DeleteKey(std::string_view Ident);

    // The four path and section properties with their names expanded.
    std::string ExpandRegPath() const;
    std::string ExpandRegSection() const;
    std::string ExpandIniFile() const;
    std::string ExpandIniSection() const;

    TQORStoreErrorEvent OnWriteError;

private:
    bool IsIniType() const { return FStorageType == stIniFile || FStorageType == stBufferedIniFile; }
    // The open back end after a lazy opening, or none (stNone, the registry, or an empty path or section).
    TQORMemIniFile* Backend();

    TQORStorageType FStorageType = stIniFile;
    std::string FRegistryPath;
    std::string FRegistrySection;
    std::string FIniFile;
    std::string FIniSection;
    // There is no registry on this platform: opening stRegistry raises EIniFileException.
    std::unique_ptr<TQORMemIniFile> FIni;
    std::string FLoadError;
    std::string FSetAsideFile;
    bool FOpened = false;
    std::string FSection;
    std::vector<std::string> FCustomColors;
    bool FStoreValue = true;
};

// Text forms of the typed values. An integer is decimal, or hexadecimal after "0x", "0X" or "$"; anything
// else, or a value beyond 32 bits, gives Default. A Boolean is any such integer, 0 being false.
int StoreTextToInt(std::string_view Text, int Default);
bool StoreTextToBool(std::string_view Text, bool Default);

// Name expansion: every "%USER%" in any case becomes the login name ("revizu" when there is none); a path
// that starts with a folder macro ("%APPDATADIR%", "%TEMPDIR%"...) gets that folder, and backslashes
// become folder separators.
std::string ExpandUserName(std::string_view Text);
std::string ExpandFolderMacros(std::string_view Path);
// The folder a macro names on this system, without a trailing separator; empty when it has none.
std::string StoreFolder(std::string_view Macro);
std::string StoreUserName();

} // namespace qor
