#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/backend/service/seed/SeedContent.h"

// What the game itself expects of the seed: the stores it reads, the classes it sells there, the factory
// slots of a truck and the codes it understands. Shared by the loader and the checks.
namespace platform::backend::service::seed_rules {

// Balances and prices live in 32-bit fields on the client.
inline constexpr std::int64_t kMaxAmount = 2147483647;

inline bool IsGameCurrency(std::string_view code) { return code == "CM" || code == "DM" || code == "TC"; }
inline bool IsPriceCode(std::string_view code) { return IsGameCurrency(code) || code == "RM"; }

struct StoreRule {
    std::string_view storeId;
    std::string_view itemClass;
};

// Every store the client reads at start-up, with the one item class each sells. The client waits for each
// store's answer, so a missing store stops its start-up.
inline constexpr std::array<StoreRule, 25> kStores{{
    {"store_truck", "Truck"},
    {"store_paint", "Paint"},
    {"store_rim_front_line", "RimFrontLine"},
    {"store_bar_bull", "BarBull"},
    {"store_body_kit", "BodyKit"},
    {"store_window_tint", "WindowTint"},
    {"store_vinyl", "Vinyl"},
    {"store_horn", "Horn"},
    {"store_led", "Led"},
    {"store_interior", "Interior"},
    {"store_accessory_console", "AccessoryConsole"},
    {"store_accessory_window", "AccessoryWindow"},
    {"store_accessory_left_window", "AccessoryLeftWindow"},
    {"store_accessory_windshield", "AccessoryWindshield"},
    {"store_accessory_fan", "AccessoryFan"},
    {"store_accessory_emoji", "AccessoryEmoji"},
    {"store_shop_diamond", "Diamond"},
    {"store_shop_cash", "Cash"},
    {"store_shop_character", "Character"},
    {"store_special_offer", "SpecialOffer"},
    {"store_lucky", "LuckyWheel"},
    {"store_lucky_spin", "LuckyWheelSpin"},
    {"store_pro_pack", "ProPack"},
    {"store_house", "House"},
    {"store_weapon", "Weapon"},
}};

inline const StoreRule* FindStoreRule(std::string_view storeId) {
    for (const StoreRule& rule : kStores)
        if (rule.storeId == storeId) return &rule;
    return nullptr;
}

// The platform store registers real-money products only from the lists of these classes; a real-money price
// on anything else can never be bought.
inline constexpr std::array<std::string_view, 9> kRealMoneyClasses{
    "Truck", "Cash", "Diamond", "Character", "RimFrontLine", "BodyKit", "SpecialOffer", "LuckyWheelSpin", "ProPack"};

inline bool TakesRealMoney(std::string_view itemClass) {
    for (std::string_view c : kRealMoneyClasses)
        if (c == itemClass) return true;
    return false;
}

// A truck's factory parts: the custom-data key, the part's class and the store the garage finds it in.
struct FactorySlot {
    std::string_view key;
    std::string_view itemClass;
    std::string_view storeId;
    bool required;  // the client flags a truck without factory paint or rims at every start
};

inline constexpr std::array<FactorySlot, 7> kFactorySlots{{
    {"PaintId", "Paint", "store_paint", true},
    {"FrontLineId", "RimFrontLine", "store_rim_front_line", true},
    {"WindowTintId", "WindowTint", "store_window_tint", false},
    {"HornId", "Horn", "store_horn", false},
    {"LedId", "Led", "store_led", false},
    {"InteriorId", "Interior", "store_interior", false},
    {"VinylId", "Vinyl", "store_vinyl", false},
}};

// Currency packs and currency prizes: their amount is the first bundled currency.
inline bool IsCurrencyClass(std::string_view itemClass) {
    return itemClass == "Cash" || itemClass == "Diamond" || itemClass == "TruckCoin";
}

// Every title-data key the client reads, plus the remote configuration it reads separately.
inline constexpr std::array<std::string_view, 18> kTitleDataKeys{
    "Achievement",   "AdRule",       "AllCityData",       "AllVillageData",   "DailyLogin",   "EventLevelData",
    "ExperienceRule", "ExploredMapRule", "GamePlayData",  "LuckyWheelReward", "RemoteConfigTitle",
    "SocialMediaFollow", "TimeData", "TruckSpec",         "TruckUpgradeRule", "VersionData", "ViolationData",
    "VipData"};

// The game reads enumerations by member name in any letter case or by number.
bool EnumIs(const Json& value, std::string_view member, int number);

}  // namespace platform::backend::service::seed_rules
