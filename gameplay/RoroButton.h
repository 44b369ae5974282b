#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "models/world/CityType.h"
#include "ui/framework/ControlHooks.h"

namespace Jov {

// One destination port on the ferry screen: a click starts the crossing there; the port the truck is
// already in shows its lock.
class RoroButton : public engine::Component {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;

    CityType _cityType = CityType::None;
    engine::Ref<engine::Button> roroButton;
    engine::Ref<engine::GameObject> lockObject;

    void OnEnabled() override;
    void OnDisabled() override;

    void RoroShipEnterInside(CityType port);
    void OnClick();

    ENGINE_COPYABLE(engine::Component, _cityType, roroButton, lockObject);

private:
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
