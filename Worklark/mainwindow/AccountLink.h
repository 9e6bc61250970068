#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace wl {

// One team of the signed-in account, as the service describes it.
struct AccountTeam
{
    QString id;
    QString name;
    QString role; // the account's role: "owner", "admin" or "member"
    int members = 0;

    bool operator==(const AccountTeam &) const = default;
};

// Only a team's owners and admins share projects with it.
bool leadsTeam(const AccountTeam &team);

struct AccountInfo
{
    QString id;
    QString name;
    std::optional<bool> admin;
    QList<AccountTeam> teams;

    bool hasName() const { return !name.trimmed().isEmpty(); }
    bool isStaff() const { return admin.value_or(false); }
    const AccountTeam *team(const QString &teamID) const;

    bool operator==(const AccountInfo &) const = default;
};

struct TeamInvite
{
    QString team;
    std::optional<QString> from;
    QString token;

    bool operator==(const TeamInvite &) const = default;
};

// What the main window needs of the account: who is signed in, the sheets the
// account asks for, and the few team actions the sidebar starts. Until the
// account service exists this holds nobody signed in, and its actions do nothing.
class AccountLink : public QObject
{
    Q_OBJECT
public:
    explicit AccountLink(QObject *parent = nullptr);

    const std::optional<AccountInfo> &info() const { return m_info; }
    void setInfo(const std::optional<AccountInfo> &info);

    bool requireAccount() const { return m_requireAccount; }
    void setRequireAccount(bool required);
    virtual bool hasSession() const { return m_info.has_value(); }

    bool showProfile() const { return m_showProfile; }
    void setShowProfile(bool show);
    bool showSignIn() const { return m_showSignIn; }
    void setShowSignIn(bool show);
    const std::optional<TeamInvite> &inviteToConfirm() const { return m_inviteToConfirm; }
    void setInviteToConfirm(const std::optional<TeamInvite> &invite);

    virtual void join(const QString &token);
    // Reports through done whether the service accepted the removal.
    virtual void removeMember(const QString &accountID, const QString &teamID, std::function<void(bool)> done);

Q_SIGNALS:
    void infoChanged();
    void requireAccountChanged();
    void showProfileChanged();
    void showSignInChanged();
    void inviteToConfirmChanged();

private:
    std::optional<AccountInfo> m_info;
    bool m_requireAccount = false;
    bool m_showProfile = false;
    bool m_showSignIn = false;
    std::optional<TeamInvite> m_inviteToConfirm;
};

} // namespace wl
