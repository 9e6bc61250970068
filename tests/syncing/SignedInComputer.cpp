/*
 * Sets up a signed-in computer for the sync tests and replays a sudden stop of its program. At
 * such a stop only the store is built anew; the account, secrets and settings objects live on.
 */
#include "SignedInComputer.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace wl::test {

SignedInComputer::SignedInComputer(ServiceProcess &service, TestClock &clock, const QString &key)
{
    secrets.write(QStringLiteral("account-key"), key);
    Account::Setup accountSetup;
    accountSetup.clock = &clock;
    accountSetup.secrets = &secrets;
    accountSetup.settings = &settings;
    accountSetup.serviceAddress = [&service] { return service.baseAddress(); };
    accountSetup.dataFolder = folder.path();
    account = std::make_unique<Account>(accountSetup);
    // A failed wait is reported but does not end the constructor, so the store is made either way.
    EXPECT_TRUE(waitUntil([&] { return account->info().has_value(); }));
    store = std::make_unique<Store>(&clock, folder.filePath("data.json"));
}

void SignedInComputer::restartFromDisk(TestClock &clock, const std::function<void()> &stopSyncs)
{
    stopSyncs();
    QTemporaryDir image;
    const QDir here(folder.path());
    const QStringList files = here.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        ASSERT_TRUE(QFile::copy(here.filePath(file), image.filePath(file))) << file.toStdString();
    }
    // The copy is taken before this, because a store may still write while it is destroyed. The
    // folder is then emptied, as QFile::copy does not overwrite an existing file.
    store.reset();
    for (const QString &file : here.entryList(QDir::Files | QDir::Hidden)) {
        QFile::remove(here.filePath(file));
    }
    for (const QString &file : files) {
        ASSERT_TRUE(QFile::copy(QDir(image.path()).filePath(file), here.filePath(file))) << file.toStdString();
    }
    store = std::make_unique<Store>(&clock, folder.filePath("data.json"));
}

} // namespace wl::test
