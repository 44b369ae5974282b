#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/garage/MyTrucksCustomizeBarSelectionButton.h"
#include "ui/garage/SelectedBarType.h"

namespace Jov {

class BarCanvas3D;

// The bull bars that fit the selected truck, as the body-kit category lists its kits, with the none entry
// "none" numbered 0. The entries are gathered only at Show: the 3D picker's bull button rebuilds the list from
// the entries of the last Show.
//
// The 3D picker stands at the preview truck's bull-bar mount while the category is open: it is placed when the
// category shows and again whenever the spawner announces the preview truck, and taken home and hidden when
// the hub returns to its base view.
class MyTrucksCustomizeBarPanel final : public CustomizeCategoryPanel<BarBullCategory> {
public:
    void OnEnabled() override;

    // Whether the list's group is shown.
    bool IsOpen() const;
    // The picker at the mount of the truck it last heard of.
    void ShowBarShapes();
    void HideBarShapes();

    engine::Ref<BarCanvas3D> barCanvas3D;
    SelectedBarType selectedBarType = SelectedBarType::None;
    std::shared_ptr<BarBullCategory::Owned> currentInventoryBarBull;
    std::shared_ptr<StoreEntry> currentEconomyBarBull;
};

}  // namespace Jov
