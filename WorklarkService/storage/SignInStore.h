#pragma once

#include <QString>

#include <optional>

namespace wls {

class Database;

// Browser sign-ins in flight: the attempts waiting for the provider's answer, and
// the hand-off codes waiting for the program. Both are used once.
class SignInStore
{
public:
    explicit SignInStore(Database &database);

    struct Attempt
    {
        QString provider;
        QString challenge;
        QString nonce;
        QString verifier;
    };
    void addAttempt(const QString &state, const QString &provider, const QString &challenge, const QString &nonce,
                    const QString &verifier, qint64 expires);
    // Removes the attempt; none when there was none or it had expired.
    std::optional<Attempt> takeAttempt(const QString &state, qint64 now);

    struct Handoff
    {
        QString accountID;
        QString challenge;
    };
    void addHandoff(const QString &codeHash, const QString &accountID, const QString &challenge, qint64 expires);
    std::optional<Handoff> takeHandoff(const QString &codeHash, qint64 now);

    void removeExpired(qint64 now);

private:
    Database &m_db;
};

} // namespace wls
