#pragma once

#include <memory>
#include <string>

#include "engine/Task.h"
#include "engine/Transform.h"
#include "net/data/types/ClientData.h"

namespace Jov {
class TruckProperties;
struct CustomizationAccessoryPool;
struct CustomizationBarPool;
struct CustomizationBodyKitPool;
struct CustomizationRimPool;
struct BarLightPool;
}  // namespace Jov

namespace TorvenNet_::Management::Spawning {

class NetworkSpawnManager;
struct MultiplayerCarPool;
struct MultiplayerCharacterPool;

// Builds the other players' trucks and characters from their backend records, and prepares the local
// character for a room. What it builds is kept in the network manager's pool lists; it keeps nothing itself.
// A template that is missing is logged with its path and that build is left out: no record, no object.
class NetworkSpawnManagerHelper {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using Client = std::shared_ptr<TorvenNet::Data::DataTypes::ClientData>;

    explicit NetworkSpawnManagerHelper(NetworkSpawnManager& manager) : manager_(manager) {}

    // Another player's truck at the pose: no contact hub, no cameras, kinematic for its first 250 ms.
    std::shared_ptr<MultiplayerCarPool> ShowRemoteCar(const Client& client, const std::string& itemId,
                                                      Vector3 position, Quaternion rotation);
    // Another player's character at the origin, its walking controller off.
    std::shared_ptr<MultiplayerCharacterPool> ShowRemoteCharacter(const Client& client, const std::string& itemId);
    // `count` rims at the pose; the game manager's rim list becomes their paintable copies. Their colour
    // comes from the truck's paint routine.
    std::shared_ptr<Jov::CustomizationRimPool> ShowFrontLineInternal(Jov::TruckProperties& properties,
                                                                     const std::string& itemId, Vector3 position,
                                                                     Quaternion rotation, int count,
                                                                     const std::string& color);
    // The spawner's current character as the local player's networked character; with `activate` it is also
    // switched on.
    std::shared_ptr<MultiplayerCharacterPool> SetLocalCharacterForMultiplayer(bool activate = true);

    // Builders of the parts a remote truck does not show; each places its template (by the bare item id) at
    // the pose and activates its record.
    engine::Task<std::shared_ptr<Jov::CustomizationBodyKitPool>> ShowBodyKit(std::string itemId, Vector3 position,
                                                                             Quaternion rotation,
                                                                             engine::Ref<engine::Transform> parent);
    engine::Task<std::shared_ptr<Jov::CustomizationAccessoryPool>> ShowAccessoryConsole(
        std::string itemId, Vector3 position, Quaternion rotation, engine::Ref<engine::Transform> parent);
    engine::Task<std::shared_ptr<Jov::CustomizationAccessoryPool>> ShowAccessoryWindow(
        std::string itemId, Vector3 position, Quaternion rotation, engine::Ref<engine::Transform> parent);
    engine::Task<std::shared_ptr<Jov::CustomizationBarPool>> ShowBarBull(std::string itemId, Vector3 position,
                                                                         Quaternion rotation,
                                                                         engine::Ref<engine::Transform> parent);
    engine::Task<std::shared_ptr<Jov::BarLightPool>> ShowBarLight(std::string itemId, Vector3 position,
                                                                  Quaternion rotation, std::string color);
    // Hub, cover and nut sets of `count` copies, each coloured; the back line takes no colour.
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowFrontCover(std::string itemId, Vector3 position,
                                                                            Quaternion rotation, int count,
                                                                            std::string color);
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowFrontHub(std::string itemId, Vector3 position,
                                                                          Quaternion rotation, int count,
                                                                          std::string color);
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowFrontNut(std::string itemId, Vector3 position,
                                                                          Quaternion rotation, int count,
                                                                          std::string color);
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowBackCover(std::string itemId, Vector3 position,
                                                                           Quaternion rotation, int count,
                                                                           std::string color);
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowBackHub(std::string itemId, Vector3 position,
                                                                         Quaternion rotation, int count,
                                                                         std::string color);
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowBackNut(std::string itemId, Vector3 position,
                                                                         Quaternion rotation, int count,
                                                                         std::string color);
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowBackLine(std::string itemId, Vector3 position,
                                                                          Quaternion rotation, int count,
                                                                          std::string color);

    // "_OverlayColor" on each transform's own material copy, when "#" + color parses.
    static void SetColor(const std::shared_ptr<Jov::CustomizationRimPool>& set, const std::string& color);

private:
    // `count` copies of the asset, one after another, as one set; none when the asset is missing.
    static engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> ShowWheelParts(std::string itemId,
                                                                                   Vector3 position,
                                                                                   Quaternion rotation, int count,
                                                                                   std::string color, bool colour);

    NetworkSpawnManager& manager_;
};

}  // namespace TorvenNet_::Management::Spawning
