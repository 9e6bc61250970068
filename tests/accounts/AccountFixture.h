/*
 * Starts a service process for a test and surrounds it with a test clock, a simulated secret store
 * and settings in a temporary folder. A test that wants a signed-in account stores a key through
 * signedIn first, then builds an Account over these shared objects. The waiting helpers hold the
 * test until a callback has come or the traffic has ended, so the checks after them read finished
 * state.
 */
#pragma once

#include "ServiceProcess.h"
#include "TestSupport.h"

#include "accounts/Account.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {

inline const QByteArray jpeg("\xFF\xD8\xFF\xE0 local picture");

class AccountTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    std::unique_ptr<Account> makeAccount(std::function<bool(const QUrl &)> openBrowser = {})
    {
        Account::Setup setup;
        setup.clock = &clock;
        setup.secrets = &secrets;
        setup.settings = &settings;
        // Worked out when the account asks, not when it is built.
        setup.serviceAddress = [this] { return service.baseAddress(); };
        setup.dataFolder = folder.path();
        setup.openBrowser = std::move(openBrowser);
        return std::make_unique<Account>(setup);
    }

    // An account signed in at the service whose key this computer holds, as after a sign-in.
    ServiceProcess::SignedIn signedIn(const QString &email = QStringLiteral("ann@example.org"))
    {
        const auto result = service.signIn(email);
        secrets.write(QStringLiteral("account-key"), result.key);
        return result;
    }

    // The account with its first refresh done.
    std::unique_ptr<Account> refreshedAccount()
    {
        auto account = makeAccount();
        EXPECT_TRUE(waitUntil([&] { return account->info().has_value(); }));
        return account;
    }

    // The closing blank ends the action: counting "me" leaves out an action that merely begins
    // with those letters.
    int requests(const QString &action) const { return service.logCount(QStringLiteral("POST /api/account ") + action + u' '); }

    // Whether the account has a request on the way.
    static bool sending(const Account &account)
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return !account.findChildren<QNetworkReply *>().isEmpty();
    }

    static bool settled(const Account &account) { return waitUntil([&] { return !sending(account) && !account.busy(); }); }

    ServiceResult postAndWait(Account &account, const QString &path, const QJsonObject &body, bool withKey = true)
    {
        std::optional<ServiceResult> result;
        account.post(path, body, withKey, Account::requestTimeout, [&](const ServiceResult &answer) { result = answer; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        // After a timeout the test has already failed; status -1 spares the caller an empty
        // optional.
        return result.value_or(ServiceResult {-1, std::nullopt});
    }

    ServiceProcess service;
    QTemporaryDir folder;
    TestClock clock;
    SimSecretStore secrets;
    // Takes its path from folder, which must stay declared above it.
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
};

} // namespace wl::test
