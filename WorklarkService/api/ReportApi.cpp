/*
 * Takes one bug report, checks its fields and sizes, stores it as a row and answers with the new
 * ID. The checks on the body come first, so a malformed report neither opens a transaction nor
 * counts towards the caller's daily limit. The limit is taken in the same transaction as the
 * insert.
 */
#include "ReportApi.h"

#include "http/JsonFields.h"
#include "storage/Database.h"
#include "storage/RateLimits.h"

#include <QDateTime>
#include <QUuid>

namespace wls {

namespace {

// A text the report may leave out is stored as empty: a null QString would be bound as NULL.
QString orEmpty(const std::optional<QString> &text)
{
    return text && !text->isNull() ? *text : QStringLiteral("");
}

} // namespace

ReportApi::ReportApi(Database &database, Limits limits)
    : m_db(database)
    , m_limits(limits)
{
}

ApiReply ReportApi::handle(const ApiCall &call)
{
    JsonFields fields(call.body, {"happened", "expected", "version", "macOS", "replyTo", "mac", "log", "crash"});
    const QString happened = fields.text("happened");
    const QString expected = orEmpty(fields.optionalText("expected"));
    const QString version = orEmpty(fields.optionalText("version"));
    const QString system = orEmpty(fields.optionalText("macOS"));
    const QString replyTo = orEmpty(fields.optionalText("replyTo"));
    const QString machine = orEmpty(fields.optionalText("mac"));
    const std::optional<QString> log = fields.optionalText("log");
    const std::optional<QString> crash = fields.optionalText("crash");
    // The reads above carry on past a wrong field, so this check has to come before their values
    // are used.
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    if (happened.trimmed().isEmpty()) {
        return ApiReply::badRequest(QStringLiteral("\"happened\" is empty"));
    }
    for (const QString *text : {&happened, &expected, &version, &system, &replyTo, &machine}) {
        // Sizes are in UTF-16 code units, and the limit itself still passes: with the default,
        // 20000 is stored and 20001 refused.
        if (text->size() > m_limits.maxTextLength) {
            return ApiReply::refusal(413, QStringLiteral("too_long"), QStringLiteral("A text of the report is too long"));
        }
    }
    // Counted in code units, so a report cut to its last characters always fits.
    for (const auto *attachment : {&log, &crash}) {
        // A character takes one or two code units, so the default of 500000 allows 1000000 units.
        if (*attachment && (*attachment)->size() > 2 * m_limits.maxAttachmentLength) {
            return ApiReply::refusal(413, QStringLiteral("too_long"), QStringLiteral("An attachment is too long"));
        }
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Hands a refusal out of the transaction; an empty result means the row was written.
    const auto refused = m_db.transaction([&]() -> std::optional<ApiReply> {
        // Anyone may report: how many a caller may store a day is what bounds the table.
        if (auto busy = RateLimits(m_db).take(CallerLimits::reportsPerAddress, callerKey(call.remote))) {
            return busy;
        }
        // An attachment that was left out is stored as NULL, unlike the other optional texts,
        // which become empty. The column mac gets the first 16 characters of machine.
        m_db.exec("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, mac, log, crash,"
                  " remote, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, happened, expected, version, system, replyTo, machine, machine.left(16),
                   log ? QVariant(*log) : QVariant(QMetaType::fromType<QString>()),
                   crash ? QVariant(*crash) : QVariant(QMetaType::fromType<QString>()), call.remote.toString(),
                   QDateTime::currentMSecsSinceEpoch()});
        return std::nullopt;
    });
    if (refused) {
        return *refused;
    }
    ApiReply reply = ApiReply::ok({{QStringLiteral("id"), id}});
    reply.httpStatus = 201;
    reply.action = QStringLiteral("report");
    return reply;
}

} // namespace wls
