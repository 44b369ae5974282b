#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

class VehicleController;

// The point the chasers follow, a child of the truck: it runs ahead of the truck as the truck speeds up, one
// unit per 40 km/h. Idle until the truck's vehicle controller exists.
class PoliceFollowTarget : public engine::Component {
public:
    static constexpr float kKmhPerUnitAhead = 40;

    engine::Ref<VehicleController> truckController;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
