#pragma once

#include "accounts/AccountRecords.h"
#include "datastore/Database.h"
#include "syncing/TeamRecords.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace wl::teamhours {

// One row of hours per person on the team page.
struct PersonHours
{
    QString id; // account identifier in lower case
    QString name;
    double seconds = 0;

    bool operator==(const PersonHours &) const = default;
};

// A calendar month in local time: from its first instant to the next month's.
struct Month
{
    QDateTime first;
    QDateTime next;
    bool contains(const QDateTime &date) const { return date >= first && date < next; }
};

// The month offset months away from now's (0: this month, -1: the one before).
Month chosenMonth(const QDateTime &now, int offset);
// "March 2025": the month's full name and year in the user's language.
QString monthTitle(const Month &month);

// Member identifiers in lower case to their names; empty while people are not loaded.
QHash<QString, QString> memberNames(const std::optional<AccountPeople> &people);

// Most seconds first; equal seconds keep their order.
void sortPeople(QList<PersonHours> &rows);

// Who counted how much on one project in the month: this computer's sessions under
// own, the other members' by their identifier, counted whole by their start.
QList<PersonHours> hoursPerPerson(const Database &db, const QUuid &projectID, const Month &month, const QString &own,
                                  const QHash<QString, QString> &names, const QList<teamsync::TheirSession> &others);

// This computer's and the others' seconds on the team's projects (archived ones too) in the month.
double teamSeconds(const Database &db, const QString &teamID, const Month &month, const QList<teamsync::TheirSession> &others);

// The month's team hours as CSV: Person,Date,Project,Start,End,Hours, by person then start.
// ownName: how the user's own rows are named.
QString csvText(const Database &db, const QString &teamID, const Month &month, const QString &ownName,
                const QHash<QString, QString> &names, const QList<teamsync::TheirSession> &others);

// "Up to date 5 minutes ago".
QString upToDateText(const QDateTime &lastSync, const QDateTime &now);

} // namespace wl::teamhours
