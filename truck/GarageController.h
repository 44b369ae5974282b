#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A company garage, found above the garage triggers (layer 15) the truck enters and leaves. Its doors, lights
// and logos come with the garages; the truck's hub names it in GamePlay.GarageEntered.
class GarageController : public engine::Component {
public:
    // The physics layer of garage triggers.
    static constexpr int kTriggerLayer = 15;
    // A garage trigger with this tag lights the two-light garage.
    static constexpr const char* kTwoLightTag = "GarageTwoLight";

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
