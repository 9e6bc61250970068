#pragma once

#include "ApiCall.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>

namespace wls {

class StorageError;

// Finds the API area of a path and decodes what it needs: the method, the JSON
// body (an object, nothing else) and the bearer key. Every failure is a JSON
// refusal with its HTTP status; nothing escapes as an exception.
class Router
{
public:
    explicit Router(qint64 maxBodyBytes, QString maintenanceFile = {}, QList<QHostAddress> trustedProxies = {});

    // The area stays owned by the caller.
    void add(const QString &path, ApiArea *area);

    struct Incoming
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QHostAddress remote;
    };
    ApiReply route(const Incoming &request) const;

    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    // The area's path a request's path names: "/api/account/" is "api/account".
    static QString areaPath(QString path);

private:
    QHostAddress clientAddress(const Incoming &request) const;
    ApiReply decodeAndCall(ApiArea &area, const Incoming &request) const;

    qint64 m_maxBodyBytes;
    QString m_maintenanceFile;
    QList<QHostAddress> m_trustedProxies;
    QHash<QString, ApiArea *> m_areas;
};

// The answer to a failed statement (logged): 503 when the database can't be reached, else 500.
ApiReply storageFailure(const QString &path, const StorageError &failure);

QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name);

} // namespace wls
