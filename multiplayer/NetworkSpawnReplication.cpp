#include "multiplayer/NetworkSpawnReplication.h"

#include "engine/GameObject.h"
#include "net/client/component/NetworkTransformBase.h"

namespace TorvenNet_::Management::Spawning::Replication {

using TorvenNet::Client::Component::NetworkTransformBase;

// PENDING(issue 109): the concrete transform, character, animator, walk, tyre and name-tag components come with
// the replication work; until then an object keeps only what it already carries.
NetworkTransformBase* GetOrAddNetworkTransform(engine::GameObject& object) { return object.Get<NetworkTransformBase>(); }

void SetUpCharacterController(engine::GameObject&, const std::shared_ptr<TorvenNet::Data::DataTypes::ClientData>&,
                              TorvenNet::Client::Component::NetworkPlayer*,
                              TorvenNet::Client::Component::NetworkIdentity*, const std::string&) {}

void SetUpAnimator(engine::GameObject&, bool) {}

void SetUpRemoteWalk(engine::GameObject&) {}

void SetUpTireRotate(Jov::TruckProperties&, Jov::VehicleController&, NetworkTransformBase*) {}

void SetNameTag(Jov::TruckProperties&, const std::string*) {}

}  // namespace TorvenNet_::Management::Spawning::Replication
