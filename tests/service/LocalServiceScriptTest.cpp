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
std::optional<QString> runScriptCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!waitUntil([&] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::optional<QString> startLocalService(const QString &folder, const QString &port)
{
    return runScriptCommand(QStringLiteral("bash"), {QStringLiteral(WORKLARK_SOURCE_DIR "/scripts/local-service.sh"),
                                                     QStringLiteral("start"), folder, port,
                                                     programPath(QStringLiteral("worklark-service"))});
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
    const std::optional<QString> sent = runScriptCommand(
        QStringLiteral("curl"), {QStringLiteral("-fsS"), QStringLiteral("-H"), QStringLiteral("Content-Type: application/json"),
                                 QStringLiteral("-d"), QStringLiteral(R"({"action":"code","email":"new@example.org"})"),
                                 *address + QStringLiteral("api/account")});
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->contains(QLatin1String("sent"))) << sent->toStdString();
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

} // namespace
} // namespace wl::test
