#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace wls {

class Database;

// The account tables: accounts, their keys, sign-in codes, referrals, and the
// account's view of its teams and invitations. Callers run these inside the
// action's transaction.
class AccountStore
{
public:
    explicit AccountStore(Database &database);

    struct StoredKey
    {
        QString accountID;
        QString secretHash;
    };
    std::optional<StoredKey> key(const QString &selector);
    void addKey(const QString &selector, const QString &accountID, const QString &secretHash, const QString &device);
    void removeKey(const QString &selector);
    // The account's keys, oldest first: one per computer signed in.
    struct KeyRow
    {
        QString selector;
        QString device;
        qint64 created = 0;
    };
    QList<KeyRow> keysOf(const QString &accountID);
    // Ends one of the account's keys; another account's key is left alone.
    void removeKeyOf(const QString &accountID, const QString &selector);

    std::optional<QString> accountWithEmail(const QString &email);
    QString createAccount(const QString &email);
    bool exists(const QString &accountID);
    // The account as the client reads it: id, email, name, apple, photo, news,
    // teams, invites and admin.
    std::optional<QJsonObject> accountJson(const QString &accountID);
    // The same, found by one of the account's keys, with that key's stored digest for
    // the caller to check: one statement, so "me" costs one round trip and no transaction.
    struct KeyedAccount
    {
        QString secretHash;
        QString accountID;
        QJsonObject account;
    };
    std::optional<KeyedAccount> accountForKey(const QString &selector);
    // The same for several keys in one statement (selectors as BearerKeys::split gives them):
    // none for a key that names no account. An account in a team or with an invitation
    // waiting is left out; accountForKey reads it.
    QHash<QString, std::optional<KeyedAccount>> accountsForKeys(const QStringList &selectors);
    // How many keys one statement of accountsForKeys reads.
    static constexpr int keysPerStatement = 16;
    void setName(const QString &accountID, const std::optional<QString> &name);
    void setPhoto(const QString &accountID, const std::optional<QString> &photoBase64);
    void setNews(const QString &accountID, bool on);
    bool ownsTeam(const QString &accountID);
    void deleteAccount(const QString &accountID);

    struct Referrals
    {
        qint64 earnedCents = 0;
        qint64 paidCents = 0;
        QJsonArray friends; // {"kept", "since"} per recommended person
    };
    Referrals referrals(const QString &accountID);

    struct Code
    {
        QString id;
        QString salt;
        QString codeHash;
        int tries = 0;
        qint64 expires = 0;
    };
    // How many codes the address was sent after since, and when the first of them.
    struct Sent
    {
        int count = 0;
        qint64 oldest = 0;
    };
    Sent codesSince(const QString &email, qint64 since);
    void addCode(const QString &email, const QString &salt, const QString &codeHash, qint64 now, qint64 expires);
    std::optional<Code> newestCode(const QString &email);
    void countTry(const QString &codeID);
    void removeCodes(const QString &email);
    // Codes that can no longer be used, kept only as long as the rate limit looks back.
    void removeCodesBefore(qint64 time);

private:
    Database &m_db;
};

} // namespace wls
