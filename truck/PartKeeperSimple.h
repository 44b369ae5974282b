#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"

namespace MAVO3::Server::Domain::Models {
enum class WeatherCondition : int;
}

namespace Jov {

// Fits snow chains on every wheel of the truck in snowy weather and takes them off when it clears.
class PartKeeperSimple : public engine::Component {
public:
    static constexpr const char* kChainAsset = "TireChain_001";
    // Real milliseconds before the chains go on, so the weather change is seen first.
    static constexpr int kFitDelayMs = 1000;

    engine::Ref<engine::GameObject> partsParentPosition;
    // The four main wheels (front left, front right, rear left, rear right), then the extra rear wheels.
    std::vector<engine::Ref<engine::Transform>> wheelPositions;
    // The chains now fitted.
    std::vector<engine::Ref<engine::GameObject>> tireList;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Completes when the chains are fitted; fits none while some are.
    engine::Task<> SetSnowTires(bool value);

    ENGINE_COPYABLE(engine::Component, partsParentPosition, wheelPositions, tireList);

private:
    void OnWeatherChanged(MAVO3::Server::Domain::Models::WeatherCondition weather);
    void RemoveChains();

    EventHooks _hooks;
};

}  // namespace Jov
