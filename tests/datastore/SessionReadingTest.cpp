/*
 * Holds the reading of sessions inside a whole data file against an independent answer: the same
 * record read alone, the identifier parser, or the values that were encoded. Most inputs are one
 * well-formed record with a few bytes replaced, wrapped in a sessions array and often placed next
 * to untouched records. Neighbours matter because a reader may reuse what it learned from the
 * record before. Refusals are compared as closely as successes, in the first test down to the
 * error text.
 */
#include "datastore/DataCodec.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// A session exactly as the writer lays it out.
const QByteArray asWritten = R"({"appName":"Ed","bundleID":"com.example.ed","end":"2025-03-04T10:00:00Z",)"
                             R"("id":"00000000-0000-0000-0000-00000000000A","phaseID":"00000000-0000-0000-0000-00000000000B",)"
                             R"("projectID":"00000000-0000-0000-0000-00000000000C","start":"2025-03-04T09:00:00Z"})";

// Works on its own copy, so the shared record stays intact. It changes each occurrence, and
// returns the text as it was when there is none; a mistyped search text would quietly test the
// plain record again.
QByteArray replaced(QByteArray text, const QByteArray &before, const QByteArray &after)
{
    return text.replace(before, after);
}

// Dates compare as instants, so 10:00+01:00 equals 09:00Z.
bool sameExactly(const Session &a, const Session &b)
{
    return a.id == b.id && a.projectID == b.projectID && a.phaseID == b.phaseID && a.appName == b.appName
        && a.bundleID == b.bundleID && a.start == b.start && a.end == b.end;
}

// Session is empty when the text was refused, and the error then tells why.
struct Read
{
    std::optional<Session> session;
    QString error;
};

// One session read the general way: a record on its own never takes the writer's shortcut.
Read readAlone(const QByteArray &text)
{
    Read read;
    Session session;
    // The record is handed on only after success, so a half-filled one never reaches a comparison.
    if (DataCodec::decode(text, session, &read.error)) {
        read.session = session;
    }
    return read;
}

// A fault of the JSON text names its byte: the same fault sits further on inside a file.
QString movedOn(const QString &error, qsizetype by)
{
    // With a prefix of 13 bytes, "at byte 5" becomes "at byte 18". A message without a byte
    // position is returned unchanged.
    static const QRegularExpression at(QStringLiteral("at byte (\\d+)"));
    const QRegularExpressionMatch match = at.match(error);
    if (!match.hasMatch()) {
        return error;
    }
    QString moved = error;
    // Only the captured digits are exchanged, so the wording around them still has to match
    // exactly.
    return moved.replace(match.capturedStart(1), match.capturedLength(1), QString::number(match.captured(1).toLongLong() + by));
}

} // namespace

// Whatever the shortcut for sessions laid out as written takes, the general way takes
// too, as the same record; whatever it refuses is refused with the same message.
TEST(SessionReading, SessionsAsWrittenOrNotReadAsTheGeneralWayReadsThem)
{
    // Search texts are picked to occur once in the record: "Ed" only as the application name,
    // since the match is case-sensitive, and the digits ending in A only in the record's own
    // identifier. A new case needs the same care, or it changes more than intended.
    const QByteArray cases[] = {
        asWritten,
        replaced(asWritten, R"("phaseID":"00000000-0000-0000-0000-00000000000B",)", ""),
        replaced(asWritten, "00000000000A", "00000000000a"),
        replaced(asWritten, "Ed", "Caf\xc3\xa9"),
        replaced(asWritten, R"("appName":"Ed")", R"("appName":"")"),
        // Keys in another order, missing, unknown, twice, null.
        replaced(asWritten, R"({"appName":"Ed","bundleID":"com.example.ed",)", R"({"bundleID":"com.example.ed","appName":"Ed",)"),
        replaced(asWritten, R"(,"start":"2025-03-04T09:00:00Z")", ""),
        replaced(asWritten, R"("appName":"Ed",)", ""),
        replaced(asWritten, R"(,"projectID":)", R"(,"note":"x","projectID":)"),
        replaced(asWritten, R"("start":"2025-03-04T09:00:00Z")", R"("start":"2025-03-04T09:00:00Z","zone":[1,{}])"),
        replaced(asWritten, R"(,"id":)", R"(,"end":"2025-03-04T11:00:00Z","id":)"),
        replaced(asWritten, R"(,"projectID":)", R"(,"phaseID":"00000000-0000-0000-0000-00000000000D","projectID":)"),
        replaced(asWritten, R"(,"id":)", R"(,"id":"00000000-0000-0000-0000-00000000000E","id":)"),
        replaced(asWritten, R"("phaseID":"00000000-0000-0000-0000-00000000000B")", R"("phaseID":null)"),
        replaced(asWritten, R"("start":"2025-03-04T09:00:00Z")", R"("start":null)"),
        // Blanks, escapes, other forms of the same values.
        replaced(asWritten, R"({"appName":"Ed",)", R"({ "appName" : "Ed" ,)"),
        replaced(asWritten, "\"}", "\"\n}"),
        replaced(asWritten, R"("Ed")", R"("E\"d\u00e9")"),
        replaced(asWritten, "com.example.ed", R"(com.example\/ed)"),
        replaced(asWritten, "00000000000A", R"(00000000000\u0041)"),
        replaced(asWritten, "2025-03-04T09:00:00Z", "2025-03-04T10:00:00+01:00"),
        // Values the general way refuses.
        replaced(asWritten, "Ed", "E\xff"),
        replaced(asWritten, "Ed", "E\xc3"),
        replaced(asWritten, "Ed", "E\td"),
        replaced(asWritten, "2025-03-04T09:00:00Z", "2025-02-30T09:00:00Z"),
        replaced(asWritten, "2025-03-04T09:00:00Z", "2025-03-04T24:00:00Z"),
        replaced(asWritten, "2025-03-04T09:00:00Z", "2025-03-04T09:00:00.5Z"),
        replaced(asWritten, "2025-03-04T10:00:00Z", "2025-03-04 10:00:00Z"),
        replaced(asWritten, "00000000000A", "00000000000G"),
        replaced(asWritten, "00000000000A", "0000000000A"),
        replaced(asWritten, "-00000000000A", "000000000000A"),
        replaced(asWritten, "00000000000B", "00000000000 "),
        replaced(asWritten, R"("id":"00000000-0000-0000-0000-00000000000A")", R"("id":10)"),
        replaced(asWritten, R"("appName":"Ed")", R"("appName":["Ed"])"),
        replaced(asWritten, "\"}", "\",}"),
        "null",
        "[]",
        "{}",
    };
    for (const QByteArray &text : cases) {
        // Prints the record with a failure, as the loop itself gives no case number.
        SCOPED_TRACE(text.constData());
        const Read alone = readAlone(text);
        // Alone in a file, and between two sessions as written.
        const QByteArray before[] = {R"({"sessions":[)", R"({"sessions":[)" + asWritten + ','};
        for (const QByteArray &prefix : before) {
            // The bare prefix is 13 bytes long and the other one holds a full record as well, so
            // 20 tells them apart.
            const bool between = prefix.size() > 20;
            // Between two records the text is followed by a comma and another session, otherwise
            // directly by the closing bracket, so both ways of ending a record are met.
            const QByteArray file = prefix + text + (between ? ',' + asWritten : QByteArray()) + "]}";
            QString error;
            const std::optional<Database> db = DataCodec::decodeDatabase(file, &error);
            // The file as a whole is refused as soon as this one record is; the untouched
            // neighbours don't rescue it.
            ASSERT_EQ(bool(db), bool(alone.session)) << error.toStdString();
            if (!db) {
                // Positions in the lone record count from its own first byte, so the prefix length
                // is what has to be added.
                EXPECT_EQ(error, movedOn(alone.error, prefix.size()));
                continue;
            }
            ASSERT_EQ(db->sessions.size(), between ? 3 : 1);
            EXPECT_TRUE(sameExactly(db->sessions.at(between ? 1 : 0), *alone.session));
            if (between) {
                // The third session is read after the unusual one, so anything wrongly carried
                // over from that one would show here.
                const Read written = readAlone(asWritten);
                EXPECT_TRUE(sameExactly(db->sessions.at(0), *written.session));
                EXPECT_TRUE(sameExactly(db->sessions.at(2), *written.session));
            }
        }
    }
}

// The file's identifiers are read eight digits at a time; any byte anywhere in one is
// taken or refused as the digit-by-digit reading of identifiers does.
TEST(SessionReading, IdentifiersTakeExactlyTheHexDigits)
{
    // Holds all ten digits and the letters A to F in both cases, so every kind of hex digit is
    // present before a byte is changed.
    const QByteArray id = "01234567-89AB-CDEF-abcd-ef0123456789";
    for (int at = 0; at < id.size(); ++at) {
        // Runs through printable ASCII. A quote would end the JSON string and a backslash would
        // start an escape, so these two would test the JSON reader instead. That leaves 93
        // characters at each of 36 places, hyphens included.
        for (int c = 0x20; c < 0x7f; ++c) {
            if (c == '"' || c == '\\') {
                continue;
            }
            QByteArray changed = id;
            changed[at] = char(c);
            const std::optional<QUuid> expected = DataCodec::uuidFromText(QString::fromLatin1(changed));
            Session session;
            const bool read = DataCodec::decode(replaced(asWritten, "00000000-0000-0000-0000-00000000000A", changed), session);
            // The identifier parser decides what is valid, so a hyphen put in place of a digit, or
            // a digit in place of a hyphen, needs no rule of its own here.
            ASSERT_EQ(read, bool(expected)) << changed.constData();
            if (read) {
                EXPECT_EQ(session.id, *expected) << changed.constData();
            }
        }
    }
    // Ties the reference parser to Qt's own reading; without this, both readers could share a
    // mistake and still agree.
    EXPECT_EQ(DataCodec::uuidFromText(QString::fromLatin1(id)), QUuid(QString::fromLatin1(id)));
}

// Dates on the same day are read from what the day before them gave, valid or not.
TEST(SessionReading, DatesOnTheDayReadBeforeAreStillCheckedWhole)
{
    // Moves both start and end to 29 February 2024, a day that exists only in leap years.
    const QByteArray leapDay = replaced(replaced(asWritten, "2025-03-04T09", "2024-02-29T09"), "2025-03-04T10", "2024-02-29T10");
    // The second record repeats the day of the first, so its dates are the ones that can be taken
    // from memory.
    const std::optional<Database> db = DataCodec::decodeDatabase(R"({"sessions":[)" + leapDay + ',' + leapDay + "]}");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->sessions.at(1).start, QDateTime(QDate(2024, 2, 29), QTime(9, 0), Qt::UTC));
    // The end stands before the start in each record, so the faulty start comes right after a
    // valid date. The first two share that date's day and fail on minute 60 and on the X in place
    // of T. The third differs from the leap day only in its year, and 2025 has no 29 February.
    const QByteArray refused[] = {
        replaced(asWritten, "2025-03-04T09:00:00Z", "2025-03-04T09:60:00Z"),
        replaced(asWritten, "2025-03-04T09:00:00Z", "2025-03-04X09:00:00Z"),
        replaced(leapDay, "2024-02-29T09", "2025-02-29T09"),
    };
    for (const QByteArray &text : refused) {
        SCOPED_TRACE(text.constData());
        EXPECT_FALSE(DataCodec::decodeDatabase(R"({"sessions":[)" + leapDay + ',' + text + "]}"));
    }
}

// Names shared by many sessions come back as written, however many there are.
TEST(SessionReading, ManyNamesOfEveryLengthComeBackAsWritten)
{
    Database db;
    const QDateTime start(QDate(2025, 3, 4), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < 3000; ++i) {
        // Gives up to 40 equal letters and a number: i = 43 makes "rr43". These differ for all
        // 3000 sessions.
        const QString name = QString(i % 41, QLatin1Char('a' + i % 26)) + QString::number(i % 1500);
        // The second text is a short beginning of the first, so many sessions share it; each i
        // divisible by 9 gives just the accented letter. That letter takes two bytes in UTF-8, so
        // byte and character counts differ.
        db.sessions.append(Session{QUuid::createUuid(), QUuid::createUuid(), name, name.left(i % 9) + QStringLiteral("\u00e9"),
                                   start.addSecs(i), start.addSecs(i + 30), std::nullopt});
    }
    const std::string text = DataCodec::encodeDatabase(db);
    const std::optional<Database> read = DataCodec::decodeDatabase(QByteArray(text.data(), qsizetype(text.size())));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->sessions.size(), db.sessions.size());
    for (qsizetype i = 0; i < db.sessions.size(); ++i) {
        ASSERT_TRUE(sameExactly(read->sessions.at(i), db.sessions.at(i))) << i;
    }
}

// Project and phase identifiers repeat from session to session: each comes back as the text it
// was read from says, next to others that begin alike or differ in one character, valid or not.
TEST(SessionReading, RepeatedIdentifiersComeBackAsWritten)
{
    const QByteArray project = "00000000-0000-0000-0000-00000000000C";
    for (int at = 0; at < project.size(); ++at) {
        // D is a hex digit, g is not, and a hyphen fits only where one already stands. In that
        // last case the text stays the same and the middle record repeats the identifier.
        for (const char c : {'D', 'g', '-'}) {
            QByteArray changed = project;
            changed[at] = c;
            const std::optional<QUuid> expected = DataCodec::uuidFromText(QString::fromLatin1(changed));
            // The middle record also gets its own session identifier, so only the project is
            // nearly shared.
            const QByteArray next = replaced(replaced(asWritten, project, changed), "0000000A", "0000000E");
            const std::optional<Database> db =
                DataCodec::decodeDatabase(R"({"sessions":[)" + asWritten + ',' + next + ',' + asWritten + "]}");
            ASSERT_EQ(bool(db), bool(expected)) << changed.constData();
            if (db) {
                // The outer two records carry the same project. The third shows that the
                // near-identical one in between has not taken its place.
                EXPECT_EQ(db->sessions.at(0).projectID, QUuid(QString::fromLatin1(project))) << changed.constData();
                EXPECT_EQ(db->sessions.at(1).projectID, *expected) << changed.constData();
                EXPECT_EQ(db->sessions.at(2).projectID, QUuid(QString::fromLatin1(project))) << changed.constData();
            }
        }
    }

    // A larger round trip, with many identifiers in use at once instead of two.
    Database many;
    QList<QUuid> projects, phases;
    for (int i = 0; i < 600; ++i) {
        projects.append(QUuid::createUuid());
    }
    for (int i = 0; i < 5; ++i) {
        phases.append(QUuid::createUuid());
    }
    const QDateTime start(QDate(2025, 3, 4), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < 3000; ++i) {
        const std::optional<QUuid> phase = i % 3 ? std::optional<QUuid>(phases.at(i % 5)) : std::nullopt;
        // 7 and 600 have no common factor, so all 600 projects come by before one repeats, and
        // each is used five times. Neighbouring sessions thus never share a project, while the
        // five phases return quickly and each third session has none.
        many.sessions.append(Session{QUuid::createUuid(), projects.at((i * 7) % 600), QStringLiteral("com.example.ed"),
                                     QStringLiteral("Ed"), start.addSecs(i), start.addSecs(i + 30), phase});
    }
    const std::string text = DataCodec::encodeDatabase(many);
    const std::optional<Database> read = DataCodec::decodeDatabase(QByteArray(text.data(), qsizetype(text.size())));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->sessions.size(), many.sessions.size());
    for (qsizetype i = 0; i < many.sessions.size(); ++i) {
        ASSERT_TRUE(sameExactly(read->sessions.at(i), many.sessions.at(i))) << i;
    }
}
