/*
 * Adapts the kit's wheel to the game's flags, the player's speed and the ground under it. Friction
 * curves are set when the wheel is made, while each ground friction step picks the forward
 * stiffness and tests for dirt. Touching dirt adds one share to the wheel's own truck; leaving it,
 * being switched off or being destroyed all end in TakeShareBack. offroadSet and sharedWith_
 * change together, so the share returns to the truck that got it.
 */
#include "truck/VehicleWheel.h"

#include <algorithm>

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/WheelCollider.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

void VehicleWheel::OnCreated() {
    platform::vehicle::VehicleWheel::OnCreated();
    // Read before SetProperBehaviourSettings replaces the collider's forward curve; read later, it
    // could be the start curve's stiffness.
    if (wheelCollider) defaultOrgForwardStiffnes = wheelCollider->forwardFriction.stiffness;
    SetProperBehaviourSettings();
}

void VehicleWheel::OnFrame() {
    platform::vehicle::VehicleWheel::OnFrame();
    if (!caliper || !wheelCollider) return;
    // The collider's own rotation, not its pose: the caliper steers with the wheel but does not spin.
    const engine::Quaternion rotation = wheelCollider->transform().rotation();
    caliper->setRotation(rotation * engine::Quaternion::Euler(1, wheelCollider->steerAngle, rotation.z));
}

void VehicleWheel::OnDisabled() { TakeShareBack(); }
void VehicleWheel::OnDestroyed() { TakeShareBack(); }

void VehicleWheel::SetProperBehaviourSettings() {
    if (!wheelCollider) return;
    engine::WheelFrictionCurve forward = startForwardFrictionCurve;
    engine::WheelFrictionCurve sideways = startSidewaysFrictionCurve;
    float forceAppPoint = startForceAppPointDistance;
    if (GameManager::driftMode) {
        forward = {0.25f, 1, 0.8f, 0.5f, wheelCollider->forwardFriction.stiffness};
        sideways = {0.4f, 1, 0.5f, 0.75f, wheelCollider->sidewaysFriction.stiffness};
        // Clamping starts from the collider's present distance: 0.05 becomes 0.1, 0.4 stays, 2
        // becomes 1.
        forceAppPoint = std::clamp(wheelCollider->forceAppPointDistance, 0.1f, 1.0f);
    }
    wheelCollider->forwardFriction = forward;
    wheelCollider->sidewaysFriction = sideways;
    wheelCollider->forceAppPointDistance = forceAppPoint;
}

void VehicleWheel::BeforeGroundFriction(platform::vehicle::GroundFrictionStep& step) {
    step.groundDrift = GameManager::driftMode;
    step.groundSkidClip = !GameManager::burnedTires;
    // The kit steps every wheel it holds; one switched off stands on nothing as far as the dirt road goes.
    if (!isActiveAndEnabled()) {
        TakeShareBack();
        return;
    }
    if (!SpawnManager::Instance) return;
    const VehicleController* player = SpawnManager::Instance->currentTruckPool->RCC.get();
    if (!player) return;
    // The player's speed decides this even for another truck's wheel. At 20 km/h the stiffness is
    // 1; at exactly 34 it is defaultOrgForwardStiffnes.
    const bool inBand = player->speed > kGripBandFrom && player->speed < kGripBandTo;
    step.forwardStiffness = inBand ? kGripBandStiffness : defaultOrgForwardStiffnes;

    // Without a dirt material the test is false, so a ground hit with no material cannot match
    // null and count as dirt.
    const auto* dirt = GameManager::Instance ? GameManager::Instance->dirtRoadMaterial.get() : nullptr;
    CountDirtRoad(dirt && wheelCollider && wheelCollider->isGrounded() &&
                  wheelCollider->groundHit().material.get() == dirt);
}

// The share goes to the wheel's own truck, so other trucks on the dirt road never slow the player's.
void VehicleWheel::CountDirtRoad(bool onDirt) {
    // Only a change of state touches the truck: four wheels on dirt add up to 1 and stay there,
    // however many steps follow.
    if (onDirt && !offroadSet) {
        auto* own = dynamic_cast<VehicleController*>(carController());
        if (!own) return;
        own->offroadValue += VehicleController::kDirtShare;
        sharedWith_ = own;
        offroadSet = true;
    } else if (!onDirt && offroadSet) {
        TakeShareBack();
    }
}

void VehicleWheel::TakeShareBack() {
    if (!offroadSet) return;
    if (VehicleController* truck = sharedWith_.get())
        truck->offroadValue = std::max(0.0f, truck->offroadValue - VehicleController::kDirtShare);
    sharedWith_.reset();
    offroadSet = false;
}

}  // namespace Jov
