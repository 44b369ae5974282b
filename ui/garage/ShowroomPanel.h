#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Jov {

class JovUIButton;
class ShowroomTruckBuyButton;
class ShowroomTruckSelectionButton;

// The showroom screen: a row with a thumbnail of every catalogue truck, the truck on display with its owned badge,
// the buy-for toggle (for yourself with the buy button, or for a driver, with no purchase here), the pro-pack
// button, the daily-login prize note, the cab view with its look-around joystick, three pop-up slots and the way
// back to the main menu.
//
// It keeps one piece of state between events, the item id of the truck on display, which both ways of leaving
// empty, so every opening starts again from the tutorial's truck, the selected truck or the first catalogue
// truck. The thumbnails are made on demand and only ever reused or switched off. The screen opens on
// UIMenu.ShowShowroomPanel; its group stays in the scene and keeps listening while hidden, but it answers the
// inventory's change and the back key only while it is open.
class ShowroomPanel : public JovPanel {
public:
    // The truck the tutorial's truck-buy stage has the player buy.
    static constexpr const char* kTutorialTruckId = "truck_hyundai_trago_003";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kPopUpSeconds = 0.4f;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr float kJoystickHintSeconds = 1;

    // Only makes the empty thumbnail list: the group is the one the scene assigns.
    void OnCreated() override {}
    void OnEnabled() override;
    void OnDisabled() override;

    // Leaves the showroom as the normal view's back button does.
    void GoBackTutorial();

    void ShowShowroomPanel();
    void ShowShowroomPanelFromError();
    void ShowShowroomTruck(const std::string& itemId);
    void OnShowroomInventoryChanged();
    void SetShowroomPanel();
    void SetShowroomTruck(const std::string& itemId);
    void SetButtonActivity(const std::string& itemId);
    void SetOwnedStatus(bool owned);
    void ShowPanel(const engine::Ref<engine::PanelGroup>& group);
    void HideAllPanels();
    void ShowShowroomTruckExterior() {}

    // Whether the screen is open: from its opening until one of the ways back.
    bool IsOpen() const { return _open; }

    engine::Ref<engine::Button> backButton;
    engine::Ref<ShowroomTruckBuyButton> truckBuyButton;
    engine::Ref<engine::PanelGroup> fadeCanvasGroup;
    engine::Ref<engine::Button> toggleButton, yourselfButton, driverButton;
    engine::Ref<engine::Text> yourselfPassiveText, yourselfActiveText, yourselfBoughtText, driverPassiveText,
        driverActiveText;
    engine::Ref<engine::Image> ownedImage, toggleDriverImage, toggleYourselfImage, selectionField, dailyLoginField;
    engine::Ref<engine::RectTransform> truckAvailableParent, truckNotAvailableParent, notAvailableAmerica,
        notAvailableEurope;
    engine::Ref<engine::PanelGroup> basePopUpPanel, buyTruckForMePopUpPanel, buyTruckForDriverPopUpPanel,
        connectTruckToGaragePopUpPanel;
    engine::Ref<ShowroomTruckSelectionButton> showroomTruckSelectionButton;
    engine::Ref<engine::RectTransform> showroomContentParent;
    std::vector<engine::Ref<ShowroomTruckSelectionButton>> showroomTruckSelectionButtonList;
    engine::Ref<JovUIButton> showTruckInteriorButton, showTruckExteriorButton;
    engine::Ref<engine::PanelGroup> truckPropertiesPanel, truckSpecsPanel;
    engine::Ref<engine::GameObject> bottomPanel;
    engine::Ref<engine::PanelGroup> insideJoystick;
    std::string lastShowedTruckId;
    bool isComingFromError = false;
    engine::Ref<JovUIButton> getProBtn;

    ENGINE_COPYABLE_DECLARED;

private:
    // The three sides of the buy-for toggle.
    void OnToggle();
    void OnYourself();
    void OnDriver();
    void ChooseSide(bool yourself);
    void OnInterior();
    void OnExterior();
    void OnGetPro();
    void OnBackKey();
    // The normal view's back: the leaving routine.
    void OnBack();
    // The cab view's back, straight to the main menu.
    void OnCabBack();
    void BacktoMainMenu();
    void ReplaceBackHandler(void (ShowroomPanel::*handler)());
    // The normal view's controls back: the interior button, the cards and the bottom bar, no joystick.
    void ShowNormalView(bool fadeCards);
    // Shows the buy button when the truck bound to it can be bought.
    void ShowBuyButton(bool shown);
    void SetRegionBadges(const std::string& itemId);
    void Leave();
    engine::Routine ShowroomBack();

    bool _open = false;
    EventHooks _hooks;
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
