/*
 * Walks an animal along a list of waypoints, one physics step at a time, until it settles.
 * OnStarted launches a delayed routine that makes the seat and fills the list; OnPhysicsStep then
 * turns towards the waypoint at pathId and leaves the actual movement to the subclass's Move.
 * startMove opens the walk and moveDone ends it, so a new walk needs both set again.
 */
#include "gameplay/AnimalWalk.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"

namespace Jov {

void AnimalWalk::OnStarted() {
    if (!animator) animator = gameObject().FindBelow<engine::Animator>();
    if (animator) {
        animator->setSpeed(AnimalSpeed * 0.5f);
        // The upper bound is excluded, so idleId is 0 or 1.
        animator->SetInteger("idleId", engine::Random::Int(0, 2));
    }
    StartRoutine(ChooseSeat());
}

engine::Routine AnimalWalk::ChooseSeat() {
    co_await engine::Wait::GameSeconds(kSitDelaySeconds);
    if (!OriginOne || !OriginTwo) co_return;
    engine::Transform* pen = OriginOne->parent();
    engine::GameObject* seat = engine::GameObject::Create("random_sit", pen ? &pen->gameObject() : nullptr);
    const float nearZ = OriginOne->localPosition().z;
    const float farZ = OriginTwo->localPosition().z;
    // The origins may stand in either order: with z at 5 and 2 the draw runs from 2 to 5.
    seat->transform().setLocalPosition({engine::Random::Float(-1, 1), OriginOne->localPosition().y,
                                        engine::Random::Float(std::min(nearZ, farZ), std::max(nearZ, farZ))});
    seat->transform().setLocalRotation(engine::Quaternion::identity());
    sittingPoint = &seat->transform();
    listOfWaypoints = {Door(), OriginOne, sittingPoint};
}

void AnimalWalk::OnPhysicsStep() {
    if (!startMove || moveDone || listOfWaypoints.empty()) return;
    if (animator) {
        animator->setSpeed(AnimalSpeed * 0.5f);
        animator->SetBool("walking", true);
    }
    // DeveloperReturn sets pathId to 2 whatever the list holds; with a single waypoint the clamp
    // brings it back to 0.
    pathId = std::clamp(pathId, 0, static_cast<int>(listOfWaypoints.size()) - 1);
    const engine::Transform* target = listOfWaypoints[static_cast<std::size_t>(pathId)].get();
    if (!target) return;
    const float step = static_cast<float>(engine::Time::fixedStep());
    engine::Vector3 towards = target->position() - transform().position();
    towards.y = 0;
    // Straight above or below the waypoint no level direction is left, so the heading is kept.
    if (towards.SqrMagnitude() > 1e-8f)
        transform().setRotation(engine::Quaternion::RotateTowards(
            transform().rotation(), engine::Quaternion::LookRotation(towards), kTurnDegreesPerSecond * step));
    if (engine::Vector3::Distance(transform().position(), target->position()) < ReachDistance()) {
        if (pathId == static_cast<int>(listOfWaypoints.size()) - 1) {
            FinishMove();
            return;
        }
        // This step still moves along the old heading; turning towards the next waypoint begins
        // with the next step.
        ++pathId;
    }
    Move(step);
}

void AnimalWalk::OnFrame() {
    if (!engine::App::IsDeveloperBuild()) return;
    if (engine::Input::GetKeyDown(engine::Key::J)) DeveloperReturn();
    if (engine::Input::GetKeyDown(engine::Key::K)) startMove = true;
}

void AnimalWalk::Settle(engine::Transform* seat) {
    moveDone = true;
    if (seat) {
        transform().SetParent(seat);
        transform().setLocalPosition({});
        transform().setLocalRotation(engine::Quaternion::identity());
    }
    // The half turn comes after the reset to the seat's rotation, so the animal ends up facing
    // against the seat's forward.
    transform().Rotate({0, 180, 0});
    if (animator) animator->SetBool("walking", false);
}

void AnimalWalk::Reverse() { std::reverse(listOfWaypoints.begin(), listOfWaypoints.end()); }

void AnimalWalk::AddWaypoint(engine::Vector3 point) {
    engine::GameObject* marker = engine::GameObject::Create("return_object");
    marker->transform().setPosition(point);
    listOfWaypoints.push_back(&marker->transform());
}

}  // namespace Jov
