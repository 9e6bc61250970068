/*
 * Tests PhoneWatcher from both ends: with a call history written to disk beforehand, and with
 * events reported live through a simulated phone relay. check() goes through the calls that have
 * ended, leaves out those that are short, old, covered by other time or silenced, and adds the
 * rest to the shared Asks list with a name and a suggested project. The ids of handled calls are
 * kept in the settings, so that no call is asked about twice. A few static helpers for keys,
 * guesses and pruning are tested without a watcher.
 */
#include "datastore/Client.h"
#include "datastore/Project.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "watchers/PhoneWatcher.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

const QDateTime now(QDate(2026, 4, 1), QTime(15, 0), Qt::UTC);
const QString annsNumber = QStringLiteral("+31 6 1234 5678");

class PhoneWatcherTest : public ::testing::Test
{
protected:
    QTemporaryDir home;
    // Neither the file nor its data folder exists at first; a test can tell from that whether
    // anything was stored.
    QString store = home.filePath(QStringLiteral("data/phone-calls.json"));
    Settings settings {home.filePath(QStringLiteral("settings.ini"))};
    TestClock clock {now};
    SimPlatform sim {&clock};
    Asks asks {&settings, {}};
    double sessionSeconds = 0;
    bool asking = true;
    QSet<QUuid> projects;
    std::optional<QUuid> guess;

    // Each hook reads its fixture member when called, so a test can change the answer between two
    // checks. Session seconds and the guess ignore their arguments and return what the test has
    // set.
    std::unique_ptr<PhoneWatcher> makeWatcher()
    {
        PhoneWatcher::Hooks hooks;
        hooks.askAboutPhoneCalls = [this] { return asking; };
        hooks.sessionSecondsWithin = [this](const QDateTime &, const QDateTime &) { return sessionSeconds; };
        hooks.projectExists = [this](const QUuid &id) { return projects.contains(id); };
        hooks.guessProject = [this](const std::optional<QString> &) { return guess; };
        PhoneWatcher::Sources sources;
        sources.relay = &sim.phoneRelay;
        sources.idle = &sim.idle;
        sources.historyPath = store;
        return std::make_unique<PhoneWatcher>(&asks, &settings, &sim.contacts, &sim.workspace, &clock, hooks, sources);
    }

    // Calls taken on the phone: each rang and ended (the user came back) as given, in seconds before now.
    struct Taken
    {
        double endedAgo;
        double duration;
        QString number = annsNumber;
    };
    // Lets each call ring at its start and closes it at its end. For {100, 60} that is a ring 160
    // s before now and an end 100 s before now. The ids come back in the order of the history,
    // oldest start first, not in the order of the argument.
    QStringList writeCalls(const QList<Taken> &calls)
    {
        // A history of its own that is gone when the function returns; the watcher sees these
        // calls only through the file.
        CallHistory history(store);
        for (const Taken &call : calls) {
            const QDateTime start = now.addMSecs(qint64((-call.endedAgo - call.duration) * 1000));
            const QDateTime end = now.addMSecs(qint64(-call.endedAgo * 1000));
            history.report(QStringLiteral("phone"), PhoneRelay::CallEvent::ringing, call.number, std::nullopt, start);
            history.endTakenCalls(end, std::max(end, start));
        }
        QStringList ids;
        for (const CallHistory::Call &call : history.calls(now.addDays(-1))) {
            ids << call.id;
        }
        return ids;
    }
};

} // namespace

TEST(PhoneKey, SameNumberInOtherNotationsSharesAKey)
{
    // The key uses the last nine digits: 31612345678 and 0612345678 both end in 612345678, so the
    // country code and the leading zero drop out. A shorter number is used whole, and an address
    // with letters is put in lower case.
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("+31 6 1234 5678")), QStringLiteral("phone:612345678"));
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("06-12345678")), QStringLiteral("phone:612345678"));
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("12345")), QStringLiteral("phone:12345"));
    EXPECT_EQ(PhoneWatcher::phoneKey(QStringLiteral("Ann@Example.com")), QStringLiteral("phone:ann@example.com"));
}

TEST_F(PhoneWatcherTest, AsksAboutCallsOfAMinuteThatEndedWithinTheHour)
{
    // Oldest first: 120 s ended 3601 s ago, 120 s ended 3600 s ago, then 60 s and 59 s ended 100 s ago.
    const QStringList ids = writeCalls({{100, 59}, {100, 60}, {3600, 120}, {3601, 120}});
    ASSERT_EQ(ids.size(), 4);
    auto watcher = makeWatcher();
    watcher->check();
    ASSERT_EQ(asks.items().size(), 2);
    EXPECT_EQ(std::get<Asks::Phone>(asks.items().at(0).kind).key, QStringLiteral("phone:612345678"));
    // An end exactly 3600 s ago is still within the hour.
    EXPECT_EQ(asks.items().at(0).end, now.addSecs(-3600));
    EXPECT_EQ(asks.items().at(1).end->toSecsSinceEpoch() - asks.items().at(1).start.toSecsSinceEpoch(), 60);
    // The call that ended 3601 s ago is marked as handled without being asked about, while the one
    // of 59 s, ids.at(3), is not marked at all.
    EXPECT_EQ(watcher->asked(), (QSet<QString> {ids.at(0), ids.at(1), ids.at(2)}));
    EXPECT_TRUE(settings.contains(QStringLiteral("newestPhoneCall")));

    // Nothing changed in the history: the second pass reads nothing.
    settings.remove(QStringLiteral("askedPhoneCalls"));
    watcher->check();
    EXPECT_FALSE(settings.contains(QStringLiteral("askedPhoneCalls")));
}

TEST_F(PhoneWatcherTest, CoveredCallsAreNotAsked)
{
    writeCalls({{100, 600}});
    {
        auto watcher = makeWatcher();
        // 480 of the 600 seconds, four fifths, are enough to count as covered; 479 are not.
        sessionSeconds = 480;
        watcher->check();
        EXPECT_TRUE(asks.items().isEmpty());
    }
    // The first watcher marked the call as handled. Without this line the next one would stay
    // silent for that reason, not because of the coverage.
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
    // The Zoom call runs from 701 to 699 s before now and the phone call starts at 700, so they
    // share a single second. That is enough to cover it, even with no session time.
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
    writeCalls({{100, 120, QStringLiteral("06-12345678")}, {50, 120, QStringLiteral("+31612345678")}});
    auto watcher = makeWatcher();
    watcher->check();
    EXPECT_TRUE(asks.items().isEmpty());
    // Silenced calls are marked as handled too, though neither led to an ask.
    EXPECT_EQ(watcher->asked().size(), 2);
}

TEST_F(PhoneWatcherTest, NamesAndSuggestions)
{
    const QUuid remembered = QUuid::createUuid();
    projects.insert(remembered);
    guess = QUuid::createUuid();
    // The key holds the last nine digits of 0611111111. The id is written in upper case and must
    // still be recognised.
    settings.setValue(QStringLiteral("eventProjects"),
                      QVariantMap {{QStringLiteral("phone:611111111"), remembered.toString(QUuid::WithoutBraces).toUpper()}});
    sim.contacts.setName(QStringLiteral("0611111111"), QStringLiteral("Ann Smit"));
    writeCalls({{100, 120, QStringLiteral("0611111111")}, {50, 120, QStringLiteral("0622222222")}});
    auto watcher = makeWatcher();
    watcher->check();
    ASSERT_EQ(asks.items().size(), 2);
    EXPECT_EQ(std::get<Asks::Phone>(asks.items().at(0).kind).name, QStringLiteral("Ann Smit"));
    // A remembered project goes before the guess, which is used only for the second number.
    EXPECT_EQ(asks.items().at(0).suggested, remembered);
    EXPECT_EQ(asks.items().at(1).suggested, guess);
}

TEST_F(PhoneWatcherTest, WindowStartsAtTheFirstSwitchOn)
{
    // This is 5400 s after now. The window reaches 7200 s back from the moment of turning on,
    // which gives 1800 s before now.
    clock.set(now.addSecs(-1800 + 7200));
    PhoneWatcher::turnOn(settings, clock); // since = now - 30 minutes
    clock.set(now.addSecs(3600));
    // Must not move the window: counted from here it would begin 3600 s before now and let in the
    // first call below.
    PhoneWatcher::turnOn(settings, clock);
    clock.set(now);
    // The first call started 40 minutes ago and the second 3 minutes ago; both ended a minute ago.
    // Only the start can tell them apart, and 40 minutes lies before the window of 30.
    const QStringList ids = writeCalls({{60, 40 * 60 - 60}, {60, 120}});
    auto watcher = makeWatcher();
    watcher->check();
    ASSERT_EQ(asks.items().size(), 1);
    EXPECT_TRUE(watcher->asked().contains(ids.at(1)));
    EXPECT_FALSE(watcher->asked().contains(ids.at(0)));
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
    // The copy takes over the client, then gets an id of its own; other has no client.
    Project second = first;
    second.id = QUuid::createUuid();
    Project other;
    other.id = QUuid::createUuid();
    const QList<Project> active {first, second, other};

    // The list of recent projects is followed in order, but other does not belong to the client,
    // so second is chosen. With no recent projects the first active one of the client is taken.
    // Contact and client name both match regardless of case.
    EXPECT_EQ(PhoneWatcher::guessProject(QStringLiteral("ann smit"), {client}, active, {other.id, second.id}), second.id);
    EXPECT_EQ(PhoneWatcher::guessProject(QStringLiteral("ACME"), {client}, active, {}), first.id);
    EXPECT_FALSE(PhoneWatcher::guessProject(QStringLiteral("Bob"), {client}, active, {}).has_value());
    EXPECT_FALSE(PhoneWatcher::guessProject(std::nullopt, {client}, active, {}).has_value());
    // The contact is known, but the client has no active project, so there is nothing to suggest.
    EXPECT_FALSE(PhoneWatcher::guessProject(QStringLiteral("Ann Smit"), {client}, {other}, {}).has_value());
}

TEST(PhoneWatcherIds, NewestCallsSurviveARestart)
{
    QSet<QString> ids;
    QHash<QString, QDateTime> starts;
    // These ids have no start time and rank behind the one that has. Of 521 ids 500 stay, and
    // today must be the first.
    for (int index = 0; index < 520; ++index) {
        ids.insert(QStringLiteral("old%1").arg(index));
    }
    ids.insert(QStringLiteral("today"));
    starts.insert(QStringLiteral("today"), now);
    const QStringList kept = PhoneWatcher::idsToKeep(ids, starts);
    EXPECT_EQ(kept.size(), 500);
    EXPECT_EQ(kept.first(), QStringLiteral("today"));
}

// The relay tells a ring and, for a call that was not taken, a miss; a taken call ends when
// the user is back at the computer. Only calls reported while the questions are on are kept.
TEST_F(PhoneWatcherTest, CallsTheRelayReportsAreKeptAndAskedAboutOnceTheUserIsBack)
{
    auto watcher = makeWatcher();
    asking = false;
    // Reported while the questions are off, so it must leave no file behind.
    sim.phoneRelay.report(PhoneRelay::CallEvent::ringing, QStringLiteral("+31 20 555 0101"));
    asking = true;
    EXPECT_FALSE(QFile::exists(store)) << "nothing is kept while the questions are off";

    sim.phoneRelay.report(PhoneRelay::CallEvent::ringing, annsNumber, QStringLiteral("Ann Smit"));
    // The repeated ring must not open a second call; the history holds only two calls at the end.
    sim.phoneRelay.report(PhoneRelay::CallEvent::ringing, annsNumber, QStringLiteral("Ann Smit")); // told again
    // A touch of the computer while reaching for the phone does not end the call.
    clock.advance(10);
    sim.idle.setSeconds(0);
    watcher->check();
    clock.advance(10);
    sim.phoneRelay.report(PhoneRelay::CallEvent::ringing, QStringLiteral("0201234567"));
    clock.advance(25);
    sim.phoneRelay.report(PhoneRelay::CallEvent::missed, QStringLiteral("0201234567"));
    clock.advance(585);
    // 630 s after the first ring an idle time of 620 s puts the last input at 10 s, the touch from
    // before.
    sim.idle.setSeconds(620);
    watcher->check();
    EXPECT_TRUE(asks.items().isEmpty()) << "still on the phone";

    // Back at the computer.
    clock.advance(10);
    // The clock is now at 640 s and the last input was 2 s ago, so the call ended at 638 s, not at
    // the time of the check.
    sim.idle.setSeconds(2);
    watcher->check();
    ASSERT_EQ(asks.items().size(), 1);
    const Asks::Ask ask = asks.items().first();
    EXPECT_EQ(std::get<Asks::Phone>(ask.kind).name, QStringLiteral("Ann Smit"));
    EXPECT_EQ(std::get<Asks::Phone>(ask.kind).number, annsNumber);
    EXPECT_EQ(ask.start, now);
    EXPECT_EQ(ask.end, now.addSecs(638));
    // The newest call is the missed one, which rang at 20 s, although it was not asked about.
    EXPECT_EQ(settings.doubleValue(QStringLiteral("newestPhoneCall"), 0), double(now.addSecs(20).toSecsSinceEpoch()));

    // The history is the program's own file, private, and a restart reads it back.
    EXPECT_EQ(QFile::permissions(store) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    const CallHistory reread(store);
    const QList<CallHistory::Call> calls = reread.calls(now.addSecs(-1));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(1).duration, 0) << "missed";
    EXPECT_EQ(calls.at(1).number, QStringLiteral("0201234567"));
    EXPECT_FALSE(calls.at(1).name);

    // A day later the calls are gone from the file.
    clock.advance(CallHistory::keptSeconds);
    // A new report makes the history drop what is too old. This call is still open, so it is not
    // among the calls read below.
    sim.phoneRelay.report(PhoneRelay::CallEvent::talking, QStringLiteral("0301234567"));
    EXPECT_TRUE(CallHistory(store).calls(now).size() == 0) << "only calls that ended are read";
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw file, because an empty list from calls() would not show that the number is
    // gone from the disk.
    EXPECT_FALSE(file.readAll().contains("0201234567"));
}

// A call during which the user went on working ends at once: not asked about.
TEST_F(PhoneWatcherTest, ACallWhileWorkingAtTheComputerIsNotAskedAbout)
{
    auto watcher = makeWatcher();
    sim.phoneRelay.report(PhoneRelay::CallEvent::ringing, annsNumber);
    sim.idle.setSeconds(1);
    // Sixty passes of 10 s make ten minutes. If the call stayed open through them, it would be
    // long enough to be asked about.
    for (int pass = 0; pass < 60; ++pass) {
        clock.advance(10);
        watcher->check();
    }
    EXPECT_TRUE(asks.items().isEmpty());
    EXPECT_FALSE(watcher->history().hasOpenCall());
}
