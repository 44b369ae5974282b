#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "ui/menu/TruckSelectionButton.h"

namespace MAVO3::Server::Domain::Models {
struct InventoryTruck;
}

namespace Jov {

// One of the player's own trucks in the fast-travel list. Two trucks of one model look alike but each click
// picks its own instance.
class FastTravelSelectTruckButton : public TruckSelectionButton {
public:
    void Set(const MAVO3::Server::Domain::Models::InventoryTruck& truck);
    // The pick is announced (the list unmarks every item on it), then this item is marked.
    void Pick() override;

    std::string ItemInstanceId;

    ENGINE_COPYABLE(TruckSelectionButton, ItemInstanceId);
};

}  // namespace Jov
