#pragma once

#include "datastore/AppRule.h"
#include "datastore/Project.h"
#include "datastore/Session.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace wl {

class Store;
struct Database;

// The texts and figures of the project page, computed afresh from the store.
namespace ProjectPageTexts {

// The section keys, as stored in the settings.
inline const QString payKey = QStringLiteral("pay");
inline const QString workKey = QStringLiteral("work");
inline const QString helperKey = QStringLiteral("helper");
inline const QString knownKey = QStringLiteral("known");
inline const QString phasesKey = QStringLiteral("phases");

// The settings key of a project's unfolded sections.
QString unfoldedSettingsKey(const QUuid &projectID);

// The one-line text of the project's pay terms (its client's where it follows them).
QString rateSummary(const Store &store, const Project &project);

// The project's rules of one role, by application name.
QList<AppRule> sectionRules(const Database &db, const QUuid &projectID, AppRole role);
// One or two names joined; more as the first two and " +" the count of the rest.
QString shortList(const QStringList &names);
// The header line of an apps section; a helper section starts with the file manager.
QString appsSummary(const QList<AppRule> &rules, AppRole role);
QString fileManagerName();

// What a recognised place shows: a folder's own name, any other key as stored.
QString placeName(const QString &key);
bool isFolderPlace(const QString &key);
QString placesSummary(const QStringList &knownAs);
// The recognised places as they are shown: one per name (a folder and a document of one
// name stay two), in stored order, each with every key that shows under it. The same
// folder seen on two computers is two keys and one name.
struct ShownPlace
{
    QString name;
    bool folder = false;
    QStringList keys;
};
QList<ShownPlace> shownPlaces(const QStringList &knownAs);

// The sections unfolded on a first visit: the work apps while there are none,
// the pay while the project earns nothing an hour and is not paid a fixed total.
QSet<QString> defaultUnfolded(const Store &store, const Project &project);

// The headline's figures for the month around now.
struct HeadlineFigures
{
    QString money;
    double seconds = 0;
    double days = 0;
    QString context;

    friend bool operator==(const HeadlineFigures &, const HeadlineFigures &) = default;
};
HeadlineFigures headlineFigures(const Store &store, const Project &project, const QDateTime &now);

// The project's seconds in the span, 0 when it has none.
double secondsIn(const Store &store, const QUuid &projectID, const QDateTime &from, const QDateTime &to);
// Every second of the project.
double allTimeSeconds(const Store &store, const QUuid &projectID);
// The project's sessions overlapping the 14 days before now and later, newest start first.
QList<Session> recentSessions(const Store &store, const QUuid &projectID, const QDateTime &now);

QString deleteTitle(const QString &name);
QString deleteMessage(double seconds);

} // namespace ProjectPageTexts

} // namespace wl
