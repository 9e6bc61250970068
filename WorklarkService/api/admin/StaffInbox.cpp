/*
 * Merges bug reports and received mail into one list and opens single entries of it. The readers
 * turn the rows of each table into items of the same shape, and inbox() sorts these together and
 * cuts the list. Each item's id starts with a prefix for its table; message() goes by that prefix
 * to choose the table and strips it to get the row's own id. The prefixes are thus a contract
 * between the two handlers and the console that passes the ids back.
 */
#include "StaffAction.h"
#include "StaffJson.h"

#include "storage/Database.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace wls::StaffActions {

namespace {

// Goes with the LIMIT 500 in both readers. The newest 500 of the merged list can all come from one
// table, so each reader must fetch at least this many; raising only this number could leave out
// rows of one table that are newer than listed rows of the other.
constexpr int maxItems = 500;
constexpr int titleLength = 120;
const QString bugPrefix = QStringLiteral("bug:");
const QString mailPrefix = QStringLiteral("mail:");

// The time is kept as a number beside the JSON, which holds it only as text, so that sorting needs
// no parsing.
struct Item
{
    qint64 at = 0;
    QJsonObject json;
};

// "a, b," gives ["a", "b"]: the empty part after the last comma is dropped and the blanks are
// trimmed. An empty or NULL column gives an empty array.
QJsonArray names(const QString &joined)
{
    QJsonArray list;
    for (const QString &name : joined.split(u',', Qt::SkipEmptyParts)) {
        list.append(name.trimmed());
    }
    return list;
}

// Text that is empty, not valid JSON or not an array at its top level gives an empty array, so
// callers can take its size without a check.
QJsonArray files(const QString &stored)
{
    return QJsonDocument::fromJson(stored.toUtf8()).array();
}

void readInboxBugReports(Database &db, QList<Item> *items)
{
    QSqlQuery &rows = db.exec("SELECT id, happened, reply_to, log, crash, received FROM bug_reports ORDER BY received DESC LIMIT 500");
    while (rows.next()) {
        const qint64 at = rows.value(5).toLongLong();
        // Line breaks and runs of blanks are folded into single spaces before the cut, so the 120
        // characters are spent on words and the title stays on one line.
        const QString happened = rows.value(1).toString().simplified();
        items->append({at,
                       QJsonObject {{QStringLiteral("id"), QString(bugPrefix + rows.value(0).toString())},
                        {QStringLiteral("kind"), QStringLiteral("bug")},
                        {QStringLiteral("what"), happened.left(titleLength)},
                        {QStringLiteral("who"), rows.value(2).toString()},
                        {QStringLiteral("files"), int(!rows.value(3).isNull()) + int(!rows.value(4).isNull())},
                        {QStringLiteral("at"), StaffJson::time(at)}}});
    }
    rows.finish();
}

void readMail(Database &db, QList<Item> *items)
{
    QSqlQuery &rows = db.exec("SELECT id, subject, sender, recipients, files, received FROM inbox_mail ORDER BY received DESC LIMIT 500");
    while (rows.next()) {
        const qint64 at = rows.value(5).toLongLong();
        QJsonObject item {{QStringLiteral("id"), QString(mailPrefix + rows.value(0).toString())},
                          {QStringLiteral("kind"), QStringLiteral("mail")},
                          {QStringLiteral("what"), rows.value(1).toString()},
                          {QStringLiteral("who"), rows.value(2).toString()},
                          {QStringLiteral("files"), qint64(files(rows.value(4).toString()).size())},
                          {QStringLiteral("at"), StaffJson::time(at)}};
        // The list shows just the first recipient, and the key is absent when there is none;
        // message() gives them all.
        if (const QJsonArray to = names(rows.value(3).toString()); !to.isEmpty()) {
            item.insert(QStringLiteral("to"), to.first());
        }
        items->append({at, item});
    }
    rows.finish();
}

// Reads columns by position, so it depends on the order in message()'s SELECT: happened, expected,
// version, system, machine, log, crash. The query must stand on a row and must not be finished
// yet.
QString bugText(QSqlQuery &row)
{
    QString text = row.value(0).toString().trimmed();
    if (const QString expected = row.value(1).toString().trimmed(); !expected.isEmpty()) {
        text += QStringLiteral("\n\nExpected: ") + expected;
    }
    text += QStringLiteral("\n\nWorklark ") + row.value(2).toString() + QStringLiteral(" · ") + row.value(3).toString();
    if (const QString machine = row.value(4).toString(); !machine.isEmpty()) {
        text += QStringLiteral(" · Mac ") + machine;
    }
    if (!row.value(5).isNull()) {
        // Keeps the end of the log, where the latest lines of an appended log are: of 10000
        // characters the last 4000 are shown. The crash text below is cut the same way.
        text += QStringLiteral("\n\nLog:\n") + row.value(5).toString().right(4000);
    }
    if (!row.value(6).isNull()) {
        text += QStringLiteral("\n\nCrash:\n") + row.value(6).toString().right(4000);
    }
    return text;
}

} // namespace

// Bug reports and the mail received at the maker's domain, newest first. A source
// that can't be read is named under "missing" and the others are still listed.
ApiReply inbox(StaffContext &context, const QJsonObject &)
{
    QList<Item> items;
    QJsonArray missing;
    const struct
    {
        const char *name;
        void (*read)(Database &, QList<Item> *);
    } sources[] = {{"emails", readMail}, {"bug reports", readInboxBugReports}};
    for (const auto &source : sources) {
        // A reader runs its statement before it appends anything, so a source whose statement
        // throws StorageError adds no items. Other exceptions are not caught here and end the
        // request.
        try {
            source.read(context.db, &items);
        } catch (const StorageError &) {
            missing.append(QLatin1String(source.name));
        }
    }
    // The sort is stable: items with the same time keep the order in which they were read, so mail
    // comes before a bug report of the same millisecond.
    std::stable_sort(items.begin(), items.end(), [](const Item &left, const Item &right) { return left.at > right.at; });
    QJsonArray list;
    for (qsizetype index = 0; index < items.size() && index < maxItems; ++index) {
        list.append(items.at(index).json);
    }
    return ApiReply::ok({{QStringLiteral("list"), list}, {QStringLiteral("missing"), missing}});
}

ApiReply message(StaffContext &context, const QJsonObject &body)
{
    const QString id = body.value(QLatin1String("message")).toString();
    // "bug:17" looks up the report with id 17. An id with neither prefix, or one whose row is
    // gone, falls through to the 404 at the end.
    if (id.startsWith(bugPrefix)) {
        QSqlQuery &row = context.db.exec("SELECT happened, expected, version, system, machine, log, crash, reply_to FROM bug_reports WHERE id = ?",
                                         {id.mid(bugPrefix.size())});
        if (row.next()) {
            QJsonObject answer {{QStringLiteral("from"), row.value(7).toString()},
                                {QStringLiteral("to"), QJsonArray()},
                                {QStringLiteral("cc"), QJsonArray()},
                                {QStringLiteral("text"), bugText(row)},
                                {QStringLiteral("files"), QJsonArray()}};
            // finish() comes after the answer is built, since bugText() and the values above read
            // from the current row.
            row.finish();
            return ApiReply::ok(answer);
        }
        row.finish();
    } else if (id.startsWith(mailPrefix)) {
        QSqlQuery &row = context.db.exec("SELECT sender, recipients, copied, body_text, body_html, files FROM inbox_mail WHERE id = ?",
                                         {id.mid(mailPrefix.size())});
        if (row.next()) {
            QJsonObject answer {{QStringLiteral("from"), row.value(0).toString()},
                                {QStringLiteral("to"), names(row.value(1).toString())},
                                {QStringLiteral("cc"), names(row.value(2).toString())},
                                {QStringLiteral("text"), StaffJson::nullableText(row.value(3))},
                                {QStringLiteral("html"), StaffJson::nullableText(row.value(4))},
                                {QStringLiteral("files"), files(row.value(5).toString())}};
            row.finish();
            return ApiReply::ok(answer);
        }
        row.finish();
    }
    return ApiReply::refusal(404, QStringLiteral("no_message"), QStringLiteral("There is no such message."));
}

} // namespace wls::StaffActions
