/*
 * Serves everything about teams: membership, invitations, roles and the shared records. handle
 * sends a GET to lookUp, which needs no key, passes "sync" on by itself and runs every other
 * action from a table, after checking its fields and finding the key's owner. The actions look up
 * the caller's role in the team before they change it, and most answer through withAccount with
 * the account as it then stands. sync filters what a plain member receives at the moment of
 * reading, so actions that widen a member's view must have the sessions sent again.
 */
#include "TeamApi.h"

#include "AccountApi.h"
#include "SyncApi.h"
#include "auth/Authenticator.h"
#include "auth/BearerKeys.h"
#include "http/JsonFields.h"
#include "mail/MailQueue.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/RateLimits.h"
#include "storage/TeamStore.h"
#include "storage/TeamSyncStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace wls {

namespace {

// A team that doesn't exist and one where the caller lacks the right get the same answer, since
// neither gives a sufficient role.
ApiReply notAllowed()
{
    return ApiReply::refusal(403, QStringLiteral("not_allowed"));
}

// No role at all compares unequal to both texts, so someone outside the team doesn't lead it.
bool leads(const std::optional<QString> &role)
{
    return role == QLatin1String("owner") || role == QLatin1String("admin");
}

// This is the shape of 32 bytes in hexadecimal, as invite makes its tokens. join also requires it
// of the stored hash it accepts as a reference.
bool isToken(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[a-f0-9]{64}$"));
    return shape.match(text).hasMatch();
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// An invitation that can't be used says why; one that can is none.
std::optional<ApiReply> unusable(const std::optional<TeamStore::Invite> &invite)
{
    if (!invite) {
        return ApiReply::refusal(404, QStringLiteral("invalid"));
    }
    // Used is tested before expired, so an invitation that is both says "used". The expiry moment
    // itself is already too late: with expires 1000, a time of 1000 is refused.
    if (invite->used) {
        return ApiReply::refusal(410, QStringLiteral("used"));
    }
    if (invite->expires <= nowMs()) {
        return ApiReply::refusal(410, QStringLiteral("expired"));
    }
    return std::nullopt;
}

} // namespace

TeamApi::TeamApi(Database &database, MailQueue &mailer, Limits limits)
    : m_db(database)
    , m_mailer(mailer)
    , m_limits(limits)
{
}

ApiReply TeamApi::handle(const ApiCall &call)
{
    if (call.method == ApiCall::Method::get) {
        return lookUp(call);
    }
    const QJsonValue action = call.body.value(QLatin1String("action"));
    if (!action.isString()) {
        return ApiReply::badRequest(QStringLiteral("The field \"action\" must be a text"));
    }
    // Handled apart because its body holds a number and a list, while the table below checks only
    // texts and one boolean.
    if (action.toString() == QLatin1String("sync")) {
        return sync(call);
    }
    // One action: its name, the body fields it requires, and the method that runs once those
    // fields hold and the key's owner is known.
    struct Entry
    {
        const char *name;
        QList<const char *> fields;
        ApiReply (TeamApi::*run)(const KeyOwner &, const QJsonObject &);
    };
    // The methods read their fields with a bare toString or toBool and rely on the check made from
    // this table. A field a method reads must therefore be listed in its row, and one that is
    // neither a text nor "open" needs its own branch in the loop below.
    static const Entry entries[] = {
        {"join", {"action", "invite"}, &TeamApi::join},
        {"create", {"action", "name"}, &TeamApi::create},
        {"rename", {"action", "team", "name"}, &TeamApi::rename},
        {"people", {"action", "team"}, &TeamApi::people},
        {"invite", {"action", "team", "email"}, &TeamApi::invite},
        {"cancel_invite", {"action", "invite"}, &TeamApi::cancelInvite},
        {"remove", {"action", "team", "account"}, &TeamApi::remove},
        {"role", {"action", "team", "account", "role"}, &TeamApi::setRole},
        {"delete", {"action", "team", "name"}, &TeamApi::deleteTeam},
        {"open_hours", {"action", "team", "open"}, &TeamApi::openHours},
    };
    for (const Entry &entry : entries) {
        if (action.toString() != QLatin1String(entry.name)) {
            continue;
        }
        JsonFields fields(call.body, entry.fields);
        for (const char *field : entry.fields) {
            // The values are thrown away: these calls are made only so that fields records a
            // missing or wrong one. The method reads the body again itself.
            if (qstrcmp(field, "open") == 0) {
                fields.boolean(field);
            } else {
                fields.text(field);
            }
        }
        if (!fields.ok()) {
            return ApiReply::badRequest(fields.problem());
        }
        // The methods open no transaction of their own; they run inside this call and receive an
        // owner that has already been found.
        return withKeyOwner(m_db, call.bearer, [&](const KeyOwner &owner) { return (this->*entry.run)(owner, call.body); });
    }
    return ApiReply::refusal(400, QStringLiteral("unknown_action"));
}

ApiReply TeamApi::withAccount(const QString &accountID, QJsonObject fields)
{
    // Read at the moment of answering, so actions call this after their last write. An account
    // that can't be found is left out and the other fields still go back.
    const auto account = AccountStore(m_db).accountJson(accountID);
    if (account) {
        fields.insert(QStringLiteral("account"), *account);
    }
    return ApiReply::ok(fields);
}

std::optional<QString> TeamApi::teamName(const QString &given) const
{
    // The length is measured after trimming, so "  Ops  " counts as 3 and is stored as "Ops". The
    // name later goes into the subject of invitation mails, where a line break has no place.
    const QString name = given.trimmed();
    if (name.isEmpty() || name.size() > m_limits.maxNameLength) {
        return std::nullopt;
    }
    return hasControlCharacters(name) ? std::nullopt : std::optional<QString>(name);
}

ApiReply TeamApi::lookUp(const ApiCall &call)
{
    // Holding the token is all that is asked for here, so that someone without an account can see
    // which team invites them. Text of the wrong shape gets the same answer as an unknown token.
    const QString token = call.query.queryItemValue(QStringLiteral("invite"));
    if (!isToken(token)) {
        return ApiReply::refusal(404, QStringLiteral("invalid"));
    }
    return m_db.transaction([&] {
        const auto invite = TeamStore(m_db).inviteByTokenHash(BearerKeys::hashHex(token.toUtf8()));
        if (const auto refusal = unusable(invite)) {
            return *refusal;
        }
        QJsonObject fields {{QStringLiteral("team"), invite->teamName}};
        if (invite->from) {
            fields.insert(QStringLiteral("from"), *invite->from);
        }
        return ApiReply::ok(fields);
    });
}

ApiReply TeamApi::join(const KeyOwner &owner, const QJsonObject &body)
{
    const QString token = body.value(QLatin1String("invite")).toString();
    TeamStore teams(m_db);
    const auto account = AccountStore(m_db).accountJson(owner.accountID);
    std::optional<TeamStore::Invite> invite;
    // Without a well-formed token or an account the invitation stays empty, and unusable turns
    // that into a 404.
    if (isToken(token) && account) {
        invite = teams.inviteByTokenHash(BearerKeys::hashHex(token.toUtf8()));
        // The account's own list of invitations names each by its stored hash, as the token isn't kept;
        // that reference works only for the address the invitation went to.
        if (!invite) {
            invite = teams.inviteByTokenHash(token, account->value(QLatin1String("email")).toString());
        }
    }
    if (const auto refusal = unusable(invite)) {
        return *refusal;
    }
    // Checked before the invitation is marked as used, so the same link still works once the
    // person has entered a name.
    if (!account || account->value(QLatin1String("name")).toString().trimmed().isEmpty()) {
        return ApiReply::refusal(409, QStringLiteral("no_profile_name"));
    }
    // Someone already in the team keeps their role: an admin who opens an invitation doesn't
    // become a plain member. The invitation is used up all the same.
    if (!teams.role(invite->teamID, owner.accountID)) {
        teams.addMember(invite->teamID, owner.accountID, QStringLiteral("member"));
    }
    teams.markInviteUsed(invite->id, nowMs());
    return withAccount(owner.accountID, {{QStringLiteral("team"), invite->teamID}});
}

ApiReply TeamApi::create(const KeyOwner &owner, const QJsonObject &body)
{
    const auto name = teamName(body.value(QLatin1String("name")).toString());
    if (!name) {
        return ApiReply::refusal(400, QStringLiteral("no_name"));
    }
    const auto account = AccountStore(m_db).accountJson(owner.accountID);
    if (!account || account->value(QLatin1String("name")).toString().trimmed().isEmpty()) {
        return ApiReply::refusal(409, QStringLiteral("no_profile_name"));
    }
    // Taken last of the checks, so that requests refused for a missing name don't count towards
    // the account's limit.
    if (auto busy = RateLimits(m_db).take(CallerLimits::teamsPerAccount, owner.accountID)) {
        return *busy;
    }
    const QString team = TeamStore(m_db).createTeam(*name, owner.accountID);
    return withAccount(owner.accountID, {{QStringLiteral("team"), team}});
}

ApiReply TeamApi::rename(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    TeamStore teams(m_db);
    // The right is checked before the name, so an outsider gets the same 403 whatever name they
    // send.
    if (!leads(teams.role(team, owner.accountID))) {
        return notAllowed();
    }
    const auto name = teamName(body.value(QLatin1String("name")).toString());
    if (!name) {
        return ApiReply::refusal(400, QStringLiteral("no_name"));
    }
    teams.renameTeam(team, *name);
    return withAccount(owner.accountID);
}

ApiReply TeamApi::people(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    TeamStore teams(m_db);
    // Any member may list the team. Plain members still get the invites field, but as an empty
    // list.
    const auto role = teams.role(team, owner.accountID);
    if (!role) {
        return notAllowed();
    }
    // Addresses that were invited are for those who can invite.
    return ApiReply::ok({{QStringLiteral("members"), teams.members(team, owner.accountID)},
                         {QStringLiteral("invites"), leads(role) ? teams.openInvites(team, nowMs()) : QJsonArray()}});
}

ApiReply TeamApi::invite(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    TeamStore teams(m_db);
    if (!leads(teams.role(team, owner.accountID))) {
        return notAllowed();
    }
    const auto email = normalisedEmail(body.value(QLatin1String("email")).toString());
    if (!email) {
        return ApiReply::refusal(400, QStringLiteral("invalid_email"));
    }
    if (teams.hasMemberWithEmail(team, *email)) {
        return ApiReply::refusal(409, QStringLiteral("member"));
    }
    // The staff set how many people a team may have; at that number invitations stop.
    const QVariant limit = m_db.scalar("SELECT people_limit FROM teams WHERE id = ?", {team});
    if (!limit.isNull()
        && m_db.scalar("SELECT COUNT(*) FROM team_members WHERE team_id = ?", {team}).toLongLong() >= limit.toLongLong()) {
        return ApiReply::refusal(409, QStringLiteral("team_full"), QStringLiteral("The team has as many people as it may have."));
    }
    const qint64 time = nowMs();
    // A sliding window of 86400000 ms counted back from now, not a calendar day.
    const qint64 windowStart = time - 24 * 3600 * 1000;
    // Taken before counting, so that two invitations for one team sent at once can't both find the
    // last free place of the day.
    m_db.lockName(QStringLiteral("invites:") + team);
    if (const auto sent = teams.invitesSince(team, windowStart); sent.count >= m_limits.invitesPerDay) {
        return RateLimits::busy(sent.oldest, windowStart);
    }
    // Per account too: any account may make teams.
    if (auto busy = RateLimits(m_db).take(CallerLimits::invitesPerAccount, owner.accountID)) {
        return *busy;
    }
    // The plain token leaves only in the mail; the database keeps its hash, by which lookUp and
    // join find the invitation.
    const QString token = QString::fromLatin1(BearerKeys::randomBytes(32).toHex());
    teams.addInvite(team, *email, BearerKeys::hashHex(token.toUtf8()), owner.accountID, time, time + m_limits.inviteLifetimeSeconds * 1000);
    const auto from = AccountStore(m_db).accountJson(owner.accountID);
    const QString sender = from ? from->value(QLatin1String("name")).toString() : QString();
    // From here on this local name hides the method teamName, which checks names.
    const QString teamName = teams.teamName(team).value_or(QString());
    // Whole days, with the rest dropped: 604800 seconds read as 7 days and 90000 as 1.
    const QString text = QStringLiteral("%1 invites you to the team \"%2\" on Worklark.\n\nOpen this link on the computer where Worklark "
                                        "runs to join:\n\nworklark://join?invite=%3\n\nThe link works for %4 days.\n")
                             .arg(sender.isEmpty() ? QStringLiteral("Someone") : sender, teamName, token)
                             .arg(m_limits.inviteLifetimeSeconds / (24 * 3600));
    // Queued inside the transaction: the invitation and its mail are kept or dropped together.
    if (!m_mailer.send(m_db, *email, QStringLiteral("Join \"%1\" on Worklark").arg(teamName), text)) {
        // Thrown and not returned as a refusal, because the invitation row has already been added
        // and must not stay without its mail.
        throw std::runtime_error("The invitation could not be mailed");
    }
    return withAccount(owner.accountID);
}

ApiReply TeamApi::cancelInvite(const KeyOwner &owner, const QJsonObject &body)
{
    const QString inviteID = body.value(QLatin1String("invite")).toString();
    TeamStore teams(m_db);
    // The request names only the invitation, so the team whose role counts is taken from it. An
    // unknown invitation gets the same 403 as one of a team the caller doesn't lead.
    const auto team = teams.teamOfInvite(inviteID);
    if (!team || !leads(teams.role(*team, owner.accountID))) {
        return notAllowed();
    }
    teams.removeInvite(inviteID);
    return withAccount(owner.accountID);
}

ApiReply TeamApi::remove(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    const QString account = body.value(QLatin1String("account")).toString();
    TeamStore teams(m_db);
    const auto actorRole = teams.role(team, owner.accountID);
    const auto targetRole = teams.role(team, account);
    if (!actorRole) {
        return notAllowed();
    }
    // Naming oneself means leaving, which any member or admin may do. The owner may not, as the
    // team would be left without one.
    if (account == owner.accountID) {
        if (actorRole == QLatin1String("owner")) {
            return ApiReply::refusal(409, QStringLiteral("owner"));
        }
    } else if (!targetRole || targetRole == QLatin1String("owner") || !leads(actorRole)
               || (targetRole == QLatin1String("admin") && actorRole != QLatin1String("owner"))) {
        // Admins remove members; only the owner removes an admin; nobody removes the owner.
        return notAllowed();
    }
    teams.removeMember(team, account);
    return withAccount(owner.accountID);
}

ApiReply TeamApi::setRole(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    const QString account = body.value(QLatin1String("account")).toString();
    const QString role = body.value(QLatin1String("role")).toString();
    // "owner" is no accepted value, so ownership can't be handed over or doubled here.
    if (role != QLatin1String("admin") && role != QLatin1String("member")) {
        return ApiReply::badRequest(QStringLiteral("The field \"role\" must be \"admin\" or \"member\""));
    }
    TeamStore teams(m_db);
    const auto targetRole = teams.role(team, account);
    // The owner's role stays out of reach, even for the owner. Everyone else's can be changed by
    // the owner or an admin, an admin's own included.
    if (!leads(teams.role(team, owner.accountID)) || !targetRole || targetRole == QLatin1String("owner")) {
        return notAllowed();
    }
    teams.setRole(team, account, role);
    if (role == QLatin1String("admin")) {
        // A new admin sees every member's hours, also those it read past as a member.
        TeamSyncStore(m_db).resendSessions(team);
    }
    return withAccount(owner.accountID);
}

ApiReply TeamApi::deleteTeam(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    TeamStore teams(m_db);
    if (teams.role(team, owner.accountID) != QLatin1String("owner")) {
        return notAllowed();
    }
    // The name serves as confirmation and must match the stored one exactly: "ops" doesn't delete
    // "Ops". It isn't trimmed here, while stored names are.
    if (teams.teamName(team) != body.value(QLatin1String("name")).toString()) {
        return ApiReply::refusal(400, QStringLiteral("confirm"));
    }
    teams.deleteTeam(team);
    return withAccount(owner.accountID);
}

ApiReply TeamApi::openHours(const KeyOwner &owner, const QJsonObject &body)
{
    const QString team = body.value(QLatin1String("team")).toString();
    TeamStore teams(m_db);
    if (!leads(teams.role(team, owner.accountID))) {
        return notAllowed();
    }
    const bool open = body.value(QLatin1String("open")).toBool();
    teams.setOpenHours(team, open);
    // Closing the hours needs no such step, as sync applies the setting to each page it reads.
    if (open) {
        // Members have read past the hours they could not see then.
        TeamSyncStore(m_db).resendSessions(team);
    }
    return withAccount(owner.accountID);
}

namespace {

std::optional<QJsonObject> objectFromText(const std::optional<QString> &text)
{
    // A missing text, broken JSON and JSON that is not an object all come back as none, so callers
    // have one case to handle.
    if (!text) {
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8());
    return doc.isObject() ? std::optional(doc.object()) : std::nullopt;
}

// A plain member's copy of a shared project or client leaves its money out; the
// member's own computer keeps whatever amounts it holds.
QJsonObject withoutMoney(QJsonObject record)
{
    // The rate stays as a field with the value 0 and the others disappear: {"id": "A", "rate": 80,
    // "pay": 5} becomes {"id": "A", "rate": 0}. Fields not listed here pass through, so a new one
    // that holds money has to be added.
    record.insert(QStringLiteral("rate"), 0);
    for (const char *key : {"dayRate", "pay", "hoursPerDay", "budgetTotal", "hasRate"}) {
        record.remove(QLatin1String(key));
    }
    return record;
}

} // namespace

ApiReply TeamApi::sync(const ApiCall &call)
{
    JsonFields fields(call.body, {"action", "team", "since", "records"});
    const QString team = fields.text("team");
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    const QJsonValue sinceValue = call.body.value(QLatin1String("since"));
    const double since = sinceValue.toDouble(-1);
    if (!sinceValue.isDouble() || since < 0 || since != std::floor(since) || since > 9e15) {
        return ApiReply::badRequest(QStringLiteral("\"since\" must be a whole number, 0 or more"));
    }
    const QJsonValue recordsValue = call.body.value(QLatin1String("records"));
    if (!recordsValue.isArray()) {
        return ApiReply::badRequest(QStringLiteral("\"records\" must be a list"));
    }
    const QJsonArray list = recordsValue.toArray();
    if (list.size() > m_limits.maxSyncRecords) {
        return ApiReply::refusal(400, QStringLiteral("too_many_records"));
    }
    // Read completely before the key is checked or anything is stored, so one malformed record
    // refuses the batch. A well-formed record the sender may not write is only listed in "refused"
    // later.
    QList<SyncStore::Record> incoming;
    for (const QJsonValue &value : list) {
        const auto record = readWireRecord(value, m_limits.maxKeyLength);
        if (!record) {
            return ApiReply::badRequest(QStringLiteral("Every record needs a text \"key\", a number \"modified\", and may have \"deleted\" and \"data\""));
        }
        incoming.append(*record);
    }

    ApiReply reply = withKeyOwner(m_db, call.bearer, [&](const KeyOwner &owner) {
        TeamStore teams(m_db);
        // The role is looked up on every sync, so a change of role or a removal takes effect with
        // the next one.
        const auto role = teams.role(team, owner.accountID);
        if (!role) {
            return notAllowed();
        }
        const bool leader = leads(role);
        TeamSyncStore store(m_db);
        // Records sent to a read-only team are neither stored nor listed as refused; "read_only"
        // in the answer tells the sender what happened to them. Reading goes on as usual.
        const bool readOnly = store.readOnly(team);
        QJsonArray refused;
        // A batch comes in no particular order: its projects go first, so that
        // sessions on a project shared in the same batch find it.
        std::stable_partition(incoming.begin(), incoming.end(),
                              [](const SyncStore::Record &r) { return r.key.startsWith(QLatin1String("project:")); });
        if (!readOnly && !incoming.isEmpty()) {
            // A record's author is read before it is written: by then no other process may write it.
            store.lockStream(team);
            for (const SyncStore::Record &record : incoming) {
                // A refused record doesn't stop the rest. Its key goes back, so that the sender
                // knows which ones were not taken.
                if (!takeRecord(store, team, owner.accountID, leader, record)) {
                    refused.append(record.key);
                }
            }
        }
        const bool everyone = leader || teams.openHours(team);
        const TeamSyncStore::Page page = store.changesAfter(team, qint64(since), m_limits.maxSyncRecords, m_limits.maxSyncBytes);
        QJsonArray records;
        for (const TeamSyncStore::Record &record : page.records) {
            const bool session = record.key.startsWith(QLatin1String("session:"));
            // Without open hours a plain member sees only their own hours.
            if (session && !everyone && record.author != owner.accountID) {
                // The cursor still moves past a session that is left out, so a page can arrive
                // with few records or none. The member won't meet that session again unless it is
                // sent anew, which is why setRole and openHours call resendSessions.
                continue;
            }
            QJsonObject object {{QStringLiteral("key"), record.key},
                                {QStringLiteral("modified"), record.modified},
                                {QStringLiteral("deleted"), record.deleted}};
            // Data is stored as text but goes out as an object, unlike in the personal sync. A
            // deleted record has none and goes out without the field.
            if (auto data = objectFromText(record.data)) {
                if (!leader && (record.key.startsWith(QLatin1String("project:")) || record.key.startsWith(QLatin1String("client:")))) {
                    *data = withoutMoney(*data);
                }
                object.insert(QStringLiteral("data"), *data);
            }
            // Only sessions name their author; for projects and clients it is not passed on.
            if (session) {
                object.insert(QStringLiteral("by"), record.author);
            }
            records.append(object);
        }
        return ApiReply::ok({{QStringLiteral("records"), records},
                             {QStringLiteral("cursor"), page.cursor},
                             {QStringLiteral("refused"), refused},
                             {QStringLiteral("read_only"), readOnly}});
    });
    // Set on the finished reply, so that refusals from inside the call carry it too.
    reply.action = QStringLiteral("sync");
    return reply;
}

bool TeamApi::takeRecord(TeamSyncStore &store, const QString &team, const QString &author, bool leader, const SyncStore::Record &sent)
{
    // A key is a kind and an ID around the first colon, as in "project:" followed by a UUID.
    // Without a colon the position is -1, which the check below refuses together with an empty
    // kind.
    const qsizetype colon = sent.key.indexOf(u':');
    const QString kind = sent.key.left(colon);
    const QString id = sent.key.mid(colon + 1);
    // One spelling per record: the UUID in upper case, as the program writes it. Another
    // would be a second record of the same thing, matched by nothing.
    if (colon <= 0 || QUuid::fromString(id).isNull() || QUuid::fromString(id).toString(QUuid::WithoutBraces).toUpper() != id) {
        return false;
    }
    // The author is the owner of the key that made the request and is never read from the record,
    // so nobody can write under another name.
    TeamSyncStore::Record record {sent.key, sent.modified, sent.deleted, std::nullopt, author, std::nullopt};
    std::optional<QJsonObject> data;
    // A deletion carries no data to check. Any other record must hold an object whose own id
    // equals the one in the key, or one thing could be stored under the key of another.
    if (!sent.deleted) {
        data = objectFromText(sent.data);
        if (!data || data->value(QLatin1String("id")).toString() != id) {
            return false;
        }
        record.data = sent.data;
    }
    // The row as it was before this write. The caller holds the stream's lock, so it can't change
    // between here and put.
    const auto stored = store.get(team, sent.key);
    if (kind == u"project" || kind == u"client") {
        // Only the owner and admins shape what the team shares.
        if (!leader) {
            return false;
        }
        // A project refers to itself; a client belongs to no project and leaves the field empty.
        if (kind == u"project") {
            record.projectID = id;
        }
    } else if (kind == u"session") {
        // Everyone writes only their own hours, and only on the team's projects.
        if (stored && stored->author != author) {
            return false;
        }
        if (data) {
            // Brought to upper case because project keys are stored that way; a lower-case ID
            // would find no project.
            const QString project = data->value(QLatin1String("projectID")).toString().toUpper();
            if (!store.hasLiveProject(team, project)) {
                return false;
            }
            // A deletion doesn't come through this branch, so hours can still be deleted after
            // their project has gone.
            record.projectID = project;
        } else if (stored) {
            // Without data a deletion doesn't say which project it belonged to, so that is carried
            // over from the stored row.
            record.projectID = stored->projectID;
        }
    } else {
        // Only the three kinds above are shared with a team; any other is refused and stored
        // nowhere.
        return false;
    }
    store.put(team, record);
    return true;
}

} // namespace wls
