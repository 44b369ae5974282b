#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/RaycastHit.h"

namespace Jov {

// The foam of one truck wash. When it starts it makes its own bubbles from the environment's templates and
// for 9 s sprays them from its nozzles: each nozzle's ray that lands on what the wash may foam puts the next
// bubble there, a little off the surface and of a random size. The bubbles then rest where they landed until
// the wash rinses them away.
class BubbleForWash : public engine::Component {
public:
    static constexpr float kRayLength = 10;
    static constexpr float kSurfaceOffset = 0.15f;
    static constexpr float kMinBubbleScale = 0.12f;
    static constexpr float kMaxBubbleScale = 0.2890836f;
    static constexpr float kMinBubbleWait = 0.004f;
    static constexpr float kMaxBubbleWait = 0.005f;
    static constexpr double kPassWait = 0.008;
    static constexpr double kFoamSeconds = 9;

    void OnStarted() override;

    std::vector<engine::Ref<engine::Transform>> bubbles;
    // Spray nozzles: each ray starts at its position along its forward axis.
    std::vector<engine::Ref<engine::Transform>> raycastPoints;
    // The bubble placed last.
    int i = 0;
    std::optional<engine::RaycastHit> hit;
    engine::LayerMask layerMask;
    engine::Ref<engine::GameObject> bubbleParticles;
    engine::RoutineHandle wash;

    ENGINE_COPYABLE(engine::Component, raycastPoints, layerMask, bubbleParticles);

private:
    engine::Routine PlaceBubbles();
    engine::Routine StopAfterFoaming();
};

}  // namespace Jov
