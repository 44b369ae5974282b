#pragma once

#include <string>

#include "models/customize/CustomizeBodyKitData.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/inventory/InventoryBodyKit.h"
#include "ui/garage/CustomizeCategory.h"

namespace MAVO3::Server::Domain::Models {
struct InventoryTruckData;
}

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

    static auto OwnedCache();
    static auto StoreCache();
    static std::string TruckOf(const Owned& owned);
    static bool Fits(const Kind& kind, const std::string& truckItemId);
    static std::string FittedOn(const MAVO3::Server::Domain::Models::InventoryTruckData& truck);
    // The truck's own body, in the model variant the spawner uses: "<truck item id>_mid_0" (or "_low_0").
    static std::shared_ptr<Owned> NoneEntry(const std::string& truckItemId);
    static auto& Show();
    static auto& Build();
    static auto& Highlight();
    static auto& Selected();
    static auto& Removed();
    static auto& AddCart();
};

// A body kit of the list, fitted, owned or for sale, or the none entry that takes the kit off.
class MyTrucksCustomizeBodyKitSelectionButton final : public CustomizeCategoryButton<BodyKitCategory> {
public:
    ENGINE_COPYABLE(CustomizeCategoryButton<BodyKitCategory>);
};

}  // namespace Jov
