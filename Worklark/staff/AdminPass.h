#pragma once

#include <QString>

#include <optional>

namespace wl {

class SecretStore;

// The staff pass, the proof of a staff login on this computer, in the user's
// keyring: one item, replaced at each login. A run on a separate data folder has
// an item of its own, as it has its own account key.
QString adminPassNameFor(const std::optional<QString> &separateDataFolder);
// The stored pass trimmed of white space; none when missing, unreadable or empty.
std::optional<QString> readAdminPass(const SecretStore *secrets, const QString &name);
// Stores the pass, or with none deletes it. Failures of the keyring are ignored.
void storeAdminPass(SecretStore *secrets, const QString &name, const std::optional<QString> &pass);

} // namespace wl
