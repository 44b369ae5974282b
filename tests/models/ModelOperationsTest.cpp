// The few operations the records carry.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "models/content/ContentExploredMapRule.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ExploredArea.h"
#include "models/profile/ExploredGrid.h"
#include "models/profile/ProfileExploredMap.h"

namespace {

using namespace MAVO3::Server::Domain::Models;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct SumCase {
    InventoryVirtualCurrency a;
    InventoryVirtualCurrency b;
    InventoryVirtualCurrency sum;
};

TEST(InventoryVirtualCurrency, AdditionSaturatesInsteadOfWrapping) {
    const SumCase cases[] = {
        {{1, 2, 3}, {10, 20, 30}, {11, 22, 33}},
        {{kMax, 0, 0}, {1, 0, 0}, {kMax, 0, 0}},
        {{0, kMin, 0}, {0, -1, 0}, {0, kMin, 0}},
        {{kMax, kMin, 5}, {kMax, kMin, -5}, {kMax, kMin, 0}},
        {{kMax, 0, 0}, {kMin, 0, 0}, {-1, 0, 0}},
    };
    for (const SumCase& c : cases) {
        const InventoryVirtualCurrency sum = c.a + c.b;
        EXPECT_EQ(sum.CashCount, c.sum.CashCount);
        EXPECT_EQ(sum.DiamondCount, c.sum.DiamondCount);
        EXPECT_EQ(sum.TruckCoinCount, c.sum.TruckCoinCount);
    }
}

TEST(ExploredMap, TotalsCountAreasAndDoNotWrap) {
    ContentExploredMapRule rule;
    rule.MaxExploredGrid = 12;
    rule.MaxExploredArea = 9;
    EXPECT_EQ(rule.GetTotalExploredArea(), 108.0f);
    rule.MaxExploredGrid = 100000;
    rule.MaxExploredArea = 100000;
    EXPECT_EQ(rule.GetTotalExploredArea(), 1e10f);

    ProfileExploredMap map;
    EXPECT_EQ(map.GetTotalExploredArea(), 0.0f);
    for (int areas : {3, 4}) {
        auto grid = std::make_shared<ExploredGrid>();
        for (int i = 0; i < areas; ++i) grid->exploredAreaList->push_back(std::make_shared<ExploredArea>());
        map.exploredGridList->push_back(grid);
    }
    EXPECT_EQ(map.GetTotalExploredArea(), 7.0f);
    // Absent cells and absent area lists, as null in the JSON gives them, count nothing.
    map.exploredGridList->push_back(nullptr);
    map.exploredGridList->push_back(std::make_shared<ExploredGrid>());
    map.exploredGridList->back()->exploredAreaList.reset();
    EXPECT_EQ(map.GetTotalExploredArea(), 7.0f);
}

}  // namespace
