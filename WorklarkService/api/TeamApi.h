#pragma once

#include "http/ApiCall.h"
#include "storage/SyncStore.h"

namespace wls {

class Database;
class MailQueue;
class TeamSyncStore;
struct KeyOwner;

// api/team: teams and their people. Every action needs the account's key and is
// one transaction; the service decides who may do what (owner, admin, member),
// whatever the program shows. A GET with "invite" tells which team an invitation
// link is for, without a key: the token itself is the secret. "sync" exchanges the
// shared projects, their clients and the members' sessions on them.
class TeamApi final : public ApiArea
{
public:
    struct Limits
    {
        qint64 inviteLifetimeSeconds = 7 * 24 * 3600;
        int invitesPerDay = 50;
        int maxNameLength = 100;
        // One team sync request and reply.
        int maxSyncRecords = 2000;
        qint64 maxSyncBytes = 3'000'000;
        int maxKeyLength = 200;
    };

    TeamApi(Database &database, MailQueue &mailer, Limits limits);

    bool accepts(ApiCall::Method) const override { return true; }
    ApiReply handle(const ApiCall &call) override;

private:
    ApiReply lookUp(const ApiCall &call);
    ApiReply join(const KeyOwner &owner, const QJsonObject &body);
    ApiReply create(const KeyOwner &owner, const QJsonObject &body);
    ApiReply rename(const KeyOwner &owner, const QJsonObject &body);
    ApiReply people(const KeyOwner &owner, const QJsonObject &body);
    ApiReply invite(const KeyOwner &owner, const QJsonObject &body);
    ApiReply cancelInvite(const KeyOwner &owner, const QJsonObject &body);
    ApiReply remove(const KeyOwner &owner, const QJsonObject &body);
    ApiReply setRole(const KeyOwner &owner, const QJsonObject &body);
    ApiReply deleteTeam(const KeyOwner &owner, const QJsonObject &body);
    ApiReply openHours(const KeyOwner &owner, const QJsonObject &body);
    ApiReply sync(const ApiCall &call);
    // False when the team refuses the record.
    bool takeRecord(TeamSyncStore &store, const QString &team, const QString &author, bool leader, const SyncStore::Record &sent);
    ApiReply withAccount(const QString &accountID, QJsonObject fields = {});
    std::optional<QString> teamName(const QString &given) const;

    Database &m_db;
    MailQueue &m_mailer;
    Limits m_limits;
};

} // namespace wls
