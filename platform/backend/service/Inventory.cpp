/*
 * Keeps a player's balances and item instances in the database and turns catalogue items into
 * grants. A grant walks the catalogue recursively: an item may credit currencies, store an
 * instance, open its bundled contents or draw from drop tables, and each content or prize goes
 * through the same steps one level deeper. Ownership is read from the database as the walk
 * proceeds, so earlier grants affect later draws and unique checks. Faults are thrown, possibly
 * after some rows were written, and the call's transaction has to undo those.
 */
#include "platform/backend/service/Inventory.h"

#include <algorithm>
#include <stdexcept>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"
#include "platform/crypto/Crypto.h"

namespace platform::backend::service {
namespace {

// Each code here must also pass RequireCode, or Balances throws.
constexpr const char* kCodes[] = {"CM", "DM", "TC"};

// Bundles are at most three deep by the seed checks; this only stops a seed that slipped past them.
constexpr int kMaxGrantDepth = 8;

void RequireCode(std::string_view code) {
    if (!seed_rules::IsGameCurrency(code)) throw std::invalid_argument("not a balance code");
}

void RequireAmount(std::int64_t amount) {
    if (amount < 0) throw std::invalid_argument("negative amount");
}

// Grants use this strict lookup, while CollectUniques lets an unknown item pass as holding no
// uniques.
const CatalogueItem& RequireItem(const SeedContent& seed, std::string_view itemId) {
    const CatalogueItem* item = seed.FindItem(itemId);
    if (item == nullptr) throw std::invalid_argument("the item is not in the catalogue");
    return *item;
}

// The column numbers follow the order of kInstanceColumns, so the two must change together. The
// row must already have been stepped to.
ItemInstance ReadInstance(Statement& row) {
    ItemInstance instance;
    instance.instanceId = row.Text(0);
    instance.itemId = row.Text(1);
    instance.itemClass = row.Text(2);
    instance.displayName = row.Text(3);
    instance.customData = Json::parse(row.Text(4), nullptr, false);
    // Stored by this service as an object of texts; anything else reads as no custom data.
    if (!instance.customData.is_object()) instance.customData = Json::object();
    instance.parentInstanceId = row.Text(5);
    instance.grantedAt = row.Int(6);
    return instance;
}

// Ends with a space and has no WHERE clause; each query appends its own.
constexpr const char* kInstanceColumns =
    "SELECT instance_id, item_id, item_class, display_name, custom_data, parent_instance_id, created_at FROM items ";

// A ticket's uses: the catalogue's "UsageCount" when it is a positive whole number (or such a text), else 1.
std::int64_t UsageCount(const CatalogueItem& item) {
    if (!item.customData.is_object()) return 1;
    const auto it = item.customData.find("UsageCount");
    if (it == item.customData.end()) return 1;
    // Staying at 0 sends a value that is neither an integer nor a text, such as 2.5 or true, to
    // the fallback of 1 at the end.
    std::int64_t count = 0;
    if (it->is_number_integer()) {
        count = it->get<std::int64_t>();
    } else if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        // Nine digits at most keep std::stoll from overflowing, and the digit check excludes signs
        // and spaces.
        if (text.empty() || text.size() > 9 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 1;
        count = std::stoll(text);
    }
    return count >= 1 && count <= kMaxBalance ? count : 1;
}

// Filters before calling Credit, which would throw on a code that is not a balance or on a
// negative amount. Such entries are passed over and the rest of the bundle is still credited.
void CreditBundle(CallContext& ctx, const CatalogueBundle& bundle) {
    for (const CurrencyAmount& currency : bundle.currencies)
        if (seed_rules::IsGameCurrency(currency.code) && currency.amount > 0)
            Credit(ctx, currency.code, currency.amount);
}

void Append(std::vector<ItemInstance>& to, std::vector<ItemInstance> from) {
    for (auto& instance : from) to.push_back(std::move(instance));
}

// Declared ahead because GrantDraws and GrantContents call GrantAt, which calls them in turn.
std::vector<ItemInstance> GrantAt(CallContext& ctx, std::string_view itemId, const std::string& parent, int depth);

std::vector<ItemInstance> GrantDraws(CallContext& ctx, const CatalogueBundle& bundle, const std::string& parent,
                                     int depth) {
    std::vector<ItemInstance> granted;
    for (const std::string& tableId : bundle.dropTableIds) {
        const DropTable* table = ctx.seed.FindDropTable(tableId);
        if (table == nullptr) throw std::invalid_argument("a bundled drop table is not in the seed");
        // Each prize is granted before the next table is drawn, so a unique item won from the
        // first table is already owned when the second one filters its entries. A table with
        // nothing left adds no record.
        if (auto drawn = DrawFromTable(ctx, *table)) Append(granted, GrantAt(ctx, *drawn, parent, depth + 1));
    }
    return granted;
}

// The returned records cover the items only; the currencies credited here show up in the balances.
std::vector<ItemInstance> GrantContents(CallContext& ctx, const CatalogueBundle& bundle, const std::string& parent,
                                        int depth) {
    std::vector<ItemInstance> granted;
    for (const std::string& content : bundle.itemIds) Append(granted, GrantAt(ctx, content, parent, depth + 1));
    CreditBundle(ctx, bundle);
    return granted;
}

// The order of the cases matters, since the first match decides what is granted. Containers and
// draws pass `parent` on unchanged, so their contents hang on the outer instance; only a stored
// item becomes the parent of its own contents.
std::vector<ItemInstance> GrantAt(CallContext& ctx, std::string_view itemId, const std::string& parent, int depth) {
    // Grant starts at depth 0, so depths 0 to 8 are allowed and 9 throws. This also ends a bundle
    // that contains itself.
    if (depth > kMaxGrantDepth) throw std::logic_error("bundles nest too deep");
    const CatalogueItem& item = RequireItem(ctx.seed, itemId);

    if (seed_rules::IsCurrencyClass(item.itemClass)) {
        if (item.bundle) CreditBundle(ctx, *item.bundle);
        // The client reads the amount from the pack's record, so it is answered with a fresh id but not kept.
        ItemInstance pack;
        pack.instanceId = crypto::RandomHexId(16);
        pack.itemId = item.itemId;
        pack.itemClass = item.itemClass;
        pack.displayName = item.displayName;
        pack.parentInstanceId = parent;
        pack.grantedAt = ctx.now;
        // The id of this record matches no row in items, so FindItem and ListItems will not return
        // it.
        pack.stored = false;
        return {pack};
    }
    if (item.itemClass == "Bundle") {
        if (!item.bundle) return {};
        // Contents go before draws, so a unique item handed over by the contents is already left
        // out when the tables are drawn.
        std::vector<ItemInstance> granted = GrantContents(ctx, *item.bundle, parent, depth);
        Append(granted, GrantDraws(ctx, *item.bundle, parent, depth));
        return granted;
    }
    // Comes before the unique check and the insert: the item only stands for its draws and is not
    // stored itself.
    if (item.bundle && !item.bundle->dropTableIds.empty()) return GrantDraws(ctx, *item.bundle, parent, depth);
    // Returns before the contents are reached, so a repeated unique item gives neither its bundled
    // items nor its currencies.
    if (ctx.seed.IsUniqueClass(item.itemClass) && OwnsItem(ctx.db, ctx.playerId, item.itemId)) return {};

    Json customData = Json::object();
    // Stored as a text because InsertItem refuses other values; a count of 3 is kept as "3", which
    // StoredUses reads back.
    if (item.itemClass == "LuckyWheelSpin") customData["RemainingCount"] = std::to_string(UsageCount(item));
    // The item is inserted before its contents because they need its new instance id as their
    // parent.
    std::vector<ItemInstance> granted{
        InsertItem(ctx, ctx.playerId, item.itemId, item.itemClass, item.displayName, customData, parent)};
    // GrantContents finishes before Append grows the vector, so the reference to the first
    // record's id stays valid while it is in use.
    if (item.bundle) Append(granted, GrantContents(ctx, *item.bundle, granted.front().instanceId, depth));
    return granted;
}

// The unique items a grant of the item would give (a "Bundle" by its contents), gathered into `out`.
void CollectUniques(const SeedContent& seed, std::string_view itemId, int depth, std::vector<std::string>& out) {
    if (depth > kMaxGrantDepth) throw std::logic_error("bundles nest too deep");
    const CatalogueItem* item = seed.FindItem(itemId);
    if (item == nullptr) return;
    if (item->itemClass == "Bundle") {
        // Only the listed items are followed; a container's drop tables are not looked at, since
        // their outcome is not known before the draw.
        if (item->bundle)
            for (const std::string& content : item->bundle->itemIds) CollectUniques(seed, content, depth + 1, out);
        return;
    }
    // The same item may be added twice, which merely repeats an ownership check in
    // GrantsOnlyOwnedUniques.
    if (seed.IsUniqueClass(item->itemClass)) out.push_back(item->itemId);
}

}  // namespace

// ---- Balances -------------------------------------------------------------------------------------------

Json Balances(CallContext& ctx) {
    Json balances = Json::object();
    for (const char* code : kCodes) balances[code] = Balance(ctx, code);
    return balances;
}

std::int64_t Balance(CallContext& ctx, std::string_view code) {
    RequireCode(code);
    auto row = ctx.db.Prepare("SELECT amount FROM balances WHERE player_id = ? AND code = ?");
    row.BindAll(ctx.playerId, code);
    // A player without a row for the code has 0; the first Credit above zero creates the row.
    return row.Step() ? row.Int(0) : 0;
}

void Credit(CallContext& ctx, std::string_view code, std::int64_t amount) {
    RequireCode(code);
    RequireAmount(amount);
    if (amount == 0) return;
    // Capping first keeps the SQL sum small: at most 2147483647 + 2147483647 = 4294967294, far
    // within 64 bits. It also bounds a first insert, where the MIN does not apply. The number in
    // the SQL must stay equal to kMaxBalance.
    const std::int64_t capped = std::min(amount, kMaxBalance);
    ctx.db
        .Prepare(
            "INSERT INTO balances(player_id, code, amount) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id, code) DO UPDATE SET amount = MIN(amount + excluded.amount, 2147483647)")
        .BindAll(ctx.playerId, code, capped)
        .Run();
}

bool Charge(CallContext& ctx, std::string_view code, std::int64_t amount) {
    RequireCode(code);
    RequireAmount(amount);
    // Without this, a free charge would fail for a player who has no balance row, because the
    // update would match nothing.
    if (amount == 0) return true;
    // The check and the subtraction are one statement. Charging 80 from 50 matches no row and
    // leaves 50; charging 50 from 50 leaves 0.
    ctx.db.Prepare("UPDATE balances SET amount = amount - ? WHERE player_id = ? AND code = ? AND amount >= ?")
        .BindAll(amount, ctx.playerId, code, amount)
        .Run();
    // Must directly follow the update, as it reads that statement's count of changed rows.
    return ctx.db.Changes() == 1;
}

// With a balance of 30, a fine of 50 takes 30 and returns 30; with a balance of 0 nothing is
// charged.
std::int64_t ChargeUpTo(CallContext& ctx, std::string_view code, std::int64_t amount) {
    RequireAmount(amount);
    const std::int64_t taken = std::min(amount, Balance(ctx, code));
    // The amount was just limited to the balance, so a failed charge means the balance moved
    // between the two statements. That is thrown as a fault, not reported as a smaller amount.
    if (taken > 0 && !Charge(ctx, code, taken)) throw StorageError("a balance changed while it was charged");
    return taken;
}

// ---- Item instances ---------------------------------------------------------------------------------------

ItemInstance InsertItem(CallContext& ctx, const std::string& playerId, const std::string& itemId,
                        const std::string& itemClass, const std::string& displayName, const Json& customData,
                        const std::string& parentInstanceId) {
    // Both checks run before anything is written. Readers such as ItemText expect an object of
    // texts and would read another value as absent.
    if (!customData.is_object()) throw std::invalid_argument("item custom data must be an object");
    for (const auto& [key, value] : customData.items())
        if (!value.is_string()) throw std::invalid_argument("item custom data holds texts only");
    ItemInstance instance;
    instance.instanceId = crypto::RandomHexId(16);
    instance.itemId = itemId;
    instance.itemClass = itemClass;
    instance.displayName = displayName;
    instance.customData = customData;
    instance.parentInstanceId = parentInstanceId;
    instance.grantedAt = ctx.now;
    // The row goes to the `playerId` argument, which need not be the caller, while the time comes
    // from the call.
    ctx.db
        .Prepare(
            "INSERT INTO items(instance_id, player_id, item_id, item_class, display_name, custom_data, "
            "parent_instance_id, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .BindAll(instance.instanceId, playerId, itemId, itemClass, displayName, customData.dump(), parentInstanceId,
                 ctx.now)
        .Run();
    return instance;
}

std::vector<ItemInstance> ListItems(Database& db, const std::string& playerId) {
    // Instances stamped with the same time cannot be ordered by created_at alone, so rowid breaks
    // the tie. OldestUsableTicket relies on this order to spend the oldest ticket first.
    auto rows = db.Prepare(std::string(kInstanceColumns) + "WHERE player_id = ? ORDER BY created_at, rowid");
    rows.Bind(1, playerId);
    std::vector<ItemInstance> instances;
    while (rows.Step()) instances.push_back(ReadInstance(rows));
    return instances;
}

// Another player's instance gives nullopt just like an unknown id; RequireOwned looks up the owner
// separately to tell them apart.
std::optional<ItemInstance> FindItem(Database& db, const std::string& playerId, std::string_view instanceId) {
    auto row = db.Prepare(std::string(kInstanceColumns) + "WHERE player_id = ? AND instance_id = ?");
    row.BindAll(playerId, instanceId);
    if (!row.Step()) return std::nullopt;
    return ReadInstance(row);
}

// Matches the catalogue id, not an instance id, and also sees instances inserted earlier in the
// same call.
bool OwnsItem(Database& db, const std::string& playerId, std::string_view itemId) {
    auto row = db.Prepare("SELECT 1 FROM items WHERE player_id = ? AND item_id = ? LIMIT 1");
    row.BindAll(playerId, itemId);
    return row.Step();
}

Json ItemInstanceJson(const ItemInstance& instance) {
    Json json = Json::object();
    json["ItemId"] = instance.itemId;
    json["ItemInstanceId"] = instance.instanceId;
    json["ItemClass"] = instance.itemClass;
    json["DisplayName"] = instance.displayName;
    if (instance.customData.is_object() && !instance.customData.empty()) json["CustomData"] = instance.customData;
    // Written even when empty, so "" tells the client that the instance came inside no other.
    json["ParentInstanceId"] = instance.parentInstanceId;
    json["GrantedAt"] = IsoUtc(instance.grantedAt);
    return json;
}

Json ItemInstanceListJson(const std::vector<ItemInstance>& instances) {
    Json list = Json::array();
    for (const ItemInstance& instance : instances) list.push_back(ItemInstanceJson(instance));
    return list;
}

// ---- Grants -----------------------------------------------------------------------------------------------

std::vector<ItemInstance> Grant(CallContext& ctx, std::string_view itemId, const std::string& parentInstanceId) {
    return GrantAt(ctx, itemId, parentInstanceId, 0);
}

bool GrantsOnlyOwnedUniques(CallContext& ctx, std::string_view itemId) {
    std::vector<std::string> uniques;
    CollectUniques(ctx.seed, itemId, 0, uniques);
    // std::all_of is true for an empty list, so without this line currencies and ordinary items
    // would count as already owned and drop out of every draw.
    if (uniques.empty()) return false;
    // One missing unique is enough to make the grant worthwhile: a bundle of two uniques with one
    // held gives false, and GrantAt then skips the held one.
    return std::all_of(uniques.begin(), uniques.end(),
                       [&](const std::string& unique) { return OwnsItem(ctx.db, ctx.playerId, unique); });
}

// Walks the remaining weights until the drawn number falls inside one. With weights 5, 3 and 2 the
// total is 10; a pick of 6 passes the first entry, becomes 1 and lands in the second.
std::optional<std::string> DrawFromTable(CallContext& ctx, const DropTable& table) {
    std::vector<const DropEntry*> candidates;
    std::uint64_t total = 0;
    for (const DropEntry& entry : table.entries) {
        // Entries left out add nothing to the total, so the others' chances grow in proportion. If
        // the 3 of 5, 3 and 2 goes, the rest are drawn at 5 and 2 out of 7.
        if (entry.weight <= 0 || GrantsOnlyOwnedUniques(ctx, entry.itemId)) continue;
        candidates.push_back(&entry);
        total += static_cast<std::uint64_t>(entry.weight);
    }
    // Kept entries have positive weights, so past this point the total is at least 1.
    if (candidates.empty()) return std::nullopt;
    std::uint64_t pick = ctx.service.draws().Below(total);
    for (const DropEntry* entry : candidates) {
        const auto weight = static_cast<std::uint64_t>(entry->weight);
        if (pick < weight) return entry->itemId;
        pick -= weight;
    }
    // A pick below the total always returns inside the loop; this line gives the function a result
    // for any other pick.
    return candidates.back()->itemId;
}

}  // namespace platform::backend::service
