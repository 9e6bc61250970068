/*
 * Clicks a copy button on an X display with a real pointer and reads the clipboard back from
 * another process. A service is started and filled first: an account signs in, is made staff and
 * logs in for a pass, and one payout row goes into the database. A probe program then gets the
 * service's address, the key and the pass, and prints where to click. xdotool clicks there, and
 * xclip is polled until it gives the stored IBAN.
 */
#include "ServiceProcess.h"
#include "TestSupport.h"
#include "X11TestDisplay.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using StaffConsoleOnDesktopTest = X11DisplayTest;

// "Copy IBAN" on a real X server puts the IBAN, without the blanks the row shows, on
// the clipboard where another program (xclip) reads it.
TEST_F(StaffConsoleOnDesktopTest, CopyIbanReachesTheDesktopsClipboard)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const QString email = QStringLiteral("ops@example.com");
    const QString key = service.signIn(email).key;
    ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), email}, QByteArray("correct horse battery\n")).exitCode, 0);
    QJsonObject login {{QStringLiteral("action"), QStringLiteral("login")}, {QStringLiteral("mac"), true},
                       {QStringLiteral("password"), QStringLiteral("correct horse battery")}};
    ASSERT_EQ(service.post(QStringLiteral("api/admin"), login, key).status, 200);
    // Logging in takes two posts: the code is read from the service after the first, and the same
    // object with the code added then brings the pass.
    login.insert(QStringLiteral("code"), service.latestStaffCode(email).value_or(QString()));
    const auto answer = service.post(QStringLiteral("api/admin"), login, key);
    const QString pass = answer.body ? answer.body->value(QLatin1String("mac")).toString() : QString();
    ASSERT_FALSE(pass.isEmpty());
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO payouts (id, name, email, iban, amount_cents, asked)"
                                               " VALUES ('p1', 'Ada', 'ada@x.org', 'NL91ABNA0417164300', 2500, 1797336000000)")));

    QProcess probe;
    QProcessEnvironment environment = s_display->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    probe.setProcessEnvironment(environment);
    probe.start(wl::test::place("WL_STAFF_PROBE"), {service.baseAddress().toString(), key, pass});
    ASSERT_TRUE(probe.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return probe.canReadLine() || probe.waitForReadyRead(100); }, 20000)) << probe.readAllStandardError().toStdString();
    // The second and third fields go to xdotool as x and y.
    const QList<QByteArray> where = probe.readLine().trimmed().split(' ');
    ASSERT_EQ(where.size(), 3);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::fromLatin1(where.at(1)), QString::fromLatin1(where.at(2)),
                                    QStringLiteral("click"), QStringLiteral("1")}));

    QString copied;
    // An X client serves its clipboard text itself, so the probe must still be running here. The
    // click is handled in the probe's own time, hence a new xclip for each try.
    const bool read = waitUntil([&] {
        QProcess clip;
        clip.setProcessEnvironment(environment);
        clip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        clip.waitForFinished(3000);
        copied = QString::fromUtf8(clip.readAllStandardOutput());
        return copied == QLatin1String("NL91ABNA0417164300");
    }, 10000);
    EXPECT_TRUE(read) << copied.toStdString();
    probe.closeWriteChannel();
    probe.write("\n");
    probe.waitForFinished(3000);
}

} // namespace
} // namespace wl::test
