#include "RawHttp.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>

#include <array>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

QJsonObject syncBody(const QString &key)
{
    QJsonArray records;
    if (!key.isEmpty()) {
        records.append(QJsonObject {{QStringLiteral("key"), key}, {QStringLiteral("modified"), 100}, {QStringLiteral("data"), key}});
    }
    return {{QStringLiteral("mac"), QStringLiteral("A")}, {QStringLiteral("name"), QStringLiteral("A")},
            {QStringLiteral("since"), 0}, {QStringLiteral("records"), records}};
}

QSet<QString> keysOf(const QJsonObject &answer)
{
    QSet<QString> keys;
    for (const QJsonValue &record : answer.value(QLatin1String("records")).toArray()) {
        keys.insert(record.toObject().value(QLatin1String("key")).toString());
    }
    return keys;
}

// Many requests of two accounts at one moment: each answer goes to the connection that
// asked (the "me" of each names its own account), and the writes of one account take
// turns, so each sync answer holds its own record and every one written before it: no
// two answers hold as many records. Among them, requests that only the main thread
// answers (the browser sign-in's providers), whichever thread took their connection.
TEST(ManyRequestsAtOnce, EachAnswerIsItsOwnAndWritesOfOneAccountTakeTurns)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const auto bob = service.signIn(QStringLiteral("bob@example.org"));
    ASSERT_FALSE(ann.key.isEmpty());
    ASSERT_FALSE(bob.key.isEmpty());

    // Below the bound of connections one address may hold.
    constexpr int writes = 30;
    QList<RawRequest> requests;
    QStringList expected; // per request: the record key, or the e-mail "me" names
    for (int i = 0; i < writes; ++i) {
        const QString key = QStringLiteral("client:%1").arg(i);
        requests.append({service.baseAddress(), rawPost(service.baseAddress(), QStringLiteral("api/sync"), syncBody(key), ann.key)});
        expected.append(key);
        const bool annAsks = i % 2 == 0;
        requests.append({service.baseAddress(), rawPost(service.baseAddress(), QStringLiteral("api/account"), actionBody(QStringLiteral("me")),
                                                        annAsks ? ann.key : bob.key)});
        expected.append(annAsks ? QStringLiteral("ann@example.org") : QStringLiteral("bob@example.org"));
    }
    // From another address, which has a bound of its own.
    constexpr int providerAsks = 12;
    for (int i = 0; i < providerAsks; ++i) {
        requests.append({service.baseAddress(), "GET /api/oauth?providers HTTP/1.1\r\nHost: x\r\n\r\n", QHostAddress(QStringLiteral("127.0.0.2"))});
    }
    const QList<QByteArray> answers = answersTogether(requests);
    QSet<qsizetype> recordCounts;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        ASSERT_EQ(rawStatus(answers.at(i)), 200) << "request " << i << ": " << answers.at(i).toStdString();
        const QJsonObject body = rawBody(answers.at(i));
        if (i >= 2 * writes) {
            EXPECT_TRUE(body.contains(QLatin1String("google")) && body.contains(QLatin1String("apple")))
                << "request " << i << ": " << answers.at(i).toStdString();
        } else if (i % 2 == 0) {
            const QSet<QString> keys = keysOf(body);
            EXPECT_TRUE(keys.contains(expected.at(i))) << "request " << i;
            recordCounts.insert(keys.size());
        } else {
            EXPECT_EQ(body.value(QLatin1String("account")).toObject().value(QLatin1String("email")).toString(), expected.at(i)) << "request " << i;
        }
    }
    EXPECT_EQ(recordCounts.size(), writes);
    EXPECT_EQ(keysOf(*service.post(QStringLiteral("api/sync"), syncBody({}), ann.key).body).size(), writes);
}

// Guesses at a sign-in code that arrive together are counted one after the other:
// exactly as many are judged as a code allows, the rest are told it is used up.
TEST(ManyRequestsAtOnce, GuessesAtACodeThatArriveTogetherAreCountedInTurn)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const QString email = QStringLiteral("carl@example.org");
    ASSERT_EQ(service.post(QStringLiteral("api/account"), actionBody(QStringLiteral("code"), {{QStringLiteral("email"), email}})).status, 200);
    std::optional<QString> code;
    ASSERT_TRUE(waitUntil([&] { return (code = service.latestCode(email)).has_value(); }));
    const QString wrong = *code == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");

    QList<RawRequest> guesses;
    for (int i = 0; i < 20; ++i) {
        guesses.append({service.baseAddress(), rawPost(service.baseAddress(), QStringLiteral("api/account"),
                                                       actionBody(QStringLiteral("verify"), {{QStringLiteral("email"), email}, {QStringLiteral("code"), wrong}, {QStringLiteral("device"), QStringLiteral("Desk")}}))});
    }
    QMap<QString, int> outcomes;
    for (const QByteArray &answer : answersTogether(guesses)) {
        ++outcomes[rawBody(answer).value(QLatin1String("status")).toString()];
    }
    EXPECT_EQ(outcomes, (QMap<QString, int> {{QStringLiteral("wrong"), 5}, {QStringLiteral("expired"), 15}})) << outcomes.firstKey().toStdString();
}

// A request that waits for the database holds up no other: while a lock keeps two of
// ann's sync writes waiting, bob's "me" is answered. The caller of one of them goes
// away meanwhile; once the lock goes, its write stands all the same (nothing is
// written to the closed connection) and the other is answered.
TEST(ManyRequestsAtOnce, ARequestWaitingForTheDatabaseHoldsUpNoOther)
{
    ServiceProcess service;
    if (!service.usesPostgres()) {
        GTEST_SKIP() << "SQLite answers on the front's thread";
    }
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const auto bob = service.signIn(QStringLiteral("bob@example.org"));
    ASSERT_FALSE(ann.key.isEmpty());
    ASSERT_FALSE(bob.key.isEmpty());

    {
        QSqlDatabase db = service.openPostgres(QStringLiteral("holder"));
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLE sync_cursors IN EXCLUSIVE MODE")));

        std::array<std::unique_ptr<QTcpSocket>, 2> waiting;
        for (size_t i = 0; i < waiting.size(); ++i) {
            waiting[i] = std::make_unique<QTcpSocket>();
            waiting[i]->connectToHost(service.host(), quint16(service.baseAddress().port()));
            ASSERT_TRUE(waiting[i]->waitForConnected(patience));
            waiting[i]->write(rawPost(service.baseAddress(), QStringLiteral("api/sync"), syncBody(QStringLiteral("client:%1").arg(i)), ann.key));
            waiting[i]->flush();
        }
        // Both are in the database's queue once it shows them waiting for the lock.
        ASSERT_TRUE(waitUntil([&] {
            return service.sqlNumber(QStringLiteral("SELECT count(*) FROM pg_locks WHERE relation = 'sync_cursors'::regclass AND NOT granted")) == 2;
        }));
        const QByteArray me = rawExchange(service.baseAddress(), rawPost(service.baseAddress(), QStringLiteral("api/account"), actionBody(QStringLiteral("me")), bob.key));
        EXPECT_EQ(rawStatus(me), 200) << me.toStdString();
        for (const auto &socket : waiting) {
            EXPECT_TRUE(socket->readAll().isEmpty());
        }

        waiting[0]->abort();
        ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
        QByteArray answer;
        ASSERT_TRUE(waitUntil([&] {
            answer += waiting[1]->readAll();
            return rawStatus(answer) == 200 && answer.contains("client:1");
        })) << answer.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // The closed connection's action goes on after the lock on its own thread, and may end
    // after the other was answered.
    const QSet<QString> both {QStringLiteral("client:0"), QStringLiteral("client:1")};
    QSet<QString> stored;
    EXPECT_TRUE(waitUntil([&] {
        stored = keysOf(*service.post(QStringLiteral("api/sync"), syncBody({}), ann.key).body);
        return stored == both;
    })) << QStringList(stored.values()).join(u' ').toStdString();
}

} // namespace
} // namespace wl::test
