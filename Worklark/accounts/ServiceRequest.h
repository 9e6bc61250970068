#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace wl {

// What came back from the service: the HTTP status with the JSON object it sent,
// or status 0 and no object when no usable answer came (no connection, a time-out,
// a 503, or a body that is not a JSON object).
struct ServiceResult
{
    int status = 0;
    std::optional<QJsonObject> reply;

    bool operator==(const ServiceResult &) const = default;
};

namespace ServiceRequests {

// The service address with the path appended as further path components; a path
// the address already has stays in front.
QUrl requestAddress(const QUrl &base, const QString &path);

// The result for one finished exchange.
ServiceResult resultOf(bool transportFailed, int httpStatus, const QByteArray &body);

// The SHA-256 of a text's UTF-8 bytes as 64 lowercase hexadecimal digits.
QString sha256Hex(const QString &text);
// One two-digit lowercase hexadecimal text per byte.
QStringList hexString(const QByteArray &bytes);

} // namespace ServiceRequests

// Sends the program's POST requests to the service: JSON body without extra
// formatting, the bearer key when one is given, a time-out of its own. A POST goes to
// the address the caller names (with the key: the service the key belongs to), a GET
// to the client's own. A redirect is followed only within the same scheme, host and
// port, and no header is ever logged.
class ServiceClient : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const ServiceResult &result)>;

    ServiceClient(std::function<QUrl()> baseAddress, QNetworkAccessManager *network, QObject *parent = nullptr);

    void post(const QUrl &base, const QString &path, const QJsonObject &body, const std::optional<QString> &key, double timeoutSeconds,
              Done done);
    // The same, handing over the answer's body unread (status 0: no answer), for a caller
    // that reads a large answer away from the program's thread.
    using BodyDone = std::function<void(int status, const QByteArray &body)>;
    void postForBody(const QUrl &base, const QString &path, const QJsonObject &body, const QString &key, double timeoutSeconds,
                     BodyDone done);
    // A plain GET without the key (the invitation look-up, the provider list).
    void get(const QString &path, const QUrlQuery &query, Done done);

    QUrl baseAddress() const { return m_baseAddress(); }

private:
    void finish(QNetworkReply *reply, const Done &done);
    QNetworkReply *send(const QUrl &base, const QString &path, const QJsonObject &body, const std::optional<QString> &key,
                        double timeoutSeconds);
    // The status of a finished exchange, 0 when no usable answer came; logs a failure.
    static int statusOf(QNetworkReply *reply, bool &failed);

    std::function<QUrl()> m_baseAddress;
    QNetworkAccessManager *m_network;
};

} // namespace wl
