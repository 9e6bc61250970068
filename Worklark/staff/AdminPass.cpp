/*
 * Reads, writes and deletes the staff pass under a name that depends on the data folder; without a
 * secret store, reading gives none and storing does nothing.
 */
#include "AdminPass.h"

#include "platform/Services.h"

namespace wl {

QString adminPassNameFor(const std::optional<QString> &separateDataFolder)
{
    // A folder "test" gives "staff-pass test", so a login there leaves the plain item alone.
    return separateDataFolder ? QStringLiteral("staff-pass ") + *separateDataFolder : QStringLiteral("staff-pass");
}

std::optional<QString> readAdminPass(const SecretStore *secrets, const QString &name)
{
    if (!secrets) {
        return std::nullopt;
    }
    const auto stored = secrets->read(name);
    if (!stored) {
        return std::nullopt;
    }
    const QString pass = stored->trimmed();
    return pass.isEmpty() ? std::nullopt : std::optional<QString>(pass);
}

void storeAdminPass(SecretStore *secrets, const QString &name, const std::optional<QString> &pass)
{
    if (!secrets) {
        return;
    }
    if (pass) {
        secrets->write(name, *pass);
    } else {
        secrets->remove(name);
    }
}

} // namespace wl
