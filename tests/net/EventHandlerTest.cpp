/*
 * Exercises the event hub that network messages are raised through: handlers are added, raised in
 * order and removed by equality with the one added. The tests cover duplicates, changes made
 * during a raise, a throwing handler, several threads at once and handlers bound to engine
 * components. The last test sends an entity through the converter and a static client hub, joining
 * decoding to delivery.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/core/EventHandler.h"
#include "net/data/Converter.h"
#include "net/data/types/NetworkEntityData.h"
#include "support/EngineTest.h"

namespace {

using TorvenNet::Client::Core::EventHandler;

// Handlers that write their name into a shared trace.
struct Trace {
    std::vector<std::string> calls;
    // The handler keeps a pointer to this trace, so the trace must outlive every raise that can
    // reach it.
    EventHandler<int>::Handler Named(const std::string& name) {
        return {[this, name](int) { calls.push_back(name); }};
    }
};

TEST(EventHandlerTest, RaisingCallsHandlersFirstAddedFirst) {
    EventHandler<int> hub;
    hub.Call(1);  // no subscribers: nothing happens

    Trace trace;
    const auto a = trace.Named("A");
    const auto b = trace.Named("B");
    const auto c = trace.Named("C");
    hub += a;
    hub += b;
    hub += c;
    hub.Call(1);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(EventHandlerTest, DuplicatesRunTwiceAndRemovalTakesTheLastOccurrence) {
    EventHandler<int> hub;
    Trace trace;
    // Kept in a variable because removal needs a handler equal to the one added.
    const auto a = trace.Named("A");
    const auto b = trace.Named("B");
    const auto never = trace.Named("never");

    hub.AddEvent(a);
    hub.AddEvent(b);
    hub.AddEvent(a);
    hub.Call(0);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"A", "B", "A"}));

    trace.calls.clear();
    // The list is A, B, A. Taking the last A leaves A, B; taking the first would leave B, A and
    // fail the next check.
    hub.RemoveEvent(a);
    hub.RemoveEvent(never);
    hub.Call(0);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"A", "B"}));

    trace.calls.clear();
    hub -= a;
    hub -= b;
    hub.Call(0);
    EXPECT_TRUE(trace.calls.empty());
}

TEST(EventHandlerTest, ChangesDuringARaiseApplyFromTheNextOne) {
    EventHandler<> hub;
    int selfCalls = 0;
    int lateCalls = 0;
    EventHandler<>::Handler late{[&lateCalls] { ++lateCalls; }};
    // Declared before it is assigned, since the lambda refers to the variable by reference in
    // order to remove itself.
    EventHandler<>::Handler self;
    self = EventHandler<>::Handler{[&] {
        ++selfCalls;
        hub.RemoveEvent(self);
        hub.AddEvent(late);
    }};
    hub.AddEvent(self);

    // This raise runs the handlers present when it began: self runs once, while late, added
    // halfway through, waits. The second raise finds self gone and late in place, so each counter
    // ends at 1.
    hub.Call();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 0);
    hub.Call();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST(EventHandlerTest, AFailingHandlerStopsTheLaterOnesAndReachesTheCaller) {
    EventHandler<int, int> hub;
    std::vector<int> sums;
    hub.AddEvent({[&sums](int a, int b) { sums.push_back(a + b); }});
    hub.AddEvent({[](int, int) { throw std::runtime_error("handler failed"); }});
    hub.AddEvent({[&sums](int a, int b) { sums.push_back(a * b); }});
    // The first handler stores 3 + 4 = 7 and the second throws out of Call. The third would have
    // stored 12, so its absence shows that the raise stopped.
    EXPECT_THROW(hub.Call(3, 4), std::runtime_error);
    EXPECT_EQ(sums, (std::vector<int>{7}));
}

TEST(EventHandlerTest, ThreadsAddingAndRemovingAtOnceLoseNothing) {
    constexpr int kPerThread = 500;
    EventHandler<> hub;
    std::atomic<int> kept{0};
    std::atomic<int> dropped{0};
    std::atomic<bool> go{false};

    // One thread adds handlers that stay; the other adds and removes its own; a third raises throughout.
    std::thread keeper([&] {
        // Each thread spins until go is set, so that all three start close together and their
        // changes overlap.
        while (!go) {}
        for (int i = 0; i < kPerThread; ++i) hub.AddEvent({[&kept] { ++kept; }});
    });
    std::thread churner([&] {
        while (!go) {}
        for (int i = 0; i < kPerThread; ++i) {
            EventHandler<>::Handler handler{[&dropped] { ++dropped; }};
            hub.AddEvent(handler);
            hub.RemoveEvent(handler);
        }
    });
    std::thread raiser([&] {
        while (!go) {}
        for (int i = 0; i < 200; ++i) hub.Call();
    });
    go = true;
    keeper.join();
    churner.join();
    raiser.join();

    // The raiser ran the handlers an unpredictable number of times, so both counters restart once
    // the threads are joined. A single raise then counts what is left: 500 kept handlers, fewer if
    // an add was lost, and none of the churner's.
    kept = 0;
    dropped = 0;
    hub.Call();
    EXPECT_EQ(kept, kPerThread);
    EXPECT_EQ(dropped, 0);
}

// Counts its calls. Being a component, it lets a handler be bound to an object that the engine can
// destroy.
class Listener : public engine::Component {
public:
    void OnConnected() { ++calls; }
    int calls = 0;
};

class EventHandlerEngineTest : public testing_support::EngineTest {};

TEST_F(EventHandlerEngineTest, HandlerOfADestroyedComponentIsPassedOver) {
    EventHandler<> hub;
    auto* listener = NewObject("listener")->Add<Listener>();
    auto* other = NewObject("other")->Add<Listener>();
    hub += {listener, &Listener::OnConnected};
    hub += {other, &Listener::OnConnected};

    hub.Call();
    EXPECT_EQ(listener->calls, 1);

    // From here on listener must not be read, as its object is gone. The second raise has to skip
    // its handler and still reach other, whose count goes from 1 to 2.
    engine::World::DestroyNow(&listener->gameObject());
    hub.Call();
    EXPECT_EQ(other->calls, 2);

    // A handler built anew for the same method of the same object removes the one added.
    hub -= {other, &Listener::OnConnected};
    hub.Call();
    EXPECT_EQ(other->calls, 2);
}

}  // namespace

namespace {

namespace Types = TorvenNet::Data::DataTypes;
using TorvenNet::Client::ClientEventHandler;

// The hubs take what the frame decoder hands out: the decoded object itself reaches the handler.
TEST(ClientEventHandlerTest, DecodedMessagesReachTheirHub) {
    Types::NetworkEntityData sent(5, 7, Types::EntityDataType::Car, Types::TransformData({1, 2, 3}, {0, 0, 0, 1}, 0));
    const auto decoded = TorvenNet::Data::Converter::ConvertToObject(TorvenNet::Data::Converter::ConvertToMessage(sent));
    // The cast below does no checking of its own, so the type tag must match first; ASSERT ends
    // the test if it does not.
    ASSERT_EQ(decoded.Type, static_cast<std::uint8_t>(TorvenNet::Data::MessageType::NetworkEntity));
    const auto entity = std::static_pointer_cast<Types::NetworkEntityData>(decoded.Message);

    std::shared_ptr<Types::NetworkEntityData> received;
    const EventHandler<std::shared_ptr<Types::NetworkEntityData>>::Handler handler{
        [&received](std::shared_ptr<Types::NetworkEntityData> message) { received = std::move(message); }};
    ClientEventHandler::OnNetworkEntityReceived += handler;
    ClientEventHandler::OnNetworkEntityReceived.Call(entity);
    // The hub is static and outlives this test, while the handler writes to a local variable. Left
    // in place, a later raise would write to a variable that no longer exists.
    ClientEventHandler::OnNetworkEntityReceived -= handler;
    // Compares the pointers, so an equal copy of the message would not pass.
    EXPECT_EQ(received, entity);
    EXPECT_EQ(received->ConnectionId, 5);
}

}  // namespace
