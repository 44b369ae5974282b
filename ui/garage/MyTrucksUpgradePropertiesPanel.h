#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The card beside the upgrade screen's rows: the selected truck's name and its maker's logo, drawn at each
// opening of the screen and after each upgrade. Its torque, comfort and fuel-tank fields are scene content.
class MyTrucksUpgradePropertiesPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetMyTrucksUpgradePanel();

    engine::Ref<engine::Image> truckLogoImage;
    engine::Ref<engine::Text> truckNameText, truckTorqueText;
    engine::Ref<engine::Image> truckTorqueImage;
    engine::Ref<engine::Text> truckComfortText;
    engine::Ref<engine::Image> truckComfortImage;
    engine::Ref<engine::Text> truckFuelTankText;
    engine::Ref<engine::Image> truckFuelTankImage;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
