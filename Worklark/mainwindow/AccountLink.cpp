#include "AccountLink.h"

namespace wl {

bool leadsTeam(const AccountTeam &team)
{
    return team.role == QLatin1String("owner") || team.role == QLatin1String("admin");
}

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

void AccountLink::join(const QString &)
{
}

void AccountLink::removeMember(const QString &, const QString &, std::function<void(bool)> done)
{
    if (done) {
        done(false);
    }
}

} // namespace wl
