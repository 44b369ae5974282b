// The truck functions: upgrades, stance, equipping and buying parts, and the set-up of a bought truck.
#include <cmath>
#include <map>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/TruckRoutines.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"

namespace platform::backend::service {
namespace {

// In this code kNull answers requests that are malformed or name an unknown catalogue item, and
// kNotAllowed answers readable requests that a rule turns down.
constexpr FunctionErrorType kNull = FunctionErrorType::NULL_ERROR;
constexpr FunctionErrorType kNotAllowed = FunctionErrorType::NOT_ALLOWED;

// Stance values within this much of a range's ends count as inside it (the screen's slider works in floats).
constexpr double kStanceTolerance = 1e-4;
// Both ends are allowed, so 0 and 10 pass. Unlike the stance values, softness gets no tolerance.
constexpr double kMaxSoftness = 10.0;
// A session ticket is far shorter; anything longer is not one.
constexpr std::size_t kMaxTicketLength = 1024;

// Gives null both for an absent key and for a record that is not an object, so lookups can be
// chained without checks between them: if "jovCurrency" is missing, asking that result for
// "Amount" is simply null again. The result is a reference into the record, which therefore has to
// outlive it.
const Json& Member(const Json& record, const char* key) {
    static const Json kNullJson = nullptr;
    if (!record.is_object()) return kNullJson;
    const auto it = record.find(key);
    return it == record.end() ? kNullJson : *it;
}

// Returns the truck by value. Edits to its customData stay in memory until SaveData writes them.
ItemInstance OwnedTruck(CallContext& ctx, const Json& parameter) {
    return RequireOwned(ctx, RequireId(parameter, "ItemInstanceId"), "Truck");
}

// A slot's list in a cart request. The game always sends all fifteen, so an absent one reads as empty; the
// answer holds one part per slot, so a list may hold one entry at most.
const Json& SlotList(const Json& cart, const char* key) {
    // Static because the function returns a reference, which must remain valid after the call.
    static const Json kEmpty = Json::array();
    const Json& list = Member(cart, key);
    if (list.is_null()) return kEmpty;
    if (!list.is_array()) RefuseFunction(kNull, std::string(key) + " is not a list");
    if (list.size() > 1) RefuseFunction(kNotAllowed, std::string(key) + " holds more than one part");
    return list;
}

// The list must not be empty, since front() on an empty array is undefined. Both callers skip
// empty lists first.
const Json& Entry(const Json& list, const char* key) {
    const Json& entry = list.front();
    if (!entry.is_object()) RefuseFunction(kNull, std::string(key) + " entry is not a record");
    return entry;
}

// A colour the request may leave out (absent, null or ""); anything else must be "RRGGBB".
std::optional<std::string> OptionalColour(const Json& entry, const char* key) {
    const Json& value = Member(entry, key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) RefuseFunction(kNull, std::string(key) + " is not a colour");
    if (value.get_ref<const std::string&>().empty()) return std::nullopt;
    auto colour = NormalizeColour(value.get_ref<const std::string&>());
    if (!colour) RefuseFunction(kNull, std::string(key) + " is not a colour");
    return colour;
}

// An invariant decimal text in its shortest form: no leading zeros, no trailing fraction zeros, no "-0".
std::string NormalizedDecimal(std::string_view text) {
    // Expects text that ParseInvariantDecimal has accepted and checks nothing itself. For
    // "-007.500" the sign is set aside, "007" shrinks to "7" and "500" to "5", giving "-7.5". For
    // "3.000" the fraction vanishes and the point with it, giving "3".
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    // Without a point the position is npos, and substr then takes the whole text.
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    std::string result(whole);
    if (!fraction.empty()) result += "." + std::string(fraction);
    // The sign comes back only for a non-zero result, so "-0.00" ends as "0" and compares equal to
    // a plain zero.
    if (negative && result != "0") result.insert(0, "-");
    return result;
}

// The number serves range checks, while the text is what gets stored and compared, so no value
// changes through float formatting.
struct DecimalText {
    double value;
    std::string text;  // normalised
};

// Only a JSON string is accepted. A bare number is refused with the same message as an absent
// field.
DecimalText RequireDecimal(const Json& record, const char* key) {
    const Json& value = Member(record, key);
    if (!value.is_string()) RefuseFunction(kNull, std::string(key) + " is missing");
    const auto parsed = ParseInvariantDecimal(value.get_ref<const std::string&>());
    if (!parsed) RefuseFunction(kNull, std::string(key) + " is not an invariant decimal");
    return {*parsed, NormalizedDecimal(value.get_ref<const std::string&>())};
}

// Absent, null and empty all mean that no softness was chosen. Otherwise the normalised text is
// returned, so "2.50" is kept as "2.5".
std::optional<std::string> OptionalSoftness(const Json& entry, const char* key) {
    const Json& value = Member(entry, key);
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return std::nullopt;
    const DecimalText softness = RequireDecimal(entry, key);
    if (softness.value < 0 || softness.value > kMaxSoftness)
        RefuseFunction(kNotAllowed, std::string(key) + " is outside 0 to 10");
    return softness.text;
}

// A price the game wrote as a JovCurrency record: {CurrencyCode (member name or number), Amount}.
CurrencyAmount RequirePrice(const Json& entry) {
    const Json& price = RequireRecord(entry, "JovCurrency");
    static constexpr const char* kCodes[] = {"None", "CM", "DM", "TC", "RM"};
    // The result indexes kCodes, so both lists must keep the same order: "CM" is position 1 in
    // each. Codes such as "RM" can be read here, but CheckPurchase goes on only when the code
    // equals the store's own.
    const int code = RequireEnum(price, "CurrencyCode", {"None", "CM", "DM", "TC", "RM"});
    return {kCodes[code], RequireWhole(price, "Amount")};
}

// With a range of 0 to 1, -0.00005 passes and -0.001 does not. The value is only tested, not moved
// to the end of the range.
bool InRange(double value, double low, double high) {
    return value >= low - kStanceTolerance && value <= high + kStanceTolerance;
}

// One matching row is enough, so the query stops at the first.
bool OwnsClass(CallContext& ctx, std::string_view itemClass) {
    auto row = ctx.db.Prepare("SELECT 1 FROM items WHERE player_id = ? AND item_class = ? LIMIT 1");
    row.BindAll(ctx.playerId, itemClass);
    return row.Step();
}

void SaveData(CallContext& ctx, ItemInstance& item) { UpdateItemData(ctx, item.instanceId, item.customData); }

// ---- Upgrades -------------------------------------------------------------------------------------------

struct UpgradeKind {
    const char* function;
    // Where the truck's custom data keeps the current level. Upgrade writes it as text and reads
    // it as a number through TruckData.
    const char* levelKey;
    // This key and the next are looked up in the TruckUpgradeRule title record: the highest level,
    // and the list of prices per level.
    const char* maxKey;
    const char* listKey;
};

constexpr UpgradeKind kUpgrades[] = {
    {"TruckEngineUpgradeFunction", "EngineLevel", "MaxUpgradeEngine", "UpgradeEngineList"},
    {"TruckTurboUpgradeFunction", "TurboLevel", "MaxUpgradeTurbo", "UpgradeTurboList"},
    {"TruckTireUpgradeFunction", "TireLevel", "MaxUpgradeTire", "UpgradeTireList"},
    {"TruckGearboxUpgradeFunction", "GearboxLevel", "MaxUpgradeGearbox", "UpgradeGearboxList"},
    {"TruckSuspensionUpgradeFunction", "SuspensionLevel", "MaxUpgradeSuspension", "UpgradeSuspensionList"},
    // The garage shows this one as the fuel tank.
    {"TruckNitroUpgradeFunction", "NitroLevel", "MaxUpgradeNitro", "UpgradeNitroList"},
};

// The price of reaching `level`: the first rule entry with that Level, when it is in a game currency.
std::optional<CurrencyAmount> UpgradePrice(const Json& rule, const UpgradeKind& kind, std::int64_t level) {
    // An empty result means the level cannot be bought, and Upgrade then refuses. It does not mean
    // the level is free; an explicit Amount of 0 is still a price.
    const Json& list = Member(rule, kind.listKey);
    if (!list.is_array()) return std::nullopt;
    for (const Json& entry : list) {
        const Json& entryLevel = Member(entry, "Level");
        // An entry whose Level is missing or not an integer is passed over. Once a Level matches,
        // that entry decides: if its price is unusable, later entries for the same level are not
        // tried.
        if (!entryLevel.is_number_integer() || entryLevel.get<std::int64_t>() != level) continue;
        const Json& price = Member(entry, "jovCurrency");
        const Json& amount = Member(price, "Amount");
        if (!amount.is_number_integer() || amount.get<std::int64_t>() < 0 || amount.get<std::int64_t>() > kMaxBalance)
            return std::nullopt;
        const Json& code = Member(price, "CurrencyCode");
        // Tries the three game currencies by name or by number. A code that matches none of them,
        // such as real money, leaves the level without a price.
        for (const auto& [name, number] : {std::pair{"CM", 1}, std::pair{"DM", 2}, std::pair{"TC", 3}})
            if (seed_rules::EnumIs(code, name, number)) return CurrencyAmount{name, amount.get<std::int64_t>()};
        return std::nullopt;
    }
    return std::nullopt;
}

// Raises one part of the truck by a single level. With level 2 and a maximum of 5, the price
// listed for Level 3 is charged and "3" is stored. The request cannot choose the level, which
// comes from the stored truck.
Json Upgrade(CallContext& ctx, const Json& parameter, const UpgradeKind& kind) {
    ItemInstance truck = OwnedTruck(ctx, parameter);
    const Json rule = TitleRecord(ctx, "TruckUpgradeRule");
    const Json& maxLevel = Member(rule, kind.maxKey);
    // A missing or non-integer maximum counts as 0, so a truck at level 0 or above is refused and
    // not upgraded without limit.
    const std::int64_t max = maxLevel.is_number_integer() ? maxLevel.get<std::int64_t>() : 0;
    const std::int64_t level = TruckData(truck)[kind.levelKey].get<std::int64_t>();
    if (level >= max) RefuseFunction(kNotAllowed, "already at the highest level");
    const auto price = UpgradePrice(rule, kind, level + 1);
    if (!price) RefuseFunction(kNotAllowed, "no price for the next level");
    // Charged before the level is changed, so a refusal for lack of funds leaves the truck as it
    // was.
    ChargeOrRefuse(ctx, price->code, price->amount);
    truck.customData[kind.levelKey] = std::to_string(level + 1);
    SaveData(ctx, truck);
    return TruckResponse(ctx, truck, {});
}

// ---- Stance ---------------------------------------------------------------------------------------------

Json StanceChanged(CallContext& ctx, const Json& parameter) {
    const DecimalText height = RequireDecimal(parameter, "TuningStanceHeight");
    const DecimalText camber = RequireDecimal(parameter, "TuningStanceCamber");
    ItemInstance truck = OwnedTruck(ctx, parameter);
    const BackendConfig& config = ctx.config;
    if (!InRange(height.value, config.stanceHeightMin, config.stanceHeightMax))
        RefuseFunction(kNotAllowed, "stance height out of range");
    if (!InRange(camber.value, config.stanceCamberMin, config.stanceCamberMax))
        RefuseFunction(kNotAllowed, "stance camber out of range");
    if (config.stanceRequiresProPack && !OwnsClass(ctx, "ProPack")) RefuseFunction(kNotAllowed, "needs the pro pack");

    const Json current = TruckData(truck);
    // The stored text is parsed first because NormalizedDecimal does not check its input; text
    // that does not parse counts as different. A stored "1.50" equals a sent "1.5", so a
    // difference in spelling alone is not charged.
    const auto same = [](const Json& stored, const DecimalText& sent) {
        const std::string& text = stored.get_ref<const std::string&>();
        return ParseInvariantDecimal(text) && NormalizedDecimal(text) == sent.text;
    };
    // Sending the current stance again returns the truck without a charge or a write. The range
    // and pro pack checks have already run by then.
    if (same(current["TuningStanceHeight"], height) && same(current["TuningStanceCamber"], camber))
        return TruckResponse(ctx, truck, {});

    // Each listed price is charged, not one of several alternatives. Entries in other currencies
    // or with no positive amount are skipped, so an empty price list makes the change free.
    for (const CurrencyAmount& price : config.stancePrice)
        if (seed_rules::IsGameCurrency(price.code) && price.amount > 0) ChargeOrRefuse(ctx, price.code, price.amount);
    truck.customData["TuningStanceHeight"] = height.text;
    truck.customData["TuningStanceCamber"] = camber.text;
    SaveData(ctx, truck);
    return TruckResponse(ctx, truck, {});
}

// ---- Equip ----------------------------------------------------------------------------------------------

struct Equip {
    // Points into TruckSlots() and is still used after the loop that sets it, so those slots need
    // lasting storage.
    const TruckSlot* slot;
    ItemInstance part;
    std::optional<std::string> colour;
};

// Slots that are not fit-checked accept any part. For the others, a part missing from the
// catalogue is refused like one that does not fit.
void RequireFits(CallContext& ctx, const TruckSlot& slot, const std::string& partItemId, const ItemInstance& truck) {
    if (!slot.fitChecked) return;
    const CatalogueItem* part = ctx.seed.FindItem(partItemId);
    if (part == nullptr || !PartFitsTruck(*part, truck.itemId))
        RefuseFunction(kNotAllowed, std::string("the ") + slot.name + " does not fit this truck");
}

Json CustomizeSelect(CallContext& ctx, const Json& parameter) {
    // Works in two passes: the first collects a checked Equip for each filled slot, the second
    // writes parts and truck. A part refused in a late slot thus leaves the earlier ones
    // untouched.
    ItemInstance truck = OwnedTruck(ctx, parameter);
    const Json& cart = RequireRecord(parameter, "customizeInventoryDataRequest");

    // Everything is checked before anything changes.
    std::vector<Equip> equips;
    for (const TruckSlot& slot : TruckSlots()) {
        const Json& list = SlotList(cart, slot.equipList);
        if (list.empty()) continue;
        const Json& entry = Entry(list, slot.equipList);
        // The vinyl comes as the whole owned record; only its instance id is read.
        const std::string partId = slot.itemClass == std::string_view("Vinyl")
                                       ? RequireId(RequireRecord(entry, "InventoryVinyl"), "ItemInstanceId")
                                       : RequireId(entry, "ItemInstanceId");
        ItemInstance part = RequireOwned(ctx, partId, slot.itemClass);
        const std::string boundTo = ItemText(part, "Truck");
        // A part with no truck yet may go on any truck the other checks allow, and the second pass
        // then ties it to this one. After that it can be equipped again only on the same truck.
        if (!boundTo.empty() && boundTo != truck.instanceId)
            RefuseFunction(kNotAllowed, std::string("the ") + slot.name + " belongs to another truck");
        RequireFits(ctx, slot, part.itemId, truck);
        // A colour sent for a slot that keeps none is ignored, not refused.
        std::optional<std::string> colour = slot.keepsColour ? OptionalColour(entry, "ColorHexCode") : std::nullopt;
        equips.push_back({&slot, std::move(part), std::move(colour)});
    }

    for (Equip& equip : equips) {
        Json& data = equip.part.customData;
        bool changed = false;
        if (ItemText(equip.part, "Truck").empty()) {
            data["Truck"] = truck.instanceId;
            changed = true;
        }
        // A part keeps the colour it was bought with; a new colour is a new part.
        if (equip.colour && ItemText(equip.part, "Color").empty()) {
            data["Color"] = *equip.colour;
            changed = true;
        }
        if (changed) SaveData(ctx, equip.part);
        // Replaces the instance id the slot held before. The part that was there keeps its own
        // record and its tie to the truck, so it can be equipped again.
        truck.customData[equip.slot->truckKey] = equip.part.instanceId;
    }
    if (!equips.empty()) SaveData(ctx, truck);
    return TruckResponse(ctx, truck, {});
}

// ---- Buy ------------------------------------------------------------------------------------------------

struct Purchase {
    const TruckSlot* slot;
    const CatalogueItem* item;
    CurrencyAmount price;
    std::optional<std::string> colour;
    // Filled only for the Paint slot, which uses it in place of the single colour above.
    PaintChoice paint;
};

// Checks one cart entry and changes nothing. The price in the request is only compared; the amount
// charged later is the one from the store.
Purchase CheckPurchase(CallContext& ctx, const TruckSlot& slot, const Json& entry, const ItemInstance& truck) {
    const std::string itemId = RequireId(entry, "ItemId");
    const CurrencyAmount sent = RequirePrice(entry);
    const CatalogueItem* item = ctx.seed.FindItem(itemId);
    if (item == nullptr) RefuseFunction(kNull, "unknown item " + itemId);
    const Store* store = ctx.seed.FindStore(slot.store);
    const StoreItem* offer = store != nullptr ? store->Find(itemId) : nullptr;
    // Being in the catalogue is not enough: the item must have the slot's class and be offered in
    // the slot's store. A store that cannot be found counts as no offer.
    if (item->itemClass != slot.itemClass || offer == nullptr)
        RefuseFunction(kNotAllowed, itemId + " is not sold as a " + slot.name);
    // The sale price is the first entry of the store's price table.
    if (offer->prices.empty() || !seed_rules::IsGameCurrency(offer->prices.front().code))
        RefuseFunction(kNotAllowed, itemId + " is not sold for game currency");
    const CurrencyAmount& price = offer->prices.front();
    if (price.amount < 0) RefuseFunction(kNotAllowed, itemId + " has no valid price");
    // Stops a purchase at a price the player did not see. If the request says 100 CM and the store
    // now asks 120 CM, the call is refused and the message gives the current price.
    if (sent.code != price.code || sent.amount != price.amount)
        RefuseFunction(kNotAllowed, "the price of " + itemId + " is " + std::to_string(price.amount) + " " + price.code);
    RequireFits(ctx, slot, itemId, truck);

    Purchase purchase{&slot, item, price, std::nullopt, {}};
    if (slot.itemClass == std::string_view("Paint")) {
        const char* colourKeys[] = {"FullBodyColor", "CaliperColor", "HoodColor", "RoofColor"};
        const char* softnessKeys[] = {"BodySoftness", "HoodSoftness", "RoofSoftness"};
        // The position in each key list is the index in PaintChoice, so the order matters. The two
        // lists do not line up, as calipers have a colour but no softness: the hood is 2 among
        // colours and 1 among softness values.
        for (std::size_t i = 0; i < 4; ++i) purchase.paint.colours[i] = OptionalColour(entry, colourKeys[i]);
        for (std::size_t i = 0; i < 3; ++i) purchase.paint.softness[i] = OptionalSoftness(entry, softnessKeys[i]);
    } else if (slot.keepsColour) {
        purchase.colour = OptionalColour(entry, "ColorHexCode");
    }
    return purchase;
}

Json CustomizeBuy(CallContext& ctx, const Json& parameter) {
    // The ticket is checked before the truck or the cart is read. Type and length come first, so
    // the text passed on is a string of bounded size.
    const Json& ticket = Member(parameter, "ClientSessionTicket");
    if (!ticket.is_string() || ticket.get_ref<const std::string&>().size() > kMaxTicketLength)
        RefuseFunction(FunctionErrorType::SESSION_ERROR, "the session ticket is not this session's");
    RequireOwnSession(ctx, ticket.get<std::string>());

    ItemInstance truck = OwnedTruck(ctx, parameter);
    const Json& cart = RequireRecord(parameter, "CustomizeDataRequest");

    std::vector<Purchase> purchases;
    // Sum per currency code. Parts at 100 CM, 50 CM and 10 DM give CM 150 and DM 10. The sums are
    // what must be covered: a balance of 120 CM would pay for either CM part alone but not for
    // both.
    std::map<std::string, std::int64_t> totals;
    for (const TruckSlot& slot : TruckSlots()) {
        const Json& list = SlotList(cart, slot.buyList);
        if (list.empty()) continue;
        purchases.push_back(CheckPurchase(ctx, slot, Entry(list, slot.buyList), truck));
        totals[purchases.back().price.code] += purchases.back().price.amount;
    }
    // The cart is paid whole or not at all.
    for (const auto& [code, total] : totals)
        if (Balance(ctx, code) < total) RefuseFunction(kNotAllowed, "insufficient " + code);
    // Runs only after every currency has been found sufficient, so a shortage in the second one
    // cannot leave the first already charged.
    for (const auto& [code, total] : totals) ChargeOrRefuse(ctx, code, total);

    std::vector<ItemInstance> created;
    for (const Purchase& purchase : purchases) {
        Json data;
        if (purchase.slot->itemClass == std::string_view("Paint")) {
            data = PaintCustomData(truck.instanceId, *purchase.item, purchase.paint);
        } else {
            data = Json{{"Truck", truck.instanceId}};
            // The colour picked in the request wins over the catalogue's. Either is stored only
            // when the slot keeps a colour, and with neither the part gets no "Color" key.
            const auto colour = purchase.colour ? purchase.colour : CatalogueColour(*purchase.item);
            if (purchase.slot->keepsColour && colour) data["Color"] = *colour;
        }
        ItemInstance part = InsertItem(ctx, ctx.playerId, purchase.item->itemId, purchase.item->itemClass,
                                       purchase.item->displayName, data, "");
        // Fits the new part at once, in place of whatever the slot held. The id has to be read
        // before the next line moves the part away.
        truck.customData[purchase.slot->truckKey] = part.instanceId;
        created.push_back(std::move(part));
    }
    // An empty cart is accepted: it costs nothing, creates nothing and returns the truck as it
    // stands.
    if (!created.empty()) SaveData(ctx, truck);
    return TruckResponse(ctx, truck, created);
}

// ---- Truck set-up ---------------------------------------------------------------------------------------

Json TruckDataControl(CallContext& ctx, const Json& parameter) {
    // From here on the truck is the one FitFactory returns, together with the parts it created, so
    // the answer describes the truck after fitting.
    const FitResult fit = FitFactory(ctx, OwnedTruck(ctx, parameter));
    Json response = AzureResponse(ctx, fit.truck.instanceId);
    // The client dropped this truck from its list and adds it back from this answer.
    response["truckName"] = fit.truck.displayName;
    response["truckItemId"] = fit.truck.itemId;
    response["truckDataResponse"] = TruckResponse(ctx, fit.truck, fit.created);
    return response;
}

Json TruckPurchased(CallContext& ctx, const Json& parameter) {
    const std::string itemId = RequireId(parameter, "ItemId");
    const ItemInstance truck = OwnedTruck(ctx, parameter);
    // The request names both the instance and the item, and the two must agree before the fitting
    // starts.
    if (truck.itemId != itemId) RefuseFunction(kNotAllowed, "the truck is not " + itemId);
    // The local truck is still the state before fitting, so the answer is built from fit.truck.
    const FitResult fit = FitFactory(ctx, truck);
    return TruckResponse(ctx, fit.truck, fit.created);
}

}  // namespace

void RegisterTruckFunctions(BackendService& service) {
    // One handler serves all the upgrade kinds. The lambda keeps a reference to its table entry,
    // which stays valid after the loop because kUpgrades has static storage; a local copy of the
    // entry would not.
    for (const UpgradeKind& kind : kUpgrades)
        service.RegisterFunction(kind.function,
                                 [&kind](CallContext& ctx, const Json& parameter) { return Upgrade(ctx, parameter, kind); });
    service.RegisterFunction("OnTruckTuningStanceChanged", StanceChanged);
    service.RegisterFunction("CustomizeSelectFunction", CustomizeSelect);
    service.RegisterFunction("CustomizeBuyFunction", CustomizeBuy);
    service.RegisterFunction("TruckDataControlFunction", TruckDataControl);
    service.RegisterFunction("OnTruckPurchasedFunction", TruckPurchased);
}

}  // namespace platform::backend::service
