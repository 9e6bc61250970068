/*
 * Runs the calendar questions end to end against a real Evolution Data Server on a private D-Bus,
 * so the desktop's own calendar and services stay out of it. One helper owns the bus, the service
 * processes and their temporary home; the fixture adds a store, settings and a hand-set clock. The
 * first test starts the services, turns the questions on in the settings page, moves the clock
 * past the meeting, and follows it from watcher to card to a stored session. The second leaves the
 * services unstarted and checks that the switch stays off with an explanation.
 */
#include "PrivateBus.h"
#include "TestSupport.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "mainwindow/Navigator.h"
#include "panels/AskCard.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/EdsCalendarSource.h"
#include "platform/sim/SimWorkspace.h"
#include "settingsui/SettingsParts.h"
#include "settingsui/SettingsView.h"
#include "watchers/Asks.h"
#include "watchers/CalendarWatcher.h"

#include <QCheckBox>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::PrivateBus;
using wl::test::waitUntil;

namespace {

// The meeting in the system calendar: half an hour from the test clock's start.
const QDateTime meetingStart(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
const QDateTime meetingEnd = meetingStart.addSecs(30 * 60);

// Must agree with meetingStart and meetingEnd: DTSTART 20260302T120000Z is 12:00 UTC on 2 March
// 2026 and DTEND is 30 minutes later. The first test compares the ask's times and title with this
// event, so change them together.
const QByteArray systemCalendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Worklark tests//EN\r\n"
                                  "BEGIN:VEVENT\r\nUID:client-review\r\nDTSTAMP:20260301T080000Z\r\n"
                                  "DTSTART:20260302T120000Z\r\nDTEND:20260302T123000Z\r\nSUMMARY:Client review\r\n"
                                  "END:VEVENT\r\nEND:VCALENDAR\r\n";

// Given explicit folders, findExecutable searches only those and not PATH. The result is empty
// when no folder has the program, which installed() relies on.
QString edsProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/libexec/evolution-data-server"),
                                                 QStringLiteral("/usr/lib/evolution-data-server")});
}

// A private bus that starts nothing on demand, and on it, when asked, Evolution Data Server's
// source registry and calendar factory with their own home, data, configuration and cache
// folders. The system calendar (the local "Personal" one) holds the meeting.
class PrivateEvolutionDataServer
{
public:
    PrivateEvolutionDataServer()
        : m_bus(PrivateBus::busWithoutServicesConfig(m_home.path()))
    {
    }

    ~PrivateEvolutionDataServer()
    {
        // The destructor body runs before any member is destroyed, so both processes end while
        // their bus and home folder still exist. The factory goes first, then the registry.
        test::stopProcess(m_factory);
        test::stopProcess(m_registry);
    }

    static bool installed() { return !edsProgram(QStringLiteral("evolution-source-registry")).isEmpty(); }
    bool busRunning() const { return m_bus.running(); }
    QDBusConnection connect(const QString &name) { return m_bus.connect(name); }

    // Starts both services; the failure's text when they do not come up.
    QString start()
    {
        // Written before the services start, at the place under XDG_DATA_HOME (set below to the
        // "data" folder) that holds the system calendar, so the meeting is there from their first
        // read.
        if (!test::writeTestFile(m_home.filePath(QStringLiteral("data/evolution/calendar/system/calendar.ics")), systemCalendar)) {
            return QStringLiteral("The system calendar cannot be written");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        // The memory backend keeps GSettings inside each process, so the services neither read nor
        // change the desktop settings of whoever runs the tests.
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        // A QProcess takes its environment when it starts, so this loop has to come before both
        // start() calls.
        for (QProcess *process : {&m_registry, &m_factory}) {
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            test::endWithTestProgram(*process);
        }
        m_registry.start(edsProgram(QStringLiteral("evolution-source-registry")), {});
        // The factory stays when its last client goes, and opens calendars in its own process.
        m_factory.start(edsProgram(QStringLiteral("evolution-calendar-factory")), {QStringLiteral("--keep-running")});
        QDBusConnection watcher = m_bus.connect(QStringLiteral("wl-eds-start"));
        const EdsCalendarSource::Names names;
        // Both names are needed: the bus starts nothing on demand, so a client connecting too
        // early would find no service. A program that is missing or ends early also shows up here,
        // as a wait that runs out.
        const bool up = waitUntil([&] {
            return watcher.interface()->isServiceRegistered(names.sources) && watcher.interface()->isServiceRegistered(names.calendars);
        });
        return up ? QString() : QStringLiteral("Evolution Data Server did not come up on the private bus");
    }

private:
    // Order matters: the bus constructor uses the path of m_home, and destruction in reverse
    // removes the folder last.
    QTemporaryDir m_home;
    PrivateBus m_bus;
    QProcess m_registry;
    QProcess m_factory;
};

// Each test gets a fresh bus, store and settings file, so a switch turned on in one test can't
// leak into the next.
class CalendarOnEdsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PrivateEvolutionDataServer::installed()) {
            GTEST_SKIP() << "Evolution Data Server is not installed";
        }
        ASSERT_TRUE(m_eds.busRunning()) << "no private D-Bus daemon";
        m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
    }

    void TearDown() override
    {
        // TearDown also runs after a skip or a failed assertion in SetUp, when no store was made.
        // Pending writes must finish before the temporary folder is deleted.
        if (m_store) {
            m_store->waitForWrites();
        }
    }

    // The parts hold plain pointers to the fixture's members and to the caller's calendar, so a
    // page built from them must not outlive either.
    SettingsParts settingsParts(CalendarSource *calendar)
    {
        SettingsParts parts;
        parts.services.store = m_store.get();
        parts.services.navigator = &m_navigator;
        parts.services.settings = &m_settings;
        parts.services.clock = &m_clock;
        parts.windows = &m_windows;
        parts.calendar = calendar;
        return parts;
    }

    // The calendar switch of the settings page, clicked on; whether it stayed on, and the
    // explanation the page shows beside it (empty when hidden).
    std::pair<bool, QString> turnOnCalendarQuestions(CalendarSource &calendar)
    {
        SettingsView page(settingsParts(&calendar));
        page.resize(700, 900);
        page.show();
        auto *events = page.findChild<QCheckBox *>(QStringLiteral("askAboutEvents"));
        auto *why = page.findChild<QLabel *>(QStringLiteral("calendarUnavailable"));
        if (!events || !why) {
            ADD_FAILURE() << "the page has no calendar switch";
            return {};
        }
        QTest::mouseClick(events, Qt::LeftButton);
        QCoreApplication::processEvents();
        // isVisibleTo asks whether the label would show whenever the page does, so the result
        // doesn't depend on the window really being on screen.
        const bool shown = why->isVisibleTo(&page);
        EXPECT_TRUE(page.grab().save(QDir(test::testHome()).filePath(QStringLiteral("settings-calendar.png"))));
        return {events->isChecked(), shown ? why->text() : QString()};
    }

    QTemporaryDir m_folder;
    // The clock starts at 11:59, one minute before the meeting, so nothing has ended until a test
    // moves it.
    TestClock m_clock {meetingStart.addSecs(-60)};
    Settings m_settings {m_folder.filePath(QStringLiteral("settings.ini"))};
    Navigator m_navigator;
    SimWindows m_windows;
    std::unique_ptr<Store> m_store;
    PrivateEvolutionDataServer m_eds;
};

// The meeting in the desktop's calendar ends: the watcher reads it through the calendar
// service, the card asks about it, and the answer counts its half hour to the project.
TEST_F(CalendarOnEdsTest, aMeetingThatEndedIsAskedAboutAndCountsToTheProjectChosen)
{
    const QString failure = m_eds.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EdsCalendarSource calendar(m_eds.connect(QStringLiteral("wl-program")));

    // The page turns the questions on: the service is there, so access is granted and nothing is explained.
    const auto [on, explanation] = turnOnCalendarQuestions(calendar);
    EXPECT_TRUE(on);
    EXPECT_TRUE(explanation.isEmpty()) << explanation.toStdString();
    ASSERT_TRUE(m_store->db().preferences.askAboutEvents);

    Project project;
    project.id = QUuid::createUuid();
    project.name = QStringLiteral("Annual report");
    project.color = 1;
    m_store->update([&](Database &db) { db.projects.append(project); });
    // Worked on this morning, so the card offers it.
    m_store->addTime(project.id, QStringLiteral("mousepad"), QStringLiteral("Mousepad"), meetingStart.addSecs(-3 * 3600),
                     meetingStart.addSecs(-2 * 3600));
    m_store->commitPendingEdit();

    // Answering the card ends up here: this callback is what turns the chosen project into stored
    // time, which the end of the test looks for.
    Asks asks(&m_settings, [&](const QUuid &id, const QString &bundleID, const QString &appName, const QDateTime &start, const QDateTime &end) {
        m_store->addTime(id, bundleID, appName, start, end);
    });
    // Both functions read the store at the time of the call, so the watcher sees the preference
    // the settings page has just changed and the projects as they are now.
    CalendarWatcher watcher(&asks, &m_settings, &calendar, &m_clock,
                            {[&] { return m_store->db().preferences.askAboutEvents; },
                             [&](const QUuid &id) { return m_store->project(id).has_value(); }});

    // 12:31, a minute after the meeting's end. The check is repeated until an ask appears.
    m_clock.set(meetingEnd.addSecs(60));
    ASSERT_TRUE(waitUntil([&] {
        watcher.check();
        return !asks.items().isEmpty();
    }));
    ASSERT_EQ(asks.items().size(), 1);
    const Asks::Ask ask = asks.items().first();
    EXPECT_EQ(ask.start, meetingStart);
    EXPECT_EQ(ask.end, meetingEnd);

    AskCard card(m_store.get(), &asks, ask, m_clock.now().toLocalTime().date());
    card.show();
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("Client review"));
    EXPECT_TRUE(card.grab().save(QDir(test::testHome()).filePath(QStringLiteral("ask-meeting.png"))));
    ASSERT_EQ(card.projectButtons().size(), 1);
    QTest::mouseClick(card.projectButtons().first(), Qt::LeftButton);

    // The morning's session runs from 09:00 to 10:00, so picking by start time leaves only what
    // the card's answer added.
    QList<Session> meeting;
    for (const Session &session : m_store->db().sessions) {
        if (session.start == meetingStart) {
            meeting.append(session);
        }
    }
    ASSERT_EQ(meeting.size(), 1);
    EXPECT_EQ(meeting.first().projectID, project.id);
    EXPECT_EQ(meeting.first().end, meetingEnd);
}

TEST_F(CalendarOnEdsTest, withoutTheCalendarServiceThePageSaysWhyTheQuestionsStayOff)
{
    // start() is deliberately not called, so the bus runs without either calendar name on it.
    EdsCalendarSource calendar(m_eds.connect(QStringLiteral("wl-program")));
    const auto [on, explanation] = turnOnCalendarQuestions(calendar);
    EXPECT_FALSE(on);
    EXPECT_FALSE(m_store->db().preferences.askAboutEvents);
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("No calendar service runs on this computer"))) << explanation.toStdString();
}

} // namespace
