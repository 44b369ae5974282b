/*
 * Builds a no-ads item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyNoAds.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyNoAdsData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyNoAds::EconomyNoAds() : economyNoAdsData(std::make_shared<Models::EconomyNoAdsData>()) {}

// Without the nullopt the name would start as an empty text.
EconomyNoAds::EconomyNoAds(Text itemId) : Item(std::move(itemId)), BoostNoAdsName(std::nullopt) {}

void EconomyNoAds::SetData(Text name, Shared<EconomyNoAdsData> data) {
    BoostNoAdsName = std::move(name);
    economyNoAdsData = std::move(data);
}

MODELS_JSON_CODEC(EconomyNoAds);

}  // namespace MAVO3::Server::Domain::Models
