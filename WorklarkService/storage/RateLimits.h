#pragma once

#include <QString>

#include <optional>

namespace wls {

class Database;
struct ApiReply;

// What one caller (a client address, an account) did lately, counted in the database
// so that a limit holds across every process of the service. The limits are set well
// above what a person does by hand; they stop scripts.
class RateLimits
{
public:
    explicit RateLimits(Database &database);

    struct Limit
    {
        const char *kind; // "code-address"
        int count;
        qint64 windowSeconds;
    };

    // Counts one more for the caller and gives none, or, when the caller already did
    // the limit's count within its window, counts nothing and gives the 429 answer,
    // whose Retry-After says when the oldest of those runs out. Run it in the action's
    // transaction.
    std::optional<ApiReply> take(const Limit &limit, const QString &caller);

    // The 429 answer of a limit whose window began at windowStart, its Retry-After
    // saying when oldest, the oldest count within it, runs out (times in ms).
    static ApiReply busy(qint64 oldest, qint64 windowStart);

private:
    Database &m_db;
};

namespace CallerLimits {
inline constexpr RateLimits::Limit codesPerAddress {"code-address", 60, 3600};
inline constexpr RateLimits::Limit reportsPerAddress {"report-address", 30, 24 * 3600};
inline constexpr RateLimits::Limit teamsPerAccount {"team-account", 20, 24 * 3600};
inline constexpr RateLimits::Limit invitesPerAccount {"invite-account", 100, 24 * 3600};
// The longest window above: older rows are dropped.
inline constexpr qint64 longestWindowSeconds = 24 * 3600;
} // namespace CallerLimits

} // namespace wls
