#include "NudgeFixture.h"

#include "summaries/Wellbeing.h"

#include "datastore/OwnBundle.h"

namespace wl::test {

// Wednesday 5 March 2025 in New York; the recap looks back from Tuesday the 4th.
class MorningRecapTest : public NudgeFixture
{
protected:
    MorningRecapTest()
    {
        settings.setValue(QStringLiteral("userName"), QStringLiteral("Ana"));
        wellbeing.start(&store(), &MorningRecapTest::appName);
    }

    static std::optional<QString> appName(const QString &bundleID)
    {
        if (bundleID == QStringLiteral("org.gnome.Nautilus")) {
            return QStringLiteral("Files");
        }
        return std::nullopt;
    }

    void useApp(const QString &day, const QString &bundleID, double seconds)
    {
        store().update([&](Database &db) { db.appUsage[day][bundleID] = seconds; });
    }

    void activeOn(const QString &day, double seconds)
    {
        settings.setValue(QStringLiteral("activeSecondsPerDay"), QVariantMap {{day, seconds}});
    }

    // A fresh service that reads the stored totals, checking at a local time on the 5th.
    std::optional<Wellbeing::Recap> recapAt(int hour, int minute = 0)
    {
        fresh = std::make_unique<Wellbeing>(&settings, &clock(), nullptr, nullptr, nullptr, nullptr);
        fresh->start(&store(), &MorningRecapTest::appName);
        fresh->checkRecap(local(3, 5, hour, minute));
        return fresh->recap();
    }

    Wellbeing wellbeing {&settings, &clock(), &sim.idle, nullptr, nullptr, nullptr};
    std::unique_ptr<Wellbeing> fresh;
};

TEST_F(MorningRecapTest, FromFiveWithANameAndTheSwitchOnOncePerDay)
{
    useApp(QStringLiteral("2025-03-04"), QStringLiteral("org.gnome.Nautilus"), 3600);
    wellbeing.checkRecap(local(3, 5, 4, 59));
    EXPECT_FALSE(wellbeing.recap());
    settings.setValue(QStringLiteral("userName"), QString());
    wellbeing.checkRecap(local(3, 5, 5));
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ana"));
    settings.setValue(QStringLiteral("morningRecap"), false);
    wellbeing.checkRecap(local(3, 5, 6));
    EXPECT_FALSE(wellbeing.recap());
    EXPECT_FALSE(settings.contains(QStringLiteral("recapShownDay"))) << "none of these marks the day";

    settings.setValue(QStringLiteral("morningRecap"), QStringLiteral("maybe")); // not a switch: on
    wellbeing.checkRecap(local(3, 5, 7));
    ASSERT_TRUE(wellbeing.recap());
    EXPECT_EQ(settings.stringValue(QStringLiteral("recapShownDay")), QStringLiteral("2025-03-05"));
    EXPECT_EQ(recapTitle(*wellbeing.recap(), local(3, 5, 7)), QStringLiteral("Yesterday: 1 h 00 m at your computer"));

    wellbeing.setRecapExpanded(true);
    wellbeing.dismissRecap();
    EXPECT_FALSE(wellbeing.recap());
    EXPECT_FALSE(wellbeing.recapExpanded());
    wellbeing.checkRecap(local(3, 5, 12));
    EXPECT_FALSE(wellbeing.recap()) << "once a day";
}

TEST_F(MorningRecapTest, ShortDaysAreSkippedForTheLastDayOfUse)
{
    activeOn(QStringLiteral("2025-03-04"), 599);
    store().update([](Database &db) { db.appUsage[QStringLiteral("2025-03-03")][QStringLiteral("gimp")] = 7200; });
    const auto recap = recapAt(9);
    ASSERT_TRUE(recap);
    EXPECT_EQ(recap->day, local(3, 3, 0));
    EXPECT_EQ(recapTitle(*recap, local(3, 5, 9)), QStringLiteral("Monday: 2 h 00 m at your computer"));
}

TEST_F(MorningRecapTest, ActiveTimeIsTheLargerOfInputAndApplicationTime)
{
    activeOn(QStringLiteral("2025-03-04"), 300);
    useApp(QStringLiteral("2025-03-04"), QStringLiteral("gimp"), 700);
    // The program itself and system processes count neither for the day nor in the list.
    useApp(QStringLiteral("2025-03-04"), ownBundleID() + QStringLiteral(".away"), 5000);
    useApp(QStringLiteral("2025-03-04"), QStringLiteral("xscreensaver"), 5000);
    const auto recap = recapAt(9);
    ASSERT_TRUE(recap);
    EXPECT_EQ(recap->active, 700);
    EXPECT_EQ(recap->apps, (QList<Wellbeing::Recap::App> {{QStringLiteral("gimp"), 700}}));
}

TEST_F(MorningRecapTest, NoQualifyingDayStillMarksTheDay)
{
    useApp(QStringLiteral("2025-02-25"), QStringLiteral("gimp"), 7200); // eight days back
    EXPECT_FALSE(recapAt(9));
    EXPECT_EQ(settings.stringValue(QStringLiteral("recapShownDay")), QStringLiteral("2025-03-05"));
}

TEST_F(MorningRecapTest, TheDetailsOfTheDay)
{
    const QString day = QStringLiteral("2025-03-04");
    useApp(day, QStringLiteral("gimp"), 1200);
    useApp(day, QStringLiteral("org.gnome.Nautilus"), 3900);
    useApp(day, QStringLiteral("inkscape"), 600);
    useApp(day, QStringLiteral("firefox"), 2400);
    const Project site = addProject(QStringLiteral("Site"));
    addSession(site.id, local(3, 3, 23), local(3, 4, 0, 0, 59)); // 59 s within the day
    store().update([](Database &db) {
        db.activity.append(ActivityBlock {QStringLiteral("gimp"), local(3, 3, 23, 30), local(3, 4, 0, 20)});
        db.activity.append(ActivityBlock {QStringLiteral("gimp"), local(3, 4, 17, 0), local(3, 4, 18, 47)});
        db.activity.append(ActivityBlock {QStringLiteral("gimp"), local(3, 5, 8, 0), local(3, 5, 9, 0)});
    });
    auto recap = recapAt(9);
    ASSERT_TRUE(recap);
    EXPECT_EQ(recap->apps, (QList<Wellbeing::Recap::App> {{QStringLiteral("Files"), 3900},
                                                          {QStringLiteral("firefox"), 2400},
                                                          {QStringLiteral("gimp"), 1200}}));
    EXPECT_EQ(recap->from, local(3, 4, 0));
    EXPECT_EQ(recap->to, local(3, 4, 18, 47));
    EXPECT_EQ(recapSpan(*recap), QStringLiteral("From 12:00 AM to 6:47 PM"));
    EXPECT_EQ(recapSubtitle(*recap), QStringLiteral("None of it on projects."));
    recap->onProjects = 60;
    EXPECT_EQ(recapSubtitle(*recap), QStringLiteral("1 m of it on projects."));
    recap->from.reset();
    EXPECT_EQ(recapSpan(*recap), QString());
}

TEST_F(MorningRecapTest, TheSampleRecap)
{
    wellbeing.showSampleRecap();
    ASSERT_TRUE(wellbeing.recap());
    const Wellbeing::Recap recap = *wellbeing.recap();
    EXPECT_EQ(recapTitle(recap, clock().now()), QStringLiteral("Yesterday: 6 h 40 m at your computer"));
    EXPECT_EQ(recapSubtitle(recap), QStringLiteral("4 h 55 m of it on projects."));
    EXPECT_EQ(recapSpan(recap), QStringLiteral("From 9:12 AM to 6:47 PM"));
    // The C locale's short time carries seconds; the span never does.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(recapSpan(recap), QStringLiteral("From 09:12 to 18:47"));
    QLocale::setDefault(before);
    EXPECT_EQ(recap.apps.size(), 3);
    EXPECT_FALSE(settings.contains(QStringLiteral("recapShownDay")));
}

} // namespace wl::test
