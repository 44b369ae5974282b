#pragma once

#include "liveops/ProductItem.h"

namespace Jov {

// An item of the layout's bundle tab; that tab's list is never built, so no item is ever bound.
class BundleItem : public ProductItem {
public:
    ENGINE_COPYABLE(ProductItem);
};

}  // namespace Jov
