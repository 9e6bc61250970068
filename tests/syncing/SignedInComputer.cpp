#include "SignedInComputer.h"

#include "TestSupport.h"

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
    EXPECT_TRUE(waitUntil([&] { return account->info().has_value(); }));
    store = std::make_unique<Store>(&clock, folder.filePath("data.json"));
}

} // namespace wl::test
