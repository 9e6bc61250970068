/*
 * Pins down the codec's JSON from both directions: the exact bytes that encoding gives, the texts
 * that decoding takes or refuses, and that data passed through both comes back equal. Each test
 * builds a Database or a record in memory, or writes JSON by hand, and sends it through the small
 * helpers at the top or through DataCodec directly. Where the choice of parser matters, the same
 * bytes go to all three parsers, which have to agree. The tests share no state, so they run in any
 * order.
 */
#include "datastore/DataCodec.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace wl;
using wl::test::numberedId;

namespace {

// The Z in the text makes the result UTC. A text that can't be read gives an invalid date rather
// than a failure, so a typo here shows only in a later comparison.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// Uses the codec's default parser. The text is measured up to its terminating zero byte, so a case
// can't hold a zero byte of its own.
std::optional<Database> decode(const char *text, QString *error = nullptr)
{
    return DataCodec::decodeDatabase(QByteArray(text), error);
}

// Copies by length, not up to a zero byte, so a stray zero in the output would show up in the
// comparison instead of cutting it short.
QByteArray encode(const Database &db)
{
    const std::string text = DataCodec::encodeDatabase(db);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

TEST(DataCodec, EmptyDatabaseIsWrittenExactly)
{
    // The whole text is compared, so a changed default, a new key or another key order fails here.
    // Empty lists and maps are written too, as [] and {}.
    EXPECT_EQ(encode(Database()),
              QByteArray("{\"activity\":[],\"appUsage\":{},\"clients\":[],\"groups\":[],\"phases\":[],\"preferences\":{"
                         "\"accountSync\":true,\"alwaysAsk\":[],\"askAboutCalls\":true,\"askAboutEvents\":false,"
                         "\"askAboutPhoneCalls\":false,\"askAboutWork\":false,\"askBeforeStarting\":true,\"awayMinutes\":1,"
                         "\"currency\":\"€\",\"idleMinutes\":5,\"recogniseProjects\":true,\"switchDelay\":10,"
                         "\"switchingOff\":[],\"syncEnabled\":false,\"trackAppUsage\":true},\"projects\":[],\"rules\":[],"
                         "\"sessions\":[]}"));
}

TEST(DataCodec, RecordsAreWrittenWithSortedKeysAndOptionalKeysLeftOut)
{
    // The start has a fraction that is cut off, not rounded: 09:15:00.750 is written as 09:15:00Z.
    // The last member is an empty optional and gets no key at all, not a null. The slash in the
    // bundle id is written as \/.
    Session session{numberedId(1), numberedId(2), QStringLiteral("com.example/app"), QStringLiteral("Ed \"1\"\n"),
                    at(QStringLiteral("2025-03-04T09:15:00.750Z")), at(QStringLiteral("2025-03-04T10:00:00Z")), std::nullopt};
    EXPECT_EQ(DataCodec::encode(session),
              QByteArray("{\"appName\":\"Ed \\\"1\\\"\\n\",\"bundleID\":\"com.example\\/app\",\"end\":\"2025-03-04T10:00:00Z\","
                         "\"id\":\"00000000-0000-0000-0000-000000000001\",\"projectID\":\"00000000-0000-0000-0000-000000000002\","
                         "\"start\":\"2025-03-04T09:15:00Z\"}"));

    // This id has letters, which the numbered ids lack: it goes in lowercase with braces and must
    // come out in uppercase without them. The members not set here are written with their
    // defaults, such as hoursPerDay 8.
    Project project;
    project.id = QUuid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    project.name = QStringLiteral("Film");
    project.rate = 62.5;
    project.color = 3;
    project.people = QStringList{QStringLiteral("ann")};
    project.phases = {ProjectPhase{numberedId(7), 1.5}};
    EXPECT_EQ(DataCodec::encode(project),
              QByteArray("{\"archived\":false,\"budgetDays\":0,\"budgetTotal\":0,\"color\":3,\"dayRate\":0,\"declinedApps\":[],"
                         "\"followsClientRate\":true,\"hoursPerDay\":8,\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\","
                         "\"knownAs\":[],\"name\":\"Film\",\"pay\":\"hourly\",\"people\":[\"ann\"],\"phases\":[{\"phaseID\":"
                         "\"00000000-0000-0000-0000-000000000007\",\"plannedDays\":1.5}],\"rate\":62.5,\"rounds\":[]}"));

    Client client;
    client.id = numberedId(3);
    client.name = QStringLiteral("Acme");
    // These three bytes are no valid UTF-8, so they can only travel as base64. They give //79, and
    // with the slashes escaped \/\/79.
    client.logo = QByteArray("\xff\xfe\xfd", 3);
    // The members are in the order zoom, x, y, while the text has them sorted as x, y, zoom.
    client.logoFraming = Framing{1.25, -0.5, 0};
    client.teamID = QStringLiteral("t1");
    EXPECT_EQ(DataCodec::encode(client),
              QByteArray("{\"color\":0,\"contact\":\"\",\"dayRate\":0,\"email\":\"\",\"hasRate\":false,\"hoursPerDay\":8,"
                         "\"id\":\"00000000-0000-0000-0000-000000000003\",\"logo\":\"\\/\\/79\",\"logoFraming\":{\"x\":-0.5,"
                         "\"y\":0,\"zoom\":1.25},\"name\":\"Acme\",\"notes\":\"\",\"pay\":\"hourly\",\"rate\":0,\"teamID\":\"t1\"}"));

    // Both empty optionals, parentID and templateID, leave no key, but the empty list of apps is
    // still written.
    Phase phase{numberedId(4), QStringLiteral("Edit"), 2, std::nullopt, {}, std::nullopt};
    EXPECT_EQ(DataCodec::encode(phase),
              QByteArray("{\"apps\":[],\"color\":2,\"id\":\"00000000-0000-0000-0000-000000000004\",\"name\":\"Edit\"}"));
    // With both optionals set their keys appear, templateID under the shorter key "template".
    phase.parentID = numberedId(5);
    phase.templateID = QStringLiteral("film");
    phase.apps = {PhaseApp{QStringLiteral("b"), QStringLiteral("B"), AppRole::Helper, {}}};
    EXPECT_EQ(DataCodec::encode(phase),
              QByteArray("{\"apps\":[{\"appName\":\"B\",\"bundleID\":\"b\",\"role\":\"helper\",\"sites\":[]}],\"color\":2,"
                         "\"id\":\"00000000-0000-0000-0000-000000000004\",\"name\":\"Edit\",\"parentID\":"
                         "\"00000000-0000-0000-0000-000000000005\",\"template\":\"film\"}"));
}

TEST(DataCodec, NonFiniteNumbersAreWrittenAsZeroAndCounted)
{
    Database db;
    Project project;
    project.id = numberedId(1);
    // JSON can't express infinity or NaN, and writing either as it is would make the whole file
    // unreadable. Each becomes 0, and the report counts one for rate and one for dayRate, so a
    // caller can tell that values were lost.
    project.rate = std::numeric_limits<double>::infinity();
    project.dayRate = std::nan("");
    db.projects = {project};
    DataCodec::EncodeReport report;
    const std::string text = DataCodec::encodeDatabase(db, &report);
    EXPECT_EQ(report.nonFiniteNumbers, 2);
    const auto back = DataCodec::decodeDatabase(QByteArray::fromStdString(text));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->projects.at(0).rate, 0);
    EXPECT_EQ(back->projects.at(0).dayRate, 0);
}

TEST(DataCodec, NumbersAndTextsRoundTrip)
{
    Database db;
    Project project;
    project.id = numberedId(1);
    // Mixes accented letters, a character that takes two UTF-16 units, both slashes, and control
    // characters that JSON allows only in escaped form.
    project.name = QStringLiteral("Ünïcödé 🎬 \\ / \t \x01");
    // The numbers are compared exactly after the trip, so the writer has to give enough digits:
    // 0.1 has no exact binary form, and 123456789.125 needs twelve digits.
    project.rate = 0.1;
    project.dayRate = 1e-7;
    project.budgetTotal = 123456789.125;
    project.budgetDays = -3;
    db.projects = {project};
    // com.b goes in before com.a, yet the text must list com.a first, as the last check shows.
    db.appUsage[QStringLiteral("2025-03-04")][QStringLiteral("com.b")] = 12.5;
    db.appUsage[QStringLiteral("2025-03-04")][QStringLiteral("com.a")] = 3;
    const QByteArray bytes = encode(db);
    // Encoding what was read must give the same bytes again, so loading and saving unchanged data
    // leaves the file's content as it was.
    for (const auto parser : {DataCodec::Parser::Direct, DataCodec::Parser::Simd, DataCodec::Parser::Qt}) {
        const auto back = DataCodec::decodeDatabase(bytes, nullptr, parser);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->projects, db.projects);
        EXPECT_EQ(back->appUsage, db.appUsage);
        EXPECT_EQ(encode(*back), bytes);
    }
    EXPECT_TRUE(bytes.contains("\"appUsage\":{\"2025-03-04\":{\"com.a\":3,\"com.b\":12.5}}"));
}

TEST(DataCodec, MissingKeysTakeTheirDefaults)
{
    // The records carry little more than their required keys. A null groupID counts as missing,
    // and unknown keys are skipped, nested values included, both inside a record and at the top
    // level.
    const auto db = decode("{\"projects\":[{\"id\":\"00000000-0000-0000-0000-000000000001\",\"name\":\"P\",\"rate\":10,"
                           "\"groupID\":null,\"unknown\":{\"deep\":[1]}}],"
                           "\"clients\":[{\"id\":\"00000000-0000-0000-0000-000000000002\",\"name\":\"C\"}],"
                           "\"groups\":[{\"id\":\"00000000-0000-0000-0000-000000000003\",\"name\":\"G\"}],"
                           "\"rules\":[{\"bundleID\":\"b\",\"appName\":\"B\",\"projectID\":\"00000000-0000-0000-0000-000000000001\"}],"
                           "\"phases\":[{\"id\":\"00000000-0000-0000-0000-000000000004\",\"name\":\"Ph\",\"apps\":[{\"bundleID\":"
                           "\"b\",\"appName\":\"B\"}]}],\"extra\":1}");
    ASSERT_TRUE(db);
    const Project &p = db->projects.at(0);
    EXPECT_EQ(p.hoursPerDay, 8);
    EXPECT_TRUE(p.followsClientRate);
    EXPECT_EQ(p.pay, PayKind::Hourly);
    EXPECT_FALSE(p.groupID);
    EXPECT_EQ(p.color, 0);
    EXPECT_EQ(db->clients.at(0).hoursPerDay, 8);
    EXPECT_FALSE(db->clients.at(0).logoFraming);
    EXPECT_EQ(db->groups.at(0).symbol, QStringLiteral("folder"));
    EXPECT_EQ(db->rules.at(0).role, AppRole::Work);
    // A phase without a color gets 1, unlike a project, which gets 0.
    EXPECT_EQ(db->phases.at(0).color, 1);
    EXPECT_EQ(db->phases.at(0).apps.at(0).role, AppRole::Work);
    EXPECT_EQ(db->preferences, Preferences());

    // Unknown keys are not carried along: once this data is saved, they are gone from the file.
    const QByteArray written = encode(*db);
    EXPECT_FALSE(written.contains("groupID"));
    EXPECT_FALSE(written.contains("unknown"));
    EXPECT_FALSE(written.contains("extra"));
}

TEST(DataCodec, AwayMinutesFollowIdleMinutesWhenMissing)
{
    struct Case
    {
        const char *preferences;
        qint64 idle;
        qint64 away;
    };
    // A missing or null awayMinutes is worked out from idleMinutes, kept between 1 and 5: 10 gives
    // 5, 3 gives 3 and 0 gives 1. The exception is an idle time of 5, the default, which gives the
    // default 1. A value that is present is taken as it is, as with 2 in the sixth case.
    const Case cases[] = {
        {"{\"idleMinutes\":10}", 10, 5}, {"{\"idleMinutes\":3}", 3, 3},  {"{\"idleMinutes\":5}", 5, 1},
        {"{\"idleMinutes\":0}", 0, 1},   {"{}", 5, 1},                   {"{\"idleMinutes\":10,\"awayMinutes\":2}", 10, 2},
        {"{\"idleMinutes\":4,\"awayMinutes\":null}", 4, 4},
    };
    for (const Case &c : cases) {
        const auto db = decode(QByteArray("{\"preferences\":").append(c.preferences).append('}').constData());
        ASSERT_TRUE(db) << c.preferences;
        EXPECT_EQ(db->preferences.idleMinutes, c.idle) << c.preferences;
        EXPECT_EQ(db->preferences.awayMinutes, c.away) << c.preferences;
    }
}

TEST(DataCodec, AnyFaultMakesTheWholeFileUnreadable)
{
    const char *const id = "\"id\":\"00000000-0000-0000-0000-000000000001\"";
    // Holds all that a project requires and stays open, so a case adds one bad piece and closes it
    // with }]}. Cases that give name or rate again must fail on the second value although the
    // first was good.
    const QByteArray project = QByteArray("{\"projects\":[{") + id + ",\"name\":\"P\",\"rate\":1";
    // Lacks only the start, which each session case supplies.
    const QByteArray session = QByteArray("{\"sessions\":[{") + id
        + ",\"projectID\":\"00000000-0000-0000-0000-000000000002\",\"bundleID\":\"b\",\"appName\":\"B\",\"end\":\"2025-03-04T10:00:00Z\",";
    // One bad value refuses the whole file; nothing is repaired or skipped. Names of choices are
    // case-sensitive, so "Hourly" and "Helper" fail. Dates are strict as well: a fraction of a
    // second, 30 February, and a space in place of the T are all refused.
    const QByteArray cases[] = {
        "",
        "   ",
        "[]",
        "{\"projects\":[{\"id\":",                      // truncated
        QByteArray("{\"projects\":[{") + id + ",\"name\":\"P\"}]}", // rate is required
        project + ",\"pay\":\"weekly\"}]}",
        project + ",\"pay\":\"Hourly\"}]}",
        project + ",\"rate\":\"1\"}]}",                  // wrong type
        project + ",\"color\":1.5}]}",
        project + ",\"color\":99999999999999999999}]}", // huge number
        project + ",\"hoursPerDay\":1e400}]}",
        project + ",\"archived\":1}]}",
        project + ",\"groupID\":\"not-a-uuid\"}]}",
        project + ",\"knownAs\":[1]}]}",
        project + ",\"name\":\"\xff\xfe\"}]}",           // invalid UTF-8
        session + "\"start\":\"2025-03-04T09:15:00.5Z\"}]}",
        session + "\"start\":\"2025-02-30T09:15:00Z\"}]}",
        session + "\"start\":\"2025-03-04 09:15:00Z\"}]}",
        session + "\"start\":null}]}",
        "{\"rules\":[{\"bundleID\":\"b\",\"appName\":\"B\",\"projectID\":\"00000000-0000-0000-0000-000000000001\",\"role\":\"Helper\"}]}",
        "{\"clients\":[{\"id\":\"00000000-0000-0000-0000-000000000001\",\"name\":\"C\",\"logoFraming\":{\"zoom\":1,\"x\":0}}]}",
        "{\"clients\":[{\"id\":\"00000000-0000-0000-0000-000000000001\",\"name\":\"C\",\"logo\":\"***\"}]}",
        "{\"appUsage\":{\"2025-03-04\":{\"b\":\"x\"}}}",
        "{\"preferences\":[]}",
    };
    for (const QByteArray &text : cases) {
        // Each parser must refuse every case and also say why, so the reason doesn't depend on
        // which parser ran.
        for (const auto parser : {DataCodec::Parser::Direct, DataCodec::Parser::Simd, DataCodec::Parser::Qt}) {
            QString error;
            EXPECT_FALSE(DataCodec::decodeDatabase(text, &error, parser)) << text.constData();
            EXPECT_FALSE(error.isEmpty()) << text.constData();
        }
    }
    // Faults of the JSON text itself, some of which the other parsers let through.
    const QByteArray malformed[] = {
        "{}x",
        "{\"x\":[1,]}",
        "{,}",
        "{\"x\":01}",
        "{\"x\":-}",
        "{\"x\":\"\\x\"}",
        "{\"x\":\"\\ud800\"}",
        "{\"x\":\"a\tb\"}", // a raw tab inside a text
        "{\"x\":tru}",
        QByteArray("{\"x\":") + QByteArray(300, '[') + QByteArray(300, ']') + "}",
    };
    // Only the default parser is held to these. In the last case the 300 brackets are balanced, so
    // it is the depth of nesting alone that gets it refused.
    for (const QByteArray &text : malformed) {
        QString error;
        EXPECT_FALSE(DataCodec::decodeDatabase(text, &error)) << text.constData();
        EXPECT_FALSE(error.isEmpty()) << text.constData();
    }
}

TEST(DataCodec, DatesWithOffsetsAndEscapedSlashesAreRead)
{
    // The offset is taken off on reading: 10:15 at +01:00 is 09:15 UTC, and that is how it is
    // written back.
    const auto db = decode("{\"activity\":[{\"bundleID\":\"a\\/b\",\"start\":\"2025-03-04T10:15:00+01:00\","
                           "\"end\":\"2025-03-04T09:20:00Z\"}]}");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->activity.at(0).bundleID, QStringLiteral("a/b"));
    EXPECT_EQ(DataCodec::dateText(db->activity.at(0).start), QStringLiteral("2025-03-04T09:15:00Z"));
    // This moment is 500 ms before the epoch. Cutting toward zero would give 1970-01-01T00:00:00Z,
    // so the fraction has to be rounded down to the earlier second.
    EXPECT_EQ(DataCodec::dateText(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC)),
              QStringLiteral("1969-12-31T23:59:59Z"));
}

TEST(DataCodec, TextsCompareByCanonicalEquivalence)
{
    Project a;
    // The same word in two spellings: one with é as a single character, the other with e followed
    // by a combining accent.
    a.name = QStringLiteral("Caf\u00e9");
    Project b = a;
    b.name = QStringLiteral("Cafe\u0301");
    // 0.0 and -0.0 compare equal but differ in their bits, so a hash made from the raw bits would
    // break the rule checked below.
    a.rate = 0.0;
    b.rate = -0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b)); // equal records hash alike
    // Both lists hold the same names in a different order, which counts as a difference.
    b.knownAs = {QStringLiteral("x"), QStringLiteral("y")};
    a.knownAs = {QStringLiteral("y"), QStringLiteral("x")};
    EXPECT_NE(a, b);
}

TEST(DataCodec, ChunkedEncodingGivesTheSameText)
{
    Database db;
    for (int i = 0; i < 12000; ++i) { // several chunks of a megabyte
        const QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).addSecs(i * 60);
        db.sessions.append(Session{numberedId(i), numberedId(1), QStringLiteral("com.example.app"), QStringLiteral("App %1").arg(i % 7),
                                   start, start.addSecs(50), i % 2 ? std::optional<QUuid>(numberedId(2)) : std::nullopt});
    }
    std::string chunks;
    int count = 0;
    // The view is copied at once, and returning true asks for the next piece. The pieces joined in
    // order must equal the text encoded in one go.
    EXPECT_TRUE(DataCodec::encodeDatabase(db, [&](std::string_view text) {
        chunks.append(text);
        ++count;
        return true;
    }));
    // Without this the test could pass with a single piece and never cross a chunk boundary.
    EXPECT_GT(count, 1);
    EXPECT_EQ(chunks, DataCodec::encodeDatabase(db));
    // A receiver that answers false, as one would after a failed write, makes the encoding itself
    // report failure.
    EXPECT_FALSE(DataCodec::encodeDatabase(db, [](std::string_view) {
        return false;
    }));
}

// Whatever loads must save to a file that loads to the same data: a date whose
// offset carries it past the four-digit years would be saved as one no start reads.
TEST(DataCodec, OnlyDatesTheWriterCanWriteBackAreRead)
{
    struct Case
    {
        const char *date;
        const char *savedAs; // nullptr: the file is refused
    };
    // The year is judged after converting to UTC. 9999-12-31T23:30 at -01:00 is 00:30 in year
    // 10000 and is refused, while 22:30 at the same offset is 23:30 and still fits. At the lower
    // end, 0000-01-01T00:30 at +01:00 falls in the year before 0000, but at -01:00 it is 01:30 and
    // is kept.
    const Case cases[] = {
        {"9999-12-31T23:30:00-01:00", nullptr},
        {"9999-12-31T23:59:59-00:01", nullptr},
        {"0000-01-01T00:30:00+01:00", nullptr},
        {"9999-12-31T22:30:00-01:00", "9999-12-31T23:30:00Z"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
        {"0000-01-01T00:30:00-01:00", "0000-01-01T01:30:00Z"},
        {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        const QByteArray text = QByteArray("{\"activity\":[{\"bundleID\":\"b\",\"start\":\"") + c.date
            + "\",\"end\":\"2025-03-04T09:20:00Z\"}]}";
        const std::optional<Database> loaded = DataCodec::decodeDatabase(text);
        if (!c.savedAs) {
            EXPECT_FALSE(loaded);
            continue;
        }
        ASSERT_TRUE(loaded);
        // Loading, saving and loading again must settle: the second save has to match the first
        // byte for byte.
        const QByteArray saved = encode(*loaded);
        EXPECT_TRUE(saved.contains(QByteArray(QByteArray("\"start\":\"") + c.savedAs + '"'))) << saved.constData();
        const std::optional<Database> reloaded = DataCodec::decodeDatabase(saved);
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(encode(*reloaded), saved);
    }
}
