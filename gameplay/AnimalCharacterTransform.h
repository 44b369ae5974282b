#pragma once

#include "gameplay/AnimalWalk.h"

namespace Jov {

// A farm animal moved by its transform at 1 unit a second, that settles on its last waypoint.
class AnimalCharacterTransform : public AnimalWalk {
public:
    static constexpr float kReach = 1;
    static constexpr float kSpeed = 1;

    engine::Ref<engine::Transform> DoorPoint;
    engine::Ref<engine::Transform> ReturnEndPoint;

    void FinishMove() override;
    // Off its seat and back the way it came, to ReturnEndPoint.
    void ReturnToEndpoint();

    ENGINE_COPYABLE(AnimalWalk, DoorPoint, ReturnEndPoint);

protected:
    engine::Transform* Door() const override { return DoorPoint.get(); }
    float ReachDistance() const override { return kReach; }
    void Move(float seconds) override;
    void DeveloperReturn() override { ReturnToEndpoint(); }
};

}  // namespace Jov
