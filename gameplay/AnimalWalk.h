#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace Jov {

// What both farm animals share: 2 s after it first starts the animal picks a resting spot ("random_sit") in its
// pen between OriginOne and OriginTwo, and walks door, OriginOne, spot in single file, turning at most 30
// degrees a second per step of its way; at the last waypoint it settles. The two kinds differ in how they move
// and where they settle. The developer keys J and K work in developer builds only.
class AnimalWalk : public engine::Component {
public:
    static constexpr float kSitDelaySeconds = 2;
    static constexpr float kTurnDegreesPerSecond = 30;

    engine::Ref<engine::Transform> OriginOne;
    engine::Ref<engine::Transform> OriginTwo;
    std::vector<engine::Ref<engine::Transform>> listOfWaypoints;
    int pathId = 0;
    engine::Ref<engine::Transform> sittingPoint;
    engine::Ref<engine::Transform> targetLook;
    float AnimalSpeed = 2;
    bool startMove = false;
    bool moveDone = false;
    engine::Ref<engine::Animator> animator;

    // Stops it where it is and seats it.
    virtual void FinishMove() { Settle(sittingPoint.get()); }

    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, OriginOne, OriginTwo, listOfWaypoints, pathId, sittingPoint, targetLook,
                    AnimalSpeed, startMove, moveDone, animator);

protected:
    // The door it comes in by.
    virtual engine::Transform* Door() const { return nullptr; }
    // How near a waypoint counts as reached.
    virtual float ReachDistance() const { return 1; }
    // One step of its own movement along its forward.
    virtual void Move(float /*seconds*/) {}
    // Key J of the developer build.
    virtual void DeveloperReturn() {}
    // Sits it at local zero under `seat`, turned round, no longer walking.
    void Settle(engine::Transform* seat);
    // The waypoints the other way round, and a new one at `point` named "return_object".
    void Reverse();
    void AddWaypoint(engine::Vector3 point);

private:
    engine::Routine ChooseSeat();
};

}  // namespace Jov
