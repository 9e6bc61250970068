/*
 * Drives CalendarWatcher with a simulated calendar, a settable clock and settings in a temporary
 * folder, and checks which events become asks. A test typically fills the calendar, builds a
 * watcher and calls check(), which reads the events, filters them and adds to the shared Asks
 * list. What was asked is also kept in the settings, so a second watcher over the same settings
 * starts from it. The clock stands at 15:00 local time on a fixed day until a test moves it.
 */
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "watchers/Asks.h"
#include "watchers/CalendarWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Takes local wall-clock times, so that the day has the same bounds in whatever time zone the
// tests run, and hands them on in UTC.
QDateTime today(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 4, 1), QTime(hour, minute, second), Qt::LocalTime).toUTC();
}

// All-day flag, availability and attendees stay at their defaults, with which an event is asked
// about; a test changes them on the returned value.
CalendarEvent event(const QString &id, const QDateTime &start, const QDateTime &end, const QString &title = QStringLiteral("Review"))
{
    CalendarEvent e;
    e.id = id;
    e.title = title;
    e.start = start;
    e.end = end;
    return e;
}

class CalendarWatcherTest : public ::testing::Test
{
protected:
    // The order of these members matters: the settings file's path comes from folder, and asks is
    // given a pointer to settings.
    QTemporaryDir folder;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    TestClock clock {today(15, 0)};
    SimCalendarSource calendar;
    Asks asks {&settings, {}};
    bool askAboutEvents = true;
    QSet<QUuid> projects;

    // The hooks read askAboutEvents and projects when they are called, so a test can change both
    // after the watcher exists. The watcher holds pointers to fixture members and must not outlive
    // the test.
    std::unique_ptr<CalendarWatcher> makeWatcher()
    {
        return std::make_unique<CalendarWatcher>(&asks, &settings, &calendar, &clock,
                                                 CalendarWatcher::Hooks {[this] { return askAboutEvents; },
                                                                         [this](const QUuid &id) { return projects.contains(id); }});
    }

    // Titles come in the order of the asks. std::get throws for an ask that is not about an event,
    // which fails the test.
    QStringList askedTitles() const
    {
        QStringList titles;
        for (const auto &ask : asks.items()) {
            titles.append(std::get<Asks::Event>(ask.kind).title);
        }
        return titles;
    }

    void SetUp() override { calendar.setAccess(CalendarAccess::fullAccess); }
};

} // namespace

TEST_F(CalendarWatcherTest, AsksAboutTimedBusyEventsOfFiveMinutesThatEndedToday)
{
    CalendarEvent allDay = event(QStringLiteral("allday"), today(0, 0), today(23, 59), QStringLiteral("All day"));
    allDay.allDay = true;
    CalendarEvent free = event(QStringLiteral("free"), today(10, 0), today(11, 0), QStringLiteral("Free"));
    free.availability = CalendarEvent::Availability::free;
    CalendarEvent declined = event(QStringLiteral("declined"), today(10, 0), today(11, 0), QStringLiteral("Declined"));
    // Another attendee accepted, and still the event must stay out: the declined answer on the
    // entry flagged true decides. A tentative answer on such an entry keeps the event in.
    declined.attendees = {CalendarAttendee {false, CalendarAttendee::Status::accepted},
                          CalendarAttendee {true, CalendarAttendee::Status::declined}};
    CalendarEvent tentative = event(QStringLiteral("tentative"), today(12, 0), today(12, 30), QStringLiteral("Maybe"));
    tentative.attendees = {CalendarAttendee {true, CalendarAttendee::Status::tentative}};
    // The limits are tested from both sides: 9:00 to 9:05 is just long enough, 9:00 to 9:04:59 is
    // not. With the clock at 15:00, an end at 15:00 counts as over and one at 15:01 does not. The
    // overnight event starts at 23:00 the day before and counts because it ended today.
    calendar.setEvents({
        event(QStringLiteral("a"), today(9, 0), today(9, 5), QStringLiteral("Five minutes")),
        event(QStringLiteral("b"), today(9, 0), today(9, 4, 59), QStringLiteral("Too short")),
        event(QStringLiteral("c"), today(0, 0).addSecs(-3600), today(0, 30), QStringLiteral("Overnight")),
        event(QStringLiteral("d"), today(14, 0), today(15, 0), QStringLiteral("Ends now")),
        event(QStringLiteral("e"), today(14, 0), today(15, 1), QStringLiteral("Still on")),
        allDay, free, declined, tentative,
    });
    auto watcher = makeWatcher();
    watcher->check();
    // The order is that of setEvents, not of time: Overnight began before Five minutes and still
    // comes second.
    EXPECT_EQ(askedTitles(), (QStringList {QStringLiteral("Five minutes"), QStringLiteral("Overnight"),
                                           QStringLiteral("Ends now"), QStringLiteral("Maybe")}));
    // The start is not cut off at midnight; the ask keeps the hour from the day before.
    EXPECT_EQ(asks.items().at(1).start, today(0, 0).addSecs(-3600));
    // Events that were filtered out are not marked as asked: 4 keys for 9 events.
    EXPECT_EQ(watcher->asked().size(), 4);

    watcher->check();
    EXPECT_EQ(asks.items().size(), 4);
}

TEST_F(CalendarWatcherTest, FirstGrantFixesWhereAskingStarts)
{
    calendar.setAccess(CalendarAccess::notDetermined);
    clock.set(today(14, 0));
    EXPECT_TRUE(CalendarWatcher::requestAccess(calendar, settings, clock));
    // Asking again two hours later must leave the stored 14:00 alone. Moving it to 16:00 would
    // lose the event that ended at 14:30.
    clock.set(today(16, 0));
    EXPECT_TRUE(CalendarWatcher::requestAccess(calendar, settings, clock));
    EXPECT_DOUBLE_EQ(settings.doubleValue(QStringLiteral("eventsSince")), double(today(14, 0).toSecsSinceEpoch()));

    // The stored time is 14:00: an event that ends exactly then is left out, one that starts then
    // is asked about.
    calendar.setEvents({event(QStringLiteral("before"), today(13, 0), today(13, 30)),
                        event(QStringLiteral("at"), today(13, 30), today(14, 0)),
                        event(QStringLiteral("after"), today(14, 0), today(14, 30), QStringLiteral("After"))});
    auto watcher = makeWatcher();
    watcher->check();
    EXPECT_EQ(askedTitles(), QStringList {QStringLiteral("After")});

    // A refusal must store no starting time, so this part uses settings that have never seen a
    // grant.
    SimCalendarSource refused;
    refused.setGrantsAccess(false);
    QTemporaryDir other;
    Settings fresh(other.filePath(QStringLiteral("s.ini")));
    EXPECT_FALSE(CalendarWatcher::requestAccess(refused, fresh, clock));
    EXPECT_FALSE(fresh.contains(QStringLiteral("eventsSince")));
}

TEST(CalendarWatcherText, WithoutACalendarServiceTheRowSaysSoInsteadOfAskingForAccess)
{
    SimCalendarSource calendar;
    EXPECT_TRUE(CalendarWatcher::unavailableText(calendar).isEmpty());
    calendar.setServiceAvailable(false);
    // Only the start of the message is compared, so the rest of it can change without breaking the
    // test.
    EXPECT_TRUE(CalendarWatcher::unavailableText(calendar).startsWith(QStringLiteral("No calendar service runs on this computer")));
}

TEST_F(CalendarWatcherTest, SettingOffOrNoAccessDoesNothingAtAll)
{
    calendar.setEvents({event(QStringLiteral("a"), today(9, 0), today(10, 0))});
    auto watcher = makeWatcher();
    askAboutEvents = false;
    watcher->check();
    calendar.setAccess(CalendarAccess::writeOnly);
    askAboutEvents = true;
    watcher->check();
    EXPECT_TRUE(asks.items().isEmpty());
    // A skipped check must not mark the event as asked, or it would stay silent once access is
    // back. The last check, by the same watcher, shows that the event is still asked about.
    EXPECT_FALSE(settings.contains(QStringLiteral("askedEvents")));
    calendar.setAccess(CalendarAccess::fullAccess);
    watcher->check();
    EXPECT_EQ(asks.items().size(), 1);
}

TEST_F(CalendarWatcherTest, RememberedAnswersSilenceOrSuggest)
{
    const QUuid project = QUuid::createUuid();
    projects.insert(project);
    // Keys are titles in lower case without the trailing number, so Standup #12 and Standup #13
    // both find standup, where none means do not ask. The project id is stored in upper case and
    // must still match. The id under gone is not in projects, so that event is asked about without
    // a suggestion.
    settings.setValue(QStringLiteral("eventProjects"),
                      QVariantMap {{QStringLiteral("standup"), QStringLiteral("none")},
                                   {QStringLiteral("design review"), project.toString(QUuid::WithoutBraces).toUpper()},
                                   {QStringLiteral("gone"), QUuid::createUuid().toString(QUuid::WithoutBraces)}});
    calendar.setEvents({event(QStringLiteral("s1"), today(9, 0), today(9, 15), QStringLiteral("Standup #12")),
                        event(QStringLiteral("s2"), today(10, 0), today(10, 15), QStringLiteral("Standup #13")),
                        event(QStringLiteral("r"), today(11, 0), today(12, 0), QStringLiteral("Design review")),
                        event(QStringLiteral("g"), today(12, 0), today(13, 0), QStringLiteral("Gone")),
                        event(QStringLiteral("t"), today(13, 0), today(14, 0), QStringLiteral("  "))});
    auto watcher = makeWatcher();
    watcher->check();
    // Must be fatal, because the lines below index into the list. The title of two spaces is
    // replaced by a general one, which also gives the key.
    ASSERT_EQ(askedTitles(), (QStringList {QStringLiteral("Design review"), QStringLiteral("Gone"), QStringLiteral("Calendar event")}));
    EXPECT_EQ(asks.items().at(0).suggested, project);
    EXPECT_FALSE(asks.items().at(1).suggested.has_value());
    EXPECT_EQ(std::get<Asks::Event>(asks.items().at(2).kind).key, QStringLiteral("calendar event"));
    // The two silenced events count as asked as well, so they are not looked at again.
    EXPECT_EQ(watcher->asked().size(), 5);
}

TEST_F(CalendarWatcherTest, RepeatingOccurrencesAreSeparateAndTheNewestKeysSurvive)
{
    // Both occurrences share one id; the start time has to be part of what tells them apart.
    calendar.setEvents({event(QStringLiteral("rep"), today(9, 0), today(9, 30)),
                        event(QStringLiteral("rep"), today(11, 0), today(11, 30))});
    auto watcher = makeWatcher();
    watcher->check();
    EXPECT_EQ(asks.items().size(), 2);

    QSet<QString> keys;
    // The number after the @ ranks the keys. Of the 601 keys 500 stay: today@999999 comes first
    // and the lowest, old@1000, is among those dropped.
    for (int index = 0; index < 600; ++index) {
        keys.insert(QStringLiteral("old@%1").arg(1000 + index));
    }
    keys.insert(QStringLiteral("today@999999"));
    const QStringList kept = CalendarWatcher::keysToKeep(keys);
    EXPECT_EQ(kept.size(), 500);
    EXPECT_EQ(kept.first(), QStringLiteral("today@999999"));
    EXPECT_FALSE(kept.contains(QStringLiteral("old@1000")));

    // A new watcher over the same settings stands in for a restart of the program.
    const auto restarted = makeWatcher();
    EXPECT_EQ(restarted->asked().size(), 2);
}

// A calendar in another process answers later: the watcher asks once until it hears back.
TEST_F(CalendarWatcherTest, WaitsForASlowCalendarWithoutAskingItAgain)
{
    // Keeps the callbacks instead of calling them, so the test decides when the answer arrives. It
    // is declared before the watcher that points to it and so outlives it.
    struct HeldCalendar final : CalendarSource
    {
        CalendarAccess access() const override { return CalendarAccess::fullAccess; }
        bool requestFullAccess() override { return true; }
        void readEvents(const QDateTime &, const QDateTime &, EventsRead done) override { reads.append(std::move(done)); }
        QList<EventsRead> reads;
    } held;
    CalendarWatcher watcher(&asks, &settings, &held, &clock,
                            CalendarWatcher::Hooks {[] { return true; }, [](const QUuid &) { return false; }});
    watcher.check();
    watcher.check();
    ASSERT_EQ(held.reads.size(), 1);
    EXPECT_TRUE(askedTitles().isEmpty());

    held.reads.takeFirst()({event(QStringLiteral("a"), today(9, 0), today(10, 0), QStringLiteral("Call"))});
    EXPECT_EQ(askedTitles(), QStringList {QStringLiteral("Call")});
    watcher.check();
    // takeFirst() emptied the list, so one entry now means a new read: the answer has freed the
    // watcher to ask again.
    EXPECT_EQ(held.reads.size(), 1);
}
