/*
 * Keeps two kinds of single-use rows, each stored under a lookup key with an expiry time. An add
 * method inserts a row; the matching take method reads it, deletes it and hands it back only if it
 * is still valid. removeExpired clears out rows that were never taken.
 */
#include "SignInStore.h"

#include "Database.h"

#include <QSqlQuery>

namespace wls {

SignInStore::SignInStore(Database &database)
    : m_db(database)
{
}

void SignInStore::addAttempt(const QString &state, const QString &provider, const QString &challenge, const QString &nonce,
                             const QString &verifier, qint64 expires)
{
    m_db.exec("INSERT INTO oauth_attempts (state, provider, challenge, nonce, verifier, expires) VALUES (?, ?, ?, ?, ?, ?)",
              {state, provider, challenge, nonce, verifier, expires});
}

std::optional<SignInStore::Attempt> SignInStore::takeAttempt(const QString &state, qint64 now)
{
    QSqlQuery &row = m_db.exec("SELECT provider, challenge, nonce, verifier, expires FROM oauth_attempts WHERE state = ?", {state});
    if (!row.next()) {
        return std::nullopt;
    }
    Attempt attempt {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString()};
    const qint64 expires = row.value(4).toLongLong();
    // The values are copied out first because finish() ends the SELECT, and its row can't be read
    // afterwards.
    row.finish();
    m_db.exec("DELETE FROM oauth_attempts WHERE state = ?", {state});
    // The row is already deleted here, so a late take uses it up too. The expiry moment itself
    // counts as expired: with expires 1000, a take at 999 succeeds and one at 1000 returns none.
    if (expires <= now) {
        return std::nullopt;
    }
    return attempt;
}

void SignInStore::addHandoff(const QString &codeHash, const QString &accountID, const QString &challenge, qint64 expires)
{
    m_db.exec("INSERT INTO handoffs (code_hash, account_id, challenge, expires) VALUES (?, ?, ?, ?)",
              {codeHash, accountID, challenge, expires});
}

std::optional<SignInStore::Handoff> SignInStore::takeHandoff(const QString &codeHash, qint64 now)
{
    // The lookup is by hash, so the caller must hash the presented code the same way as for
    // addHandoff.
    QSqlQuery &row = m_db.exec("SELECT account_id, challenge, expires FROM handoffs WHERE code_hash = ?", {codeHash});
    if (!row.next()) {
        return std::nullopt;
    }
    Handoff handoff {row.value(0).toString(), row.value(1).toString()};
    const qint64 expires = row.value(2).toLongLong();
    row.finish();
    m_db.exec("DELETE FROM handoffs WHERE code_hash = ?", {codeHash});
    if (expires <= now) {
        return std::nullopt;
    }
    return handoff;
}

void SignInStore::removeExpired(qint64 now)
{
    // The bound matches the take methods, so only rows they would refuse are removed.
    m_db.exec("DELETE FROM oauth_attempts WHERE expires <= ?", {now});
    m_db.exec("DELETE FROM handoffs WHERE expires <= ?", {now});
}

} // namespace wls
