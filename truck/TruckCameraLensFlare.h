#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/rendering/LensFlare.h"

namespace Jov {

// A single rear flare dimmed by the distance from its truck's camera point to a pivot, and kept dark while the
// showroom's camera shows it. Each kind of flare has its own shared pivot and its own dimming.
class TruckCameraLensFlare : public engine::Component {
public:
    engine::Ref<engine::LensFlare> lf;
    // The start brightness, the ceiling of the dimmed value.
    float sb = 0;
    float distance = 0;
    bool inShowroom = false;
    engine::Ref<engine::Transform> showroomCamera;

    void OnFrame() override;

    // The showroom's camera now shows this flare: it stays dark while that camera is there.
    void SetOfferCameraForLens(engine::Transform* camera);

protected:
    virtual const engine::Ref<engine::Transform>& SharedPivot() const = 0;
    // The brightness at distance d from the pivot.
    virtual float Dimmed(float d) const = 0;
};

}  // namespace Jov
