/*
 * Decides which phase an app, or a site in a browser, belongs to within a project. phaseAppMatches
 * tests one app entry, phasesUsing collects the project's fitting phases, and decidePhase picks
 * among them by preferring the current phase, then the app's latest one, then the choice of
 * narrowestPhase. The same phase apps also widen a project's app rules in appRules. Everything
 * reads a const Database and returns its decision, so storing it is up to the caller.
 */
#include "PhaseRules.h"

#include "platform/BrowserFamilies.h"

#include "datastore/SiteCoverage.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace wl {

namespace {

const QString hostSeparator = QStringLiteral(" · ");

QStringList unionOfSites(const QStringList &first, const QStringList &second)
{
    QStringList sites = first + second;
    // std::unique drops only neighbouring duplicates, so the sort has to come first: b, a joined
    // with a becomes a, a, b and then a, b.
    std::sort(sites.begin(), sites.end());
    sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
    return sites;
}

void joinPhaseApp(QList<AppRule> &rules, const PhaseApp &app, const QUuid &projectID)
{
    const auto rule = std::find_if(
        rules.begin(), rules.end(), [&app](const AppRule &candidate) { return candidate.bundleID == app.bundleID; });
    if (rule == rules.end()) {
        // A phase's app only helps with the project's work; the project's own rules say what starts it.
        rules.append(AppRule { app.bundleID, app.appName, projectID, AppRole::Helper, app.sites });
        return;
    }
    // If either list is empty, the rule keeps its own list. Adding sites to an empty one would
    // turn a rule without a site list into one tied to those sites.
    if (!rule->sites.isEmpty() && !app.sites.isEmpty()) {
        rule->sites = unionOfSites(rule->sites, app.sites);
    }
}

} // namespace

// The pointer leads into db.phases and is valid only while that list stays unchanged.
const Phase *findPhase(const Database &db, const QUuid &id)
{
    const auto found
        = std::find_if(db.phases.cbegin(), db.phases.cend(), [&id](const Phase &phase) { return phase.id == id; });
    return found == db.phases.cend() ? nullptr : &*found;
}

void sortRulesByAppName(QList<AppRule> &rules)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort leaves rules whose names compare equal, such as those differing only in
    // case, in their former order.
    std::stable_sort(rules.begin(), rules.end(), [&collator](const AppRule &left, const AppRule &right) {
        return collator.compare(left.appName, right.appName) < 0;
    });
}

QList<AppRule> appRules(const Database &db, const QUuid &projectID)
{
    QList<AppRule> rules;
    for (const AppRule &rule : db.rules) {
        if (rule.projectID == projectID) {
            rules.append(rule);
        }
    }
    // Sorted before the phase apps join, so the project's own rules come first by name and the
    // added apps follow in the order of the phases.
    sortRulesByAppName(rules);
    const auto project = std::find_if(db.projects.cbegin(), db.projects.cend(),
        [&projectID](const Project &candidate) { return candidate.id == projectID; });
    if (project == db.projects.cend()) {
        return rules;
    }
    for (const ProjectPhase &entry : project->phases) {
        if (const Phase *listed = findPhase(db, entry.phaseID)) {
            for (const PhaseApp &app : listed->apps) {
                joinPhaseApp(rules, app, projectID);
            }
        }
    }
    return rules;
}

bool isPhaseBrowser(const QString &bundleID)
{
    return isKnownBrowser(bundleID);
}

bool phaseAppMatches(const PhaseApp &app, const QString &bundleID, const std::optional<QString> &host)
{
    if (app.bundleID != bundleID) {
        return false;
    }
    if (app.sites.isEmpty()) {
        // An entry without sites stands for the whole app, except for a browser, which would
        // otherwise pull all browsing into the phase.
        return !isPhaseBrowser(bundleID);
    }
    return host.has_value() && sitesCover(app.sites, *host);
}

QList<Phase> phasesUsing(
    const Database &db, const QString &bundleID, const std::optional<QString> &host, const Project &project)
{
    QList<Phase> result;
    for (const ProjectPhase &entry : project.phases) {
        const Phase *listed = findPhase(db, entry.phaseID);
        if (!listed) {
            continue;
        }
        const bool uses = std::any_of(listed->apps.cbegin(), listed->apps.cend(),
            [&](const PhaseApp &app) { return phaseAppMatches(app, bundleID, host); });
        // Guards against a project that lists a phase twice; the result keeps the order of the
        // project's entries.
        const bool already = std::any_of(
            result.cbegin(), result.cend(), [listed](const Phase &phase) { return phase.id == listed->id; });
        if (uses && !already) {
            result.append(*listed);
        }
    }
    return result;
}

// Reads db.sessions from the end, so latest means last in the list. Sessions whose phase isn't a
// candidate are passed over and the search goes on to older ones.
std::optional<QUuid> latestPhaseOfApp(
    const Database &db, const QString &bundleID, const QList<Phase> &candidates, const QUuid &projectID)
{
    for (auto session = db.sessions.crbegin(); session != db.sessions.crend(); ++session) {
        if (session->projectID != projectID || session->bundleID != bundleID || !session->phaseID) {
            continue;
        }
        const bool candidate = std::any_of(candidates.cbegin(), candidates.cend(),
            [&session](const Phase &phase) { return phase.id == *session->phaseID; });
        if (candidate) {
            return session->phaseID;
        }
    }
    return std::nullopt;
}

// Drops each candidate that is the parent of another one, then chooses among the rest. With Edit
// and its sub Colour the answer is Colour. With Colour and Sound, both under Edit, neither is the
// better fit, so it is Edit, even if Edit wasn't a candidate. Leaves with different parents give
// the first one.
std::optional<QUuid> narrowestPhase(const Database &db, const QList<Phase> &candidates)
{
    if (candidates.isEmpty()) {
        return std::nullopt;
    }
    QList<Phase> leaves;
    for (const Phase &phase : candidates) {
        const bool isParent = std::any_of(candidates.cbegin(), candidates.cend(),
            [&phase](const Phase &other) { return other.parentID == phase.id; });
        if (!isParent) {
            leaves.append(phase);
        }
    }
    if (leaves.isEmpty()) {
        // The candidates' parents form a cycle.
        return candidates.first().id;
    }
    if (leaves.size() >= 2) {
        const std::optional<QUuid> parent = leaves.first().parentID;
        const bool shared = std::all_of(
            leaves.cbegin(), leaves.cend(), [&parent](const Phase &leaf) { return leaf.parentID == parent; });
        if (shared && parent && findPhase(db, *parent)) {
            return parent;
        }
    }
    return leaves.first().id;
}

PhaseChoice decidePhase(const Database &db, const QUuid &projectID, const QString &bundleID,
    const std::optional<QString> &host, bool keyChanged)
{
    const auto project = std::find_if(db.projects.cbegin(), db.projects.cend(),
        [&projectID](const Project &candidate) { return candidate.id == projectID; });
    if (project == db.projects.cend() || project->phases.isEmpty()) {
        return {};
    }
    const std::optional<QUuid> current = project->currentPhaseID;
    // As long as the key is the same, the current phase stands, so a phase chosen by hand isn't
    // overruled while work goes on in the same app.
    if (!keyChanged) {
        return { current, false };
    }
    const QList<Phase> candidates = phasesUsing(db, bundleID, host, *project);
    if (candidates.isEmpty()) {
        return { current, false };
    }
    if (current) {
        const Phase *currentPhase = findPhase(db, *current);
        const std::optional<QUuid> currentParent = currentPhase ? currentPhase->parentID : std::nullopt;
        // A sub-phase also stays current when only its parent uses the app. For a current phase
        // without a parent, currentParent is empty and equals no candidate's ID.
        const bool stillFits = std::any_of(candidates.cbegin(), candidates.cend(),
            [&](const Phase &candidate) { return candidate.id == *current || candidate.id == currentParent; });
        if (stillFits) {
            return { current, false };
        }
    }
    std::optional<QUuid> choice = latestPhaseOfApp(db, bundleID, candidates, projectID);
    if (!choice) {
        choice = narrowestPhase(db, candidates);
    }
    // The choice can equal the current phase even here: with Edit current and only its subs Colour
    // and Sound fitting, narrowestPhase returns Edit, and becomesCurrent stays false.
    return { choice, choice != current };
}

std::optional<QString> hostOfAppName(const QString &appName)
{
    const QStringList pieces = appName.split(hostSeparator);
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    // Takes the second piece and ignores further ones: "App · host · more" gives "host". A name
    // without the separator has no host.
    return pieces.at(1);
}

} // namespace wl
