// The economy and progression functions through the game's SDK: currency and experience rewards with their
// caps, street-event levels, traffic fines, the daily-login prize and the VIP bar. Every success is read with
// the game's own response record; every refusal must leave the player's state exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/support/FunctionFixture.h"
#include "models/economy/CurrencyCode.h"
#include "models/economy/JovCurrency.h"
#include "models/functions/DailyLoginClaimDataResponse.h"
#include "models/functions/DailyLoginClaimDataTruckResponse.h"
#include "models/functions/EditCurrencyRequest.h"
#include "models/functions/EditCurrencyResponse.h"
#include "models/functions/EditExperienceRequest.h"
#include "models/functions/EditExperienceResponse.h"
#include "models/functions/ProfileCurrentLevelRequest.h"
#include "models/functions/ProfileCurrentLevelResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/functions/ViolationCheckDataRequest.h"
#include "models/functions/ViolationCheckDataResponse.h"
#include "models/functions/VipFillDataRequest.h"
#include "models/functions/VipFillDataResponse.h"
#include "models/functions/VipFillDataTruckResponse.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelJson.h"
#include "models/profile/AchievementStatistics.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ViolationCount.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/Progression.h"
#include "platform/backend/service/ServiceTime.h"

namespace backend_testing {
namespace {

namespace m = MAVO3::Server::Domain::Models;
namespace service = platform::backend::service;
namespace sdk = platform::backend;

// The largest signed 32-bit value. The tests use it as the ceiling of both the CM balance and the
// Experience statistic.
constexpr std::int64_t kMax = 2147483647;
// Clock values and stored times are compared in milliseconds, so an hour is 3600000.
constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kDay = 24 * kHour;

// An absent text and an empty one both read as "", so a check against "" accepts either.
std::string Text(const m::Text& text) { return text.value_or(""); }

// A missing time gives -1, which can never be near the test clock, so the tolerance checks fail
// cleanly instead of dereferencing null.
std::int64_t TimeMs(const m::Shared<m::JovTimeData>& time) {
    return time ? time->ToDateTime().time_since_epoch().count() : -1;
}

// Replaces a title-data text of a seed.
void SetTitle(SeedContent& seed, const std::string& key, const Json& value) {
    // Only an entry already in the seed is replaced. A key that is not there leaves the seed
    // unchanged and reports nothing, so the key must match exactly.
    for (auto& [name, text] : seed.titleData)
        if (name == key) text = value.dump();
}

// Holds one signed-in player and the helpers around it. Statistics and read-only records can be
// planted directly in the service's database, while Stored and State read back through SDK calls,
// so a test can jump to a late stage and still check what a client would see.
class ProgressionFunctionsTest : public FunctionFixture {
protected:
    // Tests that install a changed seed sign in again afterwards and overwrite this player,
    // because the helpers below work on whatever id is held here.
    void SetUp() override { player = SignIn("progression-player"); }

    std::int64_t Statistic(const std::string& name) {
        return service::StatisticOrZero(service().db(), player, name);
    }
    // Writes the value past the game functions, so nothing that normally goes with a change
    // happens: raising Experience this way pays no skill points.
    void SetStatistic(const std::string& name, std::int64_t value) {
        service::SetStatistic(service().db(), player, name, value, clock.now);
    }
    void PutReadOnly(const std::string& key, const Json& record) {
        service::PutReadOnlyRecord(service().db(), player, key, record, clock.now);
    }

    // A stored value read with the game's record reader.
    template <class R>
    std::shared_ptr<R> Stored(const std::string& key, bool readOnly) {
        // Asks for a single key, from read-only or player data. Null means either that the key is
        // not stored or that its text could not be read; the second also records a test failure.
        // Callers must check the pointer before using it.
        sdk::GetUserDataRequest request;
        request.Keys = std::vector<std::string>{key};
        const auto result =
            Sdk<sdk::GetUserDataRequest, sdk::GetUserDataResult>(readOnly ? "GetUserReadOnlyData" : "GetUserData", request);
        const auto it = result.Data.find(key);
        if (it == result.Data.end()) return nullptr;
        auto read = m::ModelJson::Read<R>(it->second.Value);
        EXPECT_TRUE(read.Ok()) << key << ": " << read.Error();
        return read.Ok() ? read.Value() : nullptr;
    }

    // Everything a refused call must leave as it was: items, balances, statistics, player and read-only data.
    std::string State() {
        // Four SDK reads are merged into one document and returned as text, so a single string
        // comparison covers them. The inventory reply forms the base and the other three are added
        // under their own keys.
        Json state = Json(Sdk<sdk::GetUserInventoryRequest, sdk::GetUserInventoryResult>("GetUserInventory", {}));
        state["statistics"] =
            Json(Sdk<sdk::GetPlayerStatisticsRequest, sdk::GetPlayerStatisticsResult>("GetPlayerStatistics", {}));
        state["data"] = Json(Sdk<sdk::GetUserDataRequest, sdk::GetUserDataResult>("GetUserData", {}));
        state["readOnly"] = Json(Sdk<sdk::GetUserDataRequest, sdk::GetUserDataResult>("GetUserReadOnlyData", {}));
        return state.dump();
    }

    // One request that must fail. In these tests NULL_ERROR goes with input that is missing, of
    // the wrong type or not a known code, and NOT_ALLOWED with input that reads well but breaks a
    // rule.
    struct Refusal {
        const char* what;
        Json parameter;
        const char* errorType;
    };
    // Runs each refused request and checks its kind and that nothing changed.
    void ExpectRefusals(const char* function, const std::vector<Refusal>& refusals) {
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(refusal.what);
            // The snapshot is taken anew for each request, so a refusal that did change something
            // is reported under its own trace and does not make the following ones fail too.
            const std::string before = State();
            EXPECT_EQ(ErrorType(Run(function, refusal.parameter)), refusal.errorType);
            EXPECT_EQ(State(), before);
        }
    }

    // Three entries plus a successful lookup of each code means the reply holds exactly CM, DM and
    // TC. A failed ASSERT leaves only this helper, not the calling test, which is why BalanceIn
    // checks for the missing list again.
    static void ExpectThreeBalances(const m::AzureResponse& reply) {
        ASSERT_TRUE(reply.inventoryVirtualCurrency.has_value());
        EXPECT_EQ(reply.inventoryVirtualCurrency->size(), 3u);
        for (const char* code : {"CM", "DM", "TC"}) EXPECT_NE(reply.inventoryVirtualCurrency->Find(code), nullptr) << code;
    }
    // Returns -1 when the list or the code is missing, which keeps an absent balance apart from a
    // real balance of 0.
    static int BalanceIn(const m::AzureResponse& reply, const char* code) {
        const int* amount = reply.inventoryVirtualCurrency ? reply.inventoryVirtualCurrency->Find(code) : nullptr;
        return amount ? *amount : -1;
    }

    std::string player;
};

// ---- The level walk ------------------------------------------------------------------------------------

// The walk as the game's level badge defines it, level by level, with the bounded stop at the top.
int LiteralLevelOf(const std::vector<std::array<std::int64_t, 3>>& rules, std::int64_t total) {
    // The top is the highest MaxValue among rules whose range is not empty. With no such rule, or
    // only negative ones, it stays below 0 and the level is 0.
    std::int64_t highest = -1;
    for (const auto& r : rules)
        if (r[0] < r[1]) highest = std::max(highest, r[1]);
    if (highest < 0) return 0;
    // The step is never reset: each priced level adds its rule's cost to it. With one rule of 100
    // the levels cost 100, 200, 300, so a total of 300 pays for levels 1 and 2, leaves 0 and stops
    // at level 3.
    std::int64_t level = 0, step = 0;
    for (;; ++level) {
        // This must come before the rule search. Above the top no rule matches, nothing is
        // subtracted and no other return is reached, so the loop would not end.
        if (level > highest) return static_cast<int>(highest);
        for (const auto& r : rules)
            if (r[0] < level && level <= r[1]) {
                // A range excludes its MinValue and includes its MaxValue, so {0, 10} prices
                // levels 1 to 10. The first matching rule wins, and a level without a match is
                // passed free while the step keeps its value.
                step += r[2];
                if (total < step) return static_cast<int>(level);
                total -= step;
                break;
            }
    }
}

// Builds the same layout as the ExperienceRule title data. The key "Experince" has to keep this
// spelling, since the shipped rules are read by the same key. The skill point list stays empty
// because only the level is tested here.
Json LevelRules(const std::vector<std::array<std::int64_t, 3>>& rules) {
    Json list = Json::array();
    for (const auto& r : rules) list.push_back({{"MinValue", r[0]}, {"MaxValue", r[1]}, {"Experince", r[2]}});
    return {{"skillPointRuleList", Json::array()}, {"levelRuleList", list}};
}

// Checks LevelOf twice: against hand-computed levels for small and extreme rules, then against the
// literal walk for the shipped rules.
TEST(ProgressionLevelTest, LevelWalkIsCumulativeFreeBetweenRulesAndStopsAtTheTop) {
    const std::vector<std::array<std::int64_t, 3>> one{{0, 10, 100}};
    // Levels 1 and 2 cost 100 and 200, 3 to 5 have no rule, and 6 costs 300, so 600 experience
    // pays for everything.
    const std::vector<std::array<std::int64_t, 3>> gap{{0, 2, 100}, {5, 6, 100}};
    struct Case {
        const char* what;
        std::vector<std::array<std::int64_t, 3>> rules;
        std::int64_t experience;
        int level;
    };
    // The expected levels are fixed numbers, not results of LiteralLevelOf, which would need two
    // billion turns for the huge gap. In the wide range, levels 1 to 65535 cost 65535 × 65536 / 2
    // = 2147450880, which leaves 32767, too little for the 65536 that the next level asks.
    const std::vector<Case> cases{
        {"no rules", {}, 5000, 0},
        {"nothing yet: the first priced level", one, 0, 1},
        {"just below the second level", one, 99, 1},
        {"exactly the cost of a level gives the next", one, 100, 2},
        {"the cost grows per level", one, 299, 2},
        {"cumulative", one, 300, 3},
        {"past the last priced level: its top", one, 100000, 10},
        {"at the very top", one, kMax, 10},
        // Levels 3 to 5 are free: 100 + 200 passes 1 and 2, then 6 costs 300 more.
        {"before the gap", gap, 299, 2},
        {"free levels between rules are passed at once", gap, 300, 6},
        {"past the gap: the top", gap, 600, 6},
        // Wide ranges must not stall the walk: 2^31 experience at 1 per level step passes 65535 levels.
        {"a wide cheap range", {{0, 2000000000, 1}}, kMax, 65536},
        // Level 1 costs 10, then nearly two billion free levels, then level 2000000001 costs 20.
        {"a huge gap", {{0, 1, 10}, {2000000000, 2000000001, 10}}, 10, 2000000001},
        {"a negative cost reads as none", {{0, 3, -50}}, 0, 3},
        {"only negative levels", {{-5, -1, 100}}, 1000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(service::LevelOf(LevelRules(c.rules), c.experience), c.level) << c.what;

    // The shipped rules agree with the level-by-level walk everywhere, including every level boundary.
    const Json shipped = Json::parse(*ShippedSeed().FindTitleData("ExperienceRule"));
    // The rules are copied into plain numbers once, so the thousands of walks below do not look up
    // JSON fields again.
    std::vector<std::array<std::int64_t, 3>> rules;
    for (const Json& r : shipped["levelRuleList"])
        rules.push_back({r["MinValue"].get<std::int64_t>(), r["MaxValue"].get<std::int64_t>(), r["Experince"].get<std::int64_t>()});
    // The stride of 997 gives about three thousand samples spread over the range. ASSERT stops at
    // the first mismatch, which keeps one wrong rule from printing thousands of failures.
    for (std::int64_t exp = 0; exp < 3000000; exp += 997)
        ASSERT_EQ(service::LevelOf(shipped, exp), LiteralLevelOf(rules, exp)) << exp;
    // Pairs on either side of a level's end: 500 pays for level 1, 500 + 1000 = 1500 for level 2,
    // and 500 × (1 + ... + 20) = 105000 for level 20. The largest statistic value closes the list.
    for (std::int64_t exp : {std::int64_t{499}, std::int64_t{500}, std::int64_t{1499}, std::int64_t{1500},
                             std::int64_t{104999}, std::int64_t{105000}, kMax})
        EXPECT_EQ(service::LevelOf(shipped, exp), LiteralLevelOf(rules, exp)) << exp;
}

// ---- EditCurrencyFunction ------------------------------------------------------------------------------

TEST_F(ProgressionFunctionsTest, EditCurrencyCreditsWithinTheCapsAndRefusesTheRest) {
    // Starting from balances other than 0 shows that a reward is added to what the player has, not
    // stored in its place.
    SetBalance("CM", 100);
    SetBalance("DM", 3);
    // The amounts over a cap are each one more than the cap: 1000000 for CM, 5 for DM and 1000 for
    // TC. The successful calls further down use exactly 1000000 and 5, so both sides of those two
    // limits are covered.
    ExpectRefusals("EditCurrencyFunction",
                   {
                       {"negative", {{"CurrencyCode", "CM"}, {"Amount", -1}}, "NOT_ALLOWED"},
                       {"cash over the cap", {{"CurrencyCode", "CM"}, {"Amount", 1000001}}, "NOT_ALLOWED"},
                       {"diamonds over the cap", {{"CurrencyCode", "DM"}, {"Amount", 6}}, "NOT_ALLOWED"},
                       {"truck coins over the cap", {{"CurrencyCode", "TC"}, {"Amount", 1001}}, "NOT_ALLOWED"},
                       {"real money", {{"CurrencyCode", "RM"}, {"Amount", 1}}, "NOT_ALLOWED"},
                       {"no currency", {{"CurrencyCode", "None"}, {"Amount", 1}}, "NOT_ALLOWED"},
                       {"unknown code", {{"CurrencyCode", "XX"}, {"Amount", 1}}, "NULL_ERROR"},
                       {"no amount", {{"CurrencyCode", "CM"}}, "NULL_ERROR"},
                       {"amount as text", {{"CurrencyCode", "CM"}, {"Amount", "5"}}, "NULL_ERROR"},
                       {"no parameter", nullptr, "NULL_ERROR"},
                   });

    const auto cash = Reply<m::EditCurrencyResponse>(Run("EditCurrencyFunction", Wire(m::EditCurrencyRequest(m::CurrencyCode::CM, 1000000))));
    ExpectThreeBalances(*cash);
    // The 100 set above plus the full 1000000.
    EXPECT_EQ(BalanceIn(*cash, "CM"), 1000100);
    EXPECT_EQ(Text(cash->ItemInstanceId), "");

    // Codes may come by number; 0 changes nothing.
    const auto diamonds = Reply<m::EditCurrencyResponse>(Run("EditCurrencyFunction", {{"CurrencyCode", 2}, {"Amount", 5}}));
    EXPECT_EQ(BalanceIn(*diamonds, "DM"), 8);
    const auto none = Reply<m::EditCurrencyResponse>(Run("EditCurrencyFunction", {{"CurrencyCode", "TC"}, {"Amount", 0}}));
    EXPECT_EQ(BalanceIn(*none, "TC"), 0);

    // A balance stops at what the client's field holds.
    SetBalance("CM", kMax - 10);
    // The credit is within the cap but only 10 fit. The call still succeeds, the balance ends at
    // the ceiling and the other 490 are dropped.
    const auto full = Reply<m::EditCurrencyResponse>(Run("EditCurrencyFunction", {{"CurrencyCode", "CM"}, {"Amount", 500}}));
    EXPECT_EQ(BalanceIn(*full, "CM"), kMax);
}

// ---- EditExperienceFunction ----------------------------------------------------------------------------

TEST_F(ProgressionFunctionsTest, EditExperienceAddsWithinTheCapAndPaysSkillPointsPerLevelReached) {
    // These run before any experience exists. 100001 is one over the cap, and the jump below uses
    // the full 100000.
    ExpectRefusals("EditExperienceFunction", {
                                                 {"negative", {{"Experience", -1}}, "NOT_ALLOWED"},
                                                 {"over the cap", {{"Experience", 100001}}, "NOT_ALLOWED"},
                                                 {"missing", Json::object(), "NULL_ERROR"},
                                                 {"as text", {{"Experience", "10"}}, "NULL_ERROR"},
                                             });

    // The shipped rules: levels up to 20 cost 500 more each (500, 1000, ...); one skill point per level.
    const auto first = Reply<m::EditExperienceResponse>(Run("EditExperienceFunction", Wire(m::EditExperienceRequest(499))));
    ExpectThreeBalances(*first);
    EXPECT_EQ(first->Experience, 499);
    // 499 is one short of the 500 that level 1 costs, so the player is still on level 1 and no
    // point is due.
    EXPECT_EQ(Statistic("SkillPoint"), 0);

    const auto second = Reply<m::EditExperienceResponse>(Run("EditExperienceFunction", Wire(m::EditExperienceRequest(1))));
    EXPECT_EQ(second->Experience, 500);
    EXPECT_EQ(Statistic("SkillPoint"), 1) << "level 2 reached";

    // 100500 in total passes levels 1 to 19 (95000) but not 20 (105000): levels 3 to 20 are reached at once.
    const auto jump = Reply<m::EditExperienceResponse>(Run("EditExperienceFunction", Wire(m::EditExperienceRequest(100000))));
    // The response carries the new total, 499 + 1 + 100000, not the amount that was added.
    EXPECT_EQ(jump->Experience, 100500);
    EXPECT_EQ(Statistic("Experience"), 100500);
    // One point came from reaching level 2, and levels 3 to 20 add 18 more. The 5500 left after
    // level 19 does not cover the 10000 that level 20 costs, so the walk stops there.
    EXPECT_EQ(Statistic("SkillPoint"), 19);

    // The total stops at the top of the statistic; the walk's top level pays nothing twice.
    SetStatistic("Experience", kMax - 5);
    // The points are read after the statistic was set directly, which paid none. Adding the last 5
    // leaves the level where it was, so the count must not move.
    const std::int64_t points = Statistic("SkillPoint");
    const auto top = Reply<m::EditExperienceResponse>(Run("EditExperienceFunction", {{"Experience", 100000}}));
    EXPECT_EQ(top->Experience, kMax);
    EXPECT_EQ(Statistic("SkillPoint"), points);
}

// ---- ProfileCurrentLevelUpFunction ---------------------------------------------------------------------

TEST_F(ProgressionFunctionsTest, EventCompletionPaysItsLevelRowAndAdvancesUntilNoRowIsLeft) {
    // Progress the client stored for another event stays as it is.
    sdk::UpdateUserDataRequest seedProgress;
    // The value is stored as JSON text, the form in which player data is kept. With this foreign
    // entry first in the list, the event under test has to be appended behind it at index 1.
    seedProgress.Data["CurrentLevelData"] =
        Json{{"LevelList", Json::array({Json{{"Name", "DriftXNo3"}, {"Level", 2}}})}}.dump();
    Sdk<sdk::UpdateUserDataRequest, sdk::UpdateUserDataResult>("UpdateUserData", seedProgress);

    ExpectRefusals("ProfileCurrentLevelUpFunction",
                   {
                       {"unknown event", {{"EventName", "NoSuchRaceNo0"}}, "NOT_ALLOWED"},
                       {"an event slot beyond the rows", {{"EventName", "ParkourNo6"}}, "NOT_ALLOWED"},
                       {"empty name", {{"EventName", ""}}, "NULL_ERROR"},
                       {"missing name", Json::object(), "NULL_ERROR"},
                   });

    // SprintRace pays 2000 × (level + 1) for levels 0 to 4, and 100 experience each time.
    for (int level = 0; level < 5; ++level) {
        // Each turn depends on the one before: the same event is completed again and again, and
        // its stored level picks the next row.
        SCOPED_TRACE(level);
        const auto reply = Reply<m::ProfileCurrentLevelResponse>(
            Run("ProfileCurrentLevelUpFunction", Wire(m::ProfileCurrentLevelRequest("SprintRaceNo4"))));
        ExpectThreeBalances(*reply);
        EXPECT_EQ(reply->CashValue, 2000 * (level + 1));
        // The balance starts at 0 and collects every payment so far. At level 2 that is 2000 +
        // 4000 + 6000 = 12000, the same as 2000 × 3 × 4 / 2.
        EXPECT_EQ(BalanceIn(*reply, "CM"), 2000 * (level + 1) * (level + 2) / 2);
        // This is the running experience total, unlike CashValue, which holds just the payment of
        // this call.
        EXPECT_EQ(reply->ExperienceValue, 100 * (level + 1));
        ASSERT_TRUE(reply->MissionList && reply->MissionList->LevelList);
        // The size stays at 2 on every turn, so a repeated completion raises the existing entry
        // and does not add another.
        ASSERT_EQ(reply->MissionList->LevelList->size(), 2u);
        EXPECT_EQ(Text(reply->MissionList->LevelList->at(1)->Name), "SprintRaceNo4");
        EXPECT_EQ(reply->MissionList->LevelList->at(1)->Level, level + 1);
    }

    // Reads the player data back apart from the reply, to show that the progress was saved and
    // that the other event kept its level.
    const auto stored = Stored<m::MissionList>("CurrentLevelData", false);
    ASSERT_TRUE(stored && stored->LevelList && stored->LevelList->size() == 2u);
    EXPECT_EQ(Text(stored->LevelList->at(0)->Name), "DriftXNo3");
    EXPECT_EQ(stored->LevelList->at(0)->Level, 2);
    EXPECT_EQ(stored->LevelList->at(1)->Level, 5);

    // Level 5 has no row: the event pays no more.
    ExpectRefusals("ProfileCurrentLevelUpFunction", {{"past the last level", {{"EventName", "SprintRaceNo4"}}, "NOT_ALLOWED"}});
}

// ---- CheckViolationFunction ----------------------------------------------------------------------------

Json Counts(std::int64_t redLight, std::int64_t accident, std::int64_t highSpeed) {
    // The arguments go red light, accident, high speed. The case tables rely on this order.
    return {{"RedLightViolationCount", redLight}, {"AccidentViolationCount", accident}, {"HighSpeedViolationCount", highSpeed}};
}

// The current counts say where in each fine list the charge starts, and the increments say how
// many fines are charged from there on.
TEST_F(ProgressionFunctionsTest, ViolationFinesFollowTheOrderNeverGoBelowZeroAndRaiseTheCriminalCount) {
    // The limits are approached from just outside: 101 is too many at once and -1001 too far down.
    // A drop of exactly 1000 is accepted in the cases below.
    ExpectRefusals("CheckViolationFunction",
                   {
                       {"no current counts", {{"violationCount", Counts(1, 0, 0)}}, "NULL_ERROR"},
                       {"no increments", {{"currentViolationCount", Counts(0, 0, 0)}}, "NULL_ERROR"},
                       {"increments not a record", {{"currentViolationCount", Counts(0, 0, 0)}, {"violationCount", 3}}, "NULL_ERROR"},
                       {"a count missing", {{"currentViolationCount", Counts(0, 0, 0)}, {"violationCount", {{"RedLightViolationCount", 1}}}}, "NULL_ERROR"},
                       {"too many at once", {{"currentViolationCount", Counts(0, 0, 0)}, {"violationCount", Counts(0, 101, 0)}}, "NOT_ALLOWED"},
                       {"too far down", {{"currentViolationCount", Counts(0, 0, 0)}, {"violationCount", Counts(0, 0, -1001)}}, "NOT_ALLOWED"},
                   });

    // Fines (CM): red light 450, 550, 750, 1050, 1450; accident 1000 ... 2000; high speed 250 ... 1250.
    struct Case {
        const char* what;
        Json current, increments;
        std::int64_t cashBefore, cashAfter, criminalRise;
    };
    // With 4 accidents already counted, the next two cost 2000 each: the last listed fine, then
    // the same one again. In the fifth case the red lights alone come to 4250, more than the 1000
    // available, so the balance ends at 0 while the criminal count still rises by the full 15.
    const std::vector<Case> cases{
        {"the first two red lights", Counts(0, 0, 0), Counts(2, 0, 0), 5000, 5000 - 450 - 550, 2},
        {"beyond the list the highest fine", Counts(0, 4, 0), Counts(0, 2, 0), 5000, 5000 - 2000 - 2000, 2},
        {"a negative current count reads 0", Counts(0, 0, -7), Counts(0, 0, 1), 5000, 5000 - 250, 1},
        {"counts that went down cost nothing", Counts(3, 3, 3), Counts(-3, 0, -1000), 5000, 5000, 0},
        {"fines stop at an empty balance", Counts(0, 0, 0), Counts(5, 5, 5), 1000, 0, 15},
        {"an empty balance stays empty", Counts(0, 0, 0), Counts(1, 0, 0), 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player. The balance is therefore set anew each time, and the
        // criminal count, which keeps growing, is read first and compared by its rise.
        SetBalance("CM", c.cashBefore);
        const std::int64_t criminal = Statistic("CriminalCount");
        const auto reply = Reply<m::ViolationCheckDataResponse>(
            Run("CheckViolationFunction", {{"currentViolationCount", c.current}, {"violationCount", c.increments}}));
        ExpectThreeBalances(*reply);
        EXPECT_EQ(BalanceIn(*reply, "CM"), c.cashAfter);
        // The reply and the stored balance are checked separately, so a correct answer with a
        // wrong saved amount would still fail.
        EXPECT_EQ(BalanceOf("CM"), c.cashAfter);
        EXPECT_EQ(Statistic("CriminalCount"), criminal + c.criminalRise);
        ASSERT_TRUE(reply->achievementStatistics);
        // The reply gives the new total of the statistic, not the rise of this call.
        EXPECT_EQ(reply->achievementStatistics->CriminalCount, criminal + c.criminalRise);
    }

    // The request exactly as the game writes it.
    auto current = std::make_shared<m::ViolationCount>();
    auto increments = std::make_shared<m::ViolationCount>();
    increments->AccidentViolationCount = 1;
    SetBalance("CM", 1500);
    const auto game = Reply<m::ViolationCheckDataResponse>(
        Run("CheckViolationFunction", Wire(m::ViolationCheckDataRequest(current, increments))));
    // One accident from a count of 0 costs the first fine of 1000, which leaves 500 of the 1500.
    EXPECT_EQ(BalanceIn(*game, "CM"), 500);
}

// ---- DailyLoginClaimFunction ---------------------------------------------------------------------------

TEST_F(ProgressionFunctionsTest, DailyLoginPaysOncePerUtcDayInDayOrder) {
    // The test clock starts at 10:00 UTC inside the shipped campaign; day 1 pays CM 12500, day 2 CM 5000.
    const auto day1 = Reply<m::DailyLoginClaimDataResponse>(Run("DailyLoginClaimFunction", {{"ItemId", ""}}));
    ExpectThreeBalances(*day1);
    EXPECT_EQ(day1->dailyLoginCount, 1);
    EXPECT_EQ(BalanceIn(*day1, "CM"), 12500);
    // The claim time must lie within a second of the test clock.
    EXPECT_NEAR(TimeMs(day1->lastClaimedTime), clock.now, 1000);
    EXPECT_EQ(Text(day1->ItemId), "");
    // The truck part is present even when the prize is no truck; its id is then empty.
    ASSERT_TRUE(day1->DailyLoginClaimDataTruckResponse);
    EXPECT_EQ(Text(day1->DailyLoginClaimDataTruckResponse->truckItemId), "");

    // Later the same UTC day: refused, whatever prize the client names.
    clock.Advance(13 * kHour + 59 * 60000);  // 23:59
    ExpectRefusals("DailyLoginClaimFunction", {{"same UTC day", {{"ItemId", "cash_100k"}}, "NOT_ALLOWED"}});

    // Only 14 hours and 1 minute have passed since the first claim, yet it is accepted: the rule
    // looks at the UTC date, not at 24 hours gone by.
    clock.Advance(2 * 60000);  // 00:01 the next day
    const auto day2 = Reply<m::DailyLoginClaimDataResponse>(Run("DailyLoginClaimFunction", {{"ItemId", ""}}));
    EXPECT_EQ(day2->dailyLoginCount, 2);
    // Day 2 adds its 5000 to the 12500 of day 1. The refused claim in between paid nothing.
    EXPECT_EQ(BalanceIn(*day2, "CM"), 17500);
    const auto stored = Stored<m::ProfileDailyLogin>("DailyLoginProfile", true);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DailyLoginCount, 2);
    EXPECT_NEAR(TimeMs(stored->lastClaimedTime), clock.now, 1000);

    // The last day pays a truck the game adds from the prize record.
    PutReadOnly("DailyLoginProfile", {{"DailyLoginCount", 27},
                                      {"lastLoginTime", service::JovTimeOf(clock.now)},
                                      {"lastClaimedTime", service::JovTimeOf(clock.now - kDay)}});
    // The planted record has 27 days claimed, the latest one day ago, so the same-day rule does
    // not stop this claim and it counts as day 28.
    const auto last = Reply<m::DailyLoginClaimDataResponse>(Run("DailyLoginClaimFunction", {{"ItemId", ""}}));
    EXPECT_EQ(last->dailyLoginCount, 28);
    EXPECT_EQ(Text(last->ItemId), "truck_kenworth_t680_001");
    const auto& prize = *last->DailyLoginClaimDataTruckResponse;
    EXPECT_EQ(Text(prize.truckItemId), "truck_kenworth_t680_001");
    ASSERT_TRUE(prize.truckDataResponse);
    const auto trucks = ItemsOfClass("Truck");
    ASSERT_EQ(trucks.size(), 1u);
    // The reply must name the very instance that was put into the inventory, since the game adds
    // the truck from this record.
    EXPECT_EQ(Text(prize.truckDataResponse->ItemInstanceId), trucks[0].ItemInstanceId);
    ASSERT_TRUE(prize.truckDataResponse->inventoryTruckData);
    EXPECT_FALSE(Text(prize.truckDataResponse->inventoryTruckData->PaintInstanceId).empty()) << "factory paint fitted";
    // The last day pays 20000 CM along with the truck, on top of the 17500 from the first two
    // days.
    EXPECT_EQ(BalanceIn(*last, "CM"), 17500 + 20000);

    // A whole day is added so that the same-day rule cannot be the cause. What refuses the claim
    // is that all 28 days are used up.
    clock.Advance(kDay);
    ExpectRefusals("DailyLoginClaimFunction", {{"every day claimed", {{"ItemId", ""}}, "NOT_ALLOWED"}});

    // A new campaign starts the count again.
    service().db().Prepare("UPDATE players SET daily_campaign_id = 'old_campaign' WHERE player_id = ?").Bind(1, player).Run();
    // The player's stored campaign id now differs from the active one, so the finished count of 28
    // no longer blocks the claim and day 1 is paid again.
    const auto restart = Reply<m::DailyLoginClaimDataResponse>(Run("DailyLoginClaimFunction", {{"ItemId", ""}}));
    EXPECT_EQ(restart->dailyLoginCount, 1);
}

TEST_F(ProgressionFunctionsTest, DailyLoginIsRefusedOutsideItsCampaign) {
    const Json shipped = Json::parse(*ShippedSeed().FindTitleData("DailyLogin"));
    struct Case {
        const char* what;
        // Changes a copy of the shipped title data in place, so a case states just the field that
        // differs.
        std::function<void(Json&)> edit;
    };
    const std::vector<Case> cases{
        {"not started", [](Json& t) { t["dailyLoginList"][0]["startTime"] = {{"Hour", 0}, {"Day", 1}, {"Month", 1}, {"Year", 2030}}; }},
        {"ended", [](Json& t) { t["dailyLoginList"][0]["endTime"] = {{"Hour", 24}, {"Day", 1}, {"Month", 3}, {"Year", 2026}}; }},
        {"no active campaign", [](Json& t) { t["activeDailyLoginId"] = ""; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the shipped data again; otherwise the edits of earlier cases would
        // pile up and hide which one causes the refusal.
        Json title = shipped;
        c.edit(title);
        Install([&](SeedContent& seed) { SetTitle(seed, "DailyLogin", title); });
        // The seed has just been replaced, so the player signs in again and the id is renewed
        // before the refusal is checked.
        player = SignIn("progression-player");
        ExpectRefusals("DailyLoginClaimFunction", {{c.what, {{"ItemId", ""}}, "NOT_ALLOWED"}});
    }

    // The window's end is inclusive, and Hour 24 is the next midnight: 2026-03-01 24:00 is 2026-03-02 00:00.
    Json title = shipped;
    title["dailyLoginList"][0]["endTime"] = {{"Hour", 24}, {"Day", 1}, {"Month", 3}, {"Year", 2026}};
    Install([&](SeedContent& seed) { SetTitle(seed, "DailyLogin", title); });
    player = SignIn("progression-player");
    // Puts the clock on the exact instant at which the window closes, written as hour 0 of the
    // following day.
    clock.now = service::JovTimeMs({{"Hour", 0}, {"Day", 2}, {"Month", 3}, {"Year", 2026}});
    // An empty error type means that the call succeeded.
    EXPECT_EQ(ErrorType(Run("DailyLoginClaimFunction", {{"ItemId", ""}})), "");
}

// ---- VipFillFunction -----------------------------------------------------------------------------------

TEST_F(ProgressionFunctionsTest, VipFillChargesTheStepsReachesTheNextLevelAtTenAndResets) {
    // Follows one VIP bar from empty to full. IncreaseRate names the step to reach, from 0 to 10,
    // not the number of steps to add.
    SetBalance("DM", 1000);
    // Level 1 costs DM 100, 10 per step.
    ExpectRefusals("VipFillFunction", {
                                          {"above ten", {{"IncreaseRate", 11}}, "NOT_ALLOWED"},
                                          {"negative", {{"IncreaseRate", -1}}, "NOT_ALLOWED"},
                                          {"missing", Json::object(), "NULL_ERROR"},
                                      });

    const auto three = Reply<m::VipFillDataResponse>(Run("VipFillFunction", Wire(m::VipFillDataRequest(3))));
    ExpectThreeBalances(*three);
    // Three steps at 10 diamonds each take 30 from the 1000.
    EXPECT_EQ(BalanceIn(*three, "DM"), 970);
    EXPECT_EQ(three->VipLevel, 0);
    // Despite its name, this field holds the filled step and not an amount of diamonds.
    EXPECT_EQ(three->RechargeableCurrency, 3);

    // The same step again is free; a lower one is refused.
    const auto same = Reply<m::VipFillDataResponse>(Run("VipFillFunction", Wire(m::VipFillDataRequest(3))));
    EXPECT_EQ(BalanceIn(*same, "DM"), 970);
    EXPECT_EQ(same->RechargeableCurrency, 3);
    ExpectRefusals("VipFillFunction", {{"below the filled step", {{"IncreaseRate", 2}}, "NOT_ALLOWED"}});

    const auto full = Reply<m::VipFillDataResponse>(Run("VipFillFunction", Wire(m::VipFillDataRequest(10))));
    // Going from step 3 to step 10 charges only the missing seven, 70 diamonds. The level costs
    // 100 in total, however the steps are split.
    EXPECT_EQ(BalanceIn(*full, "DM"), 900);
    EXPECT_EQ(BalanceIn(*full, "CM"), 50000) << "the level's prize";
    EXPECT_EQ(full->VipLevel, 1);
    // Filling the bar raises the level and empties the bar at once, so the next level starts from
    // step 0.
    EXPECT_EQ(full->RechargeableCurrency, 0);
    ASSERT_TRUE(full->vipFillDataTruckResponse);
    EXPECT_EQ(Text(full->vipFillDataTruckResponse->truckItemId), "");
    EXPECT_EQ(Statistic("VIPLevel"), 1);
    const auto vip = Stored<m::ProfileVIP>("VIPProfile", true);
    ASSERT_TRUE(vip && vip->usedCurrency && vip->rechargeableCurrency);
    // The stored record adds up the diamonds spent, 30 + 70, while its rechargeable part went back
    // to 0 with the bar.
    EXPECT_EQ(vip->usedCurrency->Amount, 100u);
    EXPECT_EQ(vip->rechargeableCurrency->Amount, 0u);

    // Level 2 costs 150, 15 per step: short of diamonds changes nothing.
    SetBalance("DM", 14);
    // One step costs 15 and the player has 14, so the smallest possible fill is already one
    // diamond short.
    ExpectRefusals("VipFillFunction", {{"insufficient diamonds", {{"IncreaseRate", 1}}, "NOT_ALLOWED"}});

    // Level 5 also gives a character.
    SetStatistic("VIPLevel", 4);
    // Exactly the price of level 5, so the balance must end at 0. The level was set directly to 4,
    // so the prizes of levels 2 to 4 were never given and the character can only come from this
    // fill.
    SetBalance("DM", 750);
    const auto five = Reply<m::VipFillDataResponse>(Run("VipFillFunction", {{"IncreaseRate", 10}}));
    EXPECT_EQ(five->VipLevel, 5);
    EXPECT_EQ(BalanceIn(*five, "DM"), 0);
    const auto characters = ItemsOfClass("Character");
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].ItemId, "character_vip_000");

    // At level 10 there is nothing left to fill. Even step 0, which is within the allowed range
    // and would cost nothing, is refused.
    SetStatistic("VIPLevel", 10);
    ExpectRefusals("VipFillFunction", {{"the top level", {{"IncreaseRate", 0}}, "NOT_ALLOWED"}});
}

// Uses changed title data to put a truck among the prizes of the first level, and checks that the
// reply describes the truck that was added.
TEST_F(ProgressionFunctionsTest, VipLevelWithATruckPrizeAnswersTheTruck) {
    Json vip = Json::parse(*ShippedSeed().FindTitleData("VipData"));
    // The first row belongs to level 1, the level a new player fills first. Its whole prize list
    // is replaced, so the truck and the food entry are the only prizes in it.
    vip["vipRuleDataList"][0]["prizeList"] =
        Json::array({Json{{"VIPPrizeType", "Truck"}, {"ItemId", "truck_kenworth_t680_001"}},
                     Json{{"VIPPrizeType", "Food"}, {"ItemId", "cash_100k"}}});
    Install([&](SeedContent& seed) { SetTitle(seed, "VipData", vip); });
    player = SignIn("progression-player");
    // Just enough for the ten steps of level 1 at 10 diamonds each.
    SetBalance("DM", 100);

    const auto reply = Reply<m::VipFillDataResponse>(Run("VipFillFunction", {{"IncreaseRate", 10}}));
    EXPECT_EQ(reply->VipLevel, 1);
    const auto& prize = *reply->vipFillDataTruckResponse;
    EXPECT_EQ(Text(prize.truckItemId), "truck_kenworth_t680_001");
    const auto trucks = ItemsOfClass("Truck");
    // Exactly one truck may exist, which also rules out that the prize was granted twice.
    ASSERT_EQ(trucks.size(), 1u);
    ASSERT_TRUE(prize.truckDataResponse);
    EXPECT_EQ(Text(prize.truckDataResponse->ItemInstanceId), trucks[0].ItemInstanceId);
    // The 50000 CM arrive although the prize list was replaced, so they do not come from that
    // list. The food entry names cash_100k, but it adds nothing to the balance.
    EXPECT_EQ(BalanceIn(*reply, "CM"), 50000) << "a food prize gives nothing";
}

}  // namespace
}  // namespace backend_testing
