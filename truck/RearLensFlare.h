#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "truck/TruckCameraLensFlare.h"

namespace Jov {

// Dims one rear-lamp flare by the distance from the truck's camera point, from the flare's own brightness.
class RearLensFlare : public TruckCameraLensFlare {
public:
    static constexpr float kDistanceDivider = 20;

    // Shared by every rear flare; the scene or template places it.
    static inline engine::Ref<engine::Transform> pivot;

    void OnStarted() override;

    ENGINE_COPYABLE(TruckCameraLensFlare);

protected:
    const engine::Ref<engine::Transform>& SharedPivot() const override { return pivot; }
    float Dimmed(float d) const override;
};

}  // namespace Jov
