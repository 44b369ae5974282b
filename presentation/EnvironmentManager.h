#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/profile/WeatherCondition.h"

namespace Jov {

// Day, night and weather. For now it reports ready when the start-up initialises it and draws weathers from
// the game's table; the rest of the environment comes with the presentation layer.
class EnvironmentManager : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // A weather drawn from the game's weather table, where rain and snow come up most often and SnowyDark
    // never.
    MAVO3::Server::Domain::Models::WeatherCondition GetRandomWeatherCondition() const;

private:
    bool _isInitialized = false;
};

}  // namespace Jov
