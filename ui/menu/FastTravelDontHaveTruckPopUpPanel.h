#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/RegionType.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// Tells the player they own no truck for the destination's region, and offers the showroom.
class FastTravelDontHaveTruckPopUpPanel : public JovPanel {
public:
    static constexpr const char* kTextKeyPrefix = "fast_travel_dont_have_truck_";
    static constexpr float kPopUpSeconds = 0.4f;

    void OnEnabled() override;
    void OnDisabled() override;

    // The localisation key of the message for a region.
    static std::string TextKey(MAVO3::Server::Domain::Models::RegionType region);

    engine::Ref<engine::Text> dontHaveTruckText;
    engine::Ref<engine::Button> goShowroomButton, closeButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShow(MAVO3::Server::Domain::Models::RegionType region);
    void OnClose();
    void OnGoShowroom();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
