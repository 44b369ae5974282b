#pragma once

#include "engine/physics/GroundMover.h"
#include "gameplay/AnimalWalk.h"

namespace Jov {

// A farm animal that walks on the ground by its mover and settles on its seat.
class AnimalCharacter : public AnimalWalk {
public:
    static constexpr float kReach = 2;
    static constexpr float kReturnRadius = 3;

    engine::Ref<engine::Transform> doorPoint;
    engine::Ref<engine::Transform> returnTestObject;
    engine::Ref<engine::GroundMover> charController;

    void FinishMove() override;
    // A new last waypoint within 3 units of the centre, on its level.
    void ReturnToFarm(engine::Transform* returnCenter);

    ENGINE_COPYABLE(AnimalWalk, doorPoint, returnTestObject, charController);

protected:
    engine::Transform* Door() const override { return doorPoint.get(); }
    float ReachDistance() const override { return kReach; }
    void Move(float seconds) override;
    void DeveloperReturn() override;
};

}  // namespace Jov
