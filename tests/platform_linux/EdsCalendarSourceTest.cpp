/*
 * Checks how iCalendar text becomes events and how calendars are read over D-Bus without blocking.
 * The parsing tests hand text straight to ICalendarEvents. The fixture puts a registry, a factory
 * and a calendar on one bus connection and the source under test on another; a read goes from the
 * registry's list through the factory to the calendar's query. Everything runs on one thread, so
 * an answer can arrive only while the event loop turns, which is why the tests wait for a
 * condition after each read.
 */
#include "PrivateBus.h"

#include "platform/linux/EdsCalendarSource.h"
#include "platform/linux/ICalendarEvents.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusContext>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::PrivateBus;
using wl::test::waitUntil;

using InterfaceProperties = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceProperties>;
// Lets the nested maps travel in a QVariant and be registered with Qt D-Bus, which the fixture
// does at run time.
Q_DECLARE_METATYPE(InterfaceProperties)
Q_DECLARE_METATYPE(ManagedObjects)

namespace {

// Days are those of March 2026, in which the 2nd is a Monday; the weekday names expected further
// down follow from that.
QDateTime utc(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
}

// The body has to end with its own line break, because the END line is appended directly.
QString vevent(const QString &body)
{
    return QStringLiteral("BEGIN:VEVENT\r\n") + body + QStringLiteral("END:VEVENT\r\n");
}

TEST(ICalendarEvents, SingleEventsWithTheirTimesTitlesAndAttendees)
{
    // The first event holds traps for a simple line splitter: an escaped comma, a colon inside a
    // quoted CN, and an alarm with a SUMMARY of its own. In the second, the line break and one
    // space after it are the fold and vanish, while the second space belongs to the title. Its
    // time zone is the end of a longer path, Europe/Amsterdam.
    const QStringList objects {
        vevent(QStringLiteral("UID:a1\r\nSUMMARY:Review\\, cut 2\r\nDTSTART:20260302T090000Z\r\nDTEND:20260302T100000Z\r\n"
                              "ATTENDEE;CN=Ana;PARTSTAT=ACCEPTED:mailto:Ana@studio.example\r\n"
                              "ATTENDEE;PARTSTAT=\"DECLINED\";CN=\"Bo: the client\":mailto:bo@client.example\r\n"
                              "BEGIN:VALARM\r\nSUMMARY:Alarm, not the event\r\nEND:VALARM\r\n")),
        vevent(QStringLiteral("UID:a2\r\nSUMMARY:Long title that goes on\r\n  and on\r\nDTSTART;TZID=/freeassociation.sourceforge.net/Europe/"
                              "Amsterdam:20260302T140000\r\nDURATION:PT1H30M\r\nTRANSP:TRANSPARENT\r\n")),
        vevent(QStringLiteral("UID:a3\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20260303\r\nDTEND;VALUE=DATE:20260304\r\n")),
        vevent(QStringLiteral("UID:a4\r\nSUMMARY:Called off\r\nSTATUS:CANCELLED\r\nDTSTART:20260302T110000Z\r\nDTEND:20260302T120000Z\r\n")),
        vevent(QStringLiteral("UID:a5\r\nSUMMARY:Last week\r\nDTSTART:20260223T110000Z\r\nDTEND:20260223T120000Z\r\n")),
        vevent(QStringLiteral("UID:a6\r\nSUMMARY:No start\r\n")),
    };
    // Three of the six remain: a4 is cancelled, a5 ended before the range begins, and a6 has no
    // start. The address is given in lower case while the event writes "Ana@", so the comparison
    // must ignore case.
    const QList<CalendarEvent> events = ICalendarEvents::parse(objects, utc(2, 0), utc(5, 0), {QStringLiteral("ana@studio.example")});
    ASSERT_EQ(events.size(), 3);

    EXPECT_EQ(events[0].id, QStringLiteral("a1"));
    EXPECT_EQ(events[0].title, QStringLiteral("Review, cut 2"));
    EXPECT_EQ(events[0].start, utc(2, 9));
    EXPECT_EQ(events[0].end, utc(2, 10));
    EXPECT_EQ(events[0].availability, CalendarEvent::Availability::busy);
    // The first field says whether the attendee is the user, judged by the address passed to
    // parse.
    EXPECT_EQ(events[0].attendees, (QList<CalendarAttendee> {{true, CalendarAttendee::Status::accepted},
                                                             {false, CalendarAttendee::Status::declined}}));

    EXPECT_EQ(events[1].title, QStringLiteral("Long title that goes on and on"));
    EXPECT_EQ(events[1].start, utc(2, 13)) << "Amsterdam is an hour ahead in March";
    // There is no DTEND, so the end is the start plus the duration: 13:00 UTC and an hour and a
    // half give 14:30.
    EXPECT_EQ(events[1].end, utc(2, 14, 30));
    EXPECT_EQ(events[1].availability, CalendarEvent::Availability::free);

    EXPECT_TRUE(events[2].allDay);
    EXPECT_EQ(events[2].start.date(), QDate(2026, 3, 3));
    // The end date of an all-day event is exclusive: from the 3rd to the 4th is one day, 86400
    // seconds.
    EXPECT_EQ(events[2].start.secsTo(events[2].end), 86400);
}

TEST(ICalendarEvents, RepeatingEventsBecomeTheirOccurrences)
{
    const QStringList objects {
        // Every weekday at nine for a stand-up; Wednesday's was moved to eleven, Thursday's skipped.
        vevent(QStringLiteral("UID:standup\r\nSUMMARY:Stand-up\r\nDTSTART:20260223T090000Z\r\nDTEND:20260223T091500Z\r\n"
                              "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\r\nEXDATE:20260305T090000Z\r\n")),
        vevent(QStringLiteral("UID:standup\r\nRECURRENCE-ID:20260304T090000Z\r\nSUMMARY:Stand-up (late)\r\n"
                              "DTSTART:20260304T110000Z\r\nDTEND:20260304T111500Z\r\n")),
        // Every other day from Sunday, three times in all.
        vevent(QStringLiteral("UID:walk\r\nSUMMARY:Walk\r\nDTSTART:20260301T120000Z\r\nDTEND:20260301T123000Z\r\n"
                              "RRULE:FREQ=DAILY;INTERVAL=2;COUNT=3\r\n")),
        // Daily until Tuesday.
        vevent(QStringLiteral("UID:sync\r\nSUMMARY:Sync\r\nDTSTART:20260228T160000Z\r\nDTEND:20260228T161000Z\r\n"
                              "RRULE:FREQ=DAILY;UNTIL=20260303T235959Z\r\n")),
    };
    QStringList seen;
    // The range runs from Monday the 2nd up to the start of Saturday the 7th, though each series
    // begins before it.
    for (const CalendarEvent &event : ICalendarEvents::parse(objects, utc(2, 0), utc(7, 0))) {
        seen.append(event.title + event.start.toString(QStringLiteral(" ddd HH:mm")));
    }
    // The series are merged in order of start time. Walk falls on the 1st, 3rd and 5th, and the
    // 1st lies before the range, so Tuesday and Thursday remain. Sync ends with Tuesday the 3rd.
    // Wednesday's stand-up appears once, at its moved time and with its own title, and Thursday's
    // is missing.
    EXPECT_EQ(seen, (QStringList {QStringLiteral("Stand-up Mon 09:00"), QStringLiteral("Sync Mon 16:00"),
                                  QStringLiteral("Stand-up Tue 09:00"), QStringLiteral("Walk Tue 12:00"),
                                  QStringLiteral("Sync Tue 16:00"), QStringLiteral("Stand-up (late) Wed 11:00"),
                                  QStringLiteral("Walk Thu 12:00"), QStringLiteral("Stand-up Fri 09:00")}));
}

// The calendar service as the desktop runs it: a registry of sources, a factory that
// opens a calendar, and the calendar, all on a private bus.
class FakeSourceRegistry : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    ManagedObjects objects;
public Q_SLOTS:
    ManagedObjects GetManagedObjects() { return objects; }
};

// Records each uid it is asked to open, so a test can tell which calendars were opened and how
// often.
class FakeCalendarFactory : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.evolution.dataserver.CalendarFactory")
public:
    QString busName;
    QStringList opened;
public Q_SLOTS:
    // Qt D-Bus sends a non-const reference parameter back as a further result, so the reply
    // carries the object path first and then the bus name.
    QString OpenCalendar(const QString &uid, QString &bus)
    {
        opened.append(uid);
        bus = busName;
        return QStringLiteral("/org/gnome/evolution/dataserver/Calendar/1");
    }
};

// QDBusContext gives a slot access to the message that called it, which is needed to answer later.
// The address property tells the source who the user is.
class FakeCalendar : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.evolution.dataserver.Calendar")
    Q_PROPERTY(QString CalEmailAddress READ address)
public:
    QStringList queries;
    QStringList objects;
    // A slow calendar: the events are asked for, and answered only when the test says.
    bool holdAnswers = false;
    QList<QDBusMessage> held;
    QString address() const { return QStringLiteral("ana@studio.example"); }
    void answerHeld(const QDBusConnection &bus)
    {
        // The list is emptied before the replies go out, so a later call answers only questions
        // that came in since.
        for (const QDBusMessage &question : std::exchange(held, {})) {
            // Wrapped in one QVariant, the strings go out as a single array argument, the same
            // shape as the slot's normal return value.
            bus.send(question.createReply(QVariant(objects)));
        }
    }
public Q_SLOTS:
    QStringList Open() { return {}; }
    QStringList GetObjectList(const QString &query)
    {
        queries.append(query);
        if (holdAnswers) {
            // With a delayed reply Qt sends nothing when the slot returns, and the value returned
            // below is ignored. The message is kept, since the later reply is made from it.
            setDelayedReply(true);
            held.append(message());
        }
        return objects;
    }
};

// One registry object as the object manager reports it: the interface name leading to its
// properties, with the settings as key file text in Data.
InterfaceProperties source(const QString &uid, const QString &data)
{
    return {{QStringLiteral("org.gnome.evolution.dataserver.Source"),
             QVariantMap {{QStringLiteral("UID"), uid}, {QStringLiteral("Data"), data}}}};
}

class EdsCalendarSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, so no test runs without a bus.
        if (!m_bus.running()) {
            GTEST_SKIP() << "no private D-Bus daemon";
        }
        // Qt D-Bus can only marshal types it knows, so both are registered before the registry
        // object is exported or called.
        qDBusRegisterMetaType<InterfaceProperties>();
        qDBusRegisterMetaType<ManagedObjects>();
        m_program = m_bus.connect(QStringLiteral("wl-program"));
        m_service = m_bus.connect(QStringLiteral("wl-calendar-service"));
        ASSERT_TRUE(m_program.isConnected() && m_service.isConnected());
    }

    // The registry lists a work calendar (enabled), an old one (disabled) and an address book.
    // The service answers on this thread, the program's: a read that blocked it would hear nothing.
    void serve()
    {
        registry.objects.insert(QDBusObjectPath(QStringLiteral("/org/gnome/evolution/dataserver/SourceManager/Source_1")),
                                source(QStringLiteral("work-calendar"),
                                       QStringLiteral("[Data Source]\nDisplayName=Work\nEnabled=true\n\n[Calendar]\nBackendName=caldav\n")));
        registry.objects.insert(QDBusObjectPath(QStringLiteral("/org/gnome/evolution/dataserver/SourceManager/Source_2")),
                                source(QStringLiteral("old-calendar"),
                                       QStringLiteral("[Data Source]\nDisplayName=Old\nEnabled=false\n\n[Calendar]\nBackendName=local\n")));
        registry.objects.insert(QDBusObjectPath(QStringLiteral("/org/gnome/evolution/dataserver/SourceManager/Source_3")),
                                source(QStringLiteral("contacts"), QStringLiteral("[Data Source]\nDisplayName=Contacts\n\n[Address Book]\n")));
        // The unique name of the service's connection, which the factory hands out as the place to
        // find the opened calendar.
        factory.busName = m_service.baseService();
        calendar.objects = {vevent(QStringLiteral("UID:m1\r\nSUMMARY:Client call\r\nDTSTART:20260302T090000Z\r\nDTEND:20260302T100000Z\r\n"
                                                  "ATTENDEE;PARTSTAT=ACCEPTED:mailto:ana@studio.example\r\n"))};
        ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/gnome/evolution/dataserver/SourceManager"), &registry,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/gnome/evolution/dataserver/CalendarFactory"), &factory,
                                             QDBusConnection::ExportAllSlots));
        // Unlike the other two, this object also exports its properties, or the user's address
        // could not be read.
        ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/gnome/evolution/dataserver/Calendar/1"), &calendar,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        // The names come last: once they can be seen on the bus, the objects behind them are
        // already in place.
        ASSERT_TRUE(m_service.registerService(names.sources));
        ASSERT_TRUE(m_service.registerService(names.calendars));
    }

    // The events of a read, once it has answered.
    static std::optional<QList<CalendarEvent>> read(EdsCalendarSource &eds, const QDateTime &from, const QDateTime &to)
    {
        // Empty until the callback runs, which keeps "no answer yet" apart from an answer without
        // events. If the wait runs out, the caller gets the empty optional and its assertion
        // fails.
        std::optional<QList<CalendarEvent>> events;
        eds.readEvents(from, to, [&](const QList<CalendarEvent> &answer) { events = answer; });
        waitUntil([&] { return events.has_value(); });
        return events;
    }

    // Only the stand-ins answer: where Evolution Data Server is installed, a bus that starts
    // the system's services on demand would start the real calendar service.
    QTemporaryDir m_busFolder;
    // Uses the folder's path, so the folder has to be declared before the bus.
    PrivateBus m_bus {PrivateBus::busWithoutServicesConfig(m_busFolder.path())};
    // Both connections are placeholders until SetUp replaces them, once the bus is known to run.
    QDBusConnection m_program {QString()};
    QDBusConnection m_service {QString()};
    EdsCalendarSource::Names names;
    FakeSourceRegistry registry;
    FakeCalendarFactory factory;
    FakeCalendar calendar;
};

TEST_F(EdsCalendarSourceTest, ReadsTheEventsOfEveryEnabledCalendar)
{
    serve();
    EdsCalendarSource eds(m_program, names);
    EXPECT_TRUE(eds.serviceAvailable());
    EXPECT_EQ(eds.access(), CalendarAccess::fullAccess);
    EXPECT_TRUE(eds.requestFullAccess());

    const auto events = read(eds, utc(2, 0), utc(3, 0));
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 1);
    EXPECT_EQ(events->at(0).title, QStringLiteral("Client call"));
    // The attendee counts as the user because the address equals the calendar's CalEmailAddress.
    EXPECT_EQ(events->at(0).attendees, (QList<CalendarAttendee> {{true, CalendarAttendee::Status::accepted}}));
    EXPECT_EQ(factory.opened, (QStringList {QStringLiteral("work-calendar")})) << "only enabled calendars are opened";
    // The query carries exactly the range that was asked for, written in UTC.
    EXPECT_EQ(calendar.queries,
              (QStringList {QStringLiteral("(occur-in-time-range? (make-time \"20260302T000000Z\") (make-time \"20260303T000000Z\"))")}));

    // The calendar stays open between reads.
    EXPECT_TRUE(read(eds, utc(3, 0), utc(4, 0)));
    // The second read adds a query but no opening.
    EXPECT_EQ(factory.opened.size(), 1);
    EXPECT_EQ(calendar.queries.size(), 2);
}

TEST_F(EdsCalendarSourceTest, ASlowCalendarNeverHoldsUpTheProgram)
{
    serve();
    calendar.holdAnswers = true;
    EdsCalendarSource eds(m_program, names);
    std::optional<QList<CalendarEvent>> events;
    eds.readEvents(utc(2, 0), utc(3, 0), [&](const QList<CalendarEvent> &answer) { events = answer; });
    EXPECT_FALSE(events) << "nothing is answered before the calendar is";

    // The calendar holds the question; the program's event loop keeps turning meanwhile.
    int turns = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++turns; });
    // An interval of zero fires on every round of the event loop, so turns counts the rounds.
    beat.start(0);
    // Both conditions matter: the question has reached the calendar, and the loop went on turning
    // while it stayed unanswered. A blocking read would have stopped the count.
    ASSERT_TRUE(waitUntil([&] { return !calendar.held.isEmpty() && turns >= 50; }));
    EXPECT_FALSE(events);

    calendar.answerHeld(m_service);
    ASSERT_TRUE(waitUntil([&] { return events.has_value(); }));
    ASSERT_EQ(events->size(), 1);
    EXPECT_EQ(events->at(0).title, QStringLiteral("Client call"));

    // A source that goes away with a question outstanding never answers it.
    bool answered = false;
    {
        // The flag lives outside this block, so a callback that came after the source is gone
        // would still have a valid place to write and would be noticed.
        EdsCalendarSource gone(m_program, names);
        gone.readEvents(utc(2, 0), utc(3, 0), [&](const QList<CalendarEvent> &) { answered = true; });
        // The first question was taken out of the list when it was answered, so an entry here is
        // the new source's. Only then may the source be destroyed, or nothing would be
        // outstanding.
        ASSERT_TRUE(waitUntil([&] { return !calendar.held.isEmpty(); }));
    }
    calendar.answerHeld(m_service);
    const int turnsNow = turns;
    // Fifty more rounds give the late reply time to arrive before the flag is checked.
    ASSERT_TRUE(waitUntil([&] { return turns >= turnsNow + 50; }));
    EXPECT_FALSE(answered);
}

TEST_F(EdsCalendarSourceTest, WithoutACalendarServiceAccessCanNeverBeGranted)
{
    // A bus that starts nothing on demand, so an installed calendar service is not started either.
    const QTemporaryDir folder;
    PrivateBus bare(PrivateBus::busWithoutServicesConfig(folder.path()));
    ASSERT_TRUE(bare.running());
    EdsCalendarSource eds(bare.connect(QStringLiteral("wl-program-bare")));
    EXPECT_FALSE(eds.serviceAvailable());
    EXPECT_EQ(eds.access(), CalendarAccess::restricted);
    EXPECT_FALSE(eds.requestFullAccess());
    const auto events = read(eds, utc(2, 0), utc(3, 0));
    // The callback runs even without a service, with an empty list, so a caller is not left
    // waiting.
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->isEmpty());

    // A connection name that was never opened stands for a session without any bus; it must behave
    // like a bus without the service.
    EdsCalendarSource noBus(QDBusConnection(QStringLiteral("wl-no-bus")));
    EXPECT_FALSE(noBus.serviceAvailable());
    const auto none = read(noBus, utc(2, 0), utc(3, 0));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

} // namespace

#include "EdsCalendarSourceTest.moc"
