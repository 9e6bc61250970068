#pragma once

#include <QString>

#include <optional>

namespace wls {

// Where the service keeps its data: an SQLite file, or a PostgreSQL database that
// several service processes can share.
struct DatabaseTarget
{
    enum class Kind { sqlite, postgres };

    Kind kind = Kind::sqlite;
    QString path; // SQLite
    QString host; // PostgreSQL: a host name, or the folder of a unix socket
    int port = -1;
    QString database;
    QString user;
    QString password;
    QString options; // the driver's connect options, "name=value;name=value"

    // A file path, or a postgresql:// (or postgres://) address: user and password,
    // host and port, the database as its path, and the other connection settings as
    // query items (host= also names a socket folder). Sets error when the text is
    // neither.
    static std::optional<DatabaseTarget> parse(const QString &text, QString *error);

    // For the log: never the password.
    QString describe() const;
};

} // namespace wls
