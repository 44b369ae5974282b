#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Jov {

// A city's pair of station markers on the menu map: the passive one until the city is picked as the first
// garage, the active one while it is. A marker pair with either half missing is left alone.
class CityName : public engine::Component {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    CityType cityType = CityType::None;
    engine::Ref<engine::GameObject> tmpStationObjPassive;
    engine::Ref<engine::GameObject> tmpStationObjActive;

private:
    void OnSelectFirstGarage(CityType city);
    void ShowActive(bool active);
    EventHooks _hooks;
};

}  // namespace Jov
