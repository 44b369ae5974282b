// The economy and progression family of cloud functions: rewards of street play (currency, experience, event
// levels), traffic fines, the daily-login prize and the VIP bar. Every amount the client names is checked
// against the title rules and the configured caps; the rewards themselves come from the title data.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/FunctionRefusal.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/Progression.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/TruckRoutines.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"

namespace platform::backend::service {
namespace {

using seed_rules::EnumIs;

// The violation counts a drive may report at once, per kind.
constexpr std::int64_t kMinViolationIncrement = -1000;
constexpr std::int64_t kMaxViolationIncrement = 100;
// The VIP bar of a level has ten steps.
constexpr std::int64_t kVipSteps = 10;

constexpr std::int64_t kDayMs = 86400000;

// ---- Small readers -------------------------------------------------------------------------------------

const Json& FieldOf(const Json& record, const char* key) {
    static const Json kNull;
    if (!record.is_object()) return kNull;
    const auto it = record.find(key);
    return it == record.end() ? kNull : *it;
}

// A whole number of a stored or title-data record; anything else reads 0 (the record's default).
std::int64_t WholeField(const Json& record, const char* key) {
    const Json& value = FieldOf(record, key);
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return 0;
}

std::string TextField(const Json& record, const char* key) {
    const Json& value = FieldOf(record, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

const Json& ListField(const Json& record, const char* key) {
    static const Json kEmpty = Json::array();
    const Json& value = FieldOf(record, key);
    return value.is_array() ? value : kEmpty;
}

Json TimeField(const Json& record, const char* key) {
    const Json& value = FieldOf(record, key);
    return value.is_object() ? value : ZeroJovTime();
}

// A balance code of title data: the member name (any case) or its number in the game's currency enumeration;
// nullopt for anything that is not one of the three balances.
std::optional<std::string> BalanceCode(const Json& code) {
    static constexpr std::array kCodes{"None", "CM", "DM", "TC", "RM"};
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (EnumIs(code, kCodes[i], static_cast<int>(i)))
            return seed_rules::IsGameCurrency(kCodes[i]) ? std::optional<std::string>(kCodes[i]) : std::nullopt;
    return std::nullopt;
}

// Credits a title-data currency list [{CurrencyCode, Amount}]; entries that are no balance or no positive
// amount give nothing.
void CreditCurrencies(CallContext& ctx, const Json& list) {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        const auto code = BalanceCode(FieldOf(entry, "CurrencyCode"));
        const std::int64_t amount = WholeField(entry, "Amount");
        if (code && amount > 0) Credit(ctx, *code, std::min(amount, kMaxBalance));
    }
}

// The six achievement counters, statistics of the same names.
Json AchievementStatistics(CallContext& ctx) {
    Json counters = Json::object();
    for (const char* name : {"PlayTime", "TotalDistance", "CriminalCount", "CleanCount", "OilCount", "LuckyWheelSpinCount"})
        counters[name] = StatisticOrZero(ctx.db, ctx.playerId, name);
    return counters;
}

Json NoTruckPrize(CallContext& ctx) {
    return {{"truckName", ""}, {"truckItemId", ""}, {"truckDataResponse", EmptyTruckResponse(ctx)}};
}

// Grants a prize truck; the first truck actually granted in a call fills `prize`, which the client reads to add
// the truck with its parts. Trucks after the first reach the client with its next inventory read.
void GrantPrizeTruck(CallContext& ctx, const std::string& itemId, Json& prize, bool& prized) {
    Json granted = GrantTruck(ctx, itemId);
    if (!prized && !TextField(granted, "truckItemId").empty()) {
        prize = std::move(granted);
        prized = true;
    }
}

// ---- EditCurrencyFunction ------------------------------------------------------------------------------

Json EditCurrency(CallContext& ctx, const Json& parameter) {
    static constexpr std::array kCodes{"None", "CM", "DM", "TC", "RM"};
    const int index = RequireEnum(parameter, "CurrencyCode", {"None", "CM", "DM", "TC", "RM"});
    const std::string code = kCodes[static_cast<std::size_t>(index)];
    const std::int64_t amount = RequireWhole(parameter, "Amount");
    if (!seed_rules::IsGameCurrency(code)) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "not a game currency");
    if (amount < 0) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "negative amount");

    // A currency without a configured cap cannot be added this way at all.
    const auto& caps = ctx.config.editCurrencyMaxPerCall;
    const auto cap = std::find_if(caps.begin(), caps.end(), [&](const CurrencyAmount& c) { return c.code == code; });
    if (cap == caps.end() || amount > cap->amount)
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "amount above the limit");

    if (amount > 0) Credit(ctx, code, amount);
    return AzureResponse(ctx);
}

// ---- EditExperienceFunction ----------------------------------------------------------------------------

Json EditExperience(CallContext& ctx, const Json& parameter) {
    const std::int64_t amount = RequireWhole(parameter, "Experience");
    if (amount < 0) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "negative experience");
    if (amount > ctx.config.editExperienceMaxPerCall)
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "experience above the limit");

    const std::int64_t total = AddExperience(ctx, amount);
    Json answer = AzureResponse(ctx);
    answer["Experience"] = total;
    return answer;
}

// ---- ProfileCurrentLevelUpFunction ---------------------------------------------------------------------

Json ProfileCurrentLevelUp(CallContext& ctx, const Json& parameter) {
    const std::string eventName = RequireId(parameter, "EventName");

    // 1. The event's progress entry, made at level 0 the first time.
    Json missions = GetPlayerRecord(ctx.db, ctx.playerId, "CurrentLevelData");
    if (!FieldOf(missions, "LevelList").is_array()) missions["LevelList"] = Json::array();
    Json& levels = missions["LevelList"];
    auto entry = std::find_if(levels.begin(), levels.end(),
                              [&](const Json& e) { return TextField(e, "Name") == eventName; });
    if (entry == levels.end()) {
        levels.push_back({{"Name", eventName}, {"Level", 0}});
        entry = std::prev(levels.end());
    }
    const std::int64_t level = WholeField(*entry, "Level");

    // 2. The reward row of that level; without one the event cannot be paid (this bounds names and levels).
    const std::string rowName = eventName + "_" + std::to_string(level);
    const Json eventLevels = TitleRecord(ctx, "EventLevelData");
    const Json* row = nullptr;
    for (const Json& candidate : ListField(eventLevels, "eventLevelDBList"))
        if (TextField(candidate, "Name") == rowName) {
            row = &candidate;
            break;
        }
    if (row == nullptr) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "no reward for this event level");

    // 3. Pay, raise the level and keep the progress.
    const std::int64_t cash = std::clamp<std::int64_t>(WholeField(*row, "CashValue"), 0, kMaxBalance);
    if (cash > 0) Credit(ctx, "CM", cash);
    const std::int64_t experience = AddExperience(ctx, std::max<std::int64_t>(0, ctx.config.eventCompletionExperience));
    (*entry)["Level"] = level + 1;
    PutPlayerRecord(ctx.db, ctx.playerId, "CurrentLevelData", missions, ctx.now);

    Json answer = AzureResponse(ctx);
    answer["MissionList"] = missions;
    answer["CashValue"] = cash;
    answer["ExperienceValue"] = experience;
    return answer;
}

// ---- CheckViolationFunction ----------------------------------------------------------------------------

struct ViolationKind {
    const char* countKey;   // in ViolationCount
    const char* titleKey;   // in "ViolationData"
};
constexpr std::array<ViolationKind, 3> kViolationKinds{{
    {"RedLightViolationCount", "redLightViolation"},
    {"AccidentViolationCount", "accidentViolation"},
    {"HighSpeedViolationCount", "highSpeedViolation"},
}};

// The fine for the n-th offence of a kind: the penalty of that order, the highest order's beyond the list,
// none when the list has no entry for it.
const Json* PenaltyFor(const Json& penalties, std::int64_t order) {
    const Json* highest = nullptr;
    std::int64_t highestOrder = INT64_MIN;
    for (const Json& penalty : penalties) {
        if (!penalty.is_object()) continue;
        const std::int64_t o = WholeField(penalty, "Order");
        if (o == order) return &penalty;
        if (o > highestOrder) {
            highestOrder = o;
            highest = &penalty;
        }
    }
    return highest != nullptr && order > highestOrder ? highest : nullptr;
}

Json CheckViolation(CallContext& ctx, const Json& parameter) {
    const Json& current = RequireRecord(parameter, "currentViolationCount");
    const Json& increase = RequireRecord(parameter, "violationCount");
    std::array<std::int64_t, 3> counts{}, increments{};
    for (std::size_t k = 0; k < kViolationKinds.size(); ++k) {
        counts[k] = std::max<std::int64_t>(0, RequireWhole(current, kViolationKinds[k].countKey));
        increments[k] = RequireWhole(increase, kViolationKinds[k].countKey);
        if (increments[k] < kMinViolationIncrement || increments[k] > kMaxViolationIncrement)
            RefuseFunction(FunctionErrorType::NOT_ALLOWED, "violation count out of range");
    }

    const Json rules = TitleRecord(ctx, "ViolationData");
    std::int64_t offences = 0;
    for (std::size_t k = 0; k < kViolationKinds.size(); ++k) {
        if (increments[k] <= 0) continue;  // a count that went down is no offence
        offences += increments[k];
        const Json& penalties = ListField(FieldOf(rules, kViolationKinds[k].titleKey), "violationPenaltyList");
        for (std::int64_t i = 1; i <= increments[k]; ++i) {
            const Json* penalty = PenaltyFor(penalties, counts[k] + i);
            if (penalty == nullptr) continue;
            const Json& fine = FieldOf(*penalty, "penaltyCurrency");
            const auto code = BalanceCode(FieldOf(fine, "CurrencyCode"));
            const std::int64_t amount = WholeField(fine, "Amount");
            // Fines take what the balance holds and never make it negative.
            if (code && amount > 0) ChargeUpTo(ctx, *code, std::min(amount, kMaxBalance));
        }
    }
    if (offences > 0) AddStatistic(ctx.db, ctx.playerId, "CriminalCount", offences, ctx.now);

    Json answer = AzureResponse(ctx);
    answer["achievementStatistics"] = AchievementStatistics(ctx);
    return answer;
}

// ---- DailyLoginClaimFunction ---------------------------------------------------------------------------

std::int64_t UtcDay(std::int64_t ms) { return ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs); }

Json DailyLoginClaim(CallContext& ctx, const Json& parameter) {
    // The prize is the service's to decide: the ItemId sent is not read.
    if (!parameter.is_null() && !parameter.is_object())
        RefuseFunction(FunctionErrorType::NULL_ERROR, "the parameter is not a record");

    // 1. The running campaign; a campaign the player has not seen yet starts their count again.
    const Json title = TitleRecord(ctx, "DailyLogin");
    const std::string activeId = TextField(title, "activeDailyLoginId");
    const Json* campaign = nullptr;
    for (const Json& candidate : ListField(title, "dailyLoginList"))
        if (!activeId.empty() && TextField(candidate, "dailyLoginId") == activeId) {
            campaign = &candidate;
            break;
        }
    if (campaign == nullptr) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "no daily login running");

    Json record = GetReadOnlyRecord(ctx.db, ctx.playerId, "DailyLoginProfile");
    std::string rememberedId;
    {
        auto row = ctx.db.Prepare("SELECT daily_campaign_id FROM players WHERE player_id = ?");
        row.Bind(1, ctx.playerId);
        if (!row.Step()) throw StorageError("the calling player has no account row");
        rememberedId = row.Text(0);
    }
    if (rememberedId != activeId) {
        record["DailyLoginCount"] = 0;
        record["lastClaimedTime"] = ZeroJovTime();
        ctx.db.Prepare("UPDATE players SET daily_campaign_id = ? WHERE player_id = ?")
            .BindAll(activeId, ctx.playerId)
            .Run();
    }
    const std::int64_t count = std::clamp<std::int64_t>(WholeField(record, "DailyLoginCount"), 0, kStatisticMax);
    const Json lastClaimed = TimeField(record, "lastClaimedTime");

    // 2. Open now, a day left, and not claimed yet on this UTC date.
    const Json& days = ListField(*campaign, "dailyLoginDataList");
    if (ctx.now < JovTimeMs(TimeField(*campaign, "startTime")) || ctx.now > JovTimeMs(TimeField(*campaign, "endTime")))
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "the daily login is not open now");
    if (count >= static_cast<std::int64_t>(days.size()))
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "every day is claimed");
    if (!IsZeroJovTime(lastClaimed) && UtcDay(JovTimeMs(lastClaimed)) >= UtcDay(ctx.now))
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "already claimed today");

    // 3. The day's prizes.
    const Json& day = days[static_cast<std::size_t>(count)];
    CreditCurrencies(ctx, FieldOf(day, "prizeCurrencyList"));
    Json truckPrize;
    bool prized = false;
    std::string firstGranted;
    for (const Json& prize : ListField(day, "prizeList")) {
        const std::string itemId = TextField(prize, "ItemId");
        if (itemId.empty() || ctx.seed.FindItem(itemId) == nullptr) continue;
        if (EnumIs(FieldOf(prize, "DailyLoginPrizeType"), "Truck", 5)) {
            GrantPrizeTruck(ctx, itemId, truckPrize, prized);
        } else if (!GrantFitted(ctx, itemId).empty() && firstGranted.empty()) {
            firstGranted = itemId;
        }
    }

    // 4. Count the day.
    record["DailyLoginCount"] = count + 1;
    record["lastLoginTime"] = TimeField(record, "lastLoginTime");
    record["lastClaimedTime"] = JovTimeOf(ctx.now);
    PutReadOnlyRecord(ctx.db, ctx.playerId, "DailyLoginProfile", record, ctx.now);

    Json answer = AzureResponse(ctx);
    answer["ItemId"] = prized ? TextField(truckPrize, "truckItemId") : firstGranted;
    answer["dailyLoginCount"] = count + 1;
    answer["lastClaimedTime"] = record["lastClaimedTime"];
    answer["DailyLoginClaimDataTruckResponse"] = prized ? truckPrize : NoTruckPrize(ctx);
    return answer;
}

// ---- VipFillFunction -----------------------------------------------------------------------------------

Json DiamondAmount(std::int64_t amount) { return {{"CurrencyCode", "DM"}, {"Amount", amount}}; }

Json VipFill(CallContext& ctx, const Json& parameter) {
    const std::int64_t rate = RequireWhole(parameter, "IncreaseRate");

    // 1. The level being filled is the one above the player's, and the bar only moves forward.
    const std::int64_t level = StatisticOrZero(ctx.db, ctx.playerId, "VIPLevel");
    Json vip = GetReadOnlyRecord(ctx.db, ctx.playerId, "VIPProfile");
    if (!FieldOf(vip, "usedCurrency").is_object()) vip["usedCurrency"] = DiamondAmount(0);
    if (!FieldOf(vip, "rechargeableCurrency").is_object()) vip["rechargeableCurrency"] = DiamondAmount(0);
    const std::int64_t filled = std::clamp<std::int64_t>(WholeField(vip["rechargeableCurrency"], "Amount"), 0, kVipSteps);

    const Json rules = TitleRecord(ctx, "VipData");
    if (level >= WholeField(rules, "MaxLevel")) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "the top VIP level is reached");
    const Json* rule = nullptr;
    for (const Json& candidate : ListField(rules, "vipRuleDataList"))
        if (candidate.is_object() && WholeField(candidate, "Level") == level + 1) {
            rule = &candidate;
            break;
        }
    if (rule == nullptr) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "no rule for the next VIP level");
    if (rate < filled || rate > kVipSteps) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "fill step out of range");

    Json truckPrize = NoTruckPrize(ctx);
    std::int64_t newLevel = level;
    std::int64_t newFilled = filled;
    if (rate > filled) {
        // 2. Each step costs a tenth of the level's price.
        const Json& price = FieldOf(*rule, "fillCurrency");
        const auto code = BalanceCode(FieldOf(price, "CurrencyCode"));
        const std::int64_t levelPrice = WholeField(price, "Amount");
        if (!code || levelPrice < 0) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "the VIP level has no price");
        const std::int64_t cost = (rate - filled) * (std::min(levelPrice, kMaxBalance) / kVipSteps);
        ChargeOrRefuse(ctx, *code, cost);
        Json& used = vip["usedCurrency"];
        used["Amount"] = std::min(WholeField(used, "Amount") + cost, kMaxBalance);
        newFilled = rate;

        // 3. A full bar reaches the level and pays its prizes.
        if (newFilled == kVipSteps) {
            newLevel = level + 1;
            CreditCurrencies(ctx, FieldOf(*rule, "prizeCurrencyList"));
            bool prized = false;
            for (const Json& prize : ListField(*rule, "prizeList")) {
                const std::string itemId = TextField(prize, "ItemId");
                if (itemId.empty() || ctx.seed.FindItem(itemId) == nullptr) continue;
                // A prize without a type is a character, the type's zero value.
                const Json& type = FieldOf(prize, "VIPPrizeType");
                if (EnumIs(type, "Truck", 1))
                    GrantPrizeTruck(ctx, itemId, truckPrize, prized);
                else if (type.is_null() || EnumIs(type, "Character", 0))
                    GrantFitted(ctx, itemId);
            }
            newFilled = 0;
        }

        // 4. Keep the bar and the level.
        vip["rechargeableCurrency"]["Amount"] = newFilled;
        PutReadOnlyRecord(ctx.db, ctx.playerId, "VIPProfile", vip, ctx.now);
        SetStatistic(ctx.db, ctx.playerId, "VIPLevel", newLevel, ctx.now);
    }

    Json answer = AzureResponse(ctx);
    answer["VipLevel"] = newLevel;
    answer["RechargeableCurrency"] = newFilled;
    answer["vipFillDataTruckResponse"] = std::move(truckPrize);
    return answer;
}

}  // namespace

void RegisterProgressionFunctions(BackendService& service) {
    service.RegisterFunction("EditCurrencyFunction", EditCurrency);
    service.RegisterFunction("EditExperienceFunction", EditExperience);
    service.RegisterFunction("ProfileCurrentLevelUpFunction", ProfileCurrentLevelUp);
    service.RegisterFunction("CheckViolationFunction", CheckViolation);
    service.RegisterFunction("DailyLoginClaimFunction", DailyLoginClaim);
    service.RegisterFunction("VipFillFunction", VipFill);
}

}  // namespace platform::backend::service
