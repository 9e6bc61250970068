/*
 * Checks the card that asks which project a call, event or other stretch of time belongs to, and
 * the away card beside it. Wording and project order are tested as plain functions on asks made by
 * askOf. The fixture tests then build real cards over a store and a queue, click their buttons and
 * read the result from the queue, the counting callback or the store. Cards are built directly
 * with the day passed in, so no corner window or time-out takes part.
 */
#include "CornerCardFixture.h"

#include "panels/AskCard.h"
#include "panels/AskCardText.h"
#include "panels/AwayCard.h"

#include "look/CapsuleButton.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace wl::test {
namespace {

// Fixed in UTC while cards show local time, so expectations go through cardTimeOfDay or
// toLocalTime and hold in whatever zone the tests run.
const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// Without seconds the ask keeps no end, which is how one still running looks; with 600 it runs
// from 9:00 to 9:10 UTC. Fractions of a second are cut off.
Asks::Ask askOf(const Asks::Kind &kind, std::optional<double> seconds)
{
    Asks::Ask ask;
    ask.id = QUuid::createUuid();
    ask.kind = kind;
    ask.start = start;
    if (seconds) {
        ask.end = start.addSecs(qint64(*seconds));
    }
    return ask;
}

TEST(AskCardText, TitlesAndSymbolsByKind)
{
    struct Case
    {
        Asks::Kind kind;
        std::optional<double> seconds;
        const char *title;
        const char *symbol;
    };
    // A length is written only once the ask has an end: 600 s gives "10 m", 65 * 60 gives "1 h 05
    // m". The event's "%1" must survive, which it would not if the title were passed through
    // another arg(). The two Mail rows differ in app id but not in app name, so the symbol has to
    // come from the id.
    const Case cases[] = {
        {Asks::Call {QStringLiteral("Meet"), {}}, std::nullopt, "You're in a Meet call", "phone.fill"},
        {Asks::Call {QStringLiteral("Meet"), {}}, 600, "Your Meet call, 10 m", "phone.fill"},
        {Asks::Event {QStringLiteral("Stand-up %1"), {}}, 600, "Stand-up %1", "calendar"},
        {Asks::Work {QStringLiteral("Mail"), QStringLiteral("org.gnome.mail"), QStringLiteral("Re: offer"), {}}, 60,
         "Re: offer · Mail", "envelope"},
        {Asks::Work {QStringLiteral("Mail"), QStringLiteral("org.Mail"), QStringLiteral("Re"), {}}, 60, "Re · Mail",
         "doc.text"},
        {Asks::Phone {QStringLiteral("+41 79"), std::nullopt, {}}, 65 * 60, "Call with +41 79, 1 h 05 m", "iphone"},
        {Asks::Phone {QStringLiteral("+41 79"), QStringLiteral("Ann"), {}}, 45, "Call with Ann, 45 s", "iphone"},
    };
    for (const Case &c : cases) {
        const Asks::Ask ask = askOf(c.kind, c.seconds);
        // The middle dot takes two bytes in UTF-8, so reading the title as Latin-1 would give two
        // wrong characters.
        EXPECT_EQ(askTitle(ask), QString::fromUtf8(c.title));
        EXPECT_EQ(askSymbol(ask.kind), QString::fromLatin1(c.symbol));
    }
}

TEST(AskCardText, OnlyThePhoneLineNamesAnotherDay)
{
    const Asks::Ask phone = askOf(Asks::Phone {QStringLiteral("1"), std::nullopt, {}}, 60);
    const QDate day = start.toLocalTime().date();
    EXPECT_TRUE(askLine(phone, day).startsWith(QStringLiteral("On your phone, ") + cardTimeOfDay(start)));
    // Seen a day later, the same ask must put its weekday in front of the time.
    EXPECT_TRUE(askLine(phone, day.addDays(1)).contains(QLocale().dayName(day.dayOfWeek()) + QLatin1Char(' ')));
    const Asks::Ask running = askOf(Asks::Call {QStringLiteral("Meet"), {}}, std::nullopt);
    EXPECT_EQ(askLine(running, day), QStringLiteral("Since ") + cardTimeOfDay(start)
                                         + QStringLiteral(". Which project is it for?"));
    // Seven seconds past nine must still read as the bare hour and minute.
    EXPECT_FALSE(cardTimeOfDay(start.addSecs(7)).contains(QStringLiteral(":07")));
}

TEST(AskCardText, SuggestedProjectFirstThenRecentOnesUpToThree)
{
    auto project = [](const char *name) {
        Project made;
        made.id = QUuid::createUuid();
        made.name = QString::fromLatin1(name);
        return made;
    };
    const Project a = project("a"), b = project("b"), c = project("c"), d = project("d"), e = project("e");
    auto names = [](const QList<Project> &projects) {
        QStringList all;
        for (const Project &p : projects) {
            all.append(p.name);
        }
        return all.join(QLatin1Char(','));
    };
    EXPECT_EQ(names(askProjects({a, b, c, d}, std::nullopt)), QStringLiteral("a,b,c"));
    // A suggestion that is also recent moves to the front and is not listed a second time.
    EXPECT_EQ(names(askProjects({a, b, c, d}, c)), QStringLiteral("c,a,b"));
    // A suggestion from outside the recent list still leads and uses one of the three places, so c
    // drops out.
    EXPECT_EQ(names(askProjects({a, b, c, d}, e)), QStringLiteral("e,a,b"));
    EXPECT_EQ(names(askProjects({a}, std::nullopt)), QStringLiteral("a"));
    EXPECT_EQ(names(askProjects({}, std::nullopt)), QString());
}

class AskCardTest : public FloatingFixture
{
protected:
    QList<QUuid> counted;
    // Declared after counted, so the queue is destroyed before the list its callback appends to,
    // and before the base class lets go of the settings.
    Asks asks {settings.get(), [this](const QUuid &project, const QString &, const QString &, const QDateTime &,
                                      const QDateTime &) { counted.append(project); }};
};

TEST_F(AskCardTest, ButtonsMenuAndNotWorkAnswerTheQueue)
{
    // Half an hour counted for Poster and none for R&D: Poster is expected as a button, R&D in the
    // menu.
    store->addTime(poster, QStringLiteral("x"), QStringLiteral("X"), start.addSecs(-3600), start.addSecs(-1800));
    Project other;
    other.id = QUuid::createUuid();
    other.name = QStringLiteral("R&D");
    store->update([&](Database &db) { db.projects.append(other); });
    store->commitPendingEdit();

    Asks::Ask first = askOf(Asks::Phone {QStringLiteral("1"), std::nullopt, QStringLiteral("k1")}, 120);
    first.suggested = QUuid::createUuid(); // deleted meanwhile
    asks.add(first);
    asks.add(askOf(Asks::Phone {QStringLiteral("2"), std::nullopt, QStringLiteral("k2")}, 120));
    AskCard card(store.get(), &asks, first, start.toLocalTime().date());
    ASSERT_NE(card.countLabel(), nullptr);
    EXPECT_EQ(card.countLabel()->text(), QStringLiteral("2 calls on your phone to sort"));
    // The suggested id matches no stored project, so it gives no button and Poster moves up to the
    // filled first place.
    ASSERT_EQ(card.projectButtons().size(), 1);
    EXPECT_TRUE(card.projectButtons().first()->filled());
    ASSERT_EQ(card.otherMenu()->actions().size(), 1);
    // Qt menus take a single ampersand as a shortcut mark, so it has to be doubled to be seen.
    EXPECT_EQ(card.otherMenu()->actions().first()->text(), QStringLiteral("R&&D"));
    savePicture(&card, QStringLiteral("ask-phone"));

    card.projectButtons().first()->click();
    EXPECT_EQ(counted, QList<QUuid> {poster});
    // The click has answered the first ask by the time it returns, so the queue can be read
    // without running events. With one ask left there is nothing to count and the next card has no
    // count label.
    const Asks::Ask second = *asks.next();
    AskCard next(store.get(), &asks, second, start.toLocalTime().date());
    EXPECT_EQ(next.countLabel(), nullptr);
    next.notWorkButton()->click();
    EXPECT_FALSE(asks.next().has_value());
    // "Not work" empties the queue without calling the counting callback, so the one entry is
    // still Poster's.
    EXPECT_EQ(counted.size(), 1);
}

TEST_F(AskCardTest, AwayCardOfADeletedProjectNamesThisProject)
{
    // A fresh id that the store does not know stands for a project deleted while the user was
    // away.
    const AwayReturn away {QUuid::createUuid(), start, start.addSecs(45)};
    AwayCard card(store.get(), tracker.get(), away);
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("You were away 45 s"));
    EXPECT_TRUE(card.lineLabel()->text().endsWith(QStringLiteral(", during this project. Count this time?")));
    EXPECT_TRUE(card.lineLabel()->text().startsWith(cardTimeOfDay(start) + QStringLiteral(" – ")));
    card.yesButton()->click();
    // Even a yes must not store a session for a project that is gone.
    EXPECT_TRUE(store->db().sessions.isEmpty());
}

} // namespace
} // namespace wl::test
