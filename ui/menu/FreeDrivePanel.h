#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "models/world/CityType.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class PanelGroup;
class Transform;
}  // namespace engine

namespace Jov {

class MapPanel;

// The menu's free-drive map: the full map on which the player taps a city to drive from. It prepares the map,
// keeps its two pop-ups over their places on the map while the map camera moves, and leads on to the game-type
// choice or back to the main menu.
class FreeDrivePanel : public engine::Component {
public:
    static constexpr const char* kGameModesPanel = "gameModes";

    void OnEnabled() override;
    void OnDisabled() override;
    // After the map camera has moved for the frame.
    void OnAfterFrame() override;

    // The first half of the continue button: the game-type choice opens.
    void ContinueButton();

    engine::Ref<MapPanel> mapPanel;
    engine::Ref<engine::Button> continueButton, backButton;
    engine::Ref<engine::PanelGroup> fastTravelPopup;
    // The city pop-up sits on this group's object.
    engine::Ref<engine::PanelGroup> freeTravelPopup;
    engine::Vector3 fastTravelPopUpTempPos;
    engine::Vector3 freeTravelPopUpTempPos;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowFreeDrivePanel(bool driveButtonClicked);
    void OnFreeTravelSet(MAVO3::Server::Domain::Models::CityType city, engine::Transform* marker);
    void ShowContinueButton();
    void OnFastTravel();
    void OnContinueClicked();
    void OnBackClicked();
    // Puts the pop-up over the map-world point, in screen pixels from the screen's centre.
    static void Anchor(const engine::Ref<engine::PanelGroup>& popup, engine::Vector3 worldPosition);
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
