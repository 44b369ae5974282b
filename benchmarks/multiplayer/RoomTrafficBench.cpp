#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "net/client/ClientModule.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/client/component/NetworkTransform.h"
#include "net/data/Converter.h"
#include "net/data/types/NetworkEntityData.h"

// One physics step of a full room (32 players) on one client: the 31 other trucks' entity frames decoded and
// raised by the client module's own dispatch, routed by the room manager to their players' copies, and the
// 31 copies stepped towards their new targets. Its pair decodes the same 31 frames and nothing else.

namespace {

namespace Types = TorvenNet::Data::DataTypes;
using TorvenNet::Data::Converter;

constexpr int kOthers = 31;
constexpr int kRoom = 7;

// One step's frames; the other step's trucks have driven on and turned, so every copy moves and turns in
// every step, as copies of driving trucks do.
std::vector<std::vector<std::uint8_t>> Frames(int step) {
    std::vector<std::vector<std::uint8_t>> frames;
    const float z = step == 0 ? -340.75f : -340.25f;
    const Types::Quaternion yaw = step == 0 ? Types::Quaternion(0, 0.38268343f, 0, 0.9238795f)
                                            : Types::Quaternion(0, 0.39073113f, 0, 0.92050485f);
    for (int id = 1; id <= kOthers; ++id) {
        Types::NetworkEntityData state(id, kRoom, Types::EntityDataType::Car,
                                       Types::TransformData({100.5f + id, 2.25f, z}, yaw, 0));
        frames.push_back(Converter::ConvertToMessage(state));
    }
    return frames;
}

void BM_RoomStepOf31RemoteTrucks(benchmark::State& state) {
    engine::Runtime runtime;
    auto* root = engine::GameObject::Create("Network");
    auto* network = root->Add<TorvenNet_::Management::General::NetworkManager>();
    auto* rooms = root->Add<TorvenNet_::Management::Lobby::NetworkRoomManager>();
    network->IsConnected = true;
    network->LocalClientData->ConnectionId = 100;
    network->LocalClientData->RoomId = kRoom;
    rooms->CurrentRoomData->RoomId = kRoom;
    std::vector<TorvenNet::Client::Component::NetworkTransform*> copies;
    for (int id = 1; id <= kOthers; ++id) {
        auto* truck = engine::GameObject::Create("RemoteTruck");
        auto* sync = truck->Add<TorvenNet::Client::Component::NetworkTransform>();
        auto* identity = truck->Add<TorvenNet::Client::Component::NetworkIdentity>();
        identity->ConnectionID = id;
        identity->EntityData.EntityDataType = Types::EntityDataType::Car;
        auto player = std::make_shared<TorvenNet::Client::Component::NetworkPlayer>(id, "player", "Driver", id);
        player->CarIdentity = identity;
        network->NetworkPlayers.insert_or_assign(id, player);
        sync->Initialize(nullptr);
        copies.push_back(sync);
    }
    const std::vector<std::vector<std::uint8_t>> frames[2] = {Frames(0), Frames(1)};
    engine::TimeState& time = runtime.TimeData();
    int step = 0;
    for (auto _ : state) {
        step ^= 1;
        for (const auto& frame : frames[step]) TorvenNet::Client::Core::ClientModule::Dispatch(frame);
        // The copies' own phase, as the runtime runs it.
        time.inFixedStep = true;
        for (auto* copy : copies) copy->OnPhysicsStep();
        time.inFixedStep = false;
        benchmark::ClobberMemory();
    }
    if (copies.front()->DataQueue.size() > 1) state.SkipWithError("the copies fell behind their states");
}
BENCHMARK(BM_RoomStepOf31RemoteTrucks);

void BM_Decode31EntityFrames(benchmark::State& state) {
    const std::vector<std::vector<std::uint8_t>> frames[2] = {Frames(0), Frames(1)};
    int step = 0;
    for (auto _ : state) {
        step ^= 1;
        for (const auto& frame : frames[step]) {
            const auto decoded = Converter::ConvertToObject(frame);
            benchmark::DoNotOptimize(decoded.Message.get());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Decode31EntityFrames);

}  // namespace
