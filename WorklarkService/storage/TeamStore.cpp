/*
 * Keeps teams, their members and their invitations in SQL tables. Nothing is cached, so a call
 * sees the database as it stands, and a lookup that finds no row gives an empty optional, false or
 * an empty list. An invitation starts in addInvite, is looked up by the hash of its token, and is
 * later marked used or removed. Marking it used adds no member: that is a separate addMember call,
 * and the two belong in one transaction.
 */
#include "TeamStore.h"

#include "Database.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSqlQuery>
#include <QUuid>

namespace wls {

namespace {

QString newID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

TeamStore::TeamStore(Database &database)
    : m_db(database)
{
}

std::optional<QString> TeamStore::role(const QString &teamID, const QString &accountID)
{
    const QVariant role = m_db.scalar("SELECT role FROM team_members WHERE team_id = ? AND account_id = ?", {teamID, accountID});
    if (role.isNull()) {
        return std::nullopt;
    }
    return role.toString();
}

std::optional<QString> TeamStore::teamName(const QString &teamID)
{
    const QVariant name = m_db.scalar("SELECT name FROM teams WHERE id = ?", {teamID});
    if (name.isNull()) {
        return std::nullopt;
    }
    return name.toString();
}

// The team and its owner's membership are two inserts sharing one timestamp; without a transaction
// around them a failure between the two would leave a team without an owner. The limit is copied
// into the row, so a changed defaultPeopleLimit affects new teams only.
QString TeamStore::createTeam(const QString &name, const QString &ownerID)
{
    const QString id = newID();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_db.exec("INSERT INTO teams (id, name, people_limit, created) VALUES (?, ?, ?, ?)", {id, name, defaultPeopleLimit, now});
    m_db.exec("INSERT INTO team_members (team_id, account_id, role, joined) VALUES (?, ?, 'owner', ?)", {id, ownerID, now});
    return id;
}

void TeamStore::renameTeam(const QString &teamID, const QString &name)
{
    m_db.exec("UPDATE teams SET name = ? WHERE id = ?", {name, teamID});
}

bool TeamStore::openHours(const QString &teamID)
{
    return m_db.scalar("SELECT open_hours FROM teams WHERE id = ?", {teamID}).toBool();
}

void TeamStore::setOpenHours(const QString &teamID, bool open)
{
    m_db.exec("UPDATE teams SET open_hours = ? WHERE id = ?", {open, teamID});
}

void TeamStore::deleteTeam(const QString &teamID)
{
    // Members and invitations go with it (cascades).
    m_db.exec("DELETE FROM teams WHERE id = ?", {teamID});
}

void TeamStore::addMember(const QString &teamID, const QString &accountID, const QString &role)
{
    m_db.exec("INSERT INTO team_members (team_id, account_id, role, joined) VALUES (?, ?, ?, ?)",
              {teamID, accountID, role, QDateTime::currentMSecsSinceEpoch()});
}

void TeamStore::removeMember(const QString &teamID, const QString &accountID)
{
    m_db.exec("DELETE FROM team_members WHERE team_id = ? AND account_id = ?", {teamID, accountID});
}

void TeamStore::setRole(const QString &teamID, const QString &accountID, const QString &role)
{
    m_db.exec("UPDATE team_members SET role = ? WHERE team_id = ? AND account_id = ?", {role, teamID, accountID});
}

bool TeamStore::hasMemberWithEmail(const QString &teamID, const QString &email)
{
    return !m_db
                .scalar("SELECT 1 FROM team_members m JOIN accounts a ON a.id = m.account_id WHERE m.team_id = ? AND a.email = ?",
                        {teamID, email})
                .isNull();
}

// Members come in the order they joined, with the id settling equal times so that the list stays
// stable. An account without a name is shown by its email, and photo is left out of the object
// when there is none.
QJsonArray TeamStore::members(const QString &teamID, const QString &viewerID)
{
    QJsonArray list;
    QSqlQuery &rows = m_db.exec("SELECT a.id, a.name, a.email, m.role, a.photo FROM team_members m JOIN accounts a ON a.id = m.account_id"
                                " WHERE m.team_id = ? ORDER BY m.joined, a.id",
                                {teamID});
    while (rows.next()) {
        const QString id = rows.value(0).toString();
        const QString email = rows.value(2).toString();
        QJsonObject member {
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), rows.value(1).isNull() ? email : rows.value(1).toString()},
            {QStringLiteral("email"), email},
            {QStringLiteral("role"), rows.value(3).toString()},
            {QStringLiteral("you"), id == viewerID},
        };
        if (!rows.value(4).isNull()) {
            member.insert(QStringLiteral("photo"), rows.value(4).toString());
        }
        list.append(member);
    }
    return list;
}

QJsonArray TeamStore::openInvites(const QString &teamID, qint64 now)
{
    QJsonArray list;
    // An invitation is open while expires is greater than now: at now = 5000, one expiring at 5000
    // is gone and one at 5001 is listed.
    QSqlQuery &rows = m_db.exec("SELECT id, email FROM team_invites WHERE team_id = ? AND used IS NULL AND expires > ? ORDER BY created, id",
                                {teamID, now});
    while (rows.next()) {
        list.append(QJsonObject {{QStringLiteral("id"), rows.value(0).toString()}, {QStringLiteral("email"), rows.value(1).toString()}});
    }
    return list;
}

// Finds used and expired invitations too and reports both facts, so the caller has to check used
// and expires before honouring one.
std::optional<TeamStore::Invite> TeamStore::inviteByTokenHash(const QString &tokenHash, const std::optional<QString> &toEmail)
{
    // Without toEmail the bound NULL makes COALESCE fall back to the row's own email, which
    // matches itself. The LEFT JOIN keeps an invitation whose sender's account is gone; from is
    // then empty.
    QSqlQuery &row = m_db.exec("SELECT i.id, i.team_id, t.name, a.name, i.expires, i.used FROM team_invites i"
                               " JOIN teams t ON t.id = i.team_id LEFT JOIN accounts a ON a.id = i.from_account"
                               " WHERE i.token_hash = ? AND i.email = COALESCE(?, i.email)",
                               {tokenHash, toEmail ? QVariant(*toEmail) : QVariant(QMetaType::fromType<QString>())});
    if (!row.next()) {
        return std::nullopt;
    }
    Invite invite {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), std::nullopt,
                   row.value(4).toLongLong(), !row.value(5).isNull()};
    if (!row.value(3).isNull()) {
        invite.from = row.value(3).toString();
    }
    row.finish();
    return invite;
}

// Only the used mark is tested, so an expired invitation still gives its team.
std::optional<QString> TeamStore::teamOfInvite(const QString &inviteID)
{
    const QVariant team = m_db.scalar("SELECT team_id FROM team_invites WHERE id = ? AND used IS NULL", {inviteID});
    if (team.isNull()) {
        return std::nullopt;
    }
    return team.toString();
}

TeamStore::Sent TeamStore::invitesSince(const QString &teamID, qint64 since)
{
    // An aggregate gives one row even when nothing matches: the count is 0 and the null minimum
    // becomes 0. With invitations created at 100, 200 and 300 and since at 150, the result is
    // count 2, oldest 200.
    QSqlQuery &row = m_db.exec("SELECT COUNT(*), MIN(created) FROM team_invites WHERE team_id = ? AND created > ?", {teamID, since});
    Sent sent;
    if (row.next()) {
        sent = {row.value(0).toInt(), row.value(1).toLongLong()};
    }
    row.finish();
    return sent;
}

void TeamStore::addInvite(const QString &teamID, const QString &email, const QString &tokenHash, const QString &fromID, qint64 now,
                          qint64 expires)
{
    // Clears expired invitations to the address too, while used ones stay. The old token hash goes
    // with its row, so the earlier token no longer finds anything.
    m_db.exec("DELETE FROM team_invites WHERE team_id = ? AND email = ? AND used IS NULL", {teamID, email});
    m_db.exec("INSERT INTO team_invites (id, team_id, email, token_hash, from_account, created, expires) VALUES (?, ?, ?, ?, ?, ?, ?)",
              {newID(), teamID, email, tokenHash, fromID, now, expires});
}

// The row is kept, so inviteByTokenHash still finds it and can report it as used.
void TeamStore::markInviteUsed(const QString &inviteID, qint64 now)
{
    m_db.exec("UPDATE team_invites SET used = ? WHERE id = ?", {now, inviteID});
}

void TeamStore::removeInvite(const QString &inviteID)
{
    m_db.exec("DELETE FROM team_invites WHERE id = ?", {inviteID});
}

} // namespace wls
