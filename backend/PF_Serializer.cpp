/*
 * Builds sample content records from fixed values and small constant tables, then logs them as
 * JSON text. An entry method fills a model object on the stack, with nested records and list
 * elements held by shared pointer, and hands it to LogRecord, which serializes it through
 * ModelJson. Helpers in the unnamed namespace make the repeated pieces: currencies, upgrade price
 * ladders, mission ids and penalty lists. MenuEntries maps labels to the entry methods, so a
 * caller can run one on an instance without naming it. The mission builders and enum lists return
 * values instead of logging and touch no instance state. The utcNow clock is the only member the
 * methods here read, and the entries can run in any order.
 */
#include "backend/PF_Serializer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "models/content/AchievementData.h"
#include "models/content/ContentAchievement.h"
#include "models/content/ContentAdRule.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/ContentExploredMapRule.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentLuckyWheelReward.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/ContentTimeData.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/ContentVIP.h"
#include "models/content/ContentVersion.h"
#include "models/content/ContentViolationData.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/content/LuckyWheelReward.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/content/SkillPointRule.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/content/TruckSpec.h"
#include "models/content/TruckSpecData.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/content/UpgradePrice.h"
#include "models/content/VIPPrize.h"
#include "models/content/VIPRuleData.h"
#include "models/content/VersionCode.h"
#include "models/content/VersionData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/economy/CharacterSkill.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelJson.h"
#include "models/profile/MissionData.h"
#include "models/values/JovTimeData.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"

namespace Jov::PF {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// The label and the JSON are joined with nothing between them, so the label has to bring its own
// separator; the callers below end theirs in a colon and a space.
template <class R>
void LogRecord(const std::string& label, const R& record) {
    engine::Log::Info(label + M::ModelJson::Write(record));
}

// Allocates a new object on each call, so no two prices, prizes or fines share a currency and
// changing one amount leaves the others alone.
M::Shared<M::JovCurrency> Currency(M::CurrencyCode code, std::uint32_t amount) {
    auto currency = std::make_shared<M::JovCurrency>();
    currency->CurrencyCode = code;
    currency->Amount = amount;
    return currency;
}

// Five levels in cash, each three times the one before.
M::List<M::Shared<M::UpgradePrice>> UpgradePrices(std::uint32_t first) {
    // The list must exist before the loop, which appends through its pointer.
    M::List<M::Shared<M::UpgradePrice>> prices{M::Empty};
    std::uint32_t price = first;
    // The price is tripled after each entry is stored, so level n costs first * 3^(n-1). From 5000
    // that gives 5000, 15000, 45000, 135000 and 405000. The amount is an unsigned 32-bit number,
    // so a first price above 53,024,856 would wrap around by level five.
    for (int level = 1; level <= 5; ++level, price *= 3) {
        auto entry = std::make_shared<M::UpgradePrice>();
        entry->Level = level;
        entry->jovCurrency = Currency(M::CurrencyCode::CM, price);
        prices->push_back(entry);
    }
    return prices;
}

// Works on its own string copy of the enum's name, so lowering the letters can't alter the name
// that ModelEnum holds.
template <class E>
std::string LowerName(E value) {
    std::string name(M::ModelEnum::Name(value));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The id is the prefix, the lowered city names and the index joined by underscores. With
// "driver_mission_", Amsterdam, Rotterdam and "000" it reads
// driver_mission_amsterdam_rotterdam_000 when the enum names are spelled like the enumerators. The
// prefix must end in its own underscore. The same two cities also go into the record as enum
// values, so id and route can't disagree.
M::MissionData MissionBetween(const std::string& prefix, M::CityType from, M::CityType target, const std::string& index) {
    M::MissionData mission;
    mission.MissionId = prefix + LowerName(from) + "_" + LowerName(target) + "_" + index;
    mission.FromCity = from;
    mission.TargetCity = target;
    return mission;
}

// One row of the truck table below. Rows are filled by position, and lenght, height and width are
// neighbouring ints, so swapping two of them in a row would still compile. The text pointers refer
// to string literals, which live as long as the program.
struct SpecRow {
    const char* truckItemId;
    int wheelbase, transmission;
    const char* axles;
    int lenght, height, width;
    const char* madeIn;
};

// Source rows for ContentTruckSpecTest, which writes one record per row in this order. Adding a
// truck needs only a new row here, since the loop takes its length from the array.
const SpecRow kTruckSpecs[] = {
    {"truck_hyundai_trago_003", 3900, 10, "4x2", 6100, 3650, 2350, "KR"},
    {"truck_volvo_fm_006", 4100, 12, "4x2", 6200, 3800, 2500, "SE"},
    {"truck_hyundai_pavise_004", 4900, 12, "4x2", 6800, 2600, 2300, "KR"},
    {"truck_peterbilt_379_016", 6655, 10, "6x4", 9754, 3962, 2743, "UnitedStates"},
    {"truck_chnttc_a7_015", 3225, 10, "6x4", 8214, 3400, 2496, "CHN"},
    {"truck_vw_meteor_017", 3400, 12, "6x2", 6550, 3600, 2500, "DE"},
    {"truck_caterpillar_ct680_012", 6197, 12, "6x4", 8200, 3975, 2600, "UnitedStates"},
    {"truck_yuan_cheng_m100_008", 3200, 12, "6x2", 6750, 3530, 2650, "CHN"},
    {"truck_jmc_veyron_005", 3450, 10, "4x2", 5950, 3920, 2530, "UnitedStates"},
    {"truck_mercedes_axor_formula_010", 3100, 12, "4x4", 5650, 3200, 2550, "DE"},
    {"truck_mercedes_axor_classic_009", 3250, 10, "6x2", 6150, 3780, 2500, "DE"},
    {"truck_kenworth_t660_014", 5995, 10, "6x4", 7200, 3970, 2550, "UnitedStates"},
    {"truck_hyundai_xcient_002", 4950, 16, "6x4", 6950, 3730, 2850, "KR"},
    {"truck_kenworth_t680_001", 6050, 12, "6x4", 7250, 3985, 2600, "UnitedStates"},
    {"truck_mercedes_actros_011", 3700, 12, "4x2", 5858, 3846, 2500, "TR"},
    {"truck_scania_r620_000", 3825, 14, "6x4", 6871, 3733, 2500, "SE"},
    {"truck_international_lonestar_013", 6850, 12, "6x4", 9760, 3975, 2755, "UnitedStates"},
    {"truck_volvo_vnl_007", 4318, 12, "6x4", 6350, 3870, 2550, "SE"},
    {"truck_daf_xf_018", 3800, 16, "4x2", 6500, 3800, 2500, "NL"},
    {"truck_ford_f_max_021", 3600, 12, "4x2", 5925, 3915, 2540, "TR"},
    {"truck_iveco_hiway_019", 3200, 12, "6x4", 6804, 3950, 2550, "IT"},
    {"truck_man_tgx_022", 3600, 14, "4x2", 5875, 3993, 2440, "DE"},
    {"truck_renault_premium_020", 3900, 10, "4x2", 6040, 3546, 2550, "FRA"},
};

// The seed's pages of the game on the four services, in the order Facebook, Instagram, Twitter, Discord.
const char* const kSocialMediaLinks[] = {
    "https://www.facebook.com/zanvo.trucksim",
    "https://www.instagram.com/zanvo.trucksim",
    "https://twitter.com/zanvo_trucksim",
    "https://discord.gg/zanvo-trucksim",
};

// Listed by the number at the end of the id, 000 to 017. This table is separate from kTruckSpecs,
// which also has rows for 018 to 022, so a truck added to one doesn't appear in the other.
const char* const kPaintTrucks[] = {
    "truck_scania_r620_000", "truck_kenworth_t680_001", "truck_hyundai_xcient_002", "truck_hyundai_trago_003",
    "truck_hyundai_pavise_004", "truck_jmc_veyron_005", "truck_volvo_fm_006", "truck_volvo_vnl_007",
    "truck_yuan_cheng_m100_008", "truck_mercedes_axor_classic_009", "truck_mercedes_axor_formula_010",
    "truck_mercedes_actros_011", "truck_caterpillar_ct680_012", "truck_international_lonestar_013",
    "truck_kenworth_t660_014", "truck_chnttc_a7_015", "truck_peterbilt_379_016", "truck_vw_meteor_017",
};

// Numbers the fines from 1 in the order given: {450, 550} becomes penalty 1 with 450 and penalty 2
// with 550. The count restarts on each call, so a second call on the same violation would append
// entries with repeated numbers. The violation's penalty list must already exist, because entries
// are appended through its pointer.
void AddPenalties(M::Violation& violation, std::initializer_list<std::uint32_t> fines) {
    int order = 1;
    for (std::uint32_t fine : fines)
        violation.violationPenaltyList->push_back(std::make_shared<M::ViolationPenalty>(order++, Currency(M::CurrencyCode::CM, fine)));
}

}  // namespace

// The one sample whose output changes between runs, because its date comes from a clock; setting
// utcNow to a fixed time makes it repeatable.
void PF_Serializer::EconomyBundleDataTest() {
    M::EconomyBundleData data;
    data.ConsumableType = M::ConsumableType::ConsumeAndAvailability;
    data.LastConsumeDate = std::make_shared<M::JovTimeData>();
    // An empty std::function throws when called, so utcNow is tested first. The system clock may
    // tick finer than a millisecond, and the cast brings it to the precision of DateTime so both
    // branches give the same type.
    data.LastConsumeDate->SetDateTime(utcNow ? utcNow()
                                             : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    data.AvailabilityMinute = 60;
    data.DefaultProduct = "";
    LogRecord("EconomyBundleDataTest: ", data);
}

// Fields not assigned here keep the defaults of the model. The region list is assigned as a whole
// vector, so it holds Europe alone whatever the model started with.
void PF_Serializer::EconomyTruckDataTest() {
    M::EconomyTruckData data;
    data.FrontLineId = "rim_front_line_000";
    data.PaintId = "paint_ffffff_solid_015";
    data.HornId = "horn_000";
    data.Torque = 0;
    data.Comfort = 0;
    data.CompanyType = M::TruckCompanyType::None;
    data.RegionTypeList = std::vector<M::RegionType>{M::RegionType::Europe};
    LogRecord("EconomyTruckData: ", data);
}

// Each part gets its own price ladder from UpgradePrices, which fixes the total cost of a part at
// 121 times its first price: 605000 for the engine, 242000 for the tires.
void PF_Serializer::TruckUpgradeRuleTest() {
    M::TruckUpgradeRule rule;
    rule.EngineUpgradeMultiple = 1.03f;
    rule.TurboUpgradeMultiple = 1.02f;
    rule.TireUpgradeMultiple = 1.1f;
    rule.GearboxUpgradeMultiple = 1.1f;
    rule.SuspensionUpgradeMultiple = 1.01f;
    // Matches the five levels that UpgradePrices produces. If one number changes the other has to
    // follow, or the limit and the price lists no longer describe the same levels.
    rule.MaxUpgradeEngine = rule.MaxUpgradeTurbo = rule.MaxUpgradeTire = rule.MaxUpgradeGearbox = rule.MaxUpgradeSuspension = 5;
    rule.UpgradeEngineList = UpgradePrices(5000);
    rule.UpgradeTurboList = UpgradePrices(4000);
    rule.UpgradeTireList = UpgradePrices(2000);
    rule.UpgradeGearboxList = UpgradePrices(3000);
    rule.UpgradeSuspensionList = UpgradePrices(4000);
    LogRecord("TruckUpgradeRule: ", rule);
}

// Unlike the other samples this one makes a round trip: it writes the mission, parses that same
// text again and logs the id it got back, so the second log line shows whether the id survived.
void PF_Serializer::ContentDriverMissionTest() {
    const M::MissionData mission = MissionBetween("driver_mission_", M::CityType::Amsterdam, M::CityType::Rotterdam, "000");
    const std::string json = M::ModelJson::Write(mission);
    engine::Log::Info("ContentDriverMission: " + json);
    const auto readBack = M::ModelJson::Read<M::MissionData>(json);
    // Value is touched only after Ok, so a failed parse logs an empty id instead of reading a
    // missing result. An id that is absent from the parsed record also logs as empty.
    engine::Log::Info("cdm: " + (readBack.Ok() ? readBack.Value()->MissionId.value_or("") : std::string()));
}

// Logs a value-initialized record, so the output shows the model's own defaults.
void PF_Serializer::ContentTimeDataTest() { LogRecord("ContentTimeDataTest: ", M::ContentTimeData{}); }

// Builds two independent lists: the skill points granted at certain levels, and the experience
// cost of the level bands.
void PF_Serializer::ExperienceRuleTest() {
    M::ExperienceRule rule;
    for (int level = 1; level <= 50; ++level) {
        // Skips odd levels between 20 and 50. Levels 1 to 20 each get an entry, then 22, 24 and so
        // on up to 50, which makes 35 entries of one point each.
        if (level > 20 && level < 50 && level % 2 != 0) continue;
        auto skill = std::make_shared<M::SkillPointRule>();
        skill->Level = level;
        skill->Value = 1;
        rule.skillPointRuleList->push_back(skill);
    }
    // Columns are cost per level, lower bound and upper bound. PF_Profile_Helper describes a band
    // as covering levels above its minimum up to and including its maximum, so each band starts at
    // the number where the last one ended: level 20 costs 500 and level 21 costs 250. Summed that
    // way, level 100 takes 10000 + 7500 + 5000 + 5000 + 10000 = 37500 experience.
    const int levels[][3] = {{500, 0, 20}, {250, 20, 50}, {500, 50, 60}, {250, 60, 80}, {500, 80, 100}};
    for (const auto& [experience, min, max] : levels) {
        auto level = std::make_shared<M::LevelRule>();
        level->Experince = experience;
        level->MinValue = min;
        level->MaxValue = max;
        rule.levelRuleList->push_back(level);
    }
    LogRecord("ExperienceRuleTest: ", rule);
}

void PF_Serializer::ContentVIPTest() {
    M::ContentVIP vip;
    vip.MaxLevel = 10;
    // Pairs of level and fill amount in DM. The level is stored in each rule because the numbers
    // aren't contiguous: level 7 sits at index 5, so a list position can't stand in for the level.
    const std::pair<int, std::uint32_t> levels[] = {{1, 100}, {2, 150}, {3, 250}, {4, 550}, {5, 750}, {7, 1250}, {8, 1500}};
    for (const auto& [level, fill] : levels) {
        auto rule = std::make_shared<M::VIPRuleData>();
        rule->Level = level;
        rule->fillCurrency = Currency(M::CurrencyCode::DM, fill);
        // The currency prize and the character prize are the same on every row; only the level and
        // the fill amount vary.
        rule->prizeCurrencyList->push_back(Currency(M::CurrencyCode::CM, 50000));
        auto prize = std::make_shared<M::VIPPrize>();
        prize->VIPPrizeType = M::VIPPrizeType::Character;
        prize->ItemId = "";
        rule->prizeList->push_back(prize);
        vip.vipRuleDataList->push_back(rule);
    }
    LogRecord("ContentVIPTest: ", vip);
}

// Builds a single campaign of 28 days and marks it active. The campaign is filled completely
// before it is added to the content and logged.
void PF_Serializer::ContentDailyLoginTest() {
    M::ContentDailyLogin content;
    content.activeDailyLoginId = "daily_login_february_23";
    auto campaign = std::make_shared<M::DailyLogin>();
    // Copied from the active id rather than typed again, so the active id is sure to name a
    // campaign in the list.
    campaign->dailyLoginId = content.activeDailyLoginId;
    // The period runs from 1 to 28 February 2023, which is the same 28 days that the table and the
    // loop below cover.
    campaign->startTime = std::make_shared<M::JovTimeData>(M::JovTimeData{0.0f, 1, 2, 2023});
    campaign->endTime = std::make_shared<M::JovTimeData>(M::JovTimeData{24.0f, 28, 2, 2023});
    // Days 1 to 28: a currency prize, or none for an item day.
    using C = M::CurrencyCode;
    // Marker for a day without currency. The loop tests only its None code, so the zero amount is
    // never written.
    const std::pair<C, std::uint32_t> item{C::None, 0};
    const std::pair<C, std::uint32_t> days[28] = {
        {C::CM, 12500}, item, {C::TC, 50},  item, {C::CM, 20000}, item, {C::DM, 10},   {C::DM, 5000}, item, {C::TC, 100},
        item,           {C::CM, 7500},      item, {C::DM, 30},    {C::CM, 7500},   item, {C::TC, 200},  item, {C::CM, 10000},
        item,           {C::DM, 100},       {C::CM, 10000},       item, {C::TC, 200}, item, {C::CM, 15000}, item, item};
    // DayCount starts at 1 and the array at 0, hence day - 1: day 10 reads days[9], which is 100
    // TC. The size 28 appears in both the array and the loop, so the two must change together.
    // Fewer initializers than 28 would still compile and leave value-initialized days at the end.
    for (int day = 1; day <= 28; ++day) {
        auto data = std::make_shared<M::DailyLoginData>();
        data->DayCount = day;
        const auto& [code, amount] = days[day - 1];
        if (code != C::None) {
            data->prizeCurrencyList->push_back(Currency(code, amount));
        } else {
            // An item day adds one prize of type None with an empty id and adds nothing to the
            // currency list. In this table 13 days take this branch and 15 take the currency
            // branch.
            auto prize = std::make_shared<M::DailyLoginPrize>();
            prize->DailyLoginPrizeType = M::DailyLoginPrizeType::None;
            prize->ItemId = "";
            data->prizeList->push_back(prize);
        }
        campaign->dailyLoginDataList->push_back(data);
    }
    content.dailyLoginList->push_back(campaign);
    LogRecord("ContentDailyLoginTest: ", content);
}

// Both nested rules are allocated before their fields are set, since the fields are reached
// through the pointers. The two reset times are independent of each other. M:: is needed on the
// type because the bare name would find this method.
void PF_Serializer::ContentAdRule() {
    M::ContentAdRule rule;
    rule.WatchToEarnRuleData = std::make_shared<M::WatchToEarnRuleData>();
    rule.WatchToEarnRuleData->AdResetMinute = 30;
    rule.LuckyWheelRuleData = std::make_shared<M::LuckyWheelRuleData>();
    rule.LuckyWheelRuleData->AdResetMinute = 45;
    LogRecord("ContentAdRule: ", rule);
}

// Writes one wheel with eight rewards, and the list assignment sets their order. Rewards are given
// as item ids only, with amounts such as 100k being part of the id text rather than separate
// fields.
void PF_Serializer::ContentLuckyWheelReward() {
    M::ContentLuckyWheelReward content;
    auto wheel = std::make_shared<M::LuckyWheelReward>();
    wheel->PlacementName = "lucky_wheel_android";
    // The two driver characters are the seed catalogue's lucky-wheel characters.
    wheel->RewardItemList = std::vector<M::Text>{"truck_mercedes_axor_classic_009", "character_lucky_000", "character_lucky_001",
                                                 "cash_100k", "cash_25k", "diamond_100", "diamond_1k", "truck_coin_50"};
    content.LuckyWheelRewardList->push_back(wheel);
    LogRecord("ContentLuckyWheelReward: ", content);
}

void PF_Serializer::ContentSocialMediaFollowTest() {
    M::ContentSocialMediaFollow content;
    // The counter serves as both the enum value and, less one, the index into kSocialMediaLinks.
    // The links must therefore stay in the order of the enum values 1 to 4, or a service would be
    // written with another one's page.
    for (int type = 1; type <= 4; ++type) {
        auto rule = std::make_shared<M::SocialMediaFollowRule>();
        rule->SocialMediaType = static_cast<M::SocialMediaType>(type);
        rule->Link = kSocialMediaLinks[type - 1];
        rule->prizeList->push_back(Currency(M::CurrencyCode::DM, 10));
        content.socialMediaFollowRuleList->push_back(rule);
    }
    LogRecord("ContentSocialMediaFollowTest: ", content);
}

// Copies table rows into model objects, field by field. The strings are converted from the table's
// literals, so the records don't depend on the table once built.
void PF_Serializer::ContentTruckSpecTest() {
    M::ContentTruckSpec content;
    for (const SpecRow& row : kTruckSpecs) {
        auto spec = std::make_shared<M::TruckSpec>();
        spec->TruckItemId = row.truckItemId;
        // Has to come before the assignments below, which write through this pointer.
        spec->TruckSpecData = std::make_shared<M::TruckSpecData>();
        spec->TruckSpecData->Wheelbase = row.wheelbase;
        spec->TruckSpecData->Transmission = row.transmission;
        spec->TruckSpecData->Axles = row.axles;
        spec->TruckSpecData->Lenght = row.lenght;
        spec->TruckSpecData->Height = row.height;
        spec->TruckSpecData->Width = row.width;
        spec->TruckSpecData->MadeIn = row.madeIn;
        content.truckSpecList->push_back(spec);
    }
    LogRecord("ContentTruckSpecTest: ", content);
}

void PF_Serializer::ContentGamePlayTest() {
    M::ContentGamePlay content;
    content.AutoSaveTimeSec = 60;
    LogRecord("ContentGamePlayTest: ", content);
}

// One paint record that lists the trucks it applies to. The colour is written as an empty string,
// so the sample shows the shape of the record rather than a real colour.
void PF_Serializer::EconomyPaintDataTest() {
    M::EconomyPaintData data;
    data.PaintType = M::PaintType::Solid;
    data.ColorHexCode = "";
    for (const char* truck : kPaintTrucks) data.truckList->push_back(truck);
    LogRecord("EconomyPaintDataTest: ", data);
}

void PF_Serializer::EconomyCharacterDataTest() {
    M::EconomyCharacter character;
    // The reference on the next line needs an object behind it, so one is created if the model's
    // default leaves the pointer null. An existing object is kept along with its defaults.
    if (!character.economyCharacterData) character.economyCharacterData = std::make_shared<M::EconomyCharacterData>();
    M::EconomyCharacterData& data = *character.economyCharacterData;
    data.ClassType = M::CharacterClassType::Common;
    for (M::CharacterBoostType boost : {M::CharacterBoostType::XPBoost, M::CharacterBoostType::CurrencyBoost}) {
        auto skill = std::make_shared<M::CharacterSkill>();
        skill->BoostType = boost;
        skill->Value = 0.01f;
        data.skillList->push_back(skill);
    }
    // Logs the inner data record, not the character that owns it. The character stays in scope
    // until here, which keeps the reference valid.
    LogRecord("EconomyCharacterDataTest: ", data);
}

void PF_Serializer::ContentVersionTest() {
    M::ContentVersion content;
    // Makes the record for one device with separate, default-valued codes for the forced and the
    // optional version. Each call allocates anew, so the three devices share no version object.
    const auto version = [](M::DeviceType device) {
        auto data = std::make_shared<M::VersionData>(device);
        data->lastForceVersion = std::make_shared<M::VersionCode>();
        data->lastOptionalVersion = std::make_shared<M::VersionCode>();
        return data;
    };
    content.editorVersionData = version(M::DeviceType::Editor);
    content.androidVersionData = version(M::DeviceType::Android);
    content.appleVersionData = version(M::DeviceType::Apple);
    LogRecord("ContentVersionTest: ", content);
}

void PF_Serializer::ContentAchievementTest() {
    M::ContentAchievement content;
    // Walks the enum's numeric values with both ends included. An achievement added between the
    // two names is picked up by itself, while one placed before KingOfOnline or after LuckyDriver
    // needs the bounds moved. The values must be contiguous, because a gap would yield a record
    // with an unnamed type.
    for (int type = static_cast<int>(M::AchievementType::KingOfOnline); type <= static_cast<int>(M::AchievementType::LuckyDriver);
         ++type) {
        auto achievement = std::make_shared<M::AchievementData>();
        achievement->achievementType = static_cast<M::AchievementType>(type);
        content.achievementDataList->push_back(achievement);
    }
    LogRecord("ContentAchievementTest: ", content);
}

// Each violation must exist before AddPenalties, which takes it by reference.
void PF_Serializer::ContentViolationDataTest() {
    M::ContentViolationData content;
    content.redLightViolation = std::make_shared<M::Violation>(M::ViolationType::RedLight);
    // All three lists climb by the same steps, 100, 200, 300 and 400, so the fifth fine is the
    // first plus 1000: 450 to 1450 here, 1000 to 2000 for accidents and 250 to 1250 for speeding.
    AddPenalties(*content.redLightViolation, {450, 550, 750, 1050, 1450});
    content.accidentViolation = std::make_shared<M::Violation>(M::ViolationType::Accident);
    AddPenalties(*content.accidentViolation, {1000, 1100, 1300, 1600, 2000});
    content.highSpeedViolation = std::make_shared<M::Violation>(M::ViolationType::HighSpeed);
    AddPenalties(*content.highSpeedViolation, {250, 350, 550, 850, 1250});
    LogRecord("ContentViolationDataTest: ", content);
}

// Builds no record; only the label reaches the log.
void PF_Serializer::InstantiateAsyncTest() { engine::Log::Info("InstantiateAsyncTest "); }

void PF_Serializer::ContentExploredMapRuleTest() {
    M::ContentExploredMapRule rule;
    rule.MaxExploredGrid = 54;
    rule.MaxExploredArea = 225;
    LogRecord("ContentExploredMapRuleTest: ", rule);
}

// The unnamed second parameter is accepted but has no effect on the mission. The index is text and
// goes into the id as it stands, so the caller decides on padding such as "000".
M::MissionData PF_Serializer::ContentQuickMissionData(const std::string& TruckItemId, const std::string&, M::CityType from,
                                                      M::CityType target, const std::string& index) {
    M::MissionData mission = MissionBetween("quick_mission_", from, target, index);
    mission.TruckItemId = TruckItemId;
    return mission;
}

// Same steps as the quick mission with another prefix, which keeps the two kinds' ids apart even
// for equal cities and index.
M::MissionData PF_Serializer::ContentOnlineMissionData(const std::string& TruckItemId, const std::string&, M::CityType from,
                                                       M::CityType target, const std::string& index) {
    M::MissionData mission = MissionBetween("online_mission_", from, target, index);
    mission.TruckItemId = TruckItemId;
    return mission;
}

// Here the index is a number and is printed without padding: 7 ends the id in "_7", not "_007".
// The unnamed parameters don't influence the result. The truck id is set to an empty string and
// the weather is always Cloudy.
M::MissionData PF_Serializer::ContentCareerMissionData(const std::string&, M::CityType from, M::CityType target, int, float,
                                                       float, int index) {
    M::MissionData mission = MissionBetween("career_mission_", from, target, std::to_string(index));
    mission.TruckItemId = "";
    mission.WeatherCondition = M::WeatherCondition::Cloudy;
    return mission;
}

// Returns the cities by ascending enum value, with Moscow and Istanbul included. It relies on
// contiguous values between the two, and a city outside that span is left out until a bound is
// changed.
std::vector<M::CityType> PF_Serializer::GetCityTypeList() {
    std::vector<M::CityType> cities;
    for (int city = static_cast<int>(M::CityType::Moscow); city <= static_cast<int>(M::CityType::Istanbul); ++city)
        cities.push_back(static_cast<M::CityType>(city));
    return cities;
}

// Same walk as GetCityTypeList over the village enum, from Edirne to Abbeville inclusive, with the
// same need for contiguous values.
std::vector<M::VillageType> PF_Serializer::GetVillageTypeList() {
    std::vector<M::VillageType> villages;
    for (int village = static_cast<int>(M::VillageType::Edirne); village <= static_cast<int>(M::VillageType::Abbeville); ++village)
        villages.push_back(static_cast<M::VillageType>(village));
    return villages;
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. An entry holds a member pointer and needs an instance to run, as in
// (serializer.*entry.run)(). Only methods that take no arguments and return nothing fit the type,
// so a new sample needs that signature and a row here.
const std::vector<PF_Serializer::Entry>& PF_Serializer::MenuEntries() {
    static const std::vector<Entry> entries = {
        {"EconomyBundleDataTest", &PF_Serializer::EconomyBundleDataTest},
        {"EconomyTruckDataTest", &PF_Serializer::EconomyTruckDataTest},
        {"TruckUpgradeRuleTest", &PF_Serializer::TruckUpgradeRuleTest},
        {"ContentDriverMissionTest", &PF_Serializer::ContentDriverMissionTest},
        {"ContentTimeDataTest", &PF_Serializer::ContentTimeDataTest},
        {"ExperienceRuleTest", &PF_Serializer::ExperienceRuleTest},
        {"ContentVIPTest", &PF_Serializer::ContentVIPTest},
        {"ContentDailyLoginTest", &PF_Serializer::ContentDailyLoginTest},
        {"ContentAdRule", &PF_Serializer::ContentAdRule},
        {"ContentLuckyWheelReward", &PF_Serializer::ContentLuckyWheelReward},
        {"ContentSocialMediaFollowTest", &PF_Serializer::ContentSocialMediaFollowTest},
        {"ContentTruckSpecTest", &PF_Serializer::ContentTruckSpecTest},
        {"ContentGamePlayTest", &PF_Serializer::ContentGamePlayTest},
        {"EconomyPaintDataTest", &PF_Serializer::EconomyPaintDataTest},
        {"EconomyCharacterDataTest", &PF_Serializer::EconomyCharacterDataTest},
        {"ContentVersionTest", &PF_Serializer::ContentVersionTest},
        {"ContentAchievementTest", &PF_Serializer::ContentAchievementTest},
        {"ContentViolationDataTest", &PF_Serializer::ContentViolationDataTest},
        {"InstantiateAsyncTest", &PF_Serializer::InstantiateAsyncTest},
        {"ContentCareerMissionTest", &PF_Serializer::ContentCareerMissionTest},
        {"ContentOnlineMissionTest", &PF_Serializer::ContentOnlineMissionTest},
        {"ContentCityDistanceTest", &PF_Serializer::ContentCityDistanceTest},
        {"ContentVillageTest", &PF_Serializer::ContentVillageTest},
        {"ContentVillageCityDistanceTest", &PF_Serializer::ContentVillageCityDistanceTest},
        {"ContentVillageCityTest", &PF_Serializer::ContentVillageCityTest},
        {"ContentTrailerTest", &PF_Serializer::ContentTrailerTest},
        {"InventoryCompanyOfficeDataTest", &PF_Serializer::InventoryCompanyOfficeDataTest},
    };
    return entries;
}

}  // namespace Jov::PF
