#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

class Database;

// Statistics, like balances, stay within what the client's 32-bit counters hold.
inline constexpr std::int64_t kStatisticMax = 2147483647;

// Limits on what the client may store: one value, and all of a player's data together (key and value bytes).
inline constexpr std::size_t kMaxDataValueBytes = 256 * 1024;
inline constexpr std::int64_t kMaxPlayerDataBytes = 2 * 1024 * 1024;

// The player-data keys the client may write with UpdateUserData; every other key is written by functions only.
const std::vector<std::string>& ClientWritableDataKeys();
bool IsClientWritableDataKey(std::string_view key);

// The five statistics that are also leaderboards, and the only ones the client may post.
const std::vector<std::string>& LeaderboardStatistics();
bool IsLeaderboardStatistic(std::string_view name);

// One stored value of player data or read-only data.
struct StoredData {
    std::string value;  // the JSON text exactly as written
    std::int64_t updatedAt = 0;
    bool isPublic = false;
};

// Player data. PutPlayerData stores the text as given; a "GameProfile" write also raises the derived
// "TotalDistance" and "PlayTime" statistics by what was driven since the stored one (see
// ApplyGameProfileStatistics), so every writer of that key feeds them the same way.
std::optional<StoredData> GetPlayerData(Database& db, const std::string& playerId, std::string_view key);
void PutPlayerData(Database& db, const std::string& playerId, std::string_view key, const std::string& value,
                   std::int64_t now);
void DeletePlayerData(Database& db, const std::string& playerId, std::string_view key);

// Read-only data: written by the service only.
std::optional<StoredData> GetReadOnlyData(Database& db, const std::string& playerId, std::string_view key);
void PutReadOnlyData(Database& db, const std::string& playerId, std::string_view key, const std::string& value,
                     std::int64_t now);

// Lenient readers for the service's own use: a value that is absent, does not parse or is not a JSON object
// reads as {} (the default record), so a damaged value never fails a function.
Json ParseRecordLeniently(const std::optional<StoredData>& stored);
Json GetPlayerRecord(Database& db, const std::string& playerId, std::string_view key);
Json GetReadOnlyRecord(Database& db, const std::string& playerId, std::string_view key);
void PutPlayerRecord(Database& db, const std::string& playerId, std::string_view key, const Json& record,
                     std::int64_t now);
void PutReadOnlyRecord(Database& db, const std::string& playerId, std::string_view key, const Json& record,
                       std::int64_t now);

// Statistics. Values are clamped to 0 .. kStatisticMax. The update time changes only when the value does,
// so a leaderboard tie goes to whoever reached the value first.
std::optional<std::int64_t> GetStatistic(Database& db, const std::string& playerId, std::string_view name);
std::int64_t StatisticOrZero(Database& db, const std::string& playerId, std::string_view name);
// Returns the value stored.
std::int64_t SetStatistic(Database& db, const std::string& playerId, std::string_view name, std::int64_t value,
                          std::int64_t now);
// Adds delta (which may be negative) to the current value (0 when none); returns the value stored.
std::int64_t AddStatistic(Database& db, const std::string& playerId, std::string_view name, std::int64_t delta,
                          std::int64_t now);

// Caps on what one "GameProfile" write may add.
inline constexpr double kMaxDistanceKmPerWrite = 60.0;
inline constexpr double kMaxPlayTimeMinutesPerWrite = 60.0;

// Raises "TotalDistance" (km) and "PlayTime" (minutes) from one "GameProfile" write. The game profile carries
// the running drive's `Distance` (metres) and `PlayTime` (minutes); the gain is new − stored, or the new value
// when it went down (a new drive began), never negative and capped per write. Fractions are kept per player,
// so only whole kilometres and minutes reach the statistics. `storedText` is the value being replaced (none
// for a first write).
void ApplyGameProfileStatistics(Database& db, const std::string& playerId, const std::optional<std::string>& storedText,
                                const std::string& newText, std::int64_t now);

}  // namespace platform::backend::service
