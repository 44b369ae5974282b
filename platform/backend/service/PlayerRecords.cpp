/*
 * Stores each player's JSON texts and whole-number statistics in SQL tables, with upserts that
 * create a row on its first write. The record functions are a thin layer that parses and dumps
 * JSON over the functions handling raw text. A game profile write takes a longer path: the old and
 * new texts are compared, the gains pass through a stored remainder, and whole units are added to
 * the statistics. That comparison needs the old text, so it runs before the new one replaces it.
 */
#include "platform/backend/service/PlayerRecords.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/service/Database.h"

namespace platform::backend::service {
namespace {

constexpr std::string_view kGameProfileKey = "GameProfile";

std::int64_t ClampStatistic(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, kStatisticMax); }

// Each query passed in must take the player id and key in that order and select the value, the
// update time and the public flag as its three columns.
std::optional<StoredData> ReadStored(Database& db, const char* sql, const std::string& playerId, std::string_view key) {
    auto row = db.Prepare(sql);
    row.BindAll(playerId, key);
    if (!row.Step()) return std::nullopt;
    return StoredData{row.Text(0), row.Int(1), row.Int(2) != 0};
}

Json ParseObject(const std::string& text) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so becomes {}.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

// A distance or time of a game profile: a number, else its default 0. Neither can be negative, so a negative
// value counts as 0 rather than letting a later write claim the gap.
double NumberField(const Json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return 0.0;
    const double value = it->get<double>();
    // Infinity and NaN are dropped here so that the clamp in Gain and the floor in Accumulate work
    // on ordinary numbers.
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

// What one write adds: the rise since the stored value, or the new value when it went down.
double Gain(double stored, double current, double cap) {
    // With 5000 stored, a new 8000 gives 3000, while a new 200 is taken as a fresh start and gives
    // 200. The cap applies to both cases.
    const double rise = current - stored;
    const double gain = rise >= 0 ? rise : current;
    return std::clamp(gain, 0.0, cap);
}

// Adds a fractional amount through the player's remainder for the statistic; whole units raise the statistic.
void Accumulate(Database& db, const std::string& playerId, const char* name, double amount, std::int64_t now) {
    if (amount <= 0) return;
    double remainder = 0;
    {
        // The inner block ends the SELECT's lifetime before the same table is written.
        auto row = db.Prepare("SELECT remainder FROM stat_accumulators WHERE player_id = ? AND name = ?");
        row.BindAll(playerId, name);
        if (row.Step()) remainder = row.Real(0);
    }
    // A remainder of 0.75 plus 1.5 makes 2.25: the statistic rises by 2 and 0.25 is kept for the
    // next write. Without the remainder, many short gains below one unit would never count.
    const double total = remainder + amount;
    const double whole = std::floor(total);
    db.Prepare(
          "INSERT INTO stat_accumulators(player_id, name, remainder) VALUES(?, ?, ?) "
          "ON CONFLICT(player_id, name) DO UPDATE SET remainder = excluded.remainder")
        .BindAll(playerId, name, total - whole)
        .Run();
    // Below one whole unit the statistic is left alone, and no row is created for it. The callers'
    // caps keep the amount small enough for the cast.
    if (whole >= 1) AddStatistic(db, playerId, name, static_cast<std::int64_t>(whole), now);
}

}  // namespace

const std::vector<std::string>& ClientWritableDataKeys() {
    // Built once on first use and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<std::string> keys{
        "GeneralProfile", "GameProfile",     "TimeProfile",     "AchievementProfile", "CurrentLevelData",
        "ExploredMap",    "ProfileAd",       "GeneralSettings", "SoundSettings",      "ControlSettings",
        "DisplaySettings"};
    return keys;
}

bool IsClientWritableDataKey(std::string_view key) {
    const auto& keys = ClientWritableDataKeys();
    // The match is exact, including case.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<std::string>& LeaderboardStatistics() {
    static const std::vector<std::string> names{"SelfWorthList", "ExperienceList", "BestDriftList", "BestJumpList",
                                                "SpeedRecordList"};
    return names;
}

bool IsLeaderboardStatistic(std::string_view name) {
    const auto& names = LeaderboardStatistics();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<StoredData> GetPlayerData(Database& db, const std::string& playerId, std::string_view key) {
    return ReadStored(db, "SELECT value, updated_at, public FROM player_data WHERE player_id = ? AND key = ?",
                      playerId, key);
}

void PutPlayerData(Database& db, const std::string& playerId, std::string_view key, const std::string& value,
                   std::int64_t now) {
    // Must come before the upsert below; afterwards the stored text would equal the new one and
    // every gain would be 0.
    if (key == kGameProfileKey) {
        auto stored = GetPlayerData(db, playerId, key);
        ApplyGameProfileStatistics(db, playerId, stored ? std::optional<std::string>(stored->value) : std::nullopt,
                                   value, now);
    }
    // A new row starts with public set to 0, and an update leaves the flag out, so rewriting a
    // value keeps its visibility.
    db.Prepare(
          "INSERT INTO player_data(player_id, key, value, public, updated_at) VALUES(?, ?, ?, 0, ?) "
          "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at")
        .BindAll(playerId, key, value, now)
        .Run();
}

// After a "GameProfile" is deleted, the next write has nothing to compare with and counts its full
// values, up to the caps. Statistics and remainders are not touched here.
void DeletePlayerData(Database& db, const std::string& playerId, std::string_view key) {
    db.Prepare("DELETE FROM player_data WHERE player_id = ? AND key = ?").BindAll(playerId, key).Run();
}

// The literal 0 stands in for the flag column that ReadStored expects, so isPublic is false for
// read-only data.
std::optional<StoredData> GetReadOnlyData(Database& db, const std::string& playerId, std::string_view key) {
    return ReadStored(db, "SELECT value, updated_at, 0 FROM read_only_data WHERE player_id = ? AND key = ?", playerId,
                      key);
}

void PutReadOnlyData(Database& db, const std::string& playerId, std::string_view key, const std::string& value,
                     std::int64_t now) {
    db.Prepare(
          "INSERT INTO read_only_data(player_id, key, value, updated_at) VALUES(?, ?, ?, ?) "
          "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at")
        .BindAll(playerId, key, value, now)
        .Run();
}

// Absent and damaged values look alike in the result; a caller that must tell them apart needs the
// StoredData itself.
Json ParseRecordLeniently(const std::optional<StoredData>& stored) {
    return stored ? ParseObject(stored->value) : Json::object();
}

Json GetPlayerRecord(Database& db, const std::string& playerId, std::string_view key) {
    return ParseRecordLeniently(GetPlayerData(db, playerId, key));
}

Json GetReadOnlyRecord(Database& db, const std::string& playerId, std::string_view key) {
    return ParseRecordLeniently(GetReadOnlyData(db, playerId, key));
}

void PutPlayerRecord(Database& db, const std::string& playerId, std::string_view key, const Json& record,
                     std::int64_t now) {
    // Going through PutPlayerData means a "GameProfile" saved as a record feeds the statistics
    // too.
    PutPlayerData(db, playerId, key, record.dump(), now);
}

void PutReadOnlyRecord(Database& db, const std::string& playerId, std::string_view key, const Json& record,
                       std::int64_t now) {
    PutReadOnlyData(db, playerId, key, record.dump(), now);
}

// nullopt means no row exists, which differs from a stored 0; StatisticOrZero merges the two.
std::optional<std::int64_t> GetStatistic(Database& db, const std::string& playerId, std::string_view name) {
    auto row = db.Prepare("SELECT value FROM statistics WHERE player_id = ? AND name = ?");
    row.BindAll(playerId, name);
    if (!row.Step()) return std::nullopt;
    return row.Int(0);
}

std::int64_t StatisticOrZero(Database& db, const std::string& playerId, std::string_view name) {
    return GetStatistic(db, playerId, name).value_or(0);
}

std::int64_t SetStatistic(Database& db, const std::string& playerId, std::string_view name, std::int64_t value,
                          std::int64_t now) {
    const std::int64_t stored = ClampStatistic(value);
    // Inside the update, statistics.value is still the old value. With 100 stored at time 10,
    // writing 100 at time 20 keeps time 10, while writing 101 sets time 20. Clamping beforehand
    // makes repeated values above the maximum compare as equal.
    db.Prepare(
          "INSERT INTO statistics(player_id, name, value, updated_at) VALUES(?, ?, ?, ?) "
          "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, "
          "updated_at = CASE WHEN statistics.value = excluded.value THEN statistics.updated_at "
          "ELSE excluded.updated_at END")
        .BindAll(playerId, name, stored, now)
        .Run();
    return stored;
}

std::int64_t AddStatistic(Database& db, const std::string& playerId, std::string_view name, std::int64_t delta,
                          std::int64_t now) {
    // Both terms are bounded first, so the sum cannot overflow whatever delta is.
    const std::int64_t current = ClampStatistic(StatisticOrZero(db, playerId, name));
    // The sum stays between -2147483647 and 4294967294, well inside 64 bits, and SetStatistic then
    // brings it back into range.
    const std::int64_t step = std::clamp<std::int64_t>(delta, -kStatisticMax, kStatisticMax);
    return SetStatistic(db, playerId, name, current + step, now);
}

void ApplyGameProfileStatistics(Database& db, const std::string& playerId, const std::optional<std::string>& storedText,
                                const std::string& newText, std::int64_t now) {
    const Json before = storedText ? ParseObject(*storedText) : Json::object();
    const Json after = ParseObject(newText);
    // The cap is turned into metres to match Distance, and the result into kilometres: 12000
    // stored and 13500 new give 1.5.
    const double km =
        Gain(NumberField(before, "Distance"), NumberField(after, "Distance"), kMaxDistanceKmPerWrite * 1000.0) /
        1000.0;
    const double minutes =
        Gain(NumberField(before, "PlayTime"), NumberField(after, "PlayTime"), kMaxPlayTimeMinutesPerWrite);
    // Each name has its own remainder row, so distance and time carry their fractions separately.
    Accumulate(db, playerId, "TotalDistance", km, now);
    Accumulate(db, playerId, "PlayTime", minutes, now);
}

}  // namespace platform::backend::service
