// Lucky-wheel tickets and their draws, the prize tables the wheel shows, ticket uses and the pro pack's
// set-up after a purchase.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/TruckRoutines.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace platform::backend::service {
namespace {

constexpr const char* kTicketClass = "LuckyWheelSpin";
constexpr const char* kProPackClass = "ProPack";
constexpr const char* kLuckyStore = "store_lucky";
constexpr const char* kUsesKey = "RemainingCount";
constexpr const char* kSpinCountStatistic = "LuckyWheelSpinCount";
constexpr std::size_t kMaxTablesPerRequest = 20;
// A usage change takes at most this many uses at once, and never adds any: uses come only with a ticket.
constexpr std::int64_t kMinUsageAmount = -100;
constexpr std::int64_t kMaxUsageAmount = -1;
// The client follows every prize draw with a usage call of -1 for the spin the draw already used. The draw
// leaves an acknowledgement that answers that call without a second decrement; one left unclaimed (the
// follow-up failed or never came) stops counting after this long, so later usage calls act again.
constexpr std::int64_t kUsageAckLifetimeMs = 10 * 60 * 1000;

// ---- Tickets ------------------------------------------------------------------------------------------

// The uses a new ticket of the catalogue item carries: its "UsageCount", 1 when absent or unusable.
std::int64_t CatalogueUses(CallContext& ctx, const std::string& itemId) {
    const CatalogueItem* item = ctx.seed.FindItem(itemId);
    if (item == nullptr || !item->customData.is_object()) return 1;
    const auto it = item->customData.find("UsageCount");
    if (it == item->customData.end() || !it->is_number_integer()) return 1;
    const auto count = it->get<std::int64_t>();
    return count >= 1 && count <= kMaxBalance ? count : 1;
}

// The uses stored on a ticket; nullopt when the key is absent or is not a whole number this service wrote.
std::optional<std::int64_t> StoredUses(const ItemInstance& ticket) {
    const std::string text = ItemText(ticket, kUsesKey);
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::int64_t count = std::stoll(text);
    if (count > kMaxBalance) return std::nullopt;
    return count;
}

// A ticket that never got its count (one granted before counts were kept) has the catalogue's uses.
std::int64_t UsesOf(CallContext& ctx, const ItemInstance& ticket) {
    const auto stored = StoredUses(ticket);
    return stored ? *stored : CatalogueUses(ctx, ticket.itemId);
}

void StoreUses(CallContext& ctx, const ItemInstance& ticket, std::int64_t uses) {
    Json customData = ticket.customData.is_object() ? ticket.customData : Json::object();
    customData[kUsesKey] = std::to_string(uses);
    UpdateItemData(ctx, ticket.instanceId, customData);
}

// Sets the ticket's uses, removing it when none are left; returns what the client is told is left.
std::int64_t SetUses(CallContext& ctx, const ItemInstance& ticket, std::int64_t uses) {
    if (uses <= 0) {
        RemoveItem(ctx, ticket.instanceId);
        return 0;
    }
    StoreUses(ctx, ticket, uses);
    return uses;
}

// The caller's oldest ticket with a use left.
std::optional<ItemInstance> OldestUsableTicket(CallContext& ctx) {
    for (const ItemInstance& item : ListItems(ctx.db, ctx.playerId))
        if (item.itemClass == kTicketClass && UsesOf(ctx, item) > 0) return item;
    return std::nullopt;
}

// The set-up calls name both the instance and its catalogue id; they must agree.
void RequireItemId(const ItemInstance& instance, const std::string& itemId) {
    if (instance.itemId != itemId) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "not that item");
}

// ---- Usage acknowledgements ---------------------------------------------------------------------------

void PurgeExpiredAcks(CallContext& ctx) {
    ctx.db.Prepare("DELETE FROM usage_acks WHERE player_id = ? AND created_at <= ?")
        .BindAll(ctx.playerId, ctx.now - kUsageAckLifetimeMs)
        .Run();
}

void RecordAck(CallContext& ctx, const std::string& ticketId) {
    ctx.db
        .Prepare(
            "INSERT INTO usage_acks(player_id, instance_id, created_at) VALUES(?, ?, ?)")
        .BindAll(ctx.playerId, ticketId, ctx.now)
        .Run();
}

// Clears the oldest pending acknowledgement; false when there is none. Expired ones must be purged first.
bool TakeOldestAck(CallContext& ctx) {
    auto oldest = ctx.db.Prepare(
        "SELECT id FROM usage_acks WHERE player_id = ? ORDER BY created_at, id LIMIT 1");
    oldest.Bind(1, ctx.playerId);
    if (!oldest.Step()) return false;
    ctx.db.Prepare("DELETE FROM usage_acks WHERE id = ?").Bind(1, oldest.Int(0)).Run();
    return true;
}

// ---- Drop tables --------------------------------------------------------------------------------------

// A table the wheel may draw from: one named by an entry of the lucky-wheel store.
const DropTable* LuckyTable(CallContext& ctx, const std::string& tableId) {
    const Store* store = ctx.seed.FindStore(kLuckyStore);
    if (store == nullptr) return nullptr;
    for (const StoreItem& entry : store->items) {
        const CatalogueItem* item = ctx.seed.FindItem(entry.itemId);
        if (item == nullptr || !item->bundle) continue;
        const auto& tables = item->bundle->dropTableIds;
        if (std::find(tables.begin(), tables.end(), tableId) != tables.end()) return ctx.seed.FindDropTable(tableId);
    }
    return nullptr;
}

Json DropTableJson(const DropTable& table) {
    Json itemIds = Json::array();
    for (const DropEntry& entry : table.entries) itemIds.push_back(entry.itemId);
    Json json = Json::object();
    json["TableId"] = table.tableId;
    json["ItemIdList"] = std::move(itemIds);
    json["bigRewardItemId"] = table.bigRewardItemId;
    return json;
}

// ---- Functions ----------------------------------------------------------------------------------------

Json OnLuckyWheelSpin(CallContext& ctx, const Json& parameter) {
    const std::string instanceId = RequireId(parameter, "ItemInstanceId");
    const std::string itemId = RequireId(parameter, "ItemId");
    const ItemInstance ticket = RequireOwned(ctx, instanceId, kTicketClass);
    RequireItemId(ticket, itemId);
    std::optional<std::int64_t> uses = StoredUses(ticket);
    if (!uses) {
        uses = CatalogueUses(ctx, ticket.itemId);
        StoreUses(ctx, ticket, *uses);
    }
    Json response = AzureResponse(ctx, instanceId);
    response["RemainingCount"] = *uses;
    return response;
}

Json OnProPackPurchased(CallContext& ctx, const Json& parameter) {
    const std::string instanceId = RequireId(parameter, "ItemInstanceId");
    const std::string itemId = RequireId(parameter, "ItemId");
    RequireItemId(RequireOwned(ctx, instanceId, kProPackClass), itemId);
    // The pack's contents were granted with the purchase; the balances show them to the client.
    return AzureResponse(ctx, instanceId);
}

Json LuckyWheelDropTableGet(CallContext& ctx, const Json& parameter) {
    const Json& requested = RequireList(parameter, "TableIdList", kMaxTablesPerRequest);
    std::vector<std::string> tableIds;
    for (const Json& entry : requested) tableIds.push_back(RequireId(Json{{"TableIdList", entry}}, "TableIdList"));

    Json tables = Json::array();
    std::set<std::string> answered;
    for (const std::string& tableId : tableIds) {
        const DropTable* table = ctx.seed.FindDropTable(tableId);
        if (table == nullptr || !answered.insert(tableId).second) continue;
        tables.push_back(DropTableJson(*table));
    }
    Json response = AzureResponse(ctx);
    response["DropTableList"] = std::move(tables);
    return response;
}

Json LuckyWheelGrant(CallContext& ctx, const Json& parameter) {
    const std::string tableId = RequireId(parameter, "TableId");
    const DropTable* table = LuckyTable(ctx, tableId);
    if (table == nullptr) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "not a lucky-wheel table");
    const std::optional<ItemInstance> ticket = OldestUsableTicket(ctx);
    if (!ticket) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "no lucky-spin ticket");
    const std::optional<std::string> prize = DrawFromTable(ctx, *table);
    if (!prize) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "nothing left to win");

    Json truckPrize;
    GrantFitted(ctx, *prize, &truckPrize);

    // The draw uses the spin itself, so a lost follow-up call never leaves a free spin.
    SetUses(ctx, *ticket, UsesOf(ctx, *ticket) - 1);
    PurgeExpiredAcks(ctx);
    RecordAck(ctx, ticket->instanceId);
    AddStatistic(ctx.db, ctx.playerId, kSpinCountStatistic, 1, ctx.now);

    if (!truckPrize.is_object() || truckPrize.value("truckItemId", std::string()).empty())
        truckPrize = {{"truckName", ""}, {"truckItemId", ""}, {"truckDataResponse", EmptyTruckResponse(ctx)}};
    Json response = AzureResponse(ctx, ticket->instanceId);
    response["grantItemId"] = *prize;
    response["LuckyItemDataTruckResponse"] = std::move(truckPrize);
    return response;
}

// The named ticket when the caller holds it; nullopt when it no longer exists (used up). Another player's
// instance, or one of another class, is still refused.
std::optional<ItemInstance> TicketIfStillHeld(CallContext& ctx, const std::string& instanceId) {
    try {
        return RequireOwned(ctx, instanceId, kTicketClass);
    } catch (const FunctionRefusal& refusal) {
        if (refusal.type() == FunctionErrorType::NULL_ERROR) return std::nullopt;
        throw;
    }
}

Json ModifyItemUsage(CallContext& ctx, const Json& parameter) {
    const std::string instanceId = RequireId(parameter, "ItemInstanceId");
    const std::int64_t amount = RequireWhole(parameter, "UsageAmount");
    if (amount < kMinUsageAmount || amount > kMaxUsageAmount)
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "usage amount out of range");

    std::int64_t remaining = 0;
    PurgeExpiredAcks(ctx);
    if (amount == -1 && TakeOldestAck(ctx)) {
        // The follow-up of a draw: the draw already took the use.
        if (const auto ticket = TicketIfStillHeld(ctx, instanceId)) remaining = UsesOf(ctx, *ticket);
    } else {
        const ItemInstance ticket = RequireOwned(ctx, instanceId, kTicketClass);
        remaining = SetUses(ctx, ticket, UsesOf(ctx, ticket) + amount);
    }
    Json response = AzureResponse(ctx, instanceId);
    response["RemainingUsage"] = remaining;
    return response;
}

}  // namespace

void RegisterLuckyWheelFunctions(BackendService& service) {
    service.RegisterFunction("OnLuckyWheelSpinFunction", OnLuckyWheelSpin);
    service.RegisterFunction("OnProPackPurchasedFunction", OnProPackPurchased);
    service.RegisterFunction("LuckyWheelDropTableGetFunction", LuckyWheelDropTableGet);
    service.RegisterFunction("LuckyWheelGrantFunction", LuckyWheelGrant);
    service.RegisterFunction("ModifyItemUsageFunction", ModifyItemUsage);
}

}  // namespace platform::backend::service
