#pragma once

#include <string>

#include "models/customize/CustomizeBarData.h"
#include "models/economy/EconomyBarBull.h"
#include "models/inventory/InventoryBarBull.h"
#include "ui/garage/CustomizeCategory.h"

namespace Jov {

class MyTrucksCustomizeBarSelectionButton;

// What the bull-bar category states of the category pattern (see CustomizeCategory.h): the none entry is
// "none" and numbered 0, and the buttons keep the template's picture.
struct BarBullCategory {
    using Owned = MAVO3::Server::Domain::Models::InventoryBarBull;
    using Kind = MAVO3::Server::Domain::Models::EconomyBarBull;
    using Data = MAVO3::Server::Domain::Models::CustomizeBarData;
    using Button = MyTrucksCustomizeBarSelectionButton;

    static constexpr int kNoneNumber = 0;
    static constexpr const char* kPicture = nullptr;

    JOV_CUSTOMIZE_CATEGORY_OPERATIONS;
};

// A bull bar of the list, fitted, owned or for sale, or the none entry that takes the bar off.
class MyTrucksCustomizeBarSelectionButton final : public CustomizeCategoryButton<BarBullCategory> {
public:
    ENGINE_COPYABLE(CustomizeCategoryButton<BarBullCategory>);
};

}  // namespace Jov
