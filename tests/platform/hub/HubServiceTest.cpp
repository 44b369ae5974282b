/*
 * Drives hub connections against a hub that runs inside the process, with no network. A test
 * installs the hub at an address together with a token check, builds connections, and steps the
 * engine until each start has ended. Messages are delivered on a separate receive thread, and
 * handlers post their results to the main thread, where the tests compare them. Without an
 * installed hub a start is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThread.h"
#include "platform/hub/HubConnection.h"
#include "platform/hub/HubConnectionBuilder.h"
#include "platform/hub/HubService.h"
#include "support/EngineTest.h"

namespace {

using platform::hub::HubConnection;
using platform::hub::HubConnectionBuilder;
using platform::hub::HubConnectionState;
using platform::hub::HubService;

class HubServiceTest : public testing_support::EngineTest {
protected:
    // Fetched from the current runtime at each call, so no reference is held across
    // RestartRuntime.
    HubService& hub() { return runtime().System<HubService>(); }
    void Install() {
        hub().Install("inproc://hub", [](std::string_view token) { return token == "issued"; });
    }

    // Starts the connection and waits for the start to end; the failure's message, or "" when connected.
    std::string Started(const std::shared_ptr<HubConnection>& connection) {
        // The start finishes while the engine is stepped, hence the wait before Resume, which
        // throws the stored HubError if the start failed. EXPECT is used because ASSERT cannot
        // return from a function with a result.
        auto start = connection->Start();
        EXPECT_TRUE(StepUntil([&] { return start.IsDone(); }));
        try {
            start.Resume();
        } catch (const platform::hub::HubError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(HubServiceTest, AStartIsLetInOnlyBelowTheInstalledAddressWithAnIssuedTokenOrNone) {
    struct Case {
        const char* what;
        bool install;
        std::string url, token, refusal;
    };
    const std::vector<Case> cases = {
        {"no token", true, "inproc://hub/hub", "", ""},
        {"an issued token", true, "inproc://hub/client/?hub=pubsub", "issued", ""},
        {"a token the backend never issued", true, "inproc://hub/client/?hub=pubsub", "made-up",
         "The hub refused the access token (401 Unauthorized)"},
        {"another address", true, "inproc://hubs/hub", "", "No hub answers at inproc://hubs/hub"},
        {"a player build, where no hub is installed", false, "inproc://hub/hub", "", "No hub answers at inproc://hub/hub"},
    };
    for (const Case& c : cases) {
        // A new runtime for each case keeps an earlier Install from answering in the case that
        // expects no hub.
        RestartRuntime();
        if (c.install) Install();
        auto connection = HubConnectionBuilder().WithUrl(c.url, [&c] { return c.token; }).Build();
        EXPECT_EQ(Started(connection), c.refusal) << c.what;
        EXPECT_EQ(connection->State(), c.refusal.empty() ? HubConnectionState::Connected : HubConnectionState::Disconnected)
            << c.what;
        EXPECT_EQ(connection->ConnectionId().empty(), !c.refusal.empty()) << c.what;
    }
}

TEST_F(HubServiceTest, TheTextFormShowsTheAddressWithoutItsQueryAndARefusedAddressStaysRefused) {
    Install();
    auto connection = HubConnectionBuilder().WithUrl("inproc://hub/client/?hub=pubsub&access_token=secret").Build();
    // The query can carry an access token, so it must stay out of text that may be logged.
    EXPECT_EQ(connection->ToString(), "inproc://hub/client/");
    EXPECT_STREQ(connection->StateName(), "Disconnected");
    hub().RefuseUrl("inproc://hub/hub");
    auto refused = HubConnectionBuilder().WithUrl("inproc://hub/hub").Build();
    EXPECT_EQ(Started(refused), "The hub refused the connection to inproc://hub/hub");
    // The invocation has failed as soon as it returns, with no step in between, and the hub has no
    // record of it.
    auto invoke = refused->Invoke("SendMessage", "a", "x");
    EXPECT_TRUE(invoke.Failed()) << "nothing is sent on a connection that is not connected";
    EXPECT_TRUE(hub().Invocations().empty());
}

// Handlers run on the hub's receive thread; what they hand to the main thread arrives there in send order.
TEST_F(HubServiceTest, SendsReachEveryStartedConnectionOnTheReceiveThreadInOrder) {
    Install();
    // The handlers refer to these locals, which are declared before the connections so that they
    // outlive that vector. The mutex guards only threads, which the receive thread fills; received
    // is changed on the main thread alone and needs no lock.
    std::mutex mutex;
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    std::vector<std::shared_ptr<HubConnection>> connections;
    for (const char* name : {"first", "second"}) {
        auto connection = HubConnectionBuilder().WithUrl("inproc://hub/hub").Build();
        connection->OnMethod("ReceiveMessage", [&, name = std::string(name)](const std::string& user, const std::string& text) {
            {
                const std::lock_guard lock(mutex);
                threads.push_back(std::this_thread::get_id());
            }
            // The posted lambda runs after the handler has returned, so it copies the name and
            // both strings instead of referring to them.
            engine::MainThread::Post([&received, name, user, text] { received.push_back(name + " " + user + ":" + text); });
        });
        ASSERT_EQ(Started(connection), "");
        connections.push_back(connection);
    }
    auto unstarted = HubConnectionBuilder().WithUrl("inproc://hub/hub").Build();
    unstarted->OnMethod("ReceiveMessage", [&](const std::string&, const std::string&) {
        engine::MainThread::Post([&received] { received.push_back("unstarted"); });
    });

    // One invocation and one push reach two started connections, which makes four deliveries. The
    // sender gets its own message too, and only the invocation is listed by Invocations, not the
    // push.
    auto send = connections[0]->Invoke("SendMessage", "a", "x");
    hub().Push("ReceiveMessage", "b", "y");
    hub().FlushReceives();
    ASSERT_TRUE(StepUntil([&] { return send.IsDone(); }));
    EXPECT_FALSE(send.Failed());
    // Gives the main thread another turn for posted work that is still waiting once the send is
    // done.
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"first a:x", "second a:x", "first b:y", "second b:y"}));
    EXPECT_EQ(hub().Invocations(), std::vector<std::string>{"SendMessage(a, x)"});
    const std::lock_guard lock(mutex);
    for (const std::thread::id& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

}  // namespace
