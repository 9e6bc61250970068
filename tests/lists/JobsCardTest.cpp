/*
 * Checks which projects count as jobs, how jobs are ordered and compared, and how the card shows
 * them. jobOf decides on one project and its worked seconds, jobs applies the client's terms to a
 * list of ids and sorts the result, and the card draws its summary and rows from such a list. The
 * card stays hidden while there is no job and is updated in a later turn of the event loop. Rows
 * and labels are found by their object names, which the card has to keep.
 */
#include "JobsFixture.h"
#include "TestSupport.h"

#include "look/ElidingLabel.h"
#include "lists/JobsCard.h"
#include "look/Palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

QStringList names(const QList<JobsCard::Job> &jobs)
{
    QStringList out;
    for (const JobsCard::Job &job : jobs) {
        out.append(job.name);
    }
    return out;
}

TEST(JobOf, OnlyDayOrFixedPayWithBudgetHoursAndAnHourCounted)
{
    struct Case { PayKind pay; double budgetDays; double hoursPerDay; double seconds; bool job; };
    // Daily or fixed pay, a positive budget, positive hours per day and at least 3600 worked
    // seconds are all needed. The failing cases break one condition each, and the last one misses
    // the hour by a second.
    const Case cases[] {
        {PayKind::Daily, 2, 8, 3600, true},   {PayKind::Fixed, 2, 8, 3600, true},
        {PayKind::Hourly, 2, 8, 36000, false}, {PayKind::Daily, 0, 8, 36000, false},
        {PayKind::Daily, -1, 8, 36000, false}, {PayKind::Daily, 2, 0, 36000, false},
        {PayKind::Fixed, 2, -8, 36000, false}, {PayKind::Daily, 2, 8, 3599, false},
    };
    for (const Case &c : cases) {
        Project project;
        project.pay = c.pay;
        project.budgetDays = c.budgetDays;
        project.hoursPerDay = c.hoursPerDay;
        EXPECT_EQ(JobsCard::jobOf(project, c.seconds).has_value(), c.job)
            << payKindText(c.pay).toStdString() << " " << c.budgetDays << " " << c.hoursPerDay << " " << c.seconds;
    }
    Project logo;
    logo.pay = PayKind::Daily;
    logo.budgetDays = 2;
    logo.hoursPerDay = 6;
    const JobsCard::Job job = *JobsCard::jobOf(logo, 9 * 3600);
    EXPECT_DOUBLE_EQ(job.sold, 2);
    // 9 hours at 6 a day make 1.5 days, and (1.5 − 2) / 2 is a quarter less than sold.
    EXPECT_DOUBLE_EQ(job.real, 1.5);
    EXPECT_DOUBLE_EQ(job.difference(), -0.25);
}

TEST(Jobs, TermsOfTheClientButBudgetOfTheProject)
{
    JobsFixture f;
    const Client hourlyClient = f.addClient(PayKind::Hourly, 8);
    const Client dailyClient = f.addClient(PayKind::Daily, 5);
    // Each project has the opposite pay to its client, so the result shows whose terms are used.
    const Project dailyFollowingHourly = f.addProject(QStringLiteral("A"), PayKind::Daily, 3);
    const Project hourlyFollowingDaily = f.addProject(QStringLiteral("B"), PayKind::Hourly, 4);
    f.changeProject(dailyFollowingHourly.id, [&](Project &p) { p.clientID = hourlyClient.id; });
    f.changeProject(hourlyFollowingDaily.id, [&](Project &p) { p.clientID = dailyClient.id; });
    f.addSession(dailyFollowingHourly.id, f.day(2), 10 * 3600);
    f.addSession(hourlyFollowingDaily.id, f.day(2), 10 * 3600);

    const QList<JobsCard::Job> jobs =
        JobsCard::jobs(*f.store, {dailyFollowingHourly.id, hourlyFollowingDaily.id, QUuid::createUuid()});
    // A falls out because its client pays by the hour, while B becomes a job through its client's
    // daily pay.
    ASSERT_EQ(names(jobs), QStringList {QStringLiteral("B")});
    // The days sold come from the project's own budget.
    EXPECT_DOUBLE_EQ(jobs[0].sold, 4);
    EXPECT_DOUBLE_EQ(jobs[0].real, 2); // ten hours at the client's five a day

    // Not following the client any more: back on its own hourly terms, so no job.
    f.changeProject(hourlyFollowingDaily.id, [](Project &p) { p.followsClientRate = false; });
    EXPECT_TRUE(JobsCard::jobs(*f.store, {hourlyFollowingDaily.id}).isEmpty());
}

TEST(Jobs, LatestWorkedFirstTiesInGivenOrderArchivedIncluded)
{
    JobsFixture f;
    const Project a = f.addProject(QStringLiteral("A"), PayKind::Daily, 1);
    const Project b = f.addProject(QStringLiteral("B"), PayKind::Fixed, 1);
    const Project c = f.addProject(QStringLiteral("C"), PayKind::Daily, 1);
    const Project d = f.addProject(QStringLiteral("D"), PayKind::Daily, 1);
    f.store->archive(d.id);
    f.addSession(a.id, f.day(5), 3600);
    // Added later but worked earlier, so the order has to go by the latest date and not by the
    // last session added.
    f.addSession(a.id, f.day(2), 3600);
    f.addSession(b.id, f.day(9), 3600);
    f.addSession(c.id, f.day(5), 3600);
    // Two hours do not move D up; only the date counts.
    f.addSession(d.id, f.day(3), 7200);
    EXPECT_EQ(names(JobsCard::jobs(*f.store, {a.id, b.id, c.id, d.id})), QStringList({"B", "A", "C", "D"}));
    // A and C were both last worked on day 5, so they swap with the order of the ids while B and D
    // keep their places.
    EXPECT_EQ(names(JobsCard::jobs(*f.store, {d.id, c.id, b.id, a.id})), QStringList({"B", "C", "A", "D"}));
}

QStringList rowTexts(const QWidget *row)
{
    // The full text is read because a long name may be shown shortened. A label missing under its
    // name would be a null pointer here, so the row must contain all four.
    return {row->findChild<ElidingLabel *>(QStringLiteral("name"))->fullText(),
            row->findChild<QLabel *>(QStringLiteral("sold"))->text(),
            row->findChild<QLabel *>(QStringLiteral("real"))->text(),
            row->findChild<QLabel *>(QStringLiteral("change"))->text()};
}

QList<QWidget *> rows(const JobsCard &card)
{
    // A card without jobs has no content, which counts as no rows.
    return card.content() ? card.content()->findChildren<QWidget *>(QStringLiteral("job")) : QList<QWidget *> {};
}

TEST(JobsCardView, AbsentUntilAProjectIsAJobThenFollowsTheStore)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    JobsFixture f;
    // Declared after the fixture, so the page and the card it owns are destroyed before the store
    // the card follows.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    const Project hourly = f.addProject(QStringLiteral("Hourly"), PayKind::Hourly, 3);
    const Project logo = f.addProject(QStringLiteral("Logo & mark <b>"), PayKind::Daily, 2);
    f.addSession(hourly.id, f.day(2), 36000);
    // One second short of an hour, so neither project is a job yet.
    f.addSession(logo.id, f.day(2), 3599);
    auto *card = new JobsCard(f.store.get(), {hourly.id, logo.id});
    layout->addWidget(card);
    page.show();
    EXPECT_TRUE(card->isHidden());
    EXPECT_EQ(card->summaryLabel(), nullptr);
    EXPECT_EQ(card->sizeHint().height() > 0 && card->isVisible(), false);

    // Brings the total to 75600 seconds, which is 21 hours or 2.625 days of eight hours. Against 2
    // days sold that is 31.25% more.
    f.addSession(logo.id, f.day(3), 20 * 3600 + 1);
    // On screen, the card follows the store once the change's turn is over.
    QCoreApplication::processEvents();
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->summaryLabel()->text(),
              QStringLiteral("On average your jobs take 31% longer than sold (1 job). Worth adding to your next quote."));
    const QList<QWidget *> shown = rows(*card);
    ASSERT_EQ(shown.size(), 1);
    // The name appears with its ampersand and tag as typed, not as markup.
    EXPECT_EQ(rowTexts(shown[0]), QStringList({"Logo & mark <b>", "2 d sold", "2.6 d real", "+31%"}));
    const auto *change = shown[0]->findChild<QLabel *>(QStringLiteral("change"));
    // Longer than sold is marked with this palette colour; the test further down checks that a job
    // exactly as sold is not.
    EXPECT_EQ(change->palette().color(QPalette::WindowText), projectColour(2, appearanceOf(card->palette())));

    // With the sessions gone no project is a job any more, so the card has to hide again.
    f.store->update([](Database &db) { db.sessions.clear(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(card->isHidden());
}

TEST(JobsCardView, ListsSixButCountsAll)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    JobsFixture f;
    QList<QUuid> ids;
    for (int i = 0; i < 8; ++i) {
        const Project job = f.addProject(QStringLiteral("Job %1").arg(i), PayKind::Fixed, 1);
        // Job i ends on day i + 1 with a day's worth of work: exactly as sold.
        f.addSession(job.id, f.day(i + 1), 8 * 3600);
        ids.append(job.id);
    }
    JobsCard card(f.store.get(), ids);
    EXPECT_EQ(card.summaryLabel()->text(), QStringLiteral("Your jobs take about as long as you sell them (8 jobs)."));
    const QList<QWidget *> shown = rows(card);
    // The list is cut to its limit after sorting, while the summary above still counts all 8.
    ASSERT_EQ(shown.size(), JobsCard::listedJobs);
    EXPECT_EQ(rowTexts(shown[0]), QStringList({"Job 7", "1 d sold", "1 d real", "0%"}));
    // Days 8 down to 3 are listed, so the sixth row is Job 2, and the two oldest jobs are left
    // out.
    EXPECT_EQ(rowTexts(shown[5])[0], QStringLiteral("Job 2"));
    const auto *change = shown[0]->findChild<QLabel *>(QStringLiteral("change"));
    EXPECT_NE(change->palette().color(QPalette::WindowText), projectColour(2, appearanceOf(card.palette())));
}

// Draws the card with sample data into the test home, for a look by eye.
TEST(JobsCardView, Render)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    JobsFixture f;
    struct Sample { const char *name; PayKind pay; double budget; double hours; int day; };
    QList<QUuid> ids;
    // In days of eight hours these are 11.5 of 10, 1.625 of 2, 5.5 of 6 and 1.0625 of 1, so the
    // picture shows jobs both over and under. One name is long enough to test the row's space.
    for (const Sample &s : {Sample {"Harbour site & shop", PayKind::Fixed, 10, 92, 12},
                            Sample {"Logo for the bakery on the corner with a rather long name", PayKind::Daily, 2, 13, 10},
                            Sample {"Book layout", PayKind::Daily, 6, 44, 8}, Sample {"Poster", PayKind::Fixed, 1, 8.5, 5}}) {
        const Project p = f.addProject(QString::fromUtf8(s.name), s.pay, s.budget);
        f.addSession(p.id, f.day(s.day), s.hours * 3600);
        ids.append(p.id);
    }
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    // The layout hands the card to the page, which deletes it.
    layout->addWidget(new JobsCard(f.store.get(), ids));
    // The width is fixed and the height follows the content, so the picture has no empty space
    // below the card.
    page.resize(560, page.sizeHint().height());
    page.show();
    EXPECT_TRUE(page.grab().save(QDir(testHome()).filePath(QStringLiteral("jobs-card.png"))));
}

} // namespace
} // namespace wl::test
