/*
 * Keeps the database layout as a list of SQL scripts and brings a database up to date by running
 * the ones it has not had yet. The version stored in the database is the number of scripts already
 * applied, so it is also the index of the next one to run. Migration reads that version, refuses a
 * database that is ahead of the list, and then takes one step at a time. Each step commits its
 * script and the new version number together, so the two agree after every commit.
 */
#include "platform/backend/service/Schema.h"

#include <array>
#include <string>

#include "platform/backend/service/Database.h"

namespace platform::backend::service {
namespace {

// Each entry moves the schema one version forward. Never edit a shipped entry: add a new one.
constexpr std::array kMigrations = {
    R"sql(
CREATE TABLE players (
  player_id TEXT PRIMARY KEY,
  entity_id TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL,
  last_login_at INTEGER NOT NULL,
  display_name TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL DEFAULT '',
  profile_version INTEGER NOT NULL DEFAULT 0,
  contact_email TEXT NOT NULL DEFAULT '',
  contact_status TEXT NOT NULL DEFAULT '',
  profile_created INTEGER NOT NULL DEFAULT 0,
  created_state TEXT NOT NULL DEFAULT '',
  created_character_id TEXT NOT NULL DEFAULT '',
  created_truck_id TEXT NOT NULL DEFAULT '',
  daily_campaign_id TEXT NOT NULL DEFAULT ''
);
CREATE TABLE logins (
  kind TEXT NOT NULL,
  key_hash TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  account_id TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (kind, key_hash)
);
CREATE INDEX logins_by_player ON logins(player_id, kind);
CREATE TABLE used_signin_nonces (
  nonce_hash TEXT PRIMARY KEY,
  expires_at INTEGER NOT NULL
);
CREATE TABLE sessions (
  ticket_hash TEXT PRIMARY KEY,
  entity_token_hash TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  created_at INTEGER NOT NULL,
  last_used_at INTEGER NOT NULL,
  next_seq INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX sessions_by_player ON sessions(player_id);
CREATE TABLE player_data (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  public INTEGER NOT NULL DEFAULT 0,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, key)
);
CREATE TABLE read_only_data (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, key)
);
CREATE TABLE statistics (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, name)
);
CREATE INDEX statistics_board ON statistics(name, value DESC, updated_at, player_id);
CREATE TABLE stat_accumulators (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  remainder REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, name)
);
CREATE TABLE friends (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  friend_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  created_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, friend_id)
);
CREATE TABLE items (
  instance_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  item_id TEXT NOT NULL,
  item_class TEXT NOT NULL,
  display_name TEXT NOT NULL DEFAULT '',
  custom_data TEXT NOT NULL DEFAULT '{}',
  parent_instance_id TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL
);
CREATE INDEX items_by_class ON items(player_id, item_class, created_at);
CREATE TABLE balances (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  code TEXT NOT NULL,
  amount INTEGER NOT NULL DEFAULT 0 CHECK (amount >= 0 AND amount <= 2147483647),
  PRIMARY KEY (player_id, code)
);
CREATE TABLE receipts_used (
  token_hash TEXT PRIMARY KEY,
  player_id TEXT REFERENCES players(player_id) ON DELETE SET NULL,
  product_id TEXT NOT NULL,
  order_id_hash TEXT NOT NULL,
  store TEXT NOT NULL,
  currency_code TEXT NOT NULL DEFAULT '',
  price INTEGER NOT NULL DEFAULT 0,
  validated_at INTEGER NOT NULL
);
CREATE TABLE ad_views (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  placement_id TEXT NOT NULL,
  rewarded_at INTEGER NOT NULL,
  reward_id TEXT NOT NULL,
  placement_name TEXT NOT NULL,
  PRIMARY KEY (player_id, placement_id, rewarded_at)
);
CREATE TABLE ad_current_reward (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  placement_id TEXT NOT NULL,
  reward_id TEXT NOT NULL,
  PRIMARY KEY (player_id, placement_id)
);
CREATE TABLE ad_activity (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  placement_id TEXT NOT NULL,
  activity TEXT NOT NULL,
  at INTEGER NOT NULL
);
CREATE TABLE usage_acks (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  instance_id TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, instance_id)
);
CREATE TABLE push_tokens (
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  platform TEXT NOT NULL,
  token TEXT NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, platform)
);
CREATE TABLE player_events (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  at INTEGER NOT NULL
);
)sql",
    // Each lucky-wheel draw leaves its own acknowledgement, so two draws on one ticket before their follow-ups
    // are both acknowledged.
    R"sql(
CREATE TABLE usage_acks_by_draw (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(player_id) ON DELETE CASCADE,
  instance_id TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
INSERT INTO usage_acks_by_draw(player_id, instance_id, created_at)
  SELECT player_id, instance_id, created_at FROM usage_acks ORDER BY created_at;
DROP TABLE usage_acks;
ALTER TABLE usage_acks_by_draw RENAME TO usage_acks;
CREATE INDEX usage_acks_by_player ON usage_acks(player_id, created_at, id);
)sql",
};

}  // namespace

// The version is the length of the list, 2 with the two entries above. Appending an entry
// therefore raises it without another edit, while removing or reordering entries would change what
// the numbers in existing databases mean.
int CurrentSchemaVersion() { return static_cast<int>(kMigrations.size()); }

// A new SQLite file reports version 0, so it runs entry 0, then entry 1, and ends at 2. A database
// at 1 runs only entry 1, and one already at 2 skips the loop and is not written to.
void MigrateSchema(Database& db) {
    int version = db.UserVersion();
    // Steps only go forward, so there is no way back from a higher version. Stopping here keeps
    // this build from working on tables it has no knowledge of.
    if (version > CurrentSchemaVersion())
        throw StorageError("the backend database is newer than this build (schema " + std::to_string(version) + ")");
    // Each pass opens its own transaction, so steps that were committed stay in place when a later
    // one throws, and the next run continues from there.
    while (version < CurrentSchemaVersion()) {
        Transaction transaction(db);
        // Another process on the same file may have migrated between the read above and this transaction's
        // lock: the version read under the lock decides which step, if any, is left.
        version = db.UserVersion();
        // Leaves without a commit, which loses nothing because this transaction has only read the
        // version.
        if (version >= CurrentSchemaVersion()) break;
        // The version is used directly as the index: at version 1, entry 1 is the script that
        // leads to version 2. One entry holds several statements, so the whole text has to be
        // executed and not just its first statement.
        db.Exec(kMigrations[static_cast<std::size_t>(version)]);
        ++version;
        // Must stay inside the same transaction as the script. If the script were committed alone
        // and the process stopped before the version was written, the next run would repeat it,
        // and CREATE TABLE would fail on a table that already exists.
        db.SetUserVersion(version);
        transaction.Commit();
    }
}

}  // namespace platform::backend::service
