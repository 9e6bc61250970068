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

    // The program killed at this moment: stopSyncs ends its syncs (their started writes land),
    // then a new store reads the folder's files as they are now, without the writes that still
    // wait on the event loop. The caller starts its syncs again.
    void restartFromDisk(TestClock &clock, const std::function<void()> &stopSyncs);

    QTemporaryDir folder;
    SimSecretStore secrets;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<Account> account;
    std::unique_ptr<Store> store;
};

} // namespace wl::test
