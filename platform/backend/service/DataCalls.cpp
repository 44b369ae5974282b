// Title data and news, player data and read-only data, statistics and leaderboards.
#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/RequestFields.h"
#include "platform/backend/service/ServiceError.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace platform::backend::service {
namespace {

constexpr std::size_t kMaxTitleKeys = 64;
constexpr std::size_t kMaxDataKeys = 100;
constexpr std::size_t kMaxStatisticNames = 100;
// Ten updates in one call pass; an eleventh refuses the whole call before any entry is looked at.
constexpr std::size_t kMaxStatisticUpdates = 10;
constexpr std::int64_t kDefaultNewsCount = 10, kMaxNewsCount = 50;
constexpr std::int64_t kMaxLeaderboardRows = 100;

// ---- Title content ------------------------------------------------------------------------------------------

Json GetTitleData(CallContext& ctx, const Json& body) {
    const auto keys = OptionalStringList(body, "Keys", kMaxTitleKeys);
    Json data = Json::object();
    // Leaving Keys out asks for everything, while an empty list asks for nothing and gets an empty
    // Data object.
    if (!keys) {
        for (const auto& [key, text] : ctx.seed.titleData) data[key] = text;
    } else {
        for (const auto& key : *keys)
            if (const std::string* text = ctx.seed.FindTitleData(key)) data[key] = *text;
    }
    return {{"Data", std::move(data)}};
}

// A news entry's publication time as answered: the seed's text, or UTC milliseconds written as text.
std::string PublishedAt(const Json& entry) {
    auto it = entry.find("PublishedAt");
    // An entry with no time, or one of an unusable type, is dated to the epoch. It is still shown,
    // but sorts behind the entries with a later date.
    if (it == entry.end()) return IsoUtc(0);
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return IsoUtc(it->get<std::int64_t>());
    return IsoUtc(0);
}

// A missing or non-text field becomes empty text, so clients find every news field present and of
// text type.
std::string TextField(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json GetTitleNews(CallContext& ctx, const Json& body) {
    // The default applies only when Count is absent. A Count of 0 is in range and gives an empty
    // list.
    const auto count = OptionalInt(body, "Count", 0, kMaxNewsCount).value_or(kDefaultNewsCount);
    std::vector<Json> news;
    if (ctx.seed.news.is_array())
        for (const auto& entry : ctx.seed.news)
            if (entry.is_object())
                news.push_back({{"NewsId", TextField(entry, "NewsId")},
                                {"PublishedAt", PublishedAt(entry)},
                                {"Title", TextField(entry, "Title")},
                                {"Body", TextField(entry, "Body")}});
    // Newest first; ISO 8601 UTC texts sort in time order. Entries of the same moment keep seed order.
    std::stable_sort(news.begin(), news.end(), [](const Json& a, const Json& b) {
        // PublishedAt was written as text for every entry above, so get_ref cannot fail here, and
        // comparing references avoids copying two strings per comparison.
        return a["PublishedAt"].get_ref<const std::string&>() > b["PublishedAt"].get_ref<const std::string&>();
    });
    // Cut only after sorting, so the newest entries remain: of 12 entries with a Count of 5, the 5
    // latest are answered. The range asked for above keeps count from being negative, so the cast
    // cannot wrap.
    if (news.size() > static_cast<std::size_t>(count)) news.resize(static_cast<std::size_t>(count));
    Json list = Json::array();
    for (auto& entry : news) list.push_back(std::move(entry));
    return {{"News", std::move(list)}};
}

// ---- Player data ---------------------------------------------------------------------------------------------

Json DataRecord(const StoredData& stored) {
    return {{"Value", stored.value}, {"UpdatedAt", IsoUtc(stored.updatedAt)}, {"Public", stored.isPublic}};
}

// Selects the table to read: player_data, which clients may write through UpdateUserData, or
// read_only_data, which has no update call here.
enum class DataKind { Player, ReadOnly };

// The table of one player's data. `publicOnly` for another player's: only what its owner made public, which
// the service never does, so another player's data stays private.
Json DataTable(Database& db, DataKind kind, const std::string& playerId,
               const std::optional<std::vector<std::string>>& keys, bool publicOnly) {
    Json data = Json::object();
    // Both ways of reading go through this one filter. A private entry is left out silently, so
    // the answer does not tell it apart from a key that does not exist.
    auto add = [&](const std::string& key, const StoredData& stored) {
        if (publicOnly && !stored.isPublic) return;
        data[key] = DataRecord(stored);
    };
    if (keys) {
        for (const auto& key : *keys) {
            auto stored = kind == DataKind::Player ? GetPlayerData(db, playerId, key)
                                                   : GetReadOnlyData(db, playerId, key);
            if (stored) add(key, *stored);
        }
        return data;
    }
    // The two queries must return the same columns in the same order, as one loop reads both. The
    // read-only query puts a constant 0 in the place of public, so its rows count as private and
    // are not shown to another player.
    auto rows = db.Prepare(kind == DataKind::Player
                               ? "SELECT key, value, updated_at, public FROM player_data WHERE player_id = ? "
                                 "ORDER BY key"
                               : "SELECT key, value, updated_at, 0 FROM read_only_data WHERE player_id = ? "
                                 "ORDER BY key");
    rows.Bind(1, playerId);
    while (rows.Step()) add(rows.Text(0), StoredData{rows.Text(1), rows.Int(2), rows.Int(3) != 0});
    return data;
}

bool PlayerExists(Database& db, const std::string& playerId) {
    auto row = db.Prepare("SELECT 1 FROM players WHERE player_id = ?");
    row.Bind(1, playerId);
    return row.Step();
}

Json ReadData(CallContext& ctx, const Json& body, DataKind kind) {
    std::string playerId = OptionalString(body, "PlayFabId", 64).value_or("");
    // A missing and an empty PlayFabId both mean the caller.
    if (playerId.empty()) playerId = ctx.playerId;
    const auto keys = OptionalStringList(body, "Keys", kMaxDataKeys);
    // Decided by comparing ids, so a caller who sends their own id explicitly still sees their
    // private entries.
    const bool own = playerId == ctx.playerId;
    // Only another player's id needs the lookup; the caller's own comes from the session. An
    // unknown id is refused, so it is not mistaken for a player without data.
    if (!own && !PlayerExists(ctx.db, playerId)) Refuse(ErrorCode::AccountNotFound, "unknown player");
    return {{"Data", DataTable(ctx.db, kind, playerId, keys, !own)}};
}

Json GetUserData(CallContext& ctx, const Json& body) { return ReadData(ctx, body, DataKind::Player); }
Json GetUserReadOnlyData(CallContext& ctx, const Json& body) { return ReadData(ctx, body, DataKind::ReadOnly); }

std::int64_t PlayerDataBytes(Database& db, const std::string& playerId) {
    // The cast to BLOB makes length count bytes where it would count characters in text: an "é" in
    // UTF-8 adds 2, not 1. Keys count as well, so key "ab" with value "{}" adds 4. SUM over no
    // rows is NULL, which COALESCE turns into 0 for a player without data.
    auto row = db.Prepare(
        "SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM player_data "
        "WHERE player_id = ?");
    row.Bind(1, playerId);
    return row.Step() ? row.Int(0) : 0;
}

Json UpdateUserData(CallContext& ctx, const Json& body) {
    const Json& data = Field(body, "Data");
    if (!data.is_object()) Refuse(ErrorCode::InvalidParams, "Data must be an object");
    // Every entry is checked before anything is written: one bad entry refuses the whole call.
    for (const auto& [key, value] : data.items()) {
        // The key is checked before the null test, so a key the client may not write cannot be
        // deleted by it either.
        if (!IsClientWritableDataKey(key)) Refuse(ErrorCode::KeyNotWritable, "a key is not writable by the client");
        // Null asks for the key to be deleted, so there is no text to check.
        if (value.is_null()) continue;
        if (!value.is_string()) Refuse(ErrorCode::InvalidParams, "a data value must be text or null");
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() > kMaxDataValueBytes) Refuse(ErrorCode::DataTooLarge, "a data value is too large");
        // The text itself must hold an object: "[1]" and "5" are refused, and so is malformed
        // text, which parses to a discarded value without throwing. The parsed form is thrown
        // away; the text is stored as the client sent it.
        if (!Json::parse(text, nullptr, false).is_object())
            Refuse(ErrorCode::InvalidParams, "a data value is not a JSON object");
    }
    // Has to be measured before the first write, as the growth test below compares against it.
    const std::int64_t bytesBefore = PlayerDataBytes(ctx.db, ctx.playerId);
    for (const auto& [key, value] : data.items()) {
        if (value.is_null())
            DeletePlayerData(ctx.db, ctx.playerId, key);
        else
            PutPlayerData(ctx.db, ctx.playerId, key, value.get_ref<const std::string&>(), ctx.now);
    }
    // A write that does not grow the data is always accepted, so a player over the limit can still shrink it.
    const std::int64_t bytesAfter = PlayerDataBytes(ctx.db, ctx.playerId);
    // Tested after the whole batch, so deletions make room for writes in the same call. With a
    // limit of 1000, going from 1500 to 1200 is accepted, while 900 to 1001 is refused. The
    // refusal throws, and the writes above are undone with the call's transaction.
    if (bytesAfter > kMaxPlayerDataBytes && bytesAfter > bytesBefore)
        Refuse(ErrorCode::DataTooLarge, "the player's data would be too large");
    return Json::object();
}

// ---- Statistics and leaderboards -----------------------------------------------------------------------------

Json GetPlayerStatistics(CallContext& ctx, const Json& body) {
    const auto names = OptionalStringList(body, "Names", kMaxStatisticNames, 128);
    Json list = Json::array();
    auto add = [&](const std::string& name, std::int64_t value) {
        list.push_back({{"StatisticName", name}, {"Value", value}});
    };
    if (names) {
        std::set<std::string> answered;
        for (const auto& name : *names) {
            // The answer is a list, so a repeated name would show up twice; only its first mention
            // is answered. The order asked for is kept, and names without a stored value are left
            // out.
            if (!answered.insert(name).second) continue;
            if (auto value = GetStatistic(ctx.db, ctx.playerId, name)) add(name, *value);
        }
    } else {
        auto rows = ctx.db.Prepare("SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name");
        rows.Bind(1, ctx.playerId);
        while (rows.Step()) add(rows.Text(0), rows.Int(1));
    }
    return {{"Statistics", std::move(list)}};
}

Json UpdatePlayerStatistics(CallContext& ctx, const Json& body) {
    const Json& updates = Field(body, "Statistics");
    if (!updates.is_array()) Refuse(ErrorCode::InvalidParams, "Statistics must be a list");
    if (updates.size() > kMaxStatisticUpdates) Refuse(ErrorCode::InvalidParams, "Statistics has too many entries");
    // Entries are collected here first and stored only once all have passed, so a bad third entry
    // is refused before the first two are written.
    std::vector<std::pair<std::string, std::int64_t>> checked;
    for (const auto& update : updates) {
        if (!update.is_object()) Refuse(ErrorCode::InvalidParams, "a statistic update must be an object");
        std::string name = RequireString(update, "StatisticName", 128);
        // Only leaderboard statistics may be sent by the client. Others, "Experience" among them
        // if it is not a board, stay under the service's control.
        if (!IsLeaderboardStatistic(name))
            Refuse(ErrorCode::StatisticNotWritable, "the statistic is not writable by the client");
        const std::int64_t value = RequireInt(update, "Value", 0, kStatisticMax);
        checked.emplace_back(std::move(name), value);
    }
    for (const auto& [name, value] : checked) {
        // The experience board ranks the service's own experience, never what the client claims.
        const std::int64_t stored = name == "ExperienceList" ? StatisticOrZero(ctx.db, ctx.playerId, "Experience")
                                                             : value;
        // A client that sends 9000 for ExperienceList while its Experience is 1200 gets 1200
        // stored. The value sent must still be in range, although it is not used.
        SetStatistic(ctx.db, ctx.playerId, name, stored, ctx.now);
    }
    return Json::object();
}

Json GetLeaderboard(CallContext& ctx, const Json& body) {
    const std::string name = RequireString(body, "StatisticName", 128);
    if (!IsLeaderboardStatistic(name)) Refuse(ErrorCode::InvalidParams, "StatisticName is not a leaderboard");
    // Positions count from 0, so 0 starts at the top of the board.
    const std::int64_t start = RequireInt(body, "StartPosition", 0, INT32_MAX);
    const std::int64_t count = RequireInt(body, "MaxResultsCount", 1, kMaxLeaderboardRows);
    // The last two sort columns settle ties: whoever reached the value earlier stands higher, and
    // the player id decides what is left. That makes the order complete, so consecutive pages
    // neither repeat nor skip a row while the data is unchanged. The join leaves out statistics
    // without a matching player and supplies the display name.
    auto rows = ctx.db.Prepare(
        "SELECT s.player_id, p.display_name, s.value FROM statistics s "
        "JOIN players p ON p.player_id = s.player_id WHERE s.name = ? "
        "ORDER BY s.value DESC, s.updated_at ASC, s.player_id ASC LIMIT ? OFFSET ?");
    // Bound in the order of the question marks, LIMIT before OFFSET, so count comes before start.
    rows.BindAll(name, count, start);
    Json entries = Json::array();
    // Numbered from the requested start: a start of 20 with 10 rows gives positions 20 to 29.
    // Equal values still get different positions, and a start past the end gives an empty list.
    std::int64_t position = start;
    while (rows.Step())
        entries.push_back({{"PlayFabId", rows.Text(0)},
                           {"DisplayName", rows.Text(1)},
                           {"StatValue", rows.Int(2)},
                           {"Position", position++}});
    return {{"Entries", std::move(entries)}};
}

}  // namespace

// Each entry gives only the handler, so needsSession keeps its default of true. Run therefore
// refuses callers without a session, and the handlers above can rely on ctx.playerId being set.
void RegisterDataCalls(BackendService& service) {
    service.Register("GetTitleData", {GetTitleData});
    service.Register("GetTitleNews", {GetTitleNews});
    service.Register("GetUserData", {GetUserData});
    service.Register("UpdateUserData", {UpdateUserData});
    service.Register("GetUserReadOnlyData", {GetUserReadOnlyData});
    service.Register("GetPlayerStatistics", {GetPlayerStatistics});
    service.Register("UpdatePlayerStatistics", {UpdatePlayerStatistics});
    service.Register("GetLeaderboard", {GetLeaderboard});
}

}  // namespace platform::backend::service
