/*
 * Runs the phone-call path against a private D-Bus bus, once with the real KDE Connect daemon and
 * once with objects that stand in for it and its phone. In the second test a report travels as a
 * D-Bus signal to KdeConnectRelay, on to PhoneWatcher and its history file, then to Asks as a
 * question, to AskCard, and back through the Asks callback into the Store as a session. Time comes
 * from TestClock and SimIdleTime, so the tests move it by hand. Bus traffic is asynchronous, so a
 * step that depends on a message waits with waitUntil before it checks anything.
 */
#include "PrivateBus.h"
#include "TestSupport.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "panels/AskCard.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/KdeConnectRelay.h"
#include "platform/sim/SimServices.h"
#include "platform/sim/SimWorkspace.h"
#include "watchers/Asks.h"
#include "watchers/PhoneWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::PrivateBus;
using wl::test::waitUntil;

namespace {

// Tries the known install paths in order and returns the first that exists. An empty string means
// none was found, and the caller then skips its test instead of failing it.
QString kdeConnectDaemon()
{
    for (const char *path : {"/usr/lib/x86_64-linux-gnu/libexec/kdeconnectd", "/usr/lib/aarch64-linux-gnu/libexec/kdeconnectd",
                             "/usr/libexec/kdeconnectd", "/usr/lib/libexec/kdeconnectd"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

// KDE Connect's daemon as the telephony plugin shows it on the bus: the daemon object, a
// paired phone and its telephony object, under the daemon's own names and paths. The
// daemon cannot be given a phone without one on the network, so the phone's side stands in.
class DeviceStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kdeconnect.device")
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(bool isReachable READ isReachable)
    Q_PROPERTY(bool isTrusted READ isTrusted)
public:
    using QObject::QObject;
    QString name() const { return QStringLiteral("Pixel 7"); }
    bool isReachable() const { return true; }
    bool isTrusted() const { return true; }
};

class DaemonStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kdeconnect.daemon")
public:
    using QObject::QObject;
    QStringList paired;

public Q_SLOTS:
    QStringList devices(bool onlyReachable, bool onlyPaired)
    {
        Q_UNUSED(onlyReachable)
        Q_UNUSED(onlyPaired)
        return paired;
    }
};

// Puts the daemon and one phone on the given connection. No telephony object is registered: a
// signal needs just a path, an interface and a name, which report() fills in itself.
class KdeConnectStandIn
{
public:
    static constexpr const char *deviceId = "a1b2c3d4_e5f6";

    explicit KdeConnectStandIn(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
        m_daemon.paired = {QString::fromLatin1(deviceId)};
        m_bus.registerObject(QStringLiteral("/modules/kdeconnect"), &m_daemon, QDBusConnection::ExportAllSlots);
        m_bus.registerObject(devicePath(), &m_device, QDBusConnection::ExportAllProperties);
        // The name comes last. A program watching for it may ask for devices the moment it
        // appears, and by then both objects have to be there to answer. registerService() returns
        // false when the name could not be taken, which the test checks first.
        m_registered = m_bus.registerService(QStringLiteral("org.kde.kdeconnect"));
    }

    bool registered() const { return m_registered; }
    static QString devicePath() { return QStringLiteral("/modules/kdeconnect/devices/") + QString::fromLatin1(deviceId); }

    // The telephony plugin's signal: callReceived(event, number, contactName).
    static void report(QDBusConnection &bus, const QString &event, const QString &number, const QString &contactName)
    {
        // The connection is a parameter so that a test can send the very same signal from a sender
        // that does not own the daemon's name. send() only queues the message, so the caller has
        // to wait for its effect.
        QDBusMessage signal = QDBusMessage::createSignal(devicePath() + QStringLiteral("/telephony"),
                                                         QStringLiteral("org.kde.kdeconnect.device.telephony"),
                                                         QStringLiteral("callReceived"));
        signal << event << number << contactName;
        bus.send(signal);
    }
    void report(const QString &event, const QString &number, const QString &contactName)
    {
        report(m_bus, event, number, contactName);
    }

private:
    QDBusConnection m_bus;
    DaemonStandIn m_daemon;
    DeviceStandIn m_device;
    bool m_registered = false;
};

class PhoneCallsOnKdeConnectTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a bus.
    void SetUp() override { ASSERT_TRUE(m_bus.running()) << "no private D-Bus daemon"; }

    // Must stay above m_bus, whose initialiser uses this path. Members go in reverse order, so the
    // bus also ends before its directory is removed.
    QTemporaryDir m_home;
    PrivateBus m_bus {PrivateBus::busWithoutServicesConfig(m_home.path())};
};

// The daemon itself on a bus of its own: the program finds it, asks it for its phones (none
// paired here), and notices when it goes.
TEST_F(PhoneCallsOnKdeConnectTest, TheProgramFindsTheRealDaemonAndItsPhones)
{
    const QString daemon = kdeConnectDaemon();
    if (daemon.isEmpty()) {
        GTEST_SKIP() << "KDE Connect is not installed (Debian package kdeconnect)";
    }
    KdeConnectRelay relay(m_bus.connect(QStringLiteral("wl-program")));
    QCoreApplication::processEvents();
    EXPECT_EQ(relay.state(), PhoneRelayState::notRunning);

    QProcess kdeconnectd;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The address puts the daemon on the private bus instead of the user's session bus. The
    // directories below keep its settings and data inside the temporary home, and the offscreen
    // platform lets it start without a display.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kdeconnectd.setProcessEnvironment(environment);
    kdeconnectd.setProcessChannelMode(QProcess::ForwardedChannels);
    test::endWithTestProgram(kdeconnectd);
    kdeconnectd.start(daemon, {});
    ASSERT_TRUE(kdeconnectd.waitForStarted(10000));

    QSignalSpy changes(&relay, &PhoneRelay::changed);
    EXPECT_TRUE(waitUntil([&] { return relay.relayRunning(); }, 20000)) << "the daemon did not take its name";
    // The daemon answered the list of paired phones: none.
    EXPECT_TRUE(waitUntil([&] { return relay.state() == PhoneRelayState::noPhone && changes.count() >= 2; }));
    EXPECT_TRUE(relay.devices().isEmpty());

    test::stopProcess(kdeconnectd);
    EXPECT_TRUE(waitUntil([&] { return relay.state() == PhoneRelayState::notRunning; }));
}

// A call as the telephony plugin reports it reaches the program's own history and, once the
// user is back at the computer, the question card, whose answer counts the call.
TEST_F(PhoneCallsOnKdeConnectTest, ACallTheTelephonyPluginReportsIsRecordedAndAskedAbout)
{
    // The phone's side, the program and the stranger further down have a connection each, so the
    // bus gives them different sender names. Telling the daemon from a stranger depends on that.
    QDBusConnection phoneSide = m_bus.connect(QStringLiteral("wl-kdeconnect"));
    KdeConnectStandIn kdeConnect(phoneSide);
    ASSERT_TRUE(kdeConnect.registered());

    const QDateTime start(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    TestClock clock(start);
    Settings settings(m_home.filePath(QStringLiteral("settings.ini")));
    Store store(&clock, m_home.filePath(QStringLiteral("data/data.json")));
    const QUuid project = store.addProject().id;
    store.update([&](Database &db) { db.preferences.askAboutPhoneCalls = true; });
    // Worked on this morning, so the card offers it.
    store.addTime(project, QStringLiteral("mousepad"), QStringLiteral("Mousepad"), start.addSecs(-3 * 3600),
                  start.addSecs(-2 * 3600));
    store.commitPendingEdit();
    // This callback is how an answered question becomes time: Asks hands over the project and the
    // span, and the store records them as a session.
    Asks asks(&settings, [&](const QUuid &id, const QString &bundleID, const QString &appName, const QDateTime &from,
                             const QDateTime &to) { store.addTime(id, bundleID, appName, from, to); });
    SimIdleTime idle;
    SimContacts contacts;
    SimWorkspace workspace;
    KdeConnectRelay relay(m_bus.connect(QStringLiteral("wl-program")));
    ASSERT_TRUE(waitUntil([&] { return relay.state() == PhoneRelayState::running; }));
    ASSERT_EQ(relay.devices().size(), 1);
    EXPECT_EQ(relay.devices().first().id, QString::fromLatin1(KdeConnectStandIn::deviceId));
    EXPECT_EQ(relay.devices().first().name, QStringLiteral("Pixel 7"));

    PhoneWatcher::turnOn(settings, clock);
    // The hooks capture the store by reference, and the watcher takes pointers to the objects
    // above. It is declared after all of them, so it is destroyed before they are.
    PhoneWatcher::Hooks hooks;
    hooks.askAboutPhoneCalls = [&] { return store.db().preferences.askAboutPhoneCalls; };
    hooks.projectExists = [&](const QUuid &id) { return store.project(id).has_value(); };
    PhoneWatcher::Sources sources;
    sources.relay = &relay;
    sources.idle = &idle;
    sources.historyPath = m_home.filePath(QStringLiteral("data/phone-calls.json"));
    PhoneWatcher watcher(&asks, &settings, &contacts, &workspace, &clock, hooks, sources);

    // Anyone else on the bus saying the same is not the daemon, and is not heard.
    QDBusConnection stranger = m_bus.connect(QStringLiteral("wl-stranger"));
    // Sent before the genuine report, and checked at the end: the name Bank must not be in the
    // history file.
    KdeConnectStandIn::report(stranger, QStringLiteral("callReceived"), QStringLiteral("0900 1234567"), QStringLiteral("Bank"));
    kdeConnect.report(QStringLiteral("callReceived"), QStringLiteral("+31 6 1234 5678"), QStringLiteral("Ann Smit"));
    ASSERT_TRUE(waitUntil([&] { return watcher.history().hasOpenCall(); }));
    // A missed call from a number the phone has no name for: the plugin sends the number twice.
    kdeConnect.report(QStringLiteral("callReceived"), QStringLiteral("020 555 0101"), QStringLiteral("020 555 0101"));
    kdeConnect.report(QStringLiteral("missedCall"), QStringLiteral("020 555 0101"), QStringLiteral("020 555 0101"));
    // Three reports came from the phone's side, the call from Ann Smit, the second number ringing
    // and that number missed, so the wait is for a revision of at least 3.
    ASSERT_TRUE(waitUntil([&] { return watcher.history().revision() >= 3; }));

    // Twenty minutes on the phone, away from the computer; then back.
    clock.advance(20 * 60);
    idle.setSeconds(20 * 60);
    watcher.check();
    EXPECT_TRUE(asks.items().isEmpty());
    // Now it is 10:20:10 with one second idle, so the user came back at 10:20:09. The question
    // therefore ends 1210 - 1 = 1209 seconds after the start, which is the 20 * 60 + 9 expected
    // below.
    clock.advance(10);
    idle.setSeconds(1);
    watcher.check();
    ASSERT_EQ(asks.items().size(), 1);
    const Asks::Ask ask = asks.items().first();
    EXPECT_EQ(ask.start, start);
    EXPECT_EQ(ask.end, start.addSecs(20 * 60 + 9));

    // The recorded calls, in the program's own private file.
    QFile file(sources.historyPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray recorded = file.readAll();
    EXPECT_TRUE(recorded.contains("Ann Smit"));
    // A search in the raw bytes: it relies on JSON written without a space after the colon.
    EXPECT_TRUE(recorded.contains("\"missed\":true"));
    EXPECT_FALSE(recorded.contains("Bank"));
    EXPECT_EQ(QFile::permissions(sources.historyPath) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    AskCard card(&store, &asks, ask, clock.now().toLocalTime().date());
    card.show();
    EXPECT_TRUE(card.titleLabel()->text().contains(QStringLiteral("Ann Smit"))) << card.titleLabel()->text().toStdString();
    EXPECT_TRUE(card.grab().save(QDir(test::testHome()).filePath(QStringLiteral("ask-phone-call.png"))));
    // first() must not be called on an empty list, so this check has to stop the test.
    ASSERT_FALSE(card.projectButtons().isEmpty());
    QTest::mouseClick(card.projectButtons().first(), Qt::LeftButton);
    // The start is enough to find the new session, as the one from this morning began at 07:00 and
    // the call at 10:00.
    const auto counted = std::find_if(store.db().sessions.cbegin(), store.db().sessions.cend(),
                                      [&](const Session &session) { return session.start == start; });
    ASSERT_NE(counted, store.db().sessions.cend());
    EXPECT_EQ(counted->projectID, project);
    EXPECT_EQ(counted->end, start.addSecs(20 * 60 + 9));
    store.waitForWrites();
}

} // namespace

#include "PhoneCallsOnKdeConnectTest.moc"
