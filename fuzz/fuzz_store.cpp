// Fuzzes the store's INI reader and typed reads: any bytes must load without a crash, the normal form must
// read back to itself, and a value written through a store on a temporary file must read back unchanged.
#include "QOR.VCL.StoreCtrls.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// One temporary folder for the whole run, removed at exit.
class TFuzzFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in place, which is why the template is a mutable string
    // passed by data(). Every later write needs the folder, so a failure aborts the run at once.
    TFuzzFolder() {
        std::string Template = (std::filesystem::temp_directory_path() / "qor-fuzz-store-XXXXXX").string();
        if (::mkdtemp(Template.data()) == nullptr) {
            std::abort();
        }
        FPath = Template;
    }
    // The error_code overload keeps the cleanup at exit from throwing if the folder is already
    // gone.
    ~TFuzzFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    // Every input reuses this one file name; the write in the test truncates it each time.
    std::string File() const { return (FPath / "store.config").string(); }

private:
    std::filesystem::path FPath;
};

void Check(bool Condition) {
    if (!Condition) {
        std::abort();
    }
}

// Each section is made current on the store before its keys are read, so the typed reads look up
// the same keys the parsed copy lists. The budget stops after 256 keys so that an input with many
// keys cannot make one run slow. Each value must also survive an encode and decode round trip
// unchanged.
void ReadEverything(const qor::TQORMemIniFile& Ini, qor::TQORStoreCtrl& Store) {
    int Budget = 256;
    for (const std::string& Section : Ini.Sections()) {
        Store.SetIniSection(Section);
        for (const std::string& Ident : Ini.Keys(Section)) {
            if (--Budget < 0) {
                return;
            }
            const std::string Value = Ini.ReadString(Section, Ident, "");
            Check(qor::DecodeIniValue(qor::EncodeIniValue(Value)) == Value);
            Store.ReadString(Ident, "");
            Store.ReadInteger(Ident, 0);
            Store.ReadBoolean(Ident, false);
            Store.ReadDouble(Ident, 0.0);
            Store.ReadExtended(Ident, 0.0L);
        }
        Store.ReadCustomColors();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // Static, so one folder serves the whole run and is removed only when the program exits.
    static TFuzzFolder Folder;
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);

    qor::TQORMemIniFile Ini;
    // The text the parsed file writes back must be a fixed point: parsing it again and writing it
    // must give the same text.
    Ini.SetText(Input);
    const std::string Normal = Ini.Text();
    qor::TQORMemIniFile Again;
    Again.SetText(Normal);
    Check(Again.Text() == Normal);

    const std::string Path = Folder.File();
    {
        std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
        Out.write(Input.data(), static_cast<std::streamsize>(Input.size()));
    }
    // The first 64 input bytes become the value, so any bytes, including line breaks, brackets or
    // '=', must survive being written and read.
    const std::string Value(Input.substr(0, 64));
    {
        qor::TQORStoreCtrl Store;
        Store.SetStorageType(qor::stBufferedIniFile);
        Store.SetIniFile(Path);
        ReadEverything(Ini, Store);
        Store.SetIniSection("Fuzz");
        Store.WriteString("Value", Value);
        Store.ForceCloseStorage();
    }
    // A fresh store on the same path and section must read back exactly the value written.
    qor::TQORStoreCtrl Store;
    Store.SetStorageType(qor::stBufferedIniFile);
    Store.SetIniFile(Path);
    Store.SetIniSection("Fuzz");
    Check(Store.ReadString("Value", "") == Value);
    return 0;
}
