/*
 * Lists referral payouts, marks them as paid and produces their PDF statements. payoutPaid() gives
 * a payout its date and number, stores both and mails the statement; payoutStatement() later
 * builds the same document again from the stored row. No PDF is kept, so a change to statement()
 * also changes what is downloaded for payouts paid long ago. Both handlers load the payout through
 * findPayout() and answer a missing one with noPayout().
 */
#include "StaffAction.h"
#include "StaffJson.h"
#include "StatementPdf.h"

#include "mail/MailQueue.h"
#include "storage/Database.h"

#include <QDateTime>
#include <QJsonArray>

namespace wls::StaffActions {

namespace {

// paid and number stay QVariant because both are NULL until the payout is marked; a plain number
// would turn that into 0 and hide the difference.
struct Payout
{
    QString id;
    QString name;
    QString email;
    QString iban;
    qint64 cents = 0;
    qint64 asked = 0;
    QVariant paid;
    QVariant number;
};

// The columns are read by position and must stay in the order of the Payout fields. The values are
// copied before finish(), so the result doesn't depend on the query.
std::optional<Payout> findPayout(Database &db, const QString &id)
{
    QSqlQuery &row = db.exec("SELECT id, name, email, iban, amount_cents, asked, paid, number FROM payouts WHERE id = ?", {id});
    if (!row.next()) {
        row.finish();
        return std::nullopt;
    }
    Payout payout {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString(),
                   row.value(4).toLongLong(), row.value(5).toLongLong(), row.value(6), row.value(7)};
    row.finish();
    return payout;
}

QString euros(qint64 cents)
{
    // Amounts are whole cents up to this point and are divided only for display: 1234 becomes
    // "€12.34".
    return QStringLiteral("€") + QString::asprintf("%.2f", double(cents) / 100.0);
}

// The calendar date in UTC, so a payment made shortly after midnight in a zone ahead of UTC
// carries the date of the day before.
QString day(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).date().toString(Qt::ISODate);
}

QString statementName(const Payout &payout)
{
    return QStringLiteral("worklark-payout-") + QString::number(payout.number.toLongLong()) + QStringLiteral(".pdf");
}

// Needs paid and number to be set: as NULL they would print as 1970-01-01 and number 0.
// payoutPaid() fills them in first, and payoutStatement() refuses without them.
QByteArray statement(const Payout &payout)
{
    return textPdf(QStringLiteral("Worklark referral payout"),
                   {QStringLiteral("Statement number: ") + QString::number(payout.number.toLongLong()),
                    QStringLiteral("Paid on: ") + day(payout.paid.toLongLong()),
                    QString(),
                    QStringLiteral("Paid to: ") + payout.name,
                    QStringLiteral("Email: ") + payout.email,
                    QStringLiteral("IBAN: ") + payout.iban,
                    QStringLiteral("Asked for on: ") + day(payout.asked),
                    QString(),
                    QStringLiteral("Amount: ") + euros(payout.cents),
                    QString(),
                    QStringLiteral("Referral credit, paid out by bank transfer.")});
}

ApiReply noPayout()
{
    return ApiReply::refusal(404, QStringLiteral("no_payout"), QStringLiteral("There is no such payout."));
}

} // namespace

ApiReply payouts(StaffContext &context, const QJsonObject &)
{
    QJsonArray list;
    // "paid IS NOT NULL" is false for open payouts, and false sorts before true, so those still to
    // be paid come first, the latest request on top.
    QSqlQuery &rows = context.db.exec("SELECT id, amount_cents, name, email, iban, asked, paid, number FROM payouts"
                                      " ORDER BY paid IS NOT NULL, asked DESC, id LIMIT 1000");
    while (rows.next()) {
        QJsonObject payout {{QStringLiteral("id"), rows.value(0).toString()},
                            {QStringLiteral("amount"), rows.value(1).toLongLong()},
                            {QStringLiteral("name"), rows.value(2).toString()},
                            {QStringLiteral("email"), rows.value(3).toString()},
                            {QStringLiteral("iban"), rows.value(4).toString()},
                            {QStringLiteral("asked_at"), StaffJson::time(rows.value(5))},
                            {QStringLiteral("paid_at"), StaffJson::time(rows.value(6))}};
        // An open payout has no "number" key at all, while its "paid_at" is present as null.
        // "amount" is in cents.
        if (!rows.value(7).isNull()) {
            payout.insert(QStringLiteral("number"), rows.value(7).toLongLong());
        }
        list.append(payout);
    }
    rows.finish();
    return ApiReply::ok({{QStringLiteral("payouts"), list}});
}

// Marks the payout as sent and mails its statement to the referrer and to the staff
// member. A payout already marked keeps its first date and number and is not mailed again.
ApiReply payoutPaid(StaffContext &context, const QJsonObject &body)
{
    std::optional<Payout> payout = findPayout(context.db, body.value(QLatin1String("payout")).toString());
    if (!payout) {
        return noPayout();
    }
    // This check makes a repeated press harmless: for a payout already marked, the whole block is
    // skipped and the reply gives the stored date and number.
    if (payout->paid.isNull()) {
        payout->paid = context.now;
        // Numbers run on from the highest one given: after 7 comes 8, and COALESCE makes the first
        // one 1. It is set on the payout here because the file name and the statement below read
        // it from there.
        payout->number = context.db.scalar("SELECT COALESCE(MAX(number), 0) + 1 FROM payouts").toLongLong();
        context.db.exec("UPDATE payouts SET paid = ?, number = ? WHERE id = ?", {payout->paid, payout->number, payout->id});
        const Mailer::Attachment pdf {statementName(*payout), "application/pdf", statement(*payout)};
        const QString subject = QStringLiteral("Your Worklark referral payout of ") + euros(payout->cents);
        // The three texts go in with one arg() call, which replaces all places in a single pass.
        // With chained calls, a name containing "%2" would have the amount put into it.
        const QString text = QStringLiteral("Hello %1,\n\nWe sent %2 to your bank account %3. The statement is attached.\n\n"
                                            "Thank you for recommending Worklark.\n")
                                 .arg(payout->name, euros(payout->cents), payout->iban);
        QStringList recipients {payout->email};
        if (!context.staffEmail.isEmpty()) {
            recipients.append(context.staffEmail);
        }
        // An address with a line break is passed over and doesn't count as a failure, so the
        // payout is still marked; only a send() that returns false undoes it.
        for (const QString &to : recipients) {
            // Inside the transaction: a statement that can't be mailed leaves the payout unpaid.
            if (!to.contains(u'\n') && !to.contains(u'\r') && !context.mailer.send(to, subject, text, &pdf)) {
                throw std::runtime_error("The payout statement could not be mailed");
            }
        }
    }
    return ApiReply::ok({{QStringLiteral("paid_at"), StaffJson::time(payout->paid)},
                         {QStringLiteral("number"), payout->number.toLongLong()}});
}

ApiReply payoutStatement(StaffContext &context, const QJsonObject &body)
{
    const std::optional<Payout> payout = findPayout(context.db, body.value(QLatin1String("payout")).toString());
    if (!payout) {
        return noPayout();
    }
    if (payout->paid.isNull() || payout->number.isNull()) {
        return ApiReply::refusal(409, QStringLiteral("not_paid"), QStringLiteral("This payout has not been paid yet."));
    }
    // JSON can't carry raw bytes, so the PDF goes as Base64 text, which is plain ASCII and passes
    // through fromLatin1() unchanged.
    return ApiReply::ok({{QStringLiteral("filename"), statementName(*payout)},
                         {QStringLiteral("content"), QString::fromLatin1(statement(*payout).toBase64())}});
}

} // namespace wls::StaffActions
