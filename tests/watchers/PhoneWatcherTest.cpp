#include "CallHistoryFixture.h"
#include "datastore/Client.h"
#include "datastore/Project.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "watchers/PhoneWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::FixtureCall;

namespace {

const QDateTime phoneReference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime now(QDate(2026, 4, 1), QTime(15, 0), Qt::UTC);

// A call that ended `endedAgo` seconds before now.
FixtureCall callEnded(qint64 pk, double endedAgo, double duration, const QString &number = QStringLiteral("+31 6 1234 5678"))
{
    const double start = double(phoneReference.secsTo(now)) - endedAgo - duration;
    return FixtureCall {pk, QStringLiteral("ID%1").arg(pk), start, duration, number, QString(), true};
}

class PhoneWatcherTest : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QString store = PhoneHistory::historyPathIn(home.path());
    Settings settings {home.filePath(QStringLiteral("settings.ini"))};
    TestClock clock {now};
    SimPlatform sim {&clock};
    Asks asks {&settings, {}};
    double sessionSeconds = 0;
    QSet<QUuid> projects;
    std::optional<QUuid> guess;

    std::unique_ptr<PhoneWatcher> makeWatcher()
    {
        PhoneWatcher::Hooks hooks;
        hooks.askAboutPhoneCalls = [] { return true; };
        hooks.sessionSecondsWithin = [this](const QDateTime &, const QDateTime &) { return sessionSeconds; };
        hooks.projectExists = [this](const QUuid &id) { return projects.contains(id); };
        hooks.guessProject = [this](const std::optional<QString> &) { return guess; };
        return std::make_unique<PhoneWatcher>(&asks, &settings, &sim.contacts, &sim.workspace, &clock, hooks, store);
    }

    void writeCalls(const QList<FixtureCall> &calls)
    {
        QFile::remove(store);
        wl::test::writeHistory(store, true, true, calls);
    }
};

} // namespace

TEST(PhoneKey, SameNumberInOtherNotationsSharesAKey)
{
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("+31 6 1234 5678")), QStringLiteral("phone:612345678"));
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("06-12345678")), QStringLiteral("phone:612345678"));
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("12345")), QStringLiteral("phone:12345"));
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("Ann@Example.com")), QStringLiteral("phone:ann@example.com"));
}

TEST_F(PhoneWatcherTest, AsksAboutCallsOfAMinuteThatEndedWithinTheHour)
{
    writeCalls({callEnded(1, 100, 59), callEnded(2, 100, 60), callEnded(3, 3600, 120), callEnded(4, 3601, 120),
                callEnded(5, -10, 120)});
    auto watcher = makeWatcher();
    watcher->check();
    ASSERT_EQ(asks.items().size(), 2);
    EXPECT_EQ(std::get<Asks::Phone>(asks.items().at(0).kind).key, QStringLiteral("phone:612345678"));
    EXPECT_EQ(watcher->asked(), (QSet<QString> {QStringLiteral("ID2"), QStringLiteral("ID3"), QStringLiteral("ID4")}));
    EXPECT_TRUE(settings.contains(QStringLiteral("newestPhoneCall")));

    // Nothing changed in the history: the second pass reads nothing.
    settings.remove(QStringLiteral("askedPhoneCalls"));
    watcher->check();
    EXPECT_FALSE(settings.contains(QStringLiteral("askedPhoneCalls")));
}

TEST_F(PhoneWatcherTest, CoveredCallsAreNotAsked)
{
    writeCalls({callEnded(1, 100, 600)});
    {
        auto watcher = makeWatcher();
        sessionSeconds = 480;
        watcher->check();
        EXPECT_TRUE(asks.items().isEmpty());
    }
    settings.remove(QStringLiteral("askedPhoneCalls"));
    {
        auto watcher = makeWatcher();
        sessionSeconds = 479;
        watcher->check();
        EXPECT_EQ(asks.items().size(), 1);
    }

    Asks::Ask zoom;
    zoom.id = QUuid::createUuid();
    zoom.kind = Asks::Call {QStringLiteral("Zoom"), QStringLiteral("us.zoom.xos")};
    zoom.start = now.addSecs(-701);
    asks.add(zoom);
    asks.endCall(zoom.id, now.addSecs(-699));
    auto watcher = makeWatcher();
    sessionSeconds = 0;
    EXPECT_TRUE(watcher->isCovered(now.addSecs(-700), now.addSecs(-100)));
}

TEST_F(PhoneWatcherTest, RememberedNoneSilencesTheNumberInAnyNotation)
{
    settings.setValue(QStringLiteral("eventProjects"), QVariantMap {{QStringLiteral("phone:612345678"), QStringLiteral("none")}});
    writeCalls({callEnded(1, 100, 120, QStringLiteral("06-12345678")), callEnded(2, 50, 120, QStringLiteral("+31612345678"))});
    auto watcher = makeWatcher();
    watcher->check();
    EXPECT_TRUE(asks.items().isEmpty());
    EXPECT_EQ(watcher->asked().size(), 2);
}

TEST_F(PhoneWatcherTest, NamesAndSuggestions)
{
    const QUuid remembered = QUuid::createUuid();
    projects.insert(remembered);
    guess = QUuid::createUuid();
    settings.setValue(QStringLiteral("eventProjects"),
                      QVariantMap {{QStringLiteral("phone:611111111"), remembered.toString(QUuid::WithoutBraces).toUpper()}});
    sim.contacts.setName(QStringLiteral("0611111111"), QStringLiteral("Ann Smit"));
    writeCalls({callEnded(1, 100, 120, QStringLiteral("0611111111")), callEnded(2, 50, 120, QStringLiteral("0622222222"))});
    auto watcher = makeWatcher();
    watcher->check();
    ASSERT_EQ(asks.items().size(), 2);
    EXPECT_EQ(std::get<Asks::Phone>(asks.items().at(0).kind).name, QStringLiteral("Ann Smit"));
    EXPECT_EQ(asks.items().at(0).suggested, remembered);
    EXPECT_EQ(asks.items().at(1).suggested, guess);
}

TEST_F(PhoneWatcherTest, WindowStartsAtTheFirstSwitchOn)
{
    clock.set(now.addSecs(-1800 + 7200));
    PhoneWatcher::turnOn(settings, clock); // since = now - 30 minutes
    clock.set(now.addSecs(3600));
    PhoneWatcher::turnOn(settings, clock);
    clock.set(now);
    writeCalls({callEnded(1, 60, 40 * 60 - 60), callEnded(2, 60, 120)});
    auto watcher = makeWatcher();
    watcher->check();
    ASSERT_EQ(asks.items().size(), 1);
    EXPECT_TRUE(watcher->asked().contains(QStringLiteral("ID2")));
    EXPECT_FALSE(watcher->asked().contains(QStringLiteral("ID1")));
}

TEST(PhoneWatcherGuess, ClientContactGetsTheRecentOrFirstActiveProject)
{
    Client client;
    client.id = QUuid::createUuid();
    client.name = QStringLiteral("Acme");
    client.contact = QStringLiteral("Ann Smit");
    Project first;
    first.id = QUuid::createUuid();
    first.clientID = client.id;
    Project second = first;
    second.id = QUuid::createUuid();
    Project other;
    other.id = QUuid::createUuid();
    const QList<Project> active {first, second, other};

    EXPECT_EQ(PhoneWatcher::guessProject(QStringLiteral("ann smit"), {client}, active, {other.id, second.id}), second.id);
    EXPECT_EQ(PhoneWatcher::guessProject(QStringLiteral("ACME"), {client}, active, {}), first.id);
    EXPECT_FALSE(PhoneWatcher::guessProject(QStringLiteral("Bob"), {client}, active, {}).has_value());
    EXPECT_FALSE(PhoneWatcher::guessProject(std::nullopt, {client}, active, {}).has_value());
    EXPECT_FALSE(PhoneWatcher::guessProject(QStringLiteral("Ann Smit"), {client}, {other}, {}).has_value());
}

TEST(PhoneWatcherIds, NewestCallsSurviveARestart)
{
    QSet<QString> ids;
    QHash<QString, QDateTime> starts;
    for (int index = 0; index < 520; ++index) {
        ids.insert(QStringLiteral("old%1").arg(index));
    }
    ids.insert(QStringLiteral("today"));
    starts.insert(QStringLiteral("today"), now);
    const QStringList kept = PhoneWatcher::idsToKeep(ids, starts);
    EXPECT_EQ(kept.size(), 500);
    EXPECT_EQ(kept.first(), QStringLiteral("today"));
}
