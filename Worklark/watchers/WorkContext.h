#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace wl {

// What the user works on outside the projects' own applications: a mail subject or
// a document title in a mail, office or notes application or a web application.
struct WorkContext
{
    QString app;
    QString bundleID;
    QString title;
    QString key;

    bool operator==(const WorkContext &) const = default;

    // The context for a raw window or tab title, or none when the title names no
    // real subject (a mailbox, an empty document, too short).
    static std::optional<WorkContext> make(const QString &app, const QString &bundleID, const QString &rawTitle);

    // The title without the program's name that Linux programs put at its end ("report.odt - LibreOffice Writer").
    static QString withoutApplicationSuffix(const QString &title, const QString &app);

    // Mail, office and notes applications: identifier to display name.
    static const QHash<QString, QString> &workApps();
    // Web applications: host to display name.
    static const QHash<QString, QString> &webApps();
    // The web application a tab's host belongs to (the host itself or a sub-domain).
    static std::optional<QString> webAppFor(const QString &host);
};

} // namespace wl
