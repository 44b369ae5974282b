// Catalogue, stores, purchases with game currency and the inventory.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/RequestFields.h"
#include "platform/backend/service/ServiceError.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"
#include "platform/crypto/Crypto.h"

namespace platform::backend::service {
namespace {

// Each handler here checks its request first, through Require helpers that refuse on the first bad
// field, and then answers as JSON from the seed's catalogue and stores. PurchaseItem is the one
// that changes what the player has: it runs all its checks, then charges, then grants.
// StartPurchase only quotes, and the later order steps are refused, so no order is carried from
// one call to the next.
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxQuoteItems = 50;

// Turns the list into an object keyed by currency code: CM 100 and DM 5 become {"CM": 100, "DM":
// 5}. Starting from Json::object() makes an empty list come out as {} and not null.
Json CurrencyTable(const std::vector<CurrencyAmount>& amounts) {
    Json table = Json::object();
    for (const CurrencyAmount& amount : amounts) table[amount.code] = amount.amount;
    return table;
}

Json CatalogueItemJson(const CatalogueItem& item) {
    Json json = Json::object();
    json["ItemId"] = item.itemId;
    json["ItemClass"] = item.itemClass;
    json["DisplayName"] = item.displayName;
    // Sent as a string holding JSON, not as a nested object, so the reader has to parse it a
    // second time. The key is left out when there is no custom data.
    if (!item.customData.is_null()) json["CustomData"] = item.customData.dump();
    json["ImageUrl"] = item.imageUrl;
    if (item.bundle)
        json["Bundle"] = {{"ItemIds", item.bundle->itemIds},
                          {"Currencies", CurrencyTable(item.bundle->currencies)},
                          {"DropTableIds", item.bundle->dropTableIds}};
    return json;
}

Json StoreItemJson(const StoreItem& item) { return {{"ItemId", item.itemId}, {"Prices", CurrencyTable(item.prices)}}; }

void RequireCatalogueVersion(CallContext& ctx, const Json& body) {
    const std::string version = RequireString(body, "CatalogueVersion", kMaxIdLength);
    if (version != ctx.config.catalogueVersion) Refuse(ErrorCode::InvalidCatalogueVersion, "unknown catalogue version");
}

// The reference points into the seed, so it must not outlive it. An empty id is refused without a
// lookup, which is how a purchase that names no store ends.
const Store& RequireStore(CallContext& ctx, const std::string& storeId) {
    const Store* store = storeId.empty() ? nullptr : ctx.seed.FindStore(storeId);
    if (store == nullptr) Refuse(ErrorCode::StoreNotFound, "unknown store");
    return *store;
}

const StoreItem& RequireStoreItem(const Store& store, const std::string& itemId) {
    const StoreItem* item = store.Find(itemId);
    if (item == nullptr) Refuse(ErrorCode::ItemNotFound, "the item is not in that store");
    return *item;
}

// A timed offer (an offer whose custom data runs out by time) sells for game currency only before its last
// date and, when the player was given a window at login, before that window ends. Receipts ignore this: a
// player who paid real money always gets the offer.
bool TimedOfferIsOver(CallContext& ctx, const CatalogueItem& item) {
    const Json& data = item.customData;
    // Custom data may be null or another kind of value, so its type is tested before any key is
    // looked up. Without a ConsumableType the item is not a timed offer and never runs out here.
    if (!data.is_object() || !data.contains("ConsumableType")) return false;
    if (seed_rules::EnumIs(data["ConsumableType"], "None", 0)) return false;
    // The last date itself is already too late: with a last date of 1000 ms, the offer sells at
    // 999 and is over at 1000. A missing or zero date sets no limit, and the player's own window
    // is still checked below.
    if (const auto last = data.find("LastConsumeDate"); last != data.end() && !IsZeroJovTime(*last))
        if (ctx.now >= JovTimeMs(*last)) return true;

    const Json profile = GetReadOnlyRecord(ctx.db, ctx.playerId, "ProfileBundle");
    if (!profile.contains("profileBundleDataList")) return false;
    const Json& windows = profile["profileBundleDataList"];
    if (!windows.is_array()) return false;
    for (const Json& window : windows) {
        // An entry without a BundleId yields null, which never equals the item's id, so it is
        // skipped like one for another item.
        if (!window.is_object() || window.value("BundleId", Json()) != item.itemId) continue;
        const auto until = window.find("AvailableTime");
        // The first window for this item decides and later ones are not read. A window with no
        // end, or a zero one, leaves the offer open.
        return until != window.end() && !IsZeroJovTime(*until) && ctx.now >= JovTimeMs(*until);
    }
    return false;
}

Json GetCatalogItems(CallContext& ctx, const Json& body) {
    RequireCatalogueVersion(ctx, body);
    Json items = Json::array();
    for (const CatalogueItem& item : ctx.seed.catalogue) items.push_back(CatalogueItemJson(item));
    return {{"Items", std::move(items)}};
}

Json GetStoreItems(CallContext& ctx, const Json& body) {
    RequireCatalogueVersion(ctx, body);
    const Store& store = RequireStore(ctx, RequireString(body, "StoreId", kMaxIdLength));
    Json items = Json::array();
    for (const StoreItem& item : store.items) items.push_back(StoreItemJson(item));
    return {{"Items", std::move(items)}};
}

Json PurchaseItem(CallContext& ctx, const Json& body) {
    const std::string itemId = RequireString(body, "ItemId", kMaxIdLength);
    const std::string currency = RequireString(body, "Currency", kMaxIdLength);
    const std::int64_t price = RequireInt(body, "Price", 0, UINT32_MAX);
    RequireCatalogueVersion(ctx, body);
    const Store& store = RequireStore(ctx, OptionalString(body, "StoreId", kMaxIdLength).value_or(""));
    const StoreItem& storeItem = RequireStoreItem(store, itemId);
    const CatalogueItem* item = ctx.seed.FindItem(itemId);
    // A store entry does not prove that the catalogue has the item, and the pointer is
    // dereferenced below.
    if (item == nullptr) Refuse(ErrorCode::ItemNotFound, "the item is not in the catalogue");
    // Real money goes through the platform store and a receipt, never through this call.
    if (!seed_rules::IsGameCurrency(currency)) Refuse(ErrorCode::InvalidParams, "Currency must be CM, DM or TC");

    const CurrencyAmount* storePrice = nullptr;
    for (const CurrencyAmount& entry : storeItem.prices)
        if (entry.code == currency) {
            storePrice = &entry;
            break;
        }
    if (storePrice == nullptr) Refuse(ErrorCode::WrongPrice, "the item has no price in that currency");
    // The client's price serves only as a check that the player saw the current one: if the store
    // asks 100 and the request says 90, the purchase is refused, not charged at either price.
    if (storePrice->amount != price) Refuse(ErrorCode::WrongPrice, "the price is not the store's");
    // This and the offer check come before Charge, so a refusal here leaves the balance untouched.
    if (GrantsOnlyOwnedUniques(ctx, itemId)) Refuse(ErrorCode::NotAllowed, "already owned");
    if (TimedOfferIsOver(ctx, *item)) Refuse(ErrorCode::NotAllowed, "the offer is over");

    // The store's price is charged, never the amount the client sent.
    if (!Charge(ctx, currency, storePrice->amount)) Refuse(ErrorCode::InsufficientFunds, "insufficient " + currency);
    // The player has paid but holds nothing yet, so the charge and the grant must stay in the same
    // transaction. A hook that throws here exercises exactly that gap.
    ctx.db.FaultPoint("after-charge");
    return {{"Items", ItemInstanceListJson(Grant(ctx, itemId))}};
}

// The request body is ignored: the player comes from the call's context, so a request cannot ask
// for someone else's inventory.
Json GetUserInventory(CallContext& ctx, const Json&) {
    return {{"Items", ItemInstanceListJson(ListItems(ctx.db, ctx.playerId))}, {"Balances", Balances(ctx)}};
}

// A quote at the store's prices; nothing is charged or reserved.
Json StartPurchase(CallContext& ctx, const Json& body) {
    const Store& store = RequireStore(ctx, RequireString(body, "StoreId", kMaxIdLength));
    const Json& requested = Field(body, "Items");
    if (!requested.is_array()) Refuse(ErrorCode::InvalidParams, "Items must be a list");
    // Checked before the loop to bound its work: 50 entries pass, 51 are refused. An empty list
    // passes and gives an empty quote.
    if (requested.size() > kMaxQuoteItems) Refuse(ErrorCode::InvalidParams, "Items has too many entries");
    Json items = Json::array();
    for (const Json& entry : requested) {
        if (!entry.is_object()) Refuse(ErrorCode::InvalidParams, "Items must hold objects");
        const std::string itemId = RequireString(entry, "ItemId", kMaxIdLength);
        // Called only for its range check. The quantity is not in the answer, so the quoted prices
        // are for a single unit, and an item listed twice is quoted twice.
        OptionalInt(entry, "Quantity", 1, kMaxBalance);
        items.push_back(StoreItemJson(RequireStoreItem(store, itemId)));
    }
    // The id is freshly random and is not stored here, so it cannot be used to look the quote up
    // again.
    return {{"OrderId", crypto::RandomHexId(16)}, {"Items", std::move(items)}};
}

Json NotSupported(CallContext&, const Json&) {
    Refuse(ErrorCode::NotSupported, "orders are not supported; purchases complete in one call");
}

}  // namespace

// PayForPurchase and ConfirmPurchase are registered too, so that a client trying to go on from a
// quote gets the NotSupported refusal with its explanation.
void RegisterEconomyCalls(BackendService& service) {
    service.Register("GetCatalogItems", {GetCatalogItems, true});
    service.Register("GetStoreItems", {GetStoreItems, true});
    service.Register("PurchaseItem", {PurchaseItem, true});
    service.Register("GetUserInventory", {GetUserInventory, true});
    service.Register("StartPurchase", {StartPurchase, true});
    service.Register("PayForPurchase", {NotSupported, true});
    service.Register("ConfirmPurchase", {NotSupported, true});
}

}  // namespace platform::backend::service
