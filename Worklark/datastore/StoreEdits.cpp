/*
 * Turns the user's edits of sessions and preferences into whole writes through update(). The
 * deletion and the two per-application setters first compare the request with m_db and return
 * early when nothing would change, because update() counts as a write even if its change does
 * nothing. Both setters then write through updatePreferences().
 */
#include "Store.h"

#include <algorithm>

namespace wl {

void Store::saveSession(const std::optional<QUuid> &id, const QUuid &projectID, const QDateTime &start,
                        const QDateTime &end, const std::optional<QUuid> &phaseID, const QString &appName)
{
    update([&](Database &db) {
        if (id) {
            for (Session &stored : db.sessions) {
                if (stored.id == *id) {
                    stored.projectID = projectID;
                    stored.start = start;
                    stored.end = end;
                    stored.phaseID = phaseID;
                    // Leaves only the change, so update() still finishes the write. The stored
                    // session keeps its application name; appName serves new sessions alone.
                    return;
                }
            }
        }
        db.sessions.append(Session{QUuid::createUuid(), projectID, QString(), appName, start, end, phaseID});
    });
}

void Store::deleteSessions(const QSet<QUuid> &ids)
{
    const auto listed = [&ids](const Session &session) { return ids.contains(session.id); };
    if (std::none_of(m_db.sessions.cbegin(), m_db.sessions.cend(), listed)) {
        return;
    }
    update([&listed](Database &db) { db.sessions.removeIf(listed); });
}

void Store::updatePreferences(const std::function<void(Preferences &)> &change)
{
    update([&change](Database &db) { change(db.preferences); });
}

void Store::setAlwaysAsk(const QString &bundleID, const QString &appName, bool ask)
{
    const QList<AlwaysAskApp> &always = m_db.preferences.alwaysAsk;
    const bool listed = std::any_of(always.cbegin(), always.cend(), [&bundleID](const AlwaysAskApp &app) {
        return app.bundleID == bundleID;
    });
    // Past this check the application is unlisted when ask is true, so the append below cannot
    // make a duplicate.
    if (listed == ask) {
        return;
    }
    updatePreferences([&](Preferences &preferences) {
        if (ask) {
            preferences.alwaysAsk.append(AlwaysAskApp {bundleID, appName});
        } else {
            preferences.alwaysAsk.removeIf([&bundleID](const AlwaysAskApp &app) { return app.bundleID == bundleID; });
        }
    });
}

void Store::setFollowsSwitches(const QString &bundleID, bool follows)
{
    // The list holds the applications that do not follow, so presence is the opposite of follows:
    // unlisted with follows true gives false != true, and nothing is written.
    if (m_db.preferences.switchingOff.contains(bundleID) != follows) {
        return;
    }
    updatePreferences([&](Preferences &preferences) {
        preferences.switchingOff.removeAll(bundleID);
        if (!follows) {
            preferences.switchingOff.append(bundleID);
        }
    });
}

} // namespace wl
