#include "ApiCall.h"

namespace wls {

ApiReply ApiReply::ok(QJsonObject fields)
{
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
