/*
 * Covers the client that staff pages use to call the admin service: logging in, sending actions
 * and turning answers into a value or one sentence of failure. One test talks to the service
 * itself; the others mostly use a fake server that records requests and gives prepared answers. A
 * call needs the account key, which the fixture holds, and apart from login also a pass kept in
 * the secret store. Tests plant or read that pass directly in the store, and helper functions wait
 * for the callback so that a call reads like a plain function.
 */
#include "FakeAdminServer.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "platform/sim/SimServices.h"
#include "staff/AdminClient.h"
#include "staff/AdminPass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {
namespace {

const QString staffPassword = QStringLiteral("correct horse battery");
const QString passName = QStringLiteral("staff-pass");

class AdminClientTest : public ::testing::Test
{
protected:
    // The key is handed over as a function that reads the fixture's member, so a test can switch
    // accounts or sign out between two calls on the same client. The address is captured by value
    // because the lambda outlives the parameter. The client points to secrets and so must not
    // outlive the fixture.
    std::unique_ptr<AdminClient> makeClient(const QUrl &address)
    {
        AdminClient::Setup setup;
        setup.secrets = &secrets;
        setup.passName = passName;
        setup.accountKey = [this] { return key; };
        setup.serviceAddress = [address] { return address; };
        return std::make_unique<AdminClient>(setup);
    }

    // Starts a call and runs until its callback has stored an outcome, for at most 20 seconds. It
    // works whether the callback comes at once or later. After a timeout the expectation fails and
    // a "no answer" failure is returned, so the caller has something to compare.
    static AdminClient::Outcome wait(const std::function<quint64(AdminClient::Done)> &start)
    {
        std::optional<AdminClient::Outcome> outcome;
        start([&](const AdminClient::Outcome &o) { outcome = o; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 20000));
        return outcome.value_or(AdminClient::Outcome {J(), QStringLiteral("no answer")});
    }

    static AdminClient::Outcome request(AdminClient &client, const QString &action, const QJsonObject &fields = {})
    {
        return wait([&](AdminClient::Done done) { return client.request(action, fields, nullptr, std::move(done)); });
    }

    static AdminClient::Outcome login(AdminClient &client, const QString &password, const std::optional<QString> &code = std::nullopt,
                                      bool email = false)
    {
        return wait([&](AdminClient::Done done) { return client.login(password, code, email, nullptr, std::move(done)); });
    }

    // A body that is not a JSON object gives an empty object here, so the comparison fails instead
    // of the test crashing.
    static QJsonObject bodyOf(const FakeAdminServer::Request &request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

    SimSecretStore secrets;
    // An empty key stands for nobody being signed in.
    std::optional<QString> key = QStringLiteral("sel.secret");
};

TEST_F(AdminClientTest, LogsInAgainstTheServiceAndTheGateLetsThePassThrough)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const QString email = QStringLiteral("ops@example.com");
    key = service.signIn(email).key;
    ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), email}, staffPassword.toUtf8() + "\n").exitCode, 0);

    auto client = makeClient(service.baseAddress());
    EXPECT_FALSE(client->hasPass());
    // The spy is set up before the logins, so the count of 1 further down also shows that neither
    // the wrong password nor the first step changed hasPass.
    QSignalSpy passChanges(client.get(), &AdminClient::hasPassChanged);

    const auto wrong = login(*client, QStringLiteral("guess"));
    EXPECT_EQ(wrong.failure, QStringLiteral("Wrong password."));
    // The right password alone brings no pass. The service asks for a code and says that it was
    // emailed, and the same password has to be sent again along with that code.
    const auto first = login(*client, staffPassword);
    ASSERT_TRUE(first.ok()) << first.failure->toStdString();
    EXPECT_EQ(first.value["next"].text(), QStringLiteral("code"));
    EXPECT_TRUE(first.value["emailed"].toBool());
    EXPECT_FALSE(client->hasPass());

    const QString code = service.latestStaffCode(email).value_or(QString());
    // The code is sent with a space after its third character, as a person might type it, and the
    // service still takes it.
    const auto second = login(*client, staffPassword, code.left(3) + u' ' + code.mid(3));
    ASSERT_TRUE(second.ok()) << second.failure->toStdString();
    EXPECT_TRUE(client->hasPass());
    EXPECT_EQ(passChanges.count(), 1);
    EXPECT_EQ(readAdminPass(&secrets, passName), second.value["mac"].string());

    // Through the gate, the service's own refusal of an action it does not know.
    EXPECT_EQ(request(*client, QStringLiteral("no_such_action")).failure, QStringLiteral("Unknown action."));

    // A key that is not staff: refused, and the pass stays.
    key = service.signIn(QStringLiteral("someone@example.com")).key;
    EXPECT_EQ(request(*client, QStringLiteral("no_such_action")).failure, QStringLiteral("This account is not staff."));
    EXPECT_TRUE(client->hasPass());

    // A pass the service no longer knows: 401, the pass is deleted, the next call sends nothing.
    key = service.signIn(email).key;
    storeAdminPass(&secrets, passName, QStringLiteral("old.pass"));
    EXPECT_EQ(request(*client, QStringLiteral("no_such_action")).failure, QStringLiteral("Log in again."));
    EXPECT_FALSE(client->hasPass());
    EXPECT_FALSE(secrets.read(passName).has_value());
    EXPECT_EQ(request(*client, QStringLiteral("no_such_action")).failure, QStringLiteral("Log in first."));
}

TEST_F(AdminClientTest, SendsTheExactBodiesAndHeaders)
{
    FakeAdminServer server;
    auto client = makeClient(server.address());
    // One prepared answer serves all four calls. It carries no "mac" field, so the logins store no
    // pass and the first three requests have none to send.
    server.answer(200, R"({"next": "code"})");

    login(*client, QStringLiteral("pw"));
    login(*client, QStringLiteral("pw"), QStringLiteral("123 456"));
    login(*client, QStringLiteral("pw"), std::nullopt, true);
    // Stored after the client was made and without going through it; the next request must still
    // carry it.
    storeAdminPass(&secrets, passName, QStringLiteral("the.pass\n"));
    request(*client, QStringLiteral("teams"), {{QStringLiteral("action"), QStringLiteral("other")}, {QStringLiteral("limit"), 5}});

    const auto &sent = server.requests();
    ASSERT_EQ(sent.size(), 4);
    for (const auto &one : sent) {
        EXPECT_EQ(one.method, "POST");
        EXPECT_EQ(one.path, "/api/admin");
        EXPECT_EQ(one.headers.value("content-type"), "application/json");
        EXPECT_EQ(one.headers.value("authorization"), "Bearer sel.secret");
        EXPECT_FALSE(one.body.contains('\n')) << "compact JSON";
    }
    // Comparing the whole object also shows that "code" and "email" are absent when they are not
    // used, not sent as null or false.
    EXPECT_EQ(bodyOf(sent.at(0)), (QJsonObject {{QStringLiteral("action"), QStringLiteral("login")}, {QStringLiteral("mac"), true},
                                                {QStringLiteral("password"), QStringLiteral("pw")}}));
    // The client passes the code on as typed, space included.
    EXPECT_EQ(bodyOf(sent.at(1)).value(QLatin1String("code")).toString(), QStringLiteral("123 456"));
    EXPECT_FALSE(bodyOf(sent.at(1)).contains(QLatin1String("email")));
    EXPECT_EQ(bodyOf(sent.at(2)).value(QLatin1String("email")), QJsonValue(true));
    EXPECT_FALSE(bodyOf(sent.at(2)).contains(QLatin1String("code")));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sent.at(i).headers.contains("x-worklark-admin"));
    }
    // The stored pass is sent trimmed; an "action" among the fields is replaced.
    EXPECT_EQ(sent.at(3).headers.value("x-worklark-admin"), "the.pass");
    EXPECT_EQ(bodyOf(sent.at(3)),
              (QJsonObject {{QStringLiteral("action"), QStringLiteral("teams")}, {QStringLiteral("limit"), 5}}));
}

TEST_F(AdminClientTest, AnswersBecomeJValuesOrOneSentence)
{
    FakeAdminServer server;
    // Without a stored pass the requests would be refused before they reach the server.
    storeAdminPass(&secrets, passName, QStringLiteral("the.pass"));
    auto client = makeClient(server.address());
    // A success status counts as success even with an empty or unreadable body; the value is then
    // just empty. For other statuses the "error" field becomes the sentence, with the number 42
    // turned into text. If it is blank, missing or not inside an object, a general sentence with
    // the status is used.
    const struct
    {
        int status;
        QByteArray body;
        std::optional<QString> failure;
    } cases[] = {
        {200, "", std::nullopt},
        {200, "null", std::nullopt},
        {200, "<html>", std::nullopt},
        {204, "", std::nullopt},
        {500, R"({"error": "The database is down"})", QStringLiteral("The database is down")},
        {500, R"({"error": ""})", QStringLiteral("Something went wrong (500).")},
        {500, "", QStringLiteral("Something went wrong (500).")},
        {502, R"({"error": 42})", QStringLiteral("42")},
        {403, R"({"error": "Not for you"})", QStringLiteral("Not for you")},
        {404, R"(["error"])", QStringLiteral("Something went wrong (404).")},
    };
    for (const auto &c : cases) {
        server.answer(c.status, c.body);
        const auto outcome = request(*client, QStringLiteral("home"));
        EXPECT_EQ(outcome.failure, c.failure) << c.status << " " << c.body.constData();
        if (outcome.ok()) {
            EXPECT_FALSE(outcome.value.hasValue()) << c.body.constData();
            // An empty value can still be read as a list or a number, giving no items and 0, so a
            // page can use it without checking first.
            EXPECT_TRUE(outcome.value.array().isEmpty());
            EXPECT_EQ(outcome.value["x"].toInt(), 0);
        }
    }
    // None of the failures above, 403 included, costs the client its pass; that is left to a 401.
    EXPECT_TRUE(client->hasPass());

    server.answer(200, R"([{"email": "a@example.com"}, 2])");
    const auto list = request(*client, QStringLiteral("accounts"));
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list.value.array().size(), 2);
    // Asking a list for a named field gives an empty value, not an error.
    EXPECT_FALSE(list.value["email"].hasValue());
    server.answer(200, R"("plain")");
    EXPECT_EQ(request(*client, QStringLiteral("accounts")).value.text(), QStringLiteral("plain"));
}

TEST_F(AdminClientTest, LoginAnswersStoreOnlyARealPassAndA401ToLoginDeletesNothing)
{
    FakeAdminServer server;
    auto client = makeClient(server.address());

    server.answer(200, R"({"mac": ""})");
    EXPECT_TRUE(login(*client, QStringLiteral("pw")).ok());
    EXPECT_FALSE(client->hasPass());

    server.answer(401, R"({"error": "Sign in again."})");
    EXPECT_EQ(login(*client, QStringLiteral("pw")).failure, QStringLiteral("Sign in again."));
    // With an empty body a 401 to login gives the general sentence, whereas a 401 to an ordinary
    // request reads "Log in again." and can delete the pass.
    server.answer(401, "");
    EXPECT_EQ(login(*client, QStringLiteral("pw")).failure, QStringLiteral("Something went wrong (401)."));

    // The pass is stored as soon as it arrives, even when the same answer also names a next step.
    server.answer(200, R"({"mac": "new.pass", "next": "code"})");
    EXPECT_EQ(login(*client, QStringLiteral("pw")).value["next"].text(), QStringLiteral("code"));
    EXPECT_TRUE(client->hasPass());
    EXPECT_EQ(secrets.read(passName), QStringLiteral("new.pass"));

    // A pass is now in the store, so this shows that a refused login leaves an existing pass
    // alone.
    server.answer(401, "");
    EXPECT_FALSE(login(*client, QStringLiteral("pw")).ok());
    EXPECT_TRUE(client->hasPass());
    EXPECT_EQ(secrets.read(passName), QStringLiteral("new.pass"));
}

TEST_F(AdminClientTest, ALate401KeepsAPassFromANewerLogin)
{
    FakeAdminServer server;
    auto client = makeClient(server.address());
    storeAdminPass(&secrets, passName, QStringLiteral("old.pass"));
    // Answers are held so that the pass can be replaced while the request is still open.
    server.holdAnswers(true);
    server.answer(401, "");
    std::optional<AdminClient::Outcome> late;
    client->request(QStringLiteral("home"), {}, nullptr, [&](const AdminClient::Outcome &o) { late = o; });
    // The request must have reached the server before the store changes, otherwise it could have
    // gone out with the new pass.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));

    // Meanwhile the person logs in again.
    storeAdminPass(&secrets, passName, QStringLiteral("new.pass"));
    server.release();
    ASSERT_TRUE(waitUntil([&] { return late.has_value(); }));
    EXPECT_EQ(late->failure, QStringLiteral("Log in again."));
    // The 401 was about the old pass, so the one now stored must survive, although the caller is
    // still told to log in again.
    EXPECT_EQ(secrets.read(passName), QStringLiteral("new.pass"));
    EXPECT_TRUE(client->hasPass());
}

TEST_F(AdminClientTest, RefusesBeforeSendingWithoutPassKeyOrSafeAddress)
{
    FakeAdminServer server;
    auto client = makeClient(server.address());
    key.reset();
    // The pass is checked before the key: with both missing, a request complains about the pass.
    // Login needs no pass, so it gets as far as the key. Once a pass is stored, the request
    // reports the missing key too.
    EXPECT_EQ(request(*client, QStringLiteral("home")).failure, QStringLiteral("Log in first."));
    EXPECT_EQ(login(*client, QStringLiteral("pw")).failure, QStringLiteral("Sign in to Worklark first."));
    storeAdminPass(&secrets, passName, QStringLiteral("the.pass"));
    EXPECT_EQ(request(*client, QStringLiteral("home")).failure, QStringLiteral("Sign in to Worklark first."));
    EXPECT_TRUE(server.requests().isEmpty());

    key = QStringLiteral("sel.secret");
    // The sentence names the built-in host, whatever address was tried.
    const QString unreachable = QStringLiteral("Couldn't reach ") + AdminClient::builtInHost() + u'.';
    auto plainHttp = makeClient(QUrl(QStringLiteral("http://example.com/")));
    // A plain http address on another host ends in the same sentence as a host that does not
    // answer.
    EXPECT_EQ(request(*plainHttp, QStringLiteral("home")).failure, unreachable);

    // Nobody listens there any more.
    const QUrl gone = [] {
        // The server lives just inside this lambda, so the address returned has a port that was in
        // use a moment ago and is closed by now.
        FakeAdminServer closed;
        return closed.address();
    }();
    EXPECT_EQ(request(*makeClient(gone), QStringLiteral("home")).failure, unreachable);
}

TEST_F(AdminClientTest, TheKeyAndPassNeverFollowARedirectToAnotherHost)
{
    FakeAdminServer elsewhere;
    FakeAdminServer redirector;
    const QUrl target = QUrl(QStringLiteral("http://localhost:%1/api/admin").arg(elsewhere.address().port()));
    // A 307 asks for the same method and body to be sent again, so following it would hand the key
    // and the pass to the second server.
    redirector.answer(307, "", "Location: " + target.toEncoded() + "\r\n");
    auto client = makeClient(redirector.address());
    storeAdminPass(&secrets, passName, QStringLiteral("the.pass"));
    EXPECT_EQ(request(*client, QStringLiteral("home")).failure, AdminClient::unreachableMessage());
    EXPECT_EQ(redirector.requests().size(), 1);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(AdminClientTest, CancelledCallsAndClosedPagesHearNothing)
{
    FakeAdminServer server;
    auto client = makeClient(server.address());
    storeAdminPass(&secrets, passName, QStringLiteral("the.pass"));
    server.holdAnswers(true);
    server.answer(401, "");
    int heard = 0;
    const quint64 cancelled = client->request(QStringLiteral("accounts"), {}, nullptr, [&](const AdminClient::Outcome &) { ++heard; });
    auto page = std::make_unique<QObject>();
    client->request(QStringLiteral("accounts"), {}, page.get(), [&](const AdminClient::Outcome &) { ++heard; });
    // Both requests have to be at the server before one is cancelled and the other loses its page;
    // otherwise the test might just show that nothing was sent.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    client->cancel(cancelled);
    page.reset();
    std::optional<AdminClient::Outcome> last;
    // This third call marks the end: once its answer has been heard, the released answers have had
    // their chance to reach the two callbacks, and the count must still be 0.
    client->request(QStringLiteral("accounts"), {}, nullptr, [&](const AdminClient::Outcome &o) { last = o; });
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 3; }));
    server.release();
    ASSERT_TRUE(waitUntil([&] { return last.has_value(); }));
    EXPECT_EQ(heard, 0);
}

TEST_F(AdminClientTest, PassJumpAndSiteAddresses)
{
    storeAdminPass(&secrets, passName, QStringLiteral("  pass.text\n"));
    EXPECT_EQ(readAdminPass(&secrets, passName), QStringLiteral("pass.text"));
    auto client = makeClient(QUrl(QStringLiteral("https://staff.example.net/base")));
    EXPECT_TRUE(client->hasPass());
    // The admin page is added to the path of the service address, keeping "base", and the section
    // becomes the fragment.
    EXPECT_EQ(client->siteURL(QStringLiteral("flows")).toString(), QStringLiteral("https://staff.example.net/base/admin#flows"));

    QSignalSpy jumps(client.get(), &AdminClient::jumpChanged);
    client->setJump(QStringLiteral("a@example.com"));
    client->setJump(QStringLiteral("a@example.com"));
    client->setJump(std::nullopt);
    client->setJump(std::nullopt);
    // Four calls make two changes, to the address and back to nothing; repeating a value sends no
    // signal.
    EXPECT_EQ(jumps.count(), 2);

    QSignalSpy passes(client.get(), &AdminClient::hasPassChanged);
    client->forgetPass();
    client->forgetPass();
    EXPECT_EQ(passes.count(), 1);
    EXPECT_FALSE(secrets.read(passName).has_value());
    // A pass of nothing but spaces is trimmed away and reads as no pass.
    storeAdminPass(&secrets, passName, QStringLiteral("   "));
    EXPECT_FALSE(readAdminPass(&secrets, passName).has_value());
    // The data folder becomes part of the name, so separate data folders have separate passes in
    // one secret store.
    EXPECT_EQ(adminPassNameFor(QStringLiteral("/tmp/data")), QStringLiteral("staff-pass /tmp/data"));
}

} // namespace
} // namespace wl::test
