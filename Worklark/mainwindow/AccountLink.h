#pragma once

#include <QJsonObject>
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

// The totals of the user's referrals: amounts in euro cents, and the friends who kept
// what they bought.
struct Referrals
{
    qint64 earned = 0;
    qint64 paid = 0;
    int friends = 0;

    bool operator==(const Referrals &) const = default;
};

// The totals in the service's answer to the "referrals" action; none unless the
// answer says "ok" and carries a balance.
std::optional<Referrals> referralsFromReply(const QJsonObject &reply);

// Sends an account action to the service with the account key; reply gets the answer's
// JSON object, or none when no usable answer came.
using AccountReply = std::function<void(const std::optional<QJsonObject> &reply)>;
using AccountRequest = std::function<void(const QString &action, AccountReply reply)>;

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
    bool isSignedIn() const { return hasSession(); }

    bool showProfile() const { return m_showProfile; }
    void setShowProfile(bool show);
    bool showSignIn() const { return m_showSignIn; }
    void setShowSignIn(bool show);
    const std::optional<TeamInvite> &inviteToConfirm() const { return m_inviteToConfirm; }
    void setInviteToConfirm(const std::optional<TeamInvite> &invite);

    const std::optional<Referrals> &referrals() const { return m_referrals; }
    // Every assignment is announced, also one that repeats the totals.
    void setReferrals(const std::optional<Referrals> &referrals);
    // Asks the service for the referral totals when signed in; a failed or unusable
    // answer leaves the totals as they were.
    virtual void loadReferrals();
    void setAccountRequest(AccountRequest request) { m_accountRequest = std::move(request); }

    virtual void join(const QString &token);
    // Reports through done whether the service accepted the removal.
    virtual void removeMember(const QString &accountID, const QString &teamID, std::function<void(bool)> done);

Q_SIGNALS:
    void infoChanged();
    void requireAccountChanged();
    void showProfileChanged();
    void showSignInChanged();
    void inviteToConfirmChanged();
    void referralsChanged();

private:
    std::optional<AccountInfo> m_info;
    bool m_requireAccount = false;
    bool m_showProfile = false;
    bool m_showSignIn = false;
    std::optional<TeamInvite> m_inviteToConfirm;
    std::optional<Referrals> m_referrals;
    AccountRequest m_accountRequest;
};

} // namespace wl
