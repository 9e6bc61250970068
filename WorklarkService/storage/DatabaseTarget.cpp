#include "DatabaseTarget.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

namespace wls {

std::optional<DatabaseTarget> DatabaseTarget::parse(const QString &text, QString *error)
{
    DatabaseTarget target;
    if (!text.startsWith(QStringLiteral("postgresql://")) && !text.startsWith(QStringLiteral("postgres://"))) {
        if (text.trimmed().isEmpty()) {
            *error = QStringLiteral("The database is an empty text.");
            return std::nullopt;
        }
        // Made absolute now, so a later change of working directory can't move the file:
        // "data/../a.db" parsed in /srv gives /srv/a.db.
        target.path = QDir::cleanPath(QDir::current().absoluteFilePath(text));
        return target;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        *error = QStringLiteral("The database address is not a valid postgresql:// address.");
        return std::nullopt;
    }
    target.kind = Kind::postgres;
    target.host = url.host();
    // -1 stands for no port given; Database::connect sets a port only when it is above 0.
    target.port = url.port(-1);
    // Drops the leading slash: "/main" gives "main".
    target.database = url.path().mid(1);
    target.user = url.userName();
    target.password = url.password();
    QStringList options;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items) {
        if (name == QStringLiteral("host")) {
            target.host = value;
        } else if (name == QStringLiteral("port")) {
            bool ok = false;
            target.port = value.toInt(&ok);
            if (!ok) {
                *error = QStringLiteral("The database port is not a number.");
                return std::nullopt;
            }
        } else if (name == QStringLiteral("user")) {
            target.user = value;
        } else if (name == QStringLiteral("password")) {
            target.password = value;
        } else if (name == QStringLiteral("dbname")) {
            target.database = value;
        } else {
            // Options are joined with semicolons below, so a value such as "a;b=c" would reach the
            // driver as two settings.
            if (value.contains(u';')) {
                *error = QStringLiteral("A database setting holds a semicolon: ") + name;
                return std::nullopt;
            }
            options.append(name + u'=' + value);
        }
    }
    // Checked only after the query items, since dbname may supply what the path left out.
    if (target.database.isEmpty()) {
        *error = QStringLiteral("The database address names no database.");
        return std::nullopt;
    }
    target.options = options.join(u';');
    return target;
}

QString DatabaseTarget::describe() const
{
    if (kind == Kind::sqlite) {
        return QStringLiteral("SQLite file ") + path;
    }
    QString where = host.isEmpty() ? QStringLiteral("the default host") : host;
    if (port > 0) {
        where += u':' + QString::number(port);
    }
    return QStringLiteral("PostgreSQL database ") + database + QStringLiteral(" on ") + where;
}

} // namespace wls
