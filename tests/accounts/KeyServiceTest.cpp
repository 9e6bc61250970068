/*
 * Checks that a stored key stays with the service that issued it, even when WORKLARK_API names
 * another one at a later start. Two services run side by side, and a Home keeps its secrets,
 * settings and folder while start() rebuilds its account, as a new start of the program would.
 * ScopedEnvironment sets the variable for a block before a start, and the request counts of both
 * services show where the key went. Signing out ends the tie, and the next sign-in uses the
 * address configured by then.
 */
#include "ScopedEnvironment.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "accounts/Account.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// One home: its own keyring, settings and data folder, and the program's account object on the
// configured service address (nothing put in its place), as every start makes it.
struct Home
{
    // Destroys the old account before making the new one, so two never work on the same secrets
    // and folder at once. The other methods use account without a check, so start() has to come
    // first.
    void start(TestClock &clock)
    {
        account.reset();
        Account::Setup setup;
        setup.clock = &clock;
        setup.secrets = &secrets;
        setup.settings = &settings;
        setup.dataFolder = folder.path();
        account = std::make_unique<Account>(setup);
    }

    // Signs in with the mailed code, as the sign-in sheet does.
    bool signIn(const ServiceProcess &service, const QString &email)
    {
        std::optional<bool> sent;
        account->sendCode(email, [&](bool ok) { sent = ok; });
        if (!waitUntil([&] { return sent.has_value(); }) || !*sent) {
            return false;
        }
        // The mail may arrive later than the answer to sendCode, so the code is looked up only
        // after this wait.
        service.waitForMail();
        const std::optional<QString> code = service.latestCode(email);
        std::optional<bool> signedIn;
        account->verifyCode(email, code.value_or(QString()), [&](bool ok) { signedIn = ok; });
        return waitUntil([&] { return signedIn.has_value(); }) && *signedIn;
    }

    // The account as its start's first refresh leaves it.
    std::optional<QString> emailAfterStart(TestClock &clock)
    {
        start(clock);
        // The wait ends on either outcome: the account info arrived, or the key was rejected and
        // the session is gone. Without the second condition a rejected key would use up the whole
        // waiting time.
        waitUntil([&] { return account->info().has_value() || !account->hasSession(); });
        return account->info() ? std::optional(account->info()->email) : std::nullopt;
    }

    // postSync hands over nullopt on failure, so the result is true only for a real answer; a wait
    // that runs out gives false.
    bool syncRequest()
    {
        std::optional<bool> answered;
        account->postSync(QStringLiteral("home"), QStringLiteral("Home"), 0, {}, [&](const std::optional<QJsonObject> &reply) {
            answered = reply.has_value();
        });
        return waitUntil([&] { return answered.has_value(); }) && *answered;
    }

    // The order of these members matters. settings takes its path from folder, so folder comes
    // first; account points at secrets and settings, so it comes last and is destroyed before
    // them.
    QTemporaryDir folder;
    SimSecretStore secrets;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<Account> account;
};

// Counts the account refreshes, sync requests and sign-outs a service has logged; the requests of
// the sign-in itself are left out. The space after the action keeps a longer action that begins
// the same way from matching.
int keyedRequests(const ServiceProcess &service)
{
    return service.logCount(QStringLiteral("POST /api/account me ")) + service.logCount(QStringLiteral("POST /api/sync "))
           + service.logCount(QStringLiteral("POST /api/account sign_out "));
}

TEST(KeyService, AKeyGoesOnlyToTheServiceThatIssuedItUntilSignOut)
{
    ServiceProcess first;
    ServiceProcess second;
    ASSERT_TRUE(first.start()) << first.problem().toStdString();
    ASSERT_TRUE(second.start()) << second.problem().toStdString();
    TestClock clock;
    Home ann;
    Home bob;
    {
        ScopedEnvironment api("WORKLARK_API", first.baseAddress().toString());
        ann.start(clock);
        ASSERT_TRUE(ann.signIn(first, QStringLiteral("ann@example.org")));
    }
    {
        ScopedEnvironment api("WORKLARK_API", second.baseAddress().toString());
        bob.start(clock);
        ASSERT_TRUE(bob.signIn(second, QStringLiteral("bob@example.org")));
    }
    // Bob's account must be gone before the count of the second service is taken, since a request
    // of his would change a number that has to stand still through the loop.
    bob.account.reset();

    // Later starts, from a desktop entry without WORKLARK_API or with it at the other service.
    const int seenBySecond = keyedRequests(second);
    // An empty entry means the variable is not set at all.
    const QList<std::optional<QString>> environments {std::nullopt, second.baseAddress().toString()};
    for (const std::optional<QString> &environment : environments) {
        ScopedEnvironment api("WORKLARK_API", environment);
        const int seenByFirst = keyedRequests(first);
        EXPECT_EQ(ann.emailAfterStart(clock), QStringLiteral("ann@example.org")) << environment.value_or("unset").toStdString();
        EXPECT_TRUE(ann.syncRequest());
        // One start sends one refresh, and syncRequest sends one sync: two requests, both to the
        // first service whatever the environment says.
        EXPECT_EQ(keyedRequests(first), seenByFirst + 2);
        EXPECT_EQ(ann.account->serviceAddress(), first.baseAddress());
        EXPECT_EQ(ann.account->serviceHost(), first.host());
    }
    EXPECT_EQ(keyedRequests(second), seenBySecond) << "the other service never saw the key";
    {
        ScopedEnvironment api("WORKLARK_API", first.baseAddress().toString());
        // The same check the other way round: a key from the second service while the variable
        // names the first. It comes after the comparison above because Bob's refresh adds to the
        // second service's count.
        EXPECT_EQ(bob.emailAfterStart(clock), QStringLiteral("bob@example.org"));
        bob.account.reset();
    }

    // Signed out, the home signs in wherever the address now points, and stays there.
    ScopedEnvironment api("WORKLARK_API", second.baseAddress().toString());
    bool signedOut = false;
    ann.account->signOut([&] { signedOut = true; });
    ASSERT_TRUE(waitUntil([&] { return signedOut; }));
    // The sign-out goes to the service that issued the key, although the variable already names
    // the other one.
    EXPECT_EQ(first.logCount(QStringLiteral("POST /api/account sign_out ")), 1);
    // There is no start() in between, so the same account object has to take up the new address
    // once it is signed out.
    ASSERT_TRUE(ann.signIn(second, QStringLiteral("ann@example.org")));
    ScopedEnvironment back("WORKLARK_API", first.baseAddress().toString());
    const int seenByFirst = keyedRequests(first);
    EXPECT_EQ(ann.emailAfterStart(clock), QStringLiteral("ann@example.org"));
    EXPECT_EQ(ann.account->serviceAddress(), second.baseAddress());
    EXPECT_EQ(keyedRequests(first), seenByFirst);
}

// A key kept before its address was stays with the service the start after the update uses.
TEST(KeyService, AKeyKeptWithoutAnAddressStaysWithTheServiceOfThatStart)
{
    ServiceProcess first;
    ServiceProcess second;
    ASSERT_TRUE(first.start()) << first.problem().toStdString();
    ASSERT_TRUE(second.start()) << second.problem().toStdString();
    TestClock clock;
    Home ann;
    // The key is written straight into the secrets, not through a sign-in, so no service address
    // is stored with it. The first start below has to tie the key to the address it finds, and the
    // second start has to keep to that.
    ann.secrets.write(QStringLiteral("account-key"), first.signIn(QStringLiteral("ann@example.org")).key);
    {
        ScopedEnvironment api("WORKLARK_API", first.baseAddress().toString());
        EXPECT_EQ(ann.emailAfterStart(clock), QStringLiteral("ann@example.org"));
    }
    ScopedEnvironment api("WORKLARK_API", second.baseAddress().toString());
    EXPECT_EQ(ann.emailAfterStart(clock), QStringLiteral("ann@example.org"));
    EXPECT_EQ(keyedRequests(second), 0);
}

} // namespace
} // namespace wl::test
