#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class PanelGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct InventoryTruck;
}

namespace Jov {

// The company garage's carousel of the player's own trucks. It opens on the selected truck and steps one truck
// at a time with its two arrows, stopping at both ends; every step shows that truck at the garage's spawn point
// and makes it the selected truck at once (there is no separate confirmation), shows the regions it may be
// driven in and whether it is the current truck. Its buttons lead to the upgrade screen and the customisation
// hub; the change-location button leaves the garage for the main menu.
//
// It keeps only the index of the truck shown: the owned trucks are read from the backend client's cache at
// every use, so a truck bought while the garage is open is there at the next step. An arrow pressed is
// switched off for half a second of game time; the carousel itself, which outlives the arrow's switch-off,
// brings it back.
class MyTrucksPanel : public JovPanel {
public:
    using TruckList = std::vector<MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::InventoryTruck>>;

    static constexpr float kClickBlockSeconds = 0.5f;
    static constexpr float kEnabledOpacity = 1;
    static constexpr float kDisabledOpacity = 0.4f;
    static constexpr float kHubFadeSeconds = 0.5f;

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowMyTrucksPanel();
    void SetMyTrucksPanel();
    void CheckLeftRightButton();
    void LeftTruckButton();
    void RightTruckButton();
    // Switches the button's object off now and on again `delay` seconds of game time later.
    void ClickBlock(const engine::Ref<engine::Button>& button, float delay);
    void SetButtonStates();
    void ShowMainMenuPanel();
    // The change-location button: out of the company garage.
    void LeaveCompanyGarage();
    // When the company garage is open: its group hidden, its object destroyed, the sky back, the main menu shown
    // again and the company root off; false when it was not open. The screens the carousel opens (upgrades, the
    // hub) go back to the main menu, and call this on the way, so the garage never stays behind the menu.
    static bool CloseCompanyGarage();

    // The owned trucks, the backend client's own list; empty without a backend client.
    static const TruckList& InventoryTruckList();

    engine::Ref<engine::Button> leftTruckButton, rightTruckButton;
    engine::Ref<engine::Button> myTrucksUpgradeButton;
    engine::Ref<engine::Button> myTrucksCustomizeButton;
    engine::Ref<engine::Text> truckTypeText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::RectTransform> currentTruckParent;
    engine::Ref<engine::Button> towButton;
    engine::Ref<engine::Text> currentTruckLocationText;
    engine::Ref<engine::RectTransform> truckRegionSelectionParent;
    engine::Ref<engine::Button> changeLocationButton;
    engine::Ref<engine::PanelGroup> continueMissionPopUpPanel, towTravelMenuPopUpPanel;
    // Position of the shown truck in the owned list; -1 when the selected truck is not in it.
    int currentInventoryTruckIndex = 0;
    bool unusableRegion = false;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnMissionReset() {}
    void Step(int by);
    void BindChangeLocation();
    void UpgradeButton();
    void CustomizeButton();
    engine::Routine ClickBlockCo(engine::Ref<engine::Button> button, float delay);

    EventHooks _hooks;
    ControlHooks _controls;
    ControlHooks _changeLocation;
};

}  // namespace Jov
