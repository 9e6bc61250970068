/*
 * Checks the answers of ShortcutActions against a real Store and Tracker on a test clock and a
 * simulated platform. The fixture makes the store and settings first, as the tracker is built on
 * them, and actions() hands store and tracker over through a function, which in one test returns
 * empty parts instead. Expected texts are exact, so locale, clock and rates are all fixed.
 */
#include "datastore/Store.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "shell/ShortcutActions.h"
#include "tracking/Tracker.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

class ShortcutActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale is shared by the whole process and gives the comma in €0,00; TearDown
        // sets it to C again for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
        settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
        tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    }

    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    Project addProject(const QString &name, double rate = 0, bool archived = false)
    {
        Project project = store->addProject();
        store->updateProject(project.id, [&](Project &changed) {
            changed.name = name;
            changed.rate = rate;
            changed.followsClientRate = false;
            changed.archived = archived;
        });
        return *store->project(project.id);
    }

    void addSession(const QUuid &projectID, const QDateTime &start, double seconds)
    {
        store->update([&](Database &db) {
            Session session;
            session.id = QUuid::createUuid();
            session.projectID = projectID;
            session.bundleID = QStringLiteral("org.gimp.GIMP");
            session.appName = QStringLiteral("GIMP");
            session.start = start;
            session.end = start.addMSecs(qint64(seconds * 1000));
            db.sessions.append(session);
        });
    }

    ShortcutActions actions() { return ShortcutActions([this] { return ShortcutActions::Parts{store.get(), tracker.get()}; }, &clock); }

    QTemporaryDir folder;
    TestClock clock{QDateTime(QDate(2026, 3, 4), QTime(15, 0), Qt::UTC)};
    SimPlatform sim{&clock};
    std::unique_ptr<Store> store;
    std::unique_ptr<Settings> settings;
    // Declared last, so it is destroyed first, while the store, settings and platform it was given
    // still exist.
    std::unique_ptr<Tracker> tracker;
};

} // namespace

TEST_F(ShortcutActionsTest, WithoutTheProgramEveryActionAnswersItsFallback)
{
    ShortcutActions gone([] { return ShortcutActions::Parts{}; }, &clock);
    EXPECT_TRUE(gone.entities({QUuid::createUuid()}).isEmpty());
    EXPECT_TRUE(gone.suggestedEntities().isEmpty());
    // With no store to look in, the answer is the same as for a project that is gone.
    EXPECT_EQ(gone.startCounting({QUuid::createUuid(), QStringLiteral("Logo")}), QStringLiteral("That project isn't in Worklark anymore."));
    EXPECT_EQ(gone.stopCounting(), QStringLiteral("Worklark wasn't counting."));
    const ShortcutActions::Answer today = gone.todaysHours();
    EXPECT_EQ(today.value, QString());
    EXPECT_EQ(today.dialog, QStringLiteral("Worklark isn't running."));
}

TEST_F(ShortcutActionsTest, EntitiesKeepTheAskedOrderAndSuggestionsPutRecentFirst)
{
    const Project first = addProject(QStringLiteral("First"));
    const Project archived = addProject(QStringLiteral("Old"), 0, true);
    const Project recent = addProject(QStringLiteral("Recent"));
    const Project last = addProject(QStringLiteral("Last"));
    addSession(recent.id, clock.now().addSecs(-3600), 600);

    // The unknown id in the middle is left out without a gap, and an archived project is still
    // returned when asked for by id.
    const QList<ProjectEntity> asked = actions().entities({last.id, QUuid::createUuid(), archived.id, first.id});
    EXPECT_EQ(asked, (QList<ProjectEntity>{{last.id, "Last"}, {archived.id, "Old"}, {first.id, "First"}}));
    // Suggestions leave out the archived project. Recent leads by its session an hour ago; the
    // others keep the order they were added in.
    EXPECT_EQ(actions().suggestedEntities(),
              (QList<ProjectEntity>{{recent.id, "Recent"}, {first.id, "First"}, {last.id, "Last"}}));
}

TEST_F(ShortcutActionsTest, StartAndStopGoThroughTheTracker)
{
    const Project logo = addProject(QStringLiteral("Logo"));
    EXPECT_EQ(actions().stopCounting(), QStringLiteral("Worklark wasn't counting."));
    EXPECT_EQ(actions().startCounting({QUuid::createUuid(), QStringLiteral("Gone")}), QStringLiteral("That project isn't in Worklark anymore."));

    EXPECT_EQ(actions().startCounting({logo.id, QStringLiteral("Logo")}), QStringLiteral("Counting on Logo."));
    EXPECT_EQ(tracker->activeProjectID(), logo.id);
    // Starting the project that already counts gives the same answer and does not toggle it off.
    EXPECT_EQ(actions().startCounting({logo.id, QStringLiteral("Logo")}), QStringLiteral("Counting on Logo."));

    store->renameProject(logo.id, QStringLiteral("Logo, final"));
    // A paused tracker still has its project, so stopping must name it, by the store's current
    // name and not the one it was started with.
    tracker->setPaused(true);
    EXPECT_EQ(actions().stopCounting(), QStringLiteral("Stopped counting on Logo, final."));
    EXPECT_FALSE(tracker->activeProjectID());
}

TEST_F(ShortcutActionsTest, TodaysHoursCountEveryProjectButValueOnlyKnownOnes)
{
    EXPECT_EQ(actions().todaysHours().dialog, QStringLiteral("0 s today, worth €0,00."));

    const Project logo = addProject(QStringLiteral("Logo"), 60);
    addSession(logo.id, clock.now().addSecs(-4 * 3600), 3 * 3600 + 300);
    // No project has this id, so its 300 seconds count as time but have no rate: 3 h 5 m at 60 is
    // 185, while the total reaches 3 h 10 m.
    addSession(QUuid::createUuid(), clock.now().addSecs(-600), 300);
    const ShortcutActions::Answer today = actions().todaysHours();
    EXPECT_EQ(today.value, today.dialog);
    EXPECT_EQ(today.value, QStringLiteral("3 h 10 m today, worth €185,00."));
}
