#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The fields of the truck's properties card that stands beside the showroom, the company garage's carousel and
// the upgrade screen: the maker's logo and the name, then torque, comfort and fuel tank, each a text and a
// picture. Each card decides which of them it writes.
class TruckPropertiesCard : public JovPanel {
public:
    engine::Ref<engine::Image> truckLogoImage;
    engine::Ref<engine::Text> truckNameText, truckTorqueText;
    engine::Ref<engine::Image> truckTorqueImage;
    engine::Ref<engine::Text> truckComfortText;
    engine::Ref<engine::Image> truckComfortImage;
    engine::Ref<engine::Text> truckFuelTankText;
    engine::Ref<engine::Image> truckFuelTankImage;

    ENGINE_COPYABLE(JovPanel, truckLogoImage, truckNameText, truckTorqueText, truckTorqueImage, truckComfortText,
                    truckComfortImage, truckFuelTankText, truckFuelTankImage);
};

}  // namespace Jov
