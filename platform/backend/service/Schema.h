#pragma once

namespace platform::backend::service {

class Database;

// Brings the database to the current schema, forward only; the version lives in PRAGMA user_version.
void MigrateSchema(Database& db);
int CurrentSchemaVersion();

}  // namespace platform::backend::service
