#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The card beside the company garage's carousel; its fields are scene content that no code writes.
class MyTrucksPropertiesPanel : public JovPanel {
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
