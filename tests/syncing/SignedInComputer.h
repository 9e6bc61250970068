#pragma once

#include "ServiceProcess.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace wl::test {

// One computer signed in to the service with a key: its own data folder, account and store.
struct SignedInComputer
{
    SignedInComputer(ServiceProcess &service, TestClock &clock, const QString &key);

    void edit(const std::function<void(Database &)> &change) { store->update(change); }

    QTemporaryDir folder;
    SimSecretStore secrets;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<Account> account;
    std::unique_ptr<Store> store;
};

} // namespace wl::test
