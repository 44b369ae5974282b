#pragma once

#include "core/events/EventHooks.h"
#include "ui/garage/TruckPropertiesCard.h"

namespace Jov {

// The card beside the upgrade screen's rows: the selected truck's name and its maker's logo, drawn at each
// opening of the screen and after each upgrade. Its torque, comfort and fuel-tank fields are scene content.
class MyTrucksUpgradePropertiesPanel : public TruckPropertiesCard {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetMyTrucksUpgradePanel();

    ENGINE_COPYABLE(TruckPropertiesCard);

private:
    EventHooks _hooks;
};

}  // namespace Jov
