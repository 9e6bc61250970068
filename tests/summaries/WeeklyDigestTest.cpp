#include "NudgeFixture.h"

#include "summaries/SummaryData.h"
#include "summaries/WeeklyDigest.h"

namespace wl::test {

class WeeklyDigestTest : public NudgeFixture
{
protected:
    // Last week for a Monday in March 2025 (US weeks: Sunday 2 to Saturday 8 March).
    void workLastWeek()
    {
        const Project website = addProject(QStringLiteral("Website"), [](Project &p) { p.rate = 50; });
        const Project logo = addProject(QStringLiteral("Logo"), [](Project &p) { p.rate = 100; });
        const Project draft = addProject(QStringLiteral("Draft"));
        addSession(draft.id, local(3, 3, 9), local(3, 3, 11));
        addSession(logo.id, local(3, 4, 9), local(3, 4, 12));
        addSession(website.id, local(3, 5, 8), local(3, 5, 18));
    }

    std::unique_ptr<WeeklyDigest> makeDigest(const QDateTime &at)
    {
        clock().set(at);
        return std::make_unique<WeeklyDigest>(&store(), [this](const QString &id) { opened.append(id); }, &settings,
                                              &sim.notifications, &clock());
    }

    QStringList opened;
};

TEST_F(WeeklyDigestTest, GoesOutOnceFromMondayNineWithLastWeeksFigures)
{
    workLastWeek();
    settings.setValue(QStringLiteral("userName"), QStringLiteral("  Ana Lima "));
    const auto digest = makeDigest(local(3, 10, 8, 59, 59));
    EXPECT_TRUE(sim.notifications.posted().isEmpty()) << "not before nine";

    clock().set(local(3, 10, 9));
    digest->check();
    ASSERT_EQ(sim.notifications.posted().size(), 1);
    const SimNotifications::Posted posted = sim.notifications.posted().first();
    EXPECT_EQ(posted.identifier, QStringLiteral("digest-2025-11"));
    EXPECT_EQ(posted.title, QStringLiteral("Last week, Ana: 15.0 h · €800.00"));
    EXPECT_EQ(posted.body, QStringLiteral("Mostly Website and Logo. Click for the summary."));
    EXPECT_FALSE(posted.sound);
    EXPECT_EQ(settings.stringValue(QStringLiteral("digestSentFor")), QStringLiteral("2025-11"));

    sim.notifications.clear();
    clock().set(local(3, 10, 16));
    digest->check();
    clock().set(local(3, 11, 9));
    digest->check();
    EXPECT_TRUE(sim.notifications.posted().isEmpty()) << "once a week, and only on Mondays";

    // A new Monday is a new week, and its digest reports the week before it.
    addSession(store().db().projects.first().id, local(3, 12, 9), local(3, 12, 11));
    clock().set(local(3, 17, 10));
    digest->check();
    ASSERT_EQ(sim.notifications.posted().size(), 1);
    EXPECT_EQ(sim.notifications.posted().first().identifier, QStringLiteral("digest-2025-12"));
    EXPECT_EQ(sim.notifications.posted().first().title, QStringLiteral("Last week, Ana: 2.0 h · €100.00"));
}

TEST_F(WeeklyDigestTest, TextsWithoutANameAndWithOneOrNoPaidProject)
{
    const Project solo = addProject(QStringLiteral("Solo"));
    const Project second = addProject(QStringLiteral("Second"));
    addSession(solo.id, local(3, 4, 9), local(3, 4, 11));
    addSession(second.id, local(3, 4, 12), local(3, 4, 13));
    const SummaryData week = SummaryData::build(store(), Period::lastWeek, std::nullopt, local(3, 10, 9));
    const DigestText text = digestText(store(), week, &settings);
    EXPECT_EQ(text.title, QStringLiteral("Last week: 3.0 h · €0.00"));
    // Without rates every amount is 0: the lines keep the summary's order (by time).
    EXPECT_EQ(text.body, QStringLiteral("Mostly Solo and Second. Click for the summary."));

    removeProject(second.id);
    store().update([](Database &db) { db.sessions.removeLast(); });
    const SummaryData one = SummaryData::build(store(), Period::lastWeek, std::nullopt, local(3, 10, 9));
    EXPECT_EQ(digestText(store(), one, &settings).body, QStringLiteral("Mostly Solo. Click for the summary."));
}

TEST_F(WeeklyDigestTest, AShortWeekWaitsWithoutMarkingAndARefusalStillMarks)
{
    const Project site = addProject(QStringLiteral("Site"));
    addSession(site.id, local(3, 4, 9), local(3, 4, 9, 0, 59));
    const auto digest = makeDigest(local(3, 10, 9, 30));
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
    EXPECT_FALSE(settings.contains(QStringLiteral("digestSentFor")));

    addSession(site.id, local(3, 4, 10), local(3, 4, 10, 1));
    sim.notifications.setAllowed(false);
    digest->check();
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
    EXPECT_EQ(settings.stringValue(QStringLiteral("digestSentFor")), QStringLiteral("2025-11"));
    sim.notifications.setAllowed(true);
    digest->check();
    EXPECT_TRUE(sim.notifications.posted().isEmpty()) << "a refused week is used up";
}

TEST_F(WeeklyDigestTest, TheSwitchIsOnUnlessStoredOff)
{
    const struct
    {
        QVariant stored;
        bool on;
    } cases[] = {{QVariant(), true}, {QVariant(true), true}, {QVariant(false), false},
                 {QVariant(QStringLiteral("false")), false}, {QVariant(7), true}};
    for (const auto &c : cases) {
        if (c.stored.isValid()) {
            settings.setValue(QStringLiteral("weeklyDigest"), c.stored);
        } else {
            settings.remove(QStringLiteral("weeklyDigest"));
        }
        EXPECT_EQ(WeeklyDigest::enabled(settings), c.on) << c.stored.toString().toStdString();
    }
    workLastWeek();
    settings.setValue(QStringLiteral("weeklyDigest"), false);
    makeDigest(local(3, 10, 9));
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
}

TEST_F(WeeklyDigestTest, WeekKeysFollowTheWeekBasedYear)
{
    EXPECT_EQ(digestWeekKey(local(3, 3, 12)), QStringLiteral("2025-10"));
    EXPECT_EQ(digestWeekKey(local(2, 24, 12)), QStringLiteral("2025-9"));
    EXPECT_EQ(digestWeekKey(QDateTime(QDate(2024, 12, 30), QTime(12, 0), Qt::LocalTime)), QStringLiteral("2025-1"));
}

TEST_F(WeeklyDigestTest, EveryClickIsHandedOnByItsIdentifier)
{
    const auto digest = makeDigest(local(3, 5, 12));
    sim.notifications.answer(QStringLiteral("budget-ABC-80"), QString());
    sim.notifications.answer(QStringLiteral("focus-break-over"), QString());
    EXPECT_TRUE(opened.isEmpty()) << "handed on in a later turn of the event loop";
    settle();
    EXPECT_EQ(opened, (QStringList {QStringLiteral("budget-ABC-80"), QStringLiteral("focus-break-over")}));
}

} // namespace wl::test
