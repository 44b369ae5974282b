// The game server and real transport connections over the in-memory network, against clients that try to
// make the lobby's answers too long to deliver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "net/data/Converter.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"
#include "net/data/message/response/ErrorMessage.h"
#include "net/data/message/response/SuccessMessage.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "platform/transport/KcpClient.h"
#include "platform/transport/MemoryNetwork.h"
#include "server/KcpGameServer.h"

namespace TorvenNet {
namespace {

using Data::Message::ConnectionIdMessage;
using Data::Message::Request::ConnectionSuccessMessage;
using Data::Message::Request::Lobby::CreateRoomRequest;
using Data::Message::Request::Lobby::GetRoomListRequest;
using Data::Message::Response::ErrorMessage;
using Data::Message::Response::SuccessMessage;
using Data::Message::Response::Lobby::CreateRoomResponse;
using Data::Message::Response::Lobby::RoomListResponse;
using LobbyChannel = platform::transport::KcpChannel;

// A transport connection and what of the lobby's answers arrived on it.
struct LobbyClient {
    // Set after the object exists, because the receive callback holds a pointer back to this
    // client.
    std::unique_ptr<platform::transport::KcpClient> Transport;
    bool HasId = false;
    bool Created = false;
    int Successes = 0;
    int Errors = 0;
    std::optional<Data::DataTypes::Lobby::RoomList> RoomList;

    // Sorts a message by its dynamic type. The two flags latch, the counters add up over the whole
    // test and RoomList keeps the latest answer; other types leave no trace.
    void Receive(const Data::IConvertable& message) {
        HasId |= dynamic_cast<const ConnectionIdMessage*>(&message) != nullptr;
        Created |= dynamic_cast<const CreateRoomResponse*>(&message) != nullptr;
        Successes += dynamic_cast<const SuccessMessage*>(&message) != nullptr ? 1 : 0;
        Errors += dynamic_cast<const ErrorMessage*>(&message) != nullptr ? 1 : 0;
        if (const auto* list = dynamic_cast<const RoomListResponse*>(&message)) RoomList = list->RoomList;
    }
    void Send(Data::IConvertable& message) {
        Transport->Send(Data::Converter::ConvertToMessage(message), LobbyChannel::Reliable);
    }
};

TEST(HostileLobby, LongNamesLeaveTheRoomListDeliverable) {
    auto clock = std::make_shared<engine::SimClock>();
    auto network = platform::transport::MemoryNetwork::Create(clock);
    // Declared before the server, so the vector that the log callback refers to outlives it.
    std::vector<std::string> transportErrors;
    Server::ServerLog log;
    // Warnings are picked out by this text alone, and the last check of the test depends on it.
    log.Warning = [&](std::string_view line) {
        if (line.find("Transport error") != std::string_view::npos) transportErrors.emplace_back(line);
    };
    Server::KcpGameServer server(log, {}, network);
    ASSERT_TRUE(server.Start(0));

    constexpr int Attackers = 12;
    std::vector<std::unique_ptr<LobbyClient>> clients;
    // The <= makes thirteen clients: 0 to 11 are the attackers and 12 is the newcomer.
    for (int i = 0; i <= Attackers; ++i) {
        auto client = std::make_unique<LobbyClient>();
        // This raw pointer stays valid when the unique_ptr moves into the vector and when the
        // vector grows, since the client itself stays put on the heap.
        LobbyClient* self = client.get();
        client->Transport = std::make_unique<platform::transport::KcpClient>(
            [] {},
            [self](std::span<const std::uint8_t> frame, LobbyChannel) {
                const auto decoded = Data::Converter::ConvertToObject(frame);
                // A frame that does not decode is passed over, so it shows up only as a wait that
                // runs out.
                if (decoded.Ok() && decoded.Message) self->Receive(*decoded.Message);
            },
            [] {}, [](platform::transport::ErrorCode, const std::string&) {}, platform::transport::KcpConfig{}, network);
        client->Transport->Connect("127.0.0.1", server.LocalPort());
        clients.push_back(std::move(client));
    }
    // Runs both ends in turn on simulated time: up to 5000 steps of 1 ms, so 5 simulated seconds.
    // The condition is tested before each step and again at the end, so success on the last step
    // still counts.
    const auto pump = [&](const std::function<bool()>& done) {
        for (int step = 0; step < 5000 && !done(); ++step) {
            for (auto& client : clients) client->Transport->Tick();
            server.Tick();
            clock->Advance(0.001);
        }
        return done();
    };
    // Looks at the first `count` clients: 12 leaves the newcomer out, 13 takes it in.
    const auto all = [&](int count, const std::function<bool(const LobbyClient&)>& holds) {
        return std::all_of(clients.begin(), clients.begin() + count, [&](const auto& client) { return holds(*client); });
    };
    ASSERT_TRUE(pump([&] { return all(Attackers + 1, [](const LobbyClient& c) { return c.HasId; }); }));

    // Twelve players make a room each, then say they are called by a 15 kB name.
    for (int i = 0; i < Attackers; ++i) {
        // Identity and room request go out back to back without a wait; the reliable channel keeps
        // them in order.
        ConnectionSuccessMessage hello("PF" + std::to_string(i), "Driver" + std::to_string(i));
        clients[i]->Send(hello);
        CreateRoomRequest create("Room " + std::to_string(i), "", 8, Data::DataTypes::Lobby::RoomType::FreeRoam);
        clients[i]->Send(create);
    }
    ASSERT_TRUE(pump([&] { return all(Attackers, [](const LobbyClient& c) { return c.Created; }); }));
    for (int i = 0; i < Attackers; ++i) {
        // The same id as before, but a name of 15 * 1024 = 15360 bytes. Were all twelve taken, the
        // names alone would put 184320 bytes into one room list.
        ConnectionSuccessMessage renamed("PF" + std::to_string(i), std::string(15 * 1024, 'n'));
        clients[i]->Send(renamed);
    }
    // Each hears whether the new name was taken: the first identity was welcomed, the second is refused.
    ASSERT_TRUE(pump([&] { return all(Attackers, [](const LobbyClient& c) { return c.Successes + c.Errors >= 2; }); }));
    // With at least two answers in, exactly one error means that a success came too.
    for (int i = 0; i < Attackers; ++i) EXPECT_EQ(clients[i]->Errors, 1) << i;

    // A newcomer asks for the room list and gets it, every room with the name its master had.
    LobbyClient& newcomer = *clients[Attackers];
    ConnectionSuccessMessage hello("PF-new", "Newcomer");
    newcomer.Send(hello);
    GetRoomListRequest request;
    newcomer.Send(request);
    // The optional tells an answer that has not come from one that lists no rooms.
    ASSERT_TRUE(pump([&] { return newcomer.RoomList.has_value(); }));
    const auto& rooms = newcomer.RoomList->Rooms();
    ASSERT_EQ(rooms.size(), static_cast<std::size_t>(Attackers));
    for (const auto& room : rooms) {
        // Asserted rather than expected, because the next line reads element 0.
        ASSERT_EQ(room.Clients.Count(), 1);
        // rfind from position 0 is a prefix test: "Driver7" gives 0, a name made of n's gives
        // npos.
        EXPECT_EQ(room.Clients.ClientDatas[0]->DisplayName.Value().rfind("Driver", 0), 0u);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(transportErrors.empty()) << transportErrors.front();
}

}  // namespace
}  // namespace TorvenNet
