/*
 * Gives the trucks and characters of an online room their network identity, transform and
 * serializer, for the local player and for the others. Bus events drive it: one request goes out
 * for each new remote player, an arriving character or truck model makes the helper build a copy,
 * and a further event then turns that copy into a network object. Remote builds wait in
 * _pendingBuilds until the local truck has spawned while connected, which sets _driveReady. Room,
 * client and player records are borrowed from NetworkManager and looked up anew by each handler.
 */
#include "multiplayer/NetworkSpawnManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "gameplay/CharacterItem.h"
#include "models/inventory/InventoryTruck.h"
#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/PlayerTruckRimData.h"
#include "multiplayer/CharacterSerializer.h"
#include "multiplayer/MultiplayerCarPool.h"
#include "multiplayer/MultiplayerCharacterPool.h"
#include "multiplayer/MultiplayerSpawnPointHolder.h"
#include "multiplayer/NetworkLobbyExtensions.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "multiplayer/NetworkSpawnManagerHelper.h"
#include "multiplayer/NetworkSpawnReplication.h"
#include "multiplayer/TorvenNetExtensions.h"
#include "multiplayer/TruckSerializer.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/client/component/NetworkTransformBase.h"
#include "platform/character/AmmoManager.h"
#include "platform/character/Footstep.h"
#include "platform/character/GenericAction.h"
#include "platform/character/HitDamageParticle.h"
#include "platform/character/ItemManager.h"
#include "platform/character/LadderAction.h"
#include "platform/character/LockOnShooter.h"
#include "platform/character/MeleeInput.h"
#include "platform/character/MeleeManager.h"
#include "platform/character/ShooterController.h"
#include "truck/CarCollision.h"
#include "truck/CarInputListener.h"
#include "truck/TruckMidPolyProperties.h"
#include "truck/TruckProperties.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CabParts.h"
#include "world/CustomizationRimPool.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnFailure.h"
#include "world/SpawnGameplayHelper.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"

namespace TorvenNet_::Management::Spawning {

namespace Data = TorvenNet::Data::DataTypes;
namespace M = MAVO3::Server::Domain::Models;
using Data::ClientData;
using Data::EntityDataType;
using Data::NetworkEntityData;
using General::NetworkManager;
using Helper::TorvenNetExtensions;
using Lobby::NetworkLobbyExtensions;
using Lobby::Runtime::RuntimePlayer;
using Lobby::Runtime::RuntimeRoom;
using TorvenNet::Client::Component::NetworkIdentity;
using TorvenNet::Client::Component::NetworkPlayer;
using TorvenNet::Client::Component::NetworkTransformBase;

namespace {

// Null when there is no manager, so callers test the result before they touch connection or room
// data.
NetworkManager* Network() { return NetworkManager::Exists() ? NetworkManager::Instance() : nullptr; }

// Null as soon as one link is missing: the manager, its room manager or the room itself. The
// pointer is borrowed and is fetched again by each handler, not kept.
RuntimeRoom* CurrentRoom() {
    NetworkManager* network = Network();
    Lobby::NetworkRoomManager* rooms = network ? network->RoomManager.get() : nullptr;
    return rooms ? rooms->CurrentRoomData.get() : nullptr;
}

// The result points into the room's own vector, so it must not be held across anything that adds
// or erases players. InitializeRemotePlayerSpawn erases from that vector.
const RuntimePlayer* RuntimePlayerOf(const RuntimeRoom& room, const std::string& playFabId) {
    for (const RuntimePlayer& player : room.RuntimePlayers)
        if (player.PlayFabId == playFabId) return &player;
    return nullptr;
}

// The room's wire record of the player; one is made from the runtime record when the room has none.
std::shared_ptr<ClientData> ClientRecordOf(RuntimeRoom& room, const RuntimePlayer& player) {
    // The list is made on demand, so the search and the Add below have one to work on even in a
    // room that never received a client list.
    if (!room.PlayerList) room.PlayerList = std::make_shared<Data::ClientDataList>();
    for (const auto& client : room.PlayerList->ClientDatas)
        if (client && client->PlayFabId.ToString() == player.PlayFabId) return client;
    // The new record joins the room's list, so the second build of the same player, say the truck
    // after the character, finds it by PlayFabId and shares it.
    std::shared_ptr<ClientData> made = NetworkLobbyExtensions::ToClientData(player);
    room.PlayerList->Add(made);
    return made;
}

// The shared record behind an event's reference: the room's own when it is one of them, else a copy.
std::shared_ptr<ClientData> Shared(ClientData& client) {
    // The match is by address, not by id. A held record keeps showing the room's later changes to
    // whoever takes the pointer; the copy made below is cut off from them.
    if (const RuntimeRoom* room = CurrentRoom(); room && room->PlayerList)
        for (const auto& held : room->PlayerList->ClientDatas)
            if (held.get() == &client) return held;
    return std::make_shared<ClientData>(client);
}

// The network player of the client's connection. A player known only from the connected-clients broadcast
// has none; one is made from the client record, so that its truck and character still get their identities.
NetworkPlayer* NetworkPlayerOf(const ClientData& client) {
    NetworkManager* network = Network();
    if (!network) return nullptr;
    if (NetworkPlayer* known = network->NetworkPlayers.PlayerOf(client.ConnectionId)) return known;
    auto made = std::make_shared<NetworkPlayer>(client.ConnectionId, client.PlayFabId.ToString(),
                                                client.DisplayName.ToString(), client.ActorNumber);
    // The map shares ownership of the new player, which keeps the returned raw pointer valid after
    // the local shared_ptr is gone. An entry already stored under this connection id is replaced.
    network->NetworkPlayers.insert_or_assign(client.ConnectionId, made);
    return made.get();
}

// The object's identity as another player's: that player's ids and a new record of the kind.
NetworkIdentity* RemoteIdentity(engine::GameObject& object, const ClientData& client, EntityDataType kind) {
    auto* identity = TorvenNetExtensions::GetOrAddComponent<NetworkIdentity>(object);
    identity->ConnectionID = client.ConnectionId;
    identity->PlayFabId = client.PlayFabId.ToString();
    identity->EntityData = NetworkEntityData(kind);
    return identity;
}

// Does nothing for an object without a rigidbody, so callers need not check for one.
void SetKinematic(engine::GameObject& object, bool value) {
    if (auto* body = object.Get<engine::Rigidbody>()) body->kinematic = value;
}

// A missing component is skipped, so a whole list of types can be run over an object that carries
// only some of them.
template <class T>
void DestroyComponent(engine::GameObject& object) {
    if (T* found = object.Get<T>()) engine::World::Destroy(found);
}

}  // namespace

// ---- construction and subscriptions ----

NetworkSpawnManager::NetworkSpawnManager() {
    // The throw comes before Instance is assigned, so the first spawner stays registered. A
    // constructor that throws gets no destructor call either, so RemoveEvents does not run for the
    // rejected one.
    if (Instance) {
        engine::Log::Error("NetworkSpawnManager already exists.");
        throw std::logic_error("NetworkSpawnManager already exists.");
    }
    Instance = this;
    // The helper receives a reference to a spawner whose construction is still under way.
    helper = std::make_unique<NetworkSpawnManagerHelper>(*this);
}

// A spawner that goes without its RemoveEvents must leave no handler behind on the bus.
NetworkSpawnManager::~NetworkSpawnManager() { RemoveEvents(); }

// The constructor subscribes to nothing, so no handler runs until this has been called. The last
// two events are raised by this class itself: SpawnRemotePlayerCharacter and SpawnRemoteCar
// announce a finished copy, and the handlers hooked here give it its identity.
void NetworkSpawnManager::AddEvents() {
    namespace Ev = Jov::Events;
    _hooks.Add(Ev::GamePlay::ShowGameplayMultiplayerTruckCharacter,
               {this, &NetworkSpawnManager::InitializeRemotePlayerSpawn});
    _hooks.Add(Ev::PlayFab::OnMultiplayerCharacter, {this, &NetworkSpawnManager::SpawnRemotePlayerCharacter});
    _hooks.Add(Ev::PlayFab::OnMultiplayerTruck, {this, &NetworkSpawnManager::SpawnRemoteCar});
    _hooks.Add(Ev::Spawn::GameTruckSpawned, {this, &NetworkSpawnManager::OnLocalPlayerCarSpawned});
    _hooks.Add(Ev::Multiplayer::RoomStartedEvent, {this, &NetworkSpawnManager::OnLocalPlayerCharacterSpawnProcessStart});
    _hooks.Add(Ev::SpawnMultiplayer::RemoteCharacterSpawned, {this, &NetworkSpawnManager::OnRemotePlayerCharacterSpawned});
    _hooks.Add(Ev::SpawnMultiplayer::RemoteCarSpawned, {this, &NetworkSpawnManager::OnRemotePlayerCarSpawned});
}

void NetworkSpawnManager::RemoveEvents() {
    _hooks.RemoveAll();
    // Clearing Instance lets the next spawner be constructed and tells a suspended
    // InstantiateLocalPlayerCar that it has been replaced. The comparison matters because the
    // destructor calls this again: by then Instance may belong to a successor, which must stay
    // registered.
    if (Instance == this) Instance = nullptr;
}

// ---- spawn points ----

NetworkSpawnManager::Pose NetworkSpawnManager::SpawnPointOf(int actorNumber) {
    // Asked without a holder, the single-instance lookup would make an empty one that every later scene's
    // holder then defers to.
    if (MultiplayerSpawnPointHolder::Exists())
        if (const engine::Transform* point = MultiplayerSpawnPointHolder::Instance()->PointFor(actorNumber))
            return {point->position(), point->rotation()};
    // Reached without a holder and also when the holder has no point for this actor. The truck
    // spawn point of the gameplay UI comes next, then the world origin, so the caller gets a
    // usable pose in every case.
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    const engine::Transform* fallback = ui ? ui->carSpawnPoint.get() : nullptr;
    engine::Log::Error("SpawnPoint: the scene has no online spawn points; actor " + std::to_string(actorNumber) +
                       (fallback ? " starts at the truck spawn point" : " starts at the origin"));
    if (fallback) return {fallback->position(), fallback->rotation()};
    return {engine::Vector3::zero(), engine::Quaternion::identity()};
}

// ---- the local truck ----

engine::Task<std::shared_ptr<Jov::TruckPool>> NetworkSpawnManager::InstantiateLocalPlayerCar() {
    // Runs in three stages: build the truck at the actor's spawn point, register it as the local
    // one, then put on the owned parts and performance values. Each wait is followed by a new
    // check, since the truck or the spawner can go in the meantime.
    const auto owned = Jov::SpawnGameplayHelper::SelectedOwnedTruck();
    NetworkManager* network = Network();
    if (!owned || !network) co_return nullptr;
    const RuntimePlayer local = network->LocalRuntimePlayer;
    engine::Log::Info(fmt::format("Player: {0} - ActorNumber: {1}  SHOW-ONLINE-GAMEPLAY-TRUCK-ASYNC", local.PlayFabId,
                                  local.ActorNumber));
    const Pose point = SpawnPointOf(local.ActorNumber);
    std::shared_ptr<Jov::TruckPool> record;
    try {
        // A SpawnFailure is logged and leaves record null, so the check below ends the coroutine
        // with null. Exceptions of other types pass on to the awaiting caller.
        record = co_await ShowLocalPlayerCar(owned->ItemId.value_or(""), point.position, point.rotation, true);
    } catch (const Jov::SpawnFailure& failure) {
        engine::Log::Error(std::string("InstantiateLocalPlayerCar: ") + failure.what());
    }
    // The spawner may have been replaced by a reset during the load; the truck then stays unannounced.
    if (Instance != this || !record || !record->RCC) co_return nullptr;
    LocalPlayerCarPool = record;
    engine::GameObject& truck = record->RCC->gameObject();
    if (Jov::GameManager* game = Jov::GameManager::Instance.get()) game->carToEnter = &truck;
    if (auto* listener = truck.Get<Jov::CarInputListener>()) listener->setEnabled(true);
    if (record->TruckProperties && record->TruckProperties->enterPoint)
        record->TruckProperties->enterPoint->gameObject().SetActive(false);

    // From here on a null result no longer means that there is no truck: LocalPlayerCarPool and
    // the game manager's carToEnter already refer to it.
    Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    if (!spawner) co_return nullptr;
    co_await spawner->spawnCustomizeHelper->ShowPartWithInventoryTruck(record, owned, false);
    // The controller is tested a second time because the truck may have been destroyed while its
    // parts were loading.
    if (!record->RCC) co_return nullptr;
    if (Jov::GameManager* game = Jov::GameManager::Instance.get()) {
        // Performance belongs to the owned copy, hence ItemInstanceId, while the model shown above
        // was chosen by ItemId. The values are fetched first and only then put on the controller.
        game->GetPerformanceValues(owned->ItemInstanceId.value_or(""));
        game->SetPerformanceValues(record->RCC.get());
    }
    co_return record;
}

// Builds the truck through the shared spawn helper and adds the network components. The identity
// is still without ids here; OnLocalPlayerCarSpawned fills them in and looks for this very
// component, so it has to run after the identity is on the truck.
engine::Task<std::shared_ptr<Jov::TruckPool>> NetworkSpawnManager::ShowLocalPlayerCar(std::string itemId,
                                                                                      engine::Vector3 position,
                                                                                      engine::Quaternion rotation,
                                                                                      bool resetTransform) {
    Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    if (!spawner) co_return nullptr;
    // The spawn worker builds the truck as the offline drive does: the one standing goes, the pool is capped,
    // and the body is released from kinematic 250 ms later.
    std::shared_ptr<Jov::TruckPool> record = co_await spawner->spawnHelper->ShowTruck(
        std::move(itemId), position, rotation, resetTransform, true);
    // A record without a controller goes back unchanged and without network components, which is
    // why InstantiateLocalPlayerCar tests RCC itself.
    if (!record || !record->RCC) co_return record;
    engine::GameObject& truck = record->RCC->gameObject();

    NetworkTransformBase* transform = Replication::GetOrAddNetworkTransform(truck);
    auto* identity = TorvenNetExtensions::GetOrAddComponent<NetworkIdentity>(truck);
    // Identity and transform refer to each other. OnLocalPlayerCarSpawned later reaches the
    // transform only through this field, so without it the transform would never be initialized
    // there.
    identity->NetworkTransform = transform;
    if (transform) {
        transform->Identity = identity;
        // Every physics step, whatever moved: the others' copies ease towards each state.
        transform->BandwidthSaving = false;
        transform->SendInterval = 0;
        transform->PositionThreshold = 0.001f;
        transform->RotationThreshold = 0.001f;
    }
    if (Jov::GameManager* game = Jov::GameManager::Instance.get()) {
        // The previous truck has gone with the spawn, so the game manager's references have to
        // move to the new one.
        game->rccController = record->RCC;
        game->carCollision = truck.Get<Jov::CarCollision>();
    }
    co_return record;
}

void NetworkSpawnManager::SetMidProperties(engine::GameObject& truck, Jov::TruckMidPolyProperties& mid) {
    Jov::SpawnHelper::SetMidProperties(truck, mid);
}

// Copies the cab parts onto the truck's own TruckProperties, if it has one. The chassis is
// switched on before the truck itself, so it is already active when the whole object appears.
void NetworkSpawnManager::SetLowProperties(engine::GameObject& truck, Jov::TruckProperties& low) {
    if (auto* to = truck.Get<Jov::TruckProperties>()) Jov::CopyCabParts(*to, low);
    if (auto* controller = truck.Get<Jov::VehicleController>(); controller && controller->chassis)
        controller->chassis->SetActive(true);
    truck.SetActive(true);
}

void NetworkSpawnManager::CheckPool(std::vector<std::shared_ptr<Jov::TruckPool>>& list) {
    if (Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get()) spawner->spawnHelper->CheckPool(list);
}

// ---- the local player's identities ----

void NetworkSpawnManager::OnLocalPlayerCarSpawned(Jov::TruckPool& truck) {
    // While not connected the handler leaves at once, so an offline truck neither gets an identity
    // nor releases the waiting remote builds.
    NetworkManager* network = Network();
    if (!network || !network->IsConnected) return;
    if (!_driveReady) {
        // The flag must be set before the queue runs. Each queued build calls its own handler
        // again, and with the flag still false that handler would queue the build once more and
        // the loop would never end. With a character and a truck waiting, both run here in order
        // of arrival; later local trucks find the flag set and skip this block.
        _driveReady = true;
        // A build may raise events whose handlers add to the list; each is taken out before it runs.
        while (!_pendingBuilds.empty()) {
            const std::function<void()> build = std::move(_pendingBuilds.front());
            _pendingBuilds.erase(_pendingBuilds.begin());
            build();
        }
    }
    // The queue is released before this check, so a local truck without an identity does not hold
    // back the other players.
    NetworkIdentity* identity = truck.RCC ? truck.RCC->gameObject().Get<NetworkIdentity>() : nullptr;
    if (!identity) {
        engine::Log::Error("OnLocalGameTruckSpawned: NetworkIdentity is null!");
        return;
    }
    const auto& local = network->LocalClientData;
    identity->ConnectionID = local->ConnectionId;
    identity->PlayFabId = local->PlayFabId.ToString();
    identity->IsLocalPlayer = true;
    identity->EntityData = NetworkEntityData(EntityDataType::Car);
    identity->NetworkPlayer = network->LocalPlayer.get();
    if (network->LocalPlayer) network->LocalPlayer->CarIdentity = identity;

    auto* serializer = TorvenNetExtensions::GetOrAddComponent<TruckSerializer>(*identity);
    serializer->SetPlayerRuntimeData(local);
    if (network->LocalPlayer) network->LocalPlayer->SetCarPlayFabId(network->LocalRuntimePlayer.PlayFabId);
    // Initialized last, once the identity carries its ids and its player. The truck passes null
    // where the character passes its walker's transform.
    if (NetworkTransformBase* transform = identity->NetworkTransform.get()) transform->Initialize(nullptr);
}

// The room start and SetUpLocalGameCharacter take the same two steps and differ only in the
// helper's argument. The helper goes first because the second step reads the current character and
// its identity.
void NetworkSpawnManager::OnLocalPlayerCharacterSpawnProcessStart() {
    helper->SetLocalCharacterForMultiplayer();
    OnLocalPlayerCharacterSpawned();
}

void NetworkSpawnManager::SetUpLocalGameCharacter() {
    helper->SetLocalCharacterForMultiplayer(false);
    OnLocalPlayerCharacterSpawned();
}

// Takes the character from the spawn manager's current pool. Unlike the remote handlers it does
// not add a missing NetworkIdentity but logs an error and stops, so the component must already be
// on the character.
void NetworkSpawnManager::OnLocalPlayerCharacterSpawned() {
    NetworkManager* network = Network();
    if (!network || !network->IsConnected) return;
    Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    Jov::CharacterItem* item =
        spawner && spawner->currentCharacterPool ? spawner->currentCharacterPool->CP.get() : nullptr;
    NetworkIdentity* identity = item ? item->gameObject().Get<NetworkIdentity>() : nullptr;
    if (!identity) {
        engine::Log::Error("OnLocalGameCharacterSpawned: NetworkIdentity is null!");
        return;
    }
    const auto& local = network->LocalClientData;
    identity->IsLocalPlayer = true;
    identity->NetworkPlayer = network->LocalPlayer.get();
    identity->ConnectionID = local->ConnectionId;
    identity->PlayFabId = local->PlayFabId.ToString();
    if (network->LocalPlayer) network->LocalPlayer->CharacterIdentity = identity;
    identity->EntityData = NetworkEntityData(EntityDataType::Character);

    // The walker is optional: without one the transform is initialized with null. When there is
    // one it is enabled only after the transform has been set up on it.
    Jov::CharacterItem::Controller* walker = item->character.get();
    if (NetworkTransformBase* transform = identity->NetworkTransform.get())
        transform->Initialize(walker ? &walker->transform() : nullptr);
    if (walker) walker->setEnabled(true);
    if (network->LocalPlayer) network->LocalPlayer->SetCharacterPlayFabId(network->LocalRuntimePlayer.PlayFabId);
    // The character serializer takes the runtime player, whereas the truck serializer takes the
    // shared client record.
    TorvenNetExtensions::GetOrAddComponent<CharacterSerializer>(*identity)->SetPlayerRuntimeData(
        network->LocalRuntimePlayer);
}

// ---- the other players ----

void NetworkSpawnManager::InitializeRemotePlayerSpawn() {
    // Asks for the truck and character of each remote player not asked for before. It can be run
    // again when the room changes: if connections 2 and 3 are already listed and 4 has joined,
    // only 4 is requested.
    NetworkManager* network = Network();
    RuntimeRoom* room = CurrentRoom();
    if (!network || !room) return;
    const std::string local = network->LocalClientData->PlayFabId.ToString();
    // The local player is taken out of the room's own list, not out of a copy. RuntimePlayerOf
    // then no longer finds that id, so a remote build for the local player is dropped as well.
    std::erase_if(room->RuntimePlayers, [&](const RuntimePlayer& player) { return player.PlayFabId == local; });
    // The list is copied: a handler of the request may change the room's own.
    const std::vector<RuntimePlayer> players = room->RuntimePlayers;
    for (const RuntimePlayer& player : players) {
        if (std::find(SpawnedConnectionIds.begin(), SpawnedConnectionIds.end(), player.ConnectionId) !=
            SpawnedConnectionIds.end())
            continue;
        // Noted before the event is raised, so a handler that leads back here does not request the
        // same player twice. An id has to leave this list before its connection can be requested
        // again.
        SpawnedConnectionIds.push_back(player.ConnectionId);
        Jov::Events::SpawnMultiplayer::MultiplayerTruckCharacter.Call(player.PlayFabId, player.TruckInstanceId,
                                                                      player.CharacterInstanceId);
    }
}

void NetworkSpawnManager::SpawnRemotePlayerCharacter(const std::string& playFabId, M::MultiplayerCharacter& character) {
    if (!_driveReady) {
        // The model is copied because the event's reference need not outlive the call. The lambda
        // is mutable since the handler takes the model by non-const reference. Capturing this
        // works because the queue is a member and goes with the spawner.
        _pendingBuilds.emplace_back([this, playFabId, kept = character]() mutable {
            SpawnRemotePlayerCharacter(playFabId, kept);
        });
        return;
    }
    // Room and player are looked up when the build runs, not when it was queued, so a player who
    // has left the room in the meantime gets no character.
    RuntimeRoom* room = CurrentRoom();
    const RuntimePlayer* player = room ? RuntimePlayerOf(*room, playFabId) : nullptr;
    if (!player) return;
    const std::shared_ptr<ClientData> client = ClientRecordOf(*room, *player);
    const std::shared_ptr<MultiplayerCharacterPool> record =
        helper->ShowRemoteCharacter(client, character.CharacterItemId.value_or(""));
    // A failed build raises no event, so OnRemotePlayerCharacterSpawned is not asked to set up a
    // copy that does not exist.
    if (!record) return;
    Jov::Events::SpawnMultiplayer::RemoteCharacterSpawned.Call(*record, *client);
}

// Follows the same path as the character, including the wait for the local truck, but also needs a
// place to stand and has parts to put on.
void NetworkSpawnManager::SpawnRemoteCar(const std::string& playFabId, M::MultiplayerTruck& truck) {
    if (!_driveReady) {
        _pendingBuilds.emplace_back([this, playFabId, kept = truck]() mutable { SpawnRemoteCar(playFabId, kept); });
        return;
    }
    RuntimeRoom* room = CurrentRoom();
    const RuntimePlayer* player = room ? RuntimePlayerOf(*room, playFabId) : nullptr;
    if (!player) {
        engine::Log::Error("RuntimePlayer not found in Runtime Room data!");
        return;
    }
    const std::shared_ptr<ClientData> client = ClientRecordOf(*room, *player);
    // The point follows from the remote player's actor number by the same rule as for the local
    // truck, so different actor numbers can be given different places.
    const Pose point = SpawnPointOf(player->ActorNumber);
    const std::shared_ptr<MultiplayerCarPool> record =
        helper->ShowRemoteCar(client, truck.ItemId.value_or(""), point.position, point.rotation);
    if (!record) return;
    // The parts go on right after the build, because ShowFrontLine reads the wheels from the
    // controller and a remote truck gives that up when it starts.
    ShowRemoteCarParts(record, truck);
    Jov::Events::SpawnMultiplayer::RemoteCarSpawned.Call(*record, *client);
}

void NetworkSpawnManager::OnRemotePlayerCharacterSpawned(MultiplayerCharacterPool& record, ClientData& client) {
    Jov::CharacterItem* item = record.CharacterPool ? record.CharacterPool->CP.get() : nullptr;
    if (!item) return;
    engine::GameObject& object = item->gameObject();
    NetworkIdentity* identity = RemoteIdentity(object, client, EntityDataType::Character);

    // The player is null when there is no network manager. The copy still gets its transform and
    // serializer then, only the links between player and identity are left out.
    NetworkPlayer* player = NetworkPlayerOf(client);
    if (player) {
        player->CharacterIdentity = identity;
        player->SetCharacterPlayFabId(client.PlayFabId.ToString());
    }
    identity->NetworkPlayer = player;

    NetworkTransformBase* transform = Replication::GetOrAddNetworkTransform(object);
    identity->NetworkTransform = transform;
    // Initialized on the object's own transform, not on the walker's as for the local character,
    // because the walker is removed below.
    if (transform) transform->Initialize(&identity->transform());

    auto* serializer = TorvenNetExtensions::GetOrAddComponent<CharacterSerializer>(object);
    serializer->SetPlayerRuntimeData(NetworkLobbyExtensions::ToRuntimePlayer(client));
    Replication::SetUpRemoteWalk(object);
    Replication::SetUpAnimator(object, false);

    // A copy is only moved: the weapon kit and the walker belong to the player whose game it is.
    DestroyComponent<platform::character::ShooterController>(object);
    DestroyComponent<platform::character::MeleeInput>(object);
    DestroyComponent<platform::character::MeleeManager>(object);
    DestroyComponent<platform::character::AmmoManager>(object);
    DestroyComponent<platform::character::ItemManager>(object);
    DestroyComponent<platform::character::Footstep>(object);
    DestroyComponent<platform::character::HitDamageParticle>(object);
    DestroyComponent<platform::character::GenericAction>(object);
    DestroyComponent<platform::character::LockOnShooter>(object);
    DestroyComponent<platform::character::LadderAction>(object);
    // Only the CharacterItem component goes. The game object was taken from it at the top and is
    // still used below, but item itself must not be touched after this line.
    engine::World::Destroy(item);
    if (serializer->characterController) engine::World::Destroy(serializer->characterController.get());

    // Kinematic, the body is not pushed by gravity or collisions, which would work against
    // positions that come from the network. The copy is then left inactive, so building it does
    // not yet show it.
    SetKinematic(object, true);
    object.SetActive(false);
}

void NetworkSpawnManager::OnRemotePlayerCarSpawned(MultiplayerCarPool& record, ClientData& client) {
    // The truck is reached through its properties, not through RCC, since a remote truck may no
    // longer have a controller. RCC is tested on its own at the end.
    Jov::TruckProperties* properties = record.TruckPool ? record.TruckPool->TruckProperties.get() : nullptr;
    if (!properties) return;
    engine::GameObject& object = properties->gameObject();
    NetworkIdentity* identity = RemoteIdentity(object, client, EntityDataType::Car);

    NetworkPlayer* player = NetworkPlayerOf(client);
    if (player) player->CarIdentity = identity;

    // The event hands over a plain reference but the serializer takes a shared record. Shared
    // returns the room's own pointer when it can, so both see the same data.
    TorvenNetExtensions::GetOrAddComponent<TruckSerializer>(object)->SetPlayerRuntimeData(Shared(client));

    NetworkTransformBase* transform = Replication::GetOrAddNetworkTransform(object);
    if (transform) {
        transform->BandwidthSaving = false;
        transform->PositionThreshold = 0.001f;
        transform->RotationThreshold = 0.001f;
        transform->PositionLerpSpeed = 10;
        transform->RotationLerpSpeed = 10;
    }
    identity->NetworkPlayer = player;
    identity->NetworkTransform = transform;
    // Comes after the thresholds, the lerp speeds and the identity links, so initialization finds
    // them all in place.
    if (transform) transform->Initialize(nullptr);

    identity->EntityData = NetworkEntityData(EntityDataType::Car);
    if (player) player->SetCarPlayFabId(client.PlayFabId.ToString());
    SetKinematic(object, true);
    // The controller is needed to set up the turning tires; without one the truck keeps its
    // identity and movement and only this step is left out.
    if (Jov::VehicleController* controller = record.TruckPool->RCC.get())
        Replication::SetUpTireRotate(*properties, *controller, transform);
}

// ---- a remote truck's parts ----

void NetworkSpawnManager::ShowRemoteCarParts(const std::shared_ptr<MultiplayerCarPool>& record,
                                             const M::MultiplayerTruck& truck) {
    if (!record || !record->TruckPool) return;
    // The paint is applied after a delay, when the caller's truck model may be gone, so it gets a
    // shared copy of its own.
    if (Jov::GameManager* game = Jov::GameManager::Instance.get())
        game->ShowOnlinePaintWithDelay(record->TruckPool, std::make_shared<const M::MultiplayerTruck>(truck));
    // Without rim data no rims are requested. With it, a missing id or colour is passed on as an
    // empty string.
    if (const auto& rim = truck.rimFrontLine)
        ShowFrontLine(record->TruckPool, rim->ItemId.value_or(""), rim->ColorHexCode.value_or(""));
}

// Loads one rim set and fits it to all four wheels, front and rear, in the order front left, front
// right, rear left, rear right.
void NetworkSpawnManager::ShowFrontLine(const std::shared_ptr<Jov::TruckPool>& truck, const std::string& itemId,
                                        const std::string& color) {
    Jov::VehicleController* car = truck ? truck->RCC.get() : nullptr;
    Jov::TruckProperties* properties = truck ? truck->TruckProperties.get() : nullptr;
    if (!car || !properties) return;
    const std::vector<engine::Transform*> wheels = {car->FrontLeftWheelTransform.get(), car->FrontRightWheelTransform.get(),
                                                    car->RearLeftWheelTransform.get(), car->RearRightWheelTransform.get()};
    // Only the front-left wheel is checked, because its position and rotation place the loaded
    // set. The other entries go to FitRims as they are and may be null.
    if (!wheels[0]) {
        engine::Log::Error("ShowFrontLine: " + truck->ItemId + " has no front-left wheel; it goes without rims");
        return;
    }
    const std::shared_ptr<Jov::CustomizationRimPool> set = helper->ShowFrontLineInternal(
        *properties, itemId, wheels[0]->position(), wheels[0]->rotation(), 4, color);
    if (!set) return;
    // The collider holds a radius and the rims are fitted by diameter: a radius of 0.4 gives 0.8.
    // A missing wheel or collider gives 0.
    const auto diameterOf = [](const engine::Ref<platform::vehicle::VehicleWheel>& wheel) {
        return wheel && wheel->wheelCollider ? 2 * wheel->wheelCollider->radius : 0.f;
    };
    // Each axle gets one diameter, measured on its right-hand wheel, so the front and rear rims
    // may differ in size.
    Jov::SpawnCustomizeHelper::FitRims(*set, wheels, diameterOf(car->FrontRightWheelCollider),
                                       diameterOf(car->RearRightWheelCollider));
}

// Switches the truck's kinematic state after delay milliseconds; 250 means a quarter of a second.
// If the truck has been destroyed by then, nothing happens.
engine::Task<> NetworkSpawnManager::SetKinematicDelayed(std::shared_ptr<MultiplayerCarPool> record, bool value,
                                                        int delay) {
    // The truck's object, held weakly: another player's truck gives up its controller when it starts, and the
    // player may leave, or the scene go, before the wait is over.
    Jov::VehicleController* controller = record && record->TruckPool ? record->TruckPool->RCC.get() : nullptr;
    const engine::Ref<engine::GameObject> truck = controller ? &controller->gameObject() : nullptr;
    // Dropping the record here keeps the waiting coroutine from holding the pool entry alive. From
    // this point only the weak reference to the object is left.
    record.reset();
    co_await engine::DelayMs{static_cast<double>(delay)};
    if (engine::GameObject* object = truck.get()) SetKinematic(*object, value);
}

// The arguments are taken by value because the coroutine outlives the call: references to the
// caller's strings could dangle once it is suspended.
engine::Task<> NetworkSpawnManager::ShowBodyKit(std::shared_ptr<Jov::TruckPool> truck, std::string itemId) {
    Jov::TruckProperties* properties = truck ? truck->TruckProperties.get() : nullptr;
    if (!properties) co_return;
    // A truck without a body kit point uses its own root instead, so the kit still has a place.
    // The same transform supplies the pose and is passed on as the anchor.
    engine::Transform& at = properties->bodyKit ? properties->bodyKit->transform() : properties->transform();
    co_await helper->ShowBodyKit(std::move(itemId), at.position(), at.rotation(), &at);
}

engine::Task<> NetworkSpawnManager::ShowAccessoryConsole(std::shared_ptr<Jov::TruckPool> truck, std::string itemId) {
    engine::Transform* at =
        truck && truck->TruckProperties ? truck->TruckProperties->accConsolePoint.get() : nullptr;
    // There is no fallback here as there is for the body kit: a truck without a console point
    // simply goes without the accessory.
    if (!at) co_return;
    co_await helper->ShowAccessoryConsole(std::move(itemId), at->position(), at->rotation(), at);
}

// Works like the console accessory but at the window point, and a truck without that point is
// skipped in the same way.
engine::Task<> NetworkSpawnManager::ShowAccessoryWindow(std::shared_ptr<Jov::TruckPool> truck, std::string itemId) {
    engine::Transform* at = truck && truck->TruckProperties ? truck->TruckProperties->accWindowPoint.get() : nullptr;
    if (!at) co_return;
    co_await helper->ShowAccessoryWindow(std::move(itemId), at->position(), at->rotation(), at);
}

}  // namespace TorvenNet_::Management::Spawning
