/*
 * Pins down the wording of the staff pages: dates, money and event sentences made from the
 * service's JSON values. The functions under test get their locale and zone as arguments, apart
 * from adminMoney, which gets only the cents. Bad dates give "?" and unknown events give their
 * bare kind, so the tests look at odd input as much as at good input.
 */
#include "staff/AdminTexts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace wl {
namespace {

// fromJson takes only an object or an array at the top level, so the value is wrapped in an array
// and taken out again. That lets a bare string, number or null be tested too.
J parse(const QByteArray &json)
{
    return J(QJsonDocument::fromJson("[" + json + "]").array().at(0));
}

J text(const QString &value)
{
    return J(QJsonValue(value));
}

// Fixed, so that the expected texts don't depend on the settings of the computer running the
// tests.
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QTimeZone utc = QTimeZone::utc();

TEST(AdminTextsTest, DatesAreStrictInternetDateTimesInTheUsersZone)
{
    EXPECT_EQ(adminDate(text(QStringLiteral("2026-03-05T10:20:30Z")), us, utc), QStringLiteral("Mar 5, 2026"));
    EXPECT_EQ(adminDate(text(QStringLiteral("2026-03-05T10:20:30.123Z")), us, utc), QStringLiteral("Mar 5, 2026"));
    EXPECT_EQ(adminDate(text(QStringLiteral("2026-03-05T10:20:30.5+01:00")), us, utc), QStringLiteral("Mar 5, 2026"));
    EXPECT_EQ(adminDateTime(text(QStringLiteral("2026-03-05T15:07:30Z")), us, utc), QStringLiteral("Mar 5, 3:07 PM"));
    EXPECT_EQ(adminDateTime(text(QStringLiteral("2026-03-05T15:07:30Z")), QLocale(QLocale::German, QLocale::Germany), utc),
              QStringLiteral("5. März, 15:07"));
    EXPECT_FALSE(adminDateTime(text(QStringLiteral("2026-03-05T15:07:30Z")), QLocale::c(), utc).contains(QStringLiteral("30")))
        << "no seconds, even where the locale's short time has them";
    EXPECT_EQ(adminDate(text(QStringLiteral("2026-03-05T15:07:30Z")), QLocale(QLocale::English, QLocale::UnitedKingdom), utc),
              QStringLiteral("5 Mar 2026"));

    // Either side of midnight: the day follows the zone.
    const J late = text(QStringLiteral("2026-03-05T23:30:00Z"));
    // 23:30 UTC is 18:30 on the same day in New York and 00:30 on the next day in Amsterdam.
    EXPECT_EQ(adminDate(late, us, QTimeZone("America/New_York")), QStringLiteral("Mar 5, 2026"));
    EXPECT_EQ(adminDate(late, us, QTimeZone("Europe/Amsterdam")), QStringLiteral("Mar 6, 2026"));

    // Refused in turn: no offset, no time, empty, null, a number, a day that February lacks, a
    // space for the T, an offset of 25 hours, and an object.
    for (const QByteArray &bad : {QByteArray("\"2026-03-05T10:20:30\""), QByteArray("\"2026-03-05\""), QByteArray("\"\""),
                                  QByteArray("null"), QByteArray("20260305"), QByteArray("\"2026-02-30T10:20:30Z\""),
                                  QByteArray("\"2026-03-05 10:20:30Z\""), QByteArray("\"2026-03-05T10:20:30+25:00\""),
                                  QByteArray("{}")}) {
        EXPECT_EQ(adminDate(parse(bad), us, utc), QStringLiteral("?")) << bad.constData();
        EXPECT_EQ(adminDateTime(parse(bad), us, utc), QStringLiteral("?")) << bad.constData();
    }
    EXPECT_EQ(adminDate(J(), us, utc), QStringLiteral("?"));
}

TEST(AdminTextsTest, MoneyIsEurosWithAFullStop)
{
    const QLocale previous;
    // German writes a comma before the cents, so a sum formatted with the default locale would
    // fail here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        qint64 cents;
        // Whole euros drop the cents: 200 gives "€2", 150 gives "€1.50". For -5 the euro part is 0
        // and can't carry the sign, which must still appear. The smallest qint64 has no positive
        // counterpart, so simply negating it would overflow.
        const char *text;
    } cases[] = {{150, "€1.50"},  {200, "€2"},    {5, "€0.05"},   {0, "€0"},  {-150, "€-1.50"}, {-200, "€-2"},
                 {-5, "€-0.05"}, {123456789, "€1234567.89"}, {std::numeric_limits<qint64>::min(), "€-92233720368547758.08"}};
    for (const auto &c : cases) {
        EXPECT_EQ(adminMoney(c.cents), QString::fromUtf8(c.text)) << c.cents;
    }
    // Reached even after a mismatch, since EXPECT_EQ goes on where ASSERT_EQ would return and
    // leave German set for later tests.
    QLocale::setDefault(previous);
}

TEST(AdminTextsTest, LikelyBotsAndEventSentences)
{
    // A download counts as a bot when it has "anyway" but neither "tap" nor "from"; an empty
    // "from" is enough to clear it. Kinds are matched with their case, so "Download" is an unknown
    // kind and yields its own name. Missing details become empty text instead of dropping the
    // sentence.
    const struct
    {
        const char *event;
        bool bot;
        const char *line;
    } cases[] = {
        {R"({"kind": "download", "detail": {"anyway": true, "device": "iPhone"}})", true,
         "Probably a bot (opened the download link without pressing it, as iPhone)"},
        {R"({"kind": "download", "detail": {"anyway": true, "device": "mac"}})", true,
         "Probably a bot (opened the download link without pressing it, as mac)"},
        {R"({"kind": "download", "detail": {"anyway": true, "tap": true, "device": "Windows"}})", false,
         "Downloaded on Windows: the Mac app won't open there (pressed \"download it anyway\")"},
        {R"({"kind": "download", "detail": {"anyway": true, "from": "", "device": "mac"}})", false, "Downloaded"},
        {R"({"kind": "download", "detail": {"device": "Mac"}})", false, "Downloaded on Mac: the Mac app won't open there"},
        {R"({"kind": "download", "detail": {}})", false, "Downloaded on : the Mac app won't open there"},
        {R"({"kind": "download"})", false, "Downloaded on : the Mac app won't open there"},
        {R"({"kind": "app_version", "detail": {"version": "2.4"}})", false, "Worklark 2.4 ran for the first time"},
        {R"({"kind": "bug_report", "detail": {"what": "It froze", "crash": true}})", false, "Bug report: \"It froze\" (with crash log)"},
        {R"({"kind": "bug_report", "detail": {}})", false, "Bug report: \"\""},
        {R"({"kind": "Download", "detail": {"anyway": true}})", false, "Download"},
        {R"({"kind": "signup"})", false, "signup"},
        {R"({"detail": {"anyway": true}})", false, ""},
    };
    for (const auto &c : cases) {
        const J event = parse(c.event);
        EXPECT_EQ(adminLikelyBot(event), c.bot) << c.event;
        EXPECT_EQ(adminEventText(event), QString::fromUtf8(c.line)) << c.event;
    }
}

} // namespace
} // namespace wl
