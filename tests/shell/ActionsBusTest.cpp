/*
 * Checks the counting actions as D-Bus offers them, in three steps: methods called directly,
 * registration on a connection that does not exist, and calls sent over a private bus. The fixture
 * puts a store, settings and tracker on a temporary folder, a test clock and a simulated platform.
 * The bus object works through ShortcutActions, so starting and stopping show both in the answer
 * text and in the tracker's active project.
 */
#include "PrivateBus.h"
#include "datastore/Store.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "shell/ActionsBus.h"
#include "shell/ShortcutActions.h"
#include "tracking/Tracker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::PrivateBus;

namespace {

class ActionsBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
        settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
        tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    }

    Project addProject(const QString &name)
    {
        Project project = store->addProject();
        store->updateProject(project.id, [&](Project &changed) { changed.name = name; });
        return *store->project(project.id);
    }

    // Members are destroyed in reverse order, so the tracker goes before the settings and store it
    // was given, and the clock and folder outlast all three.
    QTemporaryDir folder;
    TestClock clock {QDateTime(QDate(2026, 3, 4), QTime(15, 0), Qt::UTC)};
    SimPlatform sim {&clock};
    std::unique_ptr<Store> store;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Tracker> tracker;
    // Store and tracker are still null here; the lambda reads them when it is called, so it sees
    // what SetUp() created.
    ShortcutActions actions {[this] { return ShortcutActions::Parts {store.get(), tracker.get()}; }, &clock};
};

} // namespace

TEST_F(ActionsBusTest, CalledDirectlyTheMethodsRunTheActions)
{
    const Project web = addProject(QStringLiteral("Web"));
    ActionsBus bus(&actions);
    EXPECT_EQ(bus.Start(QStringLiteral("WEB")), QStringLiteral("Counting on Web."));
    EXPECT_EQ(tracker->activeProjectID(), web.id);
    EXPECT_EQ(bus.Stop(), QStringLiteral("Stopped counting on Web."));
    EXPECT_EQ(bus.Today(), actions.todaysHours().dialog);
    const QList<BusProject> projects = bus.Projects();
    ASSERT_EQ(projects.size(), 1);
    // toString() gives lower-case digits, while the bus sends identifiers in upper case without
    // braces.
    EXPECT_EQ(projects.first().id, web.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(projects.first().name, QStringLiteral("Web"));
}

TEST_F(ActionsBusTest, WithoutABusNothingIsRegistered)
{
    ActionsBus bus(&actions);
    // A name that was never connected yields a disconnected QDBusConnection, which registerOn()
    // has to refuse.
    EXPECT_FALSE(bus.registerOn(QDBusConnection(QStringLiteral("wl-no-such-connection"))));
}

TEST_F(ActionsBusTest, OnTheBusActionsAnswerAndFailuresAreBusErrors)
{
    PrivateBus privateBus;
    if (!privateBus.running()) {
        GTEST_SKIP() << "no private D-Bus daemon";
    }
    const Project web = addProject(QStringLiteral("Web Shop"));
    ActionsBus bus(&actions);
    ASSERT_TRUE(bus.registerOn(privateBus.connect(QStringLiteral("wl-actions-program"))));

    // Called by message rather than through an interface object, whose set-up would wait on this very thread.
    QDBusConnection script = privateBus.connect(QStringLiteral("wl-actions-script"));
    const auto call = [&](const QString &method, const QVariantList &arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(ActionsBus::serviceName(), ActionsBus::objectPath(),
                                                              ActionsBus::interfaceName(), method);
        message.setArguments(arguments);
        // BlockWithGui runs an event loop while waiting. The bus object lives on this same thread,
        // so with a plain Block it could not answer before the call timed out.
        return script.call(message, QDBus::BlockWithGui);
    };

    // The name travels as one text, spaces and all.
    const QDBusReply<QString> started = call(QStringLiteral("Start"), {QStringLiteral("web shop")});
    ASSERT_TRUE(started.isValid()) << started.error().message().toStdString();
    EXPECT_EQ(started.value(), QStringLiteral("Counting on Web Shop."));
    EXPECT_EQ(tracker->activeProjectID(), web.id);

    // Shell characters are just part of a name that matches nothing. The refusal comes back as a
    // D-Bus error, not as a normal reply holding text, and Web Shop stays the active project.
    const QDBusMessage unknown = call(QStringLiteral("Start"), {QStringLiteral("'; rm -rf ~")});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(unknown.errorName(), ActionsBus::failedError());
    EXPECT_EQ(unknown.errorMessage(), QStringLiteral("Worklark has no project called \u201c'; rm -rf ~\u201d."));
    EXPECT_EQ(tracker->activeProjectID(), web.id);

    const QDBusReply<QString> stopped = call(QStringLiteral("Stop"));
    EXPECT_EQ(stopped.value(), QStringLiteral("Stopped counting on Web Shop."));

    const QDBusMessage listed = call(QStringLiteral("Projects"));
    ASSERT_EQ(listed.type(), QDBusMessage::ReplyMessage) << listed.errorMessage().toStdString();
    EXPECT_EQ(listed.signature(), QStringLiteral("a(ss)"));
    QList<BusProject> projects;
    // The list arrives as a still packed QDBusArgument; streaming it out turns "a(ss)", an array
    // of two-string structs, into BusProject values.
    listed.arguments().first().value<QDBusArgument>() >> projects;
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects.first().name, QStringLiteral("Web Shop"));
    EXPECT_EQ(QUuid::fromString(projects.first().id), web.id);
}
