/*
 * Drives a roadside passenger as a state machine: walk to the truck's right door, get in, ride,
 * climb out, or die as a ragdoll. Requests come in through ChangeState and go on to Apply, which
 * stores the state and runs its action, while OnFrame, animation events and routines call Apply
 * directly. canMove is the shared switch that lets OnFrame measure the distance to the door and
 * choose the next step. GameTruckSpawned has to supply the door and seat references before walking
 * can move anything, and Enter removes the root Rigidbody that Exited later adds back.
 */
#include "gameplay/HitchhikerController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/events/groups/Spawn.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/timed/TimedCalls.h"
#include "engine/tween/Tween.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

using State = HitchhikerController::CharacterState;

constexpr float kRigSeconds = 0.5f;
constexpr float kSeatSeconds = 1;
constexpr double kSeatedAfterSeconds = 1;
constexpr double kSpecialStepOutSeconds = 0.25;
// Counted from the start of the exit, not from the step out: SpecialExit waits 0.25 s, then the
// remaining 0.5 - 0.25 = 0.25 s.
constexpr double kSpecialExitedSeconds = 0.5;
constexpr double kClimbOutSeconds = 1;
constexpr float kClimbOutMoveSeconds = 0.75f;
constexpr double kStandUpSeconds = 0.25;
constexpr double kRagdollAfterSeconds = 2;
// Ragdoll takes kClampSteps of these, so the clamp lasts 200 * 0.02 = 4 s of game time, after the
// first 2 s of real time.
constexpr double kClampStepSeconds = 0.02;
constexpr float kPushUp = 400;
constexpr float kPushTorque = 20;
constexpr float kCloseDoorDistance = 3;
constexpr float kStandUpCapsuleX = 1.9f;

// Trucks whose cab has no door animation: the passenger is seated and let out at once.
constexpr std::array<const char*, 3> kSpecialTrucks{"batmobile", "dravenholt", "car_formula_f1"};

// Covers the span from reaching the door to being seated. inCar is left out, so an idle or walk
// request still gets through to a seated passenger.
bool GettingIn(State state) { return state == State::enterCar || state == State::sitCar; }

void CopyLocalPose(const engine::Ref<engine::Transform>& to, const engine::Ref<engine::Transform>& from) {
    if (!to || !from) return;
    to->setLocalPosition(from->localPosition());
    to->setLocalRotation(from->localRotation());
}

// Null while there is no spawner, no current truck or no controller on it; the contact handler
// then treats the touch as harmless.
VehicleController* PlayerTruck() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    return spawner && spawner->currentTruckPool ? spawner->currentTruckPool->RCC.get() : nullptr;
}

}  // namespace

HitchhikerController::HitchhikerController() {
    // The static initialiser runs once, so further hitchhikers do not register the names again.
    // The strings are what the clips' events are looked up by, so renaming a method must leave its
    // string alone.
    static const bool registered = [] {
        engine::TimedCalls::Register<HitchhikerController>("OpenDoor", &HitchhikerController::OpenDoor);
        engine::TimedCalls::Register<HitchhikerController>("EnterCarToSitState",
                                                          &HitchhikerController::EnterCarToSitState);
        engine::TimedCalls::Register<HitchhikerController>("CheckDoorPositionForClose",
                                                          &HitchhikerController::CheckDoorPositionForClose);
        engine::TimedCalls::Register<HitchhikerController>("CloseDoor", &HitchhikerController::CloseDoor);
        return true;
    }();
    (void)registered;
}

void HitchhikerController::OnEnabled() {
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &HitchhikerController::GameTruckSpawned});
}

void HitchhikerController::OnDisabled() { _hooks.RemoveAll(); }

void HitchhikerController::OnStarted() {
    engine::GameObject& self = gameObject();
    animator = self.Get<engine::Animator>();
    rb = self.Get<engine::Rigidbody>();
    capsule = self.Get<engine::CapsuleCollider>();
    sphere = self.Get<engine::SphereCollider>();
    spawnPosition = transform().position();
    rigidbodyList.clear();
    colliderList.clear();
    for (engine::Rigidbody* body : self.FindAllBelow<engine::Rigidbody>(true))
        if (body != rb.get()) rigidbodyList.emplace_back(body);
    // The capsule is kept out of the list but the sphere is not, so the sphere may be switched off
    // by the loop below and has to be enabled again after it.
    for (engine::Collider* collider : self.FindAllBelow<engine::Collider>(true))
        if (collider != static_cast<engine::Collider*>(capsule.get())) colliderList.emplace_back(collider);
    // While alive the bones follow the animator: their bodies are kinematic and their colliders
    // off until Die reverses both.
    for (const auto& body : rigidbodyList) body->kinematic = true;
    for (const auto& collider : colliderList) collider->setEnabled(false);
    if (capsule) capsule->setEnabled(true);
    if (sphere) sphere->setEnabled(true);
    if (rb) rb->kinematic = false;
    isActive = true;
    const SpawnManager* spawner = SpawnManager::Instance.get();
    // A truck that spawned before this object subscribed will not raise the event again, so its
    // references are fetched here.
    if (spawner && spawner->currentTruckPool && spawner->currentTruckPool->RCC)
        GameTruckSpawned(*spawner->currentTruckPool);
}

void HitchhikerController::GameTruckSpawned(TruckPool& truck) {
    carProperties = truck.RCC ? truck.RCC->gameObject().Get<TruckProperties>() : nullptr;
    if (!carProperties || !carProperties->rightDoorMainParent) return;
    const RightCarDoorProperties& door = carProperties->rightCarDoorProperties;
    // The door and seat points are used together later, so neither is taken from a truck that
    // lacks one of them.
    if (!door.RightCarDoorTransform || !door.RightSitPosition) return;
    carDoor = &carProperties->rightDoorMainParent->transform();
    enterCarTarget = door.RightCarDoorTransform;
    sitPosition = door.RightSitPosition;
    // Local poses are copied, so a target ends up placed relative to its own parent, not at the
    // world position of the truck's point.
    CopyLocalPose(headTarget, door.headPosition);
    CopyLocalPose(chestTarget, door.chestPosition);
    CopyLocalPose(leftHandTarget, door.leftHandPosition);
    CopyLocalPose(rightHandTarget, door.rightHandPosition);
    CopyLocalPose(leftFootTarget, door.leftFootPosition);
    CopyLocalPose(rightFootTarget, door.rightFootPosition);
}

void HitchhikerController::ChangeState(CharacterState state) {
    // A refused request is dropped, not queued: the caller has to ask again later. Other states,
    // run included, pass without this check.
    if ((state == State::idle || state == State::walk) && GettingIn(_currentState)) return;
    Apply(state);
}

// Has no guard of its own and may nest: Enter can apply inCar, and Reset applies idle, so the
// state after the call may differ from the argument.
void HitchhikerController::Apply(CharacterState state) {
    _currentState = state;
    switch (state) {
        case State::idle:
            PlayClip("Idle");
            SetSpeedParameter(0);
            // Stops OnFrame from choosing states, so an idle hitchhiker stays idle until something
            // outside the frame update asks for a move.
            canMove = false;
            if (enterCarTarget) transform().LookAt(enterCarTarget->position());
            break;
        case State::walk:
            SetSpeedParameter(0.5f);
            canMove = true;
            MoveStep(speed);
            // Walk is applied again on each walking frame; the reference is cleared so that the
            // area is destroyed on the first one only.
            if (hitchhikerAreaObject) {
                engine::World::Destroy(hitchhikerAreaObject.get());
                hitchhikerAreaObject = nullptr;
            }
            break;
        case State::run:
            SetSpeedParameter(1);
            MoveStep(kRunFactor * speed);
            break;
        case State::enterCar:
            // Getting in must start once per approach, since Enter destroys the body and reparents
            // the object. Reset clears the flag.
            if (!isEnterStateStarted) {
                isEnterStateStarted = true;
                Enter();
            }
            break;
        case State::sitCar: Sit(); break;
        case State::inCar:
            canMove = false;
            if (_rig) _rig->WeightTo(1, kRigSeconds);
            break;
        // Nothing to run here: OnContactEnter stores this state itself and calls Die, which does
        // the work.
        case State::dead: break;
        case State::exitCar: Exit(); break;
        case State::reset: Reset(); break;
    }
}

void HitchhikerController::PlayClip(const std::string& name) {
    // The name serves both as the trigger and as the state on layer 0, so the two must match in
    // the animator. Skipping a state already playing avoids leaving a trigger set that would
    // restart it.
    if (!animator || animator->CurrentState(0).IsName(name)) return;
    animator->SetTrigger(name);
}

void HitchhikerController::SetSpeedParameter(float value) {
    if (animator) animator->SetFloat("Speed", value);
}

void HitchhikerController::MoveStep(float stepSpeed) {
    if (!enterCarTarget) return;
    // The door point is brought to the walker's height so it walks level and the distance is measured flat.
    engine::Vector3 target = enterCarTarget->position();
    target.y = transform().position().y;
    enterCarTarget->setPosition(target);
    // Turning first makes the forward step lead to the door. At speed 0.25 and a 0.02 s frame a
    // walk step is 0.005 units and a run step 0.0075.
    transform().LookAt(target);
    transform().Translate(engine::Vector3::forward() * static_cast<float>(engine::Time::frameDelta()) * stepSpeed);
    canMove = true;
}

float HitchhikerController::DistanceToDoor() const {
    // Without a door point the result is 0, which reads as having arrived, so OnFrame checks for
    // the point before it asks.
    return enterCarTarget ? engine::Vector3::Distance(transform().position(), enterCarTarget->position()) : 0;
}

void HitchhikerController::OnFrame() {
    if (!canMove || !enterCarTarget) return;
    const float d = DistanceToDoor();
    // With the default limits, 20 units means run, 5 walk, 0.4 get in, 40 idle and 60 reset. A
    // distance of exactly 10, 30 or 50 matches no branch and leaves the state unchanged for that
    // frame.
    if (d > kRunFrom && d < kIdleFrom) {
        Apply(State::run);
    } else if (d > kEnterWithin && d < kRunFrom) {
        if (!GettingIn(_currentState)) Apply(State::walk);
    } else if (d <= kEnterWithin) {
        // Only someone already on the move gets in; standing next to the door is not enough.
        if (_currentState == State::walk || _currentState == State::run) Apply(State::enterCar);
    } else if (d > kIdleFrom && d < kResetFrom) {
        if (!GettingIn(_currentState)) Apply(State::idle);
    } else if (d > kResetFrom) {
        Apply(State::reset);
    }
}

bool HitchhikerController::InSpecialTruck() const {
    if (!carProperties) return false;
    const std::string& name = carProperties->gameObject().name();
    // A substring match, so a name with something added, such as "batmobile(Clone)", still counts.
    // Case matters.
    return std::any_of(kSpecialTrucks.begin(), kSpecialTrucks.end(),
                       [&name](const char* special) { return name.find(special) != std::string::npos; });
}

void HitchhikerController::Enter() {
    canMove = false;
    // The passenger is about to hang below the truck, so its own colliders and body must go first,
    // or physics would work against the parent's motion.
    if (capsule) capsule->setEnabled(false);
    if (sphere) sphere->setEnabled(false);
    if (rb) engine::World::Destroy(rb.get());
    rb = nullptr;
    // Riding on the bull-bar mount rather than the seat is how the cab has always carried its passenger.
    if (carProperties && carProperties->barBullPoint) transform().SetParent(carProperties->barBullPoint.get(), true);
    // The EnterCar clip is skipped here, and with it the events that open the door and start
    // sitting, so inCar is applied directly.
    if (InSpecialTruck() && sitPosition) {
        transform().setLocalRotation(sitPosition->localRotation());
        transform().setLocalPosition(sitPosition->localPosition());
        engine::Tween::RotateLocal(&transform(), sitPosition->localEulerAngles(), kSeatSeconds);
        Apply(State::inCar);
        PlayClip("Sitting");
        return;
    }
    PlayClip("EnterCar");
}

void HitchhikerController::OpenDoor() {
    if (!carDoor || !carProperties || !carProperties->rightCarDoorProperties.RightDoorOpenTransform) return;
    engine::Tween::Rotate(carDoor.get(), carProperties->rightCarDoorProperties.RightDoorOpenTransform->eulerAngles(),
                          carDoorOpenTime);
}

void HitchhikerController::CloseDoor() {
    engine::Log::Info("Close Door");
    // The closed pose is the door's zero local rotation, whereas OpenDoor turns it to the world
    // rotation of a marker on the truck.
    if (carDoor) engine::Tween::RotateLocal(carDoor.get(), engine::Vector3::zero(), carDoorOpenTime);
}

void HitchhikerController::EnterCarToSitState() {
    engine::Log::Info("Sit State Started");
    Apply(State::sitCar);
}

void HitchhikerController::Sit() {
    canMove = false;
    PlayClip("SitCar");
    // Without a seat point no tween starts, so the state stays sitCar.
    if (!sitPosition) return;
    engine::Tween::RotateLocal(&transform(), sitPosition->localEulerAngles(), kSeatSeconds);
    const engine::Ref<HitchhikerController> self(this);
    // The move takes 1 s of tween time and SeatAfter adds 1 s of real time, so inCar comes about 2
    // s after sitting began. The callback checks the reference because the hitchhiker may be
    // destroyed in between.
    engine::Tween::MoveLocal(&transform(), sitPosition->localPosition(), kSeatSeconds).OnComplete([self] {
        if (!self || !self->sitPosition) return;
        self->transform().setLocalPosition(self->sitPosition->localPosition());
        self->StartRoutine(self->SeatAfter(kSeatedAfterSeconds));
    });
}

engine::Routine HitchhikerController::SeatAfter(double realSeconds) {
    co_await engine::Wait::RealSeconds(realSeconds);
    Apply(State::inCar);
}

void HitchhikerController::Exit() {
    // Undoes the rig weight that inCar raised, so the exit clip is not held in the sitting pose.
    if (_rig) _rig->WeightTo(0, kRigSeconds);
    if (InSpecialTruck()) {
        SetSpeedParameter(0);
        PlayClip("Idle");
        StartRoutine(SpecialExit());
        return;
    }
    PlayClip("ExitCar");
    StartRoutine(CommonExit());
}

engine::Routine HitchhikerController::SpecialExit() {
    co_await engine::Wait::RealSeconds(kSpecialStepOutSeconds);
    if (enterCarTarget && carProperties) {
        // The door point's local position is used while still parented; the parent is dropped just
        // after, before the rest of the wait.
        const engine::Vector3 door = enterCarTarget->localPosition();
        const float floor = carProperties->transform().localPosition().y;
        transform().setLocalPosition(engine::Vector3{door.x, floor, door.z} + transform().right() * 0.5f);
    }
    transform().SetParent(nullptr, true);
    isActive = false;
    co_await engine::Wait::RealSeconds(kSpecialExitedSeconds - kSpecialStepOutSeconds);
    Exited();
}

engine::Routine HitchhikerController::CommonExit() {
    co_await engine::Wait::RealSeconds(kClimbOutSeconds);
    const engine::Vector3 p = transform().localPosition();
    const engine::Vector3 forward = transform().forward();
    // The local height is replaced, not offset: from (1, 0.8, 2) with forward (0, 0, 1) the target
    // is (1, 0, 1.9).
    const engine::Vector3 out{p.x - 0.1f * forward.x, -0.1f * forward.y, p.z - 0.1f * forward.z};
    const engine::Ref<HitchhikerController> self(this);
    engine::Tween::MoveLocal(&transform(), out, kClimbOutMoveSeconds).OnComplete([self] {
        if (!self) return;
        self->transform().SetParent(nullptr, true);
        self->isActive = false;
        self->Exited();
    });
}

void HitchhikerController::Exited() {
    // Enter destroyed the former body, so a new one is needed. It starts kinematic because the
    // capsule is still off and the hitchhiker would otherwise fall until StandUp enables it.
    auto* body = gameObject().Add<engine::Rigidbody>();
    body->kinematic = true;
    body->constraints = engine::kFreezeRotation;
    body->setVelocity(engine::Vector3::zero());
    body->setAngularVelocity(engine::Vector3::zero());
    rb = body;
    // Set directly instead of through Apply, so no idle action runs. From here the lower,
    // non-exiting hit speed limit applies again.
    _currentState = State::idle;
    StartRoutine(StandUp());
}

engine::Routine HitchhikerController::StandUp() {
    co_await engine::Wait::RealSeconds(kStandUpSeconds);
    if (rb) rb->kinematic = false;
    if (capsule) {
        capsule->center.x = kStandUpCapsuleX;
        capsule->setEnabled(true);
    }
}

void HitchhikerController::Reset() {
    transform().SetParent(nullptr, true);
    transform().setPosition(spawnPosition);
    // Lets a later approach run Enter again.
    isEnterStateStarted = false;
    SetSpeedParameter(0);
    Apply(State::idle);
    canMove = false;
}

void HitchhikerController::CheckDoorPositionForClose() {
    const float d = DistanceToDoor();
    engine::Log::Info("Distance For Close Door " + std::to_string(d));
    // A missing door point gives distance 0 and also returns here.
    if (d <= kCloseDoorDistance) return;
    if (animator) animator->setSpeed(0);
    if (pelvis) {
        // The root is moved under the pelvis so that the pose it has been carried to becomes the
        // new standing place: a root at (0, 0, 0) with the pelvis at (1.2, 0.9, 0.4) goes to (1.2,
        // 0, 0.4). The root keeps its own height and tilt.
        const engine::Vector3 own = transform().eulerAngles();
        const engine::Vector3 at = transform().position();
        const engine::Vector3 bone = pelvis->position();
        transform().setEulerAngles({own.x, pelvis->eulerAngles().y, own.z});
        transform().setPosition({bone.x, at.y, bone.z});
    }
    if (!GettingIn(_currentState)) Apply(State::idle);
    if (animator) {
        engine::Tween::PlayForward(animator.get());
        animator->setSpeed(1);
    }
}

// ---- being hit ----

bool HitchhikerController::IsCurrent() const {
    const GameplayManager* gameplay = GameplayManager::Instance.get();
    return gameplay && gameplay->currentHitchHiker.get() == this;
}

void HitchhikerController::OnContactEnter(const engine::Contact& contact) {
    if (GettingIn(_currentState) || _currentState == State::inCar || _currentState == State::dead) return;
    if (!contact.gameObject) return;
    const int layer = contact.gameObject->layer();
    if (layer == kHitLayer) {
        const VehicleController* truck = PlayerTruck();
        // The speed is the player's truck's, not the touching object's. At 15 a walking hitchhiker
        // dies, but one still in exitCar survives, since that limit is 20.
        const float limit = _currentState == State::exitCar ? kHitSpeedWhileExiting : kHitSpeed;
        if (truck && truck->speed > limit) {
            // Dead is final: a second touch of the ragdoll must not start a second death.
            _currentState = State::dead;
            Die(false);
        }
    } else if (layer == kBlastLayer) {
        _currentState = State::dead;
        Die(true);
    }
}

void HitchhikerController::Die(bool push) {
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    // The manager must let go of this passenger before the object is destroyed, or new offers
    // would stay blocked by it. IsCurrent has already found the manager, so it is used without
    // another null check.
    if (IsCurrent()) {
        if (ui) ui->CloseDropOffHitchHikerButton();
        GameplayManager::Instance->currentHitchHiker = nullptr;
    }
    if (isPickUpPanelActive && ui) ui->DeactiveHitchHikerPanel();
    isPickUpPanelActive = false;
    canMove = false;
    isActive = false;
    // The animator has to stop, or it would keep overwriting the bones that physics now moves.
    if (animator) animator->setEnabled(false);
    if (rb) engine::World::Destroy(rb.get());
    if (capsule) engine::World::Destroy(capsule.get());
    rb = nullptr;
    capsule = nullptr;
    for (const auto& body : rigidbodyList)
        if (body) body->kinematic = false;
    for (const auto& collider : colliderList)
        if (collider) collider->setEnabled(true);
    // Comes after the bodies are released, because a kinematic body ignores forces.
    if (push && pelvis) {
        if (auto* bone = pelvis->gameObject().Get<engine::Rigidbody>()) {
            bone->AddForce(engine::Vector3::up() * kPushUp, engine::ForceMode::Impulse);
            const auto axis = [] { return static_cast<float>(-engine::Random::Int(0, 2)); };
            const float a = axis(), b = axis(), c = axis();
            bone->AddTorque(engine::Vector3{a, b, c} * kPushTorque);
        }
    }
    if (hitchhikerAreaObject) engine::World::Destroy(hitchhikerAreaObject.get());
    hitchhikerAreaObject = nullptr;
    StartRoutine(Ragdoll());
}

engine::Routine HitchhikerController::Ragdoll() {
    co_await engine::Wait::RealSeconds(kRagdollAfterSeconds);
    // With the animator disabled the clip's own closing event can no longer arrive, so the door is
    // closed from here.
    CloseDoor();
    for (int step = 0; step < kClampSteps; ++step) {
        for (const auto& body : rigidbodyList) {
            if (!body) continue;
            const engine::Vector3 v = body->velocity();
            // Limits each axis separately: with the default -1 to 1, (3, -5, 0.5) becomes (1, -1,
            // 0.5). minVelocity must not exceed maxVelocity, which std::clamp requires.
            body->setVelocity({std::clamp(v.x, minVelocity, maxVelocity), std::clamp(v.y, minVelocity, maxVelocity),
                               std::clamp(v.z, minVelocity, maxVelocity)});
        }
        co_await engine::Wait::GameSeconds(kClampStepSeconds);
    }
    engine::World::Destroy(&gameObject());
}

// ---- pick-up offer ----

void HitchhikerController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name().find("CarCollider") == std::string::npos) return;
    const GameplayManager* gameplay = GameplayManager::Instance.get();
    // No offer is made while another passenger is current or once this one has left the truck or
    // died, as both clear isActive.
    if (!isActive || (gameplay && gameplay->currentHitchHiker)) return;
    if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->OpenHitchHikerPanel(this);
    // Remembered so that Die closes the panel only if this hitchhiker had it open.
    isPickUpPanelActive = true;
}

void HitchhikerController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().name().find("CarCollider") == std::string::npos) return;
    const GameplayManager* gameplay = GameplayManager::Instance.get();
    // Once somebody has been picked up, driving out of the trigger leaves the panel and the flag
    // alone.
    if (!isActive || (gameplay && gameplay->currentHitchHiker)) return;
    if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->DeactiveHitchHikerPanel();
    isPickUpPanelActive = false;
}

}  // namespace Jov
