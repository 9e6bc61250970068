#include "ServiceProcess.h"
#include "TestSupport.h"

#include "http/RequestPool.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/TeamStore.h"

#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Several keys read in one statement (more than one statement takes): each finds what it
// finds alone; a key of nobody is none, and accounts in a team or with an invitation
// waiting are left to be read alone. On SQLite, or on PostgreSQL under scripts/with-postgres.sh.
TEST(KeysReadTogether, EachKeyFindsWhatItFindsAlone)
{
    ServiceProcess place;
    QString error;
    const auto target = wls::DatabaseTarget::parse(place.databaseArgument(), &error);
    ASSERT_TRUE(target.has_value()) << error.toStdString();
    wls::Database database(*target);
    ASSERT_TRUE(database.open(&error)) << error.toStdString();
    wls::AccountStore store(database);
    wls::TeamStore teams(database);

    QStringList selectors;
    for (int i = 0; i < wls::AccountStore::keysPerStatement + 4; ++i) {
        const QString email = QStringLiteral("p%1@example.org").arg(i);
        const QString account = store.createAccount(email);
        const QString selector = QStringLiteral("key%1").arg(i);
        store.addKey(selector, account, QStringLiteral("hash%1").arg(i), QStringLiteral("Desk"));
        if (i == 2) {
            store.setName(account, QStringLiteral("Pat"));
        } else if (i == 3) {
            teams.createTeam(QStringLiteral("Studio"), account);
        } else if (i == 5) {
            teams.addInvite(teams.createTeam(QStringLiteral("Other"), store.createAccount(QStringLiteral("owner@example.org"))), email,
                            QStringLiteral("tokenhash"), {}, 0, 1LL << 50);
        }
        selectors.append(selector);
    }
    selectors.append(QStringLiteral("nobodys"));

    const auto found = store.accountsForKeys(selectors);
    EXPECT_FALSE(found.contains(QStringLiteral("key3")));
    EXPECT_FALSE(found.contains(QStringLiteral("key5")));
    ASSERT_TRUE(found.contains(QStringLiteral("nobodys")));
    EXPECT_FALSE(found.value(QStringLiteral("nobodys")).has_value());
    for (const QString &selector : selectors) {
        if (!found.contains(selector) || selector == QLatin1String("nobodys")) {
            continue;
        }
        const auto alone = store.accountForKey(selector);
        ASSERT_TRUE(alone.has_value());
        ASSERT_TRUE(found.value(selector).has_value()) << selector.toStdString();
        EXPECT_EQ(found.value(selector)->secretHash, alone->secretHash);
        EXPECT_EQ(found.value(selector)->accountID, alone->accountID);
        EXPECT_EQ(found.value(selector)->account, alone->account) << selector.toStdString();
    }
    EXPECT_EQ(found.size(), selectors.size() - 2);
}

// Answers with the request's path; the first request waits until the test lets it go, so
// that the ones posted meanwhile queue up behind it.
class HeldWorker final : public wls::RequestPool::Worker
{
public:
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool released = false;
        QList<QStringList> batches;
    };

    explicit HeldWorker(Shared &shared)
        : m_shared(shared)
    {
    }

    wls::ApiReply route(const wls::Router::Incoming &request, std::function<void()> &) override
    {
        std::unique_lock lock(m_shared.mutex);
        if (!m_shared.released) {
            m_shared.holding = true;
            m_shared.changed.notify_all();
            m_shared.changed.wait(lock, [this] { return m_shared.released; });
        }
        return wls::ApiReply::ok({{QStringLiteral("path"), request.path}});
    }

    void beginBatch(const std::vector<const wls::Router::Incoming *> &requests) override
    {
        QStringList paths;
        for (const wls::Router::Incoming *request : requests) {
            paths.append(request->path);
        }
        const std::lock_guard lock(m_shared.mutex);
        m_shared.batches.append(paths);
    }

private:
    Shared &m_shared;
};

// Requests that may join a batch and wait one behind the other go to the thread together,
// at most a batch's worth, each answered on its own and in turn; one that may not is
// routed alone and ends a batch.
TEST(KeysReadTogether, WaitingRequestsGoTogetherInOrder)
{
    HeldWorker::Shared shared;
    QObject home;
    wls::RequestPool pool(1, [&](QString *) { return std::make_unique<HeldWorker>(shared); }, &home);
    pool.batchWhen([](const wls::Router::Incoming &request) { return !request.path.startsWith(u'x'); });
    QString error;
    ASSERT_TRUE(pool.start(&error)) << error.toStdString();

    QStringList answered;
    const auto post = [&](const QString &path) {
        wls::Router::Incoming request;
        request.path = path;
        pool.post(request, &home, [&answered, path](const wls::ApiReply &reply) {
            answered.append(path + u'=' + reply.body.value(QLatin1String("path")).toString());
        });
    };
    post(QStringLiteral("first"));
    {
        std::unique_lock lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.holding; });
    }
    QStringList expected {QStringLiteral("first=first")};
    for (const QString &path : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("c")}) {
        post(path);
        expected.append(path + u'=' + path);
    }
    QStringList many;
    for (int i = 0; i < 20; ++i) {
        many.append(QStringLiteral("m%1").arg(i));
        post(many.last());
        expected.append(many.last() + u'=' + many.last());
    }
    {
        const std::lock_guard lock(shared.mutex);
        shared.released = true;
    }
    shared.changed.notify_all();
    ASSERT_TRUE(waitUntil([&] { return answered.size() == expected.size(); }));
    EXPECT_EQ(answered, expected);
    pool.stop();
    // c and the first m's join; the rest of the m's are the next batch.
    const QList<QStringList> batches {{QStringLiteral("a"), QStringLiteral("b")},
                                      QStringList {QStringLiteral("c")} + many.first(15),
                                      many.mid(15)};
    EXPECT_EQ(shared.batches, batches);
}

} // namespace
} // namespace wl::test
