/*
 * Takes two work sessions from a store, through the snapshot file written by the feed, to the
 * texts of the widget. The order matters: the store is filled, the feed is built on it, and the
 * widget comes last, because it is never ticked and so has to find the file when it is
 * constructed. Feed and widget share one fixed clock, so the total can't grow between writing and
 * reading.
 */
#include "SnapshotFile.h"
#include "TodayWidget.h"
#include "TestSupport.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/sim/SimServices.h"
#include "shell/WidgetFeed.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

// What Worklark writes for today is what the widget shows, through the shared
// folder the two programs find on their own.
TEST(FeedToWidget, TheWidgetShowsTodaysHoursFromTheFeed)
{
    // Gives the amount its decimal comma. The default locale belongs to the whole process, so it
    // is set to C again at the end.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QTemporaryDir folder;
    TestClock clock(QDateTime(QDate(2026, 3, 4), QTime(15, 0), Qt::UTC));
    Store store(&clock, folder.filePath(QStringLiteral("data.json")));
    const QUuid film = QUuid::createUuid();
    const QUuid logo = QUuid::createUuid();
    store.update([&](Database &db) {
        Project brandFilm;
        brandFilm.id = film;
        brandFilm.name = QStringLiteral("Brand film");
        brandFilm.rate = 80;
        // The second project is a copy of this one, so both count at their own rate.
        brandFilm.followsClientRate = false;
        Project logoProject = brandFilm;
        logoProject.id = logo;
        logoProject.name = QStringLiteral("Logo");
        logoProject.rate = 60;
        db.projects = {brandFilm, logoProject};
        const auto session = [](const QUuid &project, const QDateTime &start, double hours) {
            Session made;
            made.id = QUuid::createUuid();
            made.projectID = project;
            made.bundleID = QStringLiteral("org.kde.kdenlive");
            made.appName = QStringLiteral("Kdenlive");
            made.start = start;
            made.end = start.addSecs(qint64(hours * 3600));
            return made;
        };
        // The film runs from 10:00 to 14:30 and the logo from 14:30 to 15:00, so they meet without
        // overlapping and add up to five hours.
        db.sessions = {session(film, clock.now().addSecs(-5 * 3600), 4.5), session(logo, clock.now().addSecs(-1800), 0.5)};
    });
    const QUuid running = QUuid::createUuid();
    SimWidgetReloader reloader;
    // The running id matches no stored session, yet its presence is enough for the recording
    // symbol below.
    WidgetFeed feed(&store, {[&] { return std::optional<QUuid>(film); }, [&] { return std::optional<QUuid>(running); }},
                    &clock, &reloader);
    // The widget below is given no path, so the two must agree on the place or it would read
    // another file.
    ASSERT_EQ(feed.fileURL(), WidgetSnapshot::fileLocation());

    widget::TodayWidget today(widget::Family::SystemMedium, [&] { return clock.now(); });
    EXPECT_EQ(today.view()->totalText(), QStringLiteral("5:00"));
    // 4.5 hours at 80 plus 0.5 hours at 60 is 360 + 30.
    EXPECT_EQ(today.view()->moneyText(), QStringLiteral("€390,00"));
    EXPECT_EQ(today.view()->statusText(), QStringLiteral("Brand film"));
    EXPECT_EQ(today.view()->statusSymbol(), QStringLiteral("record.circle"));
    const QList<QPair<QString, QString>> lines{{QStringLiteral("Brand film"), QStringLiteral("4:30")},
                                               {QStringLiteral("Logo"), QStringLiteral("0:30")}};
    EXPECT_EQ(today.view()->lineTexts(), lines);
    EXPECT_TRUE(today.grab().save(test::testHome() + QStringLiteral("/widget-from-feed.png")));
    QLocale::setDefault(QLocale::c());
}
