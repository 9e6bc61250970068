#include "Mailer.h"

#include "ServiceLog.h"
#include "auth/BearerKeys.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>

namespace wls {

namespace {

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
    message += "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000\r\n";
    message += "Message-ID: <" + id + "@worklark-service>\r\n";
    message += "MIME-Version: 1.0\r\n";
    const QByteArray boundary = "=_" + id;
    if (attachment) {
        message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
        message += "--" + boundary + "\r\n";
    }
    message += "Content-Type: text/plain; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: 8bit\r\n\r\n";
    QByteArray body = text.toUtf8();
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
        for (qsizetype at = 0; at < encoded.size(); at += 76) {
            message += encoded.mid(at, 76) + "\r\n";
        }
        message += "--" + boundary + "--\r\n";
    }
    return message;
}

bool Mailer::send(const QString &to, const QString &subject, const QString &text, const Attachment *attachment) const
{
    const QByteArray message = compose(to, subject, text, attachment);
    return m_settings.command.isEmpty() ? writeToOutbox(message) : runCommand(message);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size() || !file.commit()) {
        ServiceLog::line(QStringLiteral("Can't write a mail into the outbox ") + m_settings.outbox);
        return false;
    }
    ServiceLog::line(QStringLiteral("Mail written to ") + path);
    return true;
}

bool Mailer::runCommand(const QByteArray &message) const
{
    QStringList arguments = QProcess::splitCommand(m_settings.command);
    if (arguments.isEmpty()) {
        return false;
    }
    const QString program = arguments.takeFirst();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        ServiceLog::line(QStringLiteral("The mail command could not be started: ") + program);
        return false;
    }
    process.write(message);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        ServiceLog::line(QStringLiteral("The mail command failed: ") + program);
        return false;
    }
    ServiceLog::line(QStringLiteral("Mail handed to ") + program);
    return true;
}

} // namespace wls
