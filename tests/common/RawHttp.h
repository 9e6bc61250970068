#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

namespace wl::test {

// Requests written straight onto sockets, for what a client library hides: several
// released at one moment, a head sent a little at a time, a chosen source address.

// The bytes of a POST with a JSON body (and the bearer key, when given).
QByteArray rawPost(const QUrl &base, const QString &path, const QJsonObject &body, const QString &key = {});

// The status of a raw answer, 0 when it is none.
int rawStatus(const QByteArray &answer);

struct RawRequest
{
    QUrl base;
    QByteArray bytes;
    QHostAddress source = {}; // any when null
};

// Sends each request on a connection of its own: every request but its last byte
// first, then all the last bytes back to back, so the service receives them at
// one moment. Waits for every answer; their statuses in order (0 where none came).
QList<int> releaseTogether(const QList<RawRequest> &requests);
// The same, with the whole answers (empty where none came).
QList<QByteArray> answersTogether(const QList<RawRequest> &requests);

// The JSON body of a raw answer; empty when it has none.
QJsonObject rawBody(const QByteArray &answer);

// The whole answer to one request on a new connection from source (any address when
// null), or what came before the connection closed; empty when none came.
QByteArray rawExchange(const QUrl &base, const QByteArray &request, const QHostAddress &source = {});

} // namespace wl::test
