#include "MailQueue.h"

#include "ServiceLog.h"
#include "auth/BearerKeys.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <memory>
#include <utility>

namespace wls {

namespace {

constexpr int maxTries = 12;
// A mail being handed on is the claimer's for this long; one left by a process that died
// on another machine is taken up again after it. The mail command is stopped after a
// minute, so a living claimer is done by then, and a sign-in code (ten minutes) still works.
constexpr qint64 claimMilliseconds = 2 * 60 * 1000;

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096).trimmed() : QByteArray();
}

// When the process started, in clock ticks since the machine booted; empty when it is gone.
QByteArray processStart(qint64 pid)
{
    const QByteArray stat = readSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The name in parentheses may hold spaces; the start is the 20th field after it.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

// This machine in this boot: the part of a claimer's name that says whether it is ours to check.
QString thisMachine()
{
    return QString::fromLocal8Bit(readSmallFile(QStringLiteral("/proc/sys/kernel/hostname"))) + u' '
        + QString::fromLatin1(readSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")));
}

// This process, told apart from one that gets its number after it ends.
QString thisClaimer()
{
    static const QString claimer = thisMachine() + u' ' + QString::number(QCoreApplication::applicationPid()) + u' '
        + QString::fromLatin1(processStart(QCoreApplication::applicationPid()));
    return claimer;
}

// Whether the claimer ran on this machine since it booted and has ended.
bool claimerIsGone(const QString &claimer)
{
    const QString machine = thisMachine();
    if (!claimer.startsWith(machine + u' ')) {
        return false;
    }
    const QStringList process = claimer.mid(machine.size() + 1).split(u' ');
    return process.size() == 2 && processStart(process.at(0).toLongLong()) != process.at(1).toLatin1();
}

// One minute after the first failure, doubling up to four hours: twelve tries take about a day.
qint64 retryDelay(int tries)
{
    return std::min<qint64>(qint64(60 * 1000) << std::min(tries - 1, 8), 4LL * 3600 * 1000);
}

} // namespace

MailQueue::MailQueue(Database &database, const Mailer &mailer)
    : m_db(database)
    , m_mailer(mailer)
{
    m_poll.setInterval(30 * 1000);
    connect(&m_poll, &QTimer::timeout, this, &MailQueue::deliverDue);
}

MailQueue::~MailQueue()
{
    m_stopping = true;
    // Ended while the object is whole: what the stopped command answers is not a failure of the mail.
    qDeleteAll(findChildren<QProcess *>(Qt::FindDirectChildrenOnly));
    if (m_sending) {
        release(*m_sending, thisClaimer());
    }
}

void MailQueue::release(const QString &id, const QString &claimer)
{
    try {
        m_db.transaction([&] {
            m_db.exec("UPDATE mail_queue SET next_try = ?, tries = tries - 1, claimed_by = NULL WHERE id = ? AND claimed_by = ?",
                      {now(), id, claimer});
        });
    } catch (const StorageError &failure) {
        ServiceLog::line(QStringLiteral("Can't give a mail back to the queue: ") + QString::fromStdString(failure.what()));
    }
}

void MailQueue::releaseClaimsOfTheGone()
{
    QList<QPair<QString, QString>> claims;
    try {
        m_db.transaction([&] {
            QSqlQuery &rows = m_db.exec("SELECT id, claimed_by FROM mail_queue WHERE claimed_by IS NOT NULL AND next_try > ?", {now()});
            while (rows.next()) {
                claims.append({rows.value(0).toString(), rows.value(1).toString()});
            }
            rows.finish();
        });
    } catch (const StorageError &failure) {
        ServiceLog::line(QStringLiteral("Can't read the mail queue: ") + QString::fromStdString(failure.what()));
        return;
    }
    for (const auto &[id, claimer] : claims) {
        if (claimerIsGone(claimer)) {
            release(id, claimer);
        }
    }
}

bool MailQueue::send(const QString &to, const QString &subject, const QString &text, const Mailer::Attachment *attachment)
{
    return send(m_db, to, subject, text, attachment);
}

namespace {
thread_local bool mailQueuedHere = false;
} // namespace

bool MailQueue::send(Database &database, const QString &to, const QString &subject, const QString &text,
                     const Mailer::Attachment *attachment)
{
    const QByteArray message = m_mailer.compose(to, subject, text, attachment);
    const qint64 at = now();
    database.exec("INSERT INTO mail_queue (id, message, tries, next_try, created) VALUES (?, ?, 0, ?, ?)",
                  {QString::fromLatin1(BearerKeys::randomBytes(16).toHex()), QString::fromUtf8(message), at, at});
    if (&database != &m_db) {
        mailQueuedHere = true;
    } else if (m_poll.isActive()) {
        // Run once the event loop is back: after the request, whose transaction has ended by then.
        QTimer::singleShot(0, this, &MailQueue::deliverDue);
    }
    return true;
}

bool MailQueue::takeMailQueuedHere()
{
    return std::exchange(mailQueuedHere, false);
}

void MailQueue::mailQueuedElsewhere()
{
    if (m_poll.isActive()) {
        deliverDue();
    }
}

void MailQueue::start()
{
    releaseClaimsOfTheGone();
    m_poll.start();
    QTimer::singleShot(0, this, &MailQueue::deliverDue);
}

void MailQueue::deliverDue()
{
    if (m_delivering) {
        return;
    }
    m_delivering = true;
    deliverNext();
}

void MailQueue::deliverNext()
{
    for (;;) {
        const auto mail = claimNext();
        if (!mail) {
            m_delivering = false;
            return;
        }
        // The outbox answers at once and the loop goes on; a mail command answers later,
        // and the next mail is taken up from there.
        auto waiting = std::make_shared<bool>(true);
        auto answeredAtOnce = std::make_shared<bool>(false);
        m_sending = mail->id;
        m_mailer.deliver(mail->message, this, [this, id = mail->id, tries = mail->tries, waiting, answeredAtOnce](bool sent) {
            if (m_stopping) {
                return;
            }
            m_sending.reset();
            delivered(id, tries, sent);
            if (*waiting) {
                *answeredAtOnce = true;
                return;
            }
            deliverNext();
        });
        *waiting = false;
        if (!*answeredAtOnce) {
            return;
        }
    }
}

std::optional<MailQueue::Claimed> MailQueue::claimNext()
{
    try {
        bool empty = false;
        // Another process may take the same row first: then the update finds it changed and the next is tried.
        for (int attempt = 0; attempt < 5 && !empty; ++attempt) {
            auto claimed = m_db.transaction([&]() -> std::optional<Claimed> {
                const qint64 at = now();
                QSqlQuery &row = m_db.exec("SELECT id, message, tries, next_try FROM mail_queue WHERE next_try <= ?"
                                           " ORDER BY next_try, created LIMIT 1",
                                           {at});
                if (!row.next()) {
                    row.finish();
                    empty = true;
                    return std::nullopt;
                }
                Claimed mail {row.value(0).toString(), row.value(1).toString().toUtf8(), row.value(2).toInt() + 1};
                const qint64 due = row.value(3).toLongLong();
                row.finish();
                QSqlQuery &claim = m_db.exec("UPDATE mail_queue SET tries = ?, next_try = ?, claimed_by = ? WHERE id = ? AND next_try = ?",
                                             {mail.tries, at + claimMilliseconds, thisClaimer(), mail.id, due});
                if (claim.numRowsAffected() != 1) {
                    return std::nullopt;
                }
                return mail;
            });
            if (claimed) {
                return claimed;
            }
        }
    } catch (const StorageError &failure) {
        ServiceLog::line(QStringLiteral("Can't read the mail queue: ") + QString::fromStdString(failure.what()));
    }
    return std::nullopt;
}

void MailQueue::delivered(const QString &id, int tries, bool sent)
{
    try {
        m_db.transaction([&] {
            if (sent) {
                m_db.exec("DELETE FROM mail_queue WHERE id = ?", {id});
            } else if (tries >= maxTries) {
                ServiceLog::line(QStringLiteral("Gave up a mail after %1 tries").arg(tries));
                m_db.exec("DELETE FROM mail_queue WHERE id = ?", {id});
            } else {
                m_db.exec("UPDATE mail_queue SET next_try = ?, claimed_by = NULL WHERE id = ?", {now() + retryDelay(tries), id});
            }
        });
    } catch (const StorageError &failure) {
        // The claim runs out and the mail is tried again; at worst it goes twice.
        ServiceLog::line(QStringLiteral("Can't update the mail queue: ") + QString::fromStdString(failure.what()));
    }
}

} // namespace wls
