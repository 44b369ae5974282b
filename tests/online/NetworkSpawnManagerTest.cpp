// The online spawner in a started room: the game under test, the in-process server and scripted peers whose
// accounts live on the game's backend, so the look requests are answered from the peers' real trucks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/CharacterItem.h"
#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/PlayerTruckRimData.h"
#include "multiplayer/CarNameCanvasController.h"
#include "multiplayer/CharacterSerializer.h"
#include "multiplayer/MpCharacterController.h"
#include "multiplayer/NetworkAnimatorCustom.h"
#include "multiplayer/NetworkCharacterController.h"
#include "multiplayer/TireRotate.h"
#include "multiplayer/MultiplayerCarPool.h"
#include "multiplayer/MultiplayerCharacterPool.h"
#include "multiplayer/MultiplayerSpawnPointHolder.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "multiplayer/NetworkSpawnManager.h"
#include "multiplayer/TruckSerializer.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkTransform.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
#include "platform/character/ShooterController.h"
#include "support/online/OnlineGameTest.h"
#include "truck/CarCollision.h"
#include "truck/RimKeeper.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;
namespace Sm = Jov::Events::SpawnMultiplayer;
using engine::Vector3;
using online_testing::ScriptedPeer;
using TorvenNet::Client::Component::NetworkIdentity;
using TorvenNet_::MultiplayerSpawnPointHolder;
using TorvenNet_::Management::General::NetworkManager;
using TorvenNet_::Management::Lobby::Runtime::RuntimePlayer;
using TorvenNet_::Management::Lobby::Runtime::RuntimeRoom;
using TorvenNet_::Management::Spawning::MultiplayerCarPool;
using TorvenNet_::Management::Spawning::MultiplayerCharacterPool;
using TorvenNet_::Management::Spawning::NetworkSpawnManager;
using TorvenNet_::Management::Spawning::TruckSerializer;

// What the spawner asked and built, as its events said it, and the truck looks the backend answered with.
struct SpawnLog {
    std::vector<std::string> requested;  // backend ids of the look requests
    std::vector<std::shared_ptr<MultiplayerCarPool>> trucks;
    std::vector<std::shared_ptr<MultiplayerCharacterPool>> characters;
    std::vector<M::MultiplayerTruck> looks;

    Jov::EventHooks hooks;
    SpawnLog() {
        hooks.Add(Sm::MultiplayerTruckCharacter,
                  Jov::Handler<const std::string&, const std::string&, const std::string&>(
                      [this](const std::string& id, const std::string&, const std::string&) { requested.push_back(id); }));
        hooks.Add(Sm::RemoteCarSpawned, Jov::Handler<MultiplayerCarPool&, TorvenNet::Data::DataTypes::ClientData&>(
                                            [this](MultiplayerCarPool& record, TorvenNet::Data::DataTypes::ClientData&) {
                                                trucks.push_back(std::make_shared<MultiplayerCarPool>(record));
                                            }));
        hooks.Add(Sm::RemoteCharacterSpawned,
                  Jov::Handler<MultiplayerCharacterPool&, TorvenNet::Data::DataTypes::ClientData&>(
                      [this](MultiplayerCharacterPool& record, TorvenNet::Data::DataTypes::ClientData&) {
                          characters.push_back(std::make_shared<MultiplayerCharacterPool>(record));
                      }));
        hooks.Add(Jov::Events::PlayFab::OnMultiplayerTruck, Jov::Handler<const std::string&, M::MultiplayerTruck&>(
                                                                [this](const std::string&, M::MultiplayerTruck& look) {
                                                                    looks.push_back(look);
                                                                }));
    }
    ~SpawnLog() { hooks.RemoveAll(); }
    int Requests(const std::string& id) const {
        return static_cast<int>(std::count(requested.begin(), requested.end(), id));
    }
    int Trucks(const std::string& id) const {
        return static_cast<int>(std::count_if(trucks.begin(), trucks.end(), [&](const auto& t) { return t->PlayFabId == id; }));
    }
    std::shared_ptr<MultiplayerCarPool> TruckOf(const std::string& id) const {
        for (const auto& record : trucks)
            if (record->PlayFabId == id) return record;
        return nullptr;
    }
    std::shared_ptr<MultiplayerCharacterPool> CharacterOf(const std::string& id) const {
        for (const auto& record : characters)
            if (record->PlayFabId == id) return record;
        return nullptr;
    }
};

class NetworkSpawnManagerTest : public online_testing::OnlineGameTest {
protected:
    static constexpr int kSpawnFrames = 60 * 20;

    NetworkManager& Network() { return *NetworkManager::Instance(); }
    RuntimeRoom& Room() { return *Network().RoomManager->CurrentRoomData; }

    void ConnectAndShakeHands() {
        Menu::ShowOnlinePanel.Call();
        ASSERT_TRUE(StepUntil([&] { return Network().LocalPlayer != nullptr; })) << Seen();
        const std::string named = "Client " + std::to_string(Network().LocalClientData->ConnectionId) + " is ";
        ASSERT_TRUE(StepUntil([&] { return ServerSeen().find(named) != std::string::npos; })) << ServerSeen();
    }

    // The game makes a room, the peers join it and the game starts it: the drive loads and the spawner asks
    // about every peer; returns once each peer's truck and character stand.
    void StartRoomWith(const std::vector<ScriptedPeer*>& peers, const SpawnLog& spawned) {
        ConnectAndShakeHands();
        RuntimeRoom record;
        record.RoomName = "Convoy";
        record.MaximumPlayerCount = 8;
        Menu::CreateRoomEvent.Call(record);
        ASSERT_TRUE(StepUntil([&] { return Room().RoomId >= 0; }));
        for (ScriptedPeer* peer : peers) peer->JoinRoom(Room().RoomId);
        ASSERT_TRUE(StepUntil([&] { return Room().RuntimePlayers.size() == peers.size() + 1; }));
        Menu::StartRoomEvent.Call();
        ASSERT_TRUE(StepUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const ScriptedPeer* peer) {
                    return spawned.TruckOf(peer->PlayFabId()) && spawned.CharacterOf(peer->PlayFabId());
                });
            },
            kSpawnFrames))
            << Seen();
    }

    const RuntimePlayer* RuntimePlayerOf(const ScriptedPeer& peer) {
        for (const RuntimePlayer& player : Room().RuntimePlayers)
            if (player.PlayFabId == peer.PlayFabId()) return &player;
        return nullptr;
    }
    static engine::GameObject* TruckObject(const MultiplayerCarPool& record) {
        return record.TruckPool && record.TruckPool->TruckProperties ? &record.TruckPool->TruckProperties->gameObject()
                                                                     : nullptr;
    }
    static bool Kinematic(const MultiplayerCarPool& record) {
        return TruckObject(record)->Get<engine::Rigidbody>()->kinematic;
    }
    // The colour of the first rim material of the truck's wheel.
    static engine::Color RimColour(engine::Transform& wheel) {
        for (engine::MeshRenderer* renderer : wheel.gameObject().FindAllBelow<engine::MeshRenderer>(true))
            for (engine::Material* material : renderer->OwnMaterials())
                if (material && material->IsNamed(Jov::SpawnHelper::kRimPaint)) return material->color();
        ADD_FAILURE() << "no rim on " << wheel.gameObject().name();
        return {};
    }
    static engine::Color Parsed(const std::string& hex) {
        engine::Color colour;
        EXPECT_TRUE(engine::Color::TryParseHtmlString("#" + hex, colour)) << hex;
        return colour;
    }
};

TEST_F(NetworkSpawnManagerTest, APeersTruckAndCharacterAreBuiltFromItsRecordAtItsSpawnPoint) {
    ScriptedPeer& blake = NamedPeer("Blake");
    SpawnLog spawned;
    StartRoomWith({&blake}, spawned);
    EXPECT_EQ(spawned.Requests(blake.PlayFabId()), 1);
    EXPECT_EQ(spawned.Requests(Network().LocalClientData->PlayFabId.ToString()), 0) << "never about itself";

    // The truck: at the point of the peer's actor number, level, without hub or cameras of its own, kinematic
    // for its first 250 ms of real time.
    const auto truck = spawned.TruckOf(blake.PlayFabId());
    engine::GameObject& object = *TruckObject(*truck);
    ASSERT_TRUE(truck->TruckPool->RCC) << "read before the copy starts";
    Jov::VehicleController& car = *truck->TruckPool->RCC;
    const std::vector<engine::Ref<engine::Transform>> wheels = {car.FrontLeftWheelTransform, car.FrontRightWheelTransform,
                                                                car.RearLeftWheelTransform, car.RearRightWheelTransform};
    const float radius = car.FrontRightWheelCollider->wheelCollider->radius;
    const RuntimePlayer* player = RuntimePlayerOf(blake);
    ASSERT_NE(player, nullptr);
    const auto& points = MultiplayerSpawnPointHolder::Instance()->spawnPoints;
    ASSERT_FALSE(points.empty());
    const int n = static_cast<int>(points.size());
    EXPECT_EQ(object.transform().position(), points[((player->ActorNumber % n) + n) % n]->position());
    EXPECT_TRUE(truck->TruckPool->TruckProperties->otherCar);
    EXPECT_EQ(object.Get<Jov::CarCollision>(), nullptr);
    EXPECT_EQ(Jov::CarCollision::Instance.get(), Jov::GameManager::Instance->carCollision.get())
        << "the contact hub is still the player's own";
    EXPECT_TRUE(object.FindAllBelow<engine::Camera>().empty());
    EXPECT_TRUE(Kinematic(*truck));
    auto* identity = object.Get<NetworkIdentity>();
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->ConnectionID, blake.ConnectionId());
    EXPECT_EQ(identity->PlayFabId, blake.PlayFabId());
    EXPECT_FALSE(identity->IsLocalPlayer);
    EXPECT_EQ(Network().NetworkPlayers.at(blake.ConnectionId())->CarIdentity.get(), identity);
    ASSERT_NE(object.Get<TruckSerializer>(), nullptr);
    EXPECT_EQ(object.Get<TruckSerializer>()->PlayerRuntimeData->DisplayName.ToString(), "Blake");

    StepSeconds(0.2);
    EXPECT_TRUE(Kinematic(*truck)) << "still settling";
    StepSeconds(0.1);
    EXPECT_FALSE(Kinematic(*truck)) << "released 250 ms after it was built";

    // Rims on the four wheels at twice the wheel's radius, the right-hand ones turned, in the record's colour.
    ASSERT_FALSE(spawned.looks.empty());
    const auto& rimRecord = spawned.looks.back().rimFrontLine;
    ASSERT_TRUE(rimRecord);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(wheels[i]);
        ASSERT_EQ(wheels[i]->ChildCount(), 1u);
        engine::Transform& rim = *wheels[i]->Child(0);
        EXPECT_NE(rim.gameObject().Get<Jov::RimKeeper>(), nullptr);
        EXPECT_EQ(rim.localScale(), (Vector3{2 * radius, 2 * radius, 2 * radius}));
        EXPECT_NEAR(rim.localEulerAngles().y, i % 2 == 1 ? 180.f : 0.f, 0.01f);
        EXPECT_EQ(RimColour(*wheels[i]), Parsed(rimRecord->ColorHexCode.value_or("")));
    }

    // The character: at the origin, identified, without the weapon kit or the walker's character item, hidden
    // until the peer gets out.
    const auto character = spawned.CharacterOf(blake.PlayFabId());
    ASSERT_TRUE(character->CharacterSerializer);
    engine::GameObject& walker = character->CharacterSerializer->gameObject();
    EXPECT_EQ(walker.transform().position(), Vector3::zero());
    EXPECT_FALSE(walker.activeSelf());
    EXPECT_EQ(walker.Get<platform::character::ShooterController>(), nullptr);
    EXPECT_EQ(walker.Get<Jov::CharacterItem>(), nullptr);
    EXPECT_TRUE(walker.Get<engine::Rigidbody>()->kinematic);
    ASSERT_NE(walker.Get<NetworkIdentity>(), nullptr);
    EXPECT_EQ(walker.Get<NetworkIdentity>()->ConnectionID, blake.ConnectionId());
    EXPECT_EQ(Network().NetworkPlayers.at(blake.ConnectionId())->CharacterIdentity.get(),
              walker.Get<NetworkIdentity>());
    EXPECT_EQ(character->CharacterSerializer->RuntimePlayer.PlayFabId, blake.PlayFabId());

    // The player's own truck and walker are the local player's identities.
    Jov::SpawnManager& spawner = *Jov::SpawnManager::Instance;
    ASSERT_TRUE(spawner.currentTruckPool->RCC);
    auto* own = spawner.currentTruckPool->RCC->gameObject().Get<NetworkIdentity>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsLocalPlayer);
    EXPECT_EQ(own->ConnectionID, Network().LocalClientData->ConnectionId);
    EXPECT_EQ(Network().LocalPlayer->CarIdentity.get(), own);
    ASSERT_TRUE(spawner.currentCharacterPool->CP);
    auto* ownWalker = spawner.currentCharacterPool->CP->gameObject().Get<NetworkIdentity>();
    ASSERT_NE(ownWalker, nullptr);
    EXPECT_TRUE(ownWalker->IsLocalPlayer);
    EXPECT_EQ(Network().LocalPlayer->CharacterIdentity.get(), ownWalker);
    EXPECT_FALSE(spawner.currentCharacterPool->CP->gameObject().activeSelf()) << "it waits in the truck";

    // Replication: the peer's name over its truck and none over the player's own; the own truck sends a state
    // every physics step, which the peer receives; the copies apply what arrives.
    auto* theirTag = truck->TruckPool->TruckProperties->carNameCanvasController.get();
    ASSERT_NE(theirTag, nullptr);
    EXPECT_TRUE(theirTag->gameObject().activeSelf());
    EXPECT_EQ(theirTag->playerNameText->text(), "Blake");
    auto* ownProperties = spawner.currentTruckPool->TruckProperties.get();
    ASSERT_TRUE(ownProperties && ownProperties->carNameCanvasController);
    EXPECT_FALSE(ownProperties->carNameCanvasController->gameObject().activeSelf());
    auto* sending = dynamic_cast<TorvenNet::Client::Component::NetworkTransform*>(own->NetworkTransform.get());
    ASSERT_NE(sending, nullptr);
    EXPECT_FLOAT_EQ(sending->SendInterval, 0);
    const auto ownStates = [&] {
        int count = 0;
        for (const auto& message : blake.Received())
            if (auto state = std::dynamic_pointer_cast<TorvenNet::Data::DataTypes::NetworkEntityData>(message))
                count += state->ConnectionId == Network().LocalClientData->ConnectionId &&
                         state->EntityDataType == TorvenNet::Data::DataTypes::EntityDataType::Car;
        return count;
    };
    const int before = ownStates();
    StepSeconds(0.5);
    EXPECT_GE(ownStates() - before, 20) << "25 physics steps, one state each";
    StepSeconds(1);
    EXPECT_FALSE(sending->BandwidthSaving);
    EXPECT_FLOAT_EQ(sending->PositionThreshold, 0.001f) << "once its first second is over";
    EXPECT_FLOAT_EQ(sending->RotationThreshold, 0.001f);
    EXPECT_NE(object.Get<TorvenNet_::Components::TireRotate>(), nullptr);
    EXPECT_NE(walker.Get<TorvenNet_::Components::MpCharacterController>(), nullptr);
    EXPECT_NE(walker.Get<TorvenNet_::Components::NetworkAnimatorCustom>(), nullptr);
    ASSERT_NE(walker.Get<TorvenNet_::Components::Custom::NetworkCharacterController>(), nullptr);
    EXPECT_EQ(walker.Get<TorvenNet_::Components::Custom::NetworkCharacterController>()->CharacterItemId,
              character->CharacterPool->ItemId);
    auto* ownAnimator =
        spawner.currentCharacterPool->CP->gameObject().Get<TorvenNet_::Components::NetworkAnimatorCustom>();
    ASSERT_NE(ownAnimator, nullptr);
    EXPECT_FLOAT_EQ(ownAnimator->SendInterval, 0.25f);
}

// The spawner asks once per connection however often the room's list comes; a peer who leaves takes its truck
// and character with it, also inside the truck's first 250 ms (the sanitizer build sees any late access).
TEST_F(NetworkSpawnManagerTest, OneLookRequestPerPlayerAndALeavingPlayerTakesItsTruckAndCharacter) {
    ScriptedPeer& blake = NamedPeer("Blake");
    ScriptedPeer& drew = NamedPeer("Drew");
    SpawnLog spawned;
    StartRoomWith({&blake, &drew}, spawned);
    Jov::Events::GamePlay::ShowGameplayMultiplayerTruckCharacter.Call();
    Jov::Events::GamePlay::ShowGameplayMultiplayerTruckCharacter.Call();
    StepSeconds(1);
    EXPECT_EQ(spawned.Requests(blake.PlayFabId()), 1);
    EXPECT_EQ(spawned.Requests(drew.PlayFabId()), 1);
    EXPECT_EQ(spawned.requested.size(), 2u);

    // Drew's truck is rebuilt from his record and he leaves at once, before it is released.
    M::MultiplayerTruck again = spawned.looks.front();
    Jov::Events::PlayFab::OnMultiplayerTruck.Call(drew.PlayFabId(), again);
    const auto late = spawned.trucks.back();
    ASSERT_TRUE(Kinematic(*late));
    TorvenNet::Data::Message::Request::Lobby::LeaveRoomRequest leave(Room().RoomId, drew.ConnectionId());
    drew.Send(leave);
    ASSERT_TRUE(StepUntil([&] { return !TruckObject(*late); }));
    EXPECT_FALSE(spawned.CharacterOf(drew.PlayFabId())->CharacterSerializer) << "the character went with him";
    StepSeconds(0.5);
    EXPECT_TRUE(TruckObject(*spawned.TruckOf(blake.PlayFabId()))) << "the other player's truck stays";
}

// Answers the game cannot build from are logged and build nothing: a truck whose template is missing, a
// rim the game does not have, a player who is no longer in the room. A player without a network entry gets one.
TEST_F(NetworkSpawnManagerTest, ALookRecordTheGameCannotBuildFromIsLoggedAndSkipped) {
    ScriptedPeer& blake = NamedPeer("Blake");
    SpawnLog spawned;
    StartRoomWith({&blake}, spawned);
    const std::size_t built = spawned.trucks.size();
    const std::size_t pooled = Network().CarPoolList.size();

    const M::MultiplayerTruck look = spawned.looks.back();
    M::MultiplayerTruck unknownTruck = look;
    unknownTruck.ItemId = "truck_unknown";
    EXPECT_NO_THROW(Jov::Events::PlayFab::OnMultiplayerTruck.Call(blake.PlayFabId(), unknownTruck));
    EXPECT_TRUE(log().Contains("_CAR/truck_unknown"));
    EXPECT_EQ(spawned.trucks.size(), built);
    EXPECT_EQ(Network().CarPoolList.size(), pooled);

    M::MultiplayerCharacter unknownCharacter;
    unknownCharacter.CharacterItemId = "character_unknown";
    const std::size_t characters = spawned.characters.size();
    EXPECT_NO_THROW(Jov::Events::PlayFab::OnMultiplayerCharacter.Call(blake.PlayFabId(), unknownCharacter));
    EXPECT_TRUE(log().Contains("_CHARACTER/character_unknown"));
    EXPECT_EQ(spawned.characters.size(), characters);

    M::MultiplayerTruck unknownRim = look;
    unknownRim.rimFrontLine = std::make_shared<M::PlayerTruckRimData>(*look.rimFrontLine);
    unknownRim.rimFrontLine->ItemId = "rim_unknown";
    Jov::Events::PlayFab::OnMultiplayerTruck.Call(blake.PlayFabId(), unknownRim);
    EXPECT_TRUE(log().Contains("_CAR_CUSTOMIZATION/_RIM/rim_unknown"));
    ASSERT_EQ(spawned.trucks.size(), built + 1) << "the truck goes without rims";
    const auto rimless = spawned.trucks.back();
    EXPECT_EQ(rimless->TruckPool->RCC->FrontLeftWheelTransform->ChildCount(), 0u);

    // A player the network manager has no entry for, as one known only from the connected-clients list, gets
    // one made from the room's record, and the truck its identity.
    Network().NetworkPlayers.erase(blake.ConnectionId());
    M::MultiplayerTruck again = look;
    Jov::Events::PlayFab::OnMultiplayerTruck.Call(blake.PlayFabId(), again);
    ASSERT_EQ(spawned.trucks.size(), built + 2);
    ASSERT_TRUE(Network().NetworkPlayers.contains(blake.ConnectionId()));
    const auto& made = *Network().NetworkPlayers.at(blake.ConnectionId());
    EXPECT_EQ(made.ClientData->DisplayName.ToString(), "Blake");
    EXPECT_EQ(made.CarIdentity.get(), TruckObject(*spawned.trucks.back())->Get<NetworkIdentity>());

    M::MultiplayerTruck stranger = look;
    Jov::Events::PlayFab::OnMultiplayerTruck.Call("PF-not-in-the-room", stranger);
    EXPECT_TRUE(log().Contains("RuntimePlayer not found in Runtime Room data!"));
    EXPECT_EQ(spawned.trucks.size(), built + 2);
    StepSeconds(0.5);
}

// Two trucks built in one frame: the shared rim list ends with the second set, yet each truck's rims end in
// its own record's colour.
TEST_F(NetworkSpawnManagerTest, TwoTrucksBuiltInOneFrameEachKeepTheirOwnRimColour) {
    ScriptedPeer& blake = NamedPeer("Blake");
    SpawnLog spawned;
    StartRoomWith({&blake}, spawned);
    const auto recoloured = [&](const char* hex) {
        M::MultiplayerTruck look = spawned.looks.back();
        look.rimFrontLine = std::make_shared<M::PlayerTruckRimData>(*look.rimFrontLine);
        look.rimFrontLine->ColorHexCode = hex;
        return look;
    };
    M::MultiplayerTruck green = recoloured("00FF00");
    M::MultiplayerTruck blue = recoloured("0000FF");
    Jov::Events::PlayFab::OnMultiplayerTruck.Call(blake.PlayFabId(), green);
    const engine::Ref<engine::Transform> greenWheel = spawned.trucks.back()->TruckPool->RCC->FrontRightWheelTransform;
    Jov::Events::PlayFab::OnMultiplayerTruck.Call(blake.PlayFabId(), blue);
    const engine::Ref<engine::Transform> blueWheel = spawned.trucks.back()->TruckPool->RCC->FrontRightWheelTransform;
    StepSeconds(0.2);
    ASSERT_TRUE(greenWheel && blueWheel);
    EXPECT_EQ(RimColour(*greenWheel), engine::Color::green());
    EXPECT_EQ(RimColour(*blueWheel), engine::Color::blue());
}

// A reset replaces the spawner: the old one leaves no handler on any of its seven events (the sanitizer build
// sees any that is left), and the new one starts with nobody asked about.
TEST_F(NetworkSpawnManagerTest, AfterADisconnectTheOldSpawnerHearsNothing) {
    ScriptedPeer& blake = NamedPeer("Blake");
    SpawnLog spawned;
    StartRoomWith({&blake}, spawned);
    const auto truck = spawned.TruckOf(blake.PlayFabId());
    const auto character = spawned.CharacterOf(blake.PlayFabId());
    M::MultiplayerTruck look = spawned.looks.back();
    ASSERT_FALSE(NetworkSpawnManager::Instance->SpawnedConnectionIds.empty());

    StopServer();
    ASSERT_TRUE(StepUntil([&] { return !Network().IsConnected; }, kSpawnFrames));
    ASSERT_NE(NetworkSpawnManager::Instance, nullptr);
    EXPECT_TRUE(NetworkSpawnManager::Instance->SpawnedConnectionIds.empty());
    EXPECT_TRUE(Network().CarPoolList.empty());
    Step(2);
    EXPECT_FALSE(TruckObject(*truck)) << "the reset takes the other players' trucks";

    const std::size_t requests = spawned.requested.size();
    const std::size_t trucks = spawned.trucks.size();
    const std::size_t characters = spawned.characters.size();
    namespace Ev = Jov::Events;
    Ev::GamePlay::ShowGameplayMultiplayerTruckCharacter.Call();
    M::MultiplayerCharacter walker;
    walker.CharacterItemId = "character_male_000";
    Ev::PlayFab::OnMultiplayerCharacter.Call(blake.PlayFabId(), walker);
    Ev::PlayFab::OnMultiplayerTruck.Call(blake.PlayFabId(), look);
    Ev::Spawn::GameTruckSpawned.Call(*Jov::SpawnManager::Instance->currentTruckPool);
    Ev::Multiplayer::RoomStartedEvent.Call();
    TorvenNet::Data::DataTypes::ClientData client("Blake", blake.ConnectionId(), blake.PlayFabId(), 1);
    Sm::RemoteCharacterSpawned.Call(*character, client);
    Sm::RemoteCarSpawned.Call(*truck, client);
    Step(2);
    EXPECT_EQ(spawned.requested.size(), requests);
    EXPECT_EQ(spawned.trucks.size(), trucks + 1) << "only this test's own raise";
    EXPECT_EQ(spawned.characters.size(), characters + 1);
    EXPECT_TRUE(Network().CarPoolList.empty()) << "no room, no player: nothing is built";
}

}  // namespace
