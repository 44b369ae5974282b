// Rewarded-ad placements: the current reward of each placement per player, the watch-to-earn ladder, the
// lucky-wheel timer and daily caps, and the "ProfileAd" record derived from the rewarded views.
#include <algorithm>
#include <cctype>
#include <chrono>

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

namespace platform::backend::service {
namespace {

// Decides which rewarded ads a player may watch now, draws what each one gives, and pays it out.
// GetAdPlacements shows the kept reward and availability of each placement, and RewardAdActivity
// checks the same two things again before it grants. Rows in ad_views are the source for the
// ladder, the wheel timer and the daily caps, so a reward must be recorded before availability or
// the "ProfileAd" record is worked out again. The reward on offer lives in ad_current_reward and
// is replaced after each payout. Rules are read from the title data on each call and not cached.
constexpr std::size_t kMaxIdLength = 64;
constexpr std::int64_t kMinuteMs = 60000;
constexpr std::int64_t kDayMs = 86400000;
constexpr int kDailyResetMinutes = 1440;
// The client's "every rung collected" mark, whatever the number of rungs.
constexpr int kLadderComplete = 5;
// Raised by one for each rewarded lucky-wheel view, whichever wheel placement it came from.
constexpr const char* kWheelSpinStatistic = "LuckyWheelSpinCount";

// KindOf picks exactly one kind for each placement, and AvailabilityOf has one rule for each kind.
enum class AdKind { WatchToEarn, LuckyWheel, Capped, Unlimited };

// The ad rules of the title data, read leniently: a missing or unreadable rule counts as 0 minutes.
struct AdRules {
    // With 0 minutes a ladder round is over as soon as its latest reward time is reached.
    std::int64_t watchResetMinutes = 0;
    std::int64_t wheelResetMinutes = 0;
    std::vector<std::string> wheelPlacementNames;
};

// Returns an object whatever the title data holds, so callers can use find on it without checks.
Json TitleJson(const SeedContent& seed, std::string_view key) {
    const std::string* text = seed.FindTitleData(key);
    if (text == nullptr) return Json::object();
    // The false argument makes the parser return a discarded value instead of throwing; that value
    // is not an object, so broken text ends up as an empty object.
    Json json = Json::parse(*text, nullptr, false);
    return json.is_object() ? json : Json::object();
}

std::int64_t ResetMinutes(const Json& rules, const char* key) {
    const auto rule = rules.find(key);
    if (rule == rules.end() || !rule->is_object()) return 0;
    const auto minutes = rule->find("AdResetMinute");
    if (minutes == rule->end() || !minutes->is_number_integer()) return 0;
    // A negative setting becomes 0, and the upper bound is the largest 32-bit int. Even that many
    // minutes times kMinuteMs, about 1.3e14, fits in 64 bits when added to a timestamp.
    return std::clamp<std::int64_t>(minutes->get<std::int64_t>(), 0, 2147483647);
}

AdRules LoadAdRules(const SeedContent& seed) {
    AdRules rules;
    const Json adRule = TitleJson(seed, "AdRule");
    rules.watchResetMinutes = ResetMinutes(adRule, "WatchToEarnRuleData");
    rules.wheelResetMinutes = ResetMinutes(adRule, "LuckyWheelRuleData");
    const Json wheels = TitleJson(seed, "LuckyWheelReward");
    // Entries that are not objects or lack a text PlacementName are skipped one by one, so a bad
    // entry does not hide the others. The contains test must come first, since operator[] on a
    // const Json needs the key to exist.
    if (const auto list = wheels.find("LuckyWheelRewardList"); list != wheels.end() && list->is_array())
        for (const Json& wheel : *list)
            if (wheel.is_object() && wheel.contains("PlacementName") && wheel["PlacementName"].is_string())
                rules.wheelPlacementNames.push_back(wheel["PlacementName"].get<std::string>());
    return rules;
}

// The rung of a watch-to-earn placement, from its name "watch_earn_<i>_android".
std::optional<int> LadderIndex(const std::string& placementName) {
    constexpr std::string_view prefix = "watch_earn_", suffix = "_android";
    // With "<=" at least one character must remain between prefix and suffix, which also keeps the
    // subtraction below from going under zero.
    if (placementName.size() <= prefix.size() + suffix.size() || !placementName.starts_with(prefix) ||
        !placementName.ends_with(suffix))
        return std::nullopt;
    // For "watch_earn_2_android" the prefix takes 11 of the 20 characters and the suffix 8,
    // leaving "2", so the rung is 2.
    const std::string digits =
        placementName.substr(prefix.size(), placementName.size() - prefix.size() - suffix.size());
    // Three digits at most keep std::stoi from throwing on overflow, and the digit test rules out
    // signs and blanks. Leading zeros are accepted, so "007" gives 7.
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

// The order of the tests decides: a ladder name wins over the wheel list, and both win over a
// daily cap, so a cap set on a ladder or wheel placement has no effect.
AdKind KindOf(const AdRules& rules, const AdPlacement& placement) {
    if (LadderIndex(placement.placementName)) return AdKind::WatchToEarn;
    if (std::find(rules.wheelPlacementNames.begin(), rules.wheelPlacementNames.end(), placement.placementName) !=
        rules.wheelPlacementNames.end())
        return AdKind::LuckyWheel;
    return placement.dailyCap ? AdKind::Capped : AdKind::Unlimited;
}

std::optional<std::int64_t> LastRewardAt(CallContext& ctx, const std::string& placementId) {
    auto row = ctx.db.Prepare("SELECT MAX(rewarded_at) FROM ad_views WHERE player_id = ? AND placement_id = ?");
    row.BindAll(ctx.playerId, placementId);
    // MAX over no rows still yields one row, holding NULL, so the null test is what detects a
    // player without rewards here.
    if (!row.Step() || row.IsNull(0)) return std::nullopt;
    return row.Int(0);
}

// The player's latest watch-to-earn reward, and what it means now.
struct Ladder {
    int rungs = 0;          // N, the number of watch-to-earn placements
    bool rewarded = false;  // a latest reward exists
    int index = 0;          // k, the rung of the latest reward
    std::string placementName;
    std::int64_t at = 0;    // t
    bool roundOver = true;  // no reward, or now >= t + W
};

// Rebuilds the ladder state from the seed and the recorded views on every call; no progress
// counter is stored that could disagree with them.
Ladder ReadLadder(CallContext& ctx, const AdRules& rules) {
    Ladder ladder;
    for (const AdPlacement& placement : ctx.seed.placements)
        if (LadderIndex(placement.placementName)) ++ladder.rungs;
    // Newest first; views of one moment in the order they were recorded.
    auto rows = ctx.db.Prepare(
        "SELECT placement_id, rewarded_at FROM ad_views WHERE player_id = ? AND placement_name GLOB "
        "'watch_earn_*_android' ORDER BY rewarded_at DESC, rowid DESC");
    rows.Bind(1, ctx.playerId);
    while (rows.Step()) {
        // Views of placements that have left the seed, or whose name there is no longer a ladder
        // name, are passed over, and the next older view decides.
        const AdPlacement* placement = ctx.seed.FindPlacement(rows.Text(0));
        if (placement == nullptr) continue;
        const auto index = LadderIndex(placement->placementName);
        // The GLOB in the query lets anything stand between prefix and suffix, so the exact form
        // is tested again here.
        if (!index) continue;
        ladder.rewarded = true;
        ladder.index = *index;
        ladder.placementName = placement->placementName;
        ladder.at = rows.Int(1);
        break;
    }
    // With 60 reset minutes and a latest reward at 1,000,000 ms, the round is over from 4,600,000
    // ms on, that moment included. The wait runs from the latest reward, not from the first one of
    // the round.
    ladder.roundOver = !ladder.rewarded || ctx.now >= ladder.at + rules.watchResetMinutes * kMinuteMs;
    return ladder;
}

// Rung i is accepted when it is the next one. After a round ends the first rung starts a new one; the next rung
// of the old round is accepted too, because a screen left open still shows it, and the round goes on from there.
bool LadderAccepts(const Ladder& ladder, int index) {
    // With 5 rungs and rung 1 rewarded last, only rung 2 is accepted during the round, and 0 or 2
    // after it. With rung 4 last there is no next rung, so nothing is accepted until the round
    // ends, and then only 0. This expects the rungs to be numbered from 0 without gaps.
    const bool nextRung = ladder.rewarded && ladder.index + 1 < ladder.rungs && index == ladder.index + 1;
    if (ladder.roundOver) return index == 0 || nextRung;
    return nextRung;
}

// All wheel placements share one timer: a reward from any of them makes the others wait too, so
// the newest time among them counts.
std::optional<std::int64_t> LastWheelRewardAt(CallContext& ctx, const AdRules& rules) {
    std::optional<std::int64_t> latest;
    for (const AdPlacement& placement : ctx.seed.placements) {
        if (KindOf(rules, placement) != AdKind::LuckyWheel) continue;
        const auto at = LastRewardAt(ctx, placement.placementId);
        if (at && (!latest || *at > *latest)) latest = at;
    }
    return latest;
}

std::int64_t RewardsToday(CallContext& ctx, const std::string& placementId) {
    // Start of the current day as a multiple of kDayMs: for now = 90,000,000 the remainder is
    // 3,600,000 and the day starts at 86,400,000. The second modulo keeps the remainder from being
    // negative for times below zero.
    const std::int64_t dayStart = ctx.now - ((ctx.now % kDayMs) + kDayMs) % kDayMs;
    auto row = ctx.db.Prepare(
        "SELECT COUNT(*) FROM ad_views WHERE player_id = ? AND placement_id = ? AND rewarded_at >= ? AND "
        "rewarded_at < ?");
    // The end of the range is excluded, so a reward at exactly the next day's start counts for
    // that day only.
    row.BindAll(ctx.playerId, placementId, dayStart, dayStart + kDayMs);
    return row.Step() ? row.Int(0) : 0;
}

struct Availability {
    std::optional<int> viewsRemaining;  // 1 or 0; none when unlimited
    std::optional<int> resetMinutes;
};

// Used both to show a placement and to permit its reward, so what the client sees and what
// RewardAdActivity enforces follow one rule.
Availability AvailabilityOf(CallContext& ctx, const AdRules& rules, const AdPlacement& placement) {
    auto clampMinutes = [](std::int64_t minutes) {
        return static_cast<int>(std::min<std::int64_t>(minutes, 2147483647));
    };
    switch (KindOf(rules, placement)) {
        case AdKind::WatchToEarn: {
            const Ladder ladder = ReadLadder(ctx, rules);
            // The dereference is valid because KindOf gives WatchToEarn only when LadderIndex has
            // a value.
            const bool accepted = LadderAccepts(ladder, *LadderIndex(placement.placementName));
            return {accepted ? 1 : 0, clampMinutes(rules.watchResetMinutes)};
        }
        case AdKind::LuckyWheel: {
            const auto last = LastWheelRewardAt(ctx, rules);
            // Without an earlier reward the wheel is free at once; otherwise it opens at the exact
            // moment the reset time has passed.
            const bool accepted = !last || ctx.now >= *last + rules.wheelResetMinutes * kMinuteMs;
            return {accepted ? 1 : 0, clampMinutes(rules.wheelResetMinutes)};
        }
        case AdKind::Capped:
            // Reports whether one more view is possible, not how many are left: with a cap of 5
            // and 2 rewards today the answer is 1. KindOf returns Capped only when dailyCap is
            // set, so it can be dereferenced.
            return {RewardsToday(ctx, placement.placementId) < *placement.dailyCap ? 1 : 0, kDailyResetMinutes};
        case AdKind::Unlimited: break;
    }
    // An unlimited placement has neither value, and both appear as null in the answer.
    return {};
}

Json NullableInt(const std::optional<int>& value) { return value ? Json(*value) : Json(nullptr); }

const AdReward* FindReward(const AdPlacement& placement, std::string_view rewardId) {
    for (const AdReward& reward : placement.rewards)
        if (reward.rewardId == rewardId) return &reward;
    return nullptr;
}

// A reward that would give only unique items the player already holds is left out of the draw while another
// reward is possible.
bool GivesNothingNew(CallContext& ctx, const AdReward& reward) {
    // Any positive currency amount makes the reward worth drawing, whatever items come with it.
    for (const CurrencyAmount& currency : reward.currencies)
        if (currency.amount > 0) return false;
    // all_of is true for an empty list, so a reward with neither currency nor items also counts as
    // giving nothing new.
    return std::all_of(reward.items.begin(), reward.items.end(),
                       [&](const std::string& item) { return GrantsOnlyOwnedUniques(ctx, item); });
}

// Weighted draw that needs at least one reward in the placement; RequirePlacement and
// GetAdPlacements see to that. The result refers to an entry of the placement, so it is valid only
// as long as the placement is.
const AdReward& DrawReward(CallContext& ctx, const AdPlacement& placement) {
    std::vector<const AdReward*> candidates;
    for (const AdReward& reward : placement.rewards)
        if (reward.weight > 0 && !GivesNothingNew(ctx, reward)) candidates.push_back(&reward);
    // When every weighted reward would give nothing new, they all come back into the draw, so the
    // player is still offered one.
    if (candidates.empty())
        for (const AdReward& reward : placement.rewards)
            if (reward.weight > 0) candidates.push_back(&reward);
    // No reward has a positive weight, so the first one is used; this also keeps a total of 0 from
    // reaching Below.
    if (candidates.empty()) return placement.rewards.front();
    std::uint64_t total = 0;
    for (const AdReward* reward : candidates) total += static_cast<std::uint64_t>(reward->weight);
    std::uint64_t pick = ctx.service.draws().Below(total);
    for (const AdReward* reward : candidates) {
        const auto weight = static_cast<std::uint64_t>(reward->weight);
        // With weights 1 and 3 the total is 4: pick 0 falls on the first reward, and picks 1 to 3
        // become 0 to 2 after the subtraction and fall on the second.
        if (pick < weight) return *reward;
        pick -= weight;
    }
    return *candidates.back();
}

// Overwrites the player's stored choice for this placement, so there is one offer at a time and an
// older one can no longer be claimed unless the same reward is drawn again.
const AdReward& DrawAndKeepReward(CallContext& ctx, const AdPlacement& placement) {
    const AdReward& reward = DrawReward(ctx, placement);
    ctx.db
        .Prepare(
            "INSERT INTO ad_current_reward(player_id, placement_id, reward_id) VALUES(?, ?, ?) "
            "ON CONFLICT(player_id, placement_id) DO UPDATE SET reward_id = excluded.reward_id")
        .BindAll(ctx.playerId, placement.placementId, reward.rewardId)
        .Run();
    return reward;
}

// The player's current reward of the placement: drawn when first read, kept until it rewards.
const AdReward& CurrentReward(CallContext& ctx, const AdPlacement& placement) {
    auto row = ctx.db.Prepare("SELECT reward_id FROM ad_current_reward WHERE player_id = ? AND placement_id = ?");
    row.BindAll(ctx.playerId, placement.placementId);
    if (row.Step())
        if (const AdReward* reward = FindReward(placement, row.Text(0))) return *reward;
    return DrawAndKeepReward(ctx, placement);
}

const AdPlacement& RequirePlacement(CallContext& ctx, const Json& body) {
    const AdPlacement* placement = ctx.seed.FindPlacement(RequireString(body, "PlacementId", kMaxIdLength));
    // A placement without rewards is treated as unknown, because DrawReward would otherwise take
    // the front of an empty list.
    if (placement == nullptr || placement->rewards.empty())
        Refuse(ErrorCode::AdPlacementNotFound, "unknown ad placement");
    return *placement;
}



void RecordView(CallContext& ctx, const AdPlacement& placement, const AdReward& reward) {
    // One row per moment and placement: a second reward in the same millisecond takes the next one.
    std::int64_t at = ctx.now;
    // With rows at 1000 and 1001 and now at 1000, the view is stored at 1002, so a recorded time
    // can lie slightly after ctx.now.
    for (;;) {
        auto taken =
            ctx.db.Prepare("SELECT 1 FROM ad_views WHERE player_id = ? AND placement_id = ? AND rewarded_at = ?");
        taken.BindAll(ctx.playerId, placement.placementId, at);
        if (!taken.Step()) break;
        ++at;
    }
    // The placement name is stored next to the id because ReadLadder selects its rows by name.
    ctx.db
        .Prepare(
            "INSERT INTO ad_views(player_id, placement_id, rewarded_at, reward_id, placement_name) VALUES(?, ?, ?, ?, "
            "?)")
        .BindAll(ctx.playerId, placement.placementId, at, reward.rewardId, placement.placementName)
        .Run();
}

Json GetAdPlacements(CallContext& ctx, const Json& body) {
    const std::string appId = RequireString(body, "AppId", kMaxIdLength);
    // An app id in the seed takes precedence; the configured one is used only when the seed has
    // none.
    const std::string& expected = ctx.seed.adAppId.empty() ? ctx.config.adAppId : ctx.seed.adAppId;
    if (appId != expected) Refuse(ErrorCode::AdPlacementNotFound, "unknown app id");
    const auto name = OptionalString(body, "PlacementName", kMaxIdLength);
    const AdRules rules = LoadAdRules(ctx.seed);
    Json placements = Json::array();
    for (const AdPlacement& placement : ctx.seed.placements) {
        // An unknown PlacementName is not refused; it simply leaves the list empty.
        if ((name && placement.placementName != *name) || placement.rewards.empty()) continue;
        // Although this is a read call, it may write: the first look at a placement draws and
        // stores its reward, so that the later claim can name the same one.
        const AdReward& reward = CurrentReward(ctx, placement);
        const Availability availability = AvailabilityOf(ctx, rules, placement);
        placements.push_back({{"PlacementId", placement.placementId},
                              {"PlacementName", placement.placementName},
                              {"RewardId", reward.rewardId},
                              {"RewardName", reward.rewardName},
                              {"ViewsRemaining", NullableInt(availability.viewsRemaining)},
                              {"ViewsResetMinutes", NullableInt(availability.resetMinutes)}});
    }
    return {{"Placements", std::move(placements)}};
}

// Recorded only: nothing depends on these reports.
Json ReportAdActivity(CallContext& ctx, const Json& body) {
    // The order matters, since each name is tested together with its position in this array.
    static constexpr const char* kActivities[] = {"Opened", "Closed", "Start", "End"};
    const AdPlacement& placement = RequirePlacement(ctx, body);
    // Any reward of the placement will do, not just the current one, so a report that arrives
    // after the payout has drawn a new reward is still accepted.
    if (FindReward(placement, RequireString(body, "RewardId", kMaxIdLength)) == nullptr)
        Refuse(ErrorCode::AdPlacementNotFound, "unknown reward");
    const Json& activity = Field(body, "Activity");
    const char* name = nullptr;
    for (int i = 0; i < 4; ++i)
        if (seed_rules::EnumIs(activity, kActivities[i], i)) name = kActivities[i];
    if (name == nullptr) Refuse(ErrorCode::InvalidParams, "Activity must be Opened, Closed, Start or End");
    ctx.db.Prepare("INSERT INTO ad_activity(player_id, placement_id, activity, at) VALUES(?, ?, ?, ?)")
        .BindAll(ctx.playerId, placement.placementId, name, ctx.now)
        .Run();
    return Json::object();
}

// Checks come first, then the grants, the recorded view and the next draw. The later steps build
// on the rows written by the earlier ones, so their order must be kept.
Json RewardAdActivity(CallContext& ctx, const Json& body) {
    const AdPlacement& placement = RequirePlacement(ctx, body);
    const std::string rewardId = RequireString(body, "RewardId", kMaxIdLength);
    const AdReward& reward = CurrentReward(ctx, placement);
    // The client must name the reward it was shown, so it cannot choose another one from the same
    // placement.
    if (reward.rewardId != rewardId) Refuse(ErrorCode::AdPlacementNotFound, "not the placement's current reward");
    const AdRules rules = LoadAdRules(ctx.seed);
    // An unlimited placement has no value here, and an empty optional does not equal 0, so it
    // passes.
    if (AvailabilityOf(ctx, rules, placement).viewsRemaining == 0)
        Refuse(ErrorCode::NotAllowed, "the ad cannot reward now");

    // Only the reward's own currencies are listed: currencies inside granted items are credited by the grant,
    // and the client adds those from the item records itself, so listing them would count them twice.
    Json grantedCurrencies = Json::object();
    for (const CurrencyAmount& currency : reward.currencies) {
        if (!seed_rules::IsGameCurrency(currency.code) || currency.amount <= 0) continue;
        Credit(ctx, currency.code, currency.amount);
        // A currency listed twice is summed, so 30 and 20 are shown as 50, and the shown sum stops
        // at kMaxBalance. The 64-bit zero makes value() return a 64-bit number instead of an int.
        const std::int64_t listed = grantedCurrencies.value(currency.code, std::int64_t{0}) + currency.amount;
        grantedCurrencies[currency.code] = std::min(listed, kMaxBalance);
    }
    Json grantedItems = Json::array();
    for (const std::string& itemId : reward.items)
        for (const ItemInstance& instance : Grant(ctx, itemId))
            grantedItems.push_back({{"ItemId", instance.itemId},
                                    {"ItemInstanceId", instance.instanceId},
                                    {"DisplayName", instance.displayName}});

    // Must come before StoreProfileAd and the second AvailabilityOf, which both read ad_views;
    // otherwise they would describe the state before this reward.
    RecordView(ctx, placement, reward);
    StoreProfileAd(ctx);
    if (KindOf(rules, placement) == AdKind::LuckyWheel)
        AddStatistic(ctx.db, ctx.playerId, kWheelSpinStatistic, 1, ctx.now);
    // Drawn after the grants, so unique items just received already count as owned when the next
    // offer is chosen.
    DrawAndKeepReward(ctx, placement);

    // Worked out again for the state after the reward: a ladder rung that was just paid, for
    // example, now normally shows 0.
    const Availability after = AvailabilityOf(ctx, rules, placement);
    Json result = {{"PlacementId", placement.placementId},
                   {"PlacementName", placement.placementName},
                   {"ViewsRemaining", NullableInt(after.viewsRemaining)},
                   {"ViewsResetMinutes", NullableInt(after.resetMinutes)}};
    // The granted lists are left out of the answer when they are empty, so a client has to expect
    // missing keys.
    if (!grantedCurrencies.empty()) result["GrantedCurrencies"] = std::move(grantedCurrencies);
    if (!grantedItems.empty()) result["GrantedItems"] = std::move(grantedItems);
    return result;
}

}  // namespace

// Computes the record from the recorded views without saving it; StoreProfileAd is the variant
// that also writes it.
Json DeriveProfileAd(CallContext& ctx) {
    const AdRules rules = LoadAdRules(ctx.seed);
    const Ladder ladder = ReadLadder(ctx, rules);
    Json watch;
    // Once a round is over the record goes back to rung 0 with no last reward, even though
    // LadderAccepts still takes the old round's next rung. During a round of 5 rungs, latest rung
    // 1 gives index 2. After the last rung the value is kLadderComplete, also for a ladder of only
    // 3 rungs.
    if (ladder.roundOver)
        watch = {{"AvailableIndex", 0}, {"LastRewardedPlacementName", ""}, {"LastRewardedTime", ZeroJovTime()}};
    else
        watch = {{"AvailableIndex", ladder.index + 1 >= ladder.rungs ? kLadderComplete : ladder.index + 1},
                 {"LastRewardedPlacementName", ladder.placementName},
                 {"LastRewardedTime", JovTimeOf(ladder.at)}};
    const auto wheelAt = LastWheelRewardAt(ctx, rules);
    return {{"profileWatchToEarn", std::move(watch)},
            {"profileLuckyWheel", {{"LastRewardedTime", wheelAt ? JovTimeOf(*wheelAt) : ZeroJovTime()}}}};
}

// Replaces the whole record with a freshly derived one, so calling it again without new views or a
// round ending in between yields the same content.
Json StoreProfileAd(CallContext& ctx) {
    Json profile = DeriveProfileAd(ctx);
    PutReadOnlyRecord(ctx.db, ctx.playerId, "ProfileAd", profile, ctx.now);
    return profile;
}

void RegisterAdCalls(BackendService& service) {
    // These handlers read ctx.playerId and none of them sets it, so the player must be known
    // before they run.
    service.Register("GetAdPlacements", {GetAdPlacements, true});
    service.Register("ReportAdActivity", {ReportAdActivity, true});
    service.Register("RewardAdActivity", {RewardAdActivity, true});
}

}  // namespace platform::backend::service
