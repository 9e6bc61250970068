#include "RawHttp.h"
#include "ScopedEnvironment.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpSocket>

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace wl::test {
namespace {

const QString accountPath = QStringLiteral("api/account");

class ServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    ServiceProcess::Answer call(const QString &name, const QString &key, QJsonObject fields = {})
    {
        return service.post(accountPath, actionBody(name, fields), key);
    }

    ServiceProcess service;
};

TEST_F(ServiceTest, SignsInWithAMailedCodeAndAnswersMeWithTheKey)
{
    EXPECT_EQ(call(QStringLiteral("code"), {}, {{QStringLiteral("email"), QStringLiteral(" Ann@Example.ORG ")}}).statusText(), "sent");
    const auto code = service.latestCode(QStringLiteral("ann@example.org"));
    ASSERT_TRUE(code);

    const auto verified = call(QStringLiteral("verify"), {},
                               {{QStringLiteral("email"), QStringLiteral("ann@example.org")},
                                {QStringLiteral("code"), *code},
                                {QStringLiteral("device"), QStringLiteral("Ann's laptop")}});
    ASSERT_EQ(verified.statusText(), "ok");
    const QString key = verified.body->value(QLatin1String("key")).toString();
    EXPECT_GE(key.size(), 43); // at least the 256-bit secret
    const QJsonObject account = verified.body->value(QLatin1String("account")).toObject();
    EXPECT_EQ(account.value(QLatin1String("email")).toString(), "ann@example.org");
    for (const char *field : {"id", "email", "name", "apple", "photo", "news", "teams", "invites", "admin"}) {
        EXPECT_TRUE(account.contains(QLatin1String(field))) << field;
    }

    const auto me = call(QStringLiteral("me"), key);
    EXPECT_EQ(me.status, 200);
    EXPECT_EQ(me.body->value(QLatin1String("account")).toObject(), account);

    // A code works once; the next sign-in of the same address finds the same account.
    EXPECT_EQ(call(QStringLiteral("verify"), {},
                   {{QStringLiteral("email"), QStringLiteral("ann@example.org")},
                    {QStringLiteral("code"), *code},
                    {QStringLiteral("device"), QStringLiteral("x")}})
                  .statusText(),
              "expired");
    const auto again = service.signIn(QStringLiteral("ANN@example.org"));
    EXPECT_EQ(again.account.value(QLatin1String("id")), account.value(QLatin1String("id")));
    EXPECT_NE(again.key, key);
}

TEST_F(ServiceTest, RefusesEveryKeyedActionWithoutAValidKey)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    QString tampered = ann.key;
    tampered[tampered.size() - 2] = tampered[tampered.size() - 2] == u'A' ? u'B' : u'A';
    const QString selectorOnly = ann.key.section(u'.', 0, 0);
    for (const QString &key : QStringList {QString(), QStringLiteral("nonsense"), tampered, selectorOnly + u'.', QStringLiteral(".") + ann.key}) {
        for (const char *name : {"me", "rename", "photo", "news", "referrals", "sign_out", "computers", "sign_out_computer", "delete"}) {
            QJsonObject fields;
            if (QLatin1String(name) == QLatin1String("sign_out_computer")) {
                fields.insert(QStringLiteral("computer"), selectorOnly);
            } else if (QLatin1String(name) == QLatin1String("rename")) {
                fields.insert(QStringLiteral("name"), QStringLiteral("Mallory"));
            } else if (QLatin1String(name) == QLatin1String("photo")) {
                fields.insert(QStringLiteral("photo"), QJsonValue::Null);
            } else if (QLatin1String(name) == QLatin1String("news")) {
                fields.insert(QStringLiteral("on"), true);
            }
            const auto answer = call(QString::fromLatin1(name), key, fields);
            EXPECT_EQ(answer.status, 401) << name << " with " << key.toStdString();
            EXPECT_EQ(answer.statusText(), "signed_out") << name;
        }
    }
    // Nothing of the above reached the account.
    const auto me = call(QStringLiteral("me"), ann.key);
    EXPECT_TRUE(me.body->value(QLatin1String("account")).toObject().value(QLatin1String("name")).isNull());
}

TEST_F(ServiceTest, OneAccountsKeyNeverReadsOrChangesAnothersData)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const auto bob = service.signIn(QStringLiteral("bob@example.org"));
    ASSERT_NE(ann.account.value(QLatin1String("id")), bob.account.value(QLatin1String("id")));

    EXPECT_EQ(call(QStringLiteral("rename"), ann.key, {{QStringLiteral("name"), QStringLiteral("Ann")}}).statusText(), "ok");
    EXPECT_EQ(call(QStringLiteral("news"), ann.key, {{QStringLiteral("on"), true}}).statusText(), "ok");
    const QJsonObject bobSees = call(QStringLiteral("me"), bob.key).body->value(QLatin1String("account")).toObject();
    EXPECT_EQ(bobSees.value(QLatin1String("email")).toString(), "bob@example.org");
    EXPECT_TRUE(bobSees.value(QLatin1String("name")).isNull());
    EXPECT_TRUE(bobSees.value(QLatin1String("news")).isNull());

    // Signing out ends only the key it was sent with.
    const auto annElsewhere = service.signIn(QStringLiteral("ann@example.org"), QStringLiteral("Desktop"));
    EXPECT_EQ(call(QStringLiteral("sign_out"), ann.key).statusText(), "ok");
    EXPECT_EQ(call(QStringLiteral("me"), ann.key).status, 401);
    EXPECT_EQ(call(QStringLiteral("me"), annElsewhere.key).statusText(), "ok");

    // Deleting an account ends all its keys and nothing of another's.
    EXPECT_EQ(call(QStringLiteral("delete"), annElsewhere.key).statusText(), "ok");
    EXPECT_EQ(call(QStringLiteral("me"), annElsewhere.key).status, 401);
    EXPECT_EQ(call(QStringLiteral("me"), bob.key).statusText(), "ok");
}

TEST_F(ServiceTest, ListsTheAccountsComputersAndEndsTheKeyOfAnother)
{
    const auto laptop = service.signIn(QStringLiteral("ann@example.org"), QStringLiteral("Laptop"));
    const auto desktop = service.signIn(QStringLiteral("ann@example.org"), QStringLiteral("Desktop"));
    const auto bob = service.signIn(QStringLiteral("bob@example.org"), QStringLiteral("Bob's"));
    const auto listed = [&](const QString &key) {
        QStringList seen;
        for (const QJsonValue &computer : call(QStringLiteral("computers"), key).body->value(QLatin1String("computers")).toArray()) {
            seen.append(computer[QLatin1String("device")].toString() + (computer[QLatin1String("this")].toBool() ? "*" : ""));
        }
        return seen;
    };
    EXPECT_EQ(listed(laptop.key), (QStringList {"Laptop*", "Desktop"}));
    const QJsonArray computers = call(QStringLiteral("computers"), laptop.key).body->value(QLatin1String("computers")).toArray();
    const QString desktopID = computers.at(1)[QLatin1String("id")].toString();
    const QString bobID = call(QStringLiteral("computers"), bob.key).body->value(QLatin1String("computers"))[0][QLatin1String("id")].toString();

    // Another account's computer is not one of this account's: nothing ends.
    EXPECT_EQ(call(QStringLiteral("sign_out_computer"), laptop.key, {{QStringLiteral("computer"), bobID}}).statusText(), "ok");
    EXPECT_EQ(call(QStringLiteral("me"), bob.key).statusText(), "ok");

    const auto after = call(QStringLiteral("sign_out_computer"), laptop.key, {{QStringLiteral("computer"), desktopID}});
    EXPECT_EQ(after.body->value(QLatin1String("computers")).toArray().size(), 1);
    EXPECT_EQ(call(QStringLiteral("me"), desktop.key).status, 401);
    EXPECT_EQ(listed(laptop.key), (QStringList {"Laptop*"}));
}

TEST_F(ServiceTest, SignInCodesAllowAFewTriesAndAFewRequests)
{
    const QJsonObject email {{QStringLiteral("email"), QStringLiteral("cat@example.org")}};
    auto verify = [&](const QString &code) {
        QJsonObject fields = email;
        fields.insert(QStringLiteral("code"), code);
        fields.insert(QStringLiteral("device"), QStringLiteral("Cat's"));
        return call(QStringLiteral("verify"), {}, fields);
    };
    EXPECT_EQ(verify(QStringLiteral("123456")).statusText(), "expired"); // none was sent

    ASSERT_EQ(call(QStringLiteral("code"), {}, email).statusText(), "sent");
    const QString code = *service.latestCode(QStringLiteral("cat@example.org"));
    const QString wrong = code == QStringLiteral("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(verify(wrong).statusText(), "wrong") << attempt;
    }
    EXPECT_EQ(verify(code).statusText(), "expired"); // out of tries, even with the right one

    EXPECT_EQ(call(QStringLiteral("code"), {}, email).statusText(), "sent");
    EXPECT_EQ(call(QStringLiteral("code"), {}, email).statusText(), "sent");
    const auto busy = call(QStringLiteral("code"), {}, email);
    EXPECT_EQ(busy.status, 429);
    EXPECT_EQ(busy.statusText(), "busy");
    EXPECT_GT(busy.retryAfter.toInt(), 0);
    EXPECT_LE(busy.retryAfter.toInt(), 600);
    EXPECT_EQ(verify(*service.latestCode(QStringLiteral("cat@example.org"))).statusText(), "ok");

    for (const char *bad : {"", "no-at-sign", "two@@example.org", "a b@example.org", "ann@localhost", "ann@example.org\nBcc: x@y.z"}) {
        const auto answer = call(QStringLiteral("code"), {}, {{QStringLiteral("email"), QString::fromLatin1(bad)}});
        EXPECT_EQ(answer.statusText(), "invalid_email") << bad;
    }
}

TEST_F(ServiceTest, ProfileActionsStoreWhatTheyAreGivenAndRefuseBadValues)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    auto account = [](const ServiceProcess::Answer &answer) { return answer.body->value(QLatin1String("account")).toObject(); };

    EXPECT_EQ(account(call(QStringLiteral("rename"), ann.key, {{QStringLiteral("name"), QStringLiteral("  Ann Lee\t")}}))
                  .value(QLatin1String("name")),
              QStringLiteral("Ann Lee"));
    EXPECT_EQ(call(QStringLiteral("rename"), ann.key, {{QStringLiteral("name"), QString(101, u'x')}}).statusText(), "invalid_name");
    EXPECT_TRUE(account(call(QStringLiteral("rename"), ann.key, {{QStringLiteral("name"), QStringLiteral("   ")}}))
                    .value(QLatin1String("name"))
                    .isNull());

    const QString jpeg = QString::fromLatin1(QByteArray("\xFF\xD8\xFF\xE0 a small picture").toBase64());
    EXPECT_EQ(account(call(QStringLiteral("photo"), ann.key, {{QStringLiteral("photo"), jpeg}})).value(QLatin1String("photo")), jpeg);
    for (const QString &bad : QStringList {QStringLiteral("not base64!"), QString::fromLatin1(QByteArray("plain text").toBase64()), QString()}) {
        EXPECT_EQ(call(QStringLiteral("photo"), ann.key, {{QStringLiteral("photo"), bad}}).statusText(), "invalid_photo");
    }
    EXPECT_TRUE(account(call(QStringLiteral("photo"), ann.key, {{QStringLiteral("photo"), QJsonValue::Null}}))
                    .value(QLatin1String("photo"))
                    .isNull());

    EXPECT_EQ(account(call(QStringLiteral("news"), ann.key, {{QStringLiteral("on"), true}})).value(QLatin1String("news")), true);
    EXPECT_EQ(account(call(QStringLiteral("news"), ann.key, {{QStringLiteral("on"), false}})).value(QLatin1String("news")), false);
}

TEST_F(ServiceTest, ReferralsAddUpTheFriendsRows)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const QString id = ann.account.value(QLatin1String("id")).toString();
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO referrals (friend_id, referrer_id, kept, earned_cents, paid_cents, created) "
                                               "VALUES ('f1', '%1', TRUE, 500, 500, 1), ('f2', '%1', FALSE, 250, 0, 2)")
                                    .arg(id)));
    const auto answer = call(QStringLiteral("referrals"), ann.key);
    ASSERT_EQ(answer.statusText(), "ok");
    EXPECT_EQ(answer.body->value(QLatin1String("balance")).toObject(),
              (QJsonObject {{QStringLiteral("earned"), 750}, {QStringLiteral("paid"), 500}}));
    const QJsonArray friends = answer.body->value(QLatin1String("friends")).toArray();
    ASSERT_EQ(friends.size(), 2);
    EXPECT_EQ(friends.at(0).toObject().value(QLatin1String("kept")), true);
    EXPECT_EQ(friends.at(1).toObject().value(QLatin1String("kept")), false);
}

TEST_F(ServiceTest, AnOwnerOfATeamCantDeleteTheAccountAndTheAccountListsItsTeams)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const auto bob = service.signIn(QStringLiteral("bob@example.org"));
    const QString annID = ann.account.value(QLatin1String("id")).toString();
    const QString bobID = bob.account.value(QLatin1String("id")).toString();
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO teams (id, name, open_hours, created) VALUES ('t1', 'Studio', TRUE, 1)")));
    ASSERT_TRUE(service.execSql(
        QStringLiteral("INSERT INTO team_members (team_id, account_id, role, joined) VALUES ('t1', '%1', 'owner', 1), ('t1', '%2', 'member', 2)")
            .arg(annID, bobID)));
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO team_invites (id, team_id, email, token_hash, from_account, created) "
                                               "VALUES ('i1', 't1', 'cat@example.org', 'tok', '%1', 3)")
                                    .arg(annID)));

    const auto refused = call(QStringLiteral("delete"), ann.key);
    EXPECT_EQ(refused.statusText(), "owns_team");
    EXPECT_EQ(call(QStringLiteral("me"), ann.key).statusText(), "ok");

    const QJsonArray teams = call(QStringLiteral("me"), bob.key).body->value(QLatin1String("account")).toObject().value(QLatin1String("teams")).toArray();
    EXPECT_EQ(teams, (QJsonArray {QJsonObject {{QStringLiteral("id"), QStringLiteral("t1")},
                                              {QStringLiteral("name"), QStringLiteral("Studio")},
                                              {QStringLiteral("role"), QStringLiteral("member")},
                                              {QStringLiteral("open_hours"), true},
                                              {QStringLiteral("members"), 2}}}));
    const auto cat = service.signIn(QStringLiteral("cat@example.org"));
    EXPECT_EQ(cat.account.value(QLatin1String("invites")).toArray(),
              (QJsonArray {QJsonObject {{QStringLiteral("token"), QStringLiteral("tok")},
                                        {QStringLiteral("team"), QStringLiteral("Studio")},
                                        {QStringLiteral("from"), QJsonValue::Null}}}));
    // A member who is not the owner may go.
    EXPECT_EQ(call(QStringLiteral("delete"), bob.key).statusText(), "ok");
}

TEST_F(ServiceTest, EveryMalformedRequestGetsAJsonRefusalWithItsStatus)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    struct Case
    {
        const char *name;
        QByteArray method;
        QString path;
        QByteArray body;
        QByteArray contentType;
        int status;
        const char *refusal;
    };
    const Case cases[] = {
        {"array body", "POST", accountPath, "[{\"action\":\"me\"}]", "application/json", 400, "bad_json"},
        {"bare value", "POST", accountPath, "\"me\"", "application/json", 400, "bad_json"},
        {"empty body", "POST", accountPath, "", "application/json", 400, "bad_json"},
        {"trailing text", "POST", accountPath, "{\"action\":\"me\"} x", "application/json", 400, "bad_json"},
        {"not JSON", "POST", accountPath, "action=me", "application/x-www-form-urlencoded", 415, "unsupported_media_type"},
        {"unknown field", "POST", accountPath, "{\"action\":\"me\",\"admin\":true}", "application/json", 400, "bad_request"},
        {"wrong type", "POST", accountPath, "{\"action\":\"news\",\"on\":1}", "application/json", 400, "bad_request"},
        {"missing field", "POST", accountPath, "{\"action\":\"rename\"}", "application/json", 400, "bad_request"},
        {"action not text", "POST", accountPath, "{\"action\":7}", "application/json", 400, "bad_request"},
        {"unknown action", "POST", accountPath, "{\"action\":\"promote\"}", "application/json", 400, "unknown_action"},
        {"GET", "GET", accountPath, "", "", 405, "method_not_allowed"},
        {"PUT", "PUT", accountPath, "{}", "application/json", 405, "method_not_allowed"},
        {"unknown path", "POST", QStringLiteral("api/nothing"), "{\"action\":\"me\"}", "application/json", 404, "not_found"},
    };
    for (const Case &c : cases) {
        const auto answer = service.send(c.method, c.path, c.body, c.contentType, ann.key);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.statusText(), c.refusal) << c.name;
    }
}

// Sends raw bytes and reads until the JSON answer has come.
QByteArray rawAnswer(const ServiceProcess &service, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(service.host(), quint16(service.baseAddress().port()));
    socket.waitForConnected(5000);
    socket.write(request);
    QByteArray answer;
    while (!answer.endsWith('}') && socket.waitForReadyRead(5000)) {
        answer += socket.readAll();
    }
    return answer;
}

TEST_F(ServiceTest, AnOversizedBodyIsRefusedBeforeItIsRead)
{
    const QByteArray answer =
        rawAnswer(service, "POST /api/account HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 50000000\r\n\r\n{");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.constData();
    EXPECT_TRUE(answer.endsWith("{\"status\":\"too_large\"}")) << answer.constData();
}

TEST_F(ServiceTest, AClientStillSendingAnOversizedBodyReadsTheRefusal)
{
    QTcpSocket socket;
    socket.connectToHost(service.host(), quint16(service.baseAddress().port()));
    ASSERT_TRUE(socket.waitForConnected(5000));
    const qint64 length = 12 * 1024 * 1024;
    socket.write("POST /api/account HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: "
                 + QByteArray::number(length) + "\r\n\r\n");
    const QByteArray chunk(64 * 1024, ' ');
    QByteArray answer;
    for (qint64 sent = 0; sent < length && socket.state() == QAbstractSocket::ConnectedState; sent += chunk.size()) {
        socket.write(chunk);
        while (socket.bytesToWrite() > 4 * chunk.size() && socket.waitForBytesWritten(5000)) {
        }
        answer += socket.readAll();
    }
    while (socket.waitForBytesWritten(5000)) {
    }
    while (!answer.endsWith('}') && socket.waitForReadyRead(5000)) {
        answer += socket.readAll();
    }
    answer += socket.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.left(200).constData();
    EXPECT_TRUE(answer.endsWith("{\"status\":\"too_large\"}")) << answer.right(200).constData();
}

TEST_F(ServiceTest, TwoDifferentLengthsAreRefused)
{
    const QByteArray answer = rawAnswer(service, "POST /api/account HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                                                 "Content-Length: 13\r\nContent-Length: 2\r\n\r\n{\"action\":\"me\"}");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 400")) << answer.constData();
    EXPECT_TRUE(answer.endsWith("{\"status\":\"bad_request\"}")) << answer.constData();
}

// Behind a trusted proxy the limits count the client the proxy names; from anyone else
// the header is the caller's own text and counts for nothing.
TEST(ServiceProxies, LimitsCountTheAddressATrustedProxyForwards)
{
    const auto reportFrom = [](const ServiceProcess &service, const QByteArray &forwarded) {
        return service.post(QStringLiteral("api/report"), {{QStringLiteral("happened"), QStringLiteral("Stuck")}}, {}, {{"X-Forwarded-For", forwarded}}).status;
    };
    ServiceProcess behind;
    ASSERT_TRUE(behind.start({QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.1")})) << behind.problem().toStdString();
    ServiceProcess open;
    ASSERT_TRUE(open.start()) << open.problem().toStdString();
    for (int n = 0; n < 30; ++n) {
        ASSERT_EQ(reportFrom(behind, "203.0.113.7"), 201) << n;
        ASSERT_EQ(reportFrom(open, QByteArray("198.51.100.") + QByteArray::number(n)), 201) << n;
    }
    EXPECT_EQ(reportFrom(behind, "203.0.113.7"), 429);
    EXPECT_EQ(reportFrom(behind, "203.0.113.7, 10.0.0.1"), 201) << "the proxy's own entry is the last";
    EXPECT_EQ(reportFrom(behind, "10.0.0.2, 203.0.113.7"), 429) << "an earlier entry is the caller's to write";
    EXPECT_EQ(reportFrom(open, "192.0.2.1"), 429) << "an untrusted header changes nothing";
}

// Proxies append the address they saw to the last line or on a line of their own; read
// from the right, the first address that is no trusted proxy's is the caller's.
TEST(ServiceProxies, EveryForwardedLineCountsReadFromTheRight)
{
    ServiceProcess behind;
    ASSERT_TRUE(behind.start({QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.1"), QStringLiteral("--trusted-proxy"),
                              QStringLiteral("10.0.0.1")}))
        << behind.problem().toStdString();
    struct Case
    {
        QList<QByteArray> lines;
        const char *caller;
    };
    const Case cases[] = {
        {{"203.0.113.7"}, "203.0.113.7"},
        {{"198.51.100.1", "203.0.113.7"}, "203.0.113.7"},
        {{"198.51.100.1, 203.0.113.7, 10.0.0.1"}, "203.0.113.7"},
        {{"198.51.100.1", "203.0.113.8, 10.0.0.1", "10.0.0.1"}, "203.0.113.8"},
        {{"2001:db8::5"}, "2001:db8::5"},
        {{"not an address"}, "127.0.0.1"},
        {{}, "127.0.0.1"},
    };
    int number = 0;
    for (const Case &c : cases) {
        const QByteArray body = "{\"happened\":\"case " + QByteArray::number(++number) + "\"}";
        QByteArray request = "POST /api/report HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
        for (const QByteArray &line : c.lines) {
            request += "X-Forwarded-For: " + line + "\r\n";
        }
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        ASSERT_EQ(rawStatus(rawExchange(behind.baseAddress(), request)), 201) << number;
        EXPECT_EQ(behind.sqlNumber(QStringLiteral("SELECT COUNT(*) FROM bug_reports WHERE happened = 'case %1' AND remote = '%2'")
                                       .arg(number)
                                       .arg(QLatin1String(c.caller))),
                  1)
            << number << ' ' << c.caller;
    }
}

// One subscriber has a whole IPv6 /64 to pick addresses from: the limits count the network.
TEST(ServiceProxies, LimitsCountAnIpv6CallerByItsNetwork)
{
    ServiceProcess behind;
    ASSERT_TRUE(behind.start({QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.1")})) << behind.problem().toStdString();
    const auto reportFrom = [&](const QString &address) {
        return behind.post(QStringLiteral("api/report"), {{QStringLiteral("happened"), QStringLiteral("Stuck")}}, {}, {{"X-Forwarded-For", address.toLatin1()}});
    };
    for (int n = 0; n < 30; ++n) {
        ASSERT_EQ(reportFrom(QStringLiteral("2001:db8:1:2::%1").arg(n + 1, 0, 16)).status, 201) << n;
    }
    const auto refused = reportFrom(QStringLiteral("2001:db8:1:2:ffff:1:2:3"));
    EXPECT_EQ(refused.status, 429);
    EXPECT_GT(refused.retryAfter.toInt(), 0);
    EXPECT_EQ(reportFrom(QStringLiteral("2001:db8:1:3::1")).status, 201) << "the next network is another caller";
    EXPECT_EQ(reportFrom(QStringLiteral("::ffff:192.0.2.1")).status, 201) << "an IPv4 caller counts by its address";
}

// PostgreSQL takes no NUL in a text: every route refuses one before it reaches the
// database, on either database alike.
TEST_F(ServiceTest, ANulInAnyTextIsRefusedWith400)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    struct Case
    {
        const char *what;
        QString path;
        QJsonObject body;
        QString key;
    };
    const Case cases[] = {
        {"a report, which needs no key", QStringLiteral("api/report"), {{QStringLiteral("happened"), nul}}, {}},
        {"a code's address", accountPath, actionBody(QStringLiteral("code"), {{QStringLiteral("email"), QString(nul + QStringLiteral("@example.org"))}}), {}},
        {"a new name", accountPath, actionBody(QStringLiteral("rename"), {{QStringLiteral("name"), nul}}), ann.key},
        {"a synced record's data", QStringLiteral("api/sync"),
         {{QStringLiteral("mac"), QStringLiteral("A")}, {QStringLiteral("name"), QStringLiteral("A")}, {QStringLiteral("since"), 0},
          {QStringLiteral("records"), QJsonArray {QJsonObject {{QStringLiteral("key"), QStringLiteral("client:1")}, {QStringLiteral("modified"), 1},
                                                               {QStringLiteral("data"), nul}}}}},
         ann.key},
        {"a field's name", QStringLiteral("api/report"), {{QStringLiteral("happened"), QStringLiteral("x")}, {nul, QStringLiteral("y")}}, {}},
        {"a team's name", QStringLiteral("api/team"), actionBody(QStringLiteral("create"), {{QStringLiteral("name"), nul}}), ann.key},
    };
    for (const Case &c : cases) {
        const auto answer = service.post(c.path, c.body, c.key);
        EXPECT_EQ(answer.status, 400) << c.what;
        EXPECT_EQ(answer.statusText(), "bad_request") << c.what;
    }
    EXPECT_EQ(service.send("GET", QStringLiteral("api/team?invite=a%00b"), {}, {}).status, 400);
    EXPECT_EQ(service.sqlNumber(QStringLiteral("SELECT COUNT(*) FROM bug_reports")), 0);
    EXPECT_EQ(service.logCount(QStringLiteral("Storage failure")), 0);
}

TEST_F(ServiceTest, EachCallerIsLimitedAndTheLimitsOutliveARestart)
{
    const auto owner = service.signIn(QStringLiteral("olga@example.com"));
    ASSERT_EQ(call(QStringLiteral("rename"), owner.key, {{QStringLiteral("name"), QStringLiteral("Olga")}}).statusText(), "ok");
    QStringList teams;
    auto team = [&](const QString &name, QJsonObject fields) {
        fields.insert(QStringLiteral("action"), name);
        return service.post(QStringLiteral("api/team"), fields, owner.key);
    };
    struct Case
    {
        const char *what;
        int allowed;
        std::function<ServiceProcess::Answer(int)> request;
    };
    const Case cases[] = {
        {"sign-in codes from one address", 59, // one went to the owner's sign-in
         [&](int n) { return call(QStringLiteral("code"), {}, {{QStringLiteral("email"), QStringLiteral("p%1@example.org").arg(n)}}); }},
        {"reports from one address", 30,
         [&](int n) { return service.post(QStringLiteral("api/report"), {{QStringLiteral("happened"), QStringLiteral("Report %1").arg(n)}}); }},
        {"teams of one account", 20,
         [&](int n) {
             const auto made = team(QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("Team %1").arg(n)}});
             teams.append(made.body ? made.body->value(QLatin1String("team")).toString() : QString());
             return made;
         }},
        {"invitations of one account", 100, // 50 a team
         [&](int n) {
             return team(QStringLiteral("invite"), {{QStringLiteral("team"), teams.at(n / 50)}, {QStringLiteral("email"), QStringLiteral("i%1@example.org").arg(n)}});
         }},
    };
    for (const Case &c : cases) {
        for (int n = 0; n < c.allowed; ++n) {
            const auto answer = c.request(n);
            ASSERT_LT(answer.status, 300) << c.what << ' ' << n << ' ' << answer.statusText();
        }
        const auto refused = c.request(c.allowed);
        EXPECT_EQ(refused.status, 429) << c.what;
        EXPECT_EQ(refused.statusText(), "busy") << c.what;
        EXPECT_GT(refused.retryAfter.toInt(), 0) << c.what;
    }
    service.stop();
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    for (const Case &c : cases) {
        EXPECT_EQ(c.request(c.allowed).status, 429) << c.what << " after a restart";
    }
}

TEST_F(ServiceTest, DataSurviveARestart)
{
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    call(QStringLiteral("rename"), ann.key, {{QStringLiteral("name"), QStringLiteral("Ann")}});
    service.stop();
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const auto me = call(QStringLiteral("me"), ann.key);
    EXPECT_EQ(me.statusText(), "ok");
    EXPECT_EQ(me.body->value(QLatin1String("account")).toObject().value(QLatin1String("name")), QStringLiteral("Ann"));
}

TEST_F(ServiceTest, TheLogHoldsNoKeyCodeOrBody)
{
    const QString email = QStringLiteral("dee@example.org");
    const auto dee = service.signIn(email);
    const QString code = *service.latestCode(email);
    call(QStringLiteral("rename"), dee.key, {{QStringLiteral("name"), QStringLiteral("Secret Name")}});
    service.send("POST", accountPath, "{\"action\":\"me\", \"x\": \"body text\"}", "application/json", dee.key);
    service.stop();
    const QString log = service.logText();
    EXPECT_TRUE(log.contains(QStringLiteral("POST /api/account rename 200"))) << log.toStdString();
    for (const QString &secret : QStringList {dee.key, dee.key.section(u'.', 1), code, QStringLiteral("Secret Name"), email,
                                  QStringLiteral("body text")}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }
}

int modeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

TEST(ServiceFiles, AreForTheServicesOwnUserWhateverTheUmask)
{
    ServiceProcess service;
    const QString data = service.folder() + QStringLiteral("/data");
    QStringList arguments;
    if (!service.usesPostgres()) {
        arguments << QStringLiteral("--database") << data + QStringLiteral("/service.sqlite");
    }
    const mode_t umask = ::umask(022);
    const bool started = service.start(arguments);
    ::umask(umask);
    ASSERT_TRUE(started) << service.problem().toStdString();
    ASSERT_FALSE(service.signIn(QStringLiteral("ann@example.org")).key.isEmpty());

    QStringList folders {service.outbox()};
    QStringList files {service.logFile()};
    if (!service.usesPostgres()) {
        folders << data;
        files << data + QStringLiteral("/service.sqlite") << data + QStringLiteral("/service.sqlite-wal")
              << data + QStringLiteral("/service.sqlite-shm");
    }
    for (const QString &mail : QDir(service.outbox()).entryList(QDir::Files)) {
        files << service.outbox() + u'/' + mail;
    }
    EXPECT_GE(files.size(), 2);
    for (const QString &folder : folders) {
        EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
    }
    for (const QString &file : files) {
        EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
    }
}

// Folders and mails an older version left open to others are closed at start, as new
// ones are made; a folder its owner made private already keeps its mode.
TEST(ServiceFiles, WhatAnOlderVersionLeftOpenIsClosedAtStart)
{
    struct Case
    {
        int dataFolder, outbox, mail;
        int dataFolderAfter, outboxAfter, mailAfter;
    };
    const Case cases[] = {
        {0755, 0755, 0644, 0700, 0700, 0600},
        {0750, 0711, 0640, 0700, 0700, 0600},
        {0500, 0700, 0400, 0500, 0700, 0400},
    };
    for (const Case &c : cases) {
        ServiceProcess service;
        const ScopedEnvironment dataHome("XDG_DATA_HOME", service.folder() + QStringLiteral("/data-home"));
        const QString data = service.folder() + QStringLiteral("/data-home/worklark-service");
        const QString mail = service.outbox() + QStringLiteral("/20250101-000000-000-00000000.eml");
        ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(service.outbox()) && writeTestFile(mail, "To: a@example.org\r\n\r\ncode is 123456\r\n"));
        ::chmod(QFile::encodeName(data).constData(), mode_t(c.dataFolder));
        ::chmod(QFile::encodeName(service.outbox()).constData(), mode_t(c.outbox));
        ::chmod(QFile::encodeName(mail).constData(), mode_t(c.mail));
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
        EXPECT_EQ(modeOf(data), c.dataFolderAfter) << std::oct << c.dataFolder;
        EXPECT_EQ(modeOf(service.outbox()), c.outboxAfter) << std::oct << c.outbox;
        EXPECT_EQ(modeOf(mail), c.mailAfter) << std::oct << c.mail;
        service.stop();
        ::chmod(QFile::encodeName(data).constData(), 0700);
    }
}

// The processes the service started.
QStringList childrenOf(qint64 pid)
{
    QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!list.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts);
}

// A "me" request on a connection of its own; its status, 0 when none came. The
// connection stays open until the socket goes.
int meOnANewConnection(QTcpSocket &socket, const ServiceProcess &service, const QString &key)
{
    socket.connectToHost(service.host(), quint16(service.baseAddress().port()));
    if (!socket.waitForConnected(5000)) {
        return 0;
    }
    const QByteArray body = R"({"action":"me"})";
    socket.write("POST /api/account HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nAuthorization: Bearer " + key.toLatin1()
                 + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    while (!answer.contains("\r\n") && socket.waitForReadyRead(10000)) {
        answer += socket.readAll();
    }
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

TEST(ServiceWorkers, ServeTheOnePortTogetherAndEndWithTheService)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("3")})) << service.problem().toStdString();
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    QStringList workers;
    ASSERT_TRUE(waitUntil([&] { return (workers = childrenOf(service.processId())).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return service.logCount(QStringLiteral(": Serving http")) == 2; }));

    // The kernel spreads connections over the processes: twenty land on more than one
    // (all on one would happen once in a billion runs).
    std::array<QTcpSocket, 20> sockets;
    for (QTcpSocket &socket : sockets) {
        EXPECT_EQ(meOnANewConnection(socket, service, ann.key), 200);
    }
    int serving = 0;
    for (const char *process : {"Z POST", "Z worker 1: POST", "Z worker 2: POST"}) {
        serving += service.logCount(QLatin1String(process) + QStringLiteral(" /api/account me 200")) > 0 ? 1 : 0;
    }
    EXPECT_GE(serving, 2) << service.logText().toStdString();

    // A worker that dies is started again.
    ASSERT_EQ(::kill(workers.first().toInt(), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] {
        const QStringList now = childrenOf(service.processId());
        return now.size() == 2 && !now.contains(workers.first());
    }));
    workers = childrenOf(service.processId());

    // Stopping the service stops them all: nothing listens any more.
    service.stop();
    for (const QString &worker : workers) {
        EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/") + worker)) << worker.toStdString();
    }
    QTcpSocket late;
    EXPECT_EQ(meOnANewConnection(late, service, ann.key), 0);
}

// Four processes on one SQLite file: a write waits for the one writer instead of being
// refused as "database is locked".
TEST(ServiceWorkers, WritesOfSeveralProcessesOnOneFileWaitTheirTurn)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("4")})) << service.problem().toStdString();
    ASSERT_TRUE(waitUntil([&] { return service.logCount(QStringLiteral(": Serving http")) == 3; }));
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    QList<RawRequest> requests;
    // From several addresses, each far below the bound of connections per address.
    for (int n = 0; n < 240; ++n) {
        requests.append({service.baseAddress(),
                         rawPost(service.baseAddress(), accountPath,
                                 actionBody(QStringLiteral("rename"), {{QStringLiteral("name"), QStringLiteral("Ann %1").arg(n)}}), ann.key),
                         QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + n % 8))});
    }
    const QList<int> statuses = releaseTogether(requests);
    QStringList others;
    for (int status : statuses) {
        if (status != 200) {
            others.append(QString::number(status));
        }
    }
    EXPECT_EQ(statuses.count(200), requests.size()) << others.join(u' ').toStdString();
    EXPECT_EQ(service.logCount(QStringLiteral("database is locked")), 0) << service.logText().toStdString();
}

TEST(ServiceReplicas, StartTogetherOnAFreshDatabaseAndShareTheirKeys)
{
    ServiceProcess first;
    if (!first.usesPostgres()) {
        GTEST_SKIP() << "replicas share a PostgreSQL database";
    }
    ServiceProcess second(&first);
    ServiceProcess third(&first);
    const std::array<ServiceProcess *, 3> replicas {&first, &second, &third};
    {
        // The moment processes meet is short; here it is made long. A transaction of the
        // test's own makes the first table and holds it until all three are stuck behind it.
        QSqlDatabase db = first.openPostgres(QStringLiteral("replicas"));
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER PRIMARY KEY, applied BIGINT NOT NULL)")));
        for (ServiceProcess *replica : replicas) {
            replica->launch();
        }
        EXPECT_TRUE(waitUntil([&] {
            QSqlQuery waiting(db);
            waiting.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
            return waiting.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                                               " AND wait_event_type = 'Lock'"))
                && waiting.next() && waiting.value(0).toInt() == 3;
        }));
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("replicas"));
    for (ServiceProcess *replica : replicas) {
        ASSERT_TRUE(replica->awaitListening()) << replica->problem().toStdString();
    }
    const auto ann = second.signIn(QStringLiteral("ann@example.org"));
    ASSERT_FALSE(ann.key.isEmpty());
    for (ServiceProcess *replica : replicas) {
        EXPECT_EQ(replica->post(accountPath, actionBody(QStringLiteral("me")), ann.key).statusText(), "ok");
    }
}

TEST(ServiceTls, ServesHttpsWithTheGivenCertificate)
{
    ServiceProcess service;
    const QString certificate = service.folder() + QStringLiteral("/cert.pem");
    const QString key = service.folder() + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                              QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                              QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                              QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                                              QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0) << openssl.readAllStandardError().constData();

    ASSERT_TRUE(service.start({QStringLiteral("--tls-certificate"), certificate, QStringLiteral("--tls-key"), key}))
        << service.problem().toStdString();
    EXPECT_EQ(service.baseAddress().scheme(), QStringLiteral("https"));
    service.trustCertificate(certificate);
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    ASSERT_FALSE(ann.key.isEmpty());
    EXPECT_EQ(service.post(accountPath, actionBody(QStringLiteral("me")), ann.key).statusText(), "ok");
}

TEST(ServiceMaintenance, AnswersEveryRequest503WhileTheFileExists)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    service.setMaintenance(true);
    const auto answer = service.post(accountPath, actionBody(QStringLiteral("me")));
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.statusText(), "maintenance");
    service.setMaintenance(false);
    EXPECT_EQ(service.post(accountPath, actionBody(QStringLiteral("me"))).status, 401);
}

TEST(ServiceMail, GoesToTheConfiguredCommand)
{
    ServiceProcess service;
    const QString mailbox = service.folder() + QStringLiteral("/mailbox");
    QFile script(service.folder() + QStringLiteral("/sendmail.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("cat > \"" + mailbox.toUtf8() + ".part\" && mv \"" + mailbox.toUtf8() + ".part\" \"" + mailbox.toUtf8() + "\"\n");
    script.close();
    ASSERT_TRUE(service.start({QStringLiteral("--mail-command"), QStringLiteral("/bin/sh ") + script.fileName()}))
        << service.problem().toStdString();
    EXPECT_EQ(service.post(accountPath, actionBody(QStringLiteral("code"), {{QStringLiteral("email"), QStringLiteral("eve@example.org")}}))
                  .statusText(),
              "sent");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(mailbox); }));
    QFile file(mailbox);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray mail = file.readAll();
    EXPECT_TRUE(mail.contains("\r\nTo: eve@example.org\r\n"));
    EXPECT_TRUE(mail.contains("sign-in code is "));
    EXPECT_FALSE(QDir(service.outbox()).exists());
}

// The mail command here waits until the test lets it go: meanwhile other requests are
// answered, and mail queued before a restart still goes out after it.
TEST(ServiceMail, ASlowCommandHoldsUpNoRequestAndQueuedMailOutlivesARestart)
{
    ServiceProcess service;
    const QString gate = service.folder() + QStringLiteral("/gate");
    const QString mailbox = service.folder() + QStringLiteral("/mailbox");
    QFile script(service.folder() + QStringLiteral("/sendmail.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("while [ ! -e \"" + gate.toUtf8() + "\" ]; do sleep 0.05; done\ncat >> \"" + mailbox.toUtf8() + "\"\n");
    script.close();
    const QStringList arguments {QStringLiteral("--mail-command"), QStringLiteral("/bin/sh ") + script.fileName()};
    ASSERT_TRUE(service.start(arguments)) << service.problem().toStdString();
    auto askCode = [&](const QString &email) {
        return service.post(accountPath, actionBody(QStringLiteral("code"), {{QStringLiteral("email"), email}})).statusText();
    };
    EXPECT_EQ(askCode(QStringLiteral("eve@example.org")), "sent");
    EXPECT_EQ(askCode(QStringLiteral("fay@example.org")), "sent");
    EXPECT_EQ(service.post(accountPath, actionBody(QStringLiteral("me"))).status, 401);
    EXPECT_EQ(service.sqlNumber(QStringLiteral("SELECT COUNT(*) FROM mail_queue")), 2);

    // Stopped while the command waits: the claimed mail and the one behind it are still
    // queued, neither counted as tried nor put off.
    service.stop();
    EXPECT_EQ(service.sqlNumber(QStringLiteral("SELECT COUNT(*) FROM mail_queue")), 2);
    EXPECT_EQ(service.sqlNumber(QStringLiteral("SELECT COUNT(*) FROM mail_queue WHERE tries = 0 AND next_try < created + 60000")), 2);
    QFile(gate).open(QIODevice::WriteOnly);
    ASSERT_TRUE(service.start(arguments)) << service.problem().toStdString();
    service.waitForMail();
    QFile file(mailbox);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray mail = file.readAll();
    EXPECT_TRUE(mail.contains("\r\nTo: eve@example.org\r\n"));
    EXPECT_TRUE(mail.contains("\r\nTo: fay@example.org\r\n"));
}

// Killed while its mail command runs: the next start hands the mail on at once, while the
// sign-in code in it still works.
TEST(ServiceMail, AMailClaimedByAProcessThatDiedGoesAtTheNextStart)
{
    ServiceProcess service;
    const QString started = service.folder() + QStringLiteral("/started");
    QFile script(service.folder() + QStringLiteral("/sendmail.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("echo $$ > \"" + started.toUtf8() + ".part\" && mv \"" + started.toUtf8() + ".part\" \"" + started.toUtf8()
                 + "\"\nwhile true; do sleep 0.05; done\n");
    script.close();
    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("1"), QStringLiteral("--mail-command"), QStringLiteral("/bin/sh ") + script.fileName()}))
        << service.problem().toStdString();
    ASSERT_EQ(service.post(accountPath, actionBody(QStringLiteral("code"), {{QStringLiteral("email"), QStringLiteral("eve@example.org")}})).statusText(), "sent");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(started); }));
    ASSERT_EQ(::kill(pid_t(service.processId()), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return !service.running(); }));
    QFile pid(started);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    ::kill(pid_t(pid.readAll().trimmed().toInt()), SIGKILL);

    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("1")})) << service.problem().toStdString();
    EXPECT_TRUE(service.latestCode(QStringLiteral("eve@example.org")).has_value());
}

TEST(ServiceMail, AFailingCommandIsTriedAgainLater)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--mail-command"), QStringLiteral("false")})) << service.problem().toStdString();
    const auto answer = service.post(accountPath, actionBody(QStringLiteral("code"), {{QStringLiteral("email"), QStringLiteral("eve@example.org")}}));
    EXPECT_EQ(answer.statusText(), "sent");
    ASSERT_TRUE(waitUntil([&] { return service.logCount(QStringLiteral("The mail command failed")) == 1; }));
    EXPECT_TRUE(waitUntil([&] { return service.sqlNumber(QStringLiteral("SELECT COUNT(*) FROM mail_queue WHERE tries = 1 AND next_try > created")) == 1; }));
}

} // namespace
} // namespace wl::test
