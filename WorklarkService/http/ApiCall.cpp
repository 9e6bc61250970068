/*
 * Turns a caller's address into a counting key and builds JSON replies, each with its status field
 * set here.
 */
#include "ApiCall.h"

#include <algorithm>
#include <iterator>

namespace wls {

QString callerKey(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    // Set for plain IPv4 and for IPv4-mapped IPv6 alike, so a caller has one key whichever kind of
    // socket took the connection.
    if (mapped) {
        return QHostAddress(v4).toString();
    }
    Q_IPV6ADDR bytes = address.toIPv6Address();
    std::fill(std::begin(bytes.c) + 8, std::end(bytes.c), quint8(0));
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

ApiReply ApiReply::ok(QJsonObject fields)
{
    // Overwrites any status already in the fields, so an ok reply can't carry another outcome.
    fields.insert(QStringLiteral("status"), QStringLiteral("ok"));
    return ApiReply {200, fields};
}

ApiReply ApiReply::refusal(int httpStatus, const QString &status, const QString &error)
{
    QJsonObject body {{QStringLiteral("status"), status}};
    if (!error.isEmpty()) {
        body.insert(QStringLiteral("error"), error);
    }
    return ApiReply {httpStatus, body};
}

ApiReply ApiReply::redirect(const QUrl &to)
{
    ApiReply reply {302, {{QStringLiteral("status"), QStringLiteral("redirect")}}};
    reply.location = to.toEncoded();
    return reply;
}

} // namespace wls
