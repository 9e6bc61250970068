/*
 * Sends dated records to a running service and checks which version of each key it keeps and what
 * it sends back. A request names the sending computer, the cursor it has read up to and its own
 * changes; the reply holds records and the cursor for the next request. The service keeps its data
 * through a test, so later steps build on what earlier ones stored. Versions, ties, deletions,
 * paging and malformed input are covered in turn.
 */
#include "ServiceProcess.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonArray>

using wl::test::ServiceProcess;

namespace {

// A deleted record carries no "data" field at all, even when the caller passes some.
QJsonObject record(const QString &key, double modified, const QString &data = {}, bool deleted = false)
{
    QJsonObject object {{"key", key}, {"modified", modified}, {"deleted", deleted}};
    if (!deleted) {
        object.insert("data", data);
    }
    return object;
}

class SyncApiTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    ServiceProcess::Answer sync(const QString &key, const QString &mac, qint64 since, const QJsonArray &records)
    {
        // The cursor travels as a JSON number; a double holds whole numbers exactly up to 2^53.
        // The computer's name is derived from its id, so "A" is later listed as "A name".
        const QJsonObject body {{"mac", mac}, {"name", QString(mac + " name")}, {"since", double(since)}, {"records", records}};
        return service.post("api/sync", body, key);
    }

    static QStringList keysOf(const ServiceProcess::Answer &answer)
    {
        QStringList keys;
        // The body is read without a check, so the answer must have one. The order of the reply is
        // kept, and the first test compares it.
        for (const QJsonValue &value : answer.body->value("records").toArray()) {
            keys.append(value.toObject().value("key").toString());
        }
        return keys;
    }

    ServiceProcess service;
};

} // namespace

TEST_F(SyncApiTest, KeepsTheNewestVersionAndReturnsChangesAfterTheCursor)
{
    const auto ann = service.signIn("ann@example.org");
    auto first = sync(ann.key, "A", 0, {record("client:1", 100, "v1"), record("client:2", 100, "x")});
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(keysOf(first), (QStringList {"client:1", "client:2"}));
    const qint64 cursor = first.body->value("cursor").toInteger();
    EXPECT_GT(cursor, 0);
    // The list leaves out the computer that asks: A is alone here and sees nobody, while B sees A
    // in the next reply.
    EXPECT_TRUE(first.body->value("macs").toArray().isEmpty());

    // An older version and the same one again lose without a change.
    auto second = sync(ann.key, "B", cursor, {record("client:1", 99, "old"), record("client:2", 100, "x")});
    EXPECT_TRUE(keysOf(second).isEmpty());
    // The cursor stands still because neither record was stored; a stored one would have moved it.
    EXPECT_EQ(second.body->value("cursor").toInteger(), cursor);
    EXPECT_EQ(second.body->value("macs").toArray().first().toObject().value("name").toString(), "A name");

    // Of two versions of one second the one whose data has the greater digest stays, whichever
    // came first, and goes (back) to the sender.
    auto recordOf = [](const auto &reply, const QString &key) {
        for (const QJsonValue &value : reply.body->value("records").toArray()) {
            if (value.toObject().value("key").toString() == key) {
                return value.toObject();
            }
        }
        // A key that isn't in the reply gives an empty object, so the comparison fails with a
        // readable message.
        return QJsonObject {};
    };
    for (const char *other : {"y", "z"}) {
        // Hex digests have one length and one case, so comparing them as text gives the same order
        // as comparing the raw bytes.
        auto digest = [](const QString &data) { return QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha256).toHex(); };
        // The current winner is read afresh in each round, because "z" has to compete with
        // whatever was left after "y".
        const QString before = recordOf(sync(ann.key, "A", 0, {}), "client:2").value("data").toString();
        const QString kept = digest(other) > digest(before) ? QString(other) : before;
        auto tie = sync(ann.key, "B", cursor, {record("client:2", 100, other)});
        // If the sent version loses, the kept one comes back although it may be no newer than the
        // cursor. Otherwise B would go on holding data that the service has dropped.
        EXPECT_EQ(recordOf(tie, "client:2").value("data").toString(), kept) << other;
    }

    // A newer one wins and moves the cursor.
    auto third = sync(ann.key, "B", cursor, {record("client:1", 101, "", true)});
    const QJsonObject tomb = recordOf(third, "client:1");
    EXPECT_EQ(tomb.value("deleted").toBool(), true);
    EXPECT_FALSE(tomb.contains("data"));
    EXPECT_GT(third.body->value("cursor").toInteger(), cursor);

    // Everything from the start: one version per key, the newest.
    auto all = sync(ann.key, "A", 0, {});
    // The deleted record still counts, so client:1 and client:2 make two.
    EXPECT_EQ(keysOf(all).size(), 2);

    // Another account sees none of it.
    const auto bob = service.signIn("bob@example.org");
    EXPECT_TRUE(keysOf(sync(bob.key, "C", 0, {})).isEmpty());

    // Kept across a restart.
    service.stop();
    ASSERT_TRUE(service.start());
    EXPECT_EQ(keysOf(sync(ann.key, "A", 0, {})).size(), 2);
}

TEST_F(SyncApiTest, RepliesInPagesWithinTheLimits)
{
    const auto ann = service.signIn("ann@example.org");
    // Two of these texts come to 2,800,000 bytes and three to 4,200,000, which puts the first page
    // break between the second and the third.
    const QString big(1'400'000, QLatin1Char('a'));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(sync(ann.key, "A", 0, {record(QString("client:%1").arg(i), 100, big)}).status, 200);
    }
    QJsonArray many;
    for (int i = 0; i < 2001; ++i) {
        many.append(record(QString("session:%1").arg(i), 100, "s"));
    }
    EXPECT_EQ(sync(ann.key, "A", 0, many).statusText(), "too_many_records");
    // 2,001 records are refused as a whole, and one fewer is accepted. None of the refused batch
    // was stored, as the page sizes below add up to 3 + 2,000.
    many.removeLast();
    ASSERT_EQ(sync(ann.key, "A", 0, many).status, 200);

    QList<int> pages;
    QList<bool> more;
    QList<qint64> sessionRecords;
    qint64 cursor = 0;
    // Three pages and an empty reply need four rounds. The bound keeps a cursor that doesn't move
    // from looping for ever.
    for (int round = 0; round < 5; ++round) {
        const auto answer = sync(ann.key, "B", cursor, {});
        const int count = int(answer.body->value("records").toArray().size());
        cursor = answer.body->value("cursor").toInteger();
        if (count == 0) {
            break;
        }
        pages.append(count);
        more.append(answer.body->value("more").toBool());
        // -1 stands for a missing field, which a count of 0 couldn't be told from.
        sessionRecords.append(answer.body->value("session_records").toInteger(-1));
    }
    // Two big records fill the first page by size (a third would pass 3,000,000 bytes); then 2,000 records.
    EXPECT_EQ(pages, (QList<int> {2, 2000, 1}));
    EXPECT_EQ(more, (QList<bool> {true, true, false}));
    // A read from the start is told how many sessions the whole stream holds; later pages are not.
    EXPECT_EQ(sessionRecords, (QList<qint64> {2000, -1, -1}));
}

TEST_F(SyncApiTest, RefusesMalformedRequestsAndMissingKeys)
{
    const auto ann = service.signIn("ann@example.org");
    struct Case
    {
        const char *name;
        QJsonObject body;
        int status;
    };
    const QJsonObject good {{"mac", "A"}, {"name", "n"}, {"since", 0}, {"records", QJsonArray {}}};
    // Copies the valid request and replaces or adds one field, so a refusal can be traced to that
    // field.
    auto with = [&](const char *field, const QJsonValue &value) {
        QJsonObject body = good;
        body.insert(field, value);
        return body;
    };
    const Case cases[] = {
        {"negative since", with("since", -1), 400},
        {"fractional since", with("since", 1.5), 400},
        {"records not a list", with("records", "x"), 400},
        {"record without date", with("records", QJsonArray {QJsonObject {{"key", "k"}}}), 400},
        {"record with unknown field", with("records", QJsonArray {QJsonObject {{"key", "k"}, {"modified", 1}, {"x", 1}}}), 400},
        {"unknown field", with("extra", 1), 400},
        {"empty mac", with("mac", ""), 400},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(service.post("api/sync", c.body, ann.key).status, c.status) << c.name;
    }
    // The body is valid here, so the refusal comes from the missing key, and in the next line from
    // the altered one.
    EXPECT_EQ(service.post("api/sync", good).status, 401);
    EXPECT_EQ(service.post("api/sync", good, ann.key + "x").status, 401);
}
