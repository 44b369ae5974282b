#include "multiplayer/NetworkPlayerTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using TorvenNet::Client::Component::NetworkPlayer;
using TorvenNet_::Management::General::NetworkPlayerTable;

std::shared_ptr<NetworkPlayer> Player(std::int32_t id) { return std::make_shared<NetworkPlayer>(id, "pf", "Driver", id); }

// The table must answer as an ordered map would, whatever ids the server hands out: a run, ids that share
// their low bits (and so their first slot), negative ids and ids far apart.
TEST(NetworkPlayerTable, AnswersAsAnOrderedMapForAnyIds) {
    const std::vector<std::vector<std::int32_t>> idSets = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
        {0, 64, 128, 192, 256, 320, 384, 448, 512},
        {-1, -64, 63, 127, 0, 2147483647, -2147483647 - 1, 1000000},
        {5},
    };
    for (const auto& ids : idSets) {
        NetworkPlayerTable table;
        std::map<std::int32_t, std::shared_ptr<NetworkPlayer>> expected;
        std::mt19937 shuffle(7);
        std::vector<std::int32_t> order = ids;
        std::shuffle(order.begin(), order.end(), shuffle);
        for (const std::int32_t id : order) {
            auto player = Player(id);
            EXPECT_TRUE(table.insert_or_assign(id, player));
            expected[id] = player;
        }
        // Half of them leave, the first ones added first, so later ones sat behind them in a probe run.
        for (std::size_t i = 0; i < order.size() / 2; ++i) {
            EXPECT_EQ(table.erase(order[i]), 1u);
            expected.erase(order[i]);
        }
        ASSERT_EQ(table.size(), expected.size());
        auto walked = table.begin();
        for (const auto& [id, player] : expected) {
            EXPECT_EQ(walked->first, id);
            EXPECT_EQ(table.PlayerOf(id), player.get()) << "id " << id;
            EXPECT_EQ(table.at(id), player);
            ++walked;
        }
        for (std::size_t i = 0; i < order.size() / 2; ++i) {
            EXPECT_EQ(table.PlayerOf(order[i]), nullptr) << "id " << order[i];
            EXPECT_FALSE(table.contains(order[i]));
            EXPECT_EQ(table.erase(order[i]), 0u);
        }
    }
}

TEST(NetworkPlayerTable, AReplacedPlayerIsTheOneFound) {
    NetworkPlayerTable table;
    auto first = Player(9);
    auto second = Player(9);
    EXPECT_TRUE(table.insert_or_assign(9, first));
    EXPECT_FALSE(table.insert_or_assign(9, second));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.PlayerOf(9), second.get());
    // An id kept with no player reads as no player, as the routing expects.
    table.insert_or_assign(9, nullptr);
    EXPECT_TRUE(table.contains(9));
    EXPECT_EQ(table.PlayerOf(9), nullptr);
}

TEST(NetworkPlayerTable, AnUnknownIdIsAClearError) {
    NetworkPlayerTable table;
    EXPECT_EQ(table.PlayerOf(0), nullptr);
    EXPECT_THROW(table.at(3), std::out_of_range);
    table.insert_or_assign(3, Player(3));
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.PlayerOf(3), nullptr);
    EXPECT_THROW(table.at(3), std::out_of_range);
}

}  // namespace
