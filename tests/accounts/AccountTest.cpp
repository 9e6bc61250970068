/*
 * Drives an Account object against a running service and checks both ends: what the object reports
 * through its getters, callbacks and signals, and how many requests the service counted. A test
 * that needs a session calls signedIn() before it makes the account, because the account looks for
 * a stored key when it starts. Requests are asynchronous, so a test waits with waitUntil for a
 * visible effect and with settled until the account is quiet before it counts. Clock, settings,
 * secrets and data folder belong to the fixture, so a second account made in the same test works
 * on the same stored state.
 */
#include "AccountFixture.h"

#include "accounts/Account.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST_F(AccountTest, WithoutAKeyNothingIsSent)
{
    auto account = makeAccount();
    EXPECT_FALSE(account->hasSession());
    // Activation and the timer tick both refresh a signed-in account. Without a key neither may
    // start a request.
    account->applicationActivated();
    account->pollTick();
    EXPECT_FALSE(sending(*account));
    EXPECT_FALSE(account->info());

    std::optional<ServiceResult> result;
    // The callback runs before post returns. It gets a 401 made on this side, in the same form as
    // a refusal from the service, so a caller needs no separate path for being signed out.
    account->post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, true, 20,
                  [&](const ServiceResult &answer) { result = answer; });
    ASSERT_TRUE(result); // answered at once
    EXPECT_EQ(*result, (ServiceResult {401, QJsonObject {{QStringLiteral("status"), QStringLiteral("signed_out")}}}));
    EXPECT_EQ(requests(QStringLiteral("me")), 0);
}

TEST_F(AccountTest, RefreshesAtStartOnActivationAfterAMinuteAndOnTheTimer)
{
    const auto ann = signedIn();
    auto account = refreshedAccount();
    EXPECT_TRUE(account->hasSession());
    EXPECT_EQ(account->info()->id, ann.account.value(QLatin1String("id")).toString());
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests(QStringLiteral("me")), 1);

    // The test clock moves only by hand. An activation 30 seconds after the first refresh is too
    // early; 30 + 31 = 61 seconds is past the minute, so the next one sends the second request.
    clock.advance(30);
    account->applicationActivated();
    EXPECT_FALSE(sending(*account));
    clock.advance(31);
    account->applicationActivated();
    EXPECT_TRUE(waitUntil([&] { return requests(QStringLiteral("me")) == 2; }));
    ASSERT_TRUE(settled(*account));
    // The timer tick does not wait for the minute: the clock has not moved since the second
    // refresh, yet a third request goes out.
    account->pollTick();
    EXPECT_TRUE(waitUntil([&] { return requests(QStringLiteral("me")) == 3; }));
}

TEST_F(AccountTest, ARejectedKeySignsOutOnThisComputerWithoutAMessage)
{
    const auto ann = signedIn();
    auto account = refreshedAccount();
    ASSERT_TRUE(settled(*account));
    // Signed out elsewhere: the service no longer knows this key.
    service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("sign_out")}}, ann.key);
    account->refresh();
    EXPECT_TRUE(waitUntil([&] { return !account->hasSession(); }));
    EXPECT_FALSE(account->info());
    // The stored key has to go as well as the session in memory, or the next start would come up
    // with a key the service has already refused.
    EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
    EXPECT_FALSE(account->message());
}

TEST_F(AccountTest, MapsTheServicesAnswers)
{
    signedIn();
    auto account = refreshedAccount();
    const QJsonObject me {{QStringLiteral("action"), QStringLiteral("me")}};

    // A refusal such as 404 or 400 keeps its status and JSON body, so callers can tell one from
    // another. A 503, a passed deadline and an unreachable service all become the default
    // ServiceResult, even when the 503 carries JSON.
    EXPECT_EQ(postAndWait(*account, QStringLiteral("api/nothing"), me),
              (ServiceResult {404, QJsonObject {{QStringLiteral("status"), QStringLiteral("not_found")}}}));
    EXPECT_EQ(postAndWait(*account, QStringLiteral("api/account"), {{QStringLiteral("action"), 1}}).status, 400);

    service.setMaintenance(true); // answers 503 with a JSON object
    EXPECT_EQ(postAndWait(*account, QStringLiteral("api/account"), me), ServiceResult {});
    service.setMaintenance(false);

    // A service that takes the connection and never answers: the deadline ends the wait.
    service.pause();
    std::optional<ServiceResult> late;
    account->post(QStringLiteral("api/account"), me, true, Account::requestTimeout, [&](const ServiceResult &answer) { late = answer; });
    QTimer *deadline = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (deadline = account->findChild<QTimer *>(QStringLiteral("deadline"))) != nullptr; }));
    EXPECT_EQ(deadline->interval(), 20000);
    // Restarting the timer with 0 makes it fire on the next turn of the event loop, so the test
    // need not sit out the 20 seconds checked above.
    deadline->start(0);
    EXPECT_TRUE(waitUntil([&] { return late.has_value(); }));
    // The fallback is there because EXPECT_TRUE does not stop the test: if the callback never
    // came, late is still empty here and must not be dereferenced.
    EXPECT_EQ(late.value_or(ServiceResult {-1, {}}), ServiceResult {});
    service.resume();

    service.stop();
    EXPECT_EQ(postAndWait(*account, QStringLiteral("api/account"), me), ServiceResult {});
}

TEST_F(AccountTest, TheKeyNeverFollowsARedirectToAnotherHost)
{
    signedIn();
    // Something between the program and the service sends it on to another host.
    QTcpServer redirector;
    // Listening without naming a port lets the system pick a free one, which serverPort() reports
    // below.
    ASSERT_TRUE(redirector.listen(QHostAddress::LocalHost));
    QObject::connect(&redirector, &QTcpServer::newConnection, &redirector, [&] {
        QTcpSocket *socket = redirector.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            socket->readAll();
            socket->write("HTTP/1.1 307 Temporary Redirect\r\nLocation: http://localhost:"
                          + QByteArray::number(service.baseAddress().port())
                          + "/api/account\r\nContent-Length: 0\r\n\r\n");
        });
    });
    Account::Setup setup;
    setup.clock = &clock;
    setup.secrets = &secrets;
    // The function reads redirector when it is called. That works because redirector is declared
    // before the account and so is destroyed after it.
    setup.serviceAddress = [&] { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(redirector.serverPort())); };
    setup.dataFolder = folder.path();
    Account account(setup);
    EXPECT_EQ(postAndWait(account, QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}), ServiceResult {});
    // The account also refreshes by itself when it starts, so that request has to finish too
    // before the count of 0 means anything.
    ASSERT_TRUE(settled(account));
    EXPECT_EQ(requests(QStringLiteral("me")), 0);
}

TEST_F(AccountTest, SyncRequestsHandBackOnlyOkAnswersAndSignOutOnARejectedKey)
{
    const auto ann = signedIn();
    auto account = refreshedAccount();
    // The outer optional says whether the callback has run, the inner one whether it was given an
    // answer. An empty reply means still waiting; a reply that holds nullopt means the request
    // failed.
    std::optional<std::optional<QJsonObject>> reply;
    auto keep = [&](const std::optional<QJsonObject> &answer) { reply = answer; };

    account->postSync(QStringLiteral("mac"), QStringLiteral("Studio"), 0, {}, keep);
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(*reply);
    EXPECT_TRUE((*reply)->value(QStringLiteral("cursor")).isDouble());

    reply.reset();
    // An empty first argument is refused by the service. The caller gets nullopt, but the session
    // survives, unlike after the 401 further down.
    account->postSync(QString(), QStringLiteral("Studio"), 0, {}, keep); // refused: 400
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(*reply);
    EXPECT_TRUE(account->hasSession());

    QTimer *deadline = nullptr;
    reply.reset();
    account->postTeamSync(QStringLiteral("t1"), 5, {}, keep);
    // The timer already exists when postTeamSync returns, so it is looked up without a wait,
    // before the answer can end the request. This request may take 60 seconds, against 20 for the
    // one above that uses requestTimeout.
    deadline = account->findChild<QTimer *>(QStringLiteral("deadline"));
    ASSERT_TRUE(deadline);
    EXPECT_EQ(deadline->interval(), 60000);
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));

    // Signed out elsewhere meanwhile: the service answers 401, which signs out here too.
    account->setMessage(QStringLiteral("kept"));
    service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("sign_out")}}, ann.key);
    reply.reset();
    // A 401 on a sync request ends the session, the account info and the stored key just as one on
    // a refresh does. The message set beforehand shows that this path neither clears nor replaces
    // what the user is reading.
    account->postSync(QStringLiteral("mac"), QStringLiteral("Studio"), 0, {}, keep);
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(*reply);
    EXPECT_FALSE(account->hasSession());
    EXPECT_FALSE(account->info());
    EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
    EXPECT_EQ(account->message(), QStringLiteral("kept"));
}

TEST_F(AccountTest, PushesTheLocalNameAndPhotoToAnAccountWithout)
{
    // The blanks and the tab around the name must be gone by the time the account carries it.
    settings.setValue(QStringLiteral("userName"), QStringLiteral("  Ann Lee\t "));
    QFile photo(folder.filePath(QStringLiteral("profile-photo.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    // The file has to be written and closed before the account is made, because localPhoto() is
    // expected to return its bytes as soon as makeAccount() is done.
    photo.write(jpeg);
    photo.close();
    signedIn();

    auto account = makeAccount();
    EXPECT_EQ(account->localPhoto(), jpeg);
    EXPECT_TRUE(waitUntil([&] { return account->info() && account->info()->photo; }));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(account->info()->name, QStringLiteral("Ann Lee"));
    // The account record holds the photo as base64 text while the local file holds the raw bytes,
    // so the text is decoded before the two are compared.
    EXPECT_EQ(QByteArray::fromBase64(account->info()->photo->toLatin1()), jpeg);
    EXPECT_EQ(requests(QStringLiteral("rename")), 1);
    EXPECT_EQ(requests(QStringLiteral("photo")), 1);

    // The account has both now: the next refresh sends neither.
    account->refresh();
    // A push follows the answer to a refresh, so the test waits for the second "me" and then for
    // quiet. Counting any earlier would pass even if a push were about to go out.
    EXPECT_TRUE(waitUntil([&] { return requests(QStringLiteral("me")) == 2; }));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests(QStringLiteral("rename")), 1);
    EXPECT_EQ(requests(QStringLiteral("photo")), 1);
}

// The answer to a push is account data that still has no name. If it set off a push in its turn,
// the two would go round without end, so a refresh allows one push: the count is 1 after the first
// refresh and 2 after the second.
TEST_F(AccountTest, APushTheServiceAnswersWithoutTheNameIsNotRepeatedUntilTheNextRefresh)
{
    // The service trims this to nothing and answers with the account still nameless.
    settings.setValue(QStringLiteral("userName"), QStringLiteral("\u00a0"));
    signedIn();
    auto account = refreshedAccount();
    EXPECT_TRUE(waitUntil([&] { return requests(QStringLiteral("rename")) == 1; }));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests(QStringLiteral("rename")), 1);
    EXPECT_FALSE(account->info()->hasName());

    account->refresh();
    EXPECT_TRUE(waitUntil([&] { return requests(QStringLiteral("rename")) == 2; }));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests(QStringLiteral("rename")), 2);
}

TEST_F(AccountTest, RenameAndPhotoReportFailuresInTheirOwnWay)
{
    signedIn();
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ann"));
    auto account = refreshedAccount();
    // The local name gives the start a push of its own. It must be over before the explicit
    // rename, so that busy() and the message below belong to that rename.
    ASSERT_TRUE(settled(*account));

    std::optional<bool> renamed;
    account->rename(QString(200, u'x'), [&](bool ok) { renamed = ok; }); // the service refuses so long a name
    // busy() is true as soon as rename returns, long before the service answers, and false again
    // once the callback has run.
    EXPECT_TRUE(account->busy());
    ASSERT_TRUE(waitUntil([&] { return renamed.has_value(); }));
    EXPECT_FALSE(*renamed);
    EXPECT_FALSE(account->busy());
    EXPECT_EQ(account->message(), QStringLiteral("Couldn't save your name. Try again in a moment."));

    std::optional<bool> saved;
    account->setPhoto(jpeg, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    EXPECT_TRUE(account->info()->photo);
    EXPECT_EQ(account->message(), QStringLiteral("Couldn't save your name. Try again in a moment.")); // left as it was

    saved.reset();
    account->setPhoto(std::nullopt, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
    EXPECT_FALSE(account->info()->photo);

    saved.reset();
    // Bytes that are no picture fail, and this time the older message about the name is replaced.
    // A photo that saves leaves a message alone; a photo that fails writes its own.
    account->setPhoto(QByteArray("not a picture"), [&](bool ok) { saved = ok; });
    ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(account->message(), QStringLiteral("Couldn't save the photo. Try again in a moment."));

    renamed.reset();
    account->rename(QStringLiteral("Ann Lee"), [&](bool ok) { renamed = ok; });
    ASSERT_TRUE(waitUntil([&] { return renamed.has_value(); }));
    EXPECT_EQ(account->info()->name, QStringLiteral("Ann Lee"));
    EXPECT_FALSE(account->message()); // cleared by the success
}

TEST_F(AccountTest, KeepsTheLocalPhotoBesideTheData)
{
    auto account = makeAccount();
    QSignalSpy changes(account.get(), &Account::localPhotoChanged);
    account->saveLocalPhoto(jpeg);
    // The file is opened right after the call, without a wait, so saveLocalPhoto has to finish
    // writing before it returns.
    QFile file(account->photoFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), jpeg);
    // Saving the same bytes again is no change and emits nothing, so the count stays at 1 after
    // two saves.
    account->saveLocalPhoto(jpeg);
    EXPECT_EQ(changes.count(), 1);
    account->saveLocalPhoto(std::nullopt);
    EXPECT_FALSE(QFile::exists(account->photoFilePath()));
    EXPECT_FALSE(account->localPhoto());
}

TEST_F(AccountTest, LoadsTheReferralTotals)
{
    auto account = makeAccount();
    account->loadReferrals(); // nobody signed in: nothing is asked
    EXPECT_FALSE(sending(*account));

    const auto ann = signedIn();
    const QString id = ann.account.value(QLatin1String("id")).toString();
    // The rows go straight into the service's database, with Ann's id in both %1 places. Earned is
    // 500 + 250 = 750, paid is 500 + 0 = 500, and one of the two friends is kept, which gives
    // {750, 500, 1}.
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO referrals (friend_id, referrer_id, kept, earned_cents, paid_cents, created) "
                                               "VALUES ('f1', '%1', TRUE, 500, 500, 1), ('f2', '%1', FALSE, 250, 0, 2)")
                                    .arg(id)));
    // Replaces the account made before the sign-in, which started without a key.
    account = refreshedAccount();

    QSignalSpy changes(account.get(), &Account::referralsChanged);
    account->loadReferrals();
    ASSERT_TRUE(waitUntil([&] { return account->referrals().has_value(); }));
    EXPECT_EQ(*account->referrals(), (Referrals {750, 500, 1}));
    account->loadReferrals();
    EXPECT_TRUE(waitUntil([&] { return changes.count() == 2; })); // the same totals are announced again

    service.stop();
    account->loadReferrals();
    // A load that fails keeps the last totals and emits no signal, so the count stays at 2.
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(*account->referrals(), (Referrals {750, 500, 1}));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(AccountTest, SwitchesTheNewsAndSaysSoWhenItCant)
{
    signedIn();
    auto account = refreshedAccount();
    account->setNews(true);
    ASSERT_TRUE(waitUntil([&] { return account->info()->news == true; }));
    EXPECT_FALSE(account->busy());

    service.stop();
    // A copy, not a reference, so that the record from before the failed switch can be compared as
    // a whole with the one after it.
    const AccountInfo before = *account->info();
    account->setNews(false);
    ASSERT_TRUE(waitUntil([&] { return account->message().has_value(); }));
    EXPECT_EQ(account->message(), QStringLiteral("Couldn't save that. Try again in a moment."));
    EXPECT_EQ(account->info(), before);
}

TEST_F(AccountTest, SignsOutOnThisComputerWhateverTheServiceSays)
{
    const auto ann = signedIn();
    auto account = refreshedAccount();
    bool done = false;
    account->signOut([&] { done = true; });
    EXPECT_TRUE(account->busy());
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(account->hasSession());
    EXPECT_FALSE(account->info());
    EXPECT_FALSE(account->busy());
    // The old key is tried on the service directly. The 401 shows that the sign-out reached the
    // service and ended the key there, not just on this computer.
    EXPECT_EQ(service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, ann.key).status, 401);

    signedIn(QStringLiteral("bob@example.org"));
    auto bob = refreshedAccount();
    service.stop();
    done = false;
    // With the service stopped the key cannot be ended there, yet the local sign-out still
    // completes. The callback takes no success flag, since it runs either way.
    bob->signOut([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(bob->hasSession());
    EXPECT_FALSE(bob->info());
    EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
}

TEST_F(AccountTest, DeletesTheAccountOrSaysWhyNot)
{
    const auto ann = signedIn();
    const QString id = ann.account.value(QLatin1String("id")).toString();
    auto account = refreshedAccount();
    // Runs one deletion to its end and returns the flag from the callback; a wait that runs out
    // counts as false. It captures account by reference, so once account is reassigned further
    // down, the same lambda deletes through Bob's object.
    auto remove = [&] {
        std::optional<bool> deleted;
        account->deleteAccount([&](bool ok) { deleted = ok; });
        EXPECT_TRUE(waitUntil([&] { return deleted.has_value(); }));
        EXPECT_FALSE(account->busy());
        return deleted.value_or(false);
    };

    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO teams (id, name, created) VALUES ('t1', 'Studio', 1)")));
    ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO team_members (team_id, account_id, role, joined) VALUES ('t1', '%1', 'owner', 1)").arg(id)));
    EXPECT_FALSE(remove());
    EXPECT_EQ(account->message(), QStringLiteral("You own a team. Delete the team first, then your account."));
    EXPECT_TRUE(account->hasSession());
    EXPECT_TRUE(secrets.read(QStringLiteral("account-key")));
    // Removing the membership row lifts the refusal, so the next failure can come only from the
    // stopped service.
    ASSERT_TRUE(service.execSql(QStringLiteral("DELETE FROM team_members")));

    service.stop();
    EXPECT_FALSE(remove());
    // The message names the host alone, without scheme or port.
    EXPECT_EQ(account->message(), QStringLiteral("Couldn't reach 127.0.0.1. Try again in a moment."));
    ASSERT_TRUE(service.start());

    EXPECT_TRUE(remove());
    EXPECT_EQ(account->message(), QStringLiteral("Your account is deleted."));
    EXPECT_FALSE(account->hasSession());
    EXPECT_FALSE(account->info());
    EXPECT_EQ(service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, ann.key).status, 401);

    // A key the service no longer knows: signed out here too, without a new message.
    const auto bob = signedIn(QStringLiteral("bob@example.org"));
    auto second = refreshedAccount();
    // Bob's account has already refreshed with a valid key. The key is ended behind its back, so
    // the deletion is the first request to find out.
    service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("sign_out")}}, bob.key);
    account = std::move(second);
    account->setMessage(std::nullopt);
    // The result is false because this call deleted nothing, although the 401 signs the account
    // out all the same.
    EXPECT_FALSE(remove());
    EXPECT_FALSE(account->hasSession());
    EXPECT_FALSE(account->message());
}

TEST_F(AccountTest, TalksToTheAddressInWorklarkApi)
{
    signedIn();
    // No serviceAddress is put in the setup, so the account takes the address from this variable,
    // which has to be set first. The environment is shared by the whole process, so it is unset at
    // the end; the checks in between use EXPECT, which lets a failing test still reach that line.
    qputenv("WORKLARK_API", service.baseAddress().toString().toUtf8());
    Account::Setup setup;
    setup.clock = &clock;
    setup.secrets = &secrets;
    setup.dataFolder = folder.path();
    Account account(setup);
    EXPECT_TRUE(waitUntil([&] { return account.info().has_value(); }));
    EXPECT_EQ(account.serviceHost(), QStringLiteral("127.0.0.1"));
    qunsetenv("WORKLARK_API");
}

// Of the four combinations only (true, false) lifts the requirement: a separate data folder, and
// the switch not given.
TEST(AccountRequirement, OnlyASeparateDataFolderWithoutTheSwitchSkipsIt)
{
    EXPECT_TRUE(Account::requiredFor(false, false));
    EXPECT_TRUE(Account::requiredFor(false, true));
    EXPECT_FALSE(Account::requiredFor(true, false));
    EXPECT_TRUE(Account::requiredFor(true, true));
}

} // namespace
} // namespace wl::test
