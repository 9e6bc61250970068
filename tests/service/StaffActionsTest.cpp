/*
 * Runs the staff page's actions by name against a temporary SQLite database and compares their
 * JSON replies, HTTP statuses and mails with rows the tests insert themselves. A test fills tables
 * through the fixture's insert helpers, then calls an action through run or ok, which look it up
 * and execute it inside one database transaction. Times are written as offsets from one fixed
 * moment, so windows such as today, a week or a month give the same counts on any day. Mail lands
 * as files in a folder beside the database, and both outlive reopen, which is how the tests
 * imitate a restart of the service.
 */
#include "TestSupport.h"

#include "mail/MailQueue.h"
#include "api/admin/StaffAction.h"
#include "storage/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {
namespace {

using wls::ApiReply;

// 15 December 2026, 12:00 UTC: the time every action here runs at.
constexpr qint64 noon = 1797336000000;
// The qint64 type matters to the offsets built from it: 40 * dayMs is 3,456,000,000, which does
// not fit in a 32-bit int.
constexpr qint64 dayMs = 24 * 3600 * 1000;

// Machine identifiers as the program makes them: reports carry all 64 characters, the
// sync names the computer by the first 16.
const QString newMachine = QStringLiteral("3f9a0c1d2e4b5a6978c0d1e2f3a4b5c6d7e8f90112233445566778899aabbccd");
// Differs from newMachine in its first four characters alone, so the two also differ once cut to
// 16 characters, which is the form the computers table holds.
const QString oldMachine = QStringLiteral("77aa0c1d2e4b5a6978c0d1e2f3a4b5c6d7e8f90112233445566778899aabbccd");

QString iso(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs);
}

// The staff actions run against a real SQLite database of the service, opened and
// migrated as the service opens it, at a fixed time.
class StaffActionsTest : public ::testing::Test
{
protected:
    // A fatal failure here, including one inside reopen, makes GoogleTest skip the test body, so
    // no test starts on a null database or queue.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        reopen();
    }

    // Closes the database and opens the same file again, so whatever a test reads afterwards must
    // have come from disk. The mailer and the outbox folder stay as they are.
    void reopen()
    {
        // The queue goes first because it was built on the database object that the next line
        // destroys.
        queue.reset();
        database.reset();
        QString error;
        const auto target = wls::DatabaseTarget::parse(folder.filePath(QStringLiteral("service.sqlite")), &error);
        ASSERT_TRUE(target.has_value());
        database = std::make_unique<wls::Database>(*target);
        ASSERT_TRUE(database->open(&error)) << error.toStdString();
        queue = std::make_unique<wls::MailQueue>(*database, mailer);
    }

    // Sends one action the way the tests need it: looks up its handler, adds the action's name to
    // the body and runs it in a transaction at the given time. An unknown name is answered with
    // 400 before the database is touched.
    ApiReply run(const QString &action, QJsonObject body = {}, qint64 now = noon)
    {
        const wls::StaffAction *found = wls::findStaffAction(action);
        if (!found) {
            return ApiReply::refusal(400, QStringLiteral("unknown_action"));
        }
        // The body is a copy, so the caller's object stays unchanged. Handlers therefore receive
        // the action key along with their own parameters, even when a test passes an empty body.
        body.insert(QStringLiteral("action"), action);
        // Time and staff address come from the context, which lets a test repeat an action a day
        // later and check that the staff member gets a copy of a payout mail.
        wls::StaffContext context {*database, *queue, now, QStringLiteral("staff@worklark.app")};
        return database->transaction([&] { return wls::runStaffAction(*found, context, body); });
    }

    // For actions that must succeed. It uses EXPECT because the ASSERT macros cannot be used in a
    // function that returns a value; after a failure the reply body is still returned, and absent
    // fields then read as null, 0 or empty.
    QJsonObject ok(const QString &action, const QJsonObject &body = {}, qint64 now = noon)
    {
        const ApiReply reply = run(action, body, now);
        EXPECT_EQ(reply.httpStatus, 200) << action.toStdString() << ' ' << reply.status().toStdString();
        return reply.body;
    }

    // An invalid name variant leaves the column NULL. With news set, the time of consent equals
    // the creation time; without it, a typed null is bound, so the column stays NULL.
    void account(const QString &id, const QString &email, const QVariant &name, qint64 created, bool news = false)
    {
        database->exec("INSERT INTO accounts (id, email, name, news, news_at, created) VALUES (?, ?, ?, ?, ?, ?)",
                       {id, email, name, news, news ? QVariant(created) : QVariant(QMetaType::fromType<qint64>()), created});
    }
    // The arguments run from first to last sync, but the columns list the last sync before the
    // first, hence the swapped values at the end.
    void computer(const QString &accountID, const QString &mac, qint64 first, qint64 last)
    {
        database->exec("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) VALUES (?, ?, 'Desk', ?, ?)",
                       {accountID, mac, last, first});
    }
    // The anyway and tap flags are the same for all rows made here, so tests vary only the
    // visitor, device, time and link code. Without a link code, came_from is NULL.
    void download(const QString &id, const QString &visitor, const QString &device, qint64 at, const QVariant &from = {})
    {
        database->exec("INSERT INTO downloads (id, visitor, device, anyway, tap, came_from, at) VALUES (?, ?, ?, TRUE, FALSE, ?, ?)",
                       {id, visitor, device, from.isValid() ? from : QVariant(QMetaType::fromType<QString>()), at});
    }
    // The mac column is cut from the machine identifier, so a report made with newMachine belongs
    // to the computer stored as newMachine.left(16). Version 2.1 and a crash text are written into
    // each report, and later checks rely on both.
    void bugReport(const QString &id, const QString &replyTo, const QString &machine, qint64 at)
    {
        const QString whole = machine.isNull() ? QStringLiteral("") : machine;
        database->exec("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, mac, crash, remote, received)"
                       " VALUES (?, 'The panel froze', 'It closes', '2.1', 'Debian 12', ?, ?, ?, 'stack', '127.0.0.1', ?)",
                       {id, replyTo.isNull() ? QStringLiteral("") : replyTo, whole, whole.left(16), at});
    }
    // The name is fixed to Ada, which the launch mail's greeting is checked against. A source that
    // is not given becomes NULL.
    void person(const QString &id, const QString &email, const QString &kind, const QVariant &source, qint64 at)
    {
        database->exec("INSERT INTO people (id, email, name, kind, source, at) VALUES (?, ?, 'Ada', ?, ?, ?)",
                       {id, email, kind, source.isValid() ? source : QVariant(QMetaType::fromType<QString>()), at});
    }
    // Amounts are in cents, so 2500 stands for 25.00. The row is inserted without a payment time
    // or statement number, which makes it an open request.
    void payout(const QString &id, qint64 cents, qint64 asked)
    {
        database->exec("INSERT INTO payouts (id, name, email, iban, amount_cents, asked) VALUES (?, 'Ada', 'ada@example.org',"
                       " 'NL91ABNA0417164300', ?, ?)",
                       {id, cents, asked});
    }

    // The mail queued so far, handed on.
    QStringList outbox()
    {
        // Delivery happens on each call, so a test sees its mail without waiting. Files are not
        // removed between calls: the returned count is a running total, and an unchanged count
        // proves that nothing new was sent.
        queue->deliverDue();
        return QDir(folder.filePath(QStringLiteral("outbox"))).entryList(QDir::Files, QDir::Name);
    }
    // A file that cannot be opened gives an empty array, so the checks on its content fail instead
    // of the test crashing.
    QByteArray mail(const QString &name) const
    {
        QFile file(folder.filePath(QStringLiteral("outbox/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared first because the mailer's initialiser below asks it for a path, and members are
    // initialised in declaration order. Destruction runs the other way, so the queue and the
    // database are gone before the directory is deleted.
    QTemporaryDir folder;
    wls::Mailer mailer {wls::Mailer::Settings {{}, folder.filePath(QStringLiteral("outbox")), QStringLiteral("Worklark <a@b.c>")}};
    std::unique_ptr<wls::Database> database;
    std::unique_ptr<wls::MailQueue> queue;
};

// Downloads are counted as pairs of visitor and day. d1 and d2 collapse into one, so today is 1,
// d3 makes the week 2, and d4 makes the total 3.
TEST_F(StaffActionsTest, NumbersCountVisitorsOncePerDayAndComputersByLastSync)
{
    download(QStringLiteral("d1"), QStringLiteral("v1"), QStringLiteral("mac"), noon - 1000);
    download(QStringLiteral("d2"), QStringLiteral("v1"), QStringLiteral("mac"), noon - 2000); // same visitor, same day
    download(QStringLiteral("d3"), QStringLiteral("v2"), QStringLiteral("iphone"), noon - 3 * dayMs);
    // The visitor of d1 again, but on another day, so it adds to the total.
    download(QStringLiteral("d4"), QStringLiteral("v1"), QStringLiteral("mac"), noon - 40 * dayMs);
    account(QStringLiteral("a1"), QStringLiteral("ada@example.org"), QStringLiteral("Ada"), noon - 100 * dayMs);
    // The three computers share a first sync 90 days back, so only the last sync can tell them
    // apart. The one from an hour ago counts for today and for the week, the one from five days
    // ago for the week alone, and the one from 31 days ago is quiet.
    computer(QStringLiteral("a1"), QStringLiteral("m-today"), noon - 90 * dayMs, noon - 3600000);
    computer(QStringLiteral("a1"), QStringLiteral("m-week"), noon - 90 * dayMs, noon - 5 * dayMs);
    computer(QStringLiteral("a1"), QStringLiteral("m-quiet"), noon - 90 * dayMs, noon - 31 * dayMs);

    const QJsonObject answer = ok(QStringLiteral("numbers"));
    const QJsonObject downloads = answer.value(QLatin1String("downloads")).toObject();
    const QJsonObject macs = answer.value(QLatin1String("macs")).toObject();
    EXPECT_EQ(downloads.value(QLatin1String("today")).toInt(), 1);
    EXPECT_EQ(downloads.value(QLatin1String("week")).toInt(), 2);
    EXPECT_EQ(downloads.value(QLatin1String("total")).toInt(), 3);
    EXPECT_EQ(macs.value(QLatin1String("today")).toInt(), 1);
    EXPECT_EQ(macs.value(QLatin1String("week")).toInt(), 2);
    EXPECT_EQ(macs.value(QLatin1String("quiet")).toInt(), 1);
}

TEST_F(StaffActionsTest, TeamLimitIsCheckedStoredAndSurvivesARestart)
{
    account(QStringLiteral("a1"), QStringLiteral("owner@example.org"), QStringLiteral("Olga"), noon - dayMs);
    database->exec("INSERT INTO teams (id, name, created) VALUES ('t1', 'Studio', ?)", {noon - dayMs});
    database->exec("INSERT INTO team_members (team_id, account_id, role, joined) VALUES ('t1', 'a1', 'owner', ?)", {noon - dayMs});
    // Valid until tomorrow, so it is the one invitation the team's count of 1 stands for; the next
    // one ran out two days ago and must not be counted.
    database->exec("INSERT INTO team_invites (id, team_id, email, token_hash, created, expires) VALUES ('i1', 't1', 'x@y.z', 'tok1', ?, ?)",
                   {noon - dayMs, noon + dayMs});
    database->exec("INSERT INTO team_invites (id, team_id, email, token_hash, created, expires) VALUES ('i2', 't1', 'y@y.z', 'tok2', ?, ?)",
                   {noon - 9 * dayMs, noon - 2 * dayMs}); // expired

    const QJsonObject team = ok(QStringLiteral("teams")).value(QLatin1String("teams")).toArray().at(0).toObject();
    EXPECT_EQ(team.value(QLatin1String("owner")).toString(), QStringLiteral("owner@example.org"));
    EXPECT_EQ(team.value(QLatin1String("members")).toInt(), 1);
    EXPECT_EQ(team.value(QLatin1String("invites")).toInt(), 1);
    EXPECT_TRUE(team.value(QLatin1String("people_limit")).isNull()); // made here without a limit
    EXPECT_EQ(team.value(QLatin1String("created")).toString(), iso(noon - dayMs));

    // The order of the cases matters. 0 and 501 lie just outside the accepted range and 500 is its
    // upper end; a fraction, a number in quotes and a negative value are refused as well. The last
    // accepted value, 12, is the one expected after the restart.
    const struct
    {
        QJsonValue limit;
        int status;
    } cases[] = {{0, 400}, {501, 400}, {7.5, 400}, {QStringLiteral("12"), 400}, {-3, 400}, {500, 200}, {12, 200}};
    for (const auto &entry : cases) {
        EXPECT_EQ(run(QStringLiteral("team_limit"), {{QStringLiteral("team"), QStringLiteral("t1")}, {QStringLiteral("limit"), entry.limit}})
                      .httpStatus,
                  entry.status)
            << entry.limit.toVariant().toString().toStdString();
    }
    // The limit itself is valid here, so the 404 can only come from the team.
    EXPECT_EQ(run(QStringLiteral("team_limit"), {{QStringLiteral("team"), QStringLiteral("nope")}, {QStringLiteral("limit"), 5}}).httpStatus,
              404);
    // Leaving the limit out is an error, not a way to remove it: the 12 stored before is still
    // there after reopening.
    EXPECT_EQ(run(QStringLiteral("team_limit"), {{QStringLiteral("team"), QStringLiteral("t1")}}).httpStatus, 400);

    reopen();
    EXPECT_EQ(ok(QStringLiteral("teams")).value(QLatin1String("teams")).toArray().at(0).toObject().value(QLatin1String("people_limit")).toInt(),
              12);
}

TEST_F(StaffActionsTest, AccountsAreFoundByNameOrAddressWithTheirTeamsKeysAndComputers)
{
    // The three accounts are created on different days, three, two and one day before noon, which
    // fixes their order in the reply.
    account(QStringLiteral("a1"), QStringLiteral("ada@example.org"), QStringLiteral("Ada 100%"), noon - 3 * dayMs, true);
    account(QStringLiteral("a2"), QStringLiteral("bob@example.org"), {}, noon - 2 * dayMs);
    account(QStringLiteral("a3"), QStringLiteral("ada100x@example.org"), QStringLiteral("Other"), noon - dayMs);
    database->exec("INSERT INTO teams (id, name, created) VALUES ('t1', 'Studio', ?)", {noon});
    database->exec("INSERT INTO team_members (team_id, account_id, role, joined) VALUES ('t1', 'a1', 'owner', ?)", {noon});
    database->exec("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES ('s1', 'a1', 'h', 'Laptop', ?)",
                   {noon - dayMs});
    computer(QStringLiteral("a1"), QStringLiteral("m1"), noon - 3 * dayMs, noon - 3600000);

    // An empty search lists everybody, unlike the person action, where it finds nothing.
    const QJsonArray all = ok(QStringLiteral("accounts"), {{QStringLiteral("search"), QString()}}).value(QLatin1String("accounts")).toArray();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0).toObject().value(QLatin1String("email")).toString(), QStringLiteral("ada100x@example.org")); // newest first
    EXPECT_TRUE(all.at(1).toObject().value(QLatin1String("name")).isNull());

    // "%" is looked for as itself, not as a wildcard; the search ignores case and blanks around it.
    const QJsonArray found = ok(QStringLiteral("accounts"), {{QStringLiteral("search"), QStringLiteral("  ADA 100% ")}})
                                 .value(QLatin1String("accounts"))
                                 .toArray();
    // The search text has blanks around it and is in capitals, yet it finds the one account named
    // Ada 100%.
    ASSERT_EQ(found.size(), 1);
    const QJsonObject ada = found.at(0).toObject();
    EXPECT_EQ(ada.value(QLatin1String("via")).toString(), QStringLiteral("email"));
    EXPECT_TRUE(ada.value(QLatin1String("news")).toBool());
    EXPECT_EQ(ada.value(QLatin1String("teams")).toArray().at(0).toObject().value(QLatin1String("role")).toString(), QStringLiteral("owner"));
    // Two lists that are easy to mix up: macs holds the devices with an account key, here Laptop,
    // while installs holds the computers that have synced, here m1.
    EXPECT_EQ(ada.value(QLatin1String("macs")).toArray().at(0).toObject().value(QLatin1String("device")).toString(), QStringLiteral("Laptop"));
    EXPECT_EQ(ada.value(QLatin1String("installs")).toArray().at(0).toObject().value(QLatin1String("mac")).toString(), QStringLiteral("m1"));
    // The last sync, an hour before noon, is the time reported as seen, not the account's creation
    // or the key's, which are days older.
    EXPECT_EQ(ada.value(QLatin1String("seen")).toString(), iso(noon - 3600000));
    // Parameters are checked strictly: a number in place of the search text is refused, and so is
    // a key the action does not know. The action key added by run is accepted.
    EXPECT_EQ(run(QStringLiteral("accounts"), {{QStringLiteral("search"), 3}}).httpStatus, 400);
    EXPECT_EQ(run(QStringLiteral("accounts"), {{QStringLiteral("search"), QString()}, {QStringLiteral("other"), 1}}).httpStatus, 400);
}

TEST_F(StaffActionsTest, QuietComputersAndTheirProblems)
{
    account(QStringLiteral("a1"), QStringLiteral("ada@example.org"), QStringLiteral("Ada"), noon - 100 * dayMs);
    computer(QStringLiteral("a1"), newMachine.left(16), noon - 10 * dayMs, noon - dayMs);
    computer(QStringLiteral("a1"), oldMachine.left(16), noon - 90 * dayMs, noon - 31 * dayMs);
    bugReport(QStringLiteral("b1"), QString(), newMachine, noon - 2 * dayMs);
    bugReport(QStringLiteral("b2"), QString(), newMachine, noon - 40 * dayMs); // too old to count
    // Only the sixteenth character is changed, from 9 to 0. Such a report would be counted by a
    // comparison of fewer than 16 characters, so the count of 1 below shows that the whole short
    // identifier is compared.
    bugReport(QStringLiteral("b3"), QString(), newMachine.left(15) + u'0' + newMachine.mid(16), noon - dayMs); // another computer

    const QJsonArray all = ok(QStringLiteral("installs"), {{QStringLiteral("filter"), QString()}}).value(QLatin1String("installs")).toArray();
    ASSERT_EQ(all.size(), 2);
    // The computer that synced last comes first: one day ago before 31 days ago.
    const QJsonObject recent = all.at(0).toObject();
    EXPECT_EQ(recent.value(QLatin1String("mac")).toString(), newMachine.left(16));
    EXPECT_EQ(recent.value(QLatin1String("email")).toString(), QStringLiteral("ada@example.org"));
    EXPECT_EQ(recent.value(QLatin1String("first_seen")).toString(), iso(noon - 10 * dayMs));
    // The computers table gets no version from the helper; the value is the one written into the
    // bug reports. The old computer has no report, so its version is null further down.
    EXPECT_EQ(recent.value(QLatin1String("version")).toString(), QStringLiteral("2.1"));
    // b1 alone counts: b2 is 40 days old and b3 belongs to another identifier.
    EXPECT_EQ(recent.value(QLatin1String("problems")).toInt(), 1);

    const QJsonArray quiet = ok(QStringLiteral("installs"), {{QStringLiteral("filter"), QStringLiteral("quiet")}})
                                 .value(QLatin1String("installs"))
                                 .toArray();
    ASSERT_EQ(quiet.size(), 1);
    EXPECT_EQ(quiet.at(0).toObject().value(QLatin1String("mac")).toString(), oldMachine.left(16));
    EXPECT_TRUE(quiet.at(0).toObject().value(QLatin1String("version")).isNull());
    // The unfiltered list is asked for with an empty filter; a word the action does not know is
    // refused rather than ignored.
    EXPECT_EQ(run(QStringLiteral("installs"), {{QStringLiteral("filter"), QStringLiteral("all")}}).httpStatus, 400);
}

TEST_F(StaffActionsTest, ProblemsAndAPersonsEvents)
{
    account(QStringLiteral("a1"), QStringLiteral("ada@example.org"), QStringLiteral("Ada"), noon - 100 * dayMs);
    computer(QStringLiteral("a1"), newMachine.left(16), noon - 10 * dayMs, noon - dayMs);
    // A download on a Mac is no problem and must be missing from the list, while those on Windows
    // and Android are in it.
    download(QStringLiteral("d-mac"), QStringLiteral("v1"), QStringLiteral("mac"), noon - dayMs);
    download(QStringLiteral("d-pc"), QStringLiteral("v2"), QStringLiteral("windows"), noon - 2 * dayMs, QStringLiteral("FRIEND7"));
    download(QStringLiteral("d-bot"), QStringLiteral("v3"), QStringLiteral("android"), noon - 3 * dayMs);
    bugReport(QStringLiteral("b1"), QString(), newMachine, noon - 4 * dayMs);
    bugReport(QStringLiteral("b2"), QStringLiteral("Bob@Example.org"), QString(), noon - 5 * dayMs);
    bugReport(QStringLiteral("b-old"), QString(), newMachine, noon - 31 * dayMs);

    const QJsonArray problems = ok(QStringLiteral("problems")).value(QLatin1String("events")).toArray();
    // Newest first: d-pc, d-bot, b1 and b2, at two to five days old. b-old, at 31 days, is past
    // the window.
    ASSERT_EQ(problems.size(), 4);
    const QJsonObject pc = problems.at(0).toObject();
    EXPECT_EQ(pc.value(QLatin1String("kind")).toString(), QStringLiteral("download"));
    EXPECT_TRUE(pc.value(QLatin1String("problem")).toBool());
    EXPECT_EQ(pc.value(QLatin1String("detail")).toObject().value(QLatin1String("from")).toString(), QStringLiteral("FRIEND7"));
    // No link it came through: the console reads that as a bot's visit.
    EXPECT_FALSE(problems.at(1).toObject().value(QLatin1String("detail")).toObject().contains(QLatin1String("from")));
    const QJsonObject bug = problems.at(2).toObject();
    EXPECT_EQ(bug.value(QLatin1String("kind")).toString(), QStringLiteral("bug_report"));
    // Events carry the full 64 characters of the report, not the short form used for computers.
    EXPECT_EQ(bug.value(QLatin1String("mac")).toString(), newMachine);
    EXPECT_FALSE(bug.contains(QLatin1String("email")));
    EXPECT_TRUE(bug.value(QLatin1String("detail")).toObject().value(QLatin1String("crash")).toBool());

    // Returns how many events a search for a person finds; the kinds and times gathered on the way
    // do not reach the caller.
    const auto kindsFor = [&](const QString &search) {
        QStringList ids;
        for (const QJsonValue &event : ok(QStringLiteral("person"), {{QStringLiteral("search"), search}}).value(QLatin1String("events")).toArray()) {
            ids.append(event.toObject().value(QLatin1String("kind")).toString() + u'@' + event.toObject().value(QLatin1String("at")).toString());
        }
        return ids.size();
    };
    // Neither report holds this address. They are reached through the account's computer, whose 16
    // characters match the reports' mac, and the 31-day-old one counts because this search has no
    // such cut-off.
    EXPECT_EQ(kindsFor(QStringLiteral("ada@example.org")), 2); // the account's computer, old report included
    // The report was stored with capitals in its reply address and the search ends in a blank, so
    // both must be evened out for the match.
    EXPECT_EQ(kindsFor(QStringLiteral("bob@example.org ")), 1);
    EXPECT_EQ(kindsFor(newMachine), 2);
    // The full identifier and its first 16 characters lead to the same two reports, so staff can
    // paste either form.
    EXPECT_EQ(kindsFor(newMachine.left(16)), 2);
    // A link code works as a search too, in any case: this finds the Windows download stored with
    // FRIEND7.
    EXPECT_EQ(kindsFor(QStringLiteral("friend7")), 1);
    EXPECT_EQ(kindsFor(QString()), 0);
}

TEST_F(StaffActionsTest, InboxListsMailAndBugReportsAndOpensEach)
{
    bugReport(QStringLiteral("b1"), QStringLiteral("ada@example.org"), QStringLiteral("m1"), noon - 2 * dayMs);
    database->exec("INSERT INTO inbox_mail (id, sender, recipients, copied, subject, body_html, files, received)"
                   " VALUES ('m1', 'bob@example.org', 'hello@worklark.app, sales@worklark.app', 'cc@example.org', 'Invoice',"
                   " '<p>Hi</p>', '[{\"url\":\"https://files.example/a.pdf\",\"name\":\"a.pdf\",\"size\":2048}]', ?)",
                   {noon - dayMs});
    const QJsonObject answer = ok(QStringLiteral("inbox"));
    EXPECT_TRUE(answer.value(QLatin1String("missing")).toArray().isEmpty());
    const QJsonArray list = answer.value(QLatin1String("list")).toArray();
    // Mail and bug reports are merged into one list by time, newest first, so the mail from
    // yesterday stands before the report from the day before.
    ASSERT_EQ(list.size(), 2);
    const QJsonObject mail = list.at(0).toObject();
    EXPECT_EQ(mail.value(QLatin1String("kind")).toString(), QStringLiteral("mail"));
    // The list shows the first of the two recipients and a plain count of files; the opened
    // message gives both as arrays.
    EXPECT_EQ(mail.value(QLatin1String("to")).toString(), QStringLiteral("hello@worklark.app"));
    EXPECT_EQ(mail.value(QLatin1String("files")).toInt(), 1);
    const QJsonObject bug = list.at(1).toObject();
    EXPECT_EQ(bug.value(QLatin1String("kind")).toString(), QStringLiteral("bug"));
    EXPECT_EQ(bug.value(QLatin1String("what")).toString(), QStringLiteral("The panel froze"));
    EXPECT_EQ(bug.value(QLatin1String("files")).toInt(), 1);

    // The identifier is taken from the list entry, since the list and the message action must
    // agree on its form.
    const QJsonObject opened = ok(QStringLiteral("message"), {{QStringLiteral("message"), mail.value(QLatin1String("id"))}});
    EXPECT_EQ(opened.value(QLatin1String("to")).toArray().size(), 2);
    EXPECT_EQ(opened.value(QLatin1String("cc")).toArray().at(0).toString(), QStringLiteral("cc@example.org"));
    EXPECT_EQ(opened.value(QLatin1String("html")).toString(), QStringLiteral("<p>Hi</p>"));
    EXPECT_EQ(opened.value(QLatin1String("files")).toArray().at(0).toObject().value(QLatin1String("size")).toInt(), 2048);
    const QJsonObject report = ok(QStringLiteral("message"), {{QStringLiteral("message"), bug.value(QLatin1String("id"))}});
    EXPECT_EQ(report.value(QLatin1String("from")).toString(), QStringLiteral("ada@example.org"));
    EXPECT_TRUE(report.value(QLatin1String("text")).toString().contains(QLatin1String("Crash:\nstack")));
    EXPECT_EQ(run(QStringLiteral("message"), {{QStringLiteral("message"), QStringLiteral("bug:nope")}}).httpStatus, 404);
    // b1 is the row's own id in the table, and it does not open the report: the action wants the
    // identifier that the inbox list hands out.
    EXPECT_EQ(run(QStringLiteral("message"), {{QStringLiteral("message"), QStringLiteral("b1")}}).httpStatus, 404);
}

TEST_F(StaffActionsTest, PayoutMarkedPaidOnceMailsItsStatementAndKeepsItAfterARestart)
{
    payout(QStringLiteral("p1"), 2500, noon - 3 * dayMs);
    payout(QStringLiteral("p2"), 250, noon - 2 * dayMs);
    QJsonArray list = ok(QStringLiteral("payouts")).value(QLatin1String("payouts")).toArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list.at(0).toObject().value(QLatin1String("paid_at")).isNull());
    EXPECT_FALSE(list.at(0).toObject().contains(QLatin1String("number")));
    // There is no statement before the payment, so a known but unpaid payout gives 409, where an
    // unknown one would give 404.
    EXPECT_EQ(run(QStringLiteral("payout_statement"), {{QStringLiteral("payout"), QStringLiteral("p1")}}).httpStatus, 409);

    const QJsonObject paid = ok(QStringLiteral("payout_paid"), {{QStringLiteral("payout"), QStringLiteral("p1")}});
    EXPECT_EQ(paid.value(QLatin1String("number")).toInt(), 1);
    ASSERT_EQ(outbox().size(), 2); // the referrer and the staff member
    // The two files are joined because nothing here depends on which recipient's mail sorts first.
    // Calling outbox again is harmless, as nothing new is queued in between.
    const QByteArray first = mail(outbox().at(0)) + mail(outbox().at(1));
    EXPECT_TRUE(first.contains("To: ada@example.org"));
    EXPECT_TRUE(first.contains("To: staff@worklark.app"));
    EXPECT_TRUE(first.contains("Content-Type: application/pdf"));
    EXPECT_TRUE(first.contains("filename=\"worklark-payout-1.pdf\""));

    // A second press changes nothing and mails nobody.
    EXPECT_EQ(ok(QStringLiteral("payout_paid"), {{QStringLiteral("payout"), QStringLiteral("p1")}}, noon + dayMs).value(QLatin1String("paid_at")),
              iso(noon));
    // The repeated call ran a day later, yet the payment time stayed at noon and the running total
    // of mails is still two.
    EXPECT_EQ(outbox().size(), 2);
    EXPECT_EQ(run(QStringLiteral("payout_paid"), {{QStringLiteral("payout"), QStringLiteral("nope")}}).httpStatus, 404);

    reopen();
    list = ok(QStringLiteral("payouts")).value(QLatin1String("payouts")).toArray();
    EXPECT_EQ(list.at(1).toObject().value(QLatin1String("paid_at")).toString(), iso(noon)); // paid ones go last
    EXPECT_EQ(list.at(1).toObject().value(QLatin1String("number")).toInt(), 1);
    // Fetched after reopening, so the statement must come from what the database kept, with the
    // same number in its file name.
    const QJsonObject statement = ok(QStringLiteral("payout_statement"), {{QStringLiteral("payout"), QStringLiteral("p1")}});
    EXPECT_EQ(statement.value(QLatin1String("filename")).toString(), QStringLiteral("worklark-payout-1.pdf"));
    const QByteArray pdf = QByteArray::fromBase64(statement.value(QLatin1String("content")).toString().toLatin1());
    EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
    // Byte 0x80 is the euro sign in the Windows-1252 encoding. The literal is split because a hex
    // escape takes in all hex digits that follow, so the 25 would otherwise become part of it.
    EXPECT_TRUE(pdf.contains("(Amount: \x80" "25.00)"));
    EXPECT_TRUE(pdf.contains("(IBAN: NL91ABNA0417164300)"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The cross-reference table points at each object.
    const qsizetype xref = pdf.mid(pdf.lastIndexOf("startxref\n") + 10).split('\n').at(0).toLongLong();
    // The offset was read from the line after the last startxref; the 10 skipped there is the
    // length of that word plus its line break.
    EXPECT_TRUE(pdf.mid(xref).startsWith("xref"));
    const qsizetype third = pdf.mid(xref).split('\n').at(5).left(10).toLongLong();
    EXPECT_TRUE(pdf.mid(third).startsWith("3 0 obj"));
}

TEST_F(StaffActionsTest, AudiencesAndTheLaunchMailGoingOutOnce)
{
    // Votes at 1, 10 and 60 days old give 1 for the week, 2 for the month and 3 in total. Two come
    // from NL, which puts that country first, and one is marked as coming from Windows.
    database->exec("INSERT INTO windows_votes (id, email, country, from_windows, at) VALUES ('w1', 'a@x.org', 'NL', TRUE, ?)", {noon - dayMs});
    database->exec("INSERT INTO windows_votes (id, email, country, from_windows, at) VALUES ('w2', '', 'NL', FALSE, ?)", {noon - 10 * dayMs});
    database->exec("INSERT INTO windows_votes (id, email, country, from_windows, at) VALUES ('w3', NULL, 'DE', FALSE, ?)", {noon - 60 * dayMs});
    const QJsonObject windows = ok(QStringLiteral("windows"));
    EXPECT_EQ(windows.value(QLatin1String("total")).toInt(), 3);
    EXPECT_EQ(windows.value(QLatin1String("week")).toInt(), 1);
    EXPECT_EQ(windows.value(QLatin1String("month")).toInt(), 2);
    EXPECT_EQ(windows.value(QLatin1String("windows")).toInt(), 1);
    EXPECT_EQ(windows.value(QLatin1String("emails")).toArray().size(), 1);
    EXPECT_EQ(windows.value(QLatin1String("countries")).toArray().at(0).toObject().value(QLatin1String("votes")).toInt(), 2);

    account(QStringLiteral("a1"), QStringLiteral("news@example.org"), QString(), noon - dayMs, true);
    account(QStringLiteral("a2"), QStringLiteral("quiet@example.org"), QString(), noon - dayMs, false);
    const QJsonArray news = ok(QStringLiteral("news")).value(QLatin1String("people")).toArray();
    ASSERT_EQ(news.size(), 1);
    // This is the time the account agreed to news, which the account helper sets to the creation
    // time.
    EXPECT_EQ(news.at(0).toObject().value(QLatin1String("at")).toString(), iso(noon - dayMs));

    person(QStringLiteral("p1"), QStringLiteral("wait@example.org"), QStringLiteral("waitlist"), QStringLiteral("landing"), noon - 3 * dayMs);
    person(QStringLiteral("p2"), QStringLiteral("link@example.org"), QStringLiteral("waitlist"), QStringLiteral("mac-link"), noon - 2 * dayMs);
    person(QStringLiteral("p3"), QStringLiteral("news_x@example.org"), QStringLiteral("updates"), QStringLiteral("updates"), noon - dayMs);
    // The same address as p1 but with a capital W. It ties the person on the waitlist to an
    // account, and through it to the computer m9.
    account(QStringLiteral("a3"), QStringLiteral("Wait@example.org"), QString(), noon - dayMs);
    computer(QStringLiteral("a3"), QStringLiteral("m9"), noon - dayMs, noon - dayMs);

    const QJsonArray people = ok(QStringLiteral("people"), {{QStringLiteral("search"), QString()}}).value(QLatin1String("people")).toArray();
    ASSERT_EQ(people.size(), 3);
    // The list runs from newest to oldest, so the last entry is p1, and its one computer is found
    // although the two addresses differ in case.
    EXPECT_EQ(people.at(2).toObject().value(QLatin1String("macs")).toInt(), 1);
    // "_" is a letter here, not a wildcard.
    EXPECT_EQ(ok(QStringLiteral("people"), {{QStringLiteral("search"), QStringLiteral("s_x")}}).value(QLatin1String("people")).toArray().size(), 1);
    // As a wildcard, the underscore would match the a in wait and find p1, so zero results prove
    // it is taken literally.
    EXPECT_EQ(ok(QStringLiteral("people"), {{QStringLiteral("search"), QStringLiteral("w_it")}}).value(QLatin1String("people")).toArray().size(), 0);

    QJsonObject waitlist = ok(QStringLiteral("waitlist"));
    EXPECT_EQ(waitlist.value(QLatin1String("total")).toInt(), 2);
    // Both waitlist entries count in the total, but the one whose source is mac-link is not
    // pending. The launch mail therefore goes to one person.
    EXPECT_EQ(waitlist.value(QLatin1String("pending")).toArray(), QJsonArray {QStringLiteral("wait@example.org")});

    EXPECT_EQ(ok(QStringLiteral("launch")).value(QLatin1String("sent")).toInt(), 1);
    ASSERT_EQ(outbox().size(), 1);
    EXPECT_TRUE(mail(outbox().at(0)).contains("Hello Ada,"));
    // The record of who was mailed has to survive a restart, or a second launch would write to the
    // same people again.
    reopen();
    EXPECT_TRUE(ok(QStringLiteral("waitlist")).value(QLatin1String("pending")).toArray().isEmpty());
    EXPECT_EQ(ok(QStringLiteral("launch")).value(QLatin1String("sent")).toInt(), 0);
    EXPECT_EQ(outbox().size(), 1);
}

// Looks names up without running anything. A name that gives null here is what run turns into a
// 400, and the capitals in NUMBERS show that the match is case-sensitive.
TEST_F(StaffActionsTest, UnknownActionsAndTheLoginAreNotStaffPageActions)
{
    EXPECT_EQ(wls::findStaffAction(QStringLiteral("login")), nullptr);
    EXPECT_EQ(wls::findStaffAction(QStringLiteral("NUMBERS")), nullptr);
    EXPECT_NE(wls::findStaffAction(QStringLiteral("launch")), nullptr);
}

} // namespace
} // namespace wl::test
