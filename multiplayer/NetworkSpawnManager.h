#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventHooks.h"
#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "world/TruckPool.h"

namespace engine {
class GameObject;
}
namespace Jov {
class TruckMidPolyProperties;
class TruckProperties;
}  // namespace Jov
namespace MAVO3::Server::Domain::Models {
struct MultiplayerCharacter;
struct MultiplayerTruck;
}  // namespace MAVO3::Server::Domain::Models
namespace TorvenNet::Data::DataTypes {
struct ClientData;
}

namespace TorvenNet_::Management::Spawning {

class NetworkSpawnManagerHelper;
struct MultiplayerCarPool;
struct MultiplayerCharacterPool;

// Puts the players of an online room into the world and gives each truck and character its network identity,
// so the replication components send the local player's states and apply the others'.
//
// - The local truck stands at the room's spawn point for the player's actor number and sends its state every
//   physics step; the local character is set up when the room starts.
// - Every other player of the room is asked about once in this spawner's life; the answer builds that
//   player's truck at its spawn point and its character at the origin, hidden until the player gets out.
//   An answer that comes before the drive's scene has placed the player's own truck waits for it.
// - A spawn point never fails: the actor number is taken modulo the number of points, never negative, and a
//   scene without points uses the gameplay screen's truck point (else the origin) and says so.
//
// A plain object, made by the network manager and replaced at every network reset; its bus handlers leave
// with it. Main thread only; its waits continue on the main thread and never touch the spawner afterwards.
class NetworkSpawnManager {
public:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    static inline NetworkSpawnManager* Instance = nullptr;

    // Fails (std::logic_error, "NetworkSpawnManager already exists.") while another spawner is the instance.
    NetworkSpawnManager();
    ~NetworkSpawnManager();
    NetworkSpawnManager(const NetworkSpawnManager&) = delete;
    NetworkSpawnManager& operator=(const NetworkSpawnManager&) = delete;

    void AddEvents();
    void RemoveEvents();

    // The pose of an actor number's spawn point (see the class comment for the rule).
    static Pose SpawnPointOf(int actorNumber);

    // The selected owned truck at the local player's spawn point, with its saved parts and upgrades; none
    // without a selected owned truck or its template.
    engine::Task<std::shared_ptr<Jov::TruckPool>> InstantiateLocalPlayerCar();
    engine::Task<std::shared_ptr<Jov::TruckPool>> ShowLocalPlayerCar(std::string itemId, engine::Vector3 position,
                                                                     engine::Quaternion rotation,
                                                                     bool resetTransform);
    // Copies the mid-quality interior's references onto the truck, and its steering wheel to the controller.
    static void SetMidProperties(engine::GameObject& truck, Jov::TruckMidPolyProperties& mid);
    // The same references from another holder, then the truck and its chassis are switched on.
    static void SetLowProperties(engine::GameObject& truck, Jov::TruckProperties& low);
    // Above five records the oldest goes, with its truck.
    static void CheckPool(std::vector<std::shared_ptr<Jov::TruckPool>>& list);

    // A remote truck's paint, vinyl and front rims.
    void ShowRemoteCarParts(const std::shared_ptr<MultiplayerCarPool>& record,
                            const MAVO3::Server::Domain::Models::MultiplayerTruck& truck);
    void ShowFrontLine(const std::shared_ptr<Jov::TruckPool>& truck, const std::string& itemId,
                       const std::string& color);
    // After `delay` ms of real time the truck's body takes `value`; nothing when the truck is gone by then.
    static engine::Task<> SetKinematicDelayed(std::shared_ptr<MultiplayerCarPool> record, bool value, int delay);
    // The parts a remote truck does not show, placed at their mount on the truck.
    engine::Task<> ShowBodyKit(std::shared_ptr<Jov::TruckPool> truck, std::string itemId);
    engine::Task<> ShowAccessoryConsole(std::shared_ptr<Jov::TruckPool> truck, std::string itemId);
    engine::Task<> ShowAccessoryWindow(std::shared_ptr<Jov::TruckPool> truck, std::string itemId);

    // Connection ids of the remote players already asked about.
    std::vector<std::int32_t> SpawnedConnectionIds;
    std::shared_ptr<Jov::TruckPool> LocalPlayerCarPool;
    std::unique_ptr<NetworkSpawnManagerHelper> helper;

    // The game scene's walker, placed after the room started, set up as the room's start sets up the
    // character current then; it stays where it is, in the truck.
    void SetUpLocalGameCharacter();

    // Bus handlers.
    void OnLocalPlayerCarSpawned(Jov::TruckPool& truck);
    void OnLocalPlayerCharacterSpawnProcessStart();
    void OnLocalPlayerCharacterSpawned();
    void InitializeRemotePlayerSpawn();
    void SpawnRemoteCar(const std::string& playFabId, MAVO3::Server::Domain::Models::MultiplayerTruck& truck);
    void SpawnRemotePlayerCharacter(const std::string& playFabId,
                                    MAVO3::Server::Domain::Models::MultiplayerCharacter& character);
    void OnRemotePlayerCarSpawned(MultiplayerCarPool& record, TorvenNet::Data::DataTypes::ClientData& client);
    void OnRemotePlayerCharacterSpawned(MultiplayerCharacterPool& record,
                                        TorvenNet::Data::DataTypes::ClientData& client);

private:
    // Answers that came while the menu was still up, built in order once the drive's own truck stands: only
    // the drive's scene has the room's spawn points.
    std::vector<std::function<void()>> _pendingBuilds;
    bool _driveReady = false;
    Jov::EventHooks _hooks;
};

}  // namespace TorvenNet_::Management::Spawning
