/*
 * Builds a Database from JSON values, with one method per record type on top of a layer of checked
 * value readers. The top object is walked by database, which hands each list to the reader of its
 * record; records with required keys mark them in a bit mask and check it at the end. The first
 * value that cannot be taken throws a DecodeError, so no half-read Database is returned. Text
 * pools, the last day and known identifiers live in the Reader and carry over between records.
 * Sessions have a faster route when read with a cursor.
 */
#pragma once

// Reads the data file's records from either parser's values, naming the record and key
// of the first value it cannot take.

#include "DataCodec.h"
#include "DecodeAdapters.h"
#include "DecodeTextPool.h"
#include "DecodeTexts.h"
#include "LargeArrays.h"
#include "SessionIndex.h"
#include "SpanTotals.h"

#include <QString>

#include <cmath>
#include <string_view>
#include <vector>

// Only the decoder includes this: its functions stay internal to it, as inlining there expects.
namespace wl::DataCodec::decoding {
namespace {

// Leaves the Reader uncaught, so whoever calls it has to catch this.
struct DecodeError
{
    QString message;
};

// Builds messages such as "Session.start: malformed date". Being noreturn, it lets callers use the
// value right after the check without another branch.
[[noreturn]] void fail(const char *record, const char *key, const char *problem)
{
    throw DecodeError{QString::fromLatin1(record) + QLatin1Char('.') + QString::fromLatin1(key) + QStringLiteral(": ")
                      + QString::fromLatin1(problem)};
}

template<typename A>
class Reader
{
public:
    using Value = typename A::Value;

    // When set, the sessions read are also put in start order here, while their times are at
    // hand; left empty when they were not stored in that order (the owner then builds it).
    SessionIndex *sessionIndex = nullptr;
    // When set, the sessions read are also added up here, in any order.
    SpanTotals *spanTotals = nullptr;

    // ---- typed values; each names the record and key on failure ----

    void expect(const Value &v, Kind kind, const char *record, const char *key)
    {
        // kind has to leave the value unread: with a cursor, the same value is asked for its kind,
        // sometimes twice, before it is read.
        if (A::kind(v) != kind) {
            fail(record, key, "value of the wrong type");
        }
    }
    QString text(const Value &v, const char *record, const char *key, bool pooled = false)
    {
        expect(v, Kind::Text, record, key);
        // Callers ask for pooling where the same text recurs across records, such as app names;
        // names of projects or clients are built one by one.
        return pooled ? m_pool.get(A::text(v)) : plainText(A::text(v));
    }
    double number(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Number, record, key);
        const double value = A::number(v);
        // JSON has no infinity or NaN, so one that comes out of the adapter is no value to keep,
        // and it would spread through later sums.
        if (!std::isfinite(value)) {
            fail(record, key, "number out of range");
        }
        return value;
    }
    qint64 integer(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Number, record, key);
        // Whole numbers written with a fraction pass too: 5.0 is taken as 5, while 5.5 throws.
        qint64 value = 0;
        if (!A::integer(v, value)) {
            fail(record, key, "not a whole number in range");
        }
        return value;
    }
    bool boolean(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Bool, record, key);
        return A::boolean(v);
    }
    QUuid uuid(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Text, record, key);
        QUuid id;
        if (!parseUuidText(A::text(v), id)) {
            fail(record, key, "malformed identifier");
        }
        return id;
    }
    QDateTime date(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Text, record, key);
        QDateTime value;
        // m_lastDay goes into every date parse, here and in sessionAsWritten, so consecutive dates
        // share what it holds.
        if (!parseDateText(A::text(v), value, &m_lastDay)) {
            fail(record, key, "malformed date");
        }
        return value;
    }
    QByteArray bytes(const Value &v, const char *record, const char *key)
    {
        const QString encoded = text(v, record, key);
        auto result = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // The decoder also accepts text without its padding, so the length is checked apart:
        // "TWE=" is taken, "TWE" is not. An empty text passes and gives empty bytes.
        if (!result || encoded.size() % 4 != 0) {
            fail(record, key, "malformed base64");
        }
        return *result;
    }
    PayKind pay(const Value &v, const char *record)
    {
        const auto kind = payKindFromText(text(v, record, "pay"));
        // The record's default is kept only when the key is missing or null; a word
        // payKindFromText does not know stops the load.
        if (!kind) {
            fail(record, "pay", "unknown value");
        }
        return *kind;
    }
    AppRole role(const Value &v, const char *record)
    {
        const auto role = appRoleFromText(text(v, record, "role"));
        if (!role) {
            fail(record, "role", "unknown value");
        }
        return *role;
    }
    QStringList texts(const Value &v, const char *record, const char *key, bool pooled = false)
    {
        expect(v, Kind::List, record, key);
        QStringList result;
        result.reserve(A::count(v));
        // A null inside a list is not skipped as it would be in an object: it reaches text and
        // fails as the wrong type.
        A::elements(v, [&](const Value &element) {
            result.append(text(element, record, key, pooled));
        });
        return result;
    }
    template<typename Record, typename ReadOne>
    QList<Record> list(const Value &v, const char *record, const char *key, ReadOne readOne)
    {
        expect(v, Kind::List, record, key);
        QList<Record> result;
        result.reserve(A::count(v));
        A::elements(v, [&](const Value &element) {
            // readOne is one of this class's record methods, called on this reader so that list
            // items share its pools. If it throws, the partial list is dropped.
            result.append((this->*readOne)(element));
        });
        return result;
    }

    // Runs f for every member that is not null; null counts as missing.
    template<typename F>
    void members(const Value &v, const char *record, F &&f)
    {
        if (A::kind(v) != Kind::Object) {
            fail(record, "", "not an object");
        }
        A::members(v, [&](const auto &key, const Value &value) {
            // A skipped null leaves its bit unset in the caller's mask, so a required key set to
            // null is reported as missing, while an optional one keeps the record's default. Keys
            // the callback does not know are ignored.
            if (A::kind(value) != Kind::Null) {
                f(key, value);
            }
        });
    }
    // Bit n of both masks belongs to names[n], so the names must stand in the order of the bits.
    // With required 7 and seen 5, the loop passes bit 0, finds bit 1 unset and reports names[1];
    // for a Project that is "Project.name: missing". Only the first gap is reported.
    static void require(unsigned seen, unsigned required, const char *record, const char *const *names)
    {
        for (int bit = 0; required >> bit; ++bit) {
            if ((required >> bit & 1) && !(seen >> bit & 1)) {
                fail(record, names[bit], "missing");
            }
        }
    }

    // ---- records ----

    Framing framing(const Value &v)
    {
        // Same order as the bits set below: zoom is 1, x is 2 and y is 4, which together make the
        // 7 passed to require.
        static const char *const names[] = {"zoom", "x", "y"};
        Framing result;
        unsigned seen = 0;
        members(v, "Framing", [&](const auto &key, const Value &value) {
            if (keyIs(key, "zoom")) {
                result.zoom = number(value, "Framing", "zoom");
                seen |= 1;
            } else if (keyIs(key, "x")) {
                result.x = number(value, "Framing", "x");
                seen |= 2;
            } else if (keyIs(key, "y")) {
                result.y = number(value, "Framing", "y");
                seen |= 4;
            }
        });
        require(seen, 7, "Framing", names);
        return result;
    }

    FeedbackRound round(const Value &v)
    {
        static const char *const names[] = {"id", "name", "start"};
        FeedbackRound result;
        unsigned seen = 0;
        // If a key reaches the callback twice, it sets the same bit again and the later value
        // replaces the earlier.
        members(v, "FeedbackRound", [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                result.id = uuid(value, "FeedbackRound", "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                result.name = text(value, "FeedbackRound", "name");
                seen |= 2;
            } else if (keyIs(key, "start")) {
                result.start = date(value, "FeedbackRound", "start");
                seen |= 4;
            }
        });
        require(seen, 7, "FeedbackRound", names);
        return result;
    }

    ProjectPhase projectPhase(const Value &v)
    {
        static const char *const names[] = {"phaseID"};
        ProjectPhase result;
        unsigned seen = 0;
        members(v, "ProjectPhase", [&](const auto &key, const Value &value) {
            if (keyIs(key, "phaseID")) {
                result.phaseID = uuid(value, "ProjectPhase", "phaseID");
                seen |= 1;
            } else if (keyIs(key, "plannedDays")) {
                result.plannedDays = number(value, "ProjectPhase", "plannedDays");
            }
        });
        // Only phaseID is required. plannedDays sets no bit, so leaving it out keeps the default
        // of ProjectPhase.
        require(seen, 1, "ProjectPhase", names);
        return result;
    }

    PhaseApp phaseApp(const Value &v)
    {
        static const char *const names[] = {"bundleID", "appName"};
        PhaseApp result;
        unsigned seen = 0;
        members(v, "PhaseApp", [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                result.bundleID = text(value, "PhaseApp", "bundleID", true);
                seen |= 1;
            } else if (keyIs(key, "appName")) {
                result.appName = text(value, "PhaseApp", "appName", true);
                seen |= 2;
            } else if (keyIs(key, "role")) {
                result.role = role(value, "PhaseApp");
            } else if (keyIs(key, "sites")) {
                result.sites = texts(value, "PhaseApp", "sites");
            }
        });
        // 3 covers bundleID and appName; role and sites may be absent.
        require(seen, 3, "PhaseApp", names);
        return result;
    }

    Phase phase(const Value &v)
    {
        static const char *const names[] = {"id", "name"};
        Phase result;
        unsigned seen = 0;
        members(v, "Phase", [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                result.id = uuid(value, "Phase", "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                result.name = text(value, "Phase", "name");
                seen |= 2;
            } else if (keyIs(key, "color")) {
                result.color = integer(value, "Phase", "color");
            } else if (keyIs(key, "parentID")) {
                // Only the form of the identifier is checked here; whether a phase with it exists
                // is not looked at.
                result.parentID = uuid(value, "Phase", "parentID");
            } else if (keyIs(key, "apps")) {
                result.apps = list<PhaseApp>(value, "Phase", "apps", &Reader::phaseApp);
            } else if (keyIs(key, "template")) {
                result.templateID = text(value, "Phase", "template");
            }
        });
        require(seen, 3, "Phase", names);
        return result;
    }

    Project project(const Value &v)
    {
        static const char *const names[] = {"id", "name", "rate"};
        const char *const r = "Project";
        Project p;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                p.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                p.name = text(value, r, "name");
                seen |= 2;
            } else if (keyIs(key, "rate")) {
                p.rate = number(value, r, "rate");
                seen |= 4;
            } else if (keyIs(key, "color")) {
                p.color = integer(value, r, "color");
            } else if (keyIs(key, "groupID")) {
                p.groupID = uuid(value, r, "groupID");
            } else if (keyIs(key, "archived")) {
                p.archived = boolean(value, r, "archived");
            } else if (keyIs(key, "pay")) {
                p.pay = pay(value, r);
            } else if (keyIs(key, "dayRate")) {
                p.dayRate = number(value, r, "dayRate");
            } else if (keyIs(key, "hoursPerDay")) {
                p.hoursPerDay = number(value, r, "hoursPerDay");
            } else if (keyIs(key, "budgetDays")) {
                p.budgetDays = number(value, r, "budgetDays");
            } else if (keyIs(key, "budgetTotal")) {
                p.budgetTotal = number(value, r, "budgetTotal");
            } else if (keyIs(key, "clientID")) {
                p.clientID = uuid(value, r, "clientID");
            } else if (keyIs(key, "followsClientRate")) {
                p.followsClientRate = boolean(value, r, "followsClientRate");
            } else if (keyIs(key, "knownAs")) {
                p.knownAs = texts(value, r, "knownAs");
            } else if (keyIs(key, "rounds")) {
                // Errors inside a round are reported under FeedbackRound, errors of the list
                // itself under Project.rounds.
                p.rounds = list<FeedbackRound>(value, r, "rounds", &Reader::round);
            } else if (keyIs(key, "declinedApps")) {
                p.declinedApps = texts(value, r, "declinedApps", true);
            } else if (keyIs(key, "phases")) {
                p.phases = list<ProjectPhase>(value, r, "phases", &Reader::projectPhase);
            } else if (keyIs(key, "currentPhaseID")) {
                p.currentPhaseID = uuid(value, r, "currentPhaseID");
            } else if (keyIs(key, "teamID")) {
                p.teamID = text(value, r, "teamID");
            } else if (keyIs(key, "people")) {
                p.people = texts(value, r, "people");
            }
        });
        // 7 is id, name and rate. To make another key required, give it the next bit, add its name
        // at the same position in names and widen this mask; one of these steps alone would report
        // the wrong name or none.
        require(seen, 7, r, names);
        return p;
    }

    Client client(const Value &v)
    {
        static const char *const names[] = {"id", "name"};
        const char *const r = "Client";
        Client c;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                c.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                c.name = text(value, r, "name");
                seen |= 2;
            } else if (keyIs(key, "contact")) {
                c.contact = text(value, r, "contact");
            } else if (keyIs(key, "email")) {
                c.email = text(value, r, "email");
            } else if (keyIs(key, "notes")) {
                c.notes = text(value, r, "notes");
            } else if (keyIs(key, "logo")) {
                c.logo = bytes(value, r, "logo");
            } else if (keyIs(key, "logoFraming")) {
                // framing checks its own three keys, so a logoFraming that is present has to be
                // complete; leaving it out altogether is accepted.
                c.logoFraming = framing(value);
            } else if (keyIs(key, "hasRate")) {
                c.hasRate = boolean(value, r, "hasRate");
            } else if (keyIs(key, "pay")) {
                c.pay = pay(value, r);
            } else if (keyIs(key, "rate")) {
                // Optional here although a Project must have one: rate has no bit in this record's
                // mask.
                c.rate = number(value, r, "rate");
            } else if (keyIs(key, "dayRate")) {
                c.dayRate = number(value, r, "dayRate");
            } else if (keyIs(key, "hoursPerDay")) {
                c.hoursPerDay = number(value, r, "hoursPerDay");
            } else if (keyIs(key, "color")) {
                c.color = integer(value, r, "color");
            } else if (keyIs(key, "teamID")) {
                c.teamID = text(value, r, "teamID");
            }
        });
        require(seen, 3, r, names);
        return c;
    }

    ProjectGroup group(const Value &v)
    {
        static const char *const names[] = {"id", "name"};
        const char *const r = "ProjectGroup";
        ProjectGroup g;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                g.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                g.name = text(value, r, "name");
                seen |= 2;
            } else if (keyIs(key, "symbol")) {
                g.symbol = text(value, r, "symbol");
            } else if (keyIs(key, "image")) {
                g.image = bytes(value, r, "image");
            }
        });
        // symbol and image are optional, but an image that is present and malformed still ends the
        // whole load, not just this group.
        require(seen, 3, r, names);
        return g;
    }

    AppRule rule(const Value &v)
    {
        static const char *const names[] = {"bundleID", "appName", "projectID"};
        const char *const r = "AppRule";
        AppRule rule;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                rule.bundleID = text(value, r, "bundleID", true);
                seen |= 1;
            } else if (keyIs(key, "appName")) {
                rule.appName = text(value, r, "appName", true);
                seen |= 2;
            } else if (keyIs(key, "projectID")) {
                rule.projectID = uuid(value, r, "projectID");
                seen |= 4;
            } else if (keyIs(key, "role")) {
                rule.role = role(value, r);
            } else if (keyIs(key, "sites")) {
                rule.sites = texts(value, r, "sites");
            }
        });
        // A rule without its project is refused: projectID is bit 4 of the 7.
        require(seen, 7, r, names);
        return rule;
    }

    Session session(const Value &v)
    {
        static const char *const names[] = {"id", "projectID", "bundleID", "appName", "start", "end"};
        const char *const r = "Session";
        Session s;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                s.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "projectID")) {
                s.projectID = uuid(value, r, "projectID");
                seen |= 2;
            } else if (keyIs(key, "bundleID")) {
                s.bundleID = text(value, r, "bundleID", true);
                seen |= 4;
            } else if (keyIs(key, "appName")) {
                s.appName = text(value, r, "appName", true);
                seen |= 8;
            } else if (keyIs(key, "start")) {
                s.start = date(value, r, "start");
                seen |= 16;
            } else if (keyIs(key, "end")) {
                s.end = date(value, r, "end");
                seen |= 32;
            } else if (keyIs(key, "phaseID")) {
                s.phaseID = uuid(value, r, "phaseID");
            }
        });
        // 63 is all six bits, 1 + 2 + 4 + 8 + 16 + 32; phaseID is the one known key that may be
        // absent. sessionAsWritten demands the same six, so a change here has to be made there
        // too.
        require(seen, 63, r, names);
        return s;
    }

    // Sessions are most of the file. One laid out exactly as the writer writes it (keys in
    // its order, no blanks, texts without escapes, dates in UTC) is read without looking
    // its keys up; any other goes back and is read the general way, which decides alone
    // what is taken and what is refused.
    QList<Session> sessions(const Value &v)
    {
        // Only the cursor can be rewound and matched against fixed text, and only its Value has a
        // cursor member, so the choice is made at compile time. This branch leaves sessionIndex
        // and spanTotals as they are.
        if constexpr (!std::is_same_v<A, CursorAdapter>) {
            return list<Session>(v, "Database", "sessions", &Reader::session);
        } else {
            expect(v, Kind::List, "Database", "sessions");
            JsonCursor &cursor = *v.cursor;
            QList<Session> result;
            // No session as written is shorter than this: room for as many as can follow, made
            // once (growing the list step by step cost a fifth of the load). What stays unused
            // past the last is never touched, so it takes address space but no memory.
            constexpr size_t shortestWritten = 170;
            // With both names empty and no phaseID, the written form still takes 183 bytes: 59 for
            // keys and punctuation, 120 for two dates and two identifiers in quotes, 4 for the
            // quotes of the empty names. 1,700,000 bytes left would reserve 10,000 places.
            result.reserve(qsizetype(cursor.remaining() / shortestWritten));
            // Has to follow reserve and precede the first append, so that the address and length
            // are those of the storage the sessions will fill.
            preferHugePages(result.constData(), size_t(result.capacity()) * sizeof(Session));
            SessionIndex *index = sessionIndex;
            if (index) {
                // The owner's index may hold an earlier list, and "sessions" may occur twice in a
                // file; clearing makes it describe only this list.
                index->clear();
                index->reserve(size_t(result.capacity()));
            }
            if (spanTotals) {
                spanTotals->clear();
            }
            cursor.beginList();
            while (cursor.nextElement()) {
                // Filled in place. s stays valid because nothing is appended again until the next
                // round of the loop.
                Session &s = result.emplaceBack();
                const size_t start = cursor.position();
                if (!sessionAsWritten(cursor, s)) {
                    // The failed attempt may have moved the cursor and filled part of s. Rewinding
                    // lets session start at the opening brace, and assigning its result replaces
                    // every field, so nothing of the attempt remains.
                    cursor.rewind(start);
                    s = session(v);
                }
                if (!index && !spanTotals) {
                    continue;
                }
                const qint64 startMs = s.start.toMSecsSinceEpoch();
                const qint64 endMs = s.end.toMSecsSinceEpoch();
                // append answers false when a session breaks the order. Clearing the index tells
                // the owner to build it, and dropping only the local pointer stops further appends
                // while the totals go on.
                if (index && !index->append(startMs, endMs)) {
                    index->clear();
                    index = nullptr;
                }
                if (spanTotals) {
                    spanTotals->add(s.projectID, startMs, endMs);
                }
            }
            return result;
        }
    }
    // Matches the text against one fixed layout, first the shape up to the closing brace, then the
    // values. Returning false is no error: it hands the session to the general reader. By then s
    // may be partly filled and the cursor moved, so the caller has to restore both.
    bool sessionAsWritten(JsonCursor &cursor, Session &s)
    {
        std::string_view appName, bundleID;
        const char *end = nullptr, *id = nullptr, *phaseID = nullptr, *projectID = nullptr, *start = nullptr;
        // Keys are matched with their comma and colon and in this order, so the first key out of
        // place ends the attempt. A date takes 20 characters, as in yyyy-MM-ddTHH:mm:ssZ, and an
        // identifier 36; a date with fractions of a second is longer and goes the general way.
        if (!cursor.take(R"({"appName":)") || !cursor.takePlainText(appName) || !cursor.take(R"(,"bundleID":)")
            || !cursor.takePlainText(bundleID) || !cursor.take(R"(,"end":)") || !(end = cursor.takeFixedText(20))
            || !cursor.take(R"(,"id":)") || !(id = cursor.takeFixedText(36))) {
            return false;
        }
        // The one optional key. If it is not next, take must leave the cursor in place so that
        // projectID is tried there; if it is, its value has to be 36 characters or the attempt
        // ends.
        if (cursor.take(R"(,"phaseID":)") && !(phaseID = cursor.takeFixedText(36))) {
            return false;
        }
        if (!cursor.take(R"(,"projectID":)") || !(projectID = cursor.takeFixedText(36)) || !cursor.take(R"(,"start":)")
            || !(start = cursor.takeFixedText(20)) || !cursor.take("}")) {
            return false;
        }
        QUuid phase;
        // Project and phase identifiers can repeat from session to session and go through
        // m_knownIds, while a session's own identifier is parsed directly. phase is parsed only
        // when its key was found.
        if (!parseUuid(id, 36, s.id) || !m_knownIds.parse(projectID, s.projectID) || (phaseID && !m_knownIds.parse(phaseID, phase))
            || !parseDate(end, 20, s.end, &m_lastDay) || !parseDate(start, 20, s.start, &m_lastDay)) {
            return false;
        }
        if (phaseID) {
            s.phaseID = phase;
        }
        // An application's name and bundle come together: one look-up finds both.
        const std::string_view both(appName.data(), size_t(bundleID.data() + bundleID.size() - appName.data()));
        // The key runs from the app name to the end of the bundle identifier, including the text
        // between. For "ab" and "c" it is ab","bundleID":"c, and the quotes keep it apart from "a"
        // and "bc". The pair is made from m_pool, the same pool the general way uses.
        const auto &[name, bundle] = m_apps.get(both, [&] {
            return std::pair(m_pool.get(appName), m_pool.get(bundleID));
        });
        s.appName = name;
        s.bundleID = bundle;
        return true;
    }

    ActivityBlock activityBlock(const Value &v)
    {
        static const char *const names[] = {"bundleID", "start", "end"};
        const char *const r = "ActivityBlock";
        ActivityBlock b;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                b.bundleID = text(value, r, "bundleID", true);
                seen |= 1;
            } else if (keyIs(key, "start")) {
                b.start = date(value, r, "start");
                seen |= 2;
            } else if (keyIs(key, "end")) {
                b.end = date(value, r, "end");
                seen |= 4;
            }
        });
        // 7 covers all three keys: a block has no optional ones.
        require(seen, 7, r, names);
        return b;
    }

    AlwaysAskApp alwaysAskApp(const Value &v)
    {
        static const char *const names[] = {"bundleID", "name"};
        AlwaysAskApp a;
        unsigned seen = 0;
        members(v, "AlwaysAskApp", [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                // Read without the pool, unlike the bundle identifiers in sessions and rules.
                a.bundleID = text(value, "AlwaysAskApp", "bundleID");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                a.name = text(value, "AlwaysAskApp", "name");
                seen |= 2;
            }
        });
        require(seen, 3, "AlwaysAskApp", names);
        return a;
    }

    Preferences preferences(const Value &v)
    {
        const char *const r = "Preferences";
        Preferences p;
        bool hasAwayMinutes = false;
        // Nothing is required here: keys that are absent keep the defaults, so a setting can be
        // added without making files that lack it fail.
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "currency")) {
                p.currency = text(value, r, "currency");
            } else if (keyIs(key, "idleMinutes")) {
                p.idleMinutes = integer(value, r, "idleMinutes");
            } else if (keyIs(key, "awayMinutes")) {
                p.awayMinutes = integer(value, r, "awayMinutes");
                hasAwayMinutes = true;
            } else if (keyIs(key, "askBeforeStarting")) {
                p.askBeforeStarting = boolean(value, r, "askBeforeStarting");
            } else if (keyIs(key, "recogniseProjects")) {
                p.recogniseProjects = boolean(value, r, "recogniseProjects");
            } else if (keyIs(key, "alwaysAsk")) {
                p.alwaysAsk = list<AlwaysAskApp>(value, r, "alwaysAsk", &Reader::alwaysAskApp);
            } else if (keyIs(key, "trackAppUsage")) {
                p.trackAppUsage = boolean(value, r, "trackAppUsage");
            } else if (keyIs(key, "switchingOff")) {
                p.switchingOff = texts(value, r, "switchingOff");
            } else if (keyIs(key, "switchDelay")) {
                p.switchDelay = integer(value, r, "switchDelay");
            } else if (keyIs(key, "askAboutCalls")) {
                p.askAboutCalls = boolean(value, r, "askAboutCalls");
            } else if (keyIs(key, "askAboutEvents")) {
                p.askAboutEvents = boolean(value, r, "askAboutEvents");
            } else if (keyIs(key, "askAboutPhoneCalls")) {
                p.askAboutPhoneCalls = boolean(value, r, "askAboutPhoneCalls");
            } else if (keyIs(key, "syncEnabled")) {
                p.syncEnabled = boolean(value, r, "syncEnabled");
            } else if (keyIs(key, "accountSync")) {
                p.accountSync = boolean(value, r, "accountSync");
            } else if (keyIs(key, "askAboutWork")) {
                p.askAboutWork = boolean(value, r, "askAboutWork");
            }
        });
        // Derived only after all members are read, because idleMinutes may stand anywhere in the
        // object. A null awayMinutes counts as missing and is derived too; without idleMinutes,
        // the default of Preferences is the basis.
        if (!hasAwayMinutes) {
            p.awayMinutes = Preferences::awayMinutesFor(p.idleMinutes);
        }
        return p;
    }

    AppUsage appUsage(const Value &v)
    {
        AppUsage usage;
        members(v, "Database", [&](const auto &day, const Value &apps) {
            // operator[] makes an empty entry for the day, so a day without apps is kept. If a day
            // comes twice, both add to the same map, and a repeated application takes the later
            // seconds.
            QMap<QString, double> &perApp = usage[plainText(day)];
            members(apps, "Database", [&](const auto &bundleID, const Value &seconds) {
                // A bad number is reported as Database.appUsage, without the day or application.
                perApp.insert(m_pool.get(bundleID), number(seconds, "Database", "appUsage"));
            });
        });
        return usage;
    }

    Database database(const Value &v)
    {
        const char *const r = "Database";
        Database db;
        // No list is required: an empty object gives a Database with its defaults. Members may
        // come in any order, since no list is checked against another. When "sessions" is absent
        // or null, the sessions method does not run and the owner's index and totals keep what
        // they held.
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "projects")) {
                db.projects = list<Project>(value, r, "projects", &Reader::project);
            } else if (keyIs(key, "groups")) {
                db.groups = list<ProjectGroup>(value, r, "groups", &Reader::group);
            } else if (keyIs(key, "clients")) {
                db.clients = list<Client>(value, r, "clients", &Reader::client);
            } else if (keyIs(key, "rules")) {
                db.rules = list<AppRule>(value, r, "rules", &Reader::rule);
            } else if (keyIs(key, "sessions")) {
                db.sessions = sessions(value);
            } else if (keyIs(key, "phases")) {
                db.phases = list<Phase>(value, r, "phases", &Reader::phase);
            } else if (keyIs(key, "appUsage")) {
                db.appUsage = appUsage(value);
            } else if (keyIs(key, "activity")) {
                db.activity = list<ActivityBlock>(value, r, "activity", &Reader::activityBlock);
            } else if (keyIs(key, "preferences")) {
                db.preferences = preferences(value);
            }
        });
        return db;
    }

private:
    // Shared by text, appUsage and sessionAsWritten, so they all draw on the same pooled texts.
    TextPool m_pool;
    // Used only by sessionAsWritten; the general reader looks each text up in m_pool on its own.
    TextTable<std::pair<QString, QString>> m_apps;
    LastDay m_lastDay;
    // Used only by sessionAsWritten; uuid parses each identifier without it.
    KnownUuids m_knownIds;
};

} // namespace
} // namespace wl::DataCodec::decoding
