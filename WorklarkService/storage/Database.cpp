#include "Database.h"

#include "Schema.h"
#include "ServiceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

namespace wls {

Database::Database(DatabaseTarget target)
    : m_target(std::move(target))
    , m_connectionName(QStringLiteral("worklark-service-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

Database::~Database()
{
    m_statements.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::connect(QString *error)
{
    if (isPostgres()) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
        m_db.setHostName(m_target.host);
        if (m_target.port > 0) {
            m_db.setPort(m_target.port);
        }
        m_db.setDatabaseName(m_target.database);
        m_db.setUserName(m_target.user);
        m_db.setPassword(m_target.password);
        m_db.setConnectOptions(m_target.options);
    } else {
        QDir().mkpath(QFileInfo(m_target.path).absolutePath());
        // A file left readable by an older run is closed to others too (new ones are
        // made so by the process's umask; SQLite gives the -wal and -shm files its mode).
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            QFile file(m_target.path + suffix);
            if (file.exists()) {
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_db.setDatabaseName(m_target.path);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    }
    if (!m_db.isValid()) {
        *error = QStringLiteral("The Qt SQL driver for the ") + (isPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
            + QStringLiteral(" database is not installed.");
        return false;
    }
    return openConnection(error);
}

bool Database::openConnection(QString *error)
{
    if (!m_db.open()) {
        *error = QStringLiteral("Can't open the ") + m_target.describe() + QStringLiteral(": ") + m_db.lastError().text();
        return false;
    }
    if (!isPostgres()) {
        // WAL lets readers go on while one action writes; NORMAL still never loses a
        // committed action to a crash of the service, only to one of the machine.
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"}) {
            QSqlQuery query(m_db);
            if (!query.exec(QString::fromLatin1(pragma))) {
                *error = QStringLiteral("Can't set up the SQLite file: ") + query.lastError().text();
                return false;
            }
        }
    }
    return true;
}

bool Database::open(QString *error, bool migrate)
{
    if (!connect(error)) {
        return false;
    }
    if (!migrate) {
        return true;
    }
    try {
        Schema::migrate(*this);
    } catch (const StorageError &failure) {
        *error = QStringLiteral("Can't bring the database up to date: ") + QString::fromStdString(failure.what());
        return false;
    }
    return true;
}

void Database::fail(const QString &what, const QSqlError &error)
{
    const bool unreachable = error.type() == QSqlError::ConnectionError || !m_db.isOpen();
    throw StorageError(what + QStringLiteral(": ") + error.text(), unreachable);
}

QSqlQuery &Database::exec(const char *sql, const QVariant *values, qsizetype count)
{
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        auto query = std::make_unique<QSqlQuery>(m_db);
        query->setForwardOnly(true);
        if (!query->prepare(QString::fromLatin1(sql))) {
            fail(QStringLiteral("Can't prepare a statement"), query->lastError());
        }
        found = m_statements.emplace(sql, std::move(query)).first;
    }
    QSqlQuery &query = *found->second;
    query.finish();
    for (qsizetype position = 0; position < count; ++position) {
        query.bindValue(int(position), values[position]);
    }
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        // A statement kept across a lost connection is no good any more.
        m_statements.erase(found);
        fail(QStringLiteral("A statement failed"), error);
    }
    return query;
}

QVariant Database::scalar(const char *sql, std::initializer_list<QVariant> values)
{
    QSqlQuery &query = exec(sql, values);
    QVariant value;
    if (query.next()) {
        value = query.value(0);
    }
    query.finish();
    return value;
}

void Database::lockName(const QString &name)
{
    if (isPostgres()) {
        scalar("SELECT pg_advisory_xact_lock(hashtext(?))", {name});
    }
}

void Database::execOnce(const QString &sql)
{
    QSqlQuery query(m_db);
    if (!query.exec(sql)) {
        fail(QStringLiteral("A schema statement failed"), query.lastError());
    }
}

void Database::begin()
{
    if (!isPostgres()) {
        // Begun deferred, a transaction that reads and then writes is refused at once
        // ("database is locked") when another process wrote in between; one that takes
        // the writer's lock at its start waits its turn instead (the busy timeout).
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            // Still busy after the wait: answered as unavailable, to be tried again.
            throw StorageError(QStringLiteral("Can't begin a transaction: ") + query.lastError().text(), true);
        }
        return;
    }
    if (m_db.transaction()) {
        return;
    }
    // The server may have gone away: connect again once. Kept statements belong to
    // the old connection.
    m_statements.clear();
    m_db.close();
    QString error;
    if (!openConnection(&error)) {
        throw StorageError(error, true);
    }
    if (!m_db.transaction()) {
        fail(QStringLiteral("Can't begin a transaction"), m_db.lastError());
    }
}

void Database::finishStatements()
{
    for (auto &[sql, query] : m_statements) {
        query->finish();
    }
}

void Database::commit()
{
    finishStatements();
    if (!m_db.commit()) {
        fail(QStringLiteral("Can't commit"), m_db.lastError());
    }
}

void Database::rollback()
{
    finishStatements();
    if (!m_db.rollback()) {
        ServiceLog::line(QStringLiteral("Rolling back failed: ") + m_db.lastError().text());
    }
}

} // namespace wls
