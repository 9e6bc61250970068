/*
 * Lists the people who left an address with the service and sends the waitlist its launch mail.
 * Each handler copies its rows into a list, calls finish() on the query and builds the reply from
 * the copy. waitlist() and launch() select with the same LAUNCH_PENDING condition in the same
 * order, so the console shows the people that a launch would go through. Only launch() writes: it
 * sets launch_mailed, and that column takes a person out of the pending set for both.
 */
#include "StaffAction.h"
#include "StaffJson.h"

#include "mail/MailQueue.h"
#include "storage/Database.h"

#include <QJsonArray>

namespace wls::StaffActions {

using StaffJson::dayMs;

namespace {

// People on the waitlist who are to have the launch mail: not turned off, and not
// those who only asked for updates or for the download link on a phone or PC.
#define LAUNCH_PENDING                                                                                                 \
    " kind = 'waitlist' AND NOT off AND launch_mailed IS NULL AND COALESCE(source, '') <> 'updates'"                \
    " AND COALESCE(source, '') NOT LIKE 'mac-link%'"

const QString launchSubject = QStringLiteral("Worklark is here");
// %1 takes a greeting that brings its own leading space, or nothing: the name "Ann" gives "Hello
// Ann," and a missing name gives "Hello,". The promise of a single mail rests on launch() marking
// each person it has mailed.
const QString launchText = QStringLiteral(
    "Hello%1,\n\nYou asked us to tell you when Worklark is ready: it is. Worklark counts your hours by itself, "
    "from what you work on, and asks only when it can't tell which project it is.\n\n"
    "Download it at https://worklark.app\n\nYou get this mail once; we won't write again unless you ask.\n");

} // namespace

// The figures don't add up to one another: the counts include votes without an address or country,
// while the two lists leave those out. An address that voted twice is listed twice.
ApiReply windows(StaffContext &context, const QJsonObject &)
{
    Database &db = context.db;
    QJsonArray emails;
    QSqlQuery &rows = db.exec("SELECT email FROM windows_votes WHERE email IS NOT NULL AND email <> '' ORDER BY at DESC, id");
    while (rows.next()) {
        emails.append(QJsonObject {{QStringLiteral("email"), rows.value(0).toString()}});
    }
    rows.finish();
    QJsonArray countries;
    // Countries with equal counts are ordered by their own text, so which of them gets the eighth
    // and last place doesn't change from call to call.
    QSqlQuery &votes = db.exec("SELECT country, COUNT(*) AS votes FROM windows_votes WHERE country IS NOT NULL AND country <> ''"
                               " GROUP BY country ORDER BY votes DESC, country LIMIT 8");
    while (votes.next()) {
        countries.append(QJsonObject {{QStringLiteral("country"), votes.value(0).toString()},
                                      {QStringLiteral("votes"), votes.value(1).toLongLong()}});
    }
    votes.finish();
    // Week and month are counted back from context.now, not from the start of a calendar week or
    // month: a vote that is 8 days old is in "month" but no longer in "week".
    return ApiReply::ok({
        {QStringLiteral("total"), db.scalar("SELECT COUNT(*) FROM windows_votes").toLongLong()},
        {QStringLiteral("week"), db.scalar("SELECT COUNT(*) FROM windows_votes WHERE at >= ?", {context.now - 7 * dayMs}).toLongLong()},
        {QStringLiteral("month"), db.scalar("SELECT COUNT(*) FROM windows_votes WHERE at >= ?", {context.now - 30 * dayMs}).toLongLong()},
        {QStringLiteral("windows"), db.scalar("SELECT COUNT(*) FROM windows_votes WHERE from_windows").toLongLong()},
        {QStringLiteral("emails"), emails},
        {QStringLiteral("countries"), countries},
    });
}

ApiReply news(StaffContext &context, const QJsonObject &)
{
    QJsonArray people;
    // The address decides between people with the same news_at, which keeps the list in a steady
    // order.
    QSqlQuery &rows = context.db.exec("SELECT name, email, news_at FROM accounts WHERE news ORDER BY news_at DESC, email");
    while (rows.next()) {
        people.append(QJsonObject {{QStringLiteral("name"), StaffJson::nullableText(rows.value(0))},
                                   {QStringLiteral("email"), rows.value(1).toString()},
                                   {QStringLiteral("at"), StaffJson::time(rows.value(2))}});
    }
    rows.finish();
    return ApiReply::ok({{QStringLiteral("people"), people}});
}

// Everyone who gave the web site an address, newest first; "macs" counts the computers
// that the account of that address syncs.
ApiReply people(StaffContext &context, const QJsonObject &body)
{
    // An absent or blank search becomes "%%", which matches every row that has an address, so one
    // statement serves both the search and the full list. The pattern is lower-cased, hence LOWER
    // on the column.
    const QString pattern = StaffJson::containsPattern(body.value(QLatin1String("search")).toString().trimmed());
    QJsonArray list;
    QSqlQuery &rows = context.db.exec(
        "SELECT p.email, p.name, p.kind, p.at, p.source, p.ref, p.note, p.off,"
        " (SELECT COUNT(*) FROM sync_computers c JOIN accounts a ON a.id = c.account_id WHERE LOWER(a.email) = LOWER(p.email))"
        " FROM people p WHERE LOWER(p.email) LIKE ? ESCAPE '\\' ORDER BY p.at DESC, p.id LIMIT 20000",
        {pattern});
    while (rows.next()) {
        list.append(QJsonObject {{QStringLiteral("email"), rows.value(0).toString()},
                                 {QStringLiteral("name"), StaffJson::nullableText(rows.value(1))},
                                 {QStringLiteral("kind"), rows.value(2).toString()},
                                 {QStringLiteral("at"), StaffJson::time(rows.value(3))},
                                 {QStringLiteral("source"), StaffJson::nullableText(rows.value(4))},
                                 {QStringLiteral("ref"), StaffJson::nullableText(rows.value(5))},
                                 {QStringLiteral("note"), StaffJson::nullableText(rows.value(6))},
                                 {QStringLiteral("off"), rows.value(7).toBool()},
                                 {QStringLiteral("macs"), rows.value(8).toLongLong()}});
    }
    rows.finish();
    return ApiReply::ok({{QStringLiteral("people"), list}});
}

ApiReply waitlist(StaffContext &context, const QJsonObject &)
{
    QJsonArray pending;
    QSqlQuery &rows = context.db.exec("SELECT email FROM people WHERE" LAUNCH_PENDING " ORDER BY at, id");
    while (rows.next()) {
        pending.append(rows.value(0).toString());
    }
    rows.finish();
    // The total also counts those who were mailed, turned off or left out by their source, so it
    // can be larger than the pending list.
    return ApiReply::ok({{QStringLiteral("total"), context.db.scalar("SELECT COUNT(*) FROM people WHERE kind = 'waitlist'").toLongLong()},
                         {QStringLiteral("pending"), pending}});
}

// Mails everyone pending once. Each person is marked as the mail goes, so a send that
// stops half-way (the mail command fails) leaves those already mailed marked, and a
// second press mails only the rest.
ApiReply launch(StaffContext &context, const QJsonObject &)
{
    struct Person
    {
        QString id;
        QString email;
        QString name;
    };
    // The people are copied out and the query is finished before the first mail, because the loop
    // below runs its own UPDATE statements on the same database.
    QList<Person> pending;
    QSqlQuery &rows = context.db.exec("SELECT id, email, name FROM people WHERE" LAUNCH_PENDING " ORDER BY at, id");
    while (rows.next()) {
        pending.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString()});
    }
    rows.finish();
    int sent = 0;
    bool failed = false;
    for (const Person &person : pending) {
        // A line break in an address could begin another header line in the mail. Such a person is
        // passed over without a mark and isn't counted as sent.
        if (person.email.contains(u'\n') || person.email.contains(u'\r')) {
            continue;
        }
        const QString greeting = person.name.trimmed().isEmpty() ? QString() : u' ' + person.name.trimmed();
        if (!context.mailer.send(person.email, launchSubject, launchText.arg(greeting))) {
            failed = true;
            break;
        }
        // The mark follows a successful send. Set before it, the mark would take a person whose
        // mail failed out of every later launch.
        context.db.exec("UPDATE people SET launch_mailed = ? WHERE id = ?", {context.now, person.id});
        ++sent;
    }
    // Only a run that sent nothing is refused. If the fourth of ten mails fails, the reply is ok
    // with "sent" 3, and the other seven stay pending. With nobody pending nothing has failed, and
    // "sent" is 0.
    if (failed && sent == 0) {
        return ApiReply::refusal(502, QStringLiteral("mail_failed"), QStringLiteral("The launch email could not be sent."));
    }
    return ApiReply::ok({{QStringLiteral("sent"), sent}});
}

} // namespace wls::StaffActions
