/*
 * Checks teams with their invitations and roles, and signing in through a browser with an outside
 * provider, both against a running service. The team tests act with account keys and take
 * invitation tokens from the mail the service sent. The browser tests run a provider of their own,
 * follow the way from the start address to the callback, and trade the code found there for an
 * account key. Each test has its own service, and within a test the steps depend on what earlier
 * ones left behind.
 */
#include "ServiceProcess.h"
#include "TestOidcProvider.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

const QString teamPath = QStringLiteral("api/team");

// Gives 64 lower-case hex digits. The tests use it for the form in which an invitation token is
// stored and for the challenge that opens a browser sign-in.
QString sha256Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// GoogleTest builds a new fixture for each test, so the same addresses and team names can be used
// again without meeting older data.
class TeamServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    // A signed-in account with a profile name.
    ServiceProcess::SignedIn person(const QString &email, const QString &name)
    {
        ServiceProcess::SignedIn signedIn = service.signIn(email);
        // Creating or joining a team is refused with "no_profile_name" without this step. The
        // account returned below was read before the rename, so it is good for the id but not for
        // the name.
        service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("rename"), {{QStringLiteral("name"), name}}), signedIn.key);
        return signedIn;
    }

    ServiceProcess::Answer team(const QString &key, const QString &name, QJsonObject fields = {})
    {
        // Here "name" is the action; a team's or person's name goes into the fields.
        return service.post(teamPath, actionBody(name, fields), key);
    }

    ServiceProcess::Answer lookUp(const QString &token)
    {
        // No key is passed. The token goes into the address as it is, so it must not hold
        // characters with a meaning in a query.
        return service.send("GET", teamPath + QStringLiteral("?invite=") + token, {}, {});
    }

    // An owner's new team, with one member who joined by the mailed link.
    struct Team
    {
        QString id;
        ServiceProcess::SignedIn owner;
        ServiceProcess::SignedIn member;
    };
    // Both people need profile names before the team is made, and the invitation must be mailed
    // before the member can join. The answers aren't checked here, so a step that fails shows up
    // in the calling test.
    Team teamWithMember()
    {
        Team made;
        made.owner = person(QStringLiteral("owner@example.com"), QStringLiteral("Olga"));
        made.member = person(QStringLiteral("member@example.com"), QStringLiteral("Mo"));
        made.id = answerText(team(made.owner.key, QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("Studio")}}), "team");
        team(made.owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), made.id}, {QStringLiteral("email"), QStringLiteral("member@example.com")}});
        team(made.member.key, QStringLiteral("join"), {{QStringLiteral("invite"), service.latestInvite(QStringLiteral("member@example.com")).value_or(QString())}});
        return made;
    }

    ServiceProcess service;
};

TEST_F(TeamServiceTest, ATeamsInvitationsOfADaySayWhenMoreMayGo)
{
    const auto owner = person(QStringLiteral("owner@example.com"), QStringLiteral("Olga"));
    const QString teamID = answerText(team(owner.key, QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("Studio")}}), "team");
    auto invite = [&](int n) {
        // A different address each time, so the refusal at the end can't come from inviting
        // somebody twice.
        return team(owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("i%1@example.org").arg(n)}});
    };
    for (int n = 0; n < 50; ++n) {
        ASSERT_EQ(invite(n).statusText(), "ok") << n;
    }
    // Numbers 0 to 49 used up the fifty invitations, so this is the fifty-first.
    const auto refused = invite(50);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.statusText(), "busy");
    // The text becomes 0 when it is missing or not a number, so this also proves that a waiting
    // time was given. The upper bound is one day, 86,400 seconds.
    EXPECT_GT(refused.retryAfter.toInt(), 0);
    EXPECT_LE(refused.retryAfter.toInt(), 24 * 3600);
}

TEST_F(TeamServiceTest, AnInvitationByMailIsLookedUpJoinedOnceAndListed)
{
    const auto owner = person(QStringLiteral("owner@example.com"), QStringLiteral("Olga"));
    // The spaces around the name are there to be trimmed: the team is listed as "Studio" below.
    const auto created = team(owner.key, QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("  Studio ")}});
    ASSERT_EQ(created.statusText(), "ok");
    const QString teamID = answerText(created, "team");
    // The answer to a change carries the updated account, so its teams can be read without another
    // request.
    const QJsonObject ownerTeam = created.body->value(QLatin1String("account")).toObject().value(QLatin1String("teams")).toArray().at(0).toObject();
    EXPECT_EQ(ownerTeam.value(QLatin1String("id")).toString(), teamID);
    EXPECT_EQ(ownerTeam.value(QLatin1String("name")).toString(), "Studio");
    EXPECT_EQ(ownerTeam.value(QLatin1String("role")).toString(), "owner");

    // The address has a leading space and capitals, yet the mail is looked for under the plain
    // lower-case form.
    ASSERT_EQ(team(owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral(" New@Example.com")}})
                  .statusText(),
              "ok");
    const auto token = service.latestInvite(QStringLiteral("new@example.com"));
    ASSERT_TRUE(token);

    // The look-up needs no key: the token is the secret.
    const auto found = lookUp(*token);
    EXPECT_EQ(found.statusText(), "ok");
    // In a look-up "team" is the team's name, while in the answers to create and join it is the
    // id.
    EXPECT_EQ(answerText(found, "team"), "Studio");
    EXPECT_EQ(answerText(found, "from"), "Olga");

    // Only a hash of the token is stored.
    if (!service.usesPostgres()) {
        EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT token_hash FROM team_invites")), sha256Hex(*token));
    }

    // The invited account sees the invitation, named by that hash, which joins it only for the invited address.
    const auto invited = service.signIn(QStringLiteral("new@example.com"));
    const QString reference = invited.account.value(QLatin1String("invites")).toArray().at(0).toObject().value(QLatin1String("token")).toString();
    EXPECT_EQ(reference, sha256Hex(*token));
    // A look-up takes the mailed token and not its hash. The hash from the list works for joining,
    // where the account's address is known as well.
    EXPECT_EQ(lookUp(reference).statusText(), "invalid");
    const auto stranger = person(QStringLiteral("stranger@example.com"), QStringLiteral("Stan"));
    // The stranger has a profile name, so the refusal is due to the address and not to a missing
    // name.
    EXPECT_EQ(team(stranger.key, QStringLiteral("join"), {{QStringLiteral("invite"), reference}}).statusText(), "invalid");
    // This refusal must not use the invitation up: the same reference joins once the account has a
    // name.
    EXPECT_EQ(team(invited.key, QStringLiteral("join"), {{QStringLiteral("invite"), reference}}).statusText(), "no_profile_name");
    service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("rename"), {{QStringLiteral("name"), QStringLiteral("Nia")}}), invited.key);
    const auto joined = team(invited.key, QStringLiteral("join"), {{QStringLiteral("invite"), reference}});
    ASSERT_EQ(joined.statusText(), "ok");
    EXPECT_EQ(answerText(joined, "team"), teamID);
    const QJsonObject account = joined.body->value(QLatin1String("account")).toObject();
    EXPECT_EQ(account.value(QLatin1String("teams")).toArray().at(0).toObject().value(QLatin1String("role")).toString(), "member");
    EXPECT_TRUE(account.value(QLatin1String("invites")).toArray().isEmpty());

    // The mailed token and the listed hash mean the same invitation, so joining by one spends the
    // other. The answer is "used" and not "invalid", as the service still knows the invitation.
    EXPECT_EQ(team(invited.key, QStringLiteral("join"), {{QStringLiteral("invite"), *token}}).statusText(), "used");
    EXPECT_EQ(lookUp(*token).statusText(), "used");

    const auto people = team(owner.key, QStringLiteral("people"), {{QStringLiteral("team"), teamID}});
    const QJsonArray members = people.body->value(QLatin1String("members")).toArray();
    ASSERT_EQ(members.size(), 2);
    // The owner asks and also comes first in the list, ahead of the member who joined.
    EXPECT_EQ(members.at(0).toObject().value(QLatin1String("you")).toBool(), true);
    EXPECT_EQ(members.at(1).toObject().value(QLatin1String("name")).toString(), "Nia");
}

TEST_F(TeamServiceTest, InvitationsThatCantBeUsedSayWhy)
{
    const auto owner = person(QStringLiteral("owner@example.com"), QStringLiteral("Olga"));
    // The joiner has a profile name, so the answers below are about the token alone.
    const auto joiner = person(QStringLiteral("joiner@example.com"), QStringLiteral("Jo"));
    const QString teamID = answerText(team(owner.key, QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("Studio")}}), "team");
    team(owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("late@example.com")}});
    const QString token = service.latestInvite(QStringLiteral("late@example.com")).value_or(QString());
    // Moves the expiry far into the past while the service runs, so the service has to go by the
    // stored value when it is asked.
    ASSERT_TRUE(service.execSql(QStringLiteral("UPDATE team_invites SET expires = 1")));

    struct Case
    {
        QString token;
        const char *status;
    };
    // The 64 letters have the shape of a hex hash but belong to no invitation, and the last text
    // has another shape. Both get the same answer, while a real token past its time is told apart.
    const Case cases[] = {
        {token, "expired"},
        {QString(64, u'a'), "invalid"},
        {QStringLiteral("not-a-token"), "invalid"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lookUp(c.token).statusText(), c.status) << c.token.toStdString();
        // Joining must give the same reason as looking up, so that a person is not shown one thing
        // and then told another.
        EXPECT_EQ(team(joiner.key, QStringLiteral("join"), {{QStringLiteral("invite"), c.token}}).statusText(), c.status);
    }
    // An expired invitation leaves the account's list.
    EXPECT_EQ(team(owner.key, QStringLiteral("people"), {{QStringLiteral("team"), teamID}}).body->value(QLatin1String("invites")).toArray().size(), 0);
}

TEST_F(TeamServiceTest, TheServiceHoldsEveryRoleWhateverTheProgramShows)
{
    const Team made = teamWithMember();
    // The ids come from the accounts as they were at sign-in; the rename since then doesn't matter
    // for them.
    const QString memberID = made.member.account.value(QLatin1String("id")).toString();
    const QString ownerID = made.owner.account.value(QLatin1String("id")).toString();
    const QString teamID = made.id;

    // A plain member is refused every action that changes the team.
    struct Refused
    {
        const char *action;
        QJsonObject fields;
    };
    const Refused byMember[] = {
        {"rename", {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), QStringLiteral("Mine now")}}},
        {"invite", {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("friend@example.com")}}},
        {"remove", {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), ownerID}}},
        {"role", {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), memberID}, {QStringLiteral("role"), QStringLiteral("admin")}}},
        {"delete", {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), QStringLiteral("Studio")}}},
        {"open_hours", {{QStringLiteral("team"), teamID}, {QStringLiteral("open"), true}}},
    };
    // The requests are valid apart from the role. The delete even gives the team's exact name, so
    // a missing confirmation can't be what stops it.
    for (const Refused &refused : byMember) {
        const auto answer = team(made.member.key, QString::fromLatin1(refused.action), refused.fields);
        EXPECT_EQ(answer.statusText(), "not_allowed") << refused.action;
        EXPECT_EQ(answer.status, 403) << refused.action;
    }
    // An outsider can't even read the people.
    const auto outsider = person(QStringLiteral("out@example.com"), QStringLiteral("Otto"));
    EXPECT_EQ(team(outsider.key, QStringLiteral("people"), {{QStringLiteral("team"), teamID}}).statusText(), "not_allowed");
    // A member sees the people but not the invited addresses.
    team(made.owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("pending@example.com")}});
    const auto seen = team(made.member.key, QStringLiteral("people"), {{QStringLiteral("team"), teamID}});
    EXPECT_EQ(seen.body->value(QLatin1String("members")).toArray().size(), 2);
    EXPECT_TRUE(seen.body->value(QLatin1String("invites")).toArray().isEmpty());

    // Refusals of the owner's own actions.
    EXPECT_EQ(team(made.owner.key, QStringLiteral("remove"), {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), ownerID}}).statusText(), "owner");
    // The name to confirm is compared exactly: "studio" does not confirm "Studio".
    EXPECT_EQ(team(made.owner.key, QStringLiteral("delete"), {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), QStringLiteral("studio")}}).statusText(), "confirm");
    // Two spaces are trimmed to nothing, so this counts as no name.
    EXPECT_EQ(team(made.owner.key, QStringLiteral("rename"), {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), QStringLiteral("  ")}}).statusText(), "no_name");
    // Addresses are compared without regard to case, so the member is recognised in capitals.
    EXPECT_EQ(team(made.owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("MEMBER@example.com")}}).statusText(), "member");
    EXPECT_EQ(team(made.owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("nobody")}}).statusText(), "invalid_email");
    // At the people limit the staff set, invitations stop.
    ASSERT_TRUE(service.execSql(QStringLiteral("UPDATE teams SET people_limit = 2")));
    EXPECT_EQ(team(made.owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("third@example.com")}}).statusText(), "team_full");
    // Raised to 3 so that the admin can invite below. That invitation is accepted with two members
    // and one invitation already open, so open invitations don't count towards the limit.
    ASSERT_TRUE(service.execSql(QStringLiteral("UPDATE teams SET people_limit = 3")));
    EXPECT_EQ(team(made.owner.key, QStringLiteral("create"), {{QStringLiteral("name"), QString()}}).statusText(), "no_name");
    EXPECT_EQ(team(service.signIn(QStringLiteral("nameless@example.com")).key, QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("X")}}).statusText(),
              "no_profile_name");

    // An admin invites and removes members, but can't delete the team or remove the owner.
    ASSERT_EQ(team(made.owner.key, QStringLiteral("role"), {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), memberID}, {QStringLiteral("role"), QStringLiteral("admin")}}).statusText(), "ok");
    EXPECT_EQ(team(made.member.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("friend@example.com")}}).statusText(), "ok");
    EXPECT_EQ(team(made.member.key, QStringLiteral("open_hours"), {{QStringLiteral("team"), teamID}, {QStringLiteral("open"), true}}).statusText(), "ok");
    EXPECT_EQ(team(made.member.key, QStringLiteral("remove"), {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), ownerID}}).statusText(), "not_allowed");
    EXPECT_EQ(team(made.member.key, QStringLiteral("delete"), {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), QStringLiteral("Studio")}}).statusText(), "not_allowed");

    // Cancelling: the invitation's team decides, so an outsider can't cancel it.
    const QJsonArray invites = team(made.owner.key, QStringLiteral("people"), {{QStringLiteral("team"), teamID}}).body->value(QLatin1String("invites")).toArray();
    // The two are pending@ and friend@. The refused invitations above left nothing behind.
    ASSERT_EQ(invites.size(), 2);
    const QString inviteID = invites.at(0).toObject().value(QLatin1String("id")).toString();
    EXPECT_EQ(team(outsider.key, QStringLiteral("cancel_invite"), {{QStringLiteral("invite"), inviteID}}).statusText(), "not_allowed");
    // The owner can still cancel it, so the outsider's attempt changed nothing.
    EXPECT_EQ(team(made.owner.key, QStringLiteral("cancel_invite"), {{QStringLiteral("invite"), inviteID}}).statusText(), "ok");

    // The member leaves by removing themself; the owner deletes the team with its exact name.
    const auto left = team(made.member.key, QStringLiteral("remove"), {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), memberID}});
    ASSERT_EQ(left.statusText(), "ok");
    EXPECT_TRUE(left.body->value(QLatin1String("account")).toObject().value(QLatin1String("teams")).toArray().isEmpty());
    // The same request with "studio" was answered "confirm" above; the exact name goes through.
    const auto deleted = team(made.owner.key, QStringLiteral("delete"), {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), QStringLiteral("Studio")}});
    ASSERT_EQ(deleted.statusText(), "ok");
    EXPECT_TRUE(deleted.body->value(QLatin1String("account")).toObject().value(QLatin1String("teams")).toArray().isEmpty());
    // The team is gone by now, yet the answer is 401: a key that doesn't hold is refused before
    // the team matters.
    EXPECT_EQ(team(QStringLiteral("x.y"), QStringLiteral("people"), {{QStringLiteral("team"), teamID}}).status, 401);
}

TEST_F(TeamServiceTest, InvitationsMailedBeforeTokensWereHashedStillWork)
{
    const auto owner = person(QStringLiteral("olga@example.com"), QStringLiteral("Olga"));
    const QString teamID = answerText(team(owner.key, QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("Studio")}}), "team");
    team(owner.key, QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), QStringLiteral("dee@example.com")}});
    // The token has to come from the mail, since the database holds its hash, which can't be
    // turned back.
    const QString token = service.latestInvite(QStringLiteral("dee@example.com")).value_or(QString());
    ASSERT_FALSE(token.isEmpty());

    // The database as the schema before left it: the token in the clear.
    service.stop();
    ASSERT_TRUE(service.execSql(QStringLiteral("ALTER TABLE team_invites RENAME COLUMN token_hash TO token")));
    // The table holds this one invitation, so the update needs no condition.
    ASSERT_TRUE(service.execSql(QStringLiteral("UPDATE team_invites SET token = '%1'").arg(token)));
    // With these rows gone the next start takes the database for version 7 and runs the later
    // steps again.
    ASSERT_TRUE(service.execSql(QStringLiteral("DELETE FROM schema_version WHERE version >= 8")));
    // and without the tables of the later versions.
    for (const char *later : {"DROP TABLE mail_queue", "DROP TABLE rate_hits", "DROP INDEX bug_reports_mac", "DROP INDEX sync_computers_synced",
                              "DROP INDEX accounts_email_lower", "ALTER TABLE bug_reports DROP COLUMN mac"}) {
        ASSERT_TRUE(service.execSql(QLatin1String(later))) << later;
    }
    ASSERT_TRUE(service.start()) << service.problem().toStdString();

    // The token from the old mail is found again, though the column now holds a hash.
    EXPECT_EQ(answerText(lookUp(token), "team"), "Studio");
    const auto dee = person(QStringLiteral("dee@example.com"), QStringLiteral("Dee"));
    EXPECT_EQ(team(dee.key, QStringLiteral("join"), {{QStringLiteral("invite"), token}}).statusText(), "ok");
    if (!service.usesPostgres()) {
        // The step on start replaced the clear token by its hash, so the old form doesn't stay in
        // the database.
        EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT token_hash FROM team_invites")), sha256Hex(token));
    }
}

// Joins a provider that the test controls to a service set up to use it, and offers the two ends
// of a browser sign-in: the address it starts from and the hand-off that finishes it. A test
// changes the provider's fields between sign-ins, and the running service meets the change in the
// next one. A derived fixture must call startWith before anything else.
class BrowserSignInFixture : public ::testing::Test
{
protected:
    // One process: the provider's keys are kept per process, and the tests count their fetches.
    void startWith(TestOidcProvider::Signing signing)
    {
        // The kind of signing is set before the provider starts, and the config is written before
        // the service starts, since its path is passed on the command line. The config is for
        // Google alone, so Apple stays unavailable in these tests.
        provider.signing = signing;
        ASSERT_TRUE(provider.start());
        ASSERT_TRUE(service.start({QStringLiteral("--oauth-providers"), provider.writeConfig(service.folder(), QStringLiteral("google")),
                                   QStringLiteral("--workers"), QStringLiteral("1")}))
            << service.problem().toStdString();
    }

    QUrl startAddress(const QString &verifier, const QString &go = QStringLiteral("google"))
    {
        QUrl start = service.baseAddress().resolved(QUrl(QStringLiteral("api/oauth")));
        // The address carries the hash of the verifier, not the verifier. That is sent later in
        // the hand-off, so a person who sees this address can't complete the sign-in.
        start.setQuery(QStringLiteral("go=%1&app=%2").arg(go, sha256Hex(verifier)));
        return start;
    }

    ServiceProcess::Answer handoff(const QUrl &callback, const QString &verifier)
    {
        // The code is taken from the callback's query. If the sign-in failed there is none, and an
        // empty code is sent.
        return service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("handoff"), {{QStringLiteral("code"), QUrlQuery(callback).queryItemValue(QStringLiteral("code"))},
                                                                                             {QStringLiteral("verifier"), verifier},
                                                                                             {QStringLiteral("device"), QStringLiteral("Laptop")}}));
    }

    // Members are destroyed in reverse order, so the service goes before the provider it talks to.
    TestOidcProvider provider;
    ServiceProcess service;
    // One test swaps this for as many letters W, so that the content and not the length is what is
    // wrong.
    const QString verifier = QString(108, u'V');
};

// Every case holds alike for a provider that signs with the client secret and one that publishes RSA keys.
class BrowserSignInServiceTest : public BrowserSignInFixture, public ::testing::WithParamInterface<TestOidcProvider::Signing>
{
protected:
    void SetUp() override { startWith(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Signing, BrowserSignInServiceTest,
                         ::testing::Values(TestOidcProvider::Signing::hs256, TestOidcProvider::Signing::rs256),
                         [](const auto &info) { return info.param == TestOidcProvider::Signing::hs256 ? "HS256" : "RS256"; });

TEST_P(BrowserSignInServiceTest, TheHandOffNeedsTheVerifierOfTheChallengeAndWorksOnce)
{
    const auto providers = service.send("GET", QStringLiteral("api/oauth?providers=1"), {}, {});
    EXPECT_EQ(providers.body->value(QLatin1String("google")), QJsonValue(true));
    EXPECT_EQ(providers.body->value(QLatin1String("apple")), QJsonValue(false));

    // Whoever catches the code in the browser, without the verifier, gets nothing, and the code is spent.
    const QUrl caught = TestOidcProvider::browse(startAddress(verifier));
    ASSERT_EQ(caught.host(), "signin") << caught.toString().toStdString();
    EXPECT_EQ(handoff(caught, QString(108, u'W')).statusText(), "wrong");
    // The right verifier comes too late: the wrong one before it used the code up, so guesses
    // can't be repeated against one code.
    EXPECT_EQ(handoff(caught, verifier).statusText(), "expired");

    // The first code is spent, so a full round through the provider is needed for a fresh one.
    const QUrl callback = TestOidcProvider::browse(startAddress(verifier));
    const auto signedIn = handoff(callback, verifier);
    ASSERT_EQ(signedIn.statusText(), "ok");
    EXPECT_EQ(signedIn.body->value(QLatin1String("account")).toObject().value(QLatin1String("email")).toString(), "browser@example.com");
    // The key from the hand-off works for account requests like a key from signing in by mail.
    EXPECT_EQ(service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("me")), answerText(signedIn, "key")).statusText(), "ok");
    EXPECT_EQ(handoff(callback, verifier).statusText(), "expired");
    // The provider turned down none of the service's token requests, in this round or the first.
    EXPECT_EQ(provider.refusedTokenRequests, 0);

    // The same address by e-mail code is the same account.
    EXPECT_EQ(service.signIn(QStringLiteral("Browser@Example.com")).account.value(QLatin1String("id")),
              signedIn.body->value(QLatin1String("account")).toObject().value(QLatin1String("id")));
}

TEST_P(BrowserSignInServiceTest, AnIdTokenThatDoesNotHoldUpSignsNobodyIn)
{
    using Spoil = TestOidcProvider::Spoil;
    // Each value makes the provider spoil its token in one way, so a check that is missing in the
    // service shows as that one case.
    const std::vector<Spoil> spoils {Spoil::signature, Spoil::nonce,         Spoil::audience,      Spoil::issuer,
                                     Spoil::expired,   Spoil::algorithmNone, Spoil::otherAlgorithm};
    for (const Spoil spoil : spoils) {
        provider.spoil = spoil;
        const QUrl callback = TestOidcProvider::browse(startAddress(verifier));
        // The person comes back to the app with an error and no code, so there is nothing to hand
        // off.
        EXPECT_EQ(QUrlQuery(callback).queryItemValue(QStringLiteral("error")), "failed") << int(spoil);
        EXPECT_FALSE(QUrlQuery(callback).hasQueryItem(QStringLiteral("code"))) << int(spoil);
    }
    // Without this reset the last spoil would stay on, and the cases below would end as "failed"
    // instead of with their own reasons.
    provider.spoil = Spoil::nothing;

    struct Case
    {
        const char *email;
        bool verified;
        bool decline;
        const char *error;
    };
    // A missing address and an unverified one get the same answer, since neither shows who the
    // person is. In the last case the address is good and the person declines.
    const Case cases[] = {
        {"", true, false, "no_email"},
        {"browser@example.com", false, false, "no_email"},
        {"browser@example.com", true, true, "cancelled"},
    };
    for (const Case &c : cases) {
        provider.email = QString::fromLatin1(c.email);
        provider.emailVerified = c.verified;
        provider.decline = c.decline;
        EXPECT_EQ(QUrlQuery(TestOidcProvider::browse(startAddress(verifier))).queryItemValue(QStringLiteral("error")), c.error) << c.error;
    }
    // The provider is still set to decline, so reaching it would give "cancelled". The answer
    // shows that the service stops before that.
    EXPECT_EQ(QUrlQuery(TestOidcProvider::browse(startAddress(verifier, QStringLiteral("apple")))).queryItemValue(QStringLiteral("error")), "unavailable");
    // A state the service never gave out, or a challenge of another shape, goes nowhere.
    EXPECT_EQ(QUrlQuery(TestOidcProvider::browse(service.baseAddress().resolved(QUrl(QStringLiteral("api/oauth?state=made-up&code=x")))))
                  .queryItemValue(QStringLiteral("error")),
              "expired");
    // "ABC" is not a SHA-256 in hex. The service answers 400 itself instead of sending the browser
    // on.
    EXPECT_EQ(service.send("GET", QStringLiteral("api/oauth?go=google&app=ABC"), {}, {}).status, 400);
    // Each spoiled token was caught by the service's own checks, not by chance.
    EXPECT_EQ(service.logCount(QStringLiteral("Refused an ID token")), int(spoils.size()));
}

// Uses RSA signing, because a provider that signs with the shared client secret has no published
// keys to fetch.
class ProviderKeysTest : public BrowserSignInFixture
{
protected:
    void SetUp() override { startWith(TestOidcProvider::Signing::rs256); }

    // Returns the code from the callback, or an empty text when the sign-in was refused.
    QString signIn() { return QUrlQuery(TestOidcProvider::browse(startAddress(verifier))).queryItemValue(QStringLiteral("code")); }
};

TEST_F(ProviderKeysTest, KeysAreFetchedOnceAndAgainOnlyForAKeyIdNotYetSeen)
{
    EXPECT_FALSE(signIn().isEmpty());
    EXPECT_FALSE(signIn().isEmpty());
    // The second sign-in used the keys kept from the first. With more than one worker each could
    // fetch for itself, and the count would not be fixed.
    EXPECT_EQ(provider.keySetRequests, 1);

    // The provider moved to a new key: one fresh fetch finds it.
    provider.rotateKey();
    EXPECT_FALSE(signIn().isEmpty());
    EXPECT_FALSE(signIn().isEmpty());
    EXPECT_EQ(provider.keySetRequests, 2);

    // A key id the provider doesn't publish even after a fresh fetch is refused, each time with one fetch.
    provider.spoil = TestOidcProvider::Spoil::unknownKey;
    EXPECT_TRUE(signIn().isEmpty());
    EXPECT_EQ(provider.keySetRequests, 3);
    provider.spoil = TestOidcProvider::Spoil::nothing;
    EXPECT_FALSE(signIn().isEmpty());
    // The good key is still known after the failed search, so the count stays at 3: a strange key
    // id doesn't push out the keys already held.
    EXPECT_EQ(provider.keySetRequests, 3);
}

// How tokens are signed makes no difference to comparing addresses, so one kind of signing is
// enough here.
class BrowserAddressTest : public BrowserSignInFixture
{
protected:
    void SetUp() override { startWith(TestOidcProvider::Signing::hs256); }

    // Signs in through the provider under the given address and returns the id of the account it
    // leads to. On failure the result is empty, which callers must rule out before they compare
    // ids.
    QString accountOf(const QString &email)
    {
        provider.email = email;
        const auto answer = handoff(TestOidcProvider::browse(startAddress(verifier)), verifier);
        EXPECT_EQ(answer.statusText(), "ok") << email.toStdString();
        return answer.body ? answer.body->value(QLatin1String("account")).toObject().value(QLatin1String("id")).toString() : QString();
    }
};

TEST_F(BrowserAddressTest, OnlyPlainLettersFoldSoNoAddressTakesAnothersAccount)
{
    // The account is first made by signing in with a mailed code, so the browser sign-ins below
    // have something to match or miss.
    const QString kate = service.signIn(QStringLiteral("kate@example.com")).account.value(QLatin1String("id")).toString();
    ASSERT_FALSE(kate.isEmpty());
    // A to Z fold to a to z on both sides of the @, so this is Kate's own account.
    EXPECT_EQ(accountOf(QStringLiteral("Kate@Example.COM")), kate);
    // The Kelvin sign folds to a plain k under Unicode rules; it is another address.
    const QString kelvin = accountOf(QStringLiteral("\u212Aate@example.com"));
    // An empty id would also differ from Kate's, so it is ruled out before the comparison.
    EXPECT_FALSE(kelvin.isEmpty());
    EXPECT_NE(kelvin, kate);
}

TEST(ServiceWithoutProviders, OffersNoBrowserSignIn)
{
    // Started without the providers option, so it doesn't use the browser fixture, which always
    // passes one.
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const auto providers = service.send("GET", QStringLiteral("api/oauth?providers=1"), {}, {});
    // Both names must be in the answer with the value false. A missing field reads as undefined,
    // which is not equal to false, and would fail here.
    EXPECT_EQ(providers.body->value(QLatin1String("google")), QJsonValue(false));
    EXPECT_EQ(providers.body->value(QLatin1String("apple")), QJsonValue(false));
}

} // namespace
} // namespace wl::test
