/*
 * Builds the product list in the order added; an id already present is skipped even when its type
 * differs, and calls can be chained.
 */
#include "platform/store/StoreConfiguration.h"

#include <algorithm>

namespace platform::store {

StoreConfiguration& StoreConfiguration::AddProduct(const std::string& id, ProductType type) {
    const bool known = std::any_of(products_.begin(), products_.end(),
                                   [&](const ProductDefinition& product) { return product.id == id; });
    if (!known) products_.push_back({id, type});
    return *this;
}

}  // namespace platform::store
