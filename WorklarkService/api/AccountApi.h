#pragma once

#include "http/ApiCall.h"
#include "storage/AccountStore.h"

#include <QHash>

namespace wls {

class Database;
class AccountStore;
class MailQueue;
struct KeyOwner;

// api/account: signing in with an e-mailed code or a browser hand-off, and the signed-in account's own
// actions (me, rename, photo, referrals, news, sign_out, computers,
// sign_out_computer, delete). Every action is
// one transaction; every action but code and verify needs the account's key.
class AccountApi final : public ApiArea
{
public:
    struct Limits
    {
        qint64 codeLifetimeSeconds = 600;
        int codeTries = 5;
        int codesPerWindow = 3;
        qint64 codeWindowSeconds = 600;
        qint64 maxPhotoBytes = 512 * 1024;
        int maxNameLength = 100;
    };

    AccountApi(Database &database, MailQueue &mailer, Limits limits);

    ApiReply handle(const ApiCall &call) override;

    // For "me" asked on several connections, answered next on this thread one after the
    // other: the accounts of their keys are read in one statement, and each "me" takes its
    // own from there until forgetKeysReadTogether(). Nothing is kept past that.
    void readKeysTogether(const QStringList &selectors);
    void forgetKeysReadTogether();

private:
    ApiReply sendCode(const ApiCall &call);
    ApiReply verify(const QJsonObject &body);
    ApiReply handoff(const QJsonObject &body);
    ApiReply signInReply(AccountStore &store, const QString &accountID, const QString &device);
    ApiReply withKey(const QString &action, const ApiCall &call);
    ApiReply me(const std::optional<QString> &bearer);
    ApiReply rename(const KeyOwner &owner, const QJsonObject &body);
    ApiReply photo(const KeyOwner &owner, const QJsonObject &body);
    ApiReply news(const KeyOwner &owner, const QJsonObject &body);
    ApiReply referrals(const KeyOwner &owner);
    ApiReply signOut(const KeyOwner &owner);
    ApiReply computers(const KeyOwner &owner);
    ApiReply signOutComputer(const KeyOwner &owner, const QJsonObject &body);
    ApiReply deleteAccount(const KeyOwner &owner);
    ApiReply withAccount(const QString &accountID);

    Database &m_db;
    MailQueue &m_mailer;
    Limits m_limits;
    QHash<QString, std::optional<AccountStore::KeyedAccount>> m_readTogether;
};

// An e-mail address in its stored form (trimmed, A to Z in lower case), or none when
// it is not a plausible single address. Every route that names an account by its
// address goes through this.
std::optional<QString> normalisedEmail(const QString &text);

} // namespace wls
