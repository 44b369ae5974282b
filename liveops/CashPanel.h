#pragma once

#include "liveops/CashItem.h"
#include "liveops/PackPanel.h"

namespace Jov {

// The shop's cash tab.
class CashPanel : public PackPanel<CashItem> {
public:
    ENGINE_COPYABLE(ProductPanel);
};

}  // namespace Jov
