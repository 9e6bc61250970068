/*
 * Works out the team page's figures and texts from session records, holding no state of its own. A
 * caller first turns the time now and an offset into a Month, then passes it with the local
 * database and the other members' sessions to the sums or the CSV. Both sources are filtered the
 * same way: by the session's project and by whether its start falls in the month. Identifiers are
 * compared in lower case, so a name table has to be keyed like that too.
 */
#include "TeamHours.h"

#include "summaries/SessionsCsv.h"
#include "texts/CountedText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace wl::teamhours {

namespace {

// These singular texts name their count with %1.
QString counted(const char *one, const char *many, qint64 n)
{
    // Only the singular needs arg here; on a text without a place marker Qt would log a warning.
    const QString text = countedText("TeamView", n, one, many);
    return n == 1 ? text.arg(n) : text;
}

double lengthOf(const QDateTime &start, const QDateTime &end)
{
    // Milliseconds keep the fraction of a second: 90,500 ms gives 90.5. An end before the start
    // gives a negative length.
    return double(start.msecsTo(end)) / 1000.0;
}

QSet<QUuid> teamProjects(const Database &db, const QString &teamID)
{
    QSet<QUuid> projects;
    for (const Project &project : db.projects) {
        if (project.teamID == teamID) {
            projects.insert(project.id);
        }
    }
    return projects;
}

} // namespace

Month chosenMonth(const QDateTime &now, int offset)
{
    // A day missing in the target month is cut to its last one, so 31 March with -1 lands at the
    // end of February. That does no harm, as only year and month are used. An offset beyond the
    // range of dates falls back to this month.
    QDate day = now.toLocalTime().date().addMonths(offset);
    if (!day.isValid()) {
        day = now.toLocalTime().date();
    }
    const QDate first(day.year(), day.month(), 1);
    // startOfDay gives the first valid instant even where a clock change skips midnight.
    return {first.startOfDay(), first.addMonths(1).startOfDay()};
}

QString monthTitle(const Month &month)
{
    // The standalone form suits a month named without a day in languages that inflect it.
    // QString::number keeps the locale from grouping the year as "2,025".
    return QLocale().standaloneMonthName(month.first.date().month(), QLocale::LongFormat) + u' '
        + QString::number(month.first.date().year());
}

QHash<QString, QString> memberNames(const std::optional<AccountPeople> &people)
{
    // hoursPerPerson and csvText lower-case an identifier before looking it up here, so spellings
    // that differ in case still match.
    QHash<QString, QString> names;
    if (people) {
        for (const AccountPeople::Member &member : people->members) {
            names.insert(member.id.toLower(), member.name);
        }
    }
    return names;
}

void sortPeople(QList<PersonHours> &rows)
{
    // hoursPerPerson puts the user's own row in first, so on a tie the user stays above the
    // others.
    std::stable_sort(rows.begin(), rows.end(), [](const PersonHours &a, const PersonHours &b) { return a.seconds > b.seconds; });
}

QList<PersonHours> hoursPerPerson(const Database &db, const QUuid &projectID, const Month &month, const QString &own,
                                  const QHash<QString, QString> &names, const QList<teamsync::TheirSession> &others)
{
    // A session from 23:30 on the last day to 00:30 gives its full hour to the month it began in
    // and nothing to the next.
    double ownSeconds = 0;
    for (const Session &session : db.sessions) {
        if (session.projectID == projectID && month.contains(session.start)) {
            ownSeconds += lengthOf(session.start, session.end);
        }
    }
    // A QHash has no dependable order, so this list remembers who came first. The user gets a row
    // here only with time counted.
    QList<QString> order;
    QHash<QString, double> seconds;
    if (ownSeconds > 0) {
        order.append(own);
        seconds.insert(own, ownSeconds);
    }
    for (const teamsync::TheirSession &theirs : others) {
        if (theirs.projectID != projectID || !month.contains(theirs.start)) {
            continue;
        }
        // own is compared as it stands, so it must arrive in lower case for the "You" row to be
        // recognised.
        const QString key = theirs.by.toLower();
        // This test has to come before the += below, which inserts a missing key.
        if (!seconds.contains(key)) {
            order.append(key);
        }
        seconds[key] += lengthOf(theirs.start, theirs.end);
    }
    QList<PersonHours> rows;
    for (const QString &key : order) {
        const QString name = key == own ? QCoreApplication::translate("TeamView", "You") : names.value(key, QCoreApplication::translate("TeamView", "Someone who left"));
        rows.append({key, name, seconds.value(key)});
    }
    sortPeople(rows);
    return rows;
}

double teamSeconds(const Database &db, const QString &teamID, const Month &month, const QList<teamsync::TheirSession> &others)
{
    const QSet<QUuid> projects = teamProjects(db, teamID);
    double seconds = 0;
    for (const Session &session : db.sessions) {
        if (projects.contains(session.projectID) && month.contains(session.start)) {
            seconds += lengthOf(session.start, session.end);
        }
    }
    for (const teamsync::TheirSession &theirs : others) {
        if (projects.contains(theirs.projectID) && month.contains(theirs.start)) {
            seconds += lengthOf(theirs.start, theirs.end);
        }
    }
    return seconds;
}

QString csvText(const Database &db, const QString &teamID, const Month &month, const QString &ownName,
                const QHash<QString, QString> &names, const QList<teamsync::TheirSession> &others)
{
    // Serves as both the filter for the team's projects and the source of their names.
    QHash<QUuid, QString> projectNames;
    for (const Project &project : db.projects) {
        if (project.teamID == teamID) {
            projectNames.insert(project.id, project.name);
        }
    }
    struct Row
    {
        QString person;
        QDateTime start;
        QDateTime end;
        QString project;
    };
    QList<Row> rows;
    for (const Session &session : db.sessions) {
        if (projectNames.contains(session.projectID) && month.contains(session.start)) {
            rows.append({ownName, session.start, session.end, projectNames.value(session.projectID)});
        }
    }
    for (const teamsync::TheirSession &theirs : others) {
        if (projectNames.contains(theirs.projectID) && month.contains(theirs.start)) {
            // The file is read by others: these two stay in English.
            rows.append({names.value(theirs.by.toLower(), QStringLiteral("Someone who left")), theirs.start, theirs.end,
                         projectNames.value(theirs.projectID)});
        }
    }
    // People who share a name are mixed together by start time; with equal starts the user's own
    // row stays first.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        if (a.person != b.person) {
            return a.person < b.person; // character-code order
        }
        return a.start < b.start;
    });
    QString text = QStringLiteral("Person,Date,Project,Start,End,Hours\n");
    for (const Row &row : rows) {
        // The date is that of the start alone. A session from 23:30 to 00:15 shows an end earlier
        // than its start, but its hours come from the full instants and are 0.75.
        const QDateTime start = row.start.toLocalTime();
        const QDateTime end = row.end.toLocalTime();
        // Names are free text and go through csvField. asprintf writes a decimal point in any
        // locale; a decimal comma would split the field.
        text += csvField(row.person) + u',' + start.toString(QStringLiteral("yyyy-MM-dd")) + u',' + csvField(row.project) + u','
            + start.toString(QStringLiteral("HH:mm")) + u',' + end.toString(QStringLiteral("HH:mm")) + u','
            + QString::asprintf("%.2f", lengthOf(row.start, row.end) / 3600.0) + u'\n';
    }
    return text;
}

QString upToDateText(const QDateTime &lastSync, const QDateTime &now)
{
    // A last sync later than now, as after the clock is set back, counts as zero seconds.
    const qint64 seconds = std::max<qint64>(0, lastSync.secsTo(now));
    QString when;
    if (seconds < 60) {
        when = QCoreApplication::translate("TeamView", "just now");
    } else if (seconds < 3600) {
        // Whole units are rounded down: 150 seconds is 2 minutes, and 7,199 seconds is still 1
        // hour.
        when = counted(QT_TRANSLATE_NOOP("TeamView", "%1 minute ago"), QT_TRANSLATE_N_NOOP("TeamView", "%n minutes ago"), seconds / 60);
    } else if (seconds < 86400) {
        when = counted(QT_TRANSLATE_NOOP("TeamView", "%1 hour ago"), QT_TRANSLATE_N_NOOP("TeamView", "%n hours ago"), seconds / 3600);
    } else if (seconds < 2 * 86400) {
        // This means 24 to 48 hours ago, not the previous calendar day.
        when = QCoreApplication::translate("TeamView", "yesterday");
    } else {
        when = counted(QT_TRANSLATE_NOOP("TeamView", "%1 day ago"), QT_TRANSLATE_N_NOOP("TeamView", "%n days ago"), seconds / 86400);
    }
    return QCoreApplication::translate("TeamView", "Up to date %1").arg(when);
}

} // namespace wl::teamhours
