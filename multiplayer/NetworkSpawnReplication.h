#pragma once

#include <memory>
#include <string>

#include "net/data/types/ClientData.h"

namespace engine {
class GameObject;
}
namespace Jov {
class TruckProperties;
class VehicleController;
}  // namespace Jov
namespace TorvenNet::Client::Component {
class NetworkIdentity;
class NetworkPlayer;
class NetworkTransformBase;
}  // namespace TorvenNet::Client::Component

// The replication components the online spawner puts on trucks and characters, each behind one call, so the
// spawner reads as its steps and the components' own set-up stays in one place.
namespace TorvenNet_::Management::Spawning::Replication {

// The transform component of the object, added when it has none.
TorvenNet::Client::Component::NetworkTransformBase* GetOrAddNetworkTransform(engine::GameObject& object);

// The character controller variant of the network component: added where missing, initialised with the
// player's records and the object's identity (none when the object has none yet), and given the item id.
void SetUpCharacterController(engine::GameObject& character,
                              const std::shared_ptr<TorvenNet::Data::DataTypes::ClientData>& client,
                              const std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer>& player,
                              TorvenNet::Client::Component::NetworkIdentity* identity, const std::string& itemId);

// Animator replication on a character: the local one sends four times a second, a remote one applies.
void SetUpAnimator(engine::GameObject& character, bool local);

// A remote character's walking speed follows the states it receives.
void SetUpRemoteWalk(engine::GameObject& character);

// A remote truck's wheels spin with the states its transform component receives.
void SetUpTireRotate(Jov::TruckProperties& truck, Jov::VehicleController& controller,
                     TorvenNet::Client::Component::NetworkTransformBase* transform);

// The name tag over a truck: shown with `displayName`, or hidden when there is none.
void SetNameTag(Jov::TruckProperties& truck, const std::string* displayName);

}  // namespace TorvenNet_::Management::Spawning::Replication
