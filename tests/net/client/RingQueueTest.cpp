/*
 * Checks RingQueue against a plain vector kept in step with it, and against the use count of a
 * shared_ptr. The first test mixes pushes and pops, then compares the queue, a copy and an
 * assigned queue with the vector. The second counts the owners of one token after pops, a clear, a
 * move and the end of scope. DrainRing empties the queue it is given, so copies are made before
 * the original is drained.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/client/core/RingQueue.h"

namespace {

using TorvenNet::Client::Core::RingQueue;

// Takes everything out, oldest first.
std::vector<std::string> DrainRing(RingQueue<std::string>& queue) {
    std::vector<std::string> out;
    while (!queue.empty()) {
        out.push_back(queue.front());
        queue.pop_front();
    }
    return out;
}

TEST(RingQueueTest, KeepsTheOrderAcrossWrapsAndGrowth) {
    RingQueue<std::string> queue;
    std::vector<std::string> expected;
    int next = 0;
    // Pushes two for every one taken, so the ring wraps and then grows while wrapped, several times.
    for (int round = 0; round < 40; ++round) {
        // Each round adds one element net: after 40 rounds 80 went in and 40 came out, leaving
        // "state 40" to "state 79".
        for (int k = 0; k < 2; ++k) {
            queue.push_back("state " + std::to_string(next));
            expected.push_back("state " + std::to_string(next++));
        }
        ASSERT_EQ(queue.front(), expected.front());
        queue.pop_front();
        expected.erase(expected.begin());
        ASSERT_EQ(queue.size(), expected.size());
    }
    RingQueue<std::string> copy(queue);
    RingQueue<std::string> assigned;
    // Filled first, so that an assignment which kept old elements would show "replaced" in the
    // drain.
    assigned.push_back("replaced");
    assigned = queue;
    EXPECT_EQ(DrainRing(queue), expected);
    EXPECT_EQ(DrainRing(copy), expected) << "a copy holds the same states in the same order";
    EXPECT_EQ(DrainRing(assigned), expected);

    // A value taken from the queue itself survives the growth its push makes (the fifth element).
    RingQueue<std::string> fresh;
    fresh.push_back("a");
    for (int k = 0; k < 4; ++k) fresh.push_back(fresh.front());
    EXPECT_EQ(DrainRing(fresh), (std::vector<std::string>{"a", "a", "a", "a", "a"}));
    // Emptied, it is used again.
    queue.push_back("b");
    EXPECT_EQ(DrainRing(queue), (std::vector<std::string>{"b"}));
}

TEST(RingQueueTest, DestroysWhatItTakesOutAndWhatItHolds) {
    const auto token = std::make_shared<int>(0);
    {
        RingQueue<std::shared_ptr<int>> queue;
        for (int k = 0; k < 6; ++k) queue.push_back(token);
        // Six elements plus the local token make seven owners.
        EXPECT_EQ(token.use_count(), 7);
        queue.pop_front();
        queue.pop_front();
        EXPECT_EQ(token.use_count(), 5) << "taken out, destroyed";
        queue.clear();
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_TRUE(queue.empty());
        queue.push_back(token);
        queue.push_back(token);
        RingQueue<std::shared_ptr<int>> moved(std::move(queue));
        // The local token and two elements; copying instead of moving would give five.
        EXPECT_EQ(token.use_count(), 3) << "a move takes the elements over";
    }
    EXPECT_EQ(token.use_count(), 1) << "the queue's end destroys what it held";
}

}  // namespace
