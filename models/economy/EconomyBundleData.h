#pragma once

#include "models/Nullable.h"
#include "models/economy/ConsumableType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// The custom data of a bundle's catalogue item (currency packs, special offers, pro packs).
struct EconomyBundleData {
    EconomyBundleData();

    Text DefaultProduct = "";  // platform-store product registered for the offer besides its own id; empty for none
    Models::ConsumableType ConsumableType = Models::ConsumableType::None;
    Shared<JovTimeData> LastConsumeDate;  // last day the offer is offered
    int AvailabilityMinute = 0;  // minutes the offer stays available
    Text FirstFreeItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DefaultProduct", &EconomyBundleData::DefaultProduct),
                          JsonKey("ConsumableType", &EconomyBundleData::ConsumableType),
                          JsonKey("LastConsumeDate", &EconomyBundleData::LastConsumeDate),
                          JsonKey("AvailabilityMinute", &EconomyBundleData::AvailabilityMinute),
                          JsonKey("FirstFreeItemId", &EconomyBundleData::FirstFreeItemId));
    }
};
MODELS_JSON_RECORD(EconomyBundleData);

}  // namespace MAVO3::Server::Domain::Models
