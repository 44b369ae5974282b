/*
 * Takes the store's JSON wrapper apart, logs its key names and sizes, and raises the validation
 * event with the payload, currency and price. A true result means only that the event was raised,
 * not that the backend accepted the receipt.
 */
#include "liveops/IAPIOSHelper.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/events/groups/IAP.h"
#include "engine/Log.h"
#include "liveops/IAPGooglePlayHelper.h"
#include "platform/store/IStoreListener.h"

namespace Jov {

bool IAPIOSHelper::ValidateIOSReceipt(const platform::store::PurchaseEventArgs& args) {
    const auto& product = *args.purchasedProduct;
    // The receipt and its payload prove the purchase to the backend: they are handed over, never logged.
    engine::Log::Info("ValidateIOSReceipt receipt: " + std::to_string(product.receipt().size()) + " characters");
    // The false argument turns parse exceptions off: bad text gives a discarded value, which the
    // is_object test rejects along with arrays and plain values.
    const nlohmann::json wrapper = nlohmann::json::parse(product.receipt(), nullptr, false);
    if (!wrapper.is_object()) {
        engine::Log::Warning("ValidateIOSReceipt: the receipt of " + product.ToString() + " does not read; not handed over");
        return false;
    }
    std::map<std::string, std::string> table;
    // A value that is not a string is kept as its JSON text, so a number 5 becomes "5".
    for (const auto& [key, value] : wrapper.items()) table[key] = value.is_string() ? value.get<std::string>() : value.dump();
    std::string keys;
    for (const auto& [key, value] : table) keys += (keys.empty() ? "" : ", ") + key;
    engine::Log::Info("ValidateIOSReceipt wrapper: " + keys);
    const std::string store = table.contains("Store") ? table["Store"] : "";
    const std::string payload = table.contains("Payload") ? table["Payload"] : "";
    engine::Log::Info("ValidateIOSReceipt store: " + store);
    engine::Log::Info("ValidateIOSReceipt payload: " + std::to_string(payload.size()) + " characters");
    engine::Log::Info("ValidateIOSReceipt transactionID: " + product.transactionID());
    engine::Log::Info(std::string("ValidateIOSReceipt hasReceipt: ") + (product.hasReceipt() ? "True" : "False"));
    // The price goes over as a signed int, so it is capped before the cast: 499 stays 499, while
    // 3000000000 becomes 2147483647.
    const int hundredths = static_cast<int>(
        std::min<std::uint32_t>(IAPGooglePlayHelper::PriceTimes100(product.metadata().localizedPrice), 0x7fffffff));
    Events::IAP::ValidateIOSReceipt.Call(payload, product.metadata().isoCurrencyCode, hundredths);
    return true;
}

}  // namespace Jov
