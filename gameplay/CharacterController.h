#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "models/settings/QualityType.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Jov {
struct TruckPool;
}  // namespace Jov

namespace DEV_::Scripts::JSONObject::CharacterController {

// The walking player's controller, on every character template: what each tagged world trigger does when the
// character walks into or out of it, the footstep loops, and the switch between walking and riding.
//
// It acts only for the local player: another online player's character adds no handlers and its triggers do
// nothing. Walking itself is the weapon kit's mover; the sticks' input reaches it through Move.
class CharacterController : public engine::Component, public engine::ITriggerHandler, public engine::IContactHandler {
public:
    enum class Status { Walk = 0, EnteredTruck = 1, Fuelstation = 2, FuelGive = 3, FuelLoadedTruck = 4 };

    // The right hand: a fuel pump's nozzle goes into it.
    engine::Ref<engine::Transform> RightHand;
    // This character's on-foot camera object.
    engine::Ref<engine::Transform> CharacterCamera;
    Status CurrentStatus = Status::Walk;

    // The move stick: x sideways, y forwards. Footsteps sound while y is not 0.
    void Move(engine::Vector2 input);
    void Rotate(engine::Vector2 input);
    engine::Vector2 moveInput() const { return _move; }
    engine::Vector2 rotateInput() const { return _rotate; }

    void EnteredTruck();
    void ExitTruck();
    void GameTruckSpawned(Jov::TruckPool& truck);

    // Another online player's character: it follows the network, not this device's triggers.
    bool IsRemotePlayer() const;

    // The walker's camera goes off this long after boarding starts.
    static constexpr double kCameraOffSeconds = 0.5;
    // What a cash pickup walked into adds.
    static constexpr int kCashPickup = 50;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnContactEnter(const engine::Contact& contact) override;

    ENGINE_COPYABLE(engine::Component, RightHand, CharacterCamera);

private:
    engine::Routine CameraOff();
    engine::Rigidbody* Body() const;
    // The trigger rows that may stop the handling of the rest (a bought property).
    bool EnterProperty(engine::GameObject& object);
    void EnterStreamingArea(engine::GameObject& object);
    void EnterGarage(engine::GameObject& object);
    void EnterLight(engine::Collider& trigger);

    engine::Vector2 _move;
    engine::Vector2 _rotate;
    MAVO3::Server::Domain::Models::QualityType _quality = MAVO3::Server::Domain::Models::QualityType::Normal;
    engine::Ref<engine::Animator> _animator;
    Jov::EventHooks _hooks;
};

}  // namespace DEV_::Scripts::JSONObject::CharacterController
