#pragma once

#include "Mailer.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace wls {

class Database;

// The service's mail goes through a table: an action queues its mail in its own
// transaction (so mail of an action that failed is never sent) and answers at once;
// the queue hands each mail on from the event loop, outside any request and
// transaction, one at a time. A slow mail command holds up nobody, and a mail
// queued before a restart or a crash is still sent. Several processes may share the
// queue: each mail is claimed by one of them. A failed mail is tried again later,
// less often each time, and given up after a day.
class MailQueue final : public QObject
{
public:
    MailQueue(Database &database, const Mailer &mailer);
    // A mail being handed on is given back to the queue as it was, to go at once.
    ~MailQueue() override;

    // Always true (a failed write throws, as every statement does); kept a bool for the callers' checks.
    bool send(const QString &to, const QString &subject, const QString &text, const Mailer::Attachment *attachment = nullptr);
    // The same within the transaction of a connection of a request thread. The queue
    // can't see the mail before that transaction ends: the thread asks
    // takeMailQueuedHere() once the request is over and has mailQueuedElsewhere() run then.
    bool send(Database &database, const QString &to, const QString &subject, const QString &text,
              const Mailer::Attachment *attachment = nullptr);
    static bool takeMailQueuedHere();
    // On the queue's thread, once such a transaction is over.
    void mailQueuedElsewhere();

    // Works off the queue from now on: after each mail queued here, and every half
    // minute for retries and mail another process left behind. Mail that a process of
    // this machine which is gone had claimed goes at once.
    void start();
    // Hands on every mail that is due now, one after the other.
    void deliverDue();

private:
    struct Claimed
    {
        QString id;
        QByteArray message;
        int tries = 0;
    };
    std::optional<Claimed> claimNext();
    void deliverNext();
    void delivered(const QString &id, int tries, bool sent);
    void release(const QString &id, const QString &claimer);
    void releaseClaimsOfTheGone();

    Database &m_db;
    const Mailer &m_mailer;
    QTimer m_poll;
    bool m_delivering = false;
    bool m_stopping = false;
    // The mail being handed on now.
    std::optional<QString> m_sending;
};

} // namespace wls
