#pragma once

#include <string>

#include "models/customize/CustomizeBodyKitData.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/inventory/InventoryBodyKit.h"
#include "ui/garage/CustomizeCategory.h"

namespace Jov {

class MyTrucksCustomizeBodyKitSelectionButton;

// What the body-kit category states of the category pattern (see CustomizeCategory.h).
struct BodyKitCategory {
    using Owned = MAVO3::Server::Domain::Models::InventoryBodyKit;
    using Kind = MAVO3::Server::Domain::Models::EconomyBodyKit;
    using Data = MAVO3::Server::Domain::Models::CustomizeBodyKitData;
    using Button = MyTrucksCustomizeBodyKitSelectionButton;

    static constexpr int kNoneNumber = 1;
    static constexpr const char* kPicture = "bodyKitIcon";

    // NoneEntry: the truck's own body, in the model variant the spawner uses: "<truck item id>_mid_0" (or
    // "_low_0").
    JOV_CUSTOMIZE_CATEGORY_OPERATIONS;
};

// A body kit of the list, fitted, owned or for sale, or the none entry that takes the kit off.
class MyTrucksCustomizeBodyKitSelectionButton final : public CustomizeCategoryButton<BodyKitCategory> {
public:
    ENGINE_COPYABLE(CustomizeCategoryButton<BodyKitCategory>);
};

}  // namespace Jov
