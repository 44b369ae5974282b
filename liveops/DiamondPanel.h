#pragma once

#include "liveops/DiamondItem.h"
#include "liveops/PackPanel.h"

namespace Jov {

// The shop's diamond tab.
class DiamondPanel : public PackPanel<DiamondItem> {
public:
    ENGINE_COPYABLE(ProductPanel);
};

}  // namespace Jov
