/*
 * Races several service processes that share one database and checks which version of each record
 * survives. Every round builds two account records and two team records in two versions each, then
 * sends the versions to two different processes at the same moment. The expected winner is worked
 * out beforehand and kept with the pair. After the last round everything is read back once through
 * one process and compared, so a version lost in any round shows up at the end.
 */
#include "RawHttp.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <iostream>
#include <memory>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Settles ties between versions of the same second: the greater digest wins. Hex in small letters
// sorts like the raw bytes, so comparing these texts gives the same order as comparing the
// digests.
QByteArray digest(const QString &data)
{
    return QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QJsonObject wireRecord(const QString &key, double modified, const QString &data)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("modified"), modified}, {QStringLiteral("data"), data}};
}

// Two versions of one record, and the one that must stay whatever order they arrive in.
struct Pair
{
    // Both versions carry this key; for two different keys there would be nothing to race for.
    QString key;
    QJsonObject first;
    QJsonObject second;
    QString kept; // its data
};

// Several service processes on one database receive the two versions of a record at
// the same moment, one each. Whichever commits last, the newer version stays, and of
// two of the same second the one every computer would pick: in account sync and in
// team sync alike. A hundred rounds catch a race that loses one time in ten (0.9^100).
TEST(ConcurrentWrites, TheNewerVersionStaysWhicheverProcessCommitsLast)
{
    constexpr int rounds = 100;
    ServiceProcess first;
    // The second and third process are given the first, whose database they share. It is declared
    // before them and so destroyed after them, and the loop below starts it first.
    ServiceProcess second(&first);
    ServiceProcess third(&first);
    const std::array<ServiceProcess *, 3> processes {&first, &second, &third};
    for (ServiceProcess *process : processes) {
        ASSERT_TRUE(process->start()) << process->problem().toStdString();
    }
    const auto ann = first.signIn(QStringLiteral("ann@example.org"));
    ASSERT_FALSE(ann.key.isEmpty());
    first.post(QStringLiteral("api/account"), actionBody(QStringLiteral("rename"), {{QStringLiteral("name"), QStringLiteral("Ann")}}), ann.key);
    const QString team = answerText(first.post(QStringLiteral("api/team"), actionBody(QStringLiteral("create"), {{QStringLiteral("name"), QStringLiteral("Studio")}}), ann.key), "team");
    ASSERT_FALSE(team.isEmpty());

    // The mac tells the two writers apart: the versions go out as A and B, and the final read uses
    // C.
    auto accountBody = [](const QString &mac, const QJsonObject &record) {
        return QJsonObject {{QStringLiteral("mac"), mac}, {QStringLiteral("name"), mac}, {QStringLiteral("since"), 0},
                            {QStringLiteral("records"), QJsonArray {record}}};
    };
    auto teamBody = [&](const QJsonObject &record) {
        return actionBody(QStringLiteral("sync"), {{QStringLiteral("team"), team}, {QStringLiteral("since"), 0}, {QStringLiteral("records"), QJsonArray {record}}});
    };
    QList<Pair> accountPairs;
    QList<Pair> teamPairs;
    for (int round = 0; round < rounds; ++round) {
        // Older and newer, then two of one second; which comes from which side alternates.
        const bool olderFirst = round % 2 == 0;
        // Makes one pair decided by time and one decided by digest. In round 0 the first has
        // "older 0" at 100 and "newer 0" at 200, and the second has "left 0" and "right 0", both
        // at 300. The argument turns such a word into the record's data, so account and team
        // records share the rule.
        auto pairOf = [&](const QString &key, auto data) {
            const QJsonObject older = wireRecord(key, 100, data(QStringLiteral("older")));
            const QJsonObject newer = wireRecord(key, 200, data(QStringLiteral("newer")));
            const QString left = data(QStringLiteral("left"));
            const QString right = data(QStringLiteral("right"));
            return std::array<Pair, 2> {Pair {key, olderFirst ? older : newer, olderFirst ? newer : older, data(QStringLiteral("newer"))},
                                        Pair {key + u'x', wireRecord(key + u'x', 300, left), wireRecord(key + u'x', 300, right),
                                              digest(left) > digest(right) ? left : right}};
        };
        for (const Pair &pair : pairOf(QStringLiteral("client:%1").arg(round), [&](const QString &what) { return QStringLiteral("%1 %2").arg(what).arg(round); })) {
            accountPairs.append(pair);
        }
        const QString id = numberedId(round + 1).toString(QUuid::WithoutBraces).toUpper();
        // The offset keeps the two series of ids apart: 1 to 100 and 1001 to 1100. They would meet
        // if there were more than 1000 rounds.
        const QString sameSecondID = numberedId(round + 1001).toString(QUuid::WithoutBraces).toUpper();
        // The id inside the data has to be the one in the record's key, which is why the project
        // is built anew for each id.
        auto project = [&](const QString &projectID, const QString &what) {
            return QString::fromUtf8(QJsonDocument(QJsonObject {{QStringLiteral("id"), projectID}, {QStringLiteral("name"), what}}).toJson(QJsonDocument::Compact));
        };
        auto teamPair = pairOf(QStringLiteral("project:") + id, [&](const QString &what) { return project(id, what); });
        // The same second's pair needs a key of its own that is still a project's.
        const QString left = project(sameSecondID, QStringLiteral("left"));
        const QString right = project(sameSecondID, QStringLiteral("right"));
        // Replaces the pair from pairOf, whose key is the first project's with an x at the end
        // while its data still holds the first project's id.
        teamPair[1] = Pair {QStringLiteral("project:") + sameSecondID, wireRecord(QStringLiteral("project:") + sameSecondID, 300, left),
                            wireRecord(QStringLiteral("project:") + sameSecondID, 300, right), digest(left) > digest(right) ? left : right};
        teamPairs.append(teamPair[0]);
        teamPairs.append(teamPair[1]);

        // Two different processes each round: 0 and 1, then 1 and 2, then 2 and 0. As the older
        // version changes sides every other round, six rounds take each process through both sides
        // with both orders.
        const ServiceProcess &one = *processes.at(size_t(round % 3));
        const ServiceProcess &other = *processes.at(size_t((round + 1) % 3));
        QList<RawRequest> requests;
        // The last two entries are the pairs added in this round. With the two team pairs that
        // makes eight requests, two for each record.
        for (const Pair &pair : {accountPairs.at(accountPairs.size() - 2), accountPairs.last()}) {
            requests.append({one.baseAddress(), rawPost(one.baseAddress(), QStringLiteral("api/sync"), accountBody(QStringLiteral("A"), pair.first), ann.key)});
            requests.append({other.baseAddress(), rawPost(other.baseAddress(), QStringLiteral("api/sync"), accountBody(QStringLiteral("B"), pair.second), ann.key)});
        }
        for (const Pair &pair : teamPair) {
            requests.append({one.baseAddress(), rawPost(one.baseAddress(), QStringLiteral("api/team"), teamBody(pair.first), ann.key)});
            requests.append({other.baseAddress(), rawPost(other.baseAddress(), QStringLiteral("api/team"), teamBody(pair.second), ann.key)});
        }
        const QList<int> statuses = releaseTogether(requests);
        // The losing version is answered with 200 as well: arriving late or being older is no
        // error for the sender, so the status cannot tell which version stayed.
        ASSERT_EQ(statuses, QList<int>(requests.size(), 200)) << "round " << round;
    }

    // Maps each key to its data as text. Data that comes back as an object is written out
    // compactly again, the way project made it, so both kinds compare as strings. An answer
    // without a body gives an empty map, and every pair then counts as wrong.
    auto storedData = [](const ServiceProcess::Answer &answer) {
        QHash<QString, QString> data;
        for (const QJsonValue &value : answer.body.value_or(QJsonObject()).value(QLatin1String("records")).toArray()) {
            const QJsonValue field = value.toObject().value(QLatin1String("data"));
            data.insert(value.toObject().value(QLatin1String("key")).toString(),
                        field.isObject() ? QString::fromUtf8(QJsonDocument(field.toObject()).toJson(QJsonDocument::Compact)) : field.toString());
        }
        return data;
    };
    // Sends no records and asks from 0, so the read changes nothing and reaches back to the first
    // round.
    const QJsonObject readAll {{QStringLiteral("mac"), QStringLiteral("C")}, {QStringLiteral("name"), QStringLiteral("C")},
                               {QStringLiteral("since"), 0}, {QStringLiteral("records"), QJsonArray()}};
    const auto accountStored = storedData(third.post(QStringLiteral("api/sync"), readAll, ann.key));
    const auto teamStored = storedData(third.post(QStringLiteral("api/team"), actionBody(QStringLiteral("sync"), {{QStringLiteral("team"), team}, {QStringLiteral("since"), 0}, {QStringLiteral("records"), QJsonArray()}}), ann.key));
    int keptRight = 0;
    QStringList wrong;
    for (const auto &[pairs, stored] : {std::pair {&accountPairs, &accountStored}, std::pair {&teamPairs, &teamStored}}) {
        for (const Pair &pair : *pairs) {
            // A key that is missing from the store reads as an empty string, which no expected
            // data equals, so a lost record is counted as wrong too.
            if (stored->value(pair.key) == pair.kept) {
                ++keptRight;
            } else {
                wrong.append(pair.key);
            }
        }
    }
    // Two account pairs and two team pairs in each of 100 rounds make 400.
    const qsizetype sent = accountPairs.size() + teamPairs.size();
    std::cout << "pairs kept right: " << keptRight << " of " << sent << (first.usesPostgres() ? " on PostgreSQL" : " on SQLite") << std::endl;
    EXPECT_EQ(keptRight, sent) << wrong.join(u' ').toStdString();
}

} // namespace
} // namespace wl::test
