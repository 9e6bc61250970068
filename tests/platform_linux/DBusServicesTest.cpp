#include "PrivateBus.h"
#include "X11TestDisplay.h"

#include "platform/linux/DBusNotifications.h"
#include "platform/linux/SessionEvents.h"
#include "platform/Log.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

using namespace wl;
using wl::test::PrivateBus;
using wl::test::waitUntil;

namespace {

class FakeLogin : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogin() override
    {
        for (const int end : std::as_const(readEnds)) {
            ::close(end);
        }
    }

    QStringList inhibitions;
    QList<int> readEnds; // one per lock handed out; it reads the end once the lock is let go

    // Whether the lock handed out as number `index` has been let go by everyone holding it.
    bool released(qsizetype index) const
    {
        pollfd poll {readEnds.at(index), POLLIN, 0};
        return ::poll(&poll, 1, 0) == 1 && (poll.revents & POLLHUP);
    }

public Q_SLOTS:
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        Q_UNUSED(pid)
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/_31"));
    }
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode)
    {
        inhibitions.append(QStringList {what, who, why, mode}.join(u'|'));
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0) {
            return {};
        }
        readEnds.append(ends[0]);
        QDBusUnixFileDescriptor lock(ends[1]); // a copy travels to the caller
        ::close(ends[1]);
        return lock;
    }
};

class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice
    {
        uint replaces = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Notice> notices;
    QList<uint> closed;
    QStringList capabilities {QStringLiteral("body"), QStringLiteral("body-markup"), QStringLiteral("actions")};

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(appName)
        Q_UNUSED(icon)
        Q_UNUSED(timeout)
        notices.append(Notice {replacesId, summary, body, actions, hints});
        return replacesId != 0 ? replacesId : uint(notices.size() + 40);
    }
    void CloseNotification(uint id) { closed.append(id); }
};

void sendSignal(QDBusConnection &bus, const QString &path, const QString &interface, const QString &name, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    ASSERT_TRUE(bus.send(message));
}

class DBusServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_bus.running()) {
            GTEST_SKIP() << "no private D-Bus daemon";
        }
        m_program = m_bus.connect(QStringLiteral("wl-program"));
        m_service = m_bus.connect(QStringLiteral("wl-service"));
        m_impostor = m_bus.connect(QStringLiteral("wl-impostor"));
        ASSERT_TRUE(m_program.isConnected() && m_service.isConnected() && m_impostor.isConnected());
    }

    PrivateBus m_bus;
    QDBusConnection m_program {QString()};
    QDBusConnection m_service {QString()};
    QDBusConnection m_impostor {QString()};
};

TEST_F(DBusServicesTest, sessionEventsComeFromLogindAndTheScreenSaver)
{
    FakeLogin login;
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/login1"), &login, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.login1")));

    SessionEvents events(m_program, m_program, 1234);
    QSignalSpy willSleep(&events, &SessionEvents::willSleep);
    QSignalSpy didWake(&events, &SessionEvents::didWake);
    QSignalSpy screensSlept(&events, &SessionEvents::screensDidSleep);
    QSignalSpy resigned(&events, &SessionEvents::sessionDidResignActive);
    QSignalSpy became(&events, &SessionEvents::sessionDidBecomeActive);

    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    sendSignal(m_service, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {true});
    ASSERT_TRUE(waitUntil([&] { return willSleep.count() == 1; }));
    sendSignal(m_service, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {false});
    ASSERT_TRUE(waitUntil([&] { return didWake.count() == 1; }));

    // The screen saver speaks under more than one name; one change is one event.
    sendSignal(m_service, QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {true});
    sendSignal(m_service, QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {true});
    ASSERT_TRUE(waitUntil([&] { return screensSlept.count() == 1; }));

    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    const QString session = QStringLiteral("/org/freedesktop/login1/session/_31");
    const QVariantList inactive {QStringLiteral("org.freedesktop.login1.Session"), QVariantMap {{QStringLiteral("Active"), false}},
                                 QStringList()};
    ASSERT_TRUE(waitUntil([&] {
        sendSignal(m_service, session, properties, QStringLiteral("PropertiesChanged"), inactive);
        return resigned.count() == 1;
    }));
    sendSignal(m_service, session, properties, QStringLiteral("PropertiesChanged"),
               {QStringLiteral("org.freedesktop.login1.Session"), QVariantMap {{QStringLiteral("Active"), true}}, QStringList()});
    ASSERT_TRUE(waitUntil([&] { return became.count() == 1; }));
    EXPECT_EQ(screensSlept.count(), 1);
}

TEST_F(DBusServicesTest, aSleepDelayIsHeldUntilTheSleepListenersHaveReturned)
{
    FakeLogin login;
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/login1"), &login, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.login1")));

    SessionEvents events(m_program, m_program, 1234);
    ASSERT_TRUE(waitUntil([&] { return events.holdsSleepDelay(); }));
    ASSERT_EQ(login.inhibitions, (QStringList {QStringLiteral("sleep|Worklark|Saving the hours counted so far|delay")}));
    EXPECT_FALSE(login.released(0));

    bool heldWhileSaving = false;
    QObject::connect(&events, &SessionEvents::willSleep, [&] { heldWhileSaving = !login.released(0); });
    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    sendSignal(m_service, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {true});
    ASSERT_TRUE(waitUntil([&] { return login.released(0); }));
    EXPECT_TRUE(heldWhileSaving);
    EXPECT_FALSE(events.holdsSleepDelay());

    // Awake again: a new lock for the next sleep.
    sendSignal(m_service, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {false});
    ASSERT_TRUE(waitUntil([&] { return events.holdsSleepDelay(); }));
    ASSERT_EQ(login.readEnds.size(), 2);
    EXPECT_FALSE(login.released(1));
}

TEST_F(DBusServicesTest, sleepSignalsFromAnyoneButLogindAreIgnored)
{
    FakeLogin login;
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/login1"), &login, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.login1")));
    SessionEvents events(m_program, m_program, 1234);
    QSignalSpy willSleep(&events, &SessionEvents::willSleep);
    QSignalSpy didWake(&events, &SessionEvents::didWake);

    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    sendSignal(m_impostor, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {true});
    // The real service's signal, sent after the impostor's, marks when the impostor's would have arrived.
    sendSignal(m_service, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {false});
    ASSERT_TRUE(waitUntil([&] { return didWake.count() == 1; }));
    EXPECT_EQ(willSleep.count(), 0);
}

TEST_F(DBusServicesTest, notificationsCarryPlainTextAndAnswerWithTheirActions)
{
    FakeNotificationServer server;
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    DBusNotifications notifications(m_program, QStringLiteral("nl.tobrindunhaveld.worklark"));
    QSignalSpy answers(&notifications, &Notifications::answered);

    notifications.post(QStringLiteral("round"), QStringLiteral("Round done"), QStringLiteral("Tom & Jerry <b>Site</b>"),
                       {{QStringLiteral("start"), QStringLiteral("Start")}, {QStringLiteral("later"), QStringLiteral("Later")}});
    ASSERT_TRUE(waitUntil([&] { return server.notices.size() == 1; }));
    const auto notice = server.notices.first();
    EXPECT_EQ(notice.replaces, 0u);
    EXPECT_EQ(notice.summary, QStringLiteral("Round done"));
    EXPECT_EQ(notice.body, QStringLiteral("Tom &amp; Jerry &lt;b&gt;Site&lt;/b&gt;"));
    EXPECT_EQ(notice.actions, (QStringList {QStringLiteral("default"), QString(), QStringLiteral("start"), QStringLiteral("Start"),
                                            QStringLiteral("later"), QStringLiteral("Later")}));

    const QString path = QStringLiteral("/org/freedesktop/Notifications");
    const QString interface = QStringLiteral("org.freedesktop.Notifications");
    const uint id = 41;
    // Answers from someone who is not the notification service, or about other notifications, are not ours.
    sendSignal(m_impostor, path, interface, QStringLiteral("ActionInvoked"), {id, QStringLiteral("start")});
    sendSignal(m_service, path, interface, QStringLiteral("ActionInvoked"), {uint(99), QStringLiteral("start")});
    sendSignal(m_service, path, interface, QStringLiteral("ActionInvoked"), {id, QStringLiteral("start")});
    sendSignal(m_service, path, interface, QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
    ASSERT_TRUE(waitUntil([&] { return answers.count() == 2; }));
    EXPECT_EQ(answers.at(0), (QVariantList {QStringLiteral("round"), QStringLiteral("start")}));
    EXPECT_EQ(answers.at(1), (QVariantList {QStringLiteral("round"), QString()}));

    // Posting under the same identifier replaces the notification; withdrawing closes it.
    notifications.post(QStringLiteral("round"), QStringLiteral("Round done"), QStringLiteral("Again"));
    ASSERT_TRUE(waitUntil([&] { return server.notices.size() == 2; }));
    EXPECT_EQ(server.notices.last().replaces, id);
    notifications.withdraw(QStringLiteral("round"));
    ASSERT_TRUE(waitUntil([&] { return server.closed == QList<uint> {id}; }));
}

TEST_F(DBusServicesTest, aNotificationWithdrawnBeforeItIsShownIsClosed)
{
    FakeNotificationServer server;
    server.capabilities = {QStringLiteral("body")};
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    DBusNotifications notifications(m_program, QStringLiteral("nl.tobrindunhaveld.worklark"));

    notifications.post(QStringLiteral("first"), QStringLiteral("Budget"), QStringLiteral("R&D <80%>"));
    notifications.withdraw(QStringLiteral("first"));
    notifications.post(QStringLiteral("budget"), QStringLiteral("Budget"), QStringLiteral("R&D <80%>"));
    ASSERT_TRUE(waitUntil([&] { return server.notices.size() == 1; }));
    // A service that shows the body as it is gets it as it is.
    EXPECT_EQ(server.notices.first().body, QStringLiteral("R&D <80%>"));

    // Withdrawn while the service is still taking it: closed as soon as its id is known.
    notifications.post(QStringLiteral("late"), QStringLiteral("Late"), QStringLiteral("Body"));
    notifications.withdraw(QStringLiteral("late"));
    ASSERT_TRUE(waitUntil([&] { return server.closed == QList<uint> {42}; }));
    EXPECT_EQ(server.notices.size(), 2);
}

TEST_F(DBusServicesTest, aTimersEndRingsAndNotificationsNeedTheService)
{
    DBusNotifications notifications(m_program, QStringLiteral("nl.tobrindunhaveld.worklark"));
    EXPECT_FALSE(notifications.allowed());
    FakeNotificationServer server;
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    EXPECT_TRUE(notifications.allowed());

    notifications.post(QStringLiteral("digest-2026-10"), QStringLiteral("Last week"), QStringLiteral("Mostly Site."));
    notifications.postWithSound(QStringLiteral("focus-done"), QStringLiteral("Time for a break"), QStringLiteral("5 minutes."));
    ASSERT_TRUE(waitUntil([&] { return server.notices.size() == 2; }));
    EXPECT_FALSE(server.notices.at(0).hints.contains(QStringLiteral("sound-name")));
    EXPECT_EQ(server.notices.at(1).hints.value(QStringLiteral("sound-name")).toString(), QStringLiteral("alarm-clock-elapsed"));
    EXPECT_EQ(server.notices.at(1).summary, QStringLiteral("Time for a break"));
}

TEST_F(DBusServicesTest, aMissingServiceIsLoggedAndNothingElse)
{
    QStringList lines;
    const LogSink previous = setLogSink([&](const QString &line) { lines.append(line); });
    SessionEvents events(QDBusConnection(QStringLiteral("wl-missing")), m_program, 1234);
    DBusNotifications notifications(m_program, QStringLiteral("nl.tobrindunhaveld.worklark"));
    notifications.post(QStringLiteral("x"), QStringLiteral("Title"), QStringLiteral("Body"));
    const bool logged = waitUntil([&] {
        return lines.filter(QStringLiteral("A notification could not be shown")).size() == 1;
    });
    setLogSink(previous);
    EXPECT_TRUE(logged);
    EXPECT_EQ(lines.filter(QStringLiteral("No system bus")).size(), 1);
}

} // namespace

#include "DBusServicesTest.moc"
