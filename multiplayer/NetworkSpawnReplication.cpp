/*
 * Fits trucks and characters with the components that replicate them. Apart from the name tag,
 * which must already be on the truck, each component is reused when present and added when not, so
 * repeated calls do not stack duplicates. The functions keep no state between calls.
 */
#include "multiplayer/NetworkSpawnReplication.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "multiplayer/CarNameCanvasController.h"
#include "multiplayer/MpCharacterController.h"
#include "multiplayer/NetworkAnimatorCustom.h"
#include "multiplayer/NetworkCharacterController.h"
#include "multiplayer/TireRotate.h"
#include "multiplayer/TorvenNetExtensions.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/client/component/NetworkTransform.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"

namespace TorvenNet_::Management::Spawning::Replication {

using Helper::TorvenNetExtensions;
using TorvenNet::Client::Component::NetworkTransform;
using TorvenNet::Client::Component::NetworkTransformBase;

namespace {

// The local character's animator parameters leave four times a second.
constexpr float kAnimatorSendInterval = 0.25f;

// The wheel model's own model: the first child of the wheel transform.
engine::Transform* FirstChild(const engine::Ref<engine::Transform>& wheel) {
    // Null for an unset wheel as well as for one without children.
    return wheel && wheel->ChildCount() > 0 ? wheel->Child(0) : nullptr;
}

}  // namespace

// The search is by base class, so another kind of network transform is kept too. Initialising it
// is left to the caller.
NetworkTransformBase* GetOrAddNetworkTransform(engine::GameObject& object) {
    if (auto* present = object.Get<NetworkTransformBase>()) return present;
    return object.Add<NetworkTransform>();
}

void SetUpCharacterController(engine::GameObject& character,
                              const std::shared_ptr<TorvenNet::Data::DataTypes::ClientData>& client,
                              const std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer>& player,
                              TorvenNet::Client::Component::NetworkIdentity* identity, const std::string& itemId) {
    auto* controller = TorvenNetExtensions::GetOrAddComponent<Components::Custom::NetworkCharacterController>(character);
    // Client, player and identity are passed on as given, and any of them may be null for a remote
    // character.
    controller->Initialize(client, player, identity);
    controller->CharacterItemId = itemId;
}

void SetUpAnimator(engine::GameObject& character, bool local) {
    auto* animator = TorvenNetExtensions::GetOrAddComponent<Components::NetworkAnimatorCustom>(character);
    animator->Initialize(nullptr);
    // Set after Initialize, so that call cannot overwrite it. Remote animators keep the
    // component's own interval.
    if (local) animator->SendInterval = kAnimatorSendInterval;
}

void SetUpRemoteWalk(engine::GameObject& character) {
    TorvenNetExtensions::GetOrAddComponent<Components::MpCharacterController>(character)->SetAnimator(
        character.Get<engine::Animator>());
}

void SetUpTireRotate(Jov::TruckProperties& truck, Jov::VehicleController& controller,
                     NetworkTransformBase* transform) {
    std::vector<engine::Transform*> right, left;
    // Missing wheels are skipped, so each side holds zero to two entries, front before rear.
    for (engine::Transform* wheel : {FirstChild(controller.FrontRightWheelTransform), FirstChild(controller.RearRightWheelTransform)})
        if (wheel) right.push_back(wheel);
    for (engine::Transform* wheel : {FirstChild(controller.FrontLeftWheelTransform), FirstChild(controller.RearLeftWheelTransform)})
        if (wheel) left.push_back(wheel);
    // The cast gives null when the truck's transform is absent or of another kind.
    TorvenNetExtensions::GetOrAddComponent<Components::TireRotate>(truck)->Init(
        right, left, dynamic_cast<NetworkTransform*>(transform));
}

// A null name hides the tag. Otherwise the text is set before the tag is shown, so an old name
// does not appear first.
void SetNameTag(Jov::TruckProperties& truck, const std::string* displayName) {
    Components::Custom::CarNameCanvasController* tag = truck.carNameCanvasController.get();
    if (!tag) return;
    if (displayName) tag->SetDisplayName(*displayName);
    tag->SetActive(displayName != nullptr);
}

}  // namespace TorvenNet_::Management::Spawning::Replication
