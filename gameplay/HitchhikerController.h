#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/animation/Rig.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace Jov {

class TruckProperties;
struct TruckPool;

// A walking hitchhiker. Once picked up it walks, then runs when far, to the player's truck's right door, climbs
// in through its clips' animation events (OpenDoor, EnterCarToSitState), sits with a rig pose and rides; dropped
// off it climbs out and stands idle, no longer offered. Hit by a fast truck (layer 3) or a blast (layer 10) it
// turns into a ragdoll and is gone about 6 s later. The three special trucks seat it at once, without the door.
// The delayed steps of the ride run on real time; the tweens and the ragdoll clamp on game time.
class HitchhikerController : public engine::Component,
                             public engine::ITriggerHandler,
                             public engine::IContactHandler {
public:
    enum class CharacterState : int { idle = 0, walk, run, enterCar, sitCar, inCar, dead, exitCar, reset };

    static constexpr float kRunFrom = 10, kIdleFrom = 30, kResetFrom = 50, kEnterWithin = 0.5f;
    static constexpr float kRunFactor = 1.5f;
    static constexpr int kHitLayer = 3, kBlastLayer = 10;
    static constexpr float kHitSpeed = 10, kHitSpeedWhileExiting = 20;
    static constexpr int kClampSteps = 200;

    HitchhikerController();

    float carDoorOpenTime = 0.5f;
    float speed = 0.25f;
    engine::Ref<engine::Rig> _rig;
    engine::Ref<engine::Transform> pelvis;
    engine::Ref<engine::Transform> carDoor;
    engine::Ref<engine::Transform> enterCarTarget;
    engine::Ref<engine::Transform> sitPosition;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::SphereCollider> sphere;
    CharacterState _currentState = CharacterState::idle;
    engine::Ref<TruckProperties> carProperties;
    bool canMove = false;
    bool isEnterStateStarted = false;
    bool isActive = false;
    bool isPickUpPanelActive = false;
    engine::Vector3 spawnPosition;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodyList;
    std::vector<engine::Ref<engine::Collider>> colliderList;
    engine::Ref<engine::Transform> headTarget;
    engine::Ref<engine::Transform> chestTarget;
    engine::Ref<engine::Transform> leftHandTarget;
    engine::Ref<engine::Transform> rightHandTarget;
    engine::Ref<engine::Transform> leftFootTarget;
    engine::Ref<engine::Transform> rightFootTarget;
    engine::Ref<engine::GameObject> hitchhikerAreaObject;
    float minVelocity = -1;
    float maxVelocity = 1;

    // Idle and walk requests wait while the hitchhiker is getting in.
    void ChangeState(CharacterState state);
    void GameTruckSpawned(TruckPool& truck);

    // Animation events of the enter and exit clips.
    void OpenDoor();
    void EnterCarToSitState();
    void CheckDoorPositionForClose();
    void CloseDoor();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnContactEnter(const engine::Contact& contact) override;

    ENGINE_COPYABLE(engine::Component, carDoorOpenTime, speed, _rig, pelvis, headTarget, chestTarget, leftHandTarget,
                    rightHandTarget, leftFootTarget, rightFootTarget, minVelocity, maxVelocity);

private:
    // Stores the state and runs its action.
    void Apply(CharacterState state);
    void PlayClip(const std::string& name);
    void SetSpeedParameter(float value);
    void MoveStep(float stepSpeed);
    void Enter();
    void Sit();
    void Exit();
    void Exited();
    void Reset();
    void Die(bool push);
    bool InSpecialTruck() const;
    bool IsCurrent() const;
    float DistanceToDoor() const;

    engine::Routine SeatAfter(double realSeconds);
    engine::Routine SpecialExit();
    engine::Routine CommonExit();
    engine::Routine StandUp();
    engine::Routine Ragdoll();

    EventHooks _hooks;
};

}  // namespace Jov
