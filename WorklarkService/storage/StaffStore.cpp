/*
 * Stores and fetches the login state of staff accounts. An account counts as staff only while its
 * admin mark is set and it has a staff row; setStaff and removeStaff change both together, then
 * drop the account's passes, mailed code and failures so nothing from an earlier login carries
 * over. The class compares no secrets and enforces no expiry or try limit: it returns the stored
 * values, and the caller decides.
 */
#include "StaffStore.h"

#include "Database.h"

#include <QDateTime>

namespace wls {

StaffStore::StaffStore(Database &database)
    : m_db(database)
{
}

namespace {

// Columns are read by position, so the SELECT lists in staff() and allStaff() must both keep this
// order.
StaffStore::Staff staffFrom(const QSqlQuery &query)
{
    StaffStore::Staff staff;
    staff.accountID = query.value(0).toString();
    staff.email = query.value(1).toString();
    staff.passwordSalt = query.value(2).toString();
    staff.passwordHash = query.value(3).toString();
    // A NULL secret leaves the optional empty, which keeps "no secret set" distinct from an empty
    // text.
    if (!query.value(4).isNull()) {
        staff.appSecret = query.value(4).toString();
    }
    staff.appLastStep = query.value(5).toLongLong();
    return staff;
}

} // namespace

std::optional<StaffStore::Staff> StaffStore::staff(const QString &accountID)
{
    QSqlQuery &query = m_db.exec("SELECT s.account_id, a.email, s.password_salt, s.password_hash, s.app_secret, s.app_last_step"
                                 " FROM staff s JOIN accounts a ON a.id = s.account_id WHERE s.account_id = ? AND a.admin",
                                 {accountID});
    if (!query.next()) {
        return std::nullopt;
    }
    return staffFrom(query);
}

QList<StaffStore::Staff> StaffStore::allStaff()
{
    QSqlQuery &query = m_db.exec("SELECT s.account_id, a.email, s.password_salt, s.password_hash, s.app_secret, s.app_last_step"
                                 " FROM staff s JOIN accounts a ON a.id = s.account_id WHERE a.admin ORDER BY a.email");
    QList<Staff> list;
    while (query.next()) {
        list.append(staffFrom(query));
    }
    return list;
}

void StaffStore::setStaff(const QString &accountID, const QString &salt, const QString &hash, const std::optional<QString> &appSecret)
{
    const QVariant existing = m_db.scalar("SELECT app_secret FROM staff WHERE account_id = ?", {accountID});
    // A NULL app_secret doesn't prove that the row is missing, so the row is counted separately to
    // choose between UPDATE and INSERT.
    const bool hadRow = m_db.scalar("SELECT COUNT(*) FROM staff WHERE account_id = ?", {accountID}).toInt() > 0;
    // Without a new secret the stored one is carried over, so a plain password change keeps the
    // authenticator working. If neither exists, a null typed as QString is bound below and the
    // column becomes NULL.
    const QVariant secret = appSecret ? QVariant(*appSecret) : existing;
    if (hadRow) {
        m_db.exec("UPDATE staff SET password_salt = ?, password_hash = ?, app_secret = ?, app_last_step = 0 WHERE account_id = ?",
                  {salt, hash, secret.isNull() ? QVariant(QMetaType::fromType<QString>()) : secret, accountID});
    } else {
        m_db.exec("INSERT INTO staff (account_id, password_salt, password_hash, app_secret, created) VALUES (?, ?, ?, ?, ?)",
                  {accountID, salt, hash, secret.isNull() ? QVariant(QMetaType::fromType<QString>()) : secret,
                   QDateTime::currentMSecsSinceEpoch()});
    }
    // staff() and allStaff() filter on this mark, so without it the row just written would not be
    // found.
    m_db.exec("UPDATE accounts SET admin = TRUE WHERE id = ?", {accountID});
    removePassesOf(accountID);
    removeCode(accountID);
    clearFailures(accountID);
}

void StaffStore::removeStaff(const QString &accountID)
{
    m_db.exec("UPDATE accounts SET admin = FALSE WHERE id = ?", {accountID});
    // The account itself stays, so the cascades on the staff tables don't fire and each table has
    // to be cleared here explicitly.
    m_db.exec("DELETE FROM staff WHERE account_id = ?", {accountID});
    removePassesOf(accountID);
    removeCode(accountID);
    clearFailures(accountID);
}

void StaffStore::setAppLastStep(const QString &accountID, qint64 step)
{
    // The step is stored as given; comparing it with appLastStep from staff() is left to the
    // caller.
    m_db.exec("UPDATE staff SET app_last_step = ? WHERE account_id = ?", {step, accountID});
}

void StaffStore::addPass(const QString &selector, const QString &accountID, const QString &secretHash, qint64 now, qint64 expires)
{
    // Only this account's expired passes go. Those still valid stay, so one account can hold
    // passes on several computers at once.
    m_db.exec("DELETE FROM staff_passes WHERE account_id = ? AND expires <= ?", {accountID, now});
    m_db.exec("INSERT INTO staff_passes (selector, account_id, secret_hash, created, expires) VALUES (?, ?, ?, ?, ?)",
              {selector, accountID, secretHash, now, expires});
}

std::optional<StaffStore::Pass> StaffStore::pass(const QString &selector)
{
    QSqlQuery &query = m_db.exec("SELECT account_id, secret_hash, expires FROM staff_passes WHERE selector = ?", {selector});
    if (!query.next()) {
        return std::nullopt;
    }
    // An expired pass is returned like any other, since addPass removes old ones only when the
    // same account gets a new pass. The caller must check expires.
    return Pass {query.value(0).toString(), query.value(1).toString(), query.value(2).toLongLong()};
}

void StaffStore::removePassesOf(const QString &accountID)
{
    m_db.exec("DELETE FROM staff_passes WHERE account_id = ?", {accountID});
}

void StaffStore::setCode(const QString &accountID, const QString &salt, const QString &codeHash, qint64 expires)
{
    // account_id is the primary key of staff_codes, so the old code has to go before the INSERT. A
    // new code therefore replaces the earlier one and starts again at 0 tries.
    removeCode(accountID);
    m_db.exec("INSERT INTO staff_codes (account_id, salt, code_hash, tries, expires) VALUES (?, ?, ?, 0, ?)",
              {accountID, salt, codeHash, expires});
}

std::optional<StaffStore::Code> StaffStore::code(const QString &accountID)
{
    QSqlQuery &query = m_db.exec("SELECT salt, code_hash, tries, expires FROM staff_codes WHERE account_id = ?", {accountID});
    if (!query.next()) {
        return std::nullopt;
    }
    return Code {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toLongLong()};
}

void StaffStore::countCodeTry(const QString &accountID)
{
    // The database does the adding, so no count read earlier can overwrite a newer one. Without a
    // code for the account, nothing changes.
    m_db.exec("UPDATE staff_codes SET tries = tries + 1 WHERE account_id = ?", {accountID});
}

void StaffStore::removeCode(const QString &accountID)
{
    m_db.exec("DELETE FROM staff_codes WHERE account_id = ?", {accountID});
}

void StaffStore::addFailure(const QString &accountID, qint64 now, qint64 forgetBefore)
{
    // A failure exactly at forgetBefore is kept: with 5000, one at 4999 goes and one at 5000
    // stays. forgetBefore must not be later than the since given to failuresSince, or failures
    // that should count are already gone.
    m_db.exec("DELETE FROM staff_failures WHERE account_id = ? AND at < ?", {accountID, forgetBefore});
    m_db.exec("INSERT INTO staff_failures (account_id, at) VALUES (?, ?)", {accountID, now});
}

// Only reads: the password check that follows is slow, and no write lock is held through it.
int StaffStore::failuresSince(const QString &accountID, qint64 since)
{
    return m_db.scalar("SELECT COUNT(*) FROM staff_failures WHERE account_id = ? AND at >= ?", {accountID, since}).toInt();
}

void StaffStore::clearFailures(const QString &accountID)
{
    m_db.exec("DELETE FROM staff_failures WHERE account_id = ?", {accountID});
}

} // namespace wls
