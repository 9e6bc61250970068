/*
 * Checks how a finished project's sheet compares worked with planned time, how its buttons act on
 * the store, and how the headline figure follows a setting. The sheet tests put a project and its
 * sessions into a fixture's store. They then read the result either from ProjectOutcome with the
 * static sentence and rows functions, or from the labels of a built sheet. Projects are held as
 * copies, so after a change by id they are read from the store again before an outcome is
 * computed. The headline tests instead share one settings object between two widgets.
 */
#include "PagesFixture.h"
#include "TestSupport.h"

#include "lists/FinishSheet.h"
#include "lists/HeadlineNumber.h"
#include "look/SegmentedPicker.h"
#include "look/CapsuleButton.h"
#include "platform/sim/SimServices.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// The input for one project. The pay kind decides whether the amount is the whole fee or the rate
// of a day, and the expected texts count eight worked hours as a day.
struct Job
{
    PayKind pay;
    double amount; // fee or day rate
    double plannedDays;
    double workedHours;
};

Project addJob(PagesFixture &f, const Job &job)
{
    // The rate of 0 is only a placeholder, as the change below sets the pay and its amounts.
    const Project project = f.addProject(QStringLiteral("Brochure"), 0);
    f.changeProject(project.id, [&](Project &p) {
        p.pay = job.pay;
        p.budgetDays = job.plannedDays;
        // The amount goes into the field that belongs to the pay: a fixed 5000 becomes the whole
        // budget, a daily 500 the rate of one day.
        if (job.pay == PayKind::Fixed) {
            p.budgetTotal = job.amount;
        } else {
            p.dayRate = job.amount;
        }
    });
    // Whole working days of eight hours, one a day, then the rest.
    double left = job.workedHours;
    // 39.68 hours give four sessions of 8 and one of 7.68. The last pass subtracts exactly what is
    // left, so the loop ends at 0 despite the fractions, and 0 hours add no session. The sessions
    // start on 1 January and must fit into that month.
    for (int day = 1; left > 0; ++day) {
        const double hours = std::min(8.0, left);
        f.addSession(project.id, f.at(1, day, 9), hours);
        left -= hours;
    }
    // The local copy was taken before the change and lacks the new pay and budget, so the stored
    // project is returned.
    return *f.store->project(project.id);
}

TEST(FinishSheet, FixedAndDailyJobsAgainstTheirPlan)
{
    struct Case
    {
        Job job;
        QString title, number, sentence;
        // Label and value joined by an equals sign. An empty list leaves the rows of that case
        // unchecked.
        QStringList rows;
    };
    // Off plan, the number is the difference in days times the value of a planned day: 4.9 of 5
    // days at €1,000 gives +€100, and 12 of 10 days at €500 gives −€1,000. On plan, it is the
    // whole fee or the agreed total. The earnings per day divide that total by the days worked, as
    // in 5000 / 4.9 = 1020.
    const QList<Case> cases {
        {{PayKind::Fixed, 5000, 5, 40}, QStringLiteral("Well done!"), QStringLiteral("€5,000"),
         QStringLiteral("You finished in 5 days, right on the 5 days you planned."),
         {QStringLiteral("Fixed fee=€5,000.00"), QStringLiteral("Planned=5 days"), QStringLiteral("Worked=5 days · 40:00"),
          QStringLiteral("Earned per day=€1,000.00")}},
        // 4.96 of 5 days is on plan.
        {{PayKind::Fixed, 5000, 5, 39.68}, QStringLiteral("Well done!"), QStringLiteral("€5,000"),
         QStringLiteral("You finished in 5 days, right on the 5 days you planned."), {}},
        {{PayKind::Fixed, 5000, 5, 32}, QStringLiteral("Well done!"), QStringLiteral("+€1,000"),
         QStringLiteral("You finished in 4 days instead of the 5 you planned, so each day earned €1,250 instead of €1,000."),
         {}},
        // 4.9 of 5 days is not.
        {{PayKind::Fixed, 5000, 5, 39.2}, QStringLiteral("Well done!"), QStringLiteral("+€100"),
         QStringLiteral("You finished in 4.9 days instead of the 5 you planned, so each day earned €1,020 instead of €1,000."),
         {}},
        {{PayKind::Fixed, 5000, 5, 48}, QStringLiteral("Finished!"), QStringLiteral("−€1,000"),
         QStringLiteral("It took 6 days instead of the 5 you planned, so each day earned €833 instead of €1,000."), {}},
        {{PayKind::Daily, 500, 10, 96}, QStringLiteral("Finished!"), QStringLiteral("−€1,000"),
         QStringLiteral("It took 12 days instead of the 10 agreed. Those extra 2 days are worth €1,000 at your day rate, so "
                        "it may be worth billing them."),
         {QStringLiteral("Day rate=€500.00"), QStringLiteral("Agreed=10 days · €5,000.00"),
          QStringLiteral("Worked=12 days · 96:00"), QStringLiteral("Earned per day=€416.67")}},
        {{PayKind::Daily, 500, 10, 64}, QStringLiteral("Well done!"), QStringLiteral("+€1,000"),
         QStringLiteral("You finished in 8 days instead of the 10 agreed. Billing the agreed days, each day worked earned €625."),
         {}},
        {{PayKind::Daily, 500, 10, 80}, QStringLiteral("Well done!"), QStringLiteral("€5,000"),
         QStringLiteral("You finished in 10 days, right on the 10 days agreed."), {}},
    };
    for (const Case &c : cases) {
        // A fresh fixture for each case keeps the sessions of earlier cases out of the store.
        PagesFixture f;
        const Project project = addJob(f, c.job);
        f.store->archive(project.id);
        FinishSheet sheet(f.store.get(), project.id);
        // Names the case by its sentence when one of the checks below fails.
        SCOPED_TRACE(c.sentence.toStdString());
        EXPECT_EQ(sheet.titleLabel()->text(), c.title);
        EXPECT_EQ(sheet.numberLabel()->text(), c.number);
        // The sentence is built apart from the sheet, from the project as it was before archiving,
        // so it must not depend on the archived state.
        EXPECT_EQ(plainText(FinishSheet::sentence(*f.store, ProjectOutcome(project, *f.store))), c.sentence);
        if (!c.rows.isEmpty()) {
            QStringList rows;
            for (const auto &[label, value] : sheet.shownRows()) {
                rows.append(label + QLatin1Char('=') + value);
            }
            EXPECT_EQ(rows, c.rows);
        }
    }
}

// Covers projects with nothing to compare against: the plan kind is none, and the sentence falls
// back to the hours and the dates of the first and last session.
TEST(FinishSheet, WithoutAPlanSaysTheHoursAndShowsTheRate)
{
    PagesFixture f;
    const Project hourly = f.addProject(QStringLiteral("Site"), 80);
    f.addSession(hourly.id, f.at(2, 2, 9), 3);
    f.addSession(hourly.id, f.at(2, 5, 9), 2);
    const ProjectOutcome outcome(hourly, *f.store);
    EXPECT_EQ(outcome.plan.kind, ProjectOutcome::PlanKind::none);
    // 3 and 2 hours at €80.
    EXPECT_DOUBLE_EQ(outcome.earned, 400);
    EXPECT_EQ(plainText(FinishSheet::sentence(*f.store, outcome)), QStringLiteral("You worked 5.0 h on it, between 2 Feb and 5 Feb."));
    const auto rows = FinishSheet::rows(*f.store, outcome);
    // Rows are looked up by position, so a row added at the top shifts these checks.
    EXPECT_EQ(rows.at(0), qMakePair(QStringLiteral("Rate"), QStringLiteral("€80.00 / hour")));
    EXPECT_EQ(rows.at(2), qMakePair(QStringLiteral("From – to"), QStringLiteral("2 Feb – 5 Feb")));

    // A fixed fee without planned days: earned per hour from 30 minutes on.
    const Project fee = f.addProject(QStringLiteral("Poster"), 0);
    f.changeProject(fee.id, [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 600;
    });
    // A fixed fee counts as earned in full before any session, and the sentence then leaves out
    // the dates.
    EXPECT_EQ(ProjectOutcome(*f.store->project(fee.id), *f.store).earned, 600);
    EXPECT_EQ(plainText(FinishSheet::sentence(*f.store, ProjectOutcome(*f.store->project(fee.id), *f.store))),
              QStringLiteral("You worked 0.0 h on it."));
    f.addSession(fee.id, f.at(2, 9, 9), 2);
    // €600 over 2 hours. The row takes the first place once enough time is worked.
    EXPECT_EQ(FinishSheet::rows(*f.store, ProjectOutcome(*f.store->project(fee.id), *f.store)).at(0),
              qMakePair(QStringLiteral("Earned per hour"), QStringLiteral("€300.00")));
    const Project short_ = f.addProject(QStringLiteral("Flyer"), 0);
    f.changeProject(short_.id, [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 600;
    });
    // Twenty minutes is under the half hour, so the hourly row is left out and the worked time
    // moves up to the first place.
    f.addSession(short_.id, f.at(2, 10, 9), 1.0 / 3);
    EXPECT_EQ(FinishSheet::rows(*f.store, ProjectOutcome(*f.store->project(short_.id), *f.store)).at(0).first,
              QStringLiteral("Worked"));
    // A daily project without sessions earns nothing and has no plan.
    const Project daily = addJob(f, {PayKind::Daily, 500, 10, 0});
    const ProjectOutcome idle(daily, *f.store);
    // The 10 agreed days at €500 count neither as a plan nor as earnings until something is
    // worked.
    EXPECT_EQ(idle.plan.kind, ProjectOutcome::PlanKind::none);
    EXPECT_EQ(idle.earned, 0);
}

TEST(FinishSheet, NamesAndCurrencyNeverBecomeMarkup)
{
    PagesFixture f;
    // The currency holds both an HTML tag and the ** that marks bold text in a pattern, so it
    // would show if inserted values were parsed as either.
    f.store->update([](Database &db) { db.preferences.currency = QStringLiteral("<a href='x'>**"); });
    const Project project = addJob(f, {PayKind::Fixed, 5000, 5, 32});
    FinishSheet sheet(f.store.get(), project.id);
    const QList<TextRun> runs = FinishSheet::sentence(*f.store, ProjectOutcome(project, *f.store));
    // 32 hours are 4 days, and 5000 / 4 is 1,250. The asterisks stay in the text of the run and do
    // not end it early.
    const QList<TextRun> bold {{QStringLiteral("4 days"), true},
                               {QStringLiteral("<a href='x'>**1,250"), true}};
    QList<TextRun> shownBold;
    for (const TextRun &run : runs) {
        if (run.bold) {
            shownBold.append(run);
        }
    }
    EXPECT_EQ(shownBold, bold);
    // The label takes rich text, so the tag has to arrive there escaped.
    EXPECT_FALSE(sheet.sentenceLabel()->text().contains(QStringLiteral("<a ")));
    EXPECT_TRUE(sheet.sentenceLabel()->text().contains(QStringLiteral("&lt;a href=")));
    // The first argument is itself a placeholder. It has to stay as it is, which fails if
    // arguments are filled in one after another over the whole text.
    EXPECT_EQ(boldRuns(QStringLiteral("%1 and **%2**"), {QStringLiteral("%2"), QStringLiteral("x")}),
              (QList<TextRun> {{QStringLiteral("%2 and "), false}, {QStringLiteral("x"), true}}));
}

TEST(FinishSheet, KeepOpenUnarchivesAndDoneLeavesItArchived)
{
    PagesFixture f;
    // Both sheets share this recorder, so the single entry expected below also shows that the Done
    // button performs nothing.
    SimHaptics haptics;
    const Project project = addJob(f, {PayKind::Fixed, 5000, 5, 40});
    f.store->archive(project.id);
    FinishSheet sheet(f.store.get(), project.id, &haptics);
    sheet.show();
    EXPECT_TRUE(sheet.keepOpenButton()->isVisible());
    sheet.doneButton()->click();
    EXPECT_TRUE(f.store->project(project.id)->archived);

    FinishSheet again(f.store.get(), project.id, &haptics);
    again.show();
    again.keepOpenButton()->click();
    // Keeping the project open takes it out of the archive, gives one haptic and closes the sheet.
    EXPECT_FALSE(f.store->project(project.id)->archived);
    EXPECT_EQ(haptics.performed(), QStringList {QStringLiteral("alignment")});
    EXPECT_FALSE(again.isVisible());

    // Unarchived elsewhere: the button stays in place, invisible; deleted: nothing shows.
    FinishSheet open(f.store.get(), project.id);
    open.show();
    // The button must still exist here, since it is dereferenced; only its visibility is off.
    EXPECT_FALSE(open.keepOpenButton()->isVisible());
    f.store->deleteProject(project.id);
    // Checked right after the deletion with no events processed, so the sheet has to drop its
    // content within the store's change.
    EXPECT_EQ(open.titleLabel(), nullptr);
}

TEST(FinishSheet, IsFourHundredWideWhateverItsContent)
{
    PagesFixture f;
    // 80 hours are exactly the 10 agreed days, so the sheet shows its on-plan text.
    const Project project = addJob(f, {PayKind::Daily, 600, 10, 80});
    f.store->archive(project.id);
    FinishSheet sheet(f.store.get(), project.id);
    sheet.show();
    EXPECT_EQ(sheet.width(), FinishSheet::sheetWidth);
    EXPECT_TRUE(sheet.grab().save(QDir(testHome()).filePath(QStringLiteral("finish-sheet.png"))));
    // Rebuilt on a change of the store, it keeps its width.
    f.changeProject(project.id, [](Project &p) { p.dayRate = 650; });
    EXPECT_EQ(sheet.width(), FinishSheet::sheetWidth);
}

TEST(FinishSheet, DaysTextSingularWhenTheNumberReadsOne)
{
    // The word follows the rounded number: 0.96 and 1.04 both read 1 and take the singular, while
    // 1.06 reads 1.1 and takes the plural.
    for (const auto &[days, text] : std::initializer_list<std::pair<double, QString>> {
             {0.96, QStringLiteral("1 day")}, {1.04, QStringLiteral("1 day")}, {0, QStringLiteral("0 days")},
             {2.5, QStringLiteral("2.5 days")}, {1.06, QStringLiteral("1.1 days")}}) {
        EXPECT_EQ(FinishSheet::daysText(days), text) << days;
    }
}

TEST(HeadlineNumber, ChoiceIsStoredAndTheSubLineKeepsItsOrder)
{
    PagesFixture f;
    // 43500 seconds are 12 hours and 5 minutes, shown as 12:05.
    const HeadlineNumber::Figures figures {QStringLiteral("€1,250.00"), 43500, 1.5,
                                           QStringLiteral("this month · today 1:10 · this week 4:30")};
    // A stored text that names no headline falls back to money.
    f.settings.setValue(headlineKey, QStringLiteral("Weekly"));
    HeadlineNumber number(&f.settings);
    number.setFigures(figures);
    EXPECT_EQ(number.bigLabel()->text(), QStringLiteral("€1,250.00"));
    // The sub line lists the figures that are not shown big, in the order money, time, days, and
    // then the detail text. Picking time puts money back in front.
    EXPECT_EQ(number.subLine()->text(), QStringLiteral("12:05 · 1.5 days · this month · today 1:10 · this week 4:30"));

    number.picker()->segments().at(1)->click();
    EXPECT_EQ(f.settings.stringValue(headlineKey), QStringLiteral("Time"));
    EXPECT_EQ(number.bigLabel()->text(), QStringLiteral("12:05"));
    EXPECT_EQ(number.subLine()->text(), QStringLiteral("€1,250.00 · 1.5 days · this month · today 1:10 · this week 4:30"));

    // Every headline follows the one setting.
    HeadlineNumber other(&f.settings);
    // With no detail given, the sub line ends after the last figure, without a trailing separator.
    other.setFigures({QStringLiteral("€0.00"), 0, 1, {}});
    EXPECT_EQ(other.bigLabel()->text(), QStringLiteral("0:00"));
    // The choice is set on one widget and read from the other, which has to pick it up through the
    // settings both were built with.
    number.setChoice(Headline::days);
    EXPECT_EQ(other.bigLabel()->text(), QStringLiteral("1.0 day"));
    EXPECT_EQ(other.subLine()->text(), QStringLiteral("€0.00 · 0:00"));
    for (const auto &[text, headline] : std::initializer_list<std::pair<QString, Headline>> {
             {QStringLiteral("Money"), Headline::money}, {QStringLiteral("Days"), Headline::days},
             {QStringLiteral("days"), Headline::money}, {QString(), Headline::money}}) {
        // The match is exact in case: "Days" is known, while "days" falls back to money.
        EXPECT_EQ(headlineFromRawValue(text), headline);
    }
}

} // namespace
} // namespace wl::test
