/*
 * Gathers the texts and figures of the project page from the store, without changing it. Pay texts
 * are based on the project merged with its client's terms, and times come from secondsIn() over a
 * span of dates. Application and place names are cut to short summaries by shortList(), after
 * places that would look alike have been merged.
 */
#include "ProjectPageTexts.h"

#include "datastore/PayTerms.h"
#include "datastore/Period.h"
#include "datastore/Store.h"
#include "phases/PhaseRules.h"
#include "texts/DurationText.h"

#include <QCoreApplication>

#include <algorithm>

namespace wl::ProjectPageTexts {

namespace {

const QDateTime &distantPast()
{
    static const QDateTime moment(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return moment;
}

const QDateTime &distantFuture()
{
    static const QDateTime moment(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC);
    return moment;
}

} // namespace

QString unfoldedSettingsKey(const QUuid &projectID)
{
    return QStringLiteral("unfolded.") + uuidText(projectID);
}

// The merged terms decide which kind is shown, and the client is named only when the store returns
// one.
QString rateSummary(const Store &store, const Project &project)
{
    const std::optional<Client> client = store.rateClient(project);
    const Project terms = store.projectWithClientTerms(project);
    switch (terms.pay) {
    case PayKind::Hourly:
        if (terms.rate <= 0) {
            return QCoreApplication::translate("ProjectView", "No rate yet");
        }
        // Passing both values to one arg() call replaces the markers in a single pass, so a client
        // name that contains %1 is left as it is.
        return client ? QCoreApplication::translate("ProjectView", "%1 / hour from %2").arg(store.money(terms.rate), client->name)
                       : QCoreApplication::translate("ProjectView", "%1 / hour").arg(store.money(terms.rate));
    case PayKind::Daily:
        if (terms.dayRate <= 0) {
            return QCoreApplication::translate("ProjectView", "No day rate yet");
        }
        return client ? QCoreApplication::translate("ProjectView", "%1 / day from %2").arg(store.money(terms.dayRate), client->name)
                      : QCoreApplication::translate("ProjectView", "%1 / day").arg(store.money(terms.dayRate));
    case PayKind::Fixed:
        break;
    }
    // The total is always the project's own.
    return project.budgetTotal > 0 ? QCoreApplication::translate("ProjectView", "%1 total").arg(store.money(project.budgetTotal)) : QCoreApplication::translate("ProjectView", "No total yet");
}

QList<AppRule> sectionRules(const Database &db, const QUuid &projectID, AppRole role)
{
    QList<AppRule> rules;
    for (const AppRule &rule : db.rules) {
        if (rule.projectID == projectID && rule.role == role) {
            rules.append(rule);
        }
    }
    sortRulesByAppName(rules);
    return rules;
}

// Names at most two and counts the rest: A, B, C and D become "A, B +2". An empty list gives an
// empty text.
QString shortList(const QStringList &names)
{
    if (names.size() <= 2) {
        return names.join(QStringLiteral(", "));
    }
    return names.at(0) + QStringLiteral(", ") + names.at(1) + QStringLiteral(" +")
        + QString::number(names.size() - 2);
}

QString fileManagerName()
{
    return QCoreApplication::translate("ProjectView", "File manager");
}

QString appsSummary(const QList<AppRule> &rules, AppRole role)
{
    QStringList names;
    // The file manager leads the helpers although no rule stands for it, so their summary never
    // reads "None".
    if (role == AppRole::Helper) {
        names.append(fileManagerName());
    }
    for (const AppRule &rule : rules) {
        names.append(rule.appName);
    }
    return names.isEmpty() ? QCoreApplication::translate("ProjectView", "None") : shortList(names);
}

bool isFolderPlace(const QString &key)
{
    return key.startsWith(QStringLiteral("folder:"));
}

// The last part of a folder's path, or the key itself for other places: "folder:/work/Plans/"
// gives "Plans".
QString placeName(const QString &key)
{
    if (!isFolderPlace(key)) {
        return key;
    }
    // Skips the seven characters of "folder:".
    QString path = key.mid(7);
    // Trailing slashes would leave an empty name. The size check keeps the root folder as "/",
    // which the return below also passes through whole.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 || path.size() == 1 ? path : path.mid(slash + 1);
}

// Places with the same name and kind share one entry that collects their keys, so
// "folder:/a/Plans" and "folder:/b/Plans" show as one "Plans" with two keys. Entries keep the
// order of first appearance.
QList<ShownPlace> shownPlaces(const QStringList &knownAs)
{
    QList<ShownPlace> places;
    for (const QString &key : knownAs) {
        const QString name = placeName(key);
        const bool folder = isFolderPlace(key);
        const auto same = std::find_if(places.begin(), places.end(), [&](const ShownPlace &place) {
            return place.name == name && place.folder == folder;
        });
        if (same != places.end()) {
            same->keys.append(key);
        } else {
            places.append(ShownPlace {name, folder, {key}});
        }
    }
    return places;
}

QString placesSummary(const QStringList &knownAs)
{
    QStringList names;
    for (const ShownPlace &place : shownPlaces(knownAs)) {
        // Without their symbols, a folder and a document of one name read the same.
        if (!names.contains(place.name)) {
            names.append(place.name);
        }
    }
    return shortList(names);
}

// Opens the sections that still need input: work without any application rule, and pay whose
// hourly value is zero. Fixed projects are left out of the second case.
QSet<QString> defaultUnfolded(const Store &store, const Project &project)
{
    QSet<QString> keys;
    if (sectionRules(store.db(), project.id, AppRole::Work).isEmpty()) {
        keys.insert(workKey);
    }
    if (hourlyRate(store.projectWithClientTerms(project)) == 0 && project.pay != PayKind::Fixed) {
        keys.insert(payKey);
    }
    return keys;
}

double secondsIn(const Store &store, const QUuid &projectID, const QDateTime &from, const QDateTime &to)
{
    // A project with no entry for the span counts as 0 seconds.
    return store.secondsByProject(TimeSpan {from, to}).value(projectID, 0);
}

double allTimeSeconds(const Store &store, const QUuid &projectID)
{
    return secondsIn(store, projectID, distantPast(), distantFuture());
}

HeadlineFigures headlineFigures(const Store &store, const Project &project, const QDateTime &now)
{
    const auto seconds = [&](Period period) {
        const TimeSpan span = periodInterval(period, now);
        return secondsIn(store, project.id, span.start, span.end);
    };
    HeadlineFigures figures;
    figures.seconds = seconds(Period::thisMonth);
    figures.money = store.money(store.amount(project.id, figures.seconds));
    const double hoursPerDay = store.projectWithClientTerms(project).hoursPerDay;
    // Seconds to hours to working days: 54000 seconds are 15 hours, or 2 days of 7.5 hours. Unset
    // hours per day give 0 instead of a division by zero.
    figures.days = hoursPerDay > 0 ? figures.seconds / 3600 / hoursPerDay : 0;
    figures.context = QCoreApplication::translate("ProjectView", "this month · today %1 · this week %2")
                          .arg(formatClock(seconds(Period::today)), formatClock(seconds(Period::thisWeek)));
    return figures;
}

QList<Session> recentSessions(const Store &store, const QUuid &projectID, const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // Going back by calendar date keeps the same local clock time even when daylight saving
    // changes within the two weeks.
    const QDateTime from = QDateTime(local.date().addDays(-14), local.time());
    // The open end means that sessions dated after now are not cut off.
    QList<Session> sessions = store.sessionsIn(TimeSpan {from, distantFuture()});
    sessions.removeIf([&projectID](const Session &session) { return session.projectID != projectID; });
    return sessions;
}

QString deleteTitle(const QString &name)
{
    return QCoreApplication::translate("ProjectView", "Delete “%1”?").arg(name);
}

QString deleteMessage(double seconds)
{
    return QCoreApplication::translate("ProjectView", "Its %1 of recorded time is deleted too. This can't be undone.").arg(formatHours(seconds));
}

} // namespace wl::ProjectPageTexts
