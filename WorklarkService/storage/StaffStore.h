#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace wls {

class Database;

// The staff tables: who is staff (the accounts' admin mark with a staff row), the
// staff passes of staff computers, the mailed login codes and the failed tries.
// Callers run these inside one transaction.
class StaffStore
{
public:
    explicit StaffStore(Database &database);

    struct Staff
    {
        QString accountID;
        QString email;
        QString passwordSalt;
        QString passwordHash;
        std::optional<QString> appSecret;
        qint64 appLastStep = 0;
    };
    // The staff login of an account marked admin; none for any other account.
    std::optional<Staff> staff(const QString &accountID);
    QList<Staff> allStaff();
    // Marks the account as staff and sets its password; the app secret is replaced
    // only when one is given. Every pass issued before ends.
    void setStaff(const QString &accountID, const QString &salt, const QString &hash, const std::optional<QString> &appSecret);
    // Takes the mark away and ends the account's passes.
    void removeStaff(const QString &accountID);
    void setAppLastStep(const QString &accountID, qint64 step);

    void addPass(const QString &selector, const QString &accountID, const QString &secretHash, qint64 now, qint64 expires);
    struct Pass
    {
        QString accountID;
        QString secretHash;
        qint64 expires = 0;
    };
    std::optional<Pass> pass(const QString &selector);
    void removePassesOf(const QString &accountID);

    struct Code
    {
        QString salt;
        QString codeHash;
        int tries = 0;
        qint64 expires = 0;
    };
    void setCode(const QString &accountID, const QString &salt, const QString &codeHash, qint64 expires);
    std::optional<Code> code(const QString &accountID);
    void countCodeTry(const QString &accountID);
    void removeCode(const QString &accountID);

    // Rows older than forgetBefore go at the same time.
    void addFailure(const QString &accountID, qint64 now, qint64 forgetBefore);
    int failuresSince(const QString &accountID, qint64 since);
    void clearFailures(const QString &accountID);

private:
    Database &m_db;
};

} // namespace wls
