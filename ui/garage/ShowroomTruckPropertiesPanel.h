#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "ui/garage/TruckPropertiesCard.h"

namespace Jov {

// The showroom's properties card beside the truck on display. What its logo, name, torque, comfort and fuel-tank
// fields should show is not settled, so it listens to the truck shown and leaves them as the scene set them.
class ShowroomTruckPropertiesPanel : public TruckPropertiesCard {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(TruckPropertiesCard);

private:
    void ShowShowroomTruck(const std::string&) {}

    EventHooks _hooks;
};

}  // namespace Jov
