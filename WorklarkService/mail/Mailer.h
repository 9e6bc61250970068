#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

namespace wls {

// Hands the service's mail (sign-in codes, invitations) on; the mail queue decides when. With a command, the
// message goes to that sendmail-compatible program on its standard input (for
// example "/usr/sbin/sendmail -t -i"); without one it is written as an .eml file
// into the outbox folder, whose name the log gives, so a local run needs no mail server.
class Mailer
{
public:
    struct Settings
    {
        QString command;
        QString outbox;
        QString from = QStringLiteral("Worklark <no-reply@worklark.app>");
    };

    // A file sent along, such as a payout statement.
    struct Attachment
    {
        QString name;
        QByteArray type; // "application/pdf"
        QByteArray data;
    };

    explicit Mailer(Settings settings);

    // The whole message as it is handed on. The recipient must be a checked address (no line breaks).
    QByteArray compose(const QString &to, const QString &subject, const QString &text,
                       const Attachment *attachment = nullptr) const;

    // Hands a composed message on and calls done with whether that worked: at once
    // for the outbox, when the mail command has ended for a command. The command runs
    // beside the event loop as a child of context, and is stopped after a minute.
    void deliver(const QByteArray &message, QObject *context, std::function<void(bool)> done) const;

private:
    bool writeToOutbox(const QByteArray &message) const;
    void runCommand(const QByteArray &message, QObject *context, std::function<void(bool)> done) const;

    Settings m_settings;
};

} // namespace wls
