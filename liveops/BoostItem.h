#pragma once

#include "liveops/ProductItem.h"

namespace Jov {

// An item of the layout's boost tab; that tab's list is never built, so no item is ever bound.
class BoostItem : public ProductItem {
public:
    ENGINE_COPYABLE(ProductItem);
};

}  // namespace Jov
