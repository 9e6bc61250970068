/*
 * Checks the wording the settings show for given values: fold summaries, relative times, the sync
 * line, earnings and the lines with a first name. The present moment is passed in where a text
 * depends on it, so the results hold whenever the tests run. Tables of cases go through one loop,
 * which prints the failing input. Only the first name needs a settings file, since it is read from
 * there.
 */
#include "platform/Greeting.h"
#include "platform/Settings.h"
#include "settingsui/SettingsTexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using Summary = SettingsTexts::Summary;

// A fixed moment in UTC, so that adding seconds never crosses a clock change.
const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

TEST(SettingsTexts, FoldSummariesFollowTheirValues)
{
    // A fresh installation, then the changes a user makes.
    EXPECT_EQ(SettingsTexts::focusTimer(false, 25, 5), Summary {"Off"});
    // The lengths appear only when the timer is on; the same 25 and 5 are passed above and left
    // out.
    EXPECT_EQ(SettingsTexts::focusTimer(true, 25, 5), Summary {"25 min focus, 5 min break"});
    EXPECT_EQ(SettingsTexts::breakReminder(false, 120), Summary {"Off"});
    EXPECT_EQ(SettingsTexts::breakReminder(true, 120), Summary {"After 2 h without a break"});
    // Minutes become hours with a decimal only where needed: 120 gives "2 h", 90 gives "1.5 h".
    EXPECT_EQ(SettingsTexts::breakReminder(true, 90), Summary {"After 1.5 h without a break"});
    EXPECT_EQ(SettingsTexts::onOff(true), Summary {"On"});
    EXPECT_EQ(SettingsTexts::money("€"), Summary {"Currency €"});
    // The space stored after a currency such as "kr " is dropped in the summary.
    EXPECT_EQ(SettingsTexts::money("kr "), Summary {"Currency kr"});
    EXPECT_EQ(SettingsTexts::money("CHF "), Summary {"Currency CHF"});

    // A sync problem asks for a look only while sync is on.
    EXPECT_EQ(SettingsTexts::sync(true, std::nullopt), Summary {"On"});
    // The second value of a summary marks the fold as wanting attention.
    EXPECT_EQ(SettingsTexts::sync(true, QString("Sign in to sync.")), (Summary {"Needs a look", true}));
    EXPECT_EQ(SettingsTexts::sync(false, QString("Sign in to sync.")), Summary {"Off"});

    // A backup problem wins over the time of the last backup.
    EXPECT_EQ(SettingsTexts::backup(QString(), std::nullopt, now), Summary {"No backup yet"});
    // 7200 seconds are two whole hours.
    EXPECT_EQ(SettingsTexts::backup(QString(), now.addSecs(-7200), now), Summary {"Last backup 2 hours ago"});
    EXPECT_EQ(SettingsTexts::backup("The drive is not connected.", now.addSecs(-7200), now),
              (Summary {"Needs a look", true}));

    EXPECT_EQ(SettingsTexts::updates(std::nullopt, "1.4 (57)"), Summary {"Version 1.4 (57)"});
    EXPECT_EQ(SettingsTexts::updates(QString("2.1"), "1.4 (57)"), (Summary {"Worklark 2.1 is available", true}));
}

TEST(SettingsTexts, RelativeTimesAndTheSyncLine)
{
    // Units are rounded down: 179 seconds are 2 minutes and 59 seconds and read as 2 minutes,
    // while 180 read as 3. One day, week or month back gets its own words, so 8 days are "last
    // week" and 40 days "last month". The -30 is a moment 30 seconds ahead, which counts as now.
    const struct
    {
        qint64 secondsAgo;
        const char *text;
    } cases[] = {{0, "now"},           {1, "1 second ago"},      {59, "59 seconds ago"}, {60, "1 minute ago"},
                 {179, "2 minutes ago"}, {180, "3 minutes ago"}, {3600, "1 hour ago"},   {86400, "yesterday"},
                 {3 * 86400, "3 days ago"}, {8 * 86400, "last week"}, {40 * 86400, "last month"}, {-30, "now"}};
    for (const auto &each : cases) {
        EXPECT_EQ(SettingsTexts::relativeTime(now.addSecs(-each.secondsAgo), now), each.text) << each.secondsAgo;
    }
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Without a time of the last sync the line says it is under way; without other computers it
    // adds the hint to sign in there.
    EXPECT_EQ(SettingsTexts::syncStatus({}, std::nullopt, now, english),
              "Syncing\u2026 Sign in on your other computers too.");
    EXPECT_EQ(SettingsTexts::syncStatus({"Studio", "Laptop"}, std::nullopt, now, english),
              "Syncing\u2026 with Studio and Laptop.");
    EXPECT_EQ(SettingsTexts::syncStatus({"Studio"}, now.addSecs(-60), now, english), "Synced 1 minute ago with Studio.");
    EXPECT_EQ(SettingsTexts::syncStatus({}, now.addSecs(-300), now, english),
              "Synced 5 minutes ago. Sign in on your other computers too.");
    // Names are joined with commas and an "and" before the last, without a comma in front of it.
    EXPECT_EQ(SettingsTexts::syncStatus({"A", "B", "C"}, now.addSecs(-60), now, english),
              "Synced 1 minute ago with A, B and C.");
    EXPECT_EQ(SettingsTexts::receivingSessions(120000, 312960, english), "Receiving 120,000 of 312,960 sessions");
    // The locale changes only the grouping of the digits; the words around them stay the same.
    EXPECT_EQ(SettingsTexts::receivingSessions(120000, 312960, QLocale(QLocale::German, QLocale::Germany)),
              "Receiving 120.000 of 312.960 sessions");
}

TEST(SettingsTexts, ReferralEarnings)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Amounts come in cents: 250 is €2.50, and 1000 is €10 because whole euros drop their
    // decimals. The payout is named only when it is above zero, so both 0 and -3 leave it out.
    EXPECT_EQ(SettingsTexts::referralEarnings(250, 1, 0, english), "€2.50 earned from 1 friend.");
    EXPECT_EQ(SettingsTexts::referralEarnings(1000, 4, 500, english), "€10 earned from 4 friends, €5 paid out.");
    EXPECT_EQ(SettingsTexts::referralEarnings(1050, 2, -3, english), "€10.50 earned from 2 friends.");
}

TEST(SettingsTexts, FirstNameTrimsBlanksOnlyAndSplitsAtSpaces)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath("settings.ini"));
    const struct
    {
        const char *stored;
        std::optional<QString> first;
    } cases[] = {
        {"Anna", QString("Anna")},
        {"  Anna   de Vries ", QString("Anna")},
        {"\tAnna Vries", QString("Anna")},
        {"   ", std::nullopt},
        {"", std::nullopt},
        // Only spaces split: a tab or line break inside belongs to the word.
        {"Anna\tMaria Vries", QString("Anna\tMaria")},
        {"Anna\nMaria", QString("Anna\nMaria")},
    };
    // Outer blanks of either kind go first, then the text is cut at the first space: "\tAnna
    // Vries" loses its tab and gives "Anna". When only blanks were stored there is no first name
    // at all.
    for (const auto &each : cases) {
        settings.setValue("userName", QString::fromUtf8(each.stored));
        EXPECT_EQ(firstName(&settings), each.first) << each.stored;
    }
    settings.setValue("userName", "  Anna   de Vries ");
    EXPECT_EQ(greetingWithFirstName("Nice work", &settings), "Nice work, Anna");
    // A name of blanks and a missing one are treated alike: the greeting stands alone, without a
    // comma.
    settings.setValue("userName", " \t ");
    EXPECT_EQ(greetingWithFirstName("Last week", &settings), "Last week");
    settings.remove("userName");
    EXPECT_EQ(greetingWithFirstName("Last week", &settings), "Last week");

    EXPECT_EQ(SettingsTexts::celebrationTitle(QString("Anna")), "You're all set, Anna.");
    EXPECT_EQ(SettingsTexts::celebrationTitle(std::nullopt), "You're all set.");
}

} // namespace
} // namespace wl::test
