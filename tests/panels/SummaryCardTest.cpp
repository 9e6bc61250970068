/*
 * Tests the card shown when a sitting ends, along with the table of projects and the phase
 * question it can hold. Summaries are set on the tracker by hand and shown through a PromptView,
 * so the figures are free to differ from what the store has recorded. The money and heading
 * functions are also called directly, without a card. The second fixture builds on the first and
 * adds a project with phases and one filed session, which the phase chips then move.
 */
#include "PanelFixture.h"

#include "look/CapsuleButton.h"
#include "panels/PhaseQuestion.h"
#include "panels/PromptView.h"
#include "panels/SittingTable.h"
#include "panels/SummaryCard.h"

#include "datastore/Client.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace wl::test {

class SummaryCardTest : public PanelTest
{
protected:
    // The summary must be on the tracker before the view is built. A further call replaces the
    // view, so earlier card pointers are not to be used after it.
    SummaryCard *show(const RunSummary &summary)
    {
        tracker->setSummary(summary);
        view = std::make_unique<PromptView>(context);
        return qobject_cast<SummaryCard *>(view->card());
    }

    QUuid projectWith(const QString &name, const std::function<void(Project &)> &terms)
    {
        const QUuid id = addProject(name);
        store->updateProject(id, terms);
        return id;
    }

    QString text(QWidget *card, const QString &name) const
    {
        const auto *label = card->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<PromptView> view;
};

// Money is today's seconds, the third value of a line, times the project's hourly rate. Daily and
// fixed terms are first turned into an hourly rate, and a project that follows its client takes
// the client's.
TEST_F(SummaryCardTest, MoneyTodayUsesEachProjectsEffectiveRate)
{
    const QUuid hourly = projectWith(QStringLiteral("Hourly"), [](Project &p) { p.rate = 80; });
    // Zero hours per day leaves no divisor for an hourly rate; the expected result is 0 rather
    // than an infinite amount. The fixed project below does the same with zero budget days.
    const QUuid daily = projectWith(QStringLiteral("Daily"), [](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 400;
        p.hoursPerDay = 0;
    });
    const QUuid fixed = projectWith(QStringLiteral("Fixed"), [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 1000;
        p.budgetDays = 0;
    });
    const Client client = store->addClient(QStringLiteral("Acme"));
    // The local client is a separate const object, so the terms have to be written to the record
    // in the database, found by its id.
    store->update([&](Database &db) {
        for (Client &c : db.clients) {
            if (c.id == client.id) {
                c.pay = PayKind::Daily;
                c.dayRate = 480;
                c.hoursPerDay = 8;
                c.hasRate = true;
            }
        }
    });
    const QUuid following = projectWith(QStringLiteral("Following"), [&](Project &p) {
        // A rate of 1000 would stand out if it were used by mistake; the client's 480 over 8 hours
        // gives 60.
        p.rate = 1000;
        p.clientID = client.id;
        p.followsClientRate = true;
    });

    struct Case
    {
        QList<RunSummary::Line> lines;
        double money;
    };
    // Half an hour at 80 makes 40. The unknown id adds nothing, so its hour beside one hour at 80
    // still makes 80. The last case has 60 in the second value but 0 today, and earns 0, which
    // shows that the second value plays no part.
    const Case cases[] = {
        {{{hourly, 60, 1800}}, 40},
        {{{daily, 60, 3600}}, 0},
        {{{fixed, 60, 3600}}, 0},
        {{{following, 60, 3600}}, 60},
        {{{QUuid::createUuid(), 60, 3600}, {hourly, 60, 3600}}, 80},
        {{{hourly, 60, 0}}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(SittingTable::moneyToday(*store, c.lines), c.money);
    }

    SittingTable earning(store.get(), {{hourly, 60, 1800}});
    EXPECT_EQ(text(&earning, QStringLiteral("moneyToday")), store->money(40));
    // With a zero rate the amount is 0, and the table leaves out both the label and its divider
    // instead of showing a zero sum.
    SittingTable nothing(store.get(), {{daily, 60, 1800}});
    EXPECT_EQ(text(&nothing, QStringLiteral("moneyToday")), QStringLiteral("<none>"));
    EXPECT_FALSE(nothing.findChild<QWidget *>(QStringLiteral("moneyDivider")));
}

TEST_F(SummaryCardTest, TheSentenceNamesOneProjectOrCountsThem)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QUuid deck = addProject(QStringLiteral("Deck"));
    SummaryCard *card = show(RunSummary {{{poster, 600, 900}}, poster, std::nullopt});
    EXPECT_EQ(text(card, QStringLiteral("greeting")), QStringLiteral("Nice work"));
    EXPECT_EQ(text(card, QStringLiteral("sentence")), QStringLiteral("You stopped working on Poster."));
    EXPECT_EQ(card->findChildren<QLabel *>(QStringLiteral("projectName")).size(), 1);

    // The name is trimmed and cut at the first space: "  Ada Lovelace " greets as "Ada". Without a
    // name, as above, the greeting has no comma either.
    settings->setValue(QStringLiteral("userName"), QStringLiteral("  Ada Lovelace "));
    // The count comes from the lines, so the unknown project is included and the sentence says 3.
    card = show(RunSummary {{{poster, 600, 900}, {deck, 300, 300}, {QUuid::createUuid(), 60, 60}}, poster,
                            std::nullopt});
    EXPECT_EQ(text(card, QStringLiteral("greeting")), QStringLiteral("Nice work, Ada"));
    EXPECT_EQ(text(card, QStringLiteral("sentence")), QStringLiteral("You worked on 3 projects this sitting."));
    // A deleted project keeps its row with an empty name.
    EXPECT_EQ(card->findChildren<QLabel *>(QStringLiteral("projectName")).last()->text(), QString());

    const QUuid gone = QUuid::createUuid();
    // The summary does carry a phase ask here, but its project is not in the store, so the card
    // shows no question.
    card = show(RunSummary {{{gone, 600, 900}}, gone, PhaseAsk {gone, {}, 120, std::nullopt}});
    EXPECT_EQ(text(card, QStringLiteral("sentence")), QStringLiteral("You stopped working on your project."));
    EXPECT_FALSE(card->phaseQuestion());
}

TEST_F(SummaryCardTest, ReturnAndEscapeCloseWithoutHaptic)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SummaryCard *card = show(RunSummary {{{poster, 600, 900}}, poster, std::nullopt});
        QTest::keyClick(card, key);
        EXPECT_FALSE(tracker->summary());
    }
    show(RunSummary {{{poster, 600, 900}}, poster, std::nullopt})->closeButton()->click();
    EXPECT_FALSE(tracker->summary());
    // Checked once at the end, so it covers both keys and the close button.
    EXPECT_TRUE(haptics().isEmpty());
}

// Poster lists Design with sub-phases Sketch (with time) and Polish (none), then Print.
class PhaseQuestionTest : public SummaryCardTest
{
protected:
    // The phases go into the database first and are then listed on the project. The session is
    // added without a phase and filed under Sketch afterwards, which gives Sketch its time; its id
    // is kept so that an ask can name it.
    void SetUp() override
    {
        poster = addProject(QStringLiteral("Poster"));
        design = addPhase(QStringLiteral("Design"), std::nullopt, 2);
        sketch = addPhase(QStringLiteral("Sketch"), design, 3);
        polish = addPhase(QStringLiteral("Polish"), design, -4);
        print = addPhase(QStringLiteral("Print"), std::nullopt, 5);
        store->updateProject(poster, [&](Project &p) {
            for (const QUuid &id : {design, sketch, polish, print}) {
                p.phases.append(ProjectPhase {id, 0});
            }
        });
        addSession(poster, start.addSecs(-3600), 600, photoshop.bundleID);
        store->update([&](Database &db) { db.sessions.last().phaseID = sketch; });
        session = store->db().sessions.last().id;
    }

    // Adds the phase to the database only. It belongs to no project until its id is appended to
    // that project's phases.
    QUuid addPhase(const QString &name, const std::optional<QUuid> &parent, int color)
    {
        Phase phase;
        phase.id = QUuid::createUuid();
        phase.name = name;
        phase.parentID = parent;
        phase.color = color;
        store->update([&](Database &db) { db.phases.append(phase); });
        return phase.id;
    }

    // Marks the chosen chip with "*", so one list comparison checks names, order and checkmark
    // together.
    QStringList chipNames(PhaseQuestion *question) const
    {
        QStringList result;
        for (QAbstractButton *chip : question->chips()) {
            result.append(chip->text() + (chip->property("chosen").toBool() ? QStringLiteral("*") : QString()));
        }
        return result;
    }

    // The seconds feed the heading alone; the 600 and 900 of the summary line are unrelated. The
    // ask names the one session that an answer will refile.
    PhaseQuestion *ask(double seconds)
    {
        SummaryCard *card = show(RunSummary {{{poster, 600, 900}}, poster, PhaseAsk {poster, {session}, seconds, {}}});
        return card->phaseQuestion();
    }

    QUuid poster, design, sketch, polish, print, session;
};

TEST_F(PhaseQuestionTest, HeadingsBeforeAndAfterAnAnswer)
{
    // Below a minute the heading shows seconds; 3900 is one hour and 300 seconds, shown as "1 h 05
    // m" with the minutes padded to two digits.
    const std::pair<double, QString> cases[] = {{45, QStringLiteral("Which phase was this 45 s?")},
                                                {3900, QStringLiteral("Which phase was this 1 h 05 m?")}};
    for (const auto &[seconds, heading] : cases) {
        EXPECT_EQ(PhaseQuestion::heading(*store, PhaseAsk {poster, {}, seconds, {}}), heading);
    }
    // With an answer set, the heading drops the duration and names the phase after its parent. An
    // id that matches no phase leaves the name empty.
    EXPECT_EQ(PhaseQuestion::heading(*store, PhaseAsk {poster, {}, 60, polish}), QStringLiteral("Filed under Design · Polish"));
    EXPECT_EQ(PhaseQuestion::heading(*store, PhaseAsk {poster, {}, 60, QUuid::createUuid()}), QStringLiteral("Filed under "));
}

TEST_F(PhaseQuestionTest, ChipsFileTheSessionsAndMoveTheCheckmark)
{
    PhaseQuestion *question = ask(600);
    ASSERT_NE(question, nullptr);
    // Polish has no chip because it is a sub-phase without time. Print has no time either, but
    // top-level phases are listed regardless.
    EXPECT_EQ(chipNames(question), (QStringList {QStringLiteral("Design"), QStringLiteral("Sketch"), QStringLiteral("Print")}));

    // Index 2 is Print. One click has three effects: the session moves, the phase becomes the
    // project's current one, and the answer is stored on the ask, which keeps the summary open.
    question->chips().at(2)->click();
    EXPECT_EQ(store->db().sessions.last().phaseID, print);
    EXPECT_EQ(store->project(poster)->currentPhaseID, print);
    EXPECT_EQ(tracker->summary()->phaseAsk->answer, print);
    EXPECT_EQ(haptics(), QStringList {QStringLiteral("alignment")});

    // The card stays, rebuilt with the answer. Sketch lost its only session to Print; a
    // sub-phase without time keeps its chip while it is the answer.
    tracker->answerPhase(polish);
    // Taken from the view again, since answering rebuilt the card and the earlier question pointer
    // must not be used.
    auto *card = qobject_cast<SummaryCard *>(view->card());
    ASSERT_TRUE(card && card->phaseQuestion());
    EXPECT_EQ(chipNames(card->phaseQuestion()),
              (QStringList {QStringLiteral("Design"), QStringLiteral("Polish*"), QStringLiteral("Print")}));
    EXPECT_EQ(card->phaseQuestion()->findChild<QLabel *>(QStringLiteral("phaseHeading"))->text(),
              QStringLiteral("Filed under Design · Polish"));
}

} // namespace wl::test
