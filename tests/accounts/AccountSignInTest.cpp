/*
 * Drives sign-in by email code and by browser, invitations and team actions through an Account
 * that talks to a running service. The usual step starts an operation, waits for its callback,
 * then compares the message, the session, the stored key or the number of requests in the
 * service's log. Within a test the steps build on what earlier ones left at the service, such as a
 * used code or a joined team, so their order matters. The browser tests add a sign-in provider and
 * collect the addresses that the account wants opened.
 */
#include "AccountFixture.h"
#include "TestOidcProvider.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

namespace wl::test {
namespace {

// Runs an operation that reports through a callback and waits for it.
template<typename Result, typename Start>
std::optional<Result> await(Start start)
{
    // Result may itself be an optional, as for loadPeople: the outer one then tells whether an
    // answer came, the inner one what it was. A callback that runs before start returns is covered
    // too, since the wait only looks at the result.
    std::optional<Result> result;
    start([&](Result value) { result = value; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    return result;
}

// The fixed parameter type lets callers write a lambda with an auto parameter and still get a
// std::function to hand on. A timeout comes back as false, but await has recorded the failure by
// then.
bool awaitBool(const std::function<void(std::function<void(bool)>)> &start)
{
    return await<bool>(start).value_or(false);
}

class SignInTest : public AccountTest
{
protected:
    std::optional<QString> message(const Account &account) const { return account.message(); }
    std::string text(const Account &account) const { return account.message().value_or(QStringLiteral("<none>")).toStdString(); }
    std::string reachSentence() const { return "Couldn't reach " + service.host().toStdString() + ". Check your connection and try again."; }
};

// One address goes through the whole life of a code: sent, mistyped, used, used again, asked for
// too often. Failures leave a sentence and no busy state, and a successful step clears the
// sentence of the one before.
TEST_F(SignInTest, TheEmailCodeRoadMapsEveryAnswer)
{
    auto account = makeAccount();
    const QString email = QStringLiteral("code@example.com");
    EXPECT_FALSE(awaitBool([&](auto done) { account->sendCode(QStringLiteral("not an address"), done); }));
    EXPECT_EQ(text(*account), "That doesn't look like an email address.");
    EXPECT_TRUE(awaitBool([&](auto done) { account->sendCode(email, done); }));
    EXPECT_FALSE(account->message());

    EXPECT_FALSE(awaitBool([&](auto done) { account->verifyCode(email, QStringLiteral("000000x"), done); }));
    EXPECT_EQ(text(*account), "That code isn't right. Check the email and try again.");
    EXPECT_FALSE(account->hasSession());

    // Still the code from the first send: the mistyped attempt above hasn't spoiled it.
    const QString code = service.latestCode(email).value_or(QString());
    EXPECT_TRUE(awaitBool([&](auto done) { account->verifyCode(email, code, done); }));
    EXPECT_TRUE(account->hasSession());
    EXPECT_FALSE(account->busy());
    EXPECT_FALSE(account->message());
    EXPECT_EQ(account->info()->email, email);
    // Goes to the service directly with the key from the secret store, which shows that the stored
    // key is one the service accepts and not merely that something was stored.
    EXPECT_EQ(service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, *secrets.read(QStringLiteral("account-key")))
                  .statusText(),
              "ok");
    // The code was used up by the sign-in.
    EXPECT_FALSE(awaitBool([&](auto done) { account->verifyCode(email, code, done); }));
    EXPECT_EQ(text(*account), "That code has expired. Send a new one.");

    // Codes in a row: three per ten minutes (the sign-in cleared the earlier ones).
    awaitBool([&](auto done) { account->sendCode(email, done); });
    awaitBool([&](auto done) { account->sendCode(email, done); });
    awaitBool([&](auto done) { account->sendCode(email, done); });
    EXPECT_FALSE(awaitBool([&](auto done) { account->sendCode(email, done); }));
    EXPECT_EQ(text(*account), "That's a few codes in a row. Wait a bit and try again.");
    EXPECT_FALSE(account->busy());

    service.stop();
    EXPECT_FALSE(awaitBool([&](auto done) { account->sendCode(email, done); }));
    EXPECT_EQ(text(*account), reachSentence());
    EXPECT_FALSE(awaitBool([&](auto done) { account->verifyCode(email, code, done); }));
    EXPECT_EQ(text(*account), reachSentence());

    // A service whose database fails answers 500: the catch-all names the status.
    ASSERT_TRUE(service.start());
    ASSERT_TRUE(service.execSql(QStringLiteral("DROP TABLE mail_queue")));
    // A different address, so the limit just reached for the first one can't be the reason for the
    // refusal.
    EXPECT_FALSE(awaitBool([&](auto done) { account->sendCode(QStringLiteral("other@example.com"), done); }));
    EXPECT_EQ(text(*account), "Couldn't send a code (500). Try again in a moment.");
}

TEST_F(SignInTest, ASignInReplyWithoutKeyOrAccountInstallsNothing)
{
    auto account = makeAccount();
    const QJsonObject accountObject {{QStringLiteral("id"), QStringLiteral("a1")}, {QStringLiteral("email"), QStringLiteral("x@example.com")}};
    // Each reply says "ok" but lacks something needed: key and account, the key, a key that is
    // text, an account that is an object. They go straight into signedIn, so no request is
    // involved.
    const QJsonObject replies[] = {
        {{QStringLiteral("status"), QStringLiteral("ok")}},
        {{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("account"), accountObject}},
        {{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("key"), 12}, {QStringLiteral("account"), accountObject}},
        {{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("key"), QStringLiteral("k.s")}, {QStringLiteral("account"), QStringLiteral("x")}},
    };
    // The same account takes one reply after another, so a leftover from a refused reply would
    // show in the next round as well.
    for (const QJsonObject &reply : replies) {
        EXPECT_FALSE(awaitBool([&](auto done) { account->signedIn(reply, service.baseAddress(), done); })) << QJsonDocument(reply).toJson().toStdString();
        EXPECT_EQ(text(*account), "Couldn't sign in. Try again in a moment.");
        EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
        EXPECT_FALSE(account->hasSession());
    }
}

// A team whose owner mailed an invitation to invited@example.com.
struct Invitation
{
    QString teamID;
    QString token;
    ServiceProcess::SignedIn owner;
};

// Works through the service alone, so it needs no Account and leaves the secret store untouched.
// The owner is named Olga because a look-up of the invitation reports who sent it.
Invitation invitation(ServiceProcess &service, const QString &to = QStringLiteral("invited@example.com"))
{
    Invitation made;
    made.owner = service.signIn(QStringLiteral("owner@example.com"));
    service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("rename")}, {QStringLiteral("name"), QStringLiteral("Olga")}},
                 made.owner.key);
    const auto created = service.post(QStringLiteral("api/team"), {{QStringLiteral("action"), QStringLiteral("create")}, {QStringLiteral("name"), QStringLiteral("Studio")}},
                                      made.owner.key);
    made.teamID = created.body->value(QLatin1String("team")).toString();
    service.post(QStringLiteral("api/team"),
                 {{QStringLiteral("action"), QStringLiteral("invite")}, {QStringLiteral("team"), made.teamID}, {QStringLiteral("email"), to}}, made.owner.key);
    // The token is taken from the invitation the service made for that address, and is empty if
    // there is none.
    made.token = service.latestInvite(to).value_or(QString());
    return made;
}

TEST_F(SignInTest, AnInvitationLinkWaitsForTheSignInAndIsJoinedBeforeItReports)
{
    const Invitation invite = invitation(service);
    auto account = makeAccount();
    // A token of 63 or 65 characters or in capitals is dropped on the spot: nothing is kept
    // waiting and no sign-in is shown.
    for (const QString &bad : QStringList {invite.token.left(63), invite.token + u'a', invite.token.toUpper()}) {
        account->openInvite(bad);
    }
    EXPECT_FALSE(account->pendingInvite());
    EXPECT_FALSE(account->showSignIn());

    account->openInvite(invite.token);
    EXPECT_EQ(account->pendingInvite(), invite.token);
    EXPECT_TRUE(account->showSignIn());

    // A sign-in whose account has no name keeps the token and joins nothing.
    const QString email = QStringLiteral("invited@example.com");
    awaitBool([&](auto done) { account->sendCode(email, done); });
    EXPECT_TRUE(awaitBool([&](auto done) { account->verifyCode(email, service.latestCode(email).value_or(QString()), done); }));
    EXPECT_EQ(account->pendingInvite(), invite.token);
    EXPECT_EQ(service.logCount(QStringLiteral("POST /api/team join")), 0);

    // With a name, the next sign-in joins before it reports success.
    account->rename(QStringLiteral("Nia"));
    // The rename is started without a callback, so this wait makes sure the name is in place
    // before the next sign-in looks for one.
    ASSERT_TRUE(settled(*account));
    awaitBool([&](auto done) { account->sendCode(email, done); });
    // The join runs inside the sign-in, ahead of its callback. That is why the log, the message
    // and the list of teams can be checked below without another wait.
    EXPECT_TRUE(awaitBool([&](auto done) { account->verifyCode(email, service.latestCode(email).value_or(QString()), done); }));
    EXPECT_EQ(service.logCount(QStringLiteral("POST /api/team join")), 1);
    EXPECT_EQ(text(*account), "You joined Studio.");
    EXPECT_FALSE(account->pendingInvite());
    EXPECT_EQ(account->info()->teams.size(), 1);

    // The same link again: the look-up finds the team by name, a join says it was used.
    account->openInvite(invite.token);
    // openInvite reports through the message alone, so the test waits for the sentence to change
    // from the one the join left.
    EXPECT_TRUE(waitUntil([&] { return account->message() != QStringLiteral("You joined Studio."); }));
    EXPECT_EQ(text(*account), "That invite was already used.");
    account->join(invite.token);
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(text(*account), "That invite was already used.");
}

TEST_F(SignInTest, LookUpAndJoinAnswers)
{
    const Invitation invite = invitation(service);
    // Stores the key before the account exists, so the account starts out signed in and its first
    // refresh has something to ask with.
    signedIn(QStringLiteral("invited@example.com"));
    auto account = refreshedAccount();
    ASSERT_TRUE(settled(*account));

    account->openInvite(invite.token);
    ASSERT_TRUE(waitUntil([&] { return account->inviteToConfirm().has_value(); }));
    EXPECT_EQ(*account->inviteToConfirm(), (AccountInvite {invite.token, QStringLiteral("Studio"), QStringLiteral("Olga")}));

    // No profile name: the token waits and the profile sheet opens; the earlier message stays.
    account->setMessage(QStringLiteral("earlier"));
    account->join(invite.token);
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(account->pendingInvite(), invite.token);
    EXPECT_TRUE(account->showProfile());
    EXPECT_EQ(text(*account), "earlier");

    // Without the service the token stays too.
    service.stop();
    // The account still has no name, yet the sentence is about the connection: join has to reach
    // the service before the missing name counts.
    account->join(invite.token);
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(text(*account), "Couldn't reach " + service.host().toStdString() + " to join the team. Open the invite link again in a moment.");
    EXPECT_EQ(account->pendingInvite(), invite.token);
    EXPECT_FALSE(account->busy());
    account->lookUpInvite(invite.token);
    EXPECT_TRUE(waitUntil([&] { return !sending(*account); }));
    EXPECT_EQ(text(*account), "Couldn't reach " + service.host().toStdString() + " to join the team. Open the invite link again in a moment.");

    ASSERT_TRUE(service.start());
    // Puts the end of the stored invitations far enough back for the service to treat them as
    // expired.
    ASSERT_TRUE(service.execSql(QStringLiteral("UPDATE team_invites SET expires = 1")));
    account->lookUpInvite(invite.token);
    EXPECT_TRUE(waitUntil([&] { return account->message() == QStringLiteral("That invite has expired. Ask for a new one."); }));
    // The look-up has just left the very sentence that join should give. Without clearing it, the
    // check below would pass even if join said nothing.
    account->setMessage(std::nullopt);
    account->join(invite.token);
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(text(*account), "That invite has expired. Ask for a new one.");
    // An answer that settles the matter drops the token, while a service out of reach left it
    // waiting.
    EXPECT_FALSE(account->pendingInvite());
    // Well formed at 64 characters, so it gets past the first check and the service has to say
    // that it doesn't know it.
    account->lookUpInvite(QString(64, u'b'));
    EXPECT_TRUE(waitUntil([&] { return account->message() == QStringLiteral("That invite link doesn't work. Ask for a new one."); }));
}

// Ann is a plain member here, then the owner takes her place over the same secret store. The first
// part shows what a member is refused, the second what even the owner is.
TEST_F(SignInTest, TeamActionsSayWhatTheServiceRefused)
{
    const Invitation invite = invitation(service, QStringLiteral("ann@example.org"));
    const auto ann = signedIn();
    // Named before the account's first refresh. Without a name the join below would stop at the
    // profile and she would never become a member.
    service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("rename")}, {QStringLiteral("name"), QStringLiteral("Ann")}}, ann.key);
    auto account = refreshedAccount();
    account->join(invite.token);
    ASSERT_TRUE(settled(*account));
    ASSERT_EQ(text(*account), "You joined Studio.");
    const QString me = account->info()->id;
    const QString ownerID = invite.owner.account.value(QLatin1String("id")).toString();

    struct Case
    {
        std::function<void(Account &, std::function<void()>)> run;
        const char *message;
    };
    // Wraps a callback without arguments so that it fits operations reporting a bool or an
    // optional; whatever they pass is ignored.
    const auto plain = [](std::function<void()> done) { return [done](auto...) { done(); }; };
    // The first five fail on Ann's role; the team's name in the delete case is exact, so it can't
    // be the objection. An unknown role ends in the general sentence, and a blank team name is
    // refused with one of its own.
    const Case cases[] = {
        {[&](Account &a, auto done) { a.renameTeam(invite.teamID, QStringLiteral("Mine"), done); }, "Only the team's owner or an admin can do that."},
        {[&](Account &a, auto done) { a.invite(QStringLiteral("x@example.com"), invite.teamID, plain(done)); }, "Only the team's owner or an admin can do that."},
        {[&](Account &a, auto done) { a.removeMember(ownerID, invite.teamID, plain(done)); }, "Only the team's owner or an admin can do that."},
        {[&](Account &a, auto done) { a.deleteTeam(invite.teamID, QStringLiteral("Studio"), plain(done)); }, "Only the team's owner or an admin can do that."},
        {[&](Account &a, auto done) { a.setOpenHours(invite.teamID, true, done); }, "Only the team's owner or an admin can do that."},
        {[&](Account &a, auto done) { a.setRole(QStringLiteral("boss"), me, invite.teamID, done); }, "That didn't work. Try again in a moment."},
        {[&](Account &a, auto done) { a.createTeam(QStringLiteral(" "), plain(done)); }, "Give the team a name."},
    };
    for (const Case &c : cases) {
        bool finished = false;
        c.run(*account, [&] { finished = true; });
        // The callback comes after a refusal too, so a caller that waits for it isn't left
        // hanging.
        ASSERT_TRUE(waitUntil([&] { return finished; })) << c.message;
        EXPECT_EQ(text(*account), c.message);
        EXPECT_FALSE(account->busy());
    }

    // Ann leaves the team the way the sidebar does it.
    EXPECT_TRUE(awaitBool([&](auto done) { account->removeMember(me, invite.teamID, done); }));
    EXPECT_TRUE(account->info()->teams.isEmpty());

    // The owner's own refusals, through the program.
    secrets.write(QStringLiteral("account-key"), invite.owner.key);
    auto owner = refreshedAccount();
    ASSERT_TRUE(settled(*owner));
    EXPECT_FALSE(awaitBool([&](auto done) { owner->removeMember(ownerID, invite.teamID, done); }));
    EXPECT_EQ(text(*owner), "The owner can't leave. Delete the team instead.");
    // Only the capital letter differs from "Studio", so the comparison minds case.
    EXPECT_FALSE(awaitBool([&](auto done) { owner->deleteTeam(invite.teamID, QStringLiteral("studio"), done); }));
    EXPECT_EQ(text(*owner), "Type the team's name exactly to delete it.");
    EXPECT_FALSE(awaitBool([&](auto done) { owner->invite(QStringLiteral("owner@example.com"), invite.teamID, done); }));
    EXPECT_EQ(text(*owner), "They're already in the team.");
    EXPECT_FALSE(awaitBool([&](auto done) { owner->invite(QStringLiteral("nobody"), invite.teamID, done); }));
    EXPECT_EQ(text(*owner), "That doesn't look like an email address.");

    // Successes leave info current before they report; loading people asks for nothing more.
    bool renamed = false;
    owner->renameTeam(invite.teamID, QStringLiteral("Studio Two"), [&] { renamed = true; });
    ASSERT_TRUE(waitUntil([&] { return renamed; }));
    EXPECT_EQ(owner->info()->teams.at(0).name, "Studio Two");
    EXPECT_FALSE(owner->message());
    // Counted before the people are loaded: an unchanged number afterwards shows that loading them
    // sets off no refresh of the account.
    const int meRequests = requests(QStringLiteral("me"));
    const auto people = await<std::optional<AccountPeople>>([&](auto done) { owner->loadPeople(invite.teamID, done); });
    ASSERT_TRUE(people && *people);
    EXPECT_EQ((*people)->members.size(), 1);
    EXPECT_EQ(requests(QStringLiteral("me")), meRequests);

    // A rejected key signs out, with the sentence; so does an action with no key stored.
    service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("sign_out")}}, invite.owner.key);
    bool finished = false;
    owner->setOpenHours(invite.teamID, true, [&] { finished = true; });
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    EXPECT_EQ(text(*owner), "You were signed out. Sign in again in Settings.");
    EXPECT_FALSE(owner->hasSession());
    EXPECT_FALSE(owner->info());
    EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
    // The callback still runs when there is no key, and the inner optional is empty because no
    // team was made.
    const auto created = await<std::optional<QString>>([&](auto done) { owner->createTeam(QStringLiteral("New"), done); });
    ASSERT_TRUE(created);
    EXPECT_FALSE(*created);
    EXPECT_EQ(text(*owner), "You were signed out. Sign in again in Settings.");
}

class BrowserSignInTest : public SignInTest
{
protected:
    // Stands in place of the base SetUp, which would start the service without a provider. The
    // provider has to run first, because the configuration handed to the service at its start is
    // written by it.
    void SetUp() override
    {
        ASSERT_TRUE(provider.start());
        ASSERT_TRUE(service.start({QStringLiteral("--oauth-providers"), provider.writeConfig(service.folder(), QStringLiteral("google"))}))
            << service.problem().toStdString();
        // Opens nothing: the address is noted for the test, and true tells the account that a
        // browser took it.
        account = makeAccount([this](const QUrl &address) {
            opened.append(address);
            return true;
        });
    }

    // Starts an attempt; the result lands in outcome.
    void start()
    {
        // Cleared first, or a wait in a later attempt would end at once on the previous result.
        outcome.reset();
        account->signInWithBrowser(QStringLiteral("google"), [this](bool signedIn) { outcome = signedIn; });
    }

    TestOidcProvider provider;
    // Uses the clock, secrets and settings of the base fixture. Members of a derived class are
    // destroyed before those of its base, so the account goes first.
    std::unique_ptr<Account> account;
    QList<QUrl> opened;
    std::optional<bool> outcome;
};

TEST_F(BrowserSignInTest, SignsInThroughTheProviderAndTakesTheCallbackOnce)
{
    account->loadProviders();
    // Only google was configured, so its turning true also shows that the answer has arrived;
    // until then a false apple would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return account->providers().google; }));
    EXPECT_FALSE(account->providers().apple);

    account->setMessage(QStringLiteral("old"));
    start();
    EXPECT_FALSE(account->message());
    ASSERT_EQ(opened.size(), 1);
    // The "app" value must be 64 small hex digits, the length of a SHA-256 hash. The account keeps
    // the matching verifier to itself until the hand-off.
    const QString challenge = QUrlQuery(opened[0]).queryItemValue(QStringLiteral("app"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-f0-9]{64}$")).match(challenge).hasMatch()) << challenge.toStdString();
    EXPECT_EQ(QUrlQuery(opened[0]).queryItems().at(0).first, "go");

    const QUrl callback = TestOidcProvider::browse(opened[0]);
    ASSERT_EQ(callback.host(), "signin");
    EXPECT_FALSE(account->browserCallback(QUrl(QStringLiteral("worklark://join?invite=x")))); // not a sign-in link
    EXPECT_TRUE(account->browserCallback(callback));
    // The first callback uses up the attempt straight away, before its outcome is known, so a link
    // delivered twice can't start a second hand-off.
    EXPECT_FALSE(account->browserCallback(callback)); // once
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    // The service hands a key out only for the verifier behind the challenge.
    EXPECT_TRUE(*outcome);
    EXPECT_TRUE(account->hasSession());
    EXPECT_EQ(account->info()->email, "browser@example.com");
    EXPECT_FALSE(account->busy());
}

TEST_F(BrowserSignInTest, CallbacksEndTheAttemptAsTheyAsk)
{
    struct Case
    {
        const char *query;
        std::optional<const char *> message;
        bool handoff;
    };
    // A cancelled sign-in ends silently, as does a link with neither error nor code. An unknown
    // error gets the general sentence and its code is ignored. An empty error counts as none: the
    // code abc goes to the service, which refuses it, and this is the one case with a hand-off
    // request.
    const Case cases[] = {
        {"error=cancelled", std::nullopt, false},
        {"error=no_email", "We need an email address to make your account. Try again and share it, or use your email.", false},
        {"error=boom&code=abc", "Signing in didn't work. Try again, or use your email.", false},
        {"error=&code=abc", "Signing in took too long. Try again.", true},
        {"state=1", std::nullopt, false},
    };
    for (const Case &c : cases) {
        // The service's log keeps growing from case to case, so only the difference counts.
        const int handoffs = requests(QStringLiteral("handoff"));
        // A case without a message expects none at all, which holds only if starting the attempt
        // has cleared this one.
        account->setMessage(QStringLiteral("before"));
        start();
        EXPECT_TRUE(account->browserCallback(QUrl(QStringLiteral("worklark://signin?") + QLatin1String(c.query))));
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); })) << c.query;
        EXPECT_FALSE(*outcome);
        EXPECT_EQ(account->message(), c.message ? std::optional<QString>(QString::fromUtf8(*c.message)) : std::nullopt) << c.query;
        EXPECT_EQ(requests(QStringLiteral("handoff")) - handoffs, c.handoff ? 1 : 0) << c.query;
        EXPECT_FALSE(account->busy());
    }

    // A second attempt ends the first, which hears "no"; cancelling ends the second.
    start();
    std::optional<bool> second;
    account->signInWithBrowser(QStringLiteral("google"), [&](bool signedIn) { second = signedIn; });
    // Checked without a wait: starting the second attempt reports to the first before it returns,
    // and cancelling below does the same for the second.
    EXPECT_EQ(outcome, std::optional<bool>(false));
    EXPECT_FALSE(second);
    account->cancelBrowserSignIn();
    EXPECT_EQ(second, std::optional<bool>(false));
    EXPECT_FALSE(account->browserSignInPending());
    // With no attempt open, even a well-formed sign-in link isn't taken.
    EXPECT_FALSE(account->browserCallback(QUrl(QStringLiteral("worklark://signin?code=abc"))));

    // No browser to open: the attempt ends at once, silently.
    opened.clear();
    // Made without a function for opening addresses. The attempt then reports false before
    // signInWithBrowser returns and leaves no message.
    auto withoutBrowser = makeAccount();
    std::optional<bool> quiet;
    withoutBrowser->signInWithBrowser(QStringLiteral("google"), [&](bool signedIn) { quiet = signedIn; });
    EXPECT_EQ(quiet, std::optional<bool>(false));
    EXPECT_FALSE(withoutBrowser->message());
}

} // namespace
} // namespace wl::test
