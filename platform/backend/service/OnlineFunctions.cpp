// Online rooms: which truck and driver each player of a room uses and what that truck looks like, and the
// realtime hub's address with a per-player access token.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/TruckRoutines.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/HmacToken.h"

namespace platform::backend::service {
namespace {

// Bounds the request list and so the number of account, profile and item lookups that one room
// call can cause.
constexpr std::size_t kMaxRoomPlayers = 16;
// In bytes. A truck request passes this limit to its instance id check, while the room list passes
// over a player id that exceeds it.
constexpr std::size_t kMaxIdLength = 64;
// One hour in milliseconds, the unit of ctx.now; it becomes seconds only when the claim is
// written.
constexpr std::int64_t kHubTokenLifetimeMs = 60 * 60 * 1000;

// ---- Players ------------------------------------------------------------------------------------------

// The account's display name; nullopt when there is no such player.
std::optional<std::string> DisplayNameOf(CallContext& ctx, const std::string& playerId) {
    // The absence of a row is the sign of an unknown player, so callers also use this lookup as
    // their existence test.
    auto row = ctx.db.Prepare("SELECT display_name FROM players WHERE player_id = ?");
    row.Bind(1, playerId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

// A text field of a record, or "" when absent or not a text.
std::string TextOf(const Json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    // The type is tested before get, because get<std::string> throws on a number or null, and
    // these records may hold anything.
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The chosen instance when the player holds it in that class, else their first of the class, else "".
std::string ChosenInstance(const std::vector<ItemInstance>& items, const std::string& chosen, const char* itemClass) {
    // Points into items, which stays unchanged during the loop, so no copy is needed for the
    // fallback.
    const ItemInstance* first = nullptr;
    for (const ItemInstance& item : items) {
        if (item.itemClass != itemClass) continue;
        // The loop cannot stop at the first item of the class, since the chosen one may come
        // later. With trucks A and B held, choosing B returns B, while choosing an id that is not
        // held, or that is of another class, returns A.
        if (!chosen.empty() && item.instanceId == chosen) return chosen;
        if (first == nullptr) first = &item;
    }
    return first != nullptr ? first->instanceId : std::string();
}

// An instance id the request must name, where "" means none.
std::string RequireInstanceOrNone(const Json& parameter, const char* key) {
    // Called for its check alone; the value handed back comes from OptionalId.
    RequireText(parameter, key, kMaxIdLength);
    return OptionalId(parameter, key);
}

// The other player's instance of a class; nullopt for "". An id that exists nowhere is unknown; one that is
// someone else's, or of another class, is refused.
std::optional<ItemInstance> InstanceOfPlayer(CallContext& ctx, const std::string& playerId,
                                             const std::string& instanceId, const char* itemClass) {
    // An empty id is a valid answer meaning nothing chosen, so it must return before the lookup,
    // which would otherwise end in a refusal.
    if (instanceId.empty()) return std::nullopt;
    auto item = FindItem(ctx.db, playerId, instanceId);
    if (!item) {
        // FindItem looked only among this player's items, so a second query without the player
        // tells an id that does not exist from one held by somebody else. The lines after each
        // refusal count on RefuseFunction not returning, because item is dereferenced next.
        auto anywhere = ctx.db.Prepare("SELECT 1 FROM items WHERE instance_id = ?");
        anywhere.Bind(1, instanceId);
        if (!anywhere.Step()) RefuseFunction(FunctionErrorType::NULL_ERROR, "unknown item instance");
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "not that player's item");
    }
    if (item->itemClass != itemClass) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "wrong item class");
    return item;
}

// ---- Truck look ---------------------------------------------------------------------------------------

// The part that gives a truck's slot its look: the part fitted to it, else the truck's factory part as
// fitting would make it (with the truck's default colours), else none.
class TruckLook {
public:
    // Reads the truck's catalogue data once for all later Part calls. With no truck, no catalogue
    // entry or no object in it, factory_ stays {} and every factory key reads as "".
    TruckLook(CallContext& ctx, std::string playerId, std::optional<ItemInstance> truck)
        : ctx_(ctx), playerId_(std::move(playerId)), truck_(std::move(truck)) {
        if (truck_)
            if (const CatalogueItem* item = ctx_.seed.FindItem(truck_->itemId); item && item->customData.is_object())
                factory_ = item->customData;
    }

    // Looks for the part in two stages: the id stored on the truck under the slot's key, then the
    // catalogue item named by factoryKey. Leaving factoryKey out means the slot has no factory
    // part, so an unfitted slot gives nullopt.
    std::optional<ItemInstance> Part(const char* itemClass, const char* factoryKey = nullptr) const {
        if (!truck_) return std::nullopt;
        const TruckSlot* slot = SlotOfClass(itemClass);
        if (slot == nullptr) return std::nullopt;
        // A fitted id counts only while this player holds the item and it is of the expected
        // class; otherwise control falls through to the factory part, as if nothing were fitted.
        if (const std::string partId = ItemText(*truck_, slot->truckKey); !partId.empty())
            if (auto part = FindItem(ctx_.db, playerId_, partId); part && part->itemClass == itemClass) return part;
        if (factoryKey == nullptr) return std::nullopt;
        // The class is checked again here because the key comes from catalogue data, and a paint
        // key that names a horn must not yield a paint.
        const CatalogueItem* item = ctx_.seed.FindItem(TextOf(factory_, factoryKey));
        if (item == nullptr || item->itemClass != itemClass) return std::nullopt;
        // This instance is built in memory for the reply and is not written to the items table. It
        // gets no instance id, so callers should read only its item id, class and custom data.
        ItemInstance part;
        part.itemId = item->itemId;
        part.itemClass = item->itemClass;
        part.stored = false;
        part.customData = FactoryData(*item);
        return part;
    }

    const std::optional<ItemInstance>& truck() const { return truck_; }

private:
    // Dereferences truck_, so it may be called only after Part has found a truck. Paint has its
    // own builder; other parts get the truck's id and, where one can be found, a colour.
    Json FactoryData(const CatalogueItem& item) const {
        if (item.itemClass == "Paint") return PaintCustomData(truck_->instanceId, item);
        Json data = {{"Truck", truck_->instanceId}};
        std::optional<std::string> colour;
        // Rims try the truck's own default colour first. If that yields no colour, or the part is
        // not a rim, the catalogue colour of the part is used, and failing that Color is left out
        // altogether.
        if (item.itemClass == "RimFrontLine") colour = NormalizeColour(TextOf(factory_, "RimDefaultColor"));
        if (!colour) colour = CatalogueColour(item);
        if (colour) data["Color"] = *colour;
        return data;
    }

    // Held by reference, so a TruckLook must not outlive the call it was made for.
    CallContext& ctx_;
    std::string playerId_;
    std::optional<ItemInstance> truck_;
    Json factory_ = Json::object();
};

// Turns a missing part into "", which lets the look builders below keep the ItemId field in place
// for an empty slot.
std::string ItemIdOf(const std::optional<ItemInstance>& part) { return part ? part->itemId : std::string(); }

// Writes the same set of keys with or without a paint, so the shape of the reply does not depend
// on what is fitted.
Json PaintLook(const std::optional<ItemInstance>& paint) {
    Json look = Json::object();
    look["ItemId"] = ItemIdOf(paint);
    // The item stores this flag as text, while the reply carries a JSON boolean; any text other
    // than "true" gives false.
    look["IsMetallic"] = paint && ItemText(*paint, "IsMetallic") == "true";
    for (const char* key : {"FullBodyColor", "HoodColor", "RoofColor"}) look[key] = paint ? ItemText(*paint, key) : "";
    for (const char* key : {"BodySoftness", "HoodSoftness", "RoofSoftness"}) {
        const std::string text = paint ? ItemText(*paint, key) : std::string();
        // A paint that lacks a softness reports "0", but no paint at all reports "". Merging the
        // two cases would hide that difference from the reader.
        look[key] = paint && text.empty() ? std::string("0") : text;
    }
    return look;
}

// Shared by rims and vinyls; the colour is the part's own Color text, which FactoryData fills in
// for factory parts.
Json ColouredLook(const std::optional<ItemInstance>& part) {
    return {{"ItemId", ItemIdOf(part)}, {"ColorHexCode", part ? ItemText(*part, "Color") : std::string()}};
}

// A bull bar or body kit with the truck its part is bound to.
Json BoundLook(const std::optional<ItemInstance>& part, const char* dataKey) {
    return {{"ItemId", ItemIdOf(part)}, {dataKey, {{"Truck", part ? ItemText(*part, "Truck") : std::string()}}}};
}

// Paint, front rims, horn and vinyl pass a factory key and so fall back to the truck's factory
// part; accessories, bull bar and body kit show only what is fitted. Without a truck every id is
// "", yet all the keys are still present.
Json MultiplayerTruckJson(const TruckLook& look) {
    Json truck = Json::object();
    truck["ItemId"] = ItemIdOf(look.truck());
    truck["playerTruckPaintData"] = PaintLook(look.Part("Paint", "PaintId"));
    truck["rimFrontLine"] = ColouredLook(look.Part("RimFrontLine", "FrontLineId"));
    truck["AccessoryConsoleItemId"] = ItemIdOf(look.Part("AccessoryConsole"));
    truck["AccessoryWindowItemId"] = ItemIdOf(look.Part("AccessoryWindow"));
    truck["barBull"] = BoundLook(look.Part("BarBull"), "inventoryBarBullData");
    truck["windowTint"] = Json::object();
    truck["bodyKit"] = BoundLook(look.Part("BodyKit"), "inventoryBodyKitData");
    truck["HornItemId"] = ItemIdOf(look.Part("Horn", "HornId"));
    truck["playerTruckVinylData"] = ColouredLook(look.Part("Vinyl", "VinylId"));
    return truck;
}

// ---- Functions ----------------------------------------------------------------------------------------

Json MultiplayerRandomPlayerGet(CallContext& ctx, const Json& parameter) {
    // FirstIndex and ActorNumber are the room's own bookkeeping; nothing here depends on them.
    const Json& players = RequireList(parameter, "randomPlayerList", kMaxRoomPlayers);
    // The whole list is checked before any account is looked up, so one malformed entry refuses
    // the call with no partial work. A missing or null PlayFabId is not malformed: it is kept as
    // "" and skipped in the second loop.
    std::vector<std::string> playerIds;
    for (const Json& player : players) {
        if (!player.is_object()) RefuseFunction(FunctionErrorType::NULL_ERROR, "randomPlayerList holds no player");
        const auto id = player.find("PlayFabId");
        if (id != player.end() && !id->is_null() && !id->is_string())
            RefuseFunction(FunctionErrorType::NULL_ERROR, "PlayFabId is not an id");
        playerIds.push_back(id != player.end() && id->is_string() ? id->get<std::string>() : std::string());
    }

    Json instances = Json::array();
    for (const std::string& playerId : playerIds) {
        // An empty or unknown id names no account: the room may list players this service does not know.
        const std::optional<std::string> displayName =
            playerId.empty() || playerId.size() > kMaxIdLength ? std::nullopt : DisplayNameOf(ctx, playerId);
        // The reply can therefore be shorter than the request. Callers must match entries by
        // PlayFabId and not by position.
        if (!displayName) continue;
        const Json profile = GetPlayerRecord(ctx.db, playerId, "GeneralProfile");
        const std::vector<ItemInstance> items = ListItems(ctx.db, playerId);
        Json instance = Json::object();
        instance["PlayFabId"] = playerId;
        instance["DisplayName"] = *displayName;
        // The profile is written by the client and may name a truck that is no longer held, so the
        // choice is checked against the player's items.
        instance["TruckInstanceId"] = ChosenInstance(items, TextOf(profile, "SelectedTruckInstanceId"), "Truck");
        instance["CharacterInstanceId"] = ChosenInstance(items, TextOf(profile, "CharacterId"), "Character");
        instances.push_back(std::move(instance));
    }
    return {{"playerOnlineInstanceList", std::move(instances)}};
}

// Describes another player's truck and driver, so each lookup uses the requested playerId and not
// ctx.playerId.
Json MultiplayerPlayerTruckInfoGet(CallContext& ctx, const Json& parameter) {
    const std::string playerId = RequireId(parameter, "PlayFabId");
    const std::string truckId = RequireInstanceOrNone(parameter, "TruckInstanceId");
    const std::string characterId = RequireInstanceOrNone(parameter, "CharacterInstanceId");
    // Needed on its own: with both instance ids empty, no later step would notice that the player
    // does not exist.
    if (!DisplayNameOf(ctx, playerId)) RefuseFunction(FunctionErrorType::NULL_ERROR, "unknown player");
    const std::optional<ItemInstance> truck = InstanceOfPlayer(ctx, playerId, truckId, "Truck");
    const std::optional<ItemInstance> character = InstanceOfPlayer(ctx, playerId, characterId, "Character");

    Json response = Json::object();
    response["PlayFabId"] = playerId;
    response["multiplayerCharacter"] = {{"CharacterItemId", character ? character->itemId : std::string()}};
    response["multiplayerTruck"] = MultiplayerTruckJson(TruckLook(ctx, playerId, truck));
    return response;
}

// The request body is ignored. The token's subject is the caller's id from the context, so a
// request cannot ask for a token in another player's name.
Json SignalRConnectionInfoGet(CallContext& ctx, const Json&) {
    if (!ctx.config.hubEnabled) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "the hub is not available");
    Json claims = Json::object();
    claims["sub"] = ctx.playerId;
    claims["aud"] = "hub";
    // For example, at 1,000,000 ms the sum is 4,600,000 ms, giving an exp of 4600.
    claims["exp"] = (ctx.now + kHubTokenLifetimeMs) / 1000;  // seconds, as the hub checks it
    Json response = Json::object();
    response["Url"] = ctx.config.hubBaseUrl;
    // The dumped claims are the exact text that gets signed, so all claims must be set before this
    // line.
    response["AccessToken"] = crypto::SignHmacToken(ctx.service.HubSecret(), claims.dump());
    return response;
}

}  // namespace

// The handlers above are local to this file, so this registration is what makes them reachable.
// The strings are the names they are registered under and are independent of the C++ names.
void RegisterOnlineFunctions(BackendService& service) {
    service.RegisterFunction("MultiplayerRandomPlayerGetFunction", MultiplayerRandomPlayerGet);
    service.RegisterFunction("MultiplayerPlayerTruckInfoGetFunction", MultiplayerPlayerTruckInfoGet);
    service.RegisterFunction("SignalRConnectionInfoGetFunction", SignalRConnectionInfoGet);
}

}  // namespace platform::backend::service
