/*
 * Walks a database or a single record and emits its JSON through a JsonTextWriter, with one write
 * overload per type and the outer ones calling the inner ones. Record keys are not sorted at run
 * time: the order of statements is the order in the text. Only the two map levels of application
 * usage are sorted while writing. The same overloads serve a whole string, chunks for a sink and
 * the bytes of one record, so these forms cannot drift apart.
 */
#include "DataCodec.h"
#include "JsonTextWriter.h"

#include <QtAlgorithms>

#include <algorithm>

namespace wl::DataCodec {

namespace {

// These declarations must stand before writeList. The overloads live in an unnamed namespace
// inside DataCodec while the records belong to wl, so argument-dependent lookup would not find
// overloads declared after the template. A new type kept in a list needs a declaration here too.
void write(JsonTextWriter &w, const FeedbackRound &round);
void write(JsonTextWriter &w, const ProjectPhase &entry);
void write(JsonTextWriter &w, const PhaseApp &app);
void write(JsonTextWriter &w, const Phase &phase);
void write(JsonTextWriter &w, const Project &p);
void write(JsonTextWriter &w, const Client &c);
void write(JsonTextWriter &w, const ProjectGroup &g);
void write(JsonTextWriter &w, const AppRule &r);
void write(JsonTextWriter &w, const Session &s);
void write(JsonTextWriter &w, const ActivityBlock &b);
void write(JsonTextWriter &w, const AlwaysAskApp &a);

void write(JsonTextWriter &w, const Framing &framing)
{
    w.beginObject();
    w.key("x");
    w.number(framing.x);
    w.key("y");
    w.number(framing.y);
    w.key("zoom");
    w.number(framing.zoom);
    w.endObject();
}

void write(JsonTextWriter &w, const FeedbackRound &round)
{
    w.beginObject();
    w.key("id");
    w.uuid(round.id);
    w.key("name");
    w.text(round.name);
    w.key("start");
    w.date(round.start);
    w.endObject();
}

void write(JsonTextWriter &w, const ProjectPhase &entry)
{
    w.beginObject();
    // A new member has to be written at its sorted place: phaseID stands before plannedDays
    // because h comes before l.
    w.key("phaseID");
    w.uuid(entry.phaseID);
    w.key("plannedDays");
    w.number(entry.plannedDays);
    w.endObject();
}

void write(JsonTextWriter &w, const PhaseApp &app)
{
    w.beginObject();
    w.key("appName");
    w.text(app.appName);
    w.key("bundleID");
    w.text(app.bundleID);
    w.key("role");
    w.text(appRoleText(app.role));
    w.key("sites");
    w.texts(app.sites);
    w.endObject();
}

template<typename Record>
void writeList(JsonTextWriter &w, const QList<Record> &records)
{
    w.beginArray();
    for (const Record &record : records) {
        write(w, record);
        // The only place here that asks for a flush. Lists nest, as with the applications of a
        // phase, so a chunk may end inside an outer record and a sink must not expect whole
        // records.
        w.flushIfFull();
    }
    w.endArray();
}

void write(JsonTextWriter &w, const Phase &phase)
{
    w.beginObject();
    w.key("apps");
    writeList(w, phase.apps);
    w.key("color");
    w.integer(phase.color);
    w.key("id");
    w.uuid(phase.id);
    w.key("name");
    w.text(phase.name);
    if (phase.parentID) {
        w.key("parentID");
        w.uuid(*phase.parentID);
    }
    // The key is "template" although the member is templateID; its sorted place follows the key.
    if (phase.templateID) {
        w.key("template");
        w.text(*phase.templateID);
    }
    w.endObject();
}

void write(JsonTextWriter &w, const Project &p)
{
    w.beginObject();
    w.key("archived");
    w.boolean(p.archived);
    w.key("budgetDays");
    w.number(p.budgetDays);
    w.key("budgetTotal");
    w.number(p.budgetTotal);
    if (p.clientID) {
        w.key("clientID");
        w.uuid(*p.clientID);
    }
    w.key("color");
    w.integer(p.color);
    if (p.currentPhaseID) {
        w.key("currentPhaseID");
        w.uuid(*p.currentPhaseID);
    }
    w.key("dayRate");
    w.number(p.dayRate);
    w.key("declinedApps");
    w.texts(p.declinedApps);
    w.key("followsClientRate");
    w.boolean(p.followsClientRate);
    if (p.groupID) {
        w.key("groupID");
        w.uuid(*p.groupID);
    }
    w.key("hoursPerDay");
    w.number(p.hoursPerDay);
    w.key("id");
    w.uuid(p.id);
    w.key("knownAs");
    w.texts(p.knownAs);
    w.key("name");
    w.text(p.name);
    w.key("pay");
    w.text(payKindText(p.pay));
    // An absent list leaves out the key, while a present but empty one is still written, so the
    // two stay distinct.
    if (p.people) {
        w.key("people");
        w.texts(*p.people);
    }
    w.key("phases");
    writeList(w, p.phases);
    w.key("rate");
    w.number(p.rate);
    w.key("rounds");
    writeList(w, p.rounds);
    if (p.teamID) {
        w.key("teamID");
        w.text(*p.teamID);
    }
    w.endObject();
}

void write(JsonTextWriter &w, const Client &c)
{
    w.beginObject();
    w.key("color");
    w.integer(c.color);
    w.key("contact");
    w.text(c.contact);
    w.key("dayRate");
    w.number(c.dayRate);
    w.key("email");
    w.text(c.email);
    // The flag does not gate the pay terms: rate, dayRate and the others are written even when it
    // is false, so they survive saving.
    w.key("hasRate");
    w.boolean(c.hasRate);
    w.key("hoursPerDay");
    w.number(c.hoursPerDay);
    w.key("id");
    w.uuid(c.id);
    if (c.logo) {
        w.key("logo");
        w.bytes(*c.logo);
    }
    // Tested apart from the logo, so a framing without a logo is kept.
    if (c.logoFraming) {
        w.key("logoFraming");
        write(w, *c.logoFraming);
    }
    w.key("name");
    w.text(c.name);
    w.key("notes");
    w.text(c.notes);
    w.key("pay");
    w.text(payKindText(c.pay));
    w.key("rate");
    w.number(c.rate);
    if (c.teamID) {
        w.key("teamID");
        w.text(*c.teamID);
    }
    w.endObject();
}

void write(JsonTextWriter &w, const ProjectGroup &g)
{
    w.beginObject();
    w.key("id");
    w.uuid(g.id);
    if (g.image) {
        w.key("image");
        w.bytes(*g.image);
    }
    w.key("name");
    w.text(g.name);
    w.key("symbol");
    w.text(g.symbol);
    w.endObject();
}

void write(JsonTextWriter &w, const AppRule &r)
{
    w.beginObject();
    w.key("appName");
    w.text(r.appName);
    w.key("bundleID");
    w.text(r.bundleID);
    w.key("projectID");
    w.uuid(r.projectID);
    w.key("role");
    w.text(appRoleText(r.role));
    // Written even when empty, because an empty list means every site.
    w.key("sites");
    w.texts(r.sites);
    w.endObject();
}

void write(JsonTextWriter &w, const Session &s)
{
    w.beginObject();
    w.key("appName");
    w.text(s.appName);
    w.key("bundleID");
    w.text(s.bundleID);
    // Sorting puts the end before the start, so whoever reads the text in sequence meets the end
    // first.
    w.key("end");
    w.date(s.end);
    w.key("id");
    w.uuid(s.id);
    if (s.phaseID) {
        w.key("phaseID");
        w.uuid(*s.phaseID);
    }
    w.key("projectID");
    w.uuid(s.projectID);
    w.key("start");
    w.date(s.start);
    w.endObject();
}

void write(JsonTextWriter &w, const ActivityBlock &b)
{
    w.beginObject();
    w.key("bundleID");
    w.text(b.bundleID);
    w.key("end");
    w.date(b.end);
    w.key("start");
    w.date(b.start);
    w.endObject();
}

void write(JsonTextWriter &w, const AlwaysAskApp &a)
{
    w.beginObject();
    w.key("bundleID");
    w.text(a.bundleID);
    w.key("name");
    w.text(a.name);
    w.endObject();
}

// No preference is left out for having its default value, so a later change of defaults does not
// alter stored settings.
void write(JsonTextWriter &w, const Preferences &p)
{
    w.beginObject();
    w.key("accountSync");
    w.boolean(p.accountSync);
    w.key("alwaysAsk");
    writeList(w, p.alwaysAsk);
    w.key("askAboutCalls");
    w.boolean(p.askAboutCalls);
    w.key("askAboutEvents");
    w.boolean(p.askAboutEvents);
    w.key("askAboutPhoneCalls");
    w.boolean(p.askAboutPhoneCalls);
    w.key("askAboutWork");
    w.boolean(p.askAboutWork);
    w.key("askBeforeStarting");
    w.boolean(p.askBeforeStarting);
    w.key("awayMinutes");
    w.integer(p.awayMinutes);
    w.key("currency");
    w.text(p.currency);
    w.key("idleMinutes");
    w.integer(p.idleMinutes);
    w.key("recogniseProjects");
    w.boolean(p.recogniseProjects);
    // Keys compare by byte: after "switch", D is 68 and i is 105, so switchDelay precedes
    // switchingOff.
    w.key("switchDelay");
    w.integer(p.switchDelay);
    w.key("switchingOff");
    w.texts(p.switchingOff);
    w.key("syncEnabled");
    w.boolean(p.syncEnabled);
    w.key("trackAppUsage");
    w.boolean(p.trackAppUsage);
    w.endObject();
}

// Map keys are sorted by their characters (code points), which is the order
// of their UTF-8 bytes.
QList<QString> sortedKeys(const QList<QString> &keys)
{
    // QString compares UTF-16 units, which differs from byte order beyond the basic plane. U+1F600
    // starts with unit D83D and would sort before U+FF01, yet its UTF-8 begins with F0 against EF
    // and belongs after it. Hence each key is paired with its bytes.
    QList<std::pair<QByteArray, QString>> pairs;
    pairs.reserve(keys.size());
    bool alreadySorted = true;
    for (const QString &key : keys) {
        pairs.append({key.toUtf8(), key});
        // Comparing neighbours is enough to prove the order. Keys from a QMap come in QString
        // order, which for ASCII equals byte order, so the input is then returned without sorting.
        if (pairs.size() > 1 && pairs.at(pairs.size() - 2).first > pairs.last().first) {
            alreadySorted = false;
        }
    }
    if (alreadySorted) {
        return keys;
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    QList<QString> result;
    result.reserve(pairs.size());
    for (const auto &pair : pairs) {
        result.append(pair.second);
    }
    return result;
}

void write(JsonTextWriter &w, const AppUsage &usage)
{
    w.beginObject();
    for (const QString &day : sortedKeys(usage.keys())) {
        // The lookup cannot miss, as day came from the same map, and going through the iterator
        // gives a reference where value(day) would copy the inner map.
        const QMap<QString, double> &apps = usage.find(day).value();
        w.textKey(day);
        w.beginObject();
        for (const QString &bundleID : sortedKeys(apps.keys())) {
            w.textKey(bundleID);
            w.number(apps.value(bundleID));
        }
        w.endObject();
    }
    w.endObject();
}

// A member added to Database is not saved until it has its key here, at its sorted place.
void write(JsonTextWriter &w, const Database &db)
{
    w.beginObject();
    w.key("activity");
    writeList(w, db.activity);
    w.key("appUsage");
    write(w, db.appUsage);
    w.key("clients");
    writeList(w, db.clients);
    w.key("groups");
    writeList(w, db.groups);
    w.key("phases");
    writeList(w, db.phases);
    w.key("preferences");
    write(w, db.preferences);
    w.key("projects");
    writeList(w, db.projects);
    w.key("rules");
    writeList(w, db.rules);
    w.key("sessions");
    writeList(w, db.sessions);
    w.endObject();
}

template<typename Record>
QByteArray encodeOne(const Record &record)
{
    std::string out;
    JsonTextWriter writer(out);
    write(writer, record);
    // Copies the text, since the string it was built in ends with this function.
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace

std::string encodeDatabase(const Database &db, EncodeReport *report)
{
    // The reserve below is an estimate that spares regrowth; the string may still exceed it. With
    // 10000 sessions and 1000 activity blocks it asks for 2500000 + 110000 + 65536 = 2675536
    // bytes.
    std::string out;
    // Sessions dominate the file at roughly 240 bytes each.
    out.reserve(size_t(db.sessions.size()) * 250 + size_t(db.activity.size()) * 110 + 64 * 1024);
    JsonTextWriter writer(out);
    write(writer, db);
    // Read after writing, because the count is complete only then.
    if (report) {
        report->nonFiniteNumbers = writer.nonFiniteNumbers();
    }
    return out;
}

bool encodeDatabase(const Database &db, const std::function<bool(std::string_view)> &sink, EncodeReport *report)
{
    // After the first refusal the sink is not called again, though the walk through the database
    // goes on. If the second of three chunks is refused, the sink has been called twice and the
    // result is false; the first chunk has already been delivered, so the caller must discard it.
    bool sinkAccepted = true;
    const int nonFinite = writeInChunks([&](JsonTextWriter &writer) { write(writer, db); },
                                        [&](std::string_view text) { sinkAccepted = sinkAccepted && sink(text); });
    if (report) {
        report->nonFiniteNumbers = nonFinite;
    }
    return sinkAccepted;
}

// This and the following overloads give the file's hidden template a public entry per record type.
QByteArray encode(const Project &record)
{
    return encodeOne(record);
}

QByteArray encode(const Client &record)
{
    return encodeOne(record);
}

QByteArray encode(const ProjectGroup &record)
{
    return encodeOne(record);
}

QByteArray encode(const AppRule &record)
{
    return encodeOne(record);
}

QByteArray encode(const Session &record)
{
    return encodeOne(record);
}

QByteArray encode(const Phase &record)
{
    return encodeOne(record);
}

QByteArray encode(const Preferences &record)
{
    return encodeOne(record);
}

QByteArray encode(const Framing &record)
{
    return encodeOne(record);
}

QByteArray encode(const ProjectPhase &record)
{
    return encodeOne(record);
}

QString dateText(const QDateTime &date)
{
    std::string out;
    // Uses the writer's own date code, so the text matches the dates inside the data file.
    JsonTextWriter::appendDate(out, date);
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace wl::DataCodec
