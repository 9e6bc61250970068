/*
 * Runs a real service process and checks how an account becomes staff, logs in to the admin path
 * and keeps its access. An account has to sign in first, then the staff command marks it and sets
 * a password. A login with the password alone asks for a code, and one with the code as well
 * returns the pass under "mac". Later admin requests carry both the account's key and that pass.
 * The two tests at the end call the digest and code functions directly, with no service running.
 */
#include "ServiceProcess.h"

#include "auth/StaffSecrets.h"

#include "TestSupport.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

const QString adminPath = QStringLiteral("api/admin");
// Both sides use this one value: makeStaff sets it for the account and the logins type it, so a
// refused login in a test is never down to two differing strings.
const QString password = QStringLiteral("correct horse battery");

// False for a missing body, a missing key or a value that is not a boolean, as well as for a plain
// false. A test that needs the key to be absent has to ask the body with contains instead.
bool flag(const ServiceProcess::Answer &answer, const char *key)
{
    return answer.body && answer.body->value(QLatin1String(key)).toBool();
}

class AdminServiceTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test goes on against a service
    // that did not start.
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    // Marks an existing account as staff, with the password handed over as one line of input.
    // Running it again for the same address sets the password anew, which the tests below use to
    // end passes and to lift a block.
    ServiceProcess::CommandRun makeStaff(const QString &email, const QStringList &extra = {})
    {
        return service.runCommand(QStringList {QStringLiteral("staff"), QStringLiteral("add"), email} + extra, password.toUtf8() + "\n");
    }

    // One step of the login: with the password alone it is the first step, with a code added the
    // second. The fields are taken by value, so the insertion leaves the caller's object as it
    // was.
    ServiceProcess::Answer login(const QString &key, QJsonObject fields)
    {
        fields.insert(QStringLiteral("mac"), true);
        return service.post(adminPath, actionBody(QStringLiteral("login"), fields), key);
    }

    // The whole road with a mailed code; the pass it ends with.
    QString logIn(const QString &email, const QString &key)
    {
        const auto first = login(key, {{QStringLiteral("password"), password}});
        EXPECT_EQ(first.status, 200) << first.statusText();
        // Read after the first login, because that step is what has the code mailed. The checks
        // here are EXPECT, since gtest's ASSERT cannot be used in a function that returns a value.
        const auto code = service.latestStaffCode(email);
        EXPECT_TRUE(code.has_value());
        const auto second = login(key, {{QStringLiteral("password"), password}, {QStringLiteral("code"), code.value_or(QString())}});
        EXPECT_EQ(second.status, 200) << second.statusText();
        return answerText(second, "mac");
    }

    // An empty optional sends no pass header at all, which is a different case from a header with
    // a bad value. The default action is one the service does not know, so 400 means key and pass
    // were both accepted, while 401 and 403 mean the request was stopped before that.
    ServiceProcess::Answer staffAction(const QString &key, const std::optional<QString> &pass, const QString &name = QStringLiteral("nothing_yet"))
    {
        ServiceProcess::Headers headers;
        if (pass) {
            headers.append({"X-Worklark-Admin", pass->toUtf8()});
        }
        return service.post(adminPath, actionBody(name), key, headers);
    }

    ServiceProcess service;
};

// The sign-in has to come first: the command marks accounts that exist and creates none, as the
// unknown address shows.
TEST_F(AdminServiceTest, StaffCommandMarksAnExistingAccountAndListsIt)
{
    const auto signedIn = service.signIn(QStringLiteral("ops@example.com"));

    const auto unknown = makeStaff(QStringLiteral("nobody@example.com"));
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.contains(QStringLiteral("No account has the address nobody@example.com"))) << unknown.errors.toStdString();
    const auto shortPassword = service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), QStringLiteral("ops@example.com")}, "short\n");
    EXPECT_EQ(shortPassword.exitCode, 1);
    // Exit code 2 stands for a command line that is not understood, 1 for a proper command that
    // could not be carried out, as with the unknown address and the short password above.
    EXPECT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("grant")}).exitCode, 2);

    const auto made = makeStaff(QStringLiteral("OPS@example.com"));
    EXPECT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_FALSE(made.output.contains(password));
    const auto me = service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("me")), signedIn.key);
    EXPECT_TRUE(me.body->value(QLatin1String("account")).toObject().value(QLatin1String("admin")).toBool());
    EXPECT_TRUE(service.runCommand({QStringLiteral("staff"), QStringLiteral("list")}).output.contains(QStringLiteral("ops@example.com  (mailed codes)")));

    EXPECT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("remove"), QStringLiteral("ops@example.com")}).exitCode, 0);
    const auto after = service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("me")), signedIn.key);
    EXPECT_FALSE(after.body->value(QLatin1String("account")).toObject().value(QLatin1String("admin")).toBool());
    EXPECT_TRUE(service.runCommand({QStringLiteral("staff"), QStringLiteral("list")}).output.contains(QStringLiteral("No staff accounts.")));
}

// Tells the two refusals apart: 403 for a valid key whose account is not staff, 401 for a key that
// is missing or broken.
TEST_F(AdminServiceTest, KeysThatAreNotStaffAreRefused)
{
    const auto plain = service.signIn(QStringLiteral("someone@example.com"));
    const auto notStaff = login(plain.key, {{QStringLiteral("password"), password}});
    EXPECT_EQ(notStaff.status, 403);
    EXPECT_EQ(answerText(notStaff, "error"), QStringLiteral("This account is not staff."));
    // "a.b" has the dotted form of a pass. The answer is still 403 and not 401, so the missing
    // staff mark decides before the pass does.
    EXPECT_EQ(staffAction(plain.key, QStringLiteral("a.b")).status, 403);

    // No key, or a broken one: signed out, whatever the pass.
    EXPECT_EQ(staffAction(QString(), QStringLiteral("a.b")).status, 401);
    EXPECT_EQ(login(QStringLiteral("x.y"), {{QStringLiteral("password"), password}}).status, 401);
}

TEST_F(AdminServiceTest, LoginWithMailedCodeIssuesAPassThatOpensTheGate)
{
    const QString email = QStringLiteral("ops@example.com");
    const auto staff = service.signIn(email);
    ASSERT_EQ(makeStaff(email).exitCode, 0);

    // A wrong password gets 403 with its own message, and not the 401 that stands for a bad key or
    // pass.
    const auto wrong = login(staff.key, {{QStringLiteral("password"), QStringLiteral("guess")}});
    EXPECT_EQ(wrong.status, 403);
    EXPECT_EQ(answerText(wrong, "error"), QStringLiteral("Wrong password."));

    const auto first = login(staff.key, {{QStringLiteral("password"), password}});
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(answerText(first, "next"), QStringLiteral("code"));
    EXPECT_TRUE(flag(first, "emailed"));
    EXPECT_FALSE(flag(first, "app"));
    // The password alone must not yield a pass, so the key has to be absent here and not merely
    // empty.
    EXPECT_FALSE(first.body->contains(QLatin1String("mac")));
    const QString code = service.latestStaffCode(email).value_or(QString());
    // Fatal, because the steps below split the code after its third digit and need a real one to
    // compare with.
    ASSERT_EQ(code.size(), 6);

    // Picks a code sure to differ from the mailed one: normally 000000, and 111111 in the rare
    // case that 000000 was mailed.
    const QString otherCode = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    // A wrong code does not use up the mailed one: the right code is still accepted in the next
    // login.
    const auto badCode = login(staff.key, {{QStringLiteral("password"), password}, {QStringLiteral("code"), otherCode}});
    EXPECT_EQ(badCode.status, 403);
    EXPECT_EQ(answerText(badCode, "error"), QStringLiteral("That code is wrong or has expired."));

    // Typed with a space in the middle, as the form allows.
    const auto done = login(staff.key, {{QStringLiteral("password"), password}, {QStringLiteral("code"), QString(code.left(3) + u' ' + code.mid(3))}});
    ASSERT_EQ(done.status, 200) << done.statusText();
    const QString pass = answerText(done, "mac");
    ASSERT_FALSE(pass.isEmpty());
    // The code is used up.
    EXPECT_EQ(login(staff.key, {{QStringLiteral("password"), password}, {QStringLiteral("code"), code}}).status, 403);

    // Past the gate an action the service does not know is refused as such.
    const auto through = staffAction(staff.key, pass);
    EXPECT_EQ(through.status, 400);
    EXPECT_EQ(through.statusText(), "unknown_action");
    // The secret's first character changed: its last ones carry bits the decoding drops, so
    // "xx" put there gave the same secret about once in a thousand passes.
    QString tampered = pass;
    // The secret starts after the dot: for a pass "id.Qrs" the dot is at 2, the secret at 3, and
    // its Q becomes A. A secret that already starts with A gets B, so the text changes in either
    // case.
    const qsizetype secretStart = pass.indexOf(u'.') + 1;
    tampered[secretStart] = pass.at(secretStart) == u'A' ? u'B' : u'A';
    // Three ways to fail: no header, a value without the dotted form, and a well-formed pass with
    // a wrong secret. All get the same status and message, so the answer does not tell which part
    // was wrong.
    for (const std::optional<QString> &bad : std::initializer_list<std::optional<QString>> {std::optional<QString>(), std::optional<QString>(QStringLiteral("garbage")),
                                              std::optional<QString>(tampered)}) {
        const auto refused = staffAction(staff.key, bad);
        EXPECT_EQ(refused.status, 401);
        EXPECT_EQ(answerText(refused, "error"), QStringLiteral("Log in again."));
    }

    // The pass belongs to this account: another staff member's key with it is refused.
    const auto colleague = service.signIn(QStringLiteral("colleague@example.com"));
    ASSERT_EQ(makeStaff(QStringLiteral("colleague@example.com")).exitCode, 0);
    EXPECT_EQ(staffAction(colleague.key, pass).status, 401);

    // An expired pass, and one ended by a new password, no longer hold.
    ASSERT_TRUE(service.execSql(QStringLiteral("UPDATE staff_passes SET expires = 1")));
    // An expiry of 1 lies far in the past. The row is still there, so this shows that the time
    // itself is checked.
    EXPECT_EQ(staffAction(staff.key, pass).status, 401);
    const QString second = logIn(email, staff.key);
    // The 400 proves that the pass worked before the password was set again. Without it, the 401
    // below could come from a pass that was never good.
    EXPECT_EQ(staffAction(staff.key, second).status, 400);
    ASSERT_EQ(makeStaff(email).exitCode, 0);
    EXPECT_EQ(staffAction(staff.key, second).status, 401);
    // Taking the mark away refuses the account before the pass is looked at.
    const QString third = logIn(email, staff.key);
    ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("remove"), email}).exitCode, 0);
    EXPECT_EQ(staffAction(staff.key, third).status, 403);
}

// Five wrong passwords are each answered with 403, the fifth included; the block shows from the
// sixth login on.
TEST_F(AdminServiceTest, WrongTriesAreLimitedPerAccount)
{
    const QString email = QStringLiteral("ops@example.com");
    const auto staff = service.signIn(email);
    ASSERT_EQ(makeStaff(email).exitCode, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(login(staff.key, {{QStringLiteral("password"), QStringLiteral("guess %1").arg(i)}}).status, 403);
    }
    // The right password on purpose: a blocked account is refused even when the password would
    // match, so a guess made during the block learns nothing.
    const auto blocked = login(staff.key, {{QStringLiteral("password"), password}});
    EXPECT_EQ(blocked.status, 429);
    EXPECT_EQ(answerText(blocked, "error"), QStringLiteral("Too many wrong tries. Try again in 15 minutes."));

    // Another staff account is not held up.
    const auto colleague = service.signIn(QStringLiteral("colleague@example.com"));
    ASSERT_EQ(makeStaff(QStringLiteral("colleague@example.com")).exitCode, 0);
    EXPECT_EQ(login(colleague.key, {{QStringLiteral("password"), password}}).status, 200);
    // A new password from the operator lifts the block.
    ASSERT_EQ(makeStaff(email).exitCode, 0);
    // Without the new password this login would still get 429, as no time worth speaking of has
    // passed since the block began.
    EXPECT_EQ(login(staff.key, {{QStringLiteral("password"), password}}).status, 200);
}

TEST_F(AdminServiceTest, LoginsAtOnceHoldUpNoOtherRequestAndStillCountEveryWrongTry)
{
    const QString email = QStringLiteral("ops@example.com");
    const auto staff = service.signIn(email);
    ASSERT_EQ(makeStaff(email).exitCode, 0);
    // Returns the reply while it is still under way, where service.post hands back a finished
    // answer. Requests that are to overlap need this form.
    auto post = [&](QNetworkAccessManager &network, const QString &path, const QJsonObject &body) {
        QNetworkRequest request(service.baseAddress().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer " + staff.key.toUtf8());
        return network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    };
    QNetworkAccessManager logins;
    // A manager of its own for the other request: QNetworkAccessManager opens at most six
    // connections to one host, so on the first one it would queue in the client behind the logins
    // and the test would measure that instead.
    QNetworkAccessManager others;
    QList<QNetworkReply *> tries;
    // A set, so that a reply which reports its full upload more than once still counts once
    // towards the six.
    QSet<QNetworkReply *> sent;
    // Six: as many as go out at once, each on a connection of its own.
    for (int i = 0; i < 6; ++i) {
        tries.append(post(logins, adminPath, actionBody(QStringLiteral("login"), {{QStringLiteral("password"), QStringLiteral("guess %1").arg(i)}})));
        QNetworkReply *reply = tries.last();
        QObject::connect(reply, &QNetworkReply::uploadProgress, [&sent, reply](qint64 done, qint64 total) {
            // The check on total keeps out reports of 0 of 0 and of an unknown size (-1), which
            // say nothing about the body having gone out.
            if (total > 0 && done == total) {
                sent.insert(reply);
            }
        });
    }
    // The other request goes once the service has all the logins to read.
    ASSERT_TRUE(waitUntil([&] { return sent.size() == 6; }));
    QNetworkReply *me = post(others, QStringLiteral("api/account"), actionBody(QStringLiteral("me")));
    // Answered while logins are still being worked out: their digests run beside the event
    // loop. Were they worked out on it, every login read before the request would be answered
    // first. (Which of the six finish first depends on the machine's load, so only that some
    // are still running counts.)
    bool loginsStillRunning = false;
    // Taken in the signal, at the moment the answer arrives. Looked at after the wait below, every
    // login would have finished and the flag could never be true.
    QObject::connect(me, &QNetworkReply::finished, [&] {
        loginsStillRunning = std::any_of(tries.begin(), tries.end(), [](QNetworkReply *reply) { return !reply->isFinished(); });
    });
    // Six digests slow on purpose take their time on a loaded machine: up to two minutes.
    ASSERT_TRUE(waitUntil([&] { return me->isFinished() && std::all_of(tries.begin(), tries.end(), [](QNetworkReply *reply) { return reply->isFinished(); }); },
                          4 * patience));
    EXPECT_EQ(me->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(loginsStillRunning) << "the answer waited for every login's password digest";
    QMap<int, int> statuses;
    for (QNetworkReply *reply : tries) {
        ++statuses[reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()];
    }
    // Tries that overlap must be counted as strictly as tries in a row: five are refused as wrong
    // and one hits the limit. Were the count only looked at before the slow digest, all six could
    // pass as 403. Which reply gets the 429 is left open.
    EXPECT_EQ(statuses, (QMap<int, int> {{403, 5}, {429, 1}}));
}

TEST_F(AdminServiceTest, AuthenticatorUsersAreAskedForTheAppCodeAndMayHaveOneMailed)
{
    const QString email = QStringLiteral("ops@example.com");
    const auto staff = service.signIn(email);
    const auto made = makeStaff(email, {QStringLiteral("--authenticator")});
    ASSERT_EQ(made.exitCode, 0);
    // The letters and digits allowed here are the Base32 alphabet, which has no 0, 1, 8 or 9.
    static const QRegularExpression secretLine(QStringLiteral("Authenticator secret: ([A-Z2-7]+)"));
    EXPECT_TRUE(secretLine.match(made.output).hasMatch()) << made.output.toStdString();
    EXPECT_TRUE(made.output.contains(QStringLiteral("otpauth://totp/")));

    const auto first = login(staff.key, {{QStringLiteral("password"), password}});
    EXPECT_EQ(answerText(first, "next"), QStringLiteral("code"));
    EXPECT_TRUE(flag(first, "app"));
    // With an authenticator no mail goes out unasked: the key is absent, and the next line finds
    // no code for the address.
    EXPECT_FALSE(first.body->contains(QLatin1String("emailed")));
    EXPECT_FALSE(service.latestStaffCode(email).has_value());

    const auto mailed = login(staff.key, {{QStringLiteral("password"), password}, {QStringLiteral("email"), true}});
    EXPECT_TRUE(flag(mailed, "emailed"));
    EXPECT_TRUE(flag(mailed, "app"));
    // The mailed code completes the login although the account has an authenticator; asking for
    // mail adds a second way and does not switch the first one off.
    const auto done = login(staff.key, {{QStringLiteral("password"), password},
                                        {QStringLiteral("code"), service.latestStaffCode(email).value_or(QString())}});
    EXPECT_FALSE(answerText(done, "mac").isEmpty());
}

TEST(StaffSecretsTest, AppCodesFollowTheTimeBasedStandard)
{
    // appCode takes the number of whole 30-second steps and not the time: 59 / 30 gives step 1,
    // and 1111111109 / 30 gives 37037036.
    const QByteArray secret("12345678901234567890");
    // Published test vectors, last six digits.
    const struct
    {
        qint64 seconds;
        const char *code;
    } cases[] = {{59, "287082"}, {1111111109, "081804"}, {1234567890, "005924"}, {2000000000, "279037"}};
    for (const auto &c : cases) {
        EXPECT_EQ(wls::StaffSecrets::appCode(secret, c.seconds / 30), QLatin1String(c.code)) << c.seconds;
    }
    // One step either side counts, two do not.
    EXPECT_EQ(wls::StaffSecrets::matchingStep(secret, QStringLiteral("287082"), 59 + 30), 1);
    EXPECT_FALSE(wls::StaffSecrets::matchingStep(secret, QStringLiteral("287082"), 59 + 60).has_value());

    const QString encoded = wls::StaffSecrets::encodeBase32(secret);
    EXPECT_EQ(encoded, QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"));
    // Small letters are read like capitals. The secret's 20 bytes are 160 bits, at five bits a
    // character exactly 32 characters, so this example needs no padding.
    EXPECT_EQ(wls::StaffSecrets::decodeBase32(encoded.toLower()), secret);
    // Characters outside the alphabet make the whole decoding fail; they are not skipped to return
    // a shorter secret.
    EXPECT_FALSE(wls::StaffSecrets::decodeBase32(QStringLiteral("not base32!")).has_value());
    EXPECT_EQ(wls::StaffSecrets::digitsOf(QStringLiteral(" 12 3-45a6")), QStringLiteral("123456"));
}

TEST(StaffSecretsTest, PasswordDigestsAreSaltedAndChecked)
{
    const auto one = wls::StaffSecrets::digestPassword(password);
    const auto two = wls::StaffSecrets::digestPassword(password);
    // The same password gives two hashes because each digest has its own salt, so the salt must be
    // kept beside the hash for any later check.
    EXPECT_NE(one.hash, two.hash);
    EXPECT_TRUE(wls::StaffSecrets::passwordMatches(password, one.salt, one.hash));
    EXPECT_FALSE(wls::StaffSecrets::passwordMatches(password + u'!', one.salt, one.hash));
    // A stored hash that is not a proper digest counts as no match.
    EXPECT_FALSE(wls::StaffSecrets::passwordMatches(password, one.salt, QStringLiteral("zz")));
}

} // namespace
} // namespace wl::test
