/*
 * Answers the self-test's questions about a database without changing it. sitsInNarrowestPhase
 * works out from the matching phases whether a session's phase fits, rather than asking
 * narrowestPhase, so the two can disagree and expose a mistake. The encode functions share one
 * template that joins DataCodec's records into a JSON array, and readAsOldSessions parses such an
 * array back, asking only for the fields a reader without phases needs.
 */
#include "PhaseSelfTestChecks.h"

#include "PhaseRules.h"

#include "datastore/DataCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace wl::PhaseSelfTestChecks {

namespace {

template <typename Record> QByteArray encodeList(const QList<Record> &records)
{
    // A comma goes before each record but the first, so an empty list gives [] and the text stays
    // valid JSON.
    QByteArray encoded = "[";
    for (qsizetype index = 0; index < records.size(); ++index) {
        if (index > 0) {
            encoded += ',';
        }
        encoded += DataCodec::encode(records.at(index));
    }
    encoded += ']';
    return encoded;
}

bool isOldSession(const QJsonValue &value)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject object = value.toObject();
    // A missing key gives an undefined value, which fails isString. Keys not asked for, such as
    // one for a phase, are ignored and don't make a session unreadable.
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)); };
    return text("id").isString() && DataCodec::uuidFromText(text("id").toString()) && text("projectID").isString()
        && DataCodec::uuidFromText(text("projectID").toString()) && text("bundleID").isString()
        && text("appName").isString() && text("start").isString() && DataCodec::dateFromText(text("start").toString())
        && text("end").isString() && DataCodec::dateFromText(text("end").toString());
}

} // namespace

bool sitsInNarrowestPhase(const Session &session, const Database &db)
{
    const auto project = std::find_if(db.projects.cbegin(), db.projects.cend(),
        [&session](const Project &candidate) { return candidate.id == session.projectID; });
    if (project == db.projects.cend()) {
        // Without its project there are no phases to judge by.
        return true;
    }
    const QList<Phase> candidates = phasesUsing(db, session.bundleID, hostOfAppName(session.appName), *project);
    if (candidates.isEmpty()) {
        return !session.phaseID;
    }
    if (!session.phaseID) {
        return false;
    }
    const QUuid phaseID = *session.phaseID;
    const auto childrenOfPhase = std::count_if(
        candidates.cbegin(), candidates.cend(), [&phaseID](const Phase &phase) { return phase.parentID == phaseID; });
    const bool isCandidate = std::any_of(
        candidates.cbegin(), candidates.cend(), [&phaseID](const Phase &phase) { return phase.id == phaseID; });
    // A candidate with just one candidate child loses to that child. A phase that is no candidate
    // passes only as a shared parent: if Editing and Sound design both use the app,
    // Post-production has two children here and fits; with one it would not.
    return isCandidate ? childrenOfPhase == 0 : childrenOfPhase >= 2;
}

QList<std::optional<QString>> projectIcons(const Database &db)
{
    QList<std::optional<QString>> icons;
    for (const Project &project : db.projects) {
        QList<AppRule> workRules;
        for (const AppRule &rule : db.rules) {
            if (rule.projectID == project.id && rule.role == AppRole::Work) {
                workRules.append(rule);
            }
        }
        // After sorting, the first rule depends on the app names, not on the order of db.rules,
        // unless two names are equal.
        sortRulesByAppName(workRules);
        icons.append(workRules.isEmpty() ? std::nullopt : std::optional<QString>(workRules.first().bundleID));
    }
    return icons;
}

QString phaseCounts(const Project &project, const Database &db)
{
    QMap<QString, int> counts;
    QStringList order;
    for (const Session &session : db.sessions) {
        if (session.projectID != project.id || !session.phaseID) {
            continue;
        }
        // A session whose phase is no longer stored is not counted. Counting by name puts phases
        // of the same name together.
        if (const Phase *phase = findPhase(db, *session.phaseID)) {
            ++counts[phase->name];
        }
    }
    QStringList texts;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        texts.append(count.key() + u' ' + QString::number(count.value()));
    }
    std::sort(texts.begin(), texts.end());
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
}

QByteArray encodeProjects(const QList<Project> &projects)
{
    return encodeList(projects);
}

QByteArray encodeSessions(const QList<Session> &sessions)
{
    return encodeList(sessions);
}

QByteArray encodeRules(const QList<AppRule> &rules)
{
    return encodeList(rules);
}

std::optional<qsizetype> readAsOldSessions(const QByteArray &encodedSessions)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(encodedSessions, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    const QJsonArray sessions = document.array();
    // One unreadable session voids the whole count; an empty array gives 0, not nothing.
    if (!std::all_of(sessions.begin(), sessions.end(), isOldSession)) {
        return std::nullopt;
    }
    return sessions.size();
}

} // namespace wl::PhaseSelfTestChecks
