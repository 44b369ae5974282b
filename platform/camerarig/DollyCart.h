#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "platform/camerarig/Path.h"

namespace platform::camerarig {

// An object that rides a path: every frame its position moves on by speed × game seconds, and the object is put
// at that point of the path, facing along it. Cameras follow carts to fly a shot.
class DollyCart final : public engine::Component {
public:
    engine::Ref<Path> path;
    PositionUnits positionUnits = PositionUnits::Distance;
    float position = 0;
    float speed = 0;  // position units per second

    void OnFrame() override;

    ENGINE_COPYABLE(Component, path, positionUnits, position, speed);
};

}  // namespace platform::camerarig
