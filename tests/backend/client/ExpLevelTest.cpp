/*
 * Checks the client's calculation of a level from total experience. A table of cases fixes the
 * expected levels for small rule lists, and a second test runs the same lists and two more through
 * the service's own calculation and demands equal results. Client and service have to agree, or a
 * player would see a level that the service does not grant.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/PF_Profile_Helper.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/json/ModelJson.h"
#include "platform/backend/service/Progression.h"
#include "platform/backend/service/ServiceJson.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using Jov::PF_Profile_Helper;

// {MinValue, MaxValue, Experince} in list order.
using Rules = std::vector<std::tuple<int, int, int>>;

// Keeps the order of the list, which matters because the first rule that covers a level sets its
// price.
M::ExperienceRule Rule(const Rules& rules) {
    M::ExperienceRule rule;
    for (const auto& [min, max, cost] : rules) {
        auto level = std::make_shared<M::LevelRule>();
        level->MinValue = min;
        level->MaxValue = max;
        level->Experince = cost;
        rule.levelRuleList->push_back(level);
    }
    return rule;
}

// The text in what appears in the failure message, since the cases share one loop.
struct Case {
    const char* what;
    Rules rules;
    int total;
    int level;
};

// A rule covers the levels above its MinValue up to and including MaxValue, so {5, 5} covers none.
// With {0, 10, 100}, leaving level 1 costs 100, level 2 costs 200 and so on: 100 + 200 = 300
// reaches level 3, and the sum up to 900 is 4500 for level 10. In the case with a gap, levels 3 to
// 5 cost nothing, so 300 reaches level 6.
const Case kCases[] = {
    {"level 0 matches no rule and is passed free", {{0, 10, 100}}, 0, 1},
    {"below the first cost", {{0, 10, 100}}, 99, 1},
    {"exactly the first cost gives the next level", {{0, 10, 100}}, 100, 2},
    {"each level costs the rule's experience more than the one before", {{0, 10, 100}}, 299, 2},
    {"cumulative cost of level 3", {{0, 10, 100}}, 300, 3},
    {"cumulative cost of level 3, one short of level 4", {{0, 10, 100}}, 599, 3},
    {"one short of the top", {{0, 10, 100}}, 4499, 9},
    {"reaching the last covered level", {{0, 10, 100}}, 4500, 10},
    {"passing the last covered level stays at the top", {{0, 10, 100}}, 5500, 10},
    {"beyond the rules stays at the top", {{0, 10, 100}}, std::numeric_limits<int>::max(), 10},
    {"no rules give level 0", {}, 5000, 0},
    {"a rule that covers no level counts as none", {{5, 5, 100}}, 5000, 0},
    {"levels between rules are passed free and keep the step", {{0, 2, 100}, {5, 7, 10}}, 300, 6},
    {"the first rule in list order prices a level", {{0, 3, 100}, {0, 10, 1}}, 600, 4},
    {"a negative total reads as none", {{0, 10, 100}}, -50, 1},
};

TEST(ExpLevelCalculateTest, GivesTheLevelsOfTheRulesAndEndsAtTheirTop) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PF_Profile_Helper::ExpLevelCalculate(c.total, Rule(c.rules)), c.level);
    }
}

TEST(ExpLevelCalculateTest, AgreesWithTheServersLevelWalk) {
    std::vector<Rules> ruleSets;
    for (const Case& c : kCases) ruleSets.push_back(c.rules);
    ruleSets.push_back({{0, 1000000000, 0}});  // wide and free: no stall
    // Level 50 belongs to the first rule alone, and levels 101 to 120 lie in a gap.
    ruleSets.push_back({{0, 50, 7}, {50, 100, 3}, {120, 200, 11}});
    for (const Rules& rules : ruleSets) {
        const M::ExperienceRule rule = Rule(rules);
        // The service reads its rules as JSON, so they are written from the very model the client
        // uses, and both sides work on the same list.
        const auto json = platform::backend::service::Json::parse(M::ModelJson::Write(rule));
        for (int total : {0, 1, 99, 100, 250, 4500, 123456, std::numeric_limits<int>::max()}) {
            SCOPED_TRACE(M::ModelJson::Write(rule) + " total " + std::to_string(total));
            EXPECT_EQ(PF_Profile_Helper::ExpLevelCalculate(total, rule), platform::backend::service::LevelOf(json, total));
        }
    }
}

}  // namespace
