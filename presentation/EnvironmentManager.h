#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/profile/WeatherCondition.h"

namespace Jov {

// Day, night and weather across the run: it draws weathers from the game's table, and its Init() gives every sky
// clock of the run the game's sunrise and sunset: when a clock step passes either hour it logs "OnSunrise" or
// "OnSunset" and raises Time.OnSunrise or Time.OnSunset, before the clock's own callbacks. The clock's own night
// test already compares the fractional time of day, as its crossings do, so no night test is installed.
class EnvironmentManager : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // A weather drawn from the game's weather table, where rain and snow come up most often and SnowyDark
    // never.
    MAVO3::Server::Domain::Models::WeatherCondition GetRandomWeatherCondition() const;

private:
    bool _isInitialized = false;
};

}  // namespace Jov
