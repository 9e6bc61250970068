#include "StaffAction.h"
#include "StaffJson.h"

#include "storage/Database.h"

#include <QJsonArray>

#include <algorithm>

namespace wls::StaffActions {

using StaffJson::dayMs;

namespace {

constexpr int maxEvents = 500;

struct Event
{
    qint64 at = 0;
    QJsonObject json;
};

// What a bug report shows in a line: the start of what happened.
constexpr int whatLength = 200;

void readDownloads(QSqlQuery &rows, QList<Event> *events)
{
    while (rows.next()) {
        const QString device = rows.value(1).toString();
        QJsonObject detail {{QStringLiteral("device"), device},
                            {QStringLiteral("anyway"), rows.value(2).toBool()},
                            {QStringLiteral("tap"), rows.value(3).toBool()}};
        // Only a download that came through a link has "from": the console tells bots by its absence.
        if (!rows.value(4).isNull()) {
            detail.insert(QStringLiteral("from"), rows.value(4).toString());
        }
        if (!rows.value(5).isNull()) {
            detail.insert(QStringLiteral("country"), rows.value(5).toString());
        }
        const qint64 at = rows.value(6).toLongLong();
        events->append({at,
                        QJsonObject {{QStringLiteral("at"), StaffJson::time(at)},
                         {QStringLiteral("kind"), QStringLiteral("download")},
                         {QStringLiteral("problem"), device != QLatin1String("mac")},
                         {QStringLiteral("detail"), detail}}});
    }
    rows.finish();
}

void readBugReports(QSqlQuery &rows, QList<Event> *events)
{
    while (rows.next()) {
        const qint64 at = rows.value(5).toLongLong();
        QJsonObject event {{QStringLiteral("at"), StaffJson::time(at)},
                           {QStringLiteral("kind"), QStringLiteral("bug_report")},
                           {QStringLiteral("problem"), true},
                           {QStringLiteral("detail"),
                            QJsonObject {{QStringLiteral("what"), rows.value(0).toString().left(whatLength)},
                                         {QStringLiteral("version"), rows.value(1).toString()},
                                         {QStringLiteral("macOS"), rows.value(2).toString()},
                                         {QStringLiteral("crash"), !rows.value(6).isNull()}}}};
        if (const QString email = rows.value(3).toString(); !email.isEmpty()) {
            event.insert(QStringLiteral("email"), email);
        }
        if (const QString mac = rows.value(4).toString(); !mac.isEmpty()) {
            event.insert(QStringLiteral("mac"), mac);
        }
        events->append({at, event});
    }
    rows.finish();
}

ApiReply answer(QList<Event> events)
{
    std::stable_sort(events.begin(), events.end(), [](const Event &left, const Event &right) { return left.at > right.at; });
    QJsonArray list;
    for (qsizetype index = 0; index < events.size() && index < maxEvents; ++index) {
        list.append(events.at(index).json);
    }
    return ApiReply::ok({{QStringLiteral("events"), list}});
}

} // namespace

// Downloads on something that is not a Mac, and bug reports, of the last 30 days.
ApiReply problems(StaffContext &context, const QJsonObject &)
{
    const qint64 since = context.now - 30 * dayMs;
    QList<Event> events;
    readDownloads(context.db.exec("SELECT id, device, anyway, tap, came_from, country, at FROM downloads"
                                  " WHERE at >= ? AND device <> 'mac' ORDER BY at DESC LIMIT 500",
                                  {since}),
                  &events);
    readBugReports(context.db.exec("SELECT happened, version, system, reply_to, machine, received, crash FROM bug_reports"
                                   " WHERE received >= ? ORDER BY received DESC LIMIT 500",
                                   {since}),
                   &events);
    return answer(events);
}

// Everything for one person: an account's e-mail address (its bug reports and those of
// the computers it syncs), a computer's identifier, or the friend code a download came with.
ApiReply person(StaffContext &context, const QJsonObject &body)
{
    const QString search = body.value(QLatin1String("search")).toString().trimmed();
    const QString lower = search.toLower();
    QList<Event> events;
    if (search.isEmpty()) {
        return answer(events); // an empty text would match every report without an address
    }
    // A computer is searched by the whole machine identifier its reports carry or by the
    // first 16 characters it syncs under.
    readBugReports(context.db.exec("SELECT happened, version, system, reply_to, machine, received, crash FROM bug_reports"
                                   " WHERE LOWER(reply_to) = ? OR machine = ? OR mac IN"
                                   " (SELECT c.mac FROM sync_computers c JOIN accounts a ON a.id = c.account_id"
                                   "  WHERE LOWER(a.email) = ? OR c.mac = ?)"
                                   " ORDER BY received DESC LIMIT 500",
                                   {lower, search, lower, search}),
                   &events);
    readDownloads(context.db.exec("SELECT id, device, anyway, tap, came_from, country, at FROM downloads"
                                  " WHERE LOWER(came_from) = ? ORDER BY at DESC LIMIT 500",
                                  {lower}),
                  &events);
    return answer(events);
}

} // namespace wls::StaffActions
