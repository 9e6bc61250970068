#include "Router.h"

#include "ServiceLog.h"
#include "auth/BearerKeys.h"
#include "storage/Database.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace wls {

QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

namespace {

// The action a body names, for the log line; only a plain lower-case word.
QString actionForLog(const QJsonObject &body)
{
    const QString action = body.value(QLatin1String("action")).toString();
    if (action.size() > 32) {
        return {};
    }
    for (const QChar c : action) {
        if (!((c >= u'a' && c <= u'z') || c == u'_')) {
            return {};
        }
    }
    return action;
}

bool holdsNul(const QJsonValue &value)
{
    if (value.isString()) {
        return value.toString().contains(QChar(0));
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue &item) { return holdsNul(item); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key().contains(QChar(0)) || holdsNul(it.value())) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Router::Router(qint64 maxBodyBytes, QString maintenanceFile, QList<QHostAddress> trustedProxies)
    : m_maxBodyBytes(maxBodyBytes)
    , m_maintenanceFile(std::move(maintenanceFile))
    , m_trustedProxies(std::move(trustedProxies))
{
}

void Router::add(const QString &path, ApiArea *area)
{
    m_areas.insert(path, area);
}

QString Router::areaPath(QString path)
{
    while (path.startsWith(u'/')) {
        path.remove(0, 1);
    }
    if (path.endsWith(u'/')) {
        path.chop(1);
    }
    return path;
}

ApiReply Router::route(const Incoming &request) const
{
    const QString path = areaPath(request.path);
    // An administrator takes the service down for maintenance by creating the file;
    // clients read the 503 as "can't reach the service" and try again later.
    if (!m_maintenanceFile.isEmpty() && QFileInfo::exists(m_maintenanceFile)) {
        return ApiReply::refusal(503, QStringLiteral("maintenance"));
    }
    ApiArea *area = m_areas.value(path);
    if (!area) {
        return ApiReply::refusal(404, QStringLiteral("not_found"));
    }
    try {
        return decodeAndCall(*area, request);
    } catch (const StorageError &failure) {
        return storageFailure(path, failure);
    } catch (const std::exception &failure) {
        ServiceLog::line(QStringLiteral("Failure on ") + path + QStringLiteral(": ") + QString::fromStdString(failure.what()));
        return ApiReply::refusal(500, QStringLiteral("error"));
    }
}

ApiReply storageFailure(const QString &path, const StorageError &failure)
{
    ServiceLog::line(QStringLiteral("Storage failure on ") + path + QStringLiteral(": ") + QString::fromStdString(failure.what()));
    return failure.unreachable() ? ApiReply::refusal(503, QStringLiteral("unavailable")) : ApiReply::refusal(500, QStringLiteral("error"));
}

QHostAddress Router::clientAddress(const Incoming &request) const
{
    // Behind a proxy every caller would share the proxy's address (and its limits). Each
    // proxy appends the address it saw, on the last line or on a line of its own; read
    // from the right, the first address that is not a trusted proxy's is the caller, and
    // anything before it the caller may have written.
    QHostAddress client = request.remote;
    if (!m_trustedProxies.contains(client)) {
        return client;
    }
    QList<QByteArray> hops;
    for (const auto &[name, value] : request.headers) {
        if (name.compare("x-forwarded-for", Qt::CaseInsensitive) == 0) {
            hops += value.split(',');
        }
    }
    while (!hops.isEmpty() && m_trustedProxies.contains(client)) {
        const QHostAddress hop(QString::fromLatin1(hops.takeLast().trimmed()));
        if (hop.isNull()) {
            // Not an address: counted against the proxy that passed it on.
            break;
        }
        client = hop;
    }
    return client;
}

ApiReply Router::decodeAndCall(ApiArea &area, const Incoming &request) const
{
    ApiCall call;
    call.path = request.path;
    call.query = request.query;
    call.remote = request.remote;
    call.remote = clientAddress(request);
    call.headers = request.headers;
    if (request.method == "GET") {
        call.method = ApiCall::Method::get;
    } else if (request.method == "POST") {
        call.method = ApiCall::Method::post;
    } else {
        return ApiReply::refusal(405, QStringLiteral("method_not_allowed"));
    }
    if (!area.accepts(call.method)) {
        return ApiReply::refusal(405, QStringLiteral("method_not_allowed"));
    }
    const QByteArray authorization = headerValue(request.headers, "authorization");
    if (!authorization.isEmpty()) {
        call.bearer = BearerKeys::fromAuthorization(authorization);
    }
    if (call.method == ApiCall::Method::post) {
        if (request.body.size() > m_maxBodyBytes) {
            return ApiReply::refusal(413, QStringLiteral("too_large"));
        }
        const QByteArray contentType = headerValue(request.headers, "content-type").trimmed().toLower();
        if (!contentType.startsWith("application/json")) {
            return ApiReply::refusal(415, QStringLiteral("unsupported_media_type"), QStringLiteral("Send JSON (application/json)."));
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            return ApiReply::refusal(400, QStringLiteral("bad_json"), QStringLiteral("The body must be one JSON object."));
        }
        call.body = document.object();
    }
    // PostgreSQL takes no NUL in a text, and no text of ours holds one: refused here,
    // before any action hands it to the database.
    if (holdsNul(call.body) || call.query.toString(QUrl::FullyDecoded).contains(QChar(0))) {
        return ApiReply::badRequest(QStringLiteral("A text holds a NUL character"));
    }
    ApiReply reply = area.handle(call);
    reply.action = actionForLog(call.body);
    return reply;
}

} // namespace wls
