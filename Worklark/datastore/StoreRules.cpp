/*
 * Links applications and places to projects, and records time. Rules tie an application to a
 * project in a role, while places are tied through the knownAs entries of projects; projectsForApp
 * and projectForPlace read these links back to find the project. addTime turns a span into
 * sessions without covering time that is already tracked. recordAppUsage adds to the day's usage
 * figures and also keeps a list of recent activity blocks.
 */
#include "AppUsageIgnored.h"
#include "Store.h"

#include "DayKey.h"
#include "OwnBundle.h"
#include "ProjectPlaces.h"
#include "TimeSpan.h"

#include "platform/InstalledApp.h"
#include "platform/linux/AppIdentities.h"

#include <QSet>

#include <algorithm>

namespace wl {

namespace {

// A span this close after the application's last block continues that block.
constexpr qint64 activityJoinSeconds = 20;
// Activity blocks are kept for 30 days.
constexpr qint64 activityKeepSeconds = 2592000;
// Shorter uncovered parts of added time are not worth a session.
constexpr qint64 shortestAddedSeconds = 60;

} // namespace

// The set is built at the first call and shared by later ones, so it stays the same while the
// program runs.
const QSet<QString> &appUsageIgnoredApps()
{
    static const QSet<QString> ignored = [] {
        QSet<QString> ids{
            QStringLiteral("com.apple.SecurityAgent"),
            QStringLiteral("com.apple.loginwindow"),
            QStringLiteral("com.apple.UserNotificationCenter"),
            QStringLiteral("com.apple.coreservices.uiagent"),
        };
        ids.unite(linuxApps::linuxUsageIgnoredApps());
        return ids;
    }();
    return ignored;
}

// An earlier rule for the same application and project is removed first, whatever its role, so the
// pair ends up with one rule. Sites set on the old rule go with it.
void Store::addRule(const InstalledApp &app, const QUuid &projectID, AppRole role)
{
    removeRule(app.bundleID, projectID);
    update([&app, &projectID, role](Database &db) {
        db.rules.append(AppRule{app.bundleID, app.name, projectID, role, {}});
    });
}

void Store::removeRule(const QString &bundleID, const QUuid &projectID)
{
    update([&bundleID, &projectID](Database &db) {
        db.rules.removeIf([&bundleID, &projectID](const AppRule &rule) {
            return rule.bundleID == bundleID && rule.projectID == projectID;
        });
    });
}

// The role has to match too, so a call for a role the rule does not have changes nothing.
void Store::setRuleSites(const QStringList &sites, const QString &bundleID, const QUuid &projectID, AppRole role)
{
    const auto found = std::find_if(m_db.rules.cbegin(), m_db.rules.cend(), [&](const AppRule &rule) {
        return rule.bundleID == bundleID && rule.projectID == projectID && rule.role == role;
    });
    if (found == m_db.rules.cend()) {
        return;
    }
    // The iterator found above is read-only, so its position is passed on to reach the same rule
    // in the list being changed.
    const qsizetype position = found - m_db.rules.cbegin();
    update([position, &sites](Database &db) {
        db.rules[position].sites = sites;
    });
}

// Active projects with a Work rule for the application, in stored order, except that the one last
// tracked with it comes first.
QList<Project> Store::projectsForApp(const QString &bundleID) const
{
    QSet<QUuid> ids;
    for (const AppRule &rule : m_db.rules) {
        if (rule.bundleID == bundleID && rule.role == AppRole::Work) {
            ids.insert(rule.projectID);
        }
    }
    std::optional<QUuid> latest;
    // addTime keeps sessions sorted by start, so the first match from the back is the one that
    // started last.
    for (auto session = m_db.sessions.crbegin(); session != m_db.sessions.crend(); ++session) {
        if (session->bundleID == bundleID && ids.contains(session->projectID)) {
            latest = session->projectID;
            break;
        }
    }
    QList<Project> projects;
    for (const Project &project : m_db.projects) {
        if (!project.archived && ids.contains(project.id)) {
            projects.append(project);
        }
    }
    const auto lastWorkedOn = std::find_if(projects.begin(), projects.end(), [&latest](const Project &project) {
        return latest && project.id == *latest;
    });
    // Brings the found project to the front and keeps the others in order: a, b, c with c last
    // worked on become c, a, b. When none is found, end() is passed as it is, since end() + 1
    // would be out of range, and nothing moves.
    std::rotate(projects.begin(), lastWorkedOn, lastWorkedOn == projects.end() ? lastWorkedOn : lastWorkedOn + 1);
    return projects;
}

void Store::addKnownAs(const QUuid &projectID, const Place &place)
{
    updateProject(projectID, [&place](Project &project) {
        wl::addKnownAs(project, place);
    });
}

// The key is taken from the other projects, archived ones included and regardless of case, before
// this project gets it. Otherwise the place could still lead to one of them.
void Store::learnPlace(const Place &place, const QUuid &projectID)
{
    if (place.kind == Place::Kind::NewFile) {
        return;
    }
    const QString key = place.key();
    for (qsizetype i = 0; i < m_db.projects.size(); ++i) {
        if (m_db.projects.at(i).id == projectID) {
            continue;
        }
        update([i, &key](Database &db) {
            db.projects[i].knownAs.removeIf([&key](const QString &entry) {
                return entry.compare(key, Qt::CaseInsensitive) == 0;
            });
        });
    }
    const std::optional<Project> owner = project(projectID);
    if (owner && !owner->knownAs.contains(key)) {
        addKnownAs(projectID, place);
    }
}

// Only a greater fit replaces the best so far, so on equal fits the project stored first wins:
// fits of 2, 5 and 5 choose the second. A fit of 0 does not count as holding the place.
std::optional<Project> Store::projectHoldingPlace(const Place &place) const
{
    std::optional<Project> best;
    int bestFit = 0;
    for (const Project &project : m_db.projects) {
        if (project.archived) {
            continue;
        }
        for (const QString &entry : project.knownAs) {
            const int fit = knownEntryHolds(entry, place);
            if (fit > bestFit) {
                best = project;
                bestFit = fit;
            }
        }
    }
    return best;
}

// A project that holds the place goes before one that merely matches it. Matches are tried only
// when no project holds it, and then the first in stored order is taken.
std::optional<Project> Store::projectForPlace(const Place &place) const
{
    if (std::optional<Project> holder = projectHoldingPlace(place)) {
        return holder;
    }
    for (const Project &project : m_db.projects) {
        if (project.archived) {
            continue;
        }
        for (const QString &entry : project.knownAs) {
            if (knownEntryMatches(entry, place)) {
                return project;
            }
        }
    }
    return std::nullopt;
}

// Existing sessions of any project keep their time, and only the gaps are filled. Adding 9:00 to
// 12:00 around a session from 10:00 to 10:30 makes two sessions, 9:00 to 10:00 and 10:30 to 12:00.
void Store::addTime(const QUuid &projectID, const QString &bundleID, const QString &appName, const QDateTime &start,
                    const QDateTime &end)
{
    QList<TimeSpan> pieces;
    if (start.isValid() && end.isValid() && end > start) {
        pieces.append(TimeSpan{start, end});
    }
    QList<qsizetype> overlapping = sessionIndex().overlapping(start, end);
    std::sort(overlapping.begin(), overlapping.end());
    for (const qsizetype position : std::as_const(overlapping)) {
        const Session &session = m_db.sessions.at(position);
        cutOut(pieces, session.start, session.end);
    }
    // New sessions get the phase that is current now, even when the added time lies in the past.
    const std::optional<Project> owner = project(projectID);
    const std::optional<QUuid> phaseID = owner ? owner->currentPhaseID : std::nullopt;
    for (const TimeSpan &piece : std::as_const(pieces)) {
        if (piece.start.msecsTo(piece.end) < shortestAddedSeconds * 1000) {
            continue;
        }
        const Session session{QUuid::createUuid(), projectID, bundleID, appName, piece.start, piece.end, phaseID};
        update([&session](Database &db) {
            db.sessions.append(session);
        });
    }
    // New sessions were appended at the end but may start earlier than others, so start order is
    // restored here. The stable sort leaves equal starts in stored order.
    update([](Database &db) {
        const auto byStart = [](const Session &a, const Session &b) {
            return a.start < b.start;
        };
        // Sessions almost always stand sorted already; checking first spares a full sort.
        if (!std::is_sorted(db.sessions.cbegin(), db.sessions.cend(), byStart)) {
            std::stable_sort(db.sessions.begin(), db.sessions.end(), byStart);
        }
    });
}

void Store::recordAppUsage(const QString &bundleID, const QDateTime &moment, double seconds)
{
    if (appUsageIgnoredApps().contains(bundleID) || bundleID.startsWith(ownBundleID())) {
        return;
    }
    // A number that cannot be saved would poison the day's figures for good.
    if (!isStorable(seconds) || !moment.isValid()) {
        return;
    }
    // All the seconds go to the day of the moment, even if the span began before midnight.
    const QString day = DayKey::of(moment);
    addAppUsage(day, bundleID, seconds);
    const QDateTime spanStart = moment.addMSecs(static_cast<qint64>(-seconds * 1000.0));
    if (!m_db.activity.isEmpty()) {
        const ActivityBlock &last = m_db.activity.last();
        // Only the last block can be continued, so a switch to another application and back starts
        // a new one. After an end at 10:00:00, a span starting at 10:00:19 joins and one at
        // 10:00:20 does not. A span that overlaps the block gives a negative gap and joins too.
        if (last.bundleID == bundleID && last.end.msecsTo(spanStart) < activityJoinSeconds * 1000) {
            extendActivity(m_db.activity.size() - 1, ActivityBlock{last.bundleID, last.start, moment});
            return;
        }
    }
    // The position just past the last block stands for a new one. The first() below needs this
    // step to have left the list with a block in it.
    extendActivity(m_db.activity.size(), ActivityBlock{bundleID, spanStart, moment});
    const QDateTime cutoff = moment.addSecs(-activityKeepSeconds);
    if (m_db.activity.first().start < cutoff) {
        dropActivityBefore(cutoff);
    }
}

} // namespace wl
