#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

namespace wl::test {
namespace {

// Runs a program to its end; its standard output, or nothing when it failed.
std::optional<QString> runScriptCommand(const QString &program, const QStringList &arguments, QString *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!waitUntil([&] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        return std::nullopt;
    }
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " failed: " << stderrText.toStdString();
        return std::nullopt;
    }
    if (errors) {
        *errors = stderrText;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::optional<QString> startLocalService(const QString &folder, const QString &port, QString *errors = nullptr)
{
    return runScriptCommand(QStringLiteral("bash"), {wl::test::place("WORKLARK_SOURCE_DIR") + QStringLiteral("/scripts/local-service.sh"),
                                                     QStringLiteral("start"), folder, port,
                                                     programPath(QStringLiteral("worklark-service"))},
                            errors);
}

// Asks the service for a sign-in code, as the sign-in sheet does.
bool askForCode(const QString &address, const QString &email)
{
    const std::optional<QString> sent = runScriptCommand(
        QStringLiteral("curl"), {QStringLiteral("-fsS"), QStringLiteral("-H"), QStringLiteral("Content-Type: application/json"),
                                 QStringLiteral("-d"), QStringLiteral(R"({"action":"code","email":"%1"})").arg(email),
                                 address + QStringLiteral("api/account")});
    return sent && sent->contains(QLatin1String("sent"));
}

QString localServiceLog(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("mail.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Stops the service the script left running, by the process id it wrote down.
struct LocalServiceStopper
{
    QString folder;
    ~LocalServiceStopper()
    {
        QFile file(QDir(folder).filePath(QStringLiteral("service.pid")));
        if (file.open(QIODevice::ReadOnly)) {
            if (const int pid = file.readAll().trimmed().toInt(); pid > 0) {
                ::kill(pid, SIGTERM);
            }
        }
    }
};

TEST(LocalServiceScript, StartsAPrivateServiceOnceAndShowsTheSignInCode)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("worklark-service"));
    LocalServiceStopper stopper {folder};
    const std::optional<QString> address = startLocalService(folder, QStringLiteral("0"));
    ASSERT_TRUE(address);
    const QUrl base(*address);
    ASSERT_EQ(base.host(), QStringLiteral("127.0.0.1")) << address->toStdString();
    ASSERT_GT(base.port(), 0);

    // A code asked for at the service reaches the person as a line of the mail log.
    ASSERT_TRUE(askForCode(*address, QStringLiteral("new@example.org")));
    const QRegularExpression codeLine(QStringLiteral(R"(^Your sign-in code: \d{6} \(for new@example\.org\)$)"),
                                      QRegularExpression::MultilineOption);
    EXPECT_TRUE(waitUntil([&] { return codeLine.match(localServiceLog(folder)).hasMatch(); })) << localServiceLog(folder).toStdString();

    // Asked again on its port, the script finds it answering and starts no second one.
    QFile pidFile(QDir(folder).filePath(QStringLiteral("service.pid")));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const QByteArray pid = pidFile.readAll();
    pidFile.close();
    EXPECT_EQ(startLocalService(folder, QString::number(base.port())), address);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(pidFile.readAll(), pid);

    // Nobody else can read the accounts, keys and codes.
    EXPECT_EQ(QFileInfo(folder).permissions().toInt() & 0x0077, 0);
    int files = 0;
    QDirIterator all(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QFileInfo entry(all.next());
        ++files;
        EXPECT_EQ(entry.permissions().toInt() & 0x0077, 0) << entry.filePath().toStdString();
    }
    EXPECT_GE(files, 4);
}

// A second home asking for the port where the first home's service answers gets a service of its
// own: its codes land in its own folder, not in the first home's log and notifications.
TEST(LocalServiceScript, AnotherHomesServiceOnThePortIsLeftToThatHome)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const QString firstFolder = first.filePath(QStringLiteral("worklark-service"));
    const QString secondFolder = second.filePath(QStringLiteral("worklark-service"));
    LocalServiceStopper firstStopper {firstFolder};
    LocalServiceStopper secondStopper {secondFolder};
    const std::optional<QString> firstAddress = startLocalService(firstFolder, QStringLiteral("0"));
    ASSERT_TRUE(firstAddress);
    const QString port = QString::number(QUrl(*firstAddress).port());

    QString said;
    const std::optional<QString> secondAddress = startLocalService(secondFolder, port, &said);
    ASSERT_TRUE(secondAddress);
    EXPECT_NE(secondAddress, firstAddress);
    EXPECT_TRUE(said.contains(QStringLiteral("127.0.0.1:") + port)) << said.toStdString();
    ASSERT_TRUE(askForCode(*secondAddress, QStringLiteral("second@example.org")));
    EXPECT_TRUE(waitUntil([&] { return localServiceLog(secondFolder).contains(QLatin1String("(for second@example.org)")); }))
        << localServiceLog(secondFolder).toStdString();
    EXPECT_FALSE(localServiceLog(firstFolder).contains(QLatin1String("second@example.org")));

    // Its port is kept, and the next start, asking for the first home's port again, finds it.
    QFile portFile(QDir(secondFolder).filePath(QStringLiteral("port")));
    ASSERT_TRUE(portFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(portFile.readAll().trimmed().toInt(), QUrl(*secondAddress).port());
    EXPECT_EQ(startLocalService(secondFolder, port), secondAddress);
    EXPECT_EQ(startLocalService(firstFolder, port), firstAddress);
}

} // namespace
} // namespace wl::test
