// The desktop's keyring (the Secret Service or KWallet, through QtKeychain) as the keeper of the
// preferences' secrets. Each call waits for the keyring's answer, a few seconds at most, so a keyring
// that does not answer costs a short pause and leaves the secret in the owner-only store file.
#pragma once

#include "General.Preferences.h"

#include <QString>

#include <optional>

namespace revizu {

class TRevizuKeyring : public TRevizuSecretStore {
public:
    static constexpr int AnswerTimeout = 3000; // milliseconds

    // Service: the name the secrets are filed under in the keyring.
    explicit TRevizuKeyring(const QString& Service);

    std::optional<std::string> ReadSecret(std::string_view Name) override;
    bool WriteSecret(std::string_view Name, std::string_view Value) override;
    // Whether a keyring answered the first question put to it (asked once, then remembered).
    bool Available() override;

private:
    QString FService;
    std::optional<bool> FAvailable;
};

} // namespace revizu
