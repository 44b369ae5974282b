#pragma once

#include <string>

#include "platform/store/Decimal.h"
#include "platform/store/StoreTypes.h"

namespace platform::store {

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// What the store shows for a product in the player's currency.
struct ProductMetadata {
    std::string isoCurrencyCode;  // ISO 4217
    Decimal localizedPrice;
    std::string localizedPriceString;
    std::string localizedTitle;
};

// One registered product as the store knows it. Only the store changes it; the game reads it.
class Product {
public:
    explicit Product(ProductDefinition definition) : definition_(std::move(definition)) {}

    const ProductDefinition& definition() const { return definition_; }
    const std::string& id() const { return definition_.id; }
    ProductType type() const { return definition_.type; }
    const ProductMetadata& metadata() const { return metadata_; }
    // False for a product the store has no price for: it cannot be bought.
    bool availableToPurchase() const { return available_; }
    bool hasReceipt() const { return !receipt_.empty(); }
    // The unified receipt of the product's open or owned transaction; "" when there is none.
    const std::string& receipt() const { return receipt_; }
    const std::string& transactionID() const { return transactionId_; }

    // The id and the transaction id only: the text is meant for logs, and the receipt holds the purchase
    // token and signature.
    std::string ToString() const;

private:
    friend class StorePurchasing;

    ProductDefinition definition_;
    ProductMetadata metadata_;
    bool available_ = false;
    std::string receipt_;
    std::string transactionId_;
};

}  // namespace platform::store
