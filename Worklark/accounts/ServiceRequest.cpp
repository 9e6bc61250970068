/*
 * Sends JSON requests to a service through QNetworkAccessManager and reduces each finished
 * exchange to a status with its content, or to no answer. post and postForBody share send, which
 * builds the request and starts its deadline, while get builds its own. Once a reply finishes,
 * statusOf tells a transport failure from an HTTP answer; finish then runs the body through
 * resultOf, and postForBody hands over the bytes as they are. Results arrive later through
 * callbacks, and the client is the parent of its replies until they are deleted.
 */
#include "ServiceRequest.h"

#include "platform/Log.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace wl {

namespace ServiceRequests {

// Exactly one slash joins the two parts: base path "/api" with "//teams" gives "/api/teams", and
// an empty base path gives "/teams". The base's host and port are kept.
QUrl requestAddress(const QUrl &base, const QString &path)
{
    QUrl address = base;
    QString basePath = base.path();
    if (!basePath.endsWith(u'/')) {
        basePath += u'/';
    }
    QString tail = path;
    while (tail.startsWith(u'/')) {
        tail.remove(0, 1);
    }
    address.setPath(basePath + tail);
    return address;
}

ServiceResult resultOf(bool transportFailed, int httpStatus, const QByteArray &body)
{
    if (transportFailed || httpStatus <= 0) {
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    // A service in maintenance reads as one that can't be reached.
    if (httpStatus == 503) {
        return {};
    }
    // Error statuses such as 401 come through here with their object, so the caller can read the
    // reason for a refusal.
    return {httpStatus, document.object()};
}

QString sha256Hex(const QString &text)
{
    return hexString(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256)).join(QString());
}

QStringList hexString(const QByteArray &bytes)
{
    QStringList texts;
    texts.reserve(bytes.size());
    for (const char byte : bytes) {
        // The cast to quint8 matters where char is signed: the byte 0xE3 would be -29 and print as
        // "ffffffe3". Width 2 with the filler '0' turns 10 into "0a".
        texts.append(QStringLiteral("%1").arg(uint(quint8(byte)), 2, 16, QLatin1Char('0')));
    }
    return texts;
}

} // namespace ServiceRequests

ServiceClient::ServiceClient(std::function<QUrl()> baseAddress, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_baseAddress(std::move(baseAddress))
    , m_network(network)
{
}

QNetworkReply *ServiceClient::send(const QUrl &base, const QString &path, const QJsonObject &body, const std::optional<QString> &key,
                                   double timeoutSeconds)
{
    QNetworkRequest request(ServiceRequests::requestAddress(base, path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // The bearer key is never carried to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (key) {
        request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + key->toUtf8());
    }
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    reply->setParent(this);

    // A child of the reply, so it disappears with it. abort makes the reply emit finished with an
    // error, so a time-out takes the same path as a lost connection. 2.5 seconds become 2500 ms.
    auto *deadline = new QTimer(reply);
    deadline->setObjectName(QStringLiteral("deadline"));
    deadline->setSingleShot(true);
    deadline->setInterval(std::chrono::milliseconds(qint64(timeoutSeconds * 1000)));
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start();
    return reply;
}

void ServiceClient::post(const QUrl &base, const QString &path, const QJsonObject &body, const std::optional<QString> &key,
                         double timeoutSeconds, Done done)
{
    QNetworkReply *reply = send(base, path, body, key, timeoutSeconds);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] { finish(reply, done); });
}

// Unlike post, this passes on a 503 or a body that isn't a JSON object with its status and bytes;
// a transport failure gives 0 and no bytes.
void ServiceClient::postForBody(const QUrl &base, const QString &path, const QJsonObject &body, const QString &key,
                                double timeoutSeconds, BodyDone done)
{
    QNetworkReply *reply = send(base, path, body, key, timeoutSeconds);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        bool failed = false;
        const int status = statusOf(reply, failed);
        const QByteArray bytes = failed ? QByteArray() : reply->readAll();
        if (done) {
            done(failed ? 0 : status, bytes);
        }
    });
}

void ServiceClient::get(const QString &path, const QUrlQuery &query, Done done)
{
    // The base is asked for on each call, so a changed address counts from the next request.
    QUrl address = ServiceRequests::requestAddress(m_baseAddress(), path);
    address.setQuery(query);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] { finish(reply, done); });
}

int ServiceClient::statusOf(QNetworkReply *reply, bool &failed)
{
    // Qt numbers network and proxy errors below ContentAccessDenied and errors drawn from an HTTP
    // status from there up. A 403 or 500 is therefore an answer whose body can be read, while a
    // refused connection or an abort is a failure.
    failed = reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (failed || status == 0) {
        // The path and the kind of failure only: no header and no body.
        logLine(QStringLiteral("No answer from the service for ") + reply->url().path() + QStringLiteral(": ")
                + reply->errorString());
    }
    return status;
}

void ServiceClient::finish(QNetworkReply *reply, const Done &done)
{
    // Deferred because this runs inside the reply's own finished signal; the reply stays readable
    // until control is back in the event loop.
    reply->deleteLater();
    bool failed = false;
    const int status = statusOf(reply, failed);
    const ServiceResult result = ServiceRequests::resultOf(failed, status, reply->readAll());
    if (done) {
        done(result);
    }
}

} // namespace wl

#include "moc_ServiceRequest.cpp"
