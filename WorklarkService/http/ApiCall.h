#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace wls {

// One decoded request, as an API area sees it.
struct ApiCall
{
    enum class Method { get, post };

    Method method = Method::post;
    QString path;          // "api/account"
    QUrlQuery query;       // GET requests
    QJsonObject body;      // POST requests: the decoded JSON object
    std::optional<QString> bearer; // the key of the Authorization header
    QHostAddress remote;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// Whom the limits per address count a caller as: an IPv4 address, or an IPv6
// caller's /64 network, since one subscriber is given a whole /64 to pick from.
QString callerKey(const QHostAddress &address);

// The answer: an HTTP status and a JSON object whose "status" names the outcome
// ("ok" or a lower snake case refusal).
struct ApiReply
{
    int httpStatus = 200;
    QJsonObject body;
    QString action; // for the log line: the action's name when it is a plain word
    // A browser is sent on to this address (302) instead of reading the body.
    QByteArray location;
    // The answer comes later (it waits for another server): the front calls this
    // with the function that writes the answer once it is known.
    std::function<void(std::function<void(ApiReply)>)> later;
    // With a 429: the Retry-After header, in seconds.
    qint64 retryAfterSeconds = 0;

    static ApiReply ok(QJsonObject fields = {});
    static ApiReply refusal(int httpStatus, const QString &status, const QString &error = {});
    static ApiReply redirect(const QUrl &to);
    static ApiReply badRequest(const QString &problem) { return refusal(400, QStringLiteral("bad_request"), problem); }
    QString status() const { return body.value(QLatin1String("status")).toString(); }
};

// The actions under one path, such as api/account. Each area is one file; the
// router hands it the calls for its path.
class ApiArea
{
public:
    virtual ~ApiArea() = default;
    virtual bool accepts(ApiCall::Method method) const { return method == ApiCall::Method::post; }
    virtual ApiReply handle(const ApiCall &call) = 0;
};

} // namespace wls
