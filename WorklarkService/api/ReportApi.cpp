#include "ReportApi.h"

#include "http/JsonFields.h"
#include "storage/Database.h"

#include <QDateTime>
#include <QUuid>

namespace wls {

ReportApi::ReportApi(Database &database, Limits limits)
    : m_db(database)
    , m_limits(limits)
{
}

ApiReply ReportApi::handle(const ApiCall &call)
{
    JsonFields fields(call.body, {"happened", "expected", "version", "macOS", "replyTo", "mac", "log", "crash"});
    const QString happened = fields.text("happened");
    const QString expected = fields.optionalText("expected").value_or(QString());
    const QString version = fields.optionalText("version").value_or(QString());
    const QString system = fields.optionalText("macOS").value_or(QString());
    const QString replyTo = fields.optionalText("replyTo").value_or(QString());
    const QString machine = fields.optionalText("mac").value_or(QString());
    const std::optional<QString> log = fields.optionalText("log");
    const std::optional<QString> crash = fields.optionalText("crash");
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    if (happened.trimmed().isEmpty()) {
        return ApiReply::badRequest(QStringLiteral("\"happened\" is empty"));
    }
    for (const QString *text : {&happened, &expected, &version, &system, &replyTo, &machine}) {
        if (text->size() > m_limits.maxTextLength) {
            return ApiReply::refusal(413, QStringLiteral("too_long"), QStringLiteral("A text of the report is too long"));
        }
    }
    // Counted in code units, so a report cut to its last characters always fits.
    for (const auto *attachment : {&log, &crash}) {
        if (*attachment && (*attachment)->size() > 2 * m_limits.maxAttachmentLength) {
            return ApiReply::refusal(413, QStringLiteral("too_long"), QStringLiteral("An attachment is too long"));
        }
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db.transaction([&] {
        m_db.exec("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, log, crash,"
                  " remote, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, happened, expected, version, system, replyTo, machine,
                   log ? QVariant(*log) : QVariant(QMetaType::fromType<QString>()),
                   crash ? QVariant(*crash) : QVariant(QMetaType::fromType<QString>()), call.remote.toString(),
                   QDateTime::currentMSecsSinceEpoch()});
    });
    ApiReply reply = ApiReply::ok({{QStringLiteral("id"), id}});
    reply.httpStatus = 201;
    reply.action = QStringLiteral("report");
    return reply;
}

} // namespace wls
