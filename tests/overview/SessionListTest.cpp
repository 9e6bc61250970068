/*
 * Checks how work sessions are shown day by day, from the text of a day's heading up to the whole
 * overview page. The first tests call the date helpers directly, while the fixture tests put
 * sessions into a temporary store and hand them to a SessionList, or let an OverviewView read them
 * from it. The list groups sessions into blocks of rows, and the tests lean on two of its habits:
 * it keeps a row object while its session stays listed, and it builds long lists in batches. Day
 * titles depend on the default locale, so the fixture sets one for the length of a test.
 */
#include "OverviewFixture.h"
#include "TestSupport.h"

#include "overview/OverviewView.h"
#include "overview/PeriodTile.h"
#include "overview/TileNumbers.h"
#include "overview/SessionList.h"
#include "sessionediting/SessionRow.h"
#include "texts/DurationText.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST(SessionDays, DateFormatsLoseTheirYear)
{
    // Each pair is a long date format and what must remain of it. The separator goes with the
    // year: the comma before a trailing "yyyy", the quoted 'de' that joins it to the month, the
    // quoted letter and full stop after it, or the character that follows it at the front. A year
    // in the middle takes its space along but leaves the comma for the weekday, so "d MMMM yyyy,
    // dddd" becomes "d MMMM, dddd". A format without a year comes back unchanged.
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("dddd, MMMM d, yyyy"), QStringLiteral("dddd, MMMM d")},
        {QStringLiteral("dddd d MMMM yyyy"), QStringLiteral("dddd d MMMM")},
        {QStringLiteral("dddd, d. MMMM yyyy"), QStringLiteral("dddd, d. MMMM")},
        {QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"), QStringLiteral("dddd, d 'de' MMMM")},
        {QStringLiteral("dddd, d MMMM yyyy 'г'."), QStringLiteral("dddd, d MMMM")},
        {QStringLiteral("yyyy年M月d日dddd"), QStringLiteral("M月d日dddd")},
        {QStringLiteral("yyyy. MMMM d., dddd"), QStringLiteral("MMMM d., dddd")},
        {QStringLiteral("d MMMM yyyy, dddd"), QStringLiteral("d MMMM, dddd")},
        {QStringLiteral("dddd d MMMM"), QStringLiteral("dddd d MMMM")},
    };
    for (const auto &[format, expected] : cases) {
        EXPECT_EQ(withoutYear(format), expected) << format.toStdString();
    }
}

TEST(SessionDays, NoLocaleShowsTheYearInADayTitle)
{
    // 4 March 2026 is a Wednesday, which is why dayName(3) is looked for further down: Qt counts
    // weekdays from Monday as 1.
    const QDate day(2026, 3, 4);
    EXPECT_EQ(dayTitle(day, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("Wednesday, March 4"));
    EXPECT_EQ(dayTitle(day, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("Mittwoch, 4. März"));
    // Goes through the locales Qt knows, because separators and quoted words around the year
    // differ too much for a few samples to stand for them.
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString title = dayTitle(day, locale);
        // The year is written by the locale under test, so it is searched for in the form that
        // locale would give it rather than as a fixed "2026".
        EXPECT_FALSE(title.contains(locale.toString(day, QStringLiteral("yyyy")))) << locale.name().toStdString();
        // Some long formats have no weekday, and then the title need not have one either. Where
        // there is one, removing the year must not take it along.
        if (locale.dateFormat(QLocale::LongFormat).contains(QStringLiteral("dddd"))) {
            EXPECT_TRUE(title.contains(locale.dayName(3))) << locale.name().toStdString();
        }
    }
}

class SessionListTest : public ::testing::Test
{
protected:
    // Titles such as "Wednesday, 4 March" need British day and month order. Members are
    // initialised before this body runs, so m_locale already holds the former default when it is
    // replaced here.
    SessionListTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~SessionListTest() override { QLocale::setDefault(m_locale); }

    // Adds a session through the fixture, then finds it again by project and start to set its app
    // name and return the stored copy, whose id the tests compare. Project and start must
    // therefore be unique within a test: with two matches both would be renamed and the last one
    // returned, and with none the result would be a default Session.
    Session session(const QUuid &project, const QDateTime &start, double seconds,
                    const QString &appName = QStringLiteral("Added by hand"))
    {
        f.addSession(project, start, seconds);
        Session added;
        f.store->update([&](Database &db) {
            for (Session &stored : db.sessions) {
                if (stored.projectID == project && stored.start == start) {
                    stored.appName = appName;
                    added = stored;
                }
            }
        });
        return added;
    }

    OverviewFixture f;

private:
    // A default-constructed QLocale is a copy of the current default, which makes this the value
    // the destructor puts back. Without that, later tests in the same process would run with the
    // British locale.
    QLocale m_locale;
};

TEST_F(SessionListTest, GroupsByStartDayNewestFirstWithTotalsAndDividers)
{
    // Six sessions over three start days. Day 4 adds up to 5400 + 1800 + 1799 = 8999 seconds, one
    // short of two and a half hours, so a total that rounded would read 2:30 instead of 2:29. Day
    // 3 has 600 + 1200 = 1800 seconds, exactly 0:30.
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    const Session late = session(logo.id, f.at(2, 23, 30), 3600);
    const Session shortOne = session(logo.id, f.at(3, 9, 0), 600);
    const Session longer = session(logo.id, f.at(3, 14, 0), 1200);
    const Session today1 = session(logo.id, f.at(4, 8, 0), 5400);
    const Session today2 = session(logo.id, f.at(4, 10, 0), 1800);
    const Session today3 = session(logo.id, f.at(4, 11, 0), 1799);

    SessionList list(f.store.get(), nullptr);
    // The sessions go in newest first, the order in which the blocks and rows are expected to come
    // out.
    list.setSessions({today3, today2, today1, longer, shortOne, late});
    ASSERT_EQ(list.blocks().size(), 3);
    QStringList titles;
    QStringList totals;
    for (const SessionList::Block &block : list.blocks()) {
        titles.append(block.title->text());
        totals.append(block.total->text());
        // Rows and dividers alternate, ending on a row.
        for (qsizetype i = 0; i < block.entries.size(); ++i) {
            EXPECT_EQ(block.entries[i]->objectName() == QStringLiteral("divider"), i % 2 == 1);
        }
        // With n rows there are n - 1 dividers between them, 2n - 1 entries in all: three rows
        // give five entries. An even count would mean a divider at an end.
        EXPECT_EQ(block.entries.size() % 2, 1);
    }
    EXPECT_EQ(titles, (QStringList {QStringLiteral("Wednesday, 4 March"), QStringLiteral("Tuesday, 3 March"),
                                    QStringLiteral("Monday, 2 March")}));
    // 23:30 to 00:30 counts wholly on the day it began; seconds are cut off.
    EXPECT_EQ(totals, (QStringList {QStringLiteral("2:29"), QStringLiteral("0:30"), QStringLiteral("1:00")}));
    QList<QUuid> order;
    // rows() runs through the blocks in order, so one list of ids checks the order of the days and
    // the order within each day together.
    for (const SessionRow *row : list.rows()) {
        order.append(row->session().id);
    }
    EXPECT_EQ(order, (QList<QUuid> {today3.id, today2.id, today1.id, longer.id, shortOne.id, late.id}));

    list.setSessions({});
    EXPECT_TRUE(list.blocks().isEmpty());
    // An emptied list must also give up its height, or the page would keep a gap where the rows
    // had been.
    EXPECT_EQ(list.sizeHint().height(), 0);
}

TEST_F(SessionListTest, RowsSurviveARefreshWithTheirEditorOpen)
{
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    const Session first = session(logo.id, f.at(4, 8, 0), 600);
    Session second = session(logo.id, f.at(4, 9, 0), 600);
    // The editor maker returns a bare widget, since this test cares only whether the editor stays
    // open and not what is in it.
    SessionList list(f.store.get(), nullptr, [](const std::optional<Session> &, const std::optional<QUuid> &,
                                                std::function<void()>, QWidget *parent) {
        return new QWidget(parent);
    });
    list.setSessions({second, first});
    SessionRow *kept = list.rows().last();
    kept->activate();
    ASSERT_TRUE(kept->isEditing());
    // A QPointer turns null when its object is deleted, so it can show later both that the row was
    // reused and that it was finally destroyed.
    const QPointer<SessionRow> growing = list.rows().first();

    // The running session grows: its row shows the new length.
    second.end = second.end.addSecs(300);
    // The session keeps its id while its end moves, so its row must be updated and not replaced.
    // It is now 600 + 300 = 900 seconds long, 0:15, and with the other 600 the day comes to 1500
    // seconds, 0:25.
    list.setSessions({second, first});
    EXPECT_EQ(list.rows().last(), kept);
    EXPECT_TRUE(kept->isEditing());
    ASSERT_EQ(list.rows().first(), growing.data());
    EXPECT_EQ(growing->lengthLabel()->text(), QStringLiteral("0:15"));
    EXPECT_EQ(list.blocks().first().total->text(), QStringLiteral("0:25"));

    // A session that left the list takes its row along, once the turn is over.
    list.setSessions({first});
    EXPECT_EQ(list.rows(), QList<SessionRow *> {kept});
    EXPECT_TRUE(kept->isEditing());
    // The row leaves rows() at once, but the widget itself waits for a deferred delete. No event
    // loop is running here, so that event has to be delivered by hand before the QPointer can be
    // expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(growing);
    kept->popover()->close();
}

TEST_F(SessionListTest, YearsOfSessionsAreBuiltABatchAtATimeAsThePageScrolls)
{
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    // Eight sessions a day over forty days, newest first.
    QList<Session> sessions;
    for (int day = 0; day < 40; ++day) {
        // Despite its name, hour counts steps of ten minutes: hour * 600 seconds puts the day's
        // sessions between 8:00 and 9:10. Counting down from 7 keeps them newest first. They go
        // straight to the list and are never written to the store.
        for (int hour = 7; hour >= 0; --hour) {
            Session made;
            made.id = QUuid::createUuid();
            made.projectID = logo.id;
            made.start = f.at(4, 8).addDays(-day).addSecs(hour * 600);
            made.end = made.start.addSecs(300);
            sessions.append(made);
        }
    }
    QScrollArea page;
    page.setWidgetResizable(true);
    auto *list = new SessionList(f.store.get(), nullptr);
    // The scroll area takes ownership of the list, so the list is made with new and not deleted
    // here.
    page.setWidget(list);
    page.resize(700, 500);
    list->setSessions(sessions);
    page.show();
    // The first build is a window's worth of rows, not a whole batch: the last day built has
    // only its first rows, under the whole day's total.
    const qsizetype first = list->rows().size();
    EXPECT_EQ(first, SessionList::firstRows);
    // With eight sessions a day, four blocks mean that three days are complete and the fourth has
    // the rest of firstRows, which is what the next check works out as firstRows - 24.
    ASSERT_EQ(list->blocks().size(), 4);
    EXPECT_EQ(list->blocks().last().rows.size(), SessionList::firstRows - 3 * 8);
    // The total comes from the day's eight sessions of 300 seconds, 2400 in all, and not just from
    // the rows built so far. Otherwise it would change as the reader scrolls.
    EXPECT_EQ(list->blocks().last().total->text(), formatClock(8 * 300));
    EXPECT_EQ(list->blocks().last().entries.size(), 2 * list->blocks().last().rows.size() - 1) << "no divider below the last row";
    EXPECT_TRUE(list->hasMore());

    // A refresh keeps what was built, and builds no more.
    list->setSessions(sessions);
    EXPECT_EQ(list->rows().size(), first);

    // Scrolled to the end, the list grows by a batch, the short day first.
    QCoreApplication::processEvents();
    // The scroll range is settled by the layout, so events are handled first; before that the
    // maximum could be out of date. The batch is expected as soon as the value changes, with no
    // further turn of the event loop.
    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
    EXPECT_EQ(list->rows().size(), first + SessionList::rowsPerBatch);
    EXPECT_EQ(list->blocks().at(3).rows.size(), 8);
    // showMore() must add rows on each call while hasMore() is true, or this loop would not end.
    while (list->hasMore()) {
        list->showMore();
    }
    EXPECT_EQ(list->rows().size(), sessions.size());
    EXPECT_EQ(list->blocks().size(), 40);
}

// Each row of a list as shown, under its day's title and total (a list may have built only
// the first rows of its last day).
QStringList shownDays(const SessionList &list)
{
    // One string for each row, made of day title, total, session id, end and project. Two lists
    // compare equal only if grouping, order, totals and these session fields agree, and a mismatch
    // can be read in the failure message.
    QStringList rows;
    for (const SessionList::Block &block : list.blocks()) {
        const QString day = block.title->text() + QLatin1Char(' ') + block.total->text();
        for (const SessionRow *row : block.rows) {
            rows.append(day + QLatin1Char(' ') + row->session().id.toString() + row->session().end.toString(Qt::ISODate)
                        + row->session().projectID.toString());
        }
    }
    return rows;
}

// All time with earlier days, a few rows at a time, as the page of years has it.
std::unique_ptr<OverviewView> earlierDaysOverview(OverviewFixture &f)
{
    auto view = std::make_unique<OverviewView>(f.context);
    view->setPeriod(Period::allTime);
    // Three rows at a time keeps the list partly read with only a dozen sessions, so edits can
    // fall inside and outside the part already shown. The size is set before the toggle asks for
    // the earlier days.
    view->sessionList()->setRowsPerBatch(3);
    // A page without a toggle is returned as it is, with no click.
    if (QPushButton *toggle = view->daysToggle()) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    return view;
}

TEST_F(SessionListTest, EarlierDaysFollowEditsAsAFreshPageShowsThem)
{
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    const Project site = f.addProject(QStringLiteral("Site"), 2);
    // Three sessions on each of four days, the one at 10:00 for the other project, make twelve in
    // all. That is more than the page reads at first, as the hasMore() check confirms.
    for (int day = 1; day <= 4; ++day) {
        for (int hour : {8, 10, 15}) {
            f.addSession(hour == 10 ? site.id : logo.id, f.at(day, hour), 1800);
        }
    }
    const std::unique_ptr<OverviewView> view = earlierDaysOverview(f);
    ASSERT_TRUE(view->showsEarlierDays());
    ASSERT_TRUE(view->sessionList()->hasMore()) << "only the latest days are read";

    // Looks up the index when the edit is applied, not when the table of edits is built.
    const auto lastSession = [this] { return qsizetype(f.store->db().sessions.size() - 1); };
    // The edits run in this order on one store and pile up: the new day added by the second is
    // there for those after it. Moving or removing an entry changes what the later ones act on.
    const struct
    {
        const char *edit;
        std::function<void()> apply;
    } edits[] {
        {"the latest session grows", [&] { f.store->extendSession(lastSession(), f.at(4, 15, 45)); }},
        {"a session on a new day", [&] { f.addSession(logo.id, f.at(5, 9), 600); }},
        {"a session on an early day", [&] { f.addSession(site.id, f.at(2, 20), 900); }},
        {"a session moves to another project",
         [&] { f.store->update([&](Database &db) { db.sessions.last().projectID = site.id; }); }},
        {"the newest day's only session goes",
         [&] { f.store->update([](Database &db) { db.sessions.removeLast(); }); }},
        {"a session of a read day goes",
         [&] { f.store->update([](Database &db) { db.sessions.remove(db.sessions.size() - 2); }); }},
        {"an empty session at midnight", [&] { f.addSession(logo.id, f.at(4, 0), 0); }},
    };
    for (const auto &edit : edits) {
        edit.apply();
        // A page built from scratch after each edit is the yardstick for the page that has lived
        // through all the edits so far.
        const std::unique_ptr<OverviewView> fresh = earlierDaysOverview(f);
        const QStringList updated = shownDays(*view->sessionList());
        const QStringList afresh = shownDays(*fresh->sessionList());
        // The older page may show more rows, since it keeps what it has already built, while the
        // fresh one starts with its first rows. Only the part both show is compared, and the older
        // page must never be the shorter.
        ASSERT_LE(afresh.size(), updated.size()) << edit.edit;
        EXPECT_EQ(updated.mid(0, afresh.size()), afresh) << edit.edit;
        const qsizetype all = f.store->sessionsIn(periodInterval(Period::allTime, f.clock.now())).size();
        // More must be on offer exactly when the list holds fewer sessions than the store has for
        // all time. An edit that changes the store's count has to be reflected here as well.
        EXPECT_EQ(view->sessionList()->hasMore(), view->sessionList()->sessions().size() < all) << edit.edit;
        EXPECT_EQ(view->periodTile()->numbers()->detailText(), fresh->periodTile()->numbers()->detailText()) << edit.edit;
    }

    // Read to the end, both list every session of all time.
    while (view->sessionList()->hasMore()) {
        view->sessionList()->showMore();
    }
    const std::unique_ptr<OverviewView> fresh = earlierDaysOverview(f);
    while (fresh->sessionList()->hasMore()) {
        fresh->sessionList()->showMore();
    }
    EXPECT_EQ(shownDays(*view->sessionList()), shownDays(*fresh->sessionList()));
    // Comparing with the store too catches an error that both pages would share, such as a session
    // missing from each of them.
    EXPECT_EQ(view->sessionList()->sessions(), f.store->sessionsIn(periodInterval(Period::allTime, f.clock.now())));
}

TEST_F(SessionListTest, OverviewListsTheShownSessionsWithItsEditor)
{
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    f.addSession(logo.id, f.at(3, 9, 0), 600);
    f.addSession(logo.id, f.at(4, 9, 0), 600);
    QList<std::optional<Session>> asked;
    OverviewParts parts;
    // Stands in for the real editor and records which session it was asked to edit, so the test
    // can tell that the clicked row passed on its own session.
    parts.sessionEditor = [&asked](const std::optional<Session> &session, const std::optional<QUuid> &,
                                   std::function<void()>, QWidget *parent) {
        asked.append(session);
        return new QWidget(parent);
    };
    OverviewView view(f.context, parts);
    ASSERT_NE(view.sessionList(), nullptr);
    EXPECT_EQ(view.sessionList()->sessions(), view.shownSessions());
    // Two sessions are stored but one row is expected: the page does not list both when it opens.
    ASSERT_EQ(view.sessionList()->rows().size(), 1);
    SessionRow *row = view.sessionList()->rows().first();
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), view.shownSessions().first());

    // The page refreshes on every tick; the open editor stays.
    view.refresh();
    // The same row pointer must come back. A rebuilt row would take the open editor with it and
    // lose what had been typed.
    EXPECT_EQ(view.sessionList()->rows().first(), row);
    EXPECT_TRUE(row->isEditing());
    row->popover()->close();
}

TEST_F(SessionListTest, RendersForALookByEye)
{
    const Project site = f.addProject(QStringLiteral("Harbour site & shop"), 2);
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    const Session a = session(site.id, f.at(4, 8, 0), 5400, QStringLiteral("Phone call"));
    const Session b = session(logo.id, f.at(4, 10, 0), 1800);
    // 7199 seconds is one short of two hours, so the picture also shows how a length just under a
    // full hour is written.
    const Session c = session(logo.id, f.at(3, 15, 0), 7199, QStringLiteral("Meeting"));
    SessionList list(f.store.get(), nullptr);
    list.setSessions({b, a, c});
    // The list is given its full preferred height, so the picture has all the rows without a
    // scroll area around it.
    list.resize(560, list.sizeHint().height());
    EXPECT_TRUE(list.grab().save(QDir(testHome()).filePath(QStringLiteral("session-list.png"))));
}

} // namespace
} // namespace wl::test
