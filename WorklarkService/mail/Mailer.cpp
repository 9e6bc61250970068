/*
 * Builds a mail as one MIME message and hands it on, either to a file in the outbox folder or to a
 * mail command's standard input. compose() only makes the bytes, and deliver() takes them
 * unchanged, so a message can be stored between the two and tried again. The outbox path calls
 * done before deliver() returns. A started command answers from the event loop, which must
 * therefore be running in the thread of context.
 */
#include "Mailer.h"

#include "ServiceLog.h"
#include "auth/BearerKeys.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include <memory>
#include <utility>

namespace wls {

namespace {

// Printable ASCII stays as it is; anything else becomes a Base64 encoded word: "Café" gives
// "=?UTF-8?B?Q2Fmw6k=?=". A line break counts as not plain, so text passed through here can't
// begin a header of its own.
QByteArray encodedHeader(const QString &text)
{
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            plain = false;
        }
    }
    if (plain) {
        return text.toLatin1();
    }
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

} // namespace

Mailer::Mailer(Settings settings)
    : m_settings(std::move(settings))
{
}

QByteArray Mailer::compose(const QString &to, const QString &subject, const QString &text, const Attachment *attachment) const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray id = BearerKeys::randomBytes(12).toHex();
    QByteArray message;
    message += "From: " + m_settings.from.toUtf8() + "\r\n";
    message += "To: " + to.toUtf8() + "\r\n";
    message += "Subject: " + encodedHeader(subject) + "\r\n";
    // The C locale keeps day and month names English, as mail dates need; the fixed +0000 holds
    // because now is in UTC.
    message += "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000\r\n";
    message += "Message-ID: <" + id + "@worklark-service>\r\n";
    message += "MIME-Version: 1.0\r\n";
    // Base64 data never contains "=_", so the encoded attachment can't be mistaken for a boundary.
    const QByteArray boundary = "=_" + id;
    if (attachment) {
        message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
        message += "--" + boundary + "\r\n";
    }
    message += "Content-Type: text/plain; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: 8bit\r\n\r\n";
    QByteArray body = text.toUtf8();
    // Down to bare \n first: replacing \n directly would turn an existing \r\n into \r\r\n.
    body.replace("\r\n", "\n");
    body.replace("\n", "\r\n");
    message += body;
    if (!message.endsWith("\r\n")) {
        message += "\r\n";
    }
    if (attachment) {
        message += "--" + boundary + "\r\n";
        message += "Content-Type: " + attachment->type + "\r\n";
        message += "Content-Transfer-Encoding: base64\r\n";
        message += "Content-Disposition: attachment; filename=\"" + encodedHeader(attachment->name) + "\"\r\n\r\n";
        const QByteArray encoded = attachment->data.toBase64();
        // MIME allows 76 characters to a line: 100 bytes become 136 characters, sent as lines of
        // 76 and 60.
        for (qsizetype at = 0; at < encoded.size(); at += 76) {
            message += encoded.mid(at, 76) + "\r\n";
        }
        message += "--" + boundary + "--\r\n";
    }
    return message;
}

void Mailer::deliver(const QByteArray &message, QObject *context, std::function<void(bool)> done) const
{
    if (m_settings.command.isEmpty()) {
        done(writeToOutbox(message));
        return;
    }
    runCommand(message, context, std::move(done));
}

bool Mailer::writeToOutbox(const QByteArray &message) const
{
    if (!QDir().mkpath(m_settings.outbox)) {
        ServiceLog::line(QStringLiteral("Can't make the outbox folder ") + m_settings.outbox);
        return false;
    }
    // Names sort by time; the random tail keeps two mails of one millisecond apart.
    const QString name = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + u'-'
        + QString::fromLatin1(BearerKeys::randomBytes(4).toHex()) + QStringLiteral(".eml");
    const QString path = QDir(m_settings.outbox).filePath(name);
    // QSaveFile writes to a temporary file and renames it on commit, so a reader of the folder
    // doesn't find half a mail under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size() || !file.commit()) {
        ServiceLog::line(QStringLiteral("Can't write a mail into the outbox ") + m_settings.outbox);
        return false;
    }
    ServiceLog::line(QStringLiteral("Mail written to ") + path);
    return true;
}

void Mailer::runCommand(const QByteArray &message, QObject *context, std::function<void(bool)> done) const
{
    QStringList arguments = QProcess::splitCommand(m_settings.command);
    // A command of nothing but spaces passes the check in deliver() yet names no program.
    if (arguments.isEmpty()) {
        done(false);
        return;
    }
    const QString program = arguments.takeFirst();
    // Deleting context deletes the process, which also kills a command still running.
    auto *process = new QProcess(context);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto *limit = new QTimer(process);
    limit->setSingleShot(true);
    // A killed command ends as a crash, so finished reports the failure and the timer needs no
    // answer of its own.
    QObject::connect(limit, &QTimer::timeout, process, [process] { process->kill(); });
    // Whichever comes first, a failed start or the end, answers; the other finds nothing left to call.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto end = [process, program, answer](bool sent) {
        if (!*answer) {
            return;
        }
        ServiceLog::line(sent ? QStringLiteral("Mail handed to ") + program : QStringLiteral("The mail command failed: ") + program);
        // Emptied before the call, so a later signal finds it answered. The process is deleted
        // later because this runs inside one of its own signals.
        const auto call = std::exchange(*answer, nullptr);
        process->deleteLater();
        call(sent);
    };
    QObject::connect(process, &QProcess::started, process, [process, message] {
        process->write(message);
        // Closes once the message is written; the command then sees the end of its input.
        process->closeWriteChannel();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
        // After a failed start finished never comes. Other errors are left to finished, so that
        // the exit decides.
        if (error == QProcess::FailedToStart) {
            end(false);
        }
    });
    QObject::connect(process, &QProcess::finished, process, [end](int exitCode, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && exitCode == 0);
    });
    limit->start(60 * 1000);
    process->start(program, arguments);
}

} // namespace wls
