#pragma once

namespace wls {

class Database;

// The one schema of the service, for SQLite and PostgreSQL alike, built by numbered
// migrations that run at start. A migration is never changed once released: a
// change to the schema is a new migration at the end of the list.
namespace Schema {

// The version the newest migration brings the database to.
int latestVersion();

// Runs every migration the database has not had, each in its own transaction.
// Several processes starting at once on one PostgreSQL database take turns.
void migrate(Database &database);

} // namespace Schema

} // namespace wls
