#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace wl {

// The service's account records, read only: the program sends changes as actions
// and takes the account as the service returns it.

// One team of the account.
struct AccountTeam
{
    QString id;
    QString name;
    QString role; // the account's role: "owner", "admin" or "member"
    int members = 0;
    std::optional<bool> openHours; // everyone in the team sees all members' hours

    bool operator==(const AccountTeam &) const = default;
};

// Only a team's owners and admins share projects with it.
bool leadsTeam(const AccountTeam &team);

// An invitation to join a team.
struct AccountInvite
{
    QString token;
    QString team; // the team's name
    std::optional<QString> from;

    bool operator==(const AccountInvite &) const = default;
};

// The signed-in account.
struct AccountInfo
{
    QString id;
    QString email;
    std::optional<QString> name;
    bool apple = false;
    std::optional<QString> photo; // base64 of the picture
    std::optional<bool> news;
    QList<AccountTeam> teams;
    QList<AccountInvite> invites;
    std::optional<bool> admin; // one of the maker's staff

    // A name that is more than spaces and tabs (a line break counts as a name).
    bool hasName() const;
    bool isStaff() const { return admin.value_or(false); }
    const AccountTeam *team(const QString &teamID) const;

    bool operator==(const AccountInfo &) const = default;
};

// A team's people, as the service answers the team action "people".
struct AccountPeople
{
    struct Member
    {
        QString id;
        QString name;
        std::optional<QString> email;
        QString role;
        bool you = false;
        std::optional<QString> photo;

        bool operator==(const Member &) const = default;
    };
    struct Pending
    {
        QString id;
        QString email;

        bool operator==(const Pending &) const = default;
    };

    QList<Member> members;
    QList<Pending> invites;

    bool operator==(const AccountPeople &) const = default;
};

// The referral totals: amounts in euro cents, and the friends who count.
struct Referrals
{
    qint64 earned = 0;
    qint64 paid = 0;
    int friends = 0;

    bool operator==(const Referrals &) const = default;
};

// A computer signed in to the account: one of its keys, as the action "computers" lists them.
struct AccountComputer
{
    QString id;     // names the key to end; signs nothing in by itself
    QString device; // the name the computer signed in under
    bool current = false; // this computer

    bool operator==(const AccountComputer &) const = default;
};

// The one reader of the records. Keys are matched after turning the service's
// snake case into the fields' camel case ("open_hours" fills openHours); keys that
// no field names are ignored. A required field that is missing, null or of another
// type, or an optional one of another type, makes the record unreadable, and with
// it every record that holds it.
namespace AccountDecoder {

QString camelCaseKey(const QString &key);
std::optional<AccountInfo> info(const QJsonValue &value);
std::optional<AccountTeam> team(const QJsonValue &value);
std::optional<AccountInvite> invite(const QJsonValue &value);
std::optional<AccountPeople> people(const QJsonValue &value);

} // namespace AccountDecoder

// The totals in the service's answer to "referrals"; none unless the answer says
// "ok" and carries a balance.
std::optional<Referrals> referralsFromReply(const QJsonObject &reply);

// The computers in the service's answer to "computers" or "sign_out_computer"; none
// unless the answer says "ok" and carries the list.
std::optional<QList<AccountComputer>> computersFromReply(const QJsonObject &reply);

} // namespace wl
