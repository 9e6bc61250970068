/*
 * Feeds a table of JSON replies to referralsFromReply and checks the totals it reads, or that it
 * gives none. A reply needs the text "ok" as its status and an object as its balance; past that, a
 * value of the wrong type counts as 0 and does not spoil the rest.
 */
#include "accounts/AccountRecords.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace wl::test {
namespace {

// Gives nothing for broken JSON or for JSON that is not an object, so a mistyped row stops at the
// ASSERT below and cannot pass as an expected refusal.
std::optional<QJsonObject> parseObject(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json));
    if (!document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

struct ReplyCase
{
    const char *name;
    const char *reply;
    // Empty means the reply must be refused as a whole, which is not the same as totals of 0.
    std::optional<Referrals> expected;
};

TEST(Referrals, ReadFromTheServiceReply)
{
    // In the first row two of four friends have kept set to true, and the empty object counts as
    // not kept. Fractions are cut toward zero: 499.9 gives 499, and -0.5 gives 0, not -1.
    const ReplyCase cases[] = {
        { "full", R"({"status":"ok","balance":{"earned":500,"paid":250},
                     "friends":[{"kept":true},{"kept":false},{"kept":true},{}]})",
            Referrals { 500, 250, 2 } },
        { "missing amounts and friends", R"({"status":"ok","balance":{}})", Referrals { 0, 0, 0 } },
        { "fractions dropped", R"({"status":"ok","balance":{"earned":499.9,"paid":-0.5}})", Referrals { 499, 0, 0 } },
        { "non-numeric amounts are 0", R"({"status":"ok","balance":{"earned":"500","paid":null}})",
            Referrals { 0, 0, 0 } },
        { "huge amounts held at the limit", R"({"status":"ok","balance":{"earned":1e300,"paid":-1e300}})",
            Referrals { std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 0 } },
        { "kept must be true itself", R"({"status":"ok","balance":{},
                     "friends":[{"kept":"true"},{"kept":1},true,[{"kept":true}]]})",
            Referrals { 0, 0, 0 } },
        { "friends not a list", R"({"status":"ok","balance":{},"friends":{"kept":true}})", Referrals { 0, 0, 0 } },
        { "not ok", R"({"status":"error","balance":{"earned":500}})", std::nullopt },
        { "status not text", R"({"status":true,"balance":{"earned":500}})", std::nullopt },
        { "no balance", R"({"status":"ok","friends":[{"kept":true}]})", std::nullopt },
        { "balance not an object", R"({"status":"ok","balance":500})", std::nullopt },
        { "empty", "{}", std::nullopt },
    };
    for (const ReplyCase &c : cases) {
        const auto reply = parseObject(c.reply);
        ASSERT_TRUE(reply) << c.name;
        const auto totals = referralsFromReply(*reply);
        EXPECT_EQ(totals.has_value(), c.expected.has_value()) << c.name;
        // EXPECT_EQ does not stop the test, so the fields are read only when both sides hold
        // totals.
        if (totals && c.expected) {
            EXPECT_EQ(totals->earned, c.expected->earned) << c.name;
            EXPECT_EQ(totals->paid, c.expected->paid) << c.name;
            EXPECT_EQ(totals->friends, c.expected->friends) << c.name;
        }
    }
}

} // namespace
} // namespace wl::test
