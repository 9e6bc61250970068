#pragma once

#include <QByteArray>
#include <QString>

namespace wls {

// Sends the service's mail (sign-in codes, invitations). With a command, the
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

    // The recipient must be a checked address (no line breaks). False when the mail
    // could not be handed on.
    bool send(const QString &to, const QString &subject, const QString &text, const Attachment *attachment = nullptr) const;

    // The whole message as it is handed on.
    QByteArray compose(const QString &to, const QString &subject, const QString &text,
                       const Attachment *attachment = nullptr) const;

private:
    bool writeToOutbox(const QByteArray &message) const;
    bool runCommand(const QByteArray &message) const;

    Settings m_settings;
};

} // namespace wls
