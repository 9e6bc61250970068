#pragma once

#include "DatabaseTarget.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace wls {

// A failed statement. The action it belongs to is rolled back and answered as a
// server error (or as unavailable when the database could not be reached).
class StorageError : public std::runtime_error
{
public:
    StorageError(const QString &what, bool unreachable)
        : std::runtime_error(what.toStdString())
        , m_unreachable(unreachable)
    {
    }
    bool unreachable() const { return m_unreachable; }

private:
    bool m_unreachable;
};

// One connection to the service's database. Every statement is prepared once and
// kept; values only ever reach SQL as bound parameters.
class Database
{
public:
    explicit Database(DatabaseTarget target);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the connection and brings the schema up to date (unless another connection
    // did so already); sets error when it can't.
    bool open(QString *error, bool migrate = true);
    bool isPostgres() const { return m_target.kind == DatabaseTarget::Kind::postgres; }
    const DatabaseTarget &target() const { return m_target; }

    // Runs the prepared statement with the values bound in order, and returns it for
    // reading its rows. Throws StorageError when it fails.
    QSqlQuery &exec(const char *sql, std::initializer_list<QVariant> values = {}) { return exec(sql, values.begin(), values.size()); }
    QSqlQuery &exec(const char *sql, const QList<QVariant> &values) { return exec(sql, values.constData(), values.size()); }
    // The first column of the first row, or a null value when there is no row.
    QVariant scalar(const char *sql, std::initializer_list<QVariant> values = {});
    // Inside a transaction: waits until no other transaction holds the name, and holds
    // it until this one ends. What an action counts before it writes (tries, limits)
    // is then counted by one action at a time, in every process and thread. (On SQLite
    // the one writer's lock, taken at the transaction's start, does so already.)
    void lockName(const QString &name);
    // Executes a statement that is not kept (schema changes).
    void execOnce(const QString &sql);

    // Runs work inside one transaction: committed when it returns, rolled back when
    // it throws (the exception passes on).
    template<typename Work>
    auto transaction(Work work) -> decltype(work())
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

private:
    QSqlQuery &exec(const char *sql, const QVariant *values, qsizetype count);
    void begin();
    void commit();
    void rollback();
    bool connect(QString *error);
    bool openConnection(QString *error);
    void finishStatements();
    [[noreturn]] void fail(const QString &what, const QSqlError &error);

    DatabaseTarget m_target;
    QString m_connectionName;
    QSqlDatabase m_db;
    // Kept by address so a reference handed out stays valid while others are added.
    std::unordered_map<const char *, std::unique_ptr<QSqlQuery>> m_statements;
};

} // namespace wls
