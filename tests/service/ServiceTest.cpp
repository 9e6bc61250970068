#include "ServiceProcess.h"

#include <QJsonArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

const QString accountPath = QStringLiteral("api/account");

QJsonObject action(const QString &name, QJsonObject fields = {})
{
    fields.insert(QStringLiteral("action"), name);
    return fields;
}

class ServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    ServiceProcess::Answer call(const QString &name, const QString &key, QJsonObject fields = {})
    {
        return service.post(accountPath, action(name, fields), key);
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
        for (const char *name : {"me", "rename", "photo", "news", "referrals", "sign_out", "delete"}) {
            QJsonObject fields;
            if (QLatin1String(name) == QLatin1String("rename")) {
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

TEST_F(ServiceTest, AnOversizedBodyIsRefusedBeforeItIsRead)
{
    QTcpSocket socket;
    socket.connectToHost(service.host(), quint16(service.baseAddress().port()));
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("POST /api/account HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 50000000\r\n\r\n{");
    QByteArray answer;
    while (socket.waitForReadyRead(5000)) {
        answer += socket.readAll();
    }
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.constData();
    EXPECT_TRUE(answer.endsWith("{\"status\":\"too_large\"}")) << answer.constData();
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
    EXPECT_EQ(service.post(accountPath, action(QStringLiteral("me")), ann.key).statusText(), "ok");
}

TEST(ServiceMaintenance, AnswersEveryRequest503WhileTheFileExists)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    service.setMaintenance(true);
    const auto answer = service.post(accountPath, action(QStringLiteral("me")));
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.statusText(), "maintenance");
    service.setMaintenance(false);
    EXPECT_EQ(service.post(accountPath, action(QStringLiteral("me"))).status, 401);
}

TEST(ServiceMail, GoesToTheConfiguredCommand)
{
    ServiceProcess service;
    const QString mailbox = service.folder() + QStringLiteral("/mailbox");
    QFile script(service.folder() + QStringLiteral("/sendmail.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("cat > \"" + mailbox.toUtf8() + "\"\n");
    script.close();
    ASSERT_TRUE(service.start({QStringLiteral("--mail-command"), QStringLiteral("/bin/sh ") + script.fileName()}))
        << service.problem().toStdString();
    EXPECT_EQ(service.post(accountPath, action(QStringLiteral("code"), {{QStringLiteral("email"), QStringLiteral("eve@example.org")}}))
                  .statusText(),
              "sent");
    QFile file(mailbox);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray mail = file.readAll();
    EXPECT_TRUE(mail.contains("\r\nTo: eve@example.org\r\n"));
    EXPECT_TRUE(mail.contains("sign-in code is "));
    EXPECT_FALSE(QDir(service.outbox()).exists());
}

TEST(ServiceMail, AFailingCommandIsReportedAsAFailure)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--mail-command"), QStringLiteral("false")})) << service.problem().toStdString();
    const auto answer = service.post(accountPath, action(QStringLiteral("code"), {{QStringLiteral("email"), QStringLiteral("eve@example.org")}}));
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.statusText(), "mail_failed");
}

} // namespace
} // namespace wl::test
