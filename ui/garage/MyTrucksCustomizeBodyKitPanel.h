#pragma once

#include <memory>

#include "ui/garage/MyTrucksCustomizeBodyKitSelectionButton.h"

namespace Jov {

// The body kits that fit the selected truck, rebuilt at every show: the none entry (numbered 1), the kits
// owned for this truck with the fitted one marked, then the kits for sale, each numbered by its id's suffix
// plus 1. A kit owned for another truck is for sale here. Its clicks go to the cart; the panel never writes to
// the backend. The fitted kit shows on the list and the backend only: the preview truck's body stays as it is.
class MyTrucksCustomizeBodyKitPanel final : public CustomizeCategoryPanel<BodyKitCategory> {
public:
    void OnEnabled() override;

    // The entries of the last pick and the last part put into the cart.
    std::shared_ptr<BodyKitCategory::Owned> currentInventoryBodyKit;
    std::shared_ptr<StoreEntry> currentEconomyBodyKit;
};

}  // namespace Jov
