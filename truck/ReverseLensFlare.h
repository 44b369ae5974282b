#pragma once

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "truck/TruckCameraLensFlare.h"

namespace Jov {

// Dims one reverse-lamp flare by the distance from the truck's camera point, from a start brightness and a
// factor the template gives.
class ReverseLensFlare : public TruckCameraLensFlare {
public:
    float multiplier = 1;
    // Shared by every reverse flare; the scene or template places it.
    static inline engine::Ref<engine::Transform> pivot;

    void OnStarted() override { lf = gameObject().Get<engine::LensFlare>(); }

    ENGINE_COPYABLE(TruckCameraLensFlare, sb, multiplier);

protected:
    const engine::Ref<engine::Transform>& SharedPivot() const override { return pivot; }
    float Dimmed(float d) const override;
};

}  // namespace Jov
