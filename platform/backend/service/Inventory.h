#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

struct CallContext;
class Database;
struct DropTable;

// Balances and amounts stay within what the client's 32-bit fields hold.
inline constexpr std::int64_t kMaxBalance = 2147483647;

// ---- Balances -------------------------------------------------------------------------------------------
// Codes are "CM", "DM" and "TC"; any other code is a programming error (std::invalid_argument). Every change
// happens inside the call's transaction, so a later refusal or fault undoes it.

// {"CM", "DM", "TC"} with the caller's amounts, always all three, in that order.
Json Balances(CallContext& ctx);
std::int64_t Balance(CallContext& ctx, std::string_view code);
// Adds `amount` (>= 0); the balance stops at kMaxBalance.
void Credit(CallContext& ctx, std::string_view code, std::int64_t amount);
// Takes `amount` (>= 0) when the balance covers it. False when short, and then nothing changes: the caller
// refuses with its own error.
[[nodiscard]] bool Charge(CallContext& ctx, std::string_view code, std::int64_t amount);
// Takes min(amount, balance) and returns what was taken; for fines, which never make a balance negative.
std::int64_t ChargeUpTo(CallContext& ctx, std::string_view code, std::int64_t amount);

// ---- Item instances ---------------------------------------------------------------------------------------

struct ItemInstance {
    std::string instanceId, itemId, itemClass, displayName;
    Json customData = Json::object();  // text keys to text values, in stored order
    std::string parentInstanceId;      // the instance it came inside, or ""
    std::int64_t grantedAt = 0;        // UTC ms
    // False for the transient record of a credited currency pack, which is answered but never stored.
    bool stored = true;
};

// Stores a new instance for `playerId` with a fresh id. `customData` must be an object of texts.
ItemInstance InsertItem(CallContext& ctx, const std::string& playerId, const std::string& itemId,
                        const std::string& itemClass, const std::string& displayName, const Json& customData,
                        const std::string& parentInstanceId);
// The player's instances, oldest first (in grant order within one moment).
std::vector<ItemInstance> ListItems(Database& db, const std::string& playerId);
std::optional<ItemInstance> FindItem(Database& db, const std::string& playerId, std::string_view instanceId);
// Whether the player holds an instance of the catalogue item.
bool OwnsItem(Database& db, const std::string& playerId, std::string_view itemId);

// The answer form: {ItemId, ItemInstanceId, ItemClass, DisplayName, CustomData (only when not empty),
// ParentInstanceId, GrantedAt (ISO 8601 UTC)}.
Json ItemInstanceJson(const ItemInstance& instance);
Json ItemInstanceListJson(const std::vector<ItemInstance>& instances);

// ---- Grants -----------------------------------------------------------------------------------------------

// Gives the caller a catalogue item and returns the records to answer, in order:
// - "Cash", "Diamond", "TruckCoin": credits every bundled currency; one transient record (never stored);
// - "Bundle": a pure container, never kept: grants its items and draws, credits its currencies; returns the
//   contents' records;
// - an item with bundled drop tables: one draw per table, granted; returns the draws' records;
// - a unique class already owned: nothing;
// - anything else: stores an instance (a "LuckyWheelSpin" gets "RemainingCount" from the catalogue's
//   "UsageCount", 1 when absent; nothing else gets custom data), then grants its bundled items under it and
//   credits its currencies; returns this instance, then the contents in bundle order.
// An item that is not in the catalogue is a fault (std::invalid_argument): the whole call rolls back.
std::vector<ItemInstance> Grant(CallContext& ctx, std::string_view itemId, const std::string& parentInstanceId = "");

// Whether granting the item now would give only unique items the caller already holds (a "Bundle" is judged
// by its contents). Items that hold no unique item (currencies, parts) always give something.
bool GrantsOnlyOwnedUniques(CallContext& ctx, std::string_view itemId);

// One entry of the table drawn by weight with the seeded draws, leaving out entries that would grant only
// owned unique items; nullopt when nothing is left.
std::optional<std::string> DrawFromTable(CallContext& ctx, const DropTable& table);

// ---- Ad state shared with the cloud functions -------------------------------------------------------------

// The caller's "ProfileAd" record derived from the rewarded ad views: {profileWatchToEarn {AvailableIndex,
// LastRewardedPlacementName, LastRewardedTime}, profileLuckyWheel {LastRewardedTime}}. Reads only.
Json DeriveProfileAd(CallContext& ctx);
// Derives the record, stores it as the caller's read-only "ProfileAd" and returns it.
Json StoreProfileAd(CallContext& ctx);

}  // namespace platform::backend::service
