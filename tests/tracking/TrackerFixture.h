#pragma once

#include "tracking/KnownApps.h"
#include "tracking/Tracker.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace wl::test {

// Browsers that answer what the test tells them.
class ScriptedTabs final : public TabReader
{
public:
    FrontTab frontTabHost(const QString &bundleID) override { return front.value(bundleID); }
    QStringList tabHosts(const QString &bundleID) override { return tabs.value(bundleID); }

    QHash<QString, FrontTab> front;
    QHash<QString, QStringList> tabs;
};

// A tracker on a sim desktop, a test clock and a store in a private folder, with two
// projects: Poster (worked on in Photoshop) and Quarterly (worked on in Keynote).
class TrackerTest : public ::testing::Test
{
protected:
    TrackerTest();
    ~TrackerTest() override;

    void makeTracker();
    // Changes the data as a user edit would.
    void edit(const std::function<void(Database &)> &change);
    QUuid addProject(const QString &name, int color = 1);
    void addRule(const QUuid &project, const RunningApp &app, AppRole role, const QStringList &sites = {});
    Session addSession(const QUuid &project, const QDateTime &start, double seconds,
                       const QString &bundleID = QStringLiteral("com.adobe.Photoshop"));
    // A running app with a normal window on this desktop.
    void open(const RunningApp &app);
    void activate(const RunningApp &app) { sim.workspace.activate(app); }
    // Time passes and the five-second timer fires.
    void pass(double seconds);
    // The next tick comes this much later (the process was suspended, or the timer late).
    void jump(double seconds);
    void setIdle(double seconds) { sim.idle.setSeconds(seconds); }
    // No input for this long, one tick every five seconds.
    void passIdle(double seconds);
    const QList<Session> &sessions() const { return store->db().sessions; }
    QList<Session> sessionsOf(const QUuid &project) const;
    QDateTime at(double seconds) const { return start.addMSecs(qint64(seconds * 1000)); }

    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    TestClock clock {start};
    SimPlatform sim {&clock};
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    ScriptedTabs tabs;
    std::unique_ptr<Tracker> tracker;
    // What the place reader finds in each application; read at once when asked.
    QHash<QString, std::pair<std::optional<Place>, std::optional<QString>>> places;
    int reads = 0;
    bool holdReads = false;

    QUuid poster;
    QUuid quarterly;
    const RunningApp photoshop {QStringLiteral("com.adobe.Photoshop"), QStringLiteral("Photoshop"), 101, true};
    const RunningApp keynote {QStringLiteral("com.apple.Keynote"), QStringLiteral("Keynote"), 102, true};
    const RunningApp notes {QStringLiteral("com.apple.Notes"), QStringLiteral("Notes"), 103, true};
    const RunningApp mail {QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), 104, true};
    const RunningApp finder {QStringLiteral("com.apple.finder"), QStringLiteral("Finder"), 105, true};
    const RunningApp chrome {QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), 106, true};
    const RunningApp preview {QStringLiteral("com.apple.Preview"), QStringLiteral("Preview"), 107, true};
};

} // namespace wl::test
