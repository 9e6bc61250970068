#include "WorkContext.h"

#include "texts/Blanks.h"

#include "Asks.h"
#include "platform/linux/AppIdentities.h"

#include <QRegularExpression>
#include <QStringList>

namespace wl {

namespace {

bool isGenericTitle(const QString &title)
{
    static const QStringList generic {
        QStringLiteral("inbox"),  QStringLiteral("postvak in"), QStringLiteral("sent"),
        QStringLiteral("drafts"), QStringLiteral("mail"),       QStringLiteral("notes"),
        QStringLiteral("untitled"), QStringLiteral("new message"), QStringLiteral("nieuw bericht"),
    };
    const QString lower = title.toLower();
    // A new document of an office program: "Untitled 1".
    static const QRegularExpression numberedUntitled(QStringLiteral("^untitled \\d+$"));
    if (numberedUntitled.match(lower).hasMatch()) {
        return true;
    }
    for (const QString &name : generic) {
        if (lower == name || lower.startsWith(name + QStringLiteral(" (")) || lower.startsWith(name + QStringLiteral(" \u2013"))) {
            return true;
        }
    }
    return false;
}

} // namespace

const QHash<QString, QString> &WorkContext::workApps()
{
    static const QHash<QString, QString> apps = [] {
        QHash<QString, QString> table {
            {QStringLiteral("com.apple.mail"), QStringLiteral("Mail")},
            {QStringLiteral("com.microsoft.Outlook"), QStringLiteral("Outlook")},
            {QStringLiteral("com.readdle.SparkDesktop"), QStringLiteral("Spark")},
            {QStringLiteral("com.readdle.smartemail-Mac"), QStringLiteral("Spark")},
            {QStringLiteral("com.apple.Notes"), QStringLiteral("Notes")},
            {QStringLiteral("com.apple.iWork.Pages"), QStringLiteral("Pages")},
            {QStringLiteral("com.apple.iWork.Keynote"), QStringLiteral("Keynote")},
            {QStringLiteral("com.apple.iWork.Numbers"), QStringLiteral("Numbers")},
            {QStringLiteral("com.microsoft.Word"), QStringLiteral("Word")},
            {QStringLiteral("com.microsoft.Excel"), QStringLiteral("Excel")},
            {QStringLiteral("com.microsoft.Powerpoint"), QStringLiteral("PowerPoint")},
            {QStringLiteral("notion.id"), QStringLiteral("Notion")},
        };
        table.insert(linuxApps::linuxWorkApps());
        return table;
    }();
    return apps;
}

const QHash<QString, QString> &WorkContext::webApps()
{
    static const QHash<QString, QString> hosts {
        {QStringLiteral("mail.google.com"), QStringLiteral("Gmail")},
        {QStringLiteral("docs.google.com"), QStringLiteral("Google Docs")},
        {QStringLiteral("notion.so"), QStringLiteral("Notion")},
        {QStringLiteral("outlook.live.com"), QStringLiteral("Outlook")},
        {QStringLiteral("outlook.office.com"), QStringLiteral("Outlook")},
    };
    return hosts;
}

std::optional<QString> WorkContext::webAppFor(const QString &host)
{
    for (auto it = webApps().cbegin(); it != webApps().cend(); ++it) {
        if (host == it.key() || host.endsWith(QLatin1Char('.') + it.key())) {
            return it.value();
        }
    }
    return std::nullopt;
}

QString WorkContext::withoutApplicationSuffix(const QString &title, const QString &app)
{
    // Linux programs end their window titles with their own name, often in a longer form than ours.
    static const QStringList programNames {
        QStringLiteral("LibreOffice Writer"), QStringLiteral("LibreOffice Calc"), QStringLiteral("LibreOffice Impress"),
        QStringLiteral("LibreOffice Draw"),   QStringLiteral("LibreOffice"),      QStringLiteral("Mozilla Thunderbird"),
        QStringLiteral("Thunderbird"),        QStringLiteral("Evolution"),        QStringLiteral("Geary"),
        QStringLiteral("KMail"),              QStringLiteral("ONLYOFFICE"),       QStringLiteral("Notion"),
    };
    QStringList names = programNames;
    if (!app.isEmpty()) {
        names.prepend(app);
    }
    // A window that shows nothing yet carries the program's name alone.
    if (names.contains(title.trimmed(), Qt::CaseInsensitive)) {
        return QString();
    }
    for (const QString &separator : {QStringLiteral(" - "), QStringLiteral(" \u2014 "), QStringLiteral(" \u2013 ")}) {
        for (const QString &name : std::as_const(names)) {
            const QString suffix = separator + name;
            if (title.endsWith(suffix, Qt::CaseInsensitive) && title.size() > suffix.size()) {
                return title.left(title.size() - suffix.size());
            }
        }
    }
    return title;
}

std::optional<WorkContext> WorkContext::make(const QString &app, const QString &bundleID, const QString &rawTitle)
{
    QString title = rawTitle;
    for (const QString &ending : {QStringLiteral(" - Google Docs"), QStringLiteral(" - Google Sheets"),
                                  QStringLiteral(" - Google Slides"), QStringLiteral(" \u2013 Google Docs")}) {
        if (title.endsWith(ending)) {
            title.chop(ending.size());
        }
    }
    title = withoutApplicationSuffix(title, app);
    if (app == QLatin1String("Gmail")) {
        const qsizetype separator = title.indexOf(QLatin1String(" - "));
        if (separator >= 0) {
            title = title.left(separator);
        }
    }
    title = trimBlanks(title);
    static const QRegularExpression replyPrefix(QStringLiteral("^(re|fwd?|aw|antw|wg|tr)\\s*:\\s*"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (auto match = replyPrefix.match(title); match.hasMatch(); match = replyPrefix.match(title)) {
        title.remove(0, match.capturedLength());
    }
    if (title.size() < 3 || isGenericTitle(title)) {
        return std::nullopt;
    }
    return WorkContext {app, bundleID, title, QStringLiteral("work:") + askTitleKey(title)};
}

} // namespace wl
