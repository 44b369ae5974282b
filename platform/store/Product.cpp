/*
 * Formats a product as one line from its two ids.
 */
#include "platform/store/Product.h"

namespace platform::store {

std::string Product::ToString() const { return "Product(id=" + id() + ", transactionID=" + transactionId_ + ")"; }

}  // namespace platform::store
