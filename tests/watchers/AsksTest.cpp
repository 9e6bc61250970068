/*
 * Checks how questions about calls, events, phone calls and other work are answered and what then
 * counts as worked time. The fixture keeps settings in a temporary folder and records in added
 * what Asks hands to its callback, so a test can tell counted time from a mere answer. A test adds
 * an ask, answers it with a project or with nothing, and for a running call may end it afterwards.
 */
#include "platform/Settings.h"
#include "watchers/Asks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

const QDateTime t0(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);

struct Added
{
    QUuid project;
    QString bundleID;
    QString appName;
    QDateTime start;
    QDateTime end;
};

class AsksTest : public ::testing::Test
{
protected:
    // The order of these members matters. Asks holds a pointer to settings, which needs the
    // folder, and its callback writes to added; members are built from top to bottom and destroyed
    // in reverse, so asks is gone before what it uses.
    QTemporaryDir folder;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    QList<Added> added;
    Asks asks {&settings, [this](const QUuid &project, const QString &bundleID, const QString &appName,
                                 const QDateTime &start, const QDateTime &end) {
                   added.append(Added {project, bundleID, appName, start, end});
               }};
    const QUuid project = QUuid::createUuid();

    QUuid add(const Asks::Kind &kind, int startSeconds, std::optional<int> endSeconds = std::nullopt)
    {
        Asks::Ask ask;
        ask.id = QUuid::createUuid();
        ask.kind = kind;
        ask.start = t0.addSecs(startSeconds);
        if (endSeconds) {
            ask.end = t0.addSecs(*endSeconds);
        }
        asks.add(ask);
        return ask.id;
    }
};

const Asks::Call zoom {QStringLiteral("Zoom"), QStringLiteral("us.zoom.xos")};

} // namespace

TEST_F(AsksTest, RunningCallAnsweredWithAProjectCountsWhenItEnds)
{
    const QUuid call = add(zoom, 0);
    // The call has no length yet, so the answer is only kept: next no longer offers the ask, but
    // it stays in items until endCall supplies the end and the 600 seconds are counted.
    asks.answer(call, project);
    EXPECT_FALSE(asks.next().has_value());
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(asks.items().size(), 1);

    asks.endCall(call, t0.addSecs(600));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().appName, QStringLiteral("Zoom call"));
    EXPECT_EQ(added.first().bundleID, QStringLiteral("us.zoom.xos"));
    EXPECT_EQ(added.first().end, t0.addSecs(600));
    EXPECT_TRUE(asks.items().isEmpty());
    EXPECT_EQ(asks.callSpans().size(), 1);
}

TEST_F(AsksTest, OnlyAMinuteOrMoreIsCounted)
{
    // An event of 59 seconds is just too short to count, 60 is enough. Both asks are gone
    // afterwards, so a short one isn't kept waiting.
    asks.answer(add(Asks::Event {QStringLiteral("Stand-up"), QStringLiteral("stand-up")}, 0, 59), project);
    EXPECT_TRUE(added.isEmpty());
    asks.answer(add(Asks::Event {QStringLiteral("Stand-up"), QStringLiteral("stand-up")}, 0, 60), project);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().bundleID, QStringLiteral("com.apple.iCal"));
    EXPECT_EQ(added.first().appName, QStringLiteral("Stand-up"));
    EXPECT_TRUE(asks.items().isEmpty());
}

TEST_F(AsksTest, NotWorkRemovesAtOnceAndIsRemembered)
{
    const QUuid call = add(zoom, 0);
    asks.answer(call, std::nullopt);
    EXPECT_TRUE(asks.items().isEmpty());
    EXPECT_FALSE(asks.wasInCall(t0, t0.addSecs(600)));
    asks.endCall(call, t0.addSecs(600));
    EXPECT_TRUE(asks.callSpans().isEmpty());

    asks.answer(add(Asks::Event {QStringLiteral("Lunch"), QStringLiteral("lunch")}, 0, 3600), std::nullopt);
    EXPECT_EQ(asks.rememberedAnswer(QStringLiteral("lunch")), QStringLiteral("none"));
    asks.answer(add(Asks::Work {QStringLiteral("Mail"), QStringLiteral("com.apple.mail"), QStringLiteral("Offer"),
                                QStringLiteral("work:offer")},
                    0, 120),
                project);
    // A project is stored under the ask's key as its id in capitals without braces; none stands
    // for no project, and an unknown key gives no value.
    EXPECT_EQ(asks.rememberedAnswer(QStringLiteral("work:offer")), project.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_FALSE(asks.rememberedAnswer(QStringLiteral("missing")).has_value());
}

TEST_F(AsksTest, BadlyShapedAnswersReadAsEmptyAndAreReplaced)
{
    // One value that isn't text makes the whole map read as empty, even the valid b. The next
    // answer then writes a new map that holds only c.
    settings.setValue(QStringLiteral("eventProjects"), QVariantMap {{QStringLiteral("a"), 5}, {QStringLiteral("b"), QStringLiteral("none")}});
    EXPECT_FALSE(asks.rememberedAnswer(QStringLiteral("b")).has_value());
    asks.answer(add(Asks::Event {QStringLiteral("C"), QStringLiteral("c")}, 0, 10), std::nullopt);
    EXPECT_EQ(settings.value(QStringLiteral("eventProjects")).toMap().keys(), QStringList {QStringLiteral("c")});
}

TEST_F(AsksTest, WasInCallNeedsThirtySecondsOfOneCall)
{
    // These two calls cover 40 seconds of the window together, but 20 each, so neither is enough.
    // The call from 100 to 130 gives 30 seconds when the window starts at 90 and 29 when it starts
    // at 101. A call still running counts up to the end of the window.
    asks.endCall(add(zoom, 0), t0.addSecs(20));
    asks.endCall(add(zoom, 40), t0.addSecs(60));
    EXPECT_FALSE(asks.wasInCall(t0, t0.addSecs(60)));
    asks.endCall(add(zoom, 100), t0.addSecs(130));
    EXPECT_TRUE(asks.wasInCall(t0.addSecs(90), t0.addSecs(200)));
    EXPECT_FALSE(asks.wasInCall(t0.addSecs(101), t0.addSecs(200)));
    add(zoom, 1000);
    EXPECT_TRUE(asks.wasInCall(t0.addSecs(1000), t0.addSecs(1030)));
    EXPECT_FALSE(asks.wasInCall(t0.addSecs(1000), t0.addSecs(1029)));
}

TEST_F(AsksTest, KeepsTheLastFiftyCallSpansAndTheNewest)
{
    for (int call = 0; call < 52; ++call) {
        asks.endCall(add(zoom, call * 100), t0.addSecs(call * 100 + 50));
    }
    // Starts run from 0 to 5100 in steps of 100. Only the first span is dropped, which leaves
    // fifty earlier ones plus the newest.
    ASSERT_EQ(asks.callSpans().size(), 51);
    EXPECT_EQ(asks.callSpans().first().start, t0.addSecs(100));
    EXPECT_EQ(asks.callSpans().last().start, t0.addSecs(5100));
}

TEST_F(AsksTest, PhoneCallsToSortAndTheirName)
{
    const QUuid named = add(Asks::Phone {QStringLiteral("+31612345678"), QStringLiteral("Ann"), QStringLiteral("phone:1")}, 0, 300);
    add(Asks::Phone {QStringLiteral("+31687654321"), std::nullopt, QStringLiteral("phone:2")}, 0);
    add(zoom, 0);
    EXPECT_EQ(asks.phoneCallsToSort(), 2);
    asks.answer(named, project);
    EXPECT_EQ(asks.phoneCallsToSort(), 1);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().appName, QStringLiteral("Call with Ann"));
    EXPECT_EQ(added.first().bundleID, QStringLiteral("com.apple.FaceTime"));
}

TEST(AskTitleKey, DropsNumbersAndHashesAndTrims)
{
    EXPECT_EQ(askTitleKey(QStringLiteral("Invoice #2024-17 Client ")), QStringLiteral("invoice - client"));
    // The digit here is Arabic, so digits of other scripts go too. Trimming takes the tab but
    // leaves the newline.
    EXPECT_EQ(askTitleKey(QStringLiteral("\tQ٣ Plan\n")), QStringLiteral("q plan\n"));
    EXPECT_EQ(askTitleKey(QStringLiteral("½ Meeting")), QStringLiteral("meeting"));
}
