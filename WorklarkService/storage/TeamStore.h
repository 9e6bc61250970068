#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

namespace wls {

class Database;

// The team tables: teams, their members with roles, and invitations. Callers run
// these inside the action's transaction and check roles before changing anything.
class TeamStore
{
public:
    // How many people a new team may have; the staff raise it when an owner asks.
    static constexpr int defaultPeopleLimit = 10;

    explicit TeamStore(Database &database);

    // The account's role in the team, or none when it is not a member (or there is no such team).
    std::optional<QString> role(const QString &teamID, const QString &accountID);
    std::optional<QString> teamName(const QString &teamID);
    QString createTeam(const QString &name, const QString &ownerID);
    void renameTeam(const QString &teamID, const QString &name);
    void setOpenHours(const QString &teamID, bool open);
    bool openHours(const QString &teamID);
    void deleteTeam(const QString &teamID);
    void addMember(const QString &teamID, const QString &accountID, const QString &role);
    void removeMember(const QString &teamID, const QString &accountID);
    void setRole(const QString &teamID, const QString &accountID, const QString &role);
    bool hasMemberWithEmail(const QString &teamID, const QString &email);

    // Members as {id, name, email, role, you, photo}; open invitations as {id, email}.
    QJsonArray members(const QString &teamID, const QString &viewerID);
    QJsonArray openInvites(const QString &teamID, qint64 now);

    struct Invite
    {
        QString id;
        QString teamID;
        QString teamName;
        std::optional<QString> from;
        qint64 expires = 0;
        bool used = false;
    };
    // Only a hash of an invitation's token is kept (BearerKeys::hashHex of the token's text).
    // With toEmail, only an invitation addressed there is found.
    std::optional<Invite> inviteByTokenHash(const QString &tokenHash, const std::optional<QString> &toEmail = std::nullopt);
    std::optional<QString> teamOfInvite(const QString &inviteID);
    // How many invitations the team sent after since, and when the first of them.
    struct Sent
    {
        int count = 0;
        qint64 oldest = 0;
    };
    Sent invitesSince(const QString &teamID, qint64 since);
    // Replaces an open invitation to the same address.
    void addInvite(const QString &teamID, const QString &email, const QString &tokenHash, const QString &fromID, qint64 now,
                   qint64 expires);
    void markInviteUsed(const QString &inviteID, qint64 now);
    void removeInvite(const QString &inviteID);

private:
    Database &m_db;
};

} // namespace wls
