/*
 * Checks the card that splits a project's time into the work before the first feedback round and
 * one line per round. Each test fills a store through the fixture's helpers, builds a card on it,
 * then drives the card by clicks or direct calls and reads back its widgets and the store. The
 * card writes its edits to the store, and its lines follow the store, also after an undo. Tests
 * that undo call settle() once their setup is done, so that only the edit under test is taken
 * back.
 */
#include "TestSupport.h"

#include "projectpage/RoundsBar.h"
#include "projectpage/RoundsCard.h"
#include "projectpage/RoundsLine.h"

#include "datastore/Store.h"
#include "look/Palette.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl {
namespace {

// A store in a private folder, the clock on Wednesday 4 March 2026 at 12:00 UTC,
// and one hourly project without rounds.
class RoundsCardTest : public ::testing::Test
{
protected:
    RoundsCardTest()
    {
        // The expected texts hold English day names and decimals, so the default locale is fixed
        // before a card is built. m_locale already holds the earlier default, as members are
        // initialised before this body runs.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        clock.set(at(4, 12));
        store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
        projectID = store->addProject().id;
        store->renameProject(projectID, QStringLiteral("Harbour site"));
    }
    ~RoundsCardTest() override { QLocale::setDefault(m_locale); }

    static QDateTime at(int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
    }
    void addSession(const QDateTime &start, double hours)
    {
        store->update([&](Database &db) {
            Session session;
            session.id = QUuid::createUuid();
            session.projectID = projectID;
            session.start = start;
            session.end = start.addSecs(qint64(hours * 3600));
            db.sessions.append(session);
        });
    }
    // Appends in call order and does not sort by start, which lets a test store rounds out of
    // order.
    void addRound(const QString &name, const QDateTime &start)
    {
        store->updateProject(projectID, [&](Project &project) {
            project.rounds.append(FeedbackRound { QUuid::createUuid(), name, start });
        });
    }
    QList<FeedbackRound> rounds() const
    {
        const std::optional<Project> project = store->project(projectID);
        return project ? project->rounds : QList<FeedbackRound>();
    }
    // Ends the undo step of the setup, as the end of a main-loop turn would, and
    // lets time pass so that the next edit is not merged into it.
    void settle()
    {
        store->commitPendingEdit();
        clock.advance(60);
    }
    static QStringList namesOf(const QList<RoundsLine *> &lines)
    {
        QStringList names;
        for (const RoundsLine *line : lines) {
            names.append(line->name());
        }
        return names;
    }
    static QStringList texts(const QList<QPushButton *> &buttons)
    {
        QStringList result;
        for (const QPushButton *button : buttons) {
            result.append(button->text());
        }
        return result;
    }
    // Right-clicks the line; returns the menu it opened, if any.
    QMenu *openMenu(RoundsCard &card, RoundsLine *line)
    {
        const QPoint inside(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, line->mapToGlobal(inside));
        QApplication::sendEvent(line, &event);
        // The lookup takes a menu belonging to the card, whichever line opened it, so a check that
        // a line opens no menu has to come before a call that opens one.
        return card.findChild<QMenu *>();
    }

    // The store holds a pointer to the clock and a path in the folder. Members are destroyed in
    // reverse order, so declaring the store after both keeps them alive until it is gone.
    QTemporaryDir folder;
    TestClock clock;
    std::unique_ptr<Store> store;
    QUuid projectID;

private:
    // Default-constructed, it takes the default locale in force before the constructor changes it,
    // and the destructor puts that one back.
    QLocale m_locale;
};

TEST_F(RoundsCardTest, WithoutRoundsShowsTheHint)
{
    addSession(at(2, 9), 3);
    RoundsCard card(store.get(), &clock, projectID);

    EXPECT_EQ(card.startButton()->text(), QStringLiteral("Start round 1"));
    EXPECT_EQ(card.hintText(),
        QStringLiteral("Got feedback from the client? Start a round, and Worklark shows how "
                       "much time each round of changes takes."));
    EXPECT_TRUE(card.lines().isEmpty());
    EXPECT_TRUE(card.shareText().isEmpty());
}

TEST_F(RoundsCardTest, StartingFromNowSplitsTheTimeAndUndoes)
{
    addSession(at(2, 9), 3);
    // Closes the setup as its own undo step; otherwise the undo below could also take back the
    // session or the project.
    settle();
    RoundsCard card(store.get(), &clock, projectID);
    card.show();

    card.startButton()->click();
    ASSERT_TRUE(card.confirmingStart());
    EXPECT_EQ(card.startDialog()->windowTitle(), QStringLiteral("Start feedback round 1 from when?"));
    card.startDialog()->actionButtons().first()->click();
    EXPECT_FALSE(card.confirmingStart());

    ASSERT_EQ(rounds().size(), 1);
    EXPECT_EQ(rounds().first().start, clock.now());
    EXPECT_EQ(rounds().first().name, QStringLiteral("Feedback round 1"));
    const QList<RoundsLine *> lines = card.lines();
    EXPECT_EQ(namesOf(lines), QStringList({ QStringLiteral("Edit"), QStringLiteral("Feedback round 1") }));
    // The session ended on 2 March, before the round began on 4 March, so all three hours stay on
    // the "Edit" line and the share is 0 of 3 hours, or 0%.
    EXPECT_EQ(lines.at(0)->durationText(), formatShortDuration(3 * 3600));
    EXPECT_EQ(lines.at(1)->durationText(), formatShortDuration(0));
    EXPECT_EQ(card.shareText(), QStringLiteral("Feedback took 0% of the time on this project."));
    EXPECT_EQ(card.startButton()->text(), QStringLiteral("Start round 2"));

    store->undo();
    EXPECT_TRUE(rounds().isEmpty());
    EXPECT_TRUE(card.lines().isEmpty());
    EXPECT_FALSE(card.hintText().isEmpty());
}

TEST_F(RoundsCardTest, StartDialogOffersTheLatestSixDaysOfTheRound)
{
    // Eight days, 21 to 28 February, each with 1 + 0.5 hours. The times are built in local time
    // and then turned into UTC, so the expected days do not depend on the machine's time zone.
    for (int day = 1; day <= 8; ++day) {
        addSession(QDateTime(QDate(2026, 2, 20 + day), QTime(10, 0)).toUTC(), 1);
        addSession(QDateTime(QDate(2026, 2, 20 + day), QTime(14, 0)).toUTC(), 0.5);
    }
    RoundsCard card(store.get(), &clock, projectID);
    card.openStartDialog();
    const QStringList labels = texts(card.startDialog()->actionButtons());
    // "From now" plus six days, newest first: 28 February at index 1 down to 23 February at index
    // 6. The 21st and 22nd are left out.
    ASSERT_EQ(labels.size(), 7);
    EXPECT_EQ(labels.first(), QStringLiteral("From now"));
    EXPECT_EQ(labels.at(1), QStringLiteral("Saturday 28 Feb · ") + formatShortDuration(1.5 * 3600));
    EXPECT_TRUE(labels.at(6).startsWith(QStringLiteral("Monday 23 Feb")));

    // A day starts the round at its first session, so that day's work counts in it.
    card.startDialog()->actionButtons().at(2)->click();
    ASSERT_EQ(rounds().size(), 1);
    EXPECT_EQ(rounds().first().start, QDateTime(QDate(2026, 2, 27), QTime(10, 0)).toUTC());
    // The round holds 27 and 28 February, 2 × 1.5 = 3 hours.
    EXPECT_EQ(card.lines().at(1)->durationText(), formatShortDuration(3 * 3600));

    // After a round that began after every session there is no day to offer.
    card.startRound(clock.now());
    card.openStartDialog();
    EXPECT_EQ(texts(card.startDialog()->actionButtons()), QStringList({ QStringLiteral("From now") }));
}

TEST_F(RoundsCardTest, LinesShowTimeShareAndBars)
{
    // Three hours fall before the first round, one hour in "Colours" and none in "Type". That
    // gives a share of 1 / (3 + 1) = 25%, and bars of full, one third and least width.
    addSession(at(1, 9), 3);
    addRound(QStringLiteral("Colours"), at(2, 0));
    addSession(at(2, 9), 1);
    addRound(QStringLiteral("Type"), at(3, 0));
    RoundsCard card(store.get(), &clock, projectID);
    card.resize(600, 300);
    card.show();
    // Lets the layout run, so that the bars have their real widths before they are measured.
    QApplication::processEvents();

    const QList<RoundsLine *> lines = card.lines();
    EXPECT_EQ(
        namesOf(lines), QStringList({ QStringLiteral("Edit"), QStringLiteral("Colours"), QStringLiteral("Type") }));
    EXPECT_EQ(card.shareText(), QStringLiteral("Feedback took 25% of the time on this project."));
    EXPECT_EQ(lines.at(0)->bar()->fill(), inkColour(appearanceOf(card.palette())));
    QColor orange(255, 149, 0);
    orange.setAlphaF(0.8f);
    EXPECT_EQ(lines.at(1)->bar()->fill(), orange);
    EXPECT_EQ(lines.at(2)->bar()->fill(), orange);
    // The ink follows the appearance without a rebuild.
    QPalette dark = card.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    card.setPalette(dark);
    EXPECT_EQ(lines.at(0)->bar()->fill(), inkColour(Appearance::Dark));
    // Above 100, a third of the bar is well over the minimum of 4, so the next checks can tell a
    // scaled width from the minimum.
    EXPECT_GT(lines.at(0)->bar()->width(), 100);
    EXPECT_DOUBLE_EQ(lines.at(0)->bar()->capsuleWidth(), lines.at(0)->bar()->width());
    EXPECT_DOUBLE_EQ(lines.at(1)->bar()->capsuleWidth(), lines.at(1)->bar()->width() / 3.0);
    EXPECT_DOUBLE_EQ(lines.at(2)->bar()->capsuleWidth(), 4);
}

TEST_F(RoundsCardTest, DurationsFollowTheTermsTheProjectIsPaidBy)
{
    // 12 hours at 8 hours a day make the 1.5 days expected below.
    addSession(at(2, 9), 12);
    addRound(QStringLiteral("Colours"), at(3, 0));
    const Client client = store->addClient(QStringLiteral("Harbour office"));
    store->update([&](Database &db) {
        db.clients.first().hasRate = true;
        db.clients.first().pay = PayKind::Daily;
        db.clients.first().hoursPerDay = 8;
    });
    store->updateProject(projectID, [&](Project &project) {
        project.clientID = client.id;
        project.followsClientRate = true;
    });
    RoundsCard card(store.get(), &clock, projectID);
    EXPECT_EQ(card.lines().at(0)->durationText(), QStringLiteral("1.5 days"));

    // The client stays assigned and only the flag changes. The project's own hourly terms then
    // apply, and the same card shows hours again.
    store->updateProject(projectID, [](Project &project) { project.followsClientRate = false; });
    EXPECT_EQ(card.lines().at(0)->durationText(), formatShortDuration(12 * 3600));
}

TEST_F(RoundsCardTest, RemovingARoundFromItsLine)
{
    addSession(at(1, 9), 2);
    // Stored out of start order: the lines still run by start.
    addRound(QStringLiteral("Third"), at(3, 0));
    addRound(QStringLiteral("First"), at(1, 12));
    addRound(QStringLiteral("Second"), at(2, 0));
    settle();
    RoundsCard card(store.get(), &clock, projectID);
    card.show();

    // The "Edit" line stands for the time before the first round, so it has nothing to remove and
    // opens no menu.
    EXPECT_EQ(openMenu(card, card.lines().at(0)), nullptr);

    // Lines run Edit, First, Second, Third, so index 2 is "Second", though it was stored last.
    // Removing it leaves the stored order of the other two as it was.
    QMenu *menu = openMenu(card, card.lines().at(2));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Remove this round"));
    menu->actions().first()->trigger();

    QStringList left;
    for (const FeedbackRound &round : rounds()) {
        left.append(round.name);
    }
    EXPECT_EQ(left, QStringList({ QStringLiteral("Third"), QStringLiteral("First") }));
    EXPECT_EQ(namesOf(card.lines()),
        QStringList({ QStringLiteral("Edit"), QStringLiteral("First"), QStringLiteral("Third") }));

    store->undo();
    EXPECT_EQ(rounds().size(), 3);

    // A position that no longer matches a round changes nothing, and makes no undo step.
    const qsizetype steps = store->history().undoStack().size();
    // With three rounds the valid positions are 0 to 2, counted without the "Edit" line; 3 and -1
    // lie just outside.
    card.removeRound(3);
    card.removeRound(-1);
    store->commitPendingEdit();
    EXPECT_EQ(rounds().size(), 3);
    EXPECT_EQ(store->history().undoStack().size(), steps);
}

TEST_F(RoundsCardTest, AMissingProjectEmptiesTheCard)
{
    addRound(QStringLiteral("Colours"), at(3, 0));
    settle();
    RoundsCard card(store.get(), &clock, projectID);
    card.show();
    card.openStartDialog();
    ASSERT_TRUE(card.confirmingStart());

    store->deleteProject(projectID);
    EXPECT_FALSE(card.confirmingStart());
    EXPECT_TRUE(card.isHidden());
    EXPECT_TRUE(card.lines().isEmpty());
    card.removeRound(0);
    card.startRound(clock.now());
    card.openStartDialog();
    EXPECT_FALSE(card.confirmingStart());

    store->undo();
    EXPECT_FALSE(card.isHidden());
    // "Edit" and "Colours" are back; the round asked for while the project was gone was not added.
    EXPECT_EQ(card.lines().size(), 2);
}

// Draws the card with sample rounds into the test home, for a look by eye.
TEST_F(RoundsCardTest, RenderWithSampleRounds)
{
    // Hours per line are 6, 2.5, 0.75 and 1 + 1.25 = 2.25, as round 3 starts at noon on 3 March,
    // between that day's two sessions.
    addSession(at(1, 9), 6);
    addRound(QStringLiteral("Feedback round 1"), at(2, 0));
    addSession(at(2, 9), 2.5);
    addRound(QStringLiteral("Feedback round 2 with a very long name indeed"), at(3, 0));
    addSession(at(3, 9), 0.75);
    addRound(QStringLiteral("Feedback round 3"), at(3, 12));
    addSession(at(3, 14), 1);
    addSession(at(4, 9), 1.25);
    RoundsCard card(store.get(), &clock, projectID);
    card.resize(560, card.heightForWidth(560));
    // Only the saving is checked, not the picture. grab() can draw a widget that was never shown,
    // so no window is needed.
    EXPECT_TRUE(card.grab().save(QDir(test::testHome()).filePath(QStringLiteral("rounds-card.png"))));

    RoundsCard empty(store.get(), &clock, store->addProject().id);
    empty.resize(560, empty.heightForWidth(560));
    EXPECT_TRUE(empty.grab().save(QDir(test::testHome()).filePath(QStringLiteral("rounds-card-empty.png"))));

    card.openStartDialog();
    RoundsStartDialog *dialog = card.startDialog();
    dialog->adjustSize();
    EXPECT_TRUE(dialog->grab().save(QDir(test::testHome()).filePath(QStringLiteral("rounds-dialog.png"))));
}

} // namespace
} // namespace wl
