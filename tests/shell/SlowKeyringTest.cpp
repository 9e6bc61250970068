#include "ProgramFixture.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "accounts/Account.h"
#include "accounts/AccountKeyStore.h"
#include "mainwindow/MainWindow.h"
#include "platform/Paths.h"
#include "platform/sim/SimPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Where the key lies when the program starts.
enum class KeptIn { keyring, oldFile, nowhere };

class SlowKeyring : public ::testing::TestWithParam<KeptIn>
{
};

// The keyring answers only when the test lets it: the window shows at once, the account's state
// waits for the answer (unless the old key file tells it), and so does a request made meanwhile.
TEST_P(SlowKeyring, TheWindowShowsAtOnceAndTheAccountSettlesWhenTheKeyringAnswers)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const ServiceProcess::SignedIn ann = service.signIn(QStringLiteral("ann@example.org"));
    ScopedEnvironment api("WORKLARK_API", service.baseAddress().toString());
    const KeptIn keptIn = GetParam();
    SimSecretStore *secrets = nullptr;
    ProgramFixture program([&](SimPlatform &sim) {
        secrets = &sim.secrets;
        if (keptIn == KeptIn::keyring) {
            sim.secrets.write(AccountKeyStore::keyNameFor(Paths::dataFolder()), ann.key);
        } else if (keptIn == KeptIn::oldFile) {
            QFile file(QDir(Paths::dataFolder()).filePath(QStringLiteral("account-key")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ann.key.toUtf8() + '\n');
        }
        sim.secrets.holdAnswers(true);
    });
    const QString oldFile = QDir(Paths::dataFolder()).filePath(QStringLiteral("account-key"));
    Account *account = program.parts->account();
    account->setRequireAccount(true);
    program.app->finishLaunching();
    program.app->delegate()->showMainWindow();
    QCoreApplication::processEvents();

    ASSERT_TRUE(program.app->mainWindow());
    EXPECT_TRUE(program.app->mainWindow()->isVisible());
    EXPECT_EQ(secrets->waitedCalls(), 0); // nothing on the way waited for the keyring
    EXPECT_EQ(account->sessionKnown(), keptIn == KeptIn::oldFile);
    EXPECT_EQ(account->hasSession(), keptIn == KeptIn::oldFile);
    EXPECT_FALSE(account->showSignIn()); // not before it is known that nobody is signed in

    std::optional<ServiceResult> answer;
    account->post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, true,
                  Account::requestTimeout, [&](const ServiceResult &result) { answer = result; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(answer); // waits for the key
    EXPECT_EQ(service.logCount(QStringLiteral("POST /api/account me ")), 0);

    secrets->holdAnswers(false);
    secrets->answerHeld();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(account->sessionKnown());
    EXPECT_EQ(secrets->waitedCalls(), 0);
    if (keptIn == KeptIn::nowhere) {
        EXPECT_EQ(answer->status, 401);
        EXPECT_FALSE(account->hasSession());
        EXPECT_TRUE(account->showSignIn());
        return;
    }
    EXPECT_EQ(answer->status, 200); // sent with the key
    EXPECT_TRUE(account->hasSession());
    EXPECT_TRUE(waitUntil([&] { return account->info().has_value(); }));
    EXPECT_EQ(account->info()->email, QStringLiteral("ann@example.org"));
    EXPECT_FALSE(account->showSignIn());
    EXPECT_EQ(secrets->read(AccountKeyStore::keyNameFor(Paths::dataFolder())), ann.key);
    EXPECT_FALSE(QFile::exists(oldFile));
}

INSTANTIATE_TEST_SUITE_P(KeptIn, SlowKeyring, ::testing::Values(KeptIn::keyring, KeptIn::oldFile, KeptIn::nowhere));

} // namespace
