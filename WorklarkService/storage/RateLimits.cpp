/*
 * Keeps a sliding window per limit kind and caller, one row for each accepted call; a refused call
 * adds no row, so retrying doesn't lengthen the wait.
 */
#include "RateLimits.h"

#include "Database.h"
#include "http/ApiCall.h"

#include <QDateTime>

#include <algorithm>

namespace wls {

RateLimits::RateLimits(Database &database)
    : m_db(database)
{
}

std::optional<ApiReply> RateLimits::take(const Limit &limit, const QString &caller)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Uses the longest window because this delete covers the rows of every bucket.
    m_db.exec("DELETE FROM rate_hits WHERE at <= ?", {now - CallerLimits::longestWindowSeconds * 1000});
    const QString bucket = QLatin1String(limit.kind) + u':' + caller;
    // Must come before the count, or two transactions could both take the last free place.
    m_db.lockName(QStringLiteral("limit:") + bucket);
    const qint64 windowStart = now - limit.windowSeconds * 1000;
    QSqlQuery &row = m_db.exec("SELECT COUNT(*), MIN(at) FROM rate_hits WHERE bucket = ? AND at > ?", {bucket, windowStart});
    row.next();
    const qint64 count = row.value(0).toLongLong();
    const qint64 oldest = row.value(1).toLongLong();
    row.finish();
    if (count >= limit.count) {
        return busy(oldest, windowStart);
    }
    m_db.exec("INSERT INTO rate_hits (bucket, at) VALUES (?, ?)", {bucket, now});
    return std::nullopt;
}

ApiReply RateLimits::busy(qint64 oldest, qint64 windowStart)
{
    ApiReply reply = ApiReply::refusal(429, QStringLiteral("busy"));
    // The difference is the milliseconds until oldest leaves the window, rounded up: 1500 gives 2
    // seconds.
    reply.retryAfterSeconds = std::max<qint64>(1, (oldest - windowStart + 999) / 1000);
    return reply;
}

} // namespace wls
