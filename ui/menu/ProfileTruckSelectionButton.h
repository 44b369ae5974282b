#pragma once

#include "engine/CopyFields.h"
#include "ui/menu/TruckSelectionButton.h"

namespace Jov {

// One catalogue truck of the profile's favourite-truck list: the start list's item, whose click makes the
// truck the favourite.
class ProfileTruckSelectionButton : public TruckSelectionButton {
public:
    // The favourite is announced (the list deselects every item on it), then this item is marked, so it ends
    // the only one selected.
    void Pick() override;

    ENGINE_COPYABLE(TruckSelectionButton);
};

}  // namespace Jov
