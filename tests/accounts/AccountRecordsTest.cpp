/*
 * Checks the steps that turn the service's JSON and HTTP outcomes into the program's own values,
 * without any network. The decoder gives either a complete account or list of people, or none.
 * ServiceRequests reduces an answer to a status and an object, joins request addresses and writes
 * hashes as hex. The larger tests are tables whose case name is printed on failure.
 */
#include "accounts/AccountRecords.h"
#include "accounts/ServiceRequest.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// The value sits under "v" because a JSON document read by Qt has an object or array at its top.
// Text that isn't an object gives an undefined value.
QJsonValue parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object().value(QLatin1String("v"));
}

// An account object around the given teams, name and news texts.
QByteArray accountJson(const char *extra, const char *teams = R"([])")
{
    // The extra text follows the teams and so brings its own leading comma. The case "invite
    // without token" names invites a second time and relies on the parser taking the later value.
    return QByteArray(R"({"v":{"id":"A1","email":"ann@example.org","apple":false,"invites":[],"teams":)") + teams + extra + "}}";
}

TEST(AccountDecoder, ReadsOnlyWellFormedAccounts)
{
    struct Case
    {
        const char *name;
        QByteArray json;
        bool readable;
    };
    // A null name is accepted, but null or missing teams are not. A wrong type or a missing
    // required key makes the whole account unreadable, even inside a single team: 3.5 members or
    // "3" as text is enough. Unknown keys are passed over.
    const Case cases[] = {
        {"plain", accountJson(""), true},
        {"teams missing", R"({"v":{"id":"A1","email":"e","apple":false,"invites":[]}})", false},
        {"teams null", accountJson("", "null"), false},
        {"name null", accountJson(R"(,"name":null)"), true},
        {"news 1", accountJson(R"(,"news":1)"), false},
        {"admin text", accountJson(R"(,"admin":"yes")"), false},
        {"unknown keys", accountJson(R"(,"plan":{"x":1},"extra":[1,2])", R"([{"id":"t","name":"T","role":"owner","members":2,"colour":"red"}])"),
         true},
        {"members 3.5", accountJson("", R"([{"id":"t","name":"T","role":"owner","members":3.5}])"), false},
        {"members text", accountJson("", R"([{"id":"t","name":"T","role":"owner","members":"3"}])"), false},
        {"team without role", accountJson("", R"([{"id":"t","name":"T","members":3}])"), false},
        {"invite without token", accountJson(R"(,"invites":[{"team":"T"}])"), false},
        {"not an object", R"({"v":[1]})", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AccountDecoder::info(QJsonDocument::fromJson(c.json).object().value(QLatin1String("v"))).has_value(), c.readable)
            << c.name;
    }
}

TEST(AccountDecoder, MapsSnakeCaseKeysAndKeepsTheServicesOrder)
{
    // The first team spells the key open_hours and the second openHours; both end up in the same
    // field.
    const auto info = AccountDecoder::info(parse(R"({"v":{"id":"A1","email":"e","apple":true,"name":null,"invites":[{"token":"k","team":"T"}],
        "teams":[{"id":"t1","name":"One","role":"owner","members":3,"open_hours":true},
                 {"id":"t2","name":"Two","role":"member","members":1,"openHours":false}]}})"));
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->name);
    EXPECT_TRUE(info->apple);
    ASSERT_EQ(info->teams.size(), 2);
    EXPECT_EQ(info->teams[0].openHours, true);
    EXPECT_EQ(info->teams[1].openHours, false);
    EXPECT_EQ(info->invites.first(), (AccountInvite {QStringLiteral("k"), QStringLiteral("T"), std::nullopt}));

    // Equality takes the order of teams into account, so a changed order counts as changed info.
    AccountInfo swapped = *info;
    std::swap(swapped.teams[0], swapped.teams[1]);
    EXPECT_NE(swapped, *info);

    // Outer underscores stay, and doubled ones inside leave no trace: "a__b" becomes "aB". The
    // first word keeps its case while later ones get one capital and small letters, hence
    // "OPENHours" from "OPEN_HOURS".
    for (const auto &[key, camel] : {std::pair {"open_hours", "openHours"}, {"id", "id"}, {"_private_key_", "_privateKey_"},
                                     {"a__b", "aB"}, {"OPEN_HOURS", "OPENHours"}}) {
        EXPECT_EQ(AccountDecoder::camelCaseKey(QLatin1String(key)), QLatin1String(camel)) << key;
    }
}

// A line break alone counts as a name, so this is narrower than a general trim of white space. An
// account without any name value has none either.
TEST(AccountDecoder, HasNameNeedsMoreThanSpacesAndTabs)
{
    AccountInfo info;
    EXPECT_FALSE(info.hasName());
    for (const auto &[name, has] : {std::pair {"", false}, {" \t ", false}, {"\n", true}, {" Ann ", true}}) {
        info.name = QString::fromLatin1(name);
        EXPECT_EQ(info.hasName(), has) << name;
    }
}

TEST(AccountDecoder, ReadsATeamsPeople)
{
    const auto people = AccountDecoder::people(parse(R"({"v":{"members":[{"id":"a","name":"Ann","role":"owner","you":true,"email":null}],
        "invites":[{"id":"i","email":"bob@example.org"}]}})"));
    ASSERT_TRUE(people);
    EXPECT_EQ(people->members.first().you, true);
    EXPECT_FALSE(people->members.first().email);
    // Without "you" the whole list is unreadable, whereas the null email above only leaves that
    // field empty.
    EXPECT_FALSE(AccountDecoder::people(parse(R"({"v":{"members":[{"id":"a","name":"Ann","role":"owner"}],"invites":[]}})")));
}

TEST(ServiceRequests, MapsEveryAnswerToStatusAndObject)
{
    const QJsonObject object {{QStringLiteral("status"), QStringLiteral("x")}};
    struct Case
    {
        const char *name;
        bool failed;
        int status;
        QByteArray body;
        ServiceResult expected;
    };
    // An object is passed on with its status, 404 as well as 200. A 503, a body that isn't an
    // object and a failed transfer all give the default result, so a caller can't tell these
    // apart.
    const Case cases[] = {
        {"object", false, 200, R"({"status":"x"})", {200, object}},
        {"404 object", false, 404, R"({"status":"x"})", {404, object}},
        {"503 object", false, 503, R"({"status":"x"})", {}},
        {"array", false, 200, "[1]", {}},
        {"empty", false, 200, "", {}},
        {"html", false, 200, "<html><body>Hi</body></html>", {}},
        {"bare value", false, 200, "true", {}},
        {"transport failure", true, 0, "", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ServiceRequests::resultOf(c.failed, c.status, c.body), c.expected) << c.name;
    }
}

TEST(ServiceRequests, JoinsThePathToTheAddressAndHashes)
{
    using ServiceRequests::requestAddress;
    EXPECT_EQ(requestAddress(QUrl(QStringLiteral("https://s.example/")), QStringLiteral("api/account")),
              QUrl(QStringLiteral("https://s.example/api/account")));
    EXPECT_EQ(requestAddress(QUrl(QStringLiteral("https://s.example")), QStringLiteral("api/sync")),
              QUrl(QStringLiteral("https://s.example/api/sync")));
    // The address's own path has to survive. Plain URL resolution would replace "worklark", which
    // has no slash after it, and give /api/team.
    EXPECT_EQ(requestAddress(QUrl(QStringLiteral("http://127.0.0.1:9/worklark")), QStringLiteral("api/team")),
              QUrl(QStringLiteral("http://127.0.0.1:9/worklark/api/team")));
    EXPECT_EQ(ServiceRequests::sha256Hex(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // The length is given because the first byte is zero and would otherwise end the text. Small
    // bytes keep two digits: 0 is "00" and 15 is "0f".
    EXPECT_EQ(ServiceRequests::hexString(QByteArray("\x00\x0f\xff", 3)), (QStringList {"00", "0f", "ff"}));
}

} // namespace
} // namespace wl::test
