#include "NudgeFixture.h"

#include "summaries/ReviewAsk.h"

namespace wl::test {

// Sessions from noon on given days of February 2025; checks around 5 March.
class ReviewAskTest : public NudgeFixture
{
protected:
    ReviewAskTest() { ask.start(&store()); }

    void workOn(const QList<int> &days, double hours = 1)
    {
        const Project project = addProject(QStringLiteral("Site"));
        for (const int day : days) {
            addSession(project.id, local(2, day, 12), local(2, day, 12).addSecs(qRound64(hours * 3600)));
        }
    }

    ReviewAsk ask {&settings, &clock()};
};

TEST_F(ReviewAskTest, AsksOnceTheUserHasSettledIn)
{
    EXPECT_TRUE(ask.checking());
    workOn({20, 21, 22, 23}, 3); // four days of use
    ask.check(local(3, 5, 12));
    EXPECT_FALSE(ask.showing());
    workOn({24}, 1); // a fifth, and ten hours after all
    ask.check(local(3, 5, 12));
    EXPECT_TRUE(ask.showing());
    EXPECT_TRUE(settings.boolValue(QStringLiteral("reviewAskShown")));
    EXPECT_FALSE(ask.checking());

    ask.setShowing(false);
    ask.check(local(3, 5, 13));
    EXPECT_FALSE(ask.showing()) << "asked once";
    ReviewAsk later(&settings, &clock());
    later.start(&store());
    EXPECT_FALSE(later.checking());
}

TEST_F(ReviewAskTest, EachThresholdAtItsEdge)
{
    // The first session starts on 20 February at noon; ten days later is 2 March, noon.
    const struct
    {
        QDateTime at;
        double hours;
        bool asks;
    } cases[] = {
        {local(3, 2, 12).addSecs(-1), 2, false}, // 9 days, 23:59:59
        {local(3, 2, 12), 2, true},
        {local(3, 5, 9, 59), 2, false},
        {local(3, 5, 18, 0), 2, false},
        {local(3, 5, 17, 59), 2, true},
        {local(3, 5, 12), (9 + 59.0 / 60) / 5, false}, // 9 h 59 m in all
        {local(3, 5, 12), 10.0 / 5, true},
    };
    for (const auto &c : cases) {
        store().update([](Database &db) { db.sessions.clear(); });
        settings.remove(QStringLiteral("reviewAskShown"));
        ask.setShowing(false);
        workOn({20, 21, 22, 23, 24}, c.hours);
        ask.check(c.at);
        EXPECT_EQ(ask.showing(), c.asks) << c.at.toString(Qt::ISODate).toStdString() << " " << c.hours;
    }
}

TEST_F(ReviewAskTest, NoSessionsNoRequest)
{
    ask.check(local(3, 5, 12));
    EXPECT_FALSE(ask.showing());
}

TEST_F(ReviewAskTest, TheSampleSwitchShowsAtOnceAndLeavesTheMark)
{
    qputenv("WORKLARK_SAMPLE_REVIEW", "");
    ReviewAsk sample(&settings, &clock());
    sample.start(&store());
    qunsetenv("WORKLARK_SAMPLE_REVIEW");
    EXPECT_TRUE(sample.showing());
    EXPECT_FALSE(sample.checking());
    EXPECT_FALSE(settings.contains(QStringLiteral("reviewAskShown")));
}

} // namespace wl::test
