#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "multiplayer/NetworkManager.h"
#include "platform/transport/Log.h"
#include "platform/transport/RunNetwork.h"
#include "support/EngineTest.h"

namespace {

using TorvenNet_::Management::General::NetworkManager;

class NetworkManagerAddressTest : public testing_support::EngineTest {};

// The scene's address and ports until the run names a server, which then wins whatever the scene says.
TEST_F(NetworkManagerAddressTest, TheRunsServerElseTheScenesHostAndPort) {
    auto* network = NewObject("Network")->Add<NetworkManager>();
    network->IPAddress = "game.example";
    network->HomeIPAddress = "10.0.0.5";
    struct Row {
        bool localServer, testServer, named;
        const char* host;
        int port;
    };
    const Row rows[] = {{false, false, false, "game.example", 25565}, {false, true, false, "game.example", 25555},
                        {true, false, false, "10.0.0.5", 25565},      {true, true, false, "10.0.0.5", 25555},
                        {true, true, true, "127.0.0.1", 4100},        {false, false, true, "127.0.0.1", 4100}};
    for (const Row& row : rows) {
        if (row.named) runtime().System<platform::transport::RunNetwork>().SetServer({"127.0.0.1", 4100});
        network->LocalServer = row.localServer;
        network->TestServer = row.testServer;
        EXPECT_EQ(network->Host(), row.host) << row.localServer << row.testServer << row.named;
        EXPECT_EQ(network->Port(), row.port) << row.localServer << row.testServer << row.named;
    }
}

// Without a named server or a scene address there is nowhere to go: the game stays offline and says why.
TEST_F(NetworkManagerAddressTest, AnEmptyAddressWithoutALocalServerDoesNotConnect) {
    platform::transport::Log::UseEngineLog();
    auto* network = NewObject("Network")->Add<NetworkManager>();
    network->Connect();
    EXPECT_FALSE(network->IsConnected);
    EXPECT_TRUE(log().Contains("IP address is null or empty!"));
}

}  // namespace
