#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The showroom's properties card beside the truck on display. What its logo, name, torque, comfort and fuel-tank
// fields should show is not settled, so it listens to the truck shown and leaves them as the scene set them.
class ShowroomTruckPropertiesPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Image> truckLogoImage, truckTorqueImage, truckComfortImage, truckFuelTankImage;
    engine::Ref<engine::Text> truckNameText, truckTorqueText, truckComfortText, truckFuelTankText;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowShowroomTruck(const std::string&) {}

    EventHooks _hooks;
};

}  // namespace Jov
