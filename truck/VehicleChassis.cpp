/*
 * Gives the truck's chassis its sway in one of two ways. When the settings ask for a joint,
 * OnEnabled copies the chassis colliders onto the truck's root, hangs the chassis on a joint tied
 * to the main body and removes the original colliders. Otherwise the chassis is rotated by hand
 * from the body's spin. The chassisJoint field decides between them on each physics step: set, the
 * step only listens for a suspension knock; empty, it leans the chassis.
 */
#include "truck/VehicleChassis.h"

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "truck/GizmosJoint.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace Jov {

using engine::Mathf;

namespace {

// Turns away NaN and infinity, which would spoil the chassis rotation, and also values that are
// practically zero.
bool Leanable(float value) { return std::isfinite(value) && !Mathf::Approximately(value, 0); }

}  // namespace

VehicleController* VehicleChassis::Controller() const { return gameObject().FindAbove<VehicleController>(); }

void VehicleChassis::OnCreated() {
    platform::vehicle::VehicleChassis::OnCreated();
    _spawnManager = SpawnManager::Instance;
}

void VehicleChassis::OnStarted() {
    // The lean strengths come from the controller; with none above, the chassis keeps its own
    // values.
    if (const VehicleController* car = Controller()) {
        chassisVerticalLean = car->chassisVerticalLean;
        chassisHorizontalLean = car->chassisHorizontalLean;
    }
    headVerticalLean = 1;
    headHorizontalLean = 1;
}

// Once per chassis: a copied truck that was already set up keeps its copy's joint.
void VehicleChassis::OnEnabled() {
    if (chassisJoint || !settings || !settings->useChassisJoint) return;
    VehicleController* car = Controller();
    if (!car || !car->chassis || !mainRigid) return;
    if (!settings->chassisJoint) {
        engine::Log::Warning("VehicleChassis: no chassis joint template; " + car->gameObject().name() +
                             " keeps a rigid chassis");
        return;
    }
    engine::GameObject& chassis = *car->chassis;
    // The order matters: the copies are taken while the originals still exist, and the originals
    // go only once the joint is in place. The copies hang under the root, not the chassis, so the
    // removal below does not reach them.
    CopyColliders(chassis, car->gameObject());
    if (!HangOnJoint(chassis)) return;
    for (engine::Collider* collider : chassis.FindAllBelow<engine::Collider>(true)) engine::World::Destroy(collider);
    // The joint's body; a joint template without one leaves the truck's own centre of mass alone.
    auto* jointBody = chassis.FindAbove<engine::Rigidbody>();
    // If the joint has no body, the search upwards can end at the truck's own, hence the
    // comparison. Otherwise the centre is raised by one unit: (0, -0.5, 0.2) becomes (0, 0.5,
    // 0.2).
    if (jointBody && jointBody != mainRigid.get())
        jointBody->centreOfMass = mainRigid->centreOfMass + engine::Vector3{0, 1, 0};
    StartRoutine(WaitForJoint());
}

// The colliders stay on the truck's body as bare copies: a transform and a collider (and a trailer's hitch
// mark), nothing that would draw, sound or run twice.
void VehicleChassis::CopyColliders(engine::GameObject& chassis, engine::GameObject& root) {
    engine::GameObject* holder = engine::GameObject::Create(kCollidersName, &root);
    holder->transform().setLocalPosition(engine::Vector3::zero());
    holder->transform().setLocalRotation(engine::Quaternion::identity());
    colliders = holder;

    // Gathered before anything moves, because the loop below adds children to the chassis. Only
    // active direct children with a collider of their own are copied, so a collider the truck
    // still needs on its body has to sit on one of those.
    std::vector<engine::GameObject*> parts;
    for (const auto& child : chassis.children())
        if (child->activeSelf() && child->Get<engine::Collider>()) parts.push_back(child.get());
    for (engine::GameObject* part : parts) {
        // The part's children move up to the chassis first, so the copy holds the part alone and
        // the children stay with the visible chassis. They are listed beforehand because each move
        // changes the part's child list.
        std::vector<engine::GameObject*> below;
        for (const auto& grandChild : part->children()) below.push_back(grandChild.get());
        for (engine::GameObject* moved : below) moved->SetParent(&chassis);
        engine::GameObject* copy = engine::BuiltIn::Instantiate(part, holder, true);
        if (!copy) continue;
        for (const auto& component : copy->components()) {
            engine::Component* kept = component.get();
            if (dynamic_cast<engine::Transform*>(kept) || dynamic_cast<engine::Collider*>(kept) ||
                dynamic_cast<GizmosJoint*>(kept))
                continue;
            engine::World::Destroy(kept);
        }
    }
}

bool VehicleChassis::HangOnJoint(engine::GameObject& chassis) {
    engine::GameObject* joint = engine::BuiltIn::Instantiate(settings->chassisJoint.get(), &mainRigid->gameObject());
    if (!joint) return false;
    // Kept switched off where it waits as a template; the copy carries the chassis and must be live.
    joint->SetActive(true);
    joint->transform().setLocalPosition(engine::Vector3::zero());
    joint->transform().setLocalRotation(engine::Quaternion::identity());
    if (auto* configurable = joint->Get<engine::ConfigurableJoint>()) {
        configurable->connectedBody = mainRigid;
        // Keeps the connected anchor set in the template instead of having it worked out from the
        // current pose.
        configurable->autoConfigureConnectedAnchor = false;
    }
    chassis.SetParent(joint);
    // Set last: from here on the physics step stops leaning the chassis by hand, and a later
    // enable skips the setup.
    chassisJoint = joint;
    return true;
}

engine::Routine VehicleChassis::WaitForJoint() {
    while (!gameObject().FindAbove<engine::ConfigurableJoint>()) co_await engine::Wait::NextFrame();
}

void VehicleChassis::OnPhysicsStep() {
    if (chassisJoint)
        KnockSuspension();
    else
        Lean();
}

// The chassis sways with the body's turning; the step is not scaled beyond the physics step's length.
void VehicleChassis::Lean() {
    VehicleController* car = Controller();
    if (!mainRigid || !car || !car->chassis) return;
    const float dt = static_cast<float>(engine::Time::fixedStep());
    const engine::Transform& body = mainRigid->transform();
    const engine::Vector3 spin = mainRigid->angularVelocity();
    const engine::Vector3 localSpin = body.InverseTransformDirection(spin);
    const float forward = body.InverseTransformDirection(mainRigid->velocity()).z;
    // Each step closes part of the gap to the target: with a 0.02 s step, dt * 5 is 0.1, so a
    // target of 2 moves the lean from 0 to 0.2 first. The result is held within kMaxLean either
    // way.
    verticalLean = Mathf::Clamp(Mathf::Lerp(verticalLean, spin.x * chassisVerticalLean, dt * 5), -kMaxLean, kMaxLean);
    // The sign of the forward speed turns the sideways lean round when the truck rolls backwards.
    horizontalLean = Mathf::Clamp(
        Mathf::Lerp(horizontalLean, chassisHorizontalLean * localSpin.y * Mathf::Sign(forward), dt * 5), -kMaxLean,
        kMaxLean);
    // Both leans must be usable; if either is zero or not finite, the chassis keeps its present
    // rotation for this step.
    if (!Leanable(verticalLean) || !Leanable(horizontalLean)) return;
    engine::Transform& chassis = car->chassis->transform();
    chassis.setLocalRotation(
        engine::Quaternion::Euler(verticalLean, chassis.localEulerAngles().y + spin.z, horizontalLean));
}

void VehicleChassis::KnockSuspension() {
    if (!JovSceneManager::Instance || JovSceneManager::Instance->currentSceneType != JovSceneType::GameScene) return;
    const VehicleController* car = Controller();
    if (!car || !car->scp || !car->suspensionSound) return;
    auto* sound = car->suspensionSound->Get<engine::AudioSource>();
    // The limit is compared with the quaternion's x component, not with degrees: a pure 10 degree
    // tilt about x reads about 0.087. Only a tilt towards positive x can pass a positive limit,
    // and a knock still sounding is not restarted.
    if (sound && chassisJoint->transform().localRotation().x > car->scp->SusSoundLimit && !sound->playing())
        sound->Play();
}

}  // namespace Jov
