#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/JsonData.h"

namespace Jov {

// The receipt's payload: the purchase data text exactly as signed (`json`), read into `JsonData`, and the
// store's signature of that text.
struct PayloadData {
    ::Jov::JsonData JsonData;
    std::string signature;
    std::string json;

    // Nothing when the text, or its "json" text, is not a JSON object.
    static std::optional<PayloadData> FromJson(std::string_view text);
};

// A Google Play receipt as the store hands it over with a completed purchase.
struct GooglePurchase {
    ::Jov::PayloadData PayloadData;
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    // Reads the receipt, its "Payload" text and that payload's "json" text by field name. The receipt comes
    // from outside the game: any level that is not a JSON object gives nothing, never an exception.
    static std::optional<GooglePurchase> FromJson(std::string_view receipt);
};

}  // namespace Jov
