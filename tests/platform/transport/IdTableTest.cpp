#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/transport/IdTable.h"

namespace {

using platform::transport::IdTable;

// Ids that share low bits make long runs in the table, where an erase that moves entries wrongly loses one
// or finds a stale one; every step is checked against an ordinary map.
TEST(IdTableTest, FindsWhatAnOrdinaryMapFindsThroughInsertsAndErasesOfCollidingIds) {
    IdTable<int> table;
    std::map<int, int*> expected;
    std::vector<int> values(600);
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        const int id = 1 + int(random() % 300) * 64 + int(random() % 3);
        if (random() % 3 == 0) {
            table.Erase(id);
            expected.erase(id);
        } else {
            int* value = &values[random() % values.size()];
            table.Insert(id, value);
            expected[id] = value;
        }
        const int probe = 1 + int(random() % 300) * 64 + int(random() % 3);
        const auto it = expected.find(probe);
        ASSERT_EQ(table.Find(probe), it == expected.end() ? nullptr : it->second) << "round " << round;
    }
    for (const auto& [id, value] : expected) EXPECT_EQ(table.Find(id), value);
}

}  // namespace
