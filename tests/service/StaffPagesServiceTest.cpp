/*
 * Drives the staff actions of a running service over its web interface and checks the answers, the
 * database after a restart and the mail in the outbox. Before a test body runs, one account is
 * signed in, made staff by command line and taken through a login in two steps that ends with a
 * pass. The staff requests then carry the account key and that pass together. Rows the tests start
 * from, such as a payout or a waitlist entry, are written straight into the database by SQL.
 */
#include "ServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

const QString staffAdminPath = QStringLiteral("api/admin");
// Both the staff add command and the login requests take the password from here, so the two can't
// differ.
const QString staffPassword = QStringLiteral("correct horse battery");

// The console's changes go through the staff gate into the service's database and
// are there after the service was stopped and started again.
class StaffPagesServiceTest : public ::testing::Test
{
protected:
    // The order matters: signing in gives the key, the command gives the address a staff password,
    // the first login is accepted without a code, and the second one sends the code and brings
    // back the pass. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
        key = service.signIn(QStringLiteral("ops@example.com")).key;
        ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), QStringLiteral("ops@example.com")}, staffPassword.toUtf8() + "\n").exitCode,
                  0);
        const QJsonObject login {{QStringLiteral("action"), QStringLiteral("login")}, {QStringLiteral("mac"), true}, {QStringLiteral("password"), staffPassword}};
        ASSERT_EQ(service.post(staffAdminPath, login, key).status, 200);
        QJsonObject withCode = login;
        // When no code has come, an empty one is sent. The failure then shows at the checks below
        // instead of in reading an empty optional.
        withCode.insert(QStringLiteral("code"), service.latestStaffCode(QStringLiteral("ops@example.com")).value_or(QString()));
        const auto answer = service.post(staffAdminPath, withCode, key);
        ASSERT_TRUE(answer.body.has_value());
        // The request's "mac" is a flag, while the answer's "mac" is text: the pass for later
        // requests.
        pass = answer.body->value(QLatin1String("mac")).toString();
        ASSERT_FALSE(pass.isEmpty());
    }

    // The fields are taken by value because the action is added to them; an "action" already among
    // them would be replaced.
    ServiceProcess::Answer staff(const QString &action, QJsonObject fields = {})
    {
        fields.insert(QStringLiteral("action"), action);
        return service.post(staffAdminPath, fields, key, {{"X-Worklark-Admin", pass.toUtf8()}});
    }
    // A missing body becomes an empty object, so reading from it gives 0 or an empty list. Some
    // callers expect just these values, and for them the status check here is what reveals a
    // failed request.
    QJsonObject ok(const QString &action, const QJsonObject &fields = {})
    {
        const auto answer = staff(action, fields);
        EXPECT_EQ(answer.status, 200) << action.toStdString() << ' ' << answer.statusText();
        return answer.body.value_or(QJsonObject());
    }
    // The key and the pass are kept, so requests after a restart also show that both outlive the
    // process. A failed start ends this helper but not the test that called it.
    void restart()
    {
        service.stop();
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
    }

    ServiceProcess service;
    QString key;
    QString pass;
};

TEST_F(StaffPagesServiceTest, LimitPayoutAndLaunchMailAreStoredAndSurviveARestart)
{
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO teams (id, name, created) VALUES ('t1', 'Studio', 1700000000000)")));
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO payouts (id, name, email, iban, amount_cents, asked)"
                                               " VALUES ('p1', 'Ada', 'ada@example.org', 'NL91ABNA0417164300', 2500, 1700000000000)")));
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO people (id, email, name, kind, source, at)"
                                               " VALUES ('w1', 'wait@example.org', 'Wim', 'waitlist', 'landing', 1700000000000)")));

    EXPECT_EQ(ok(QStringLiteral("team_limit"), {{QStringLiteral("team"), QStringLiteral("t1")}, {QStringLiteral("limit"), 12}})
                  .value(QLatin1String("people_limit"))
                  .toInt(),
              12);
    // 501 is refused, and the 12 read back after the restart shows that the refusal left the
    // stored limit alone.
    EXPECT_EQ(staff(QStringLiteral("team_limit"), {{QStringLiteral("team"), QStringLiteral("t1")}, {QStringLiteral("limit"), 501}}).status, 400);
    // The first payout to be paid gets number 1, which comes back in the file name of the mailed
    // statement.
    EXPECT_EQ(ok(QStringLiteral("payout_paid"), {{QStringLiteral("payout"), QStringLiteral("p1")}}).value(QLatin1String("number")).toInt(), 1);
    EXPECT_EQ(ok(QStringLiteral("launch")).value(QLatin1String("sent")).toInt(), 1);

    restart();
    EXPECT_EQ(ok(QStringLiteral("teams")).value(QLatin1String("teams")).toArray().at(0).toObject().value(QLatin1String("people_limit")).toInt(), 12);
    const QJsonObject payout = ok(QStringLiteral("payouts")).value(QLatin1String("payouts")).toArray().at(0).toObject();
    EXPECT_TRUE(payout.value(QLatin1String("paid_at")).isString());
    EXPECT_EQ(payout.value(QLatin1String("number")).toInt(), 1);
    EXPECT_TRUE(ok(QStringLiteral("payout_statement"), {{QStringLiteral("payout"), QStringLiteral("p1")}})
                    .value(QLatin1String("content"))
                    .toString()
                    .startsWith(QLatin1String("JVBERi0xLj"))); // "%PDF-1." in Base64
    EXPECT_TRUE(ok(QStringLiteral("waitlist")).value(QLatin1String("pending")).toArray().isEmpty());
    // The first launch reached the one person waiting. A second one finds nobody left, so nobody
    // is written to twice.
    EXPECT_EQ(ok(QStringLiteral("launch")).value(QLatin1String("sent")).toInt(), 0);
    // The statement went to the referrer and to the staff member who pressed the button.
    int statements = 0;
    // Mail can arrive later than the answer to the request, so counting without this wait could
    // come out short.
    service.waitForMail();
    for (const QString &name : QDir(service.outbox()).entryList(QDir::Files)) {
        QFile file(QDir(service.outbox()).filePath(name));
        // A file that can't be opened counts as an empty mail and shows up as a wrong total.
        const QByteArray mail = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (mail.contains("filename=\"worklark-payout-1.pdf\"")) {
            EXPECT_TRUE(mail.contains("To: ops@example.com") || mail.contains("To: ada@example.org"));
            ++statements;
        }
    }
    EXPECT_EQ(statements, 2);
}

TEST_F(StaffPagesServiceTest, EveryPageActionNeedsThePassAndAnswers)
{
    for (const char *name : {"numbers", "teams", "problems", "inbox", "payouts", "windows", "news", "waitlist"}) {
        EXPECT_EQ(ok(QString::fromLatin1(name)).value(QLatin1String("status")).toString(), QStringLiteral("ok")) << name;
        // The same request with the account key but no pass gets 401: being signed in is not
        // enough.
        EXPECT_EQ(service.post(staffAdminPath, {{QStringLiteral("action"), QString::fromLatin1(name)}}, key).status, 401) << name;
    }
    for (const char *name : {"accounts", "people", "person"}) {
        EXPECT_EQ(staff(QString::fromLatin1(name), {{QStringLiteral("search"), QStringLiteral("ops")}}).status, 200) << name;
    }
    EXPECT_EQ(staff(QStringLiteral("installs"), {{QStringLiteral("filter"), QStringLiteral("quiet")}}).status, 200);
    const QJsonArray accounts = ok(QStringLiteral("accounts"), {{QStringLiteral("search"), QStringLiteral("OPS@")}}).value(QLatin1String("accounts")).toArray();
    // SetUp signed in a single account, so one match is expected. The search text is in capitals
    // and the address is not, which shows that case is ignored.
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts.at(0).toObject().value(QLatin1String("macs")).toArray().size(), 1);
}

} // namespace
} // namespace wl::test
