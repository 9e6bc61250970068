/*
 * Keeps the account state the main window shows and turns the service's JSON answers into referral
 * totals. The setters store the new value before they emit, so a slot that reads back through the
 * getters sees it; apart from setReferrals, they stay silent when nothing changed. loadReferrals
 * sends its action through the function given to setAccountRequest, and the answer passes through
 * referralsFromReply before it reaches setReferrals.
 */
#include "AccountLink.h"

#include <QJsonArray>
#include <QPointer>

#include <cmath>
#include <limits>

namespace wl {

namespace {

// A whole number of cents from a JSON value: the fraction dropped, anything else 0,
// and never outside what the count can hold.
qint64 wholeCents(const QJsonValue &value)
{
    // A number sent as a string, such as "12", also counts as 0.
    if (!value.isDouble()) {
        return 0;
    }
    // Truncation goes toward zero: 1250.9 becomes 1250 and -1.5 becomes -1.
    const double number = std::trunc(value.toDouble());
    // 2^63 itself is the first double past the largest qint64.
    constexpr double limit = 9223372036854775808.0;
    // The range is checked before the cast because converting a double that qint64 can't hold is
    // undefined behaviour.
    if (number >= limit) {
        return std::numeric_limits<qint64>::max();
    }
    // Strictly less, since -2^63 is itself a valid qint64.
    if (number < -limit) {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(number);
}

// A value that isn't an array reads as an empty one and gives 0. An entry counts only if its
// "kept" is a JSON true; 1 or "true" does not.
int keptFriends(const QJsonValue &friends)
{
    int kept = 0;
    const QJsonArray list = friends.toArray();
    for (const QJsonValue &entry : list) {
        if (entry.isObject() && entry.toObject().value(QLatin1String("kept")).toBool(false)) {
            ++kept;
        }
    }
    return kept;
}

} // namespace

std::optional<Referrals> referralsFromReply(const QJsonObject &reply)
{
    const QJsonValue balance = reply.value(QLatin1String("balance"));
    if (reply.value(QLatin1String("status")).toString() != QLatin1String("ok") || !balance.isObject()) {
        return std::nullopt;
    }
    const QJsonObject totals = balance.toObject();
    // A total missing from the balance becomes 0 rather than rejecting the whole answer.
    return Referrals { wholeCents(totals.value(QLatin1String("earned"))),
        wholeCents(totals.value(QLatin1String("paid"))), keptFriends(reply.value(QLatin1String("friends"))) };
}

bool leadsTeam(const AccountTeam &team)
{
    return team.role == QLatin1String("owner") || team.role == QLatin1String("admin");
}

// The pointer leads into this object's own list, so it must not be kept past a change to teams or
// the life of the AccountInfo. It is null when no team has the id.
const AccountTeam *AccountInfo::team(const QString &teamID) const
{
    for (const AccountTeam &candidate : teams) {
        if (candidate.id == teamID) {
            return &candidate;
        }
    }
    return nullptr;
}

AccountLink::AccountLink(QObject *parent)
    : QObject(parent)
{
}

void AccountLink::setInfo(const std::optional<AccountInfo> &info)
{
    if (m_info != info) {
        m_info = info;
        Q_EMIT infoChanged();
    }
}

void AccountLink::setRequireAccount(bool required)
{
    if (m_requireAccount != required) {
        m_requireAccount = required;
        Q_EMIT requireAccountChanged();
    }
}

void AccountLink::setShowProfile(bool show)
{
    if (m_showProfile != show) {
        m_showProfile = show;
        Q_EMIT showProfileChanged();
    }
}

void AccountLink::setShowSignIn(bool show)
{
    if (m_showSignIn != show) {
        m_showSignIn = show;
        Q_EMIT showSignInChanged();
    }
}

void AccountLink::setInviteToConfirm(const std::optional<TeamInvite> &invite)
{
    if (m_inviteToConfirm != invite) {
        m_inviteToConfirm = invite;
        Q_EMIT inviteToConfirmChanged();
    }
}

void AccountLink::setReferrals(const std::optional<Referrals> &referrals)
{
    m_referrals = referrals;
    Q_EMIT referralsChanged();
}

void AccountLink::loadReferrals()
{
    // isSignedIn goes through the virtual hasSession, so a subclass can decide this without any
    // info being set.
    if (!isSignedIn() || !m_accountRequest) {
        return;
    }
    // The answer may come after this object is gone.
    auto apply = [self = QPointer<AccountLink>(this)](const std::optional<QJsonObject> &reply) {
        if (!self || !reply) {
            return;
        }
        if (const auto totals = referralsFromReply(*reply)) {
            self->setReferrals(totals);
        }
    };
    m_accountRequest(QStringLiteral("referrals"), apply);
}

void AccountLink::join(const QString &)
{
}

// Here the refusal is reported before the call returns, so the caller must be ready for done to
// run at once. An empty done is allowed.
void AccountLink::removeMember(const QString &, const QString &, std::function<void(bool)> done)
{
    if (done) {
        done(false);
    }
}

} // namespace wl
