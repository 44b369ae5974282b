#pragma once

#include "engine/Runtime.h"
#include "platform/settings/SdkSettings.h"

namespace liveops_testing {

// The deployment's ad key and units, as a build sets them before the ad network starts.
inline void UseTestAdUnits() {
    auto& settings = engine::Runtime::Current().System<platform::SdkSettings>();
    settings.adAppKey = "test-app-key";
    settings.rewardedAdUnitId = "rewarded";
    settings.interstitialAdUnitId = "interstitial";
    settings.bannerAdUnitId = "banner";
}

}  // namespace liveops_testing
