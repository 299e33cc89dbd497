// The data module's components set up as the application sets them, on a store file in a temporary
// folder, with a keyring to stand in for the desktop's.
#pragma once

#include "General.Components.h"
#include "General.Preferences.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace revizu::test {

inline std::string Golden(const std::string& Name) {
    return qor::test::ReadFile(std::string(QOR_APP_GOLDEN_DIR) + "/" + Name);
}

class TFakeKeyring : public TRevizuSecretStore {
public:
    std::optional<std::string> ReadSecret(std::string_view Name) override {
        ++Reads;
        const auto Found = Secrets.find(std::string(Name));
        if (!Reachable || Found == Secrets.end()) {
            return std::nullopt;
        }
        return Found->second;
    }
    bool WriteSecret(std::string_view Name, std::string_view Value) override {
        if (Reachable) {
            Secrets[std::string(Name)] = std::string(Value);
        }
        return Reachable;
    }

    std::map<std::string, std::string> Secrets;
    bool Reachable = true;
    int Reads = 0;
};

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() {
        SetUpSharedComponents(Holders());
        Store.SetIniFile(Path);
    }

    TPreferenceHolders Holders(qor::TQORStoreCtrl* In = nullptr) {
        return {.Values = &Values,
                .Store = In != nullptr ? In : &Store,
                .Converter = &Converter,
                .Formatter = &Formatter,
                .UICtrl = &UICtrl,
                .Calculator = &Calculator,
                .Secrets = Secrets};
    }

    // Starts the run on a store file with this text.
    void StoreFileHolds(const std::string& Text) { qor::test::WriteFile(Path, Text); }

    // The file a run that ends now leaves behind.
    std::string SaveAndClose() {
        SavePreferences(Holders());
        Store.ForceCloseStorage();
        return qor::test::ReadFile(Path);
    }

    // What SavePreferences writes into a new store file.
    std::string SavedText() {
        qor::TQORStoreCtrl Other;
        Other.SetStorageType(qor::stBufferedIniFile);
        Other.SetIniFile(Folder / "saved.config");
        // The custom colours belong to the store.
        Other.SetCustomColors(Store.CustomColors());
        SavePreferences(Holders(&Other));
        Other.ForceCloseStorage();
        return qor::test::ReadFile(Folder / "saved.config");
    }

    // The text SavePreferences puts under Key of section "Defaults".
    std::string SavedValue(const std::string& Key) {
        SavePreferences(Holders());
        Store.SetIniSection(DefaultsSection);
        return Store.ReadString(Key, "<absent>");
    }

    qor::test::TTempFolder Folder;
    std::string Path = Folder / "tester.config";
    TRevizuPreferences Values;
    qor::TQORFormatter Formatter;
    qor::TQORUnitConversion Converter;
    qor::TQORUICtrl UICtrl;
    qor::TQORCalculator Calculator;
    qor::TQORStoreCtrl Store;
    TRevizuSecretStore* Secrets = nullptr;
};

} // namespace revizu::test
