#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Jov {

// The trailer drop-off area. Ten seconds of game time after it first starts (the world around it has streamed
// in by then) it settles onto the ground below it, looking at most 10 units down. `Instance` is the latest one
// made and reads empty once that one is gone.
class DropArea : public engine::Component {
public:
    static constexpr double kPlaceAfterSeconds = 10;
    static constexpr float kGroundSearchDistance = 10;

    static inline engine::Ref<DropArea> Instance;

    engine::Ref<engine::Transform> dropAreaArrow;

    void OnCreated() override;
    void OnStarted() override;

    // Onto the ground straight below, when there is ground within reach; else it stays.
    void PlaceObject();
    void SetActiveArrow();
    void SetPassiveArrow();

    ENGINE_COPYABLE(engine::Component, dropAreaArrow);

private:
    engine::Routine PlaceLater();
};

}  // namespace Jov
