/*
 * Turns granted trucks into fitted ones and describes trucks and parts as JSON records. The slot
 * table drives most of it, tying a part's class to the truck key that holds the fitted part's
 * instance id and to the part's key in the response. GrantFitted runs a grant and hands each
 * stored truck to FitFactory, which inserts the missing factory parts and writes their ids into
 * the truck; the first such truck also becomes a prize through TruckResponse. Truck and part name
 * each other by instance id, so the truck must exist before its parts, and its own data is saved
 * last.
 */
#include "platform/backend/service/TruckRoutines.h"

#include <cctype>
#include <climits>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"

namespace platform::backend::service {
namespace {

// The six upgrade levels of a truck, as its custom data names them.
constexpr const char* kLevelKeys[] = {"EngineLevel",  "TurboLevel",      "TireLevel",
                                      "GearboxLevel", "SuspensionLevel", "NitroLevel"};

// Used both when FitFactory fills a truck and when TruckData reads one lacking the key, so the two
// must share these values.
constexpr const char* kDefaultStanceHeight = "0.04";
constexpr const char* kDefaultStanceCamber = "0";

// The order of both lists must match the arrays in PaintChoice, because PaintCustomData pairs them
// by index; reordering one side would, for example, put the hood colour on the roof.
constexpr const char* kPaintColourKeys[] = {"FullBodyColor", "CaliperColor", "HoodColor", "RoofColor"};
constexpr const char* kPaintSoftnessKeys[] = {"BodySoftness", "HoodSoftness", "RoofSoftness"};

// A non-object, a missing key and a value that is not a string (a number, say) all give an empty
// string.
std::string CatalogueText(const Json& data, const char* key) {
    if (!data.is_object()) return {};
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A level as the game reads it: a decimal integer with optional white space around it and a sign; anything
// else, or a value beyond 32 bits, reads 0.
int ReadLevel(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Blank text or a lone sign has no digits and reads 0.
    if (i == end) return 0;
    long long value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        value = value * 10 + (text[i] - '0');
        // Checking after each digit stops the sum long before a long long could overflow. The
        // bound is one above INT_MAX so that "-2147483648" gets through; the unsigned "2147483648"
        // also passes here and is rejected once the sign is applied.
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return 0;
    return static_cast<int>(value);
}

// A key holding an empty text counts as unset, so FitFactory fills it like a missing one.
bool HasText(const ItemInstance& item, const char* key) { return !ItemText(item, key).empty(); }

// The custom data of a factory part made for a truck: bound to it, with the truck's default colours.
Json FactoryPartData(const CatalogueItem& part, const Json& truckData, const std::string& truckInstanceId) {
    // Paint leaves early because it keeps four colours and three softness texts instead of a
    // single "Color"; with no choice passed, they come from the catalogue colour and "0".
    if (part.itemClass == "Paint") return PaintCustomData(truckInstanceId, part);

    Json data = Json::object();
    data["Truck"] = truckInstanceId;
    std::optional<std::string> colour;
    if (part.itemClass == "RimFrontLine")
        colour = NormalizeColour(CatalogueText(truckData, "RimDefaultColor"));
    else if (part.itemClass == "Interior")
        colour = NormalizeColour(CatalogueText(truckData, "InteriorDefaultColor"));
    // A truck without its own default colour gets the part's.
    if (!colour && SlotOfClass(part.itemClass) != nullptr && SlotOfClass(part.itemClass)->keepsColour)
        colour = CatalogueColour(part);
    // With no colour found the key is left out, not stored empty.
    if (colour) data["Color"] = *colour;
    return data;
}

}  // namespace

const std::vector<TruckSlot>& TruckSlots() {
    // Built once and kept for the life of the program, so pointers into it stay valid. Rows are
    // filled by position; the last two values are keepsColour and fitChecked. The equip and buy
    // list names differ for some slots ("accessoryFanList" against "accessoryFan"), so neither can
    // be derived from the other.
    static const std::vector<TruckSlot> slots{
        {"paint", "Paint", "Paint", "paintList", "paintList", "store_paint", "paint", false, false},
        {"rims", "RimFrontLine", "RimFrontLine", "rimFrontLineList", "rimFrontLineList", "store_rim_front_line",
         "rimFrontLine", true, false},
        {"console", "AccessoryConsole", "AccessoryConsole", "accessoryConsoleList", "accessoryConsoleList",
         "store_accessory_console", "accessoryConsole", false, false},
        {"window", "AccessoryWindow", "AccessoryWindow", "accessoryWindowList", "accessoryWindowList",
         "store_accessory_window", "accessoryWindow", false, false},
        {"left window", "AccessoryLeftWindow", "AccessoryLeftWindow", "accessoryLeftWindowList", "accessoryLeftwindow",
         "store_accessory_left_window", "accessoryLeftWindow", false, false},
        {"windshield", "AccessoryWindshield", "AccessoryWindshield", "accessoryWindshieldList", "accessoryWindshield",
         "store_accessory_windshield", "accessoryWindshield", false, false},
        {"fan", "AccessoryFan", "AccessoryFan", "accessoryFanList", "accessoryFan", "store_accessory_fan",
         "accessoryFan", false, false},
        {"emoji", "AccessoryEmoji", "AccessoryEmoji", "accessoryEmojiList", "accessoryEmoji", "store_accessory_emoji",
         "accessoryEmoji", false, false},
        {"bull bar", "BarBull", "BarBull", "barBullList", "barBullList", "store_bar_bull", "barBull", false, true},
        {"body kit", "BodyKit", "BodyKit", "bodyKitList", "bodyKitList", "store_body_kit", "bodyKit", false, true},
        {"window tint", "WindowTint", "WindowTint", "windowTintList", "windowTintList", "store_window_tint",
         "windowTint", true, false},
        {"vinyl", "Vinyl", "Vinyl", "vinylList", "vinylList", "store_vinyl", "vinyl", true, false},
        {"horn", "Horn", "Horn", "hornList", "hornList", "store_horn", "horn", false, false},
        {"LED", "Led", "Led", "ledList", "ledList", "store_led", "led", true, false},
        {"interior", "Interior", "Interior", "interiorList", "interiorList", "store_interior", "interior", true, false},
    };
    return slots;
}

// The match is exact, including case. A class without a slot, such as "Truck", gives null, so
// callers must test the result before using it.
const TruckSlot* SlotOfClass(std::string_view itemClass) {
    for (const TruckSlot& slot : TruckSlots())
        if (itemClass == slot.itemClass) return &slot;
    return nullptr;
}

bool IsMetallicPaint(const CatalogueItem& paint) {
    if (!paint.customData.is_object()) return false;
    const auto type = paint.customData.find("PaintType");
    // A paint without a PaintType counts as not metallic.
    return type != paint.customData.end() && seed_rules::EnumIs(*type, "Metallic", 3);
}

std::optional<std::string> CatalogueColour(const CatalogueItem& part) {
    return NormalizeColour(CatalogueText(part.customData, "ColorHexCode"));
}

// A part with no truckList, or an empty one, fits no truck at all; entries that are not strings
// are skipped.
bool PartFitsTruck(const CatalogueItem& part, std::string_view truckItemId) {
    if (!part.customData.is_object()) return false;
    const auto list = part.customData.find("truckList");
    if (list == part.customData.end() || !list->is_array()) return false;
    for (const Json& id : *list)
        if (id.is_string() && id.get_ref<const std::string&>() == truckItemId) return true;
    return false;
}

Json PaintCustomData(const std::string& truckInstanceId, const CatalogueItem& paint, const PaintChoice& choice) {
    Json data = Json::object();
    data["Truck"] = truckInstanceId;
    data["IsMetallic"] = IsMetallicPaint(paint) ? "true" : "false";
    const std::optional<std::string> catalogueColour = CatalogueColour(paint);
    for (std::size_t i = 0; i < 4; ++i) {
        // The player's colour wins over the catalogue's, separately for each area. With only the
        // hood chosen as "FF0000" and a catalogue colour of "00FF00", HoodColor is "FF0000" and
        // the other three are "00FF00". An area with neither gets no key.
        const std::optional<std::string>& colour = choice.colours[i] ? choice.colours[i] : catalogueColour;
        if (colour) data[kPaintColourKeys[i]] = *colour;
    }
    for (std::size_t i = 0; i < 3; ++i) data[kPaintSoftnessKeys[i]] = choice.softness[i].value_or("0");
    return data;
}

FitResult FitFactory(CallContext& ctx, const ItemInstance& truck) {
    FitResult result{truck, {}};
    // An alias into the copy that is returned, so each key written below is seen at once by the
    // HasText checks and ends up in the result.
    Json& data = result.truck.customData;
    if (!data.is_object()) data = Json::object();

    const CatalogueItem* catalogueTruck = ctx.seed.FindItem(truck.itemId);
    // A truck missing from the catalogue is treated as having empty data: it gets no factory
    // parts, but still its stance and level keys.
    const Json truckData =
        catalogueTruck != nullptr && catalogueTruck->customData.is_object() ? catalogueTruck->customData : Json::object();
    bool changed = false;

    for (const seed_rules::FactorySlot& factory : seed_rules::kFactorySlots) {
        const std::string partId = CatalogueText(truckData, std::string(factory.key).c_str());
        const TruckSlot* slot = SlotOfClass(factory.itemClass);
        // A slot that already names a part is left alone, whether or not that is the factory part.
        // This keeps the player's own choice and stops a second call from inserting duplicates.
        if (partId.empty() || slot == nullptr || HasText(result.truck, slot->truckKey)) continue;
        // The seed checks make every factory id a catalogue item of its slot's class; content that slipped past
        // them leaves the slot to the truck's factory look rather than failing the whole call.
        const CatalogueItem* part = ctx.seed.FindItem(partId);
        if (part == nullptr || part->itemClass != factory.itemClass) continue;
        ItemInstance stored = InsertItem(ctx, ctx.playerId, part->itemId, part->itemClass, part->displayName,
                                         FactoryPartData(*part, truckData, truck.instanceId), "");
        // The part's id is known only after the insert, and it has to be copied here before the
        // part is moved into the result.
        data[slot->truckKey] = stored.instanceId;
        result.created.push_back(std::move(stored));
        changed = true;
    }

    if (!HasText(result.truck, "TuningStanceHeight")) {
        const std::string height = CatalogueText(truckData, "TuningStanceHeight");
        // The catalogue text is kept exactly as written when it parses as a decimal; otherwise the
        // default is stored.
        data["TuningStanceHeight"] = ParseInvariantDecimal(height) ? height : kDefaultStanceHeight;
        changed = true;
    }
    if (!HasText(result.truck, "TuningStanceCamber")) {
        const std::string camber = CatalogueText(truckData, "TuningStanceCamber");
        data["TuningStanceCamber"] = ParseInvariantDecimal(camber) ? camber : kDefaultStanceCamber;
        changed = true;
    }
    for (const char* key : kLevelKeys)
        if (!HasText(result.truck, key)) {
            // Levels are stored as text, which ReadLevel turns into numbers for the client.
            data[key] = "0";
            changed = true;
        }

    // One update covers all the keys filled above. Without it the new parts would name the truck
    // while the stored truck did not name them; when nothing was filled, no write is made.
    if (changed) UpdateItemData(ctx, truck.instanceId, data);
    return result;
}

std::vector<ItemInstance> GrantFitted(CallContext& ctx, const std::string& itemId, Json* firstTruckPrize) {
    std::vector<ItemInstance> listed;
    bool prized = false;
    for (ItemInstance& granted : Grant(ctx, itemId)) {
        // Other items, and trucks the grant did not store, pass through unfitted and keep their
        // place in the list.
        if (!granted.stored || granted.itemClass != "Truck") {
            listed.push_back(std::move(granted));
            continue;
        }
        FitResult fit = FitFactory(ctx, granted);
        // The prize is built before the truck is moved into the list below, and it is the one
        // place where the created parts are handed on. Later trucks are fitted too but leave the
        // prize as it is.
        if (firstTruckPrize != nullptr && !prized) {
            *firstTruckPrize = Json{{"truckName", fit.truck.displayName},
                                    {"truckItemId", fit.truck.itemId},
                                    {"truckDataResponse", TruckResponse(ctx, fit.truck, fit.created)}};
            prized = true;
        }
        listed.push_back(std::move(fit.truck));
    }
    return listed;
}

Json GrantTruck(CallContext& ctx, const std::string& itemId) {
    Json prize;
    GrantFitted(ctx, itemId, &prize);
    // GrantFitted leaves the prize null when no truck was stored, which is how that case is
    // recognised here.
    if (prize.is_null())
        prize = Json{{"truckName", ""}, {"truckItemId", ""}, {"truckDataResponse", EmptyTruckResponse(ctx)}};
    return prize;
}

Json TruckData(const ItemInstance& truck) {
    Json data = Json::object();
    // The paint slot, for example, becomes "PaintInstanceId", with an empty text when nothing is
    // fitted.
    for (const TruckSlot& slot : TruckSlots()) data[std::string(slot.truckKey) + "InstanceId"] = ItemText(truck, slot.truckKey);
    for (const char* key : kLevelKeys) data[key] = ReadLevel(ItemText(truck, key));
    // Presence is tested here, not content: a stance key that exists but is empty is sent as it
    // is, and the default applies only when the key is absent.
    const bool hasHeight = truck.customData.is_object() && truck.customData.contains("TuningStanceHeight");
    const bool hasCamber = truck.customData.is_object() && truck.customData.contains("TuningStanceCamber");
    data["TuningStanceHeight"] = hasHeight ? ItemText(truck, "TuningStanceHeight") : std::string(kDefaultStanceHeight);
    data["TuningStanceCamber"] = hasCamber ? ItemText(truck, "TuningStanceCamber") : std::string(kDefaultStanceCamber);
    return data;
}

Json PartRecord(const ItemInstance& part) {
    Json data = Json::object();
    data["Truck"] = ItemText(part, "Truck");
    if (part.itemClass == "Paint") {
        std::string metallic = ItemText(part, "IsMetallic");
        for (char& c : metallic) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto first = metallic.find_first_not_of(" \t\r\n");
        const auto last = metallic.find_last_not_of(" \t\r\n");
        // The stored text becomes a real boolean, ignoring case and outer white space: " True "
        // gives true. Blank text has no first character to find, and the npos test keeps it away
        // from substr.
        data["IsMetallic"] = first != std::string::npos && metallic.substr(first, last - first + 1) == "true";
        for (const char* key : kPaintColourKeys) data[key] = ItemText(part, key);
        for (const char* key : kPaintSoftnessKeys)
            data[key] = part.customData.contains(key) ? ItemText(part, key) : std::string("0");
    } else if (const TruckSlot* slot = SlotOfClass(part.itemClass); slot != nullptr && slot->keepsColour) {
        // The colour is stored under "Color" but sent as "ColorHexCode". Other classes send only
        // their truck.
        data["ColorHexCode"] = ItemText(part, "Color");
    }

    Json record = Json::object();
    record["ItemId"] = part.itemId;
    record["ItemInstanceId"] = part.instanceId;
    // The keys are built from the class: "Horn" gives "HornName" and "inventoryHornData".
    record[part.itemClass + "Name"] = part.displayName;
    record["inventory" + part.itemClass + "Data"] = std::move(data);
    return record;
}

Json TruckResponse(CallContext& ctx, const ItemInstance& truck, const std::vector<ItemInstance>& parts) {
    Json response = AzureResponse(ctx, truck.instanceId);
    response["inventoryTruckData"] = TruckData(truck);
    for (const TruckSlot& slot : TruckSlots()) {
        // Starting from null keeps every slot's key in the response even without a part. If two
        // parts share a class the later one wins, and a part whose class has no slot is dropped.
        Json record = nullptr;
        for (const ItemInstance& part : parts)
            if (part.itemClass == slot.itemClass) record = PartRecord(part);
        response[slot.responseKey] = std::move(record);
    }
    return response;
}

Json EmptyTruckResponse(CallContext& ctx) { return TruckResponse(ctx, ItemInstance{}, {}); }

}  // namespace platform::backend::service
