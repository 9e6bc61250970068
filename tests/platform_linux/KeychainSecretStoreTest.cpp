/*
 * Checks that a key survives a new store object, both with a keyring and with the file that stands
 * in for one. For the cases on a bus, the parameterised test starts a private bus, with or without
 * gnome-keyring-daemon, and runs this same executable again with a filter for one child test. Two
 * environment variables carry the scenario and the bus address, which inScenario() picks up. In an
 * ordinary run the child tests skip themselves. The case without any session bus needs no copy and
 * runs directly.
 */
#include "LogCapture.h"
#include "PrivateBus.h"
#include "TestSupport.h"

#include "platform/Paths.h"
#include "platform/linux/KeychainSecretStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// The keyring library holds on to the first session bus it meets (and ends the program when
// that bus goes away), so each case runs in a copy of this test program on a bus of its own.
const char *const scenarioVariable = "WL_KEYRING_SCENARIO";
// The test programs turn the session bus off at start; the copy takes its bus from here.
const char *const busVariable = "WL_KEYRING_BUS";
const QString service = QStringLiteral("nl.tobrindunhaveld.worklark.test");
const QString keyName = QStringLiteral("account-key");
const QString secret = QStringLiteral("wl-secret-7f3a9c");

// Must come first in a child test, before anything uses the session bus, because the bus address
// is read from the environment on first use. Outside the matching scenario it changes nothing and
// returns false.
bool inScenario(const char *name)
{
    if (qEnvironmentVariable(scenarioVariable) != QLatin1String(name)) {
        return false;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv(busVariable));
    return true;
}

QFileDevice::Permissions permissionsOf(const QString &path)
{
    // Qt reports the current user's rights as separate User bits beside the Owner bits. A file
    // with mode 0600 that belongs to the user would give both sets; without the User bits just
    // ReadOwner and WriteOwner remain to compare.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Writes the secret and reads it back without waiting for the keyring, as the program's start does.
std::optional<QString> writtenAndReadLater(KeychainSecretStore &store)
{
    QObject context;
    // Empty means no answer yet, which differs from false, a write that failed.
    std::optional<bool> written;
    store.writeLater(keyName, secret, &context, [&](bool ok) { written = ok; });
    if (!test::waitUntil([&] { return written.has_value(); }) || !*written) {
        return std::nullopt;
    }
    // The outer optional tells whether the callback has come, the inner one whether a key was
    // found. Without the outer one, "not found" would look like "still waiting".
    std::optional<std::optional<QString>> read;
    store.readLater(keyName, &context, [&](const std::optional<QString> &value) { read = value; });
    test::waitUntil([&] { return read.has_value(); });
    // No answer in time and no key both come out as an empty value, so a comparison with the
    // secret fails in either case.
    return read.value_or(std::nullopt);
}

TEST(KeychainSecretStoreOnBus, withoutAKeyringTheKeyIsKeptInAPrivateFile)
{
    if (!inScenario("file")) {
        GTEST_SKIP() << "runs inside KeychainSecretStore.keepsTheKeyOnAPrivateBus";
    }
    const QString file = KeychainSecretStore::standardFallbackFile();
    {
        // The scope ends this store before the next one is made, so the later read cannot come
        // from its memory.
        KeychainSecretStore store(service);
        ASSERT_TRUE(store.write(keyName, secret));
        EXPECT_TRUE(store.keptInFile());
    }
    // The comparison is exact, so any right for group or others fails the test: 0600 for the file
    // and 0700 for its folder.
    EXPECT_EQ(permissionsOf(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(permissionsOf(QFileInfo(file).absolutePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    KeychainSecretStore restarted(service);
    EXPECT_EQ(restarted.read(keyName), secret);
    EXPECT_EQ(writtenAndReadLater(restarted), secret);
    // The file exists and holds another key at this point, so an unknown name must give no value
    // instead of the stored secret.
    EXPECT_FALSE(restarted.read(QStringLiteral("staff pass")));
    EXPECT_TRUE(restarted.remove(keyName));
    EXPECT_FALSE(restarted.read(keyName));
    // With its only key removed the store no longer counts as kept in a file, and the file itself
    // is gone too.
    EXPECT_FALSE(restarted.keptInFile());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(KeychainSecretStoreOnBus, aKeyringKeepsTheKeyAndNoFileIsMade)
{
    if (!inScenario("keyring")) {
        GTEST_SKIP() << "runs inside KeychainSecretStore.keepsTheKeyOnAPrivateBus";
    }
    {
        KeychainSecretStore store(service);
        ASSERT_TRUE(store.write(keyName, secret));
        EXPECT_FALSE(store.keptInFile());
    }
    KeychainSecretStore restarted(service);
    // This store is new and no file was made, so the value has to come from the keyring.
    EXPECT_EQ(restarted.read(keyName), secret);
    EXPECT_EQ(writtenAndReadLater(restarted), secret);
    EXPECT_TRUE(restarted.remove(keyName));
    EXPECT_FALSE(restarted.read(keyName));
    EXPECT_FALSE(QFileInfo::exists(KeychainSecretStore::standardFallbackFile()));
    QDir data(Paths::dataFolder());
    // A missing folder and an empty one are both fine; what matters is that nothing was written
    // beside the keyring.
    EXPECT_TRUE(!data.exists() || data.isEmpty()) << data.path().toStdString();
}

// An older install's key moved at start with no session bus must not hold the window
// for the keyring's time-out: nothing is asked of a keyring that cannot answer.
TEST(KeychainSecretStore, withoutASessionBusTheFileAnswersAndNoKeyringIsWaitedFor)
{
    // A precondition of the whole case: with a bus present, the store could ask a keyring and the
    // checks below would prove nothing.
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected()) << "the test programs start without a session bus";
    QTemporaryDir folder;
    test::LogCapture log;
    // A time-out this short would run out on every call that asked the keyring.
    KeychainSecretStore store(service, folder.filePath(QStringLiteral("secrets")), 1);
    EXPECT_FALSE(store.read(keyName));
    ASSERT_TRUE(store.write(keyName, secret));
    EXPECT_EQ(store.read(keyName), secret);
    QObject context;
    std::optional<std::optional<QString>> answered;
    store.readLater(QStringLiteral("account-service"), &context, [&](const std::optional<QString> &value) { answered = value; });
    // No event loop runs between the call and this check, so the callback must have been called
    // inside readLater().
    ASSERT_TRUE(answered); // at once
    EXPECT_FALSE(*answered);
    EXPECT_FALSE(store.read(QStringLiteral("account-service")));
    EXPECT_TRUE(store.keptInFile());
    EXPECT_TRUE(store.remove(keyName));
    EXPECT_FALSE(store.keptInFile());
    // The captured log would show a keyring that was asked and ran out of time, even where the
    // file then gave the right answer.
    EXPECT_FALSE(log.lines.join(u'\n').contains(QStringLiteral("did not answer in time"))) << log.lines.join(u'\n').toStdString();
}

// The name must equal the text the child test passes to inScenario(), or that test skips.
// childTest must spell an existing test, because a gtest filter that matches nothing runs no test
// and still exits with 0.
struct Scenario
{
    const char *name;
    bool keyringDaemon;
    const char *childTest;
};

class KeychainSecretStoreScenario : public ::testing::TestWithParam<Scenario>
{
};

TEST_P(KeychainSecretStoreScenario, keepsTheKeyOnAPrivateBus)
{
    // The variable is set only in the copy, so a copy that reaches this test does not start
    // further copies.
    if (qEnvironmentVariableIsSet(scenarioVariable)) {
        GTEST_SKIP();
    }
    const Scenario scenario = GetParam();
    // Each scenario gets its own folder, such as "/keyring-file" under the test home, so files
    // from one cannot be found by the other.
    const QString folder = test::testHome() + QStringLiteral("/keyring-") + QLatin1String(scenario.name);
    QDir().mkpath(folder);
    test::PrivateBus bus(test::PrivateBus::busWithoutServicesConfig(folder));
    ASSERT_TRUE(bus.running());

    QProcess keyring;
    if (scenario.keyringDaemon) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        ASSERT_FALSE(program.isEmpty()) << "gnome-keyring is not installed (scripts/setup.sh installs it)";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        // The daemon keeps its keyrings under this folder, away from those of the user who runs
        // the tests.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/keyrings"));
        keyring.setProcessEnvironment(environment);
        test::endWithTestProgram(keyring);
        // Unlocking with a password from standard input makes an unlocked login keyring, no prompt.
        keyring.start(program, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        ASSERT_TRUE(keyring.waitForStarted());
        keyring.write("test-password");
        // The daemon reads the password up to the end of its input, so it goes on only once the
        // channel is closed.
        keyring.closeWriteChannel();
        QDBusConnection connection = bus.connect(QStringLiteral("keyring-watch"));
        // A started process does not yet own its bus name. A child started earlier could find no
        // keyring and fall back to the file.
        ASSERT_TRUE(test::waitUntil([&] {
            return connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
        })) << keyring.readAllStandardError().toStdString();
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The address travels under its own name, because the copy turns off the usual session bus
    // variable when it starts.
    environment.insert(QString::fromLatin1(busVariable), bus.address());
    environment.insert(QString::fromLatin1(scenarioVariable), QLatin1String(scenario.name));
    environment.insert(QStringLiteral("WORKLARK_TEST_HOME"), folder + QStringLiteral("/home"));
    // These two variables tell which desktop is running. Without them the choice of keyring cannot
    // depend on the desktop where the tests are run.
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    environment.remove(QStringLiteral("KDE_FULL_SESSION"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    test::endWithTestProgram(child);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KeychainSecretStoreOnBus.") + QLatin1String(scenario.childTest)});
    ASSERT_TRUE(test::waitUntil([&] { return child.state() == QProcess::NotRunning; }));
    const QByteArray output = child.readAll();
    // Checked apart from the exit code, so that a crash of the copy is told apart from a failed
    // test.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A skipped test also exits with 0, so only the output shows whether the child test really
    // ran.
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();

    // In the file scenario the daemon was never started and there is nothing to stop.
    if (keyring.state() != QProcess::NotRunning) {
        test::stopProcess(keyring);
    }
}

// The last argument names the cases after their scenario, so test names end in "/file" and
// "/keyring" instead of a number. gtest needs these names to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(KeychainSecretStore, KeychainSecretStoreScenario,
                         ::testing::Values(Scenario {"file", false, "withoutAKeyringTheKeyIsKeptInAPrivateFile"},
                                           Scenario {"keyring", true, "aKeyringKeepsTheKeyAndNoFileIsMade"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
