#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "presentation/CameraManager.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class GameObject;
class PanelGroup;
}  // namespace engine

namespace platform::colorpicker {
class HSVPicker;
}

namespace Jov {

class ColorPickerPanel;
class MyTrucksCustomizeAccessoryPanel;

// The customisation hub: the screen from which the player customises the selected truck. Its base view holds
// the eleven category buttons; a category button hides the other views, shows its category (which fills
// itself on its show event), turns the customisation camera to that part of the truck, shows or hides the cart
// and makes the one back button lead back to the base view. From the base view the back button leaves the hub
// for the main menu and the menu truck comes back with its saved look.
//
// Nine categories act only for a player who owns a pro pack; paint and rims always do. Without a pack a
// click changes nothing at all.
//
// The device back key runs the back button's action while the hub owns the key (the menu's last or first
// locked panel is "customize"), one step per press: inside a category it returns to the base view, and the
// hub keeps the key, so the next press leaves the hub. A confirmed cart returns the hub to its base view.
class MyTrucksCustomizePanel : public JovPanel {
public:
    using CompanySubPanel = CameraManager::CompanySubPanel;

    enum class Category { Paint, Rim, Accessory, Bar, BodyKit, WindowTint, Horn, Led, Interior, Vinyl, TuningStance };

    // A category as the base view offers it: its name, whether it needs a pro pack, the camera's view of it,
    // and its button and group on the hub.
    struct CategoryRow {
        Category category;
        std::string_view name;
        bool proPack;
        CompanySubPanel camera;
        engine::Ref<engine::Button> MyTrucksCustomizePanel::*button;
        engine::Ref<engine::PanelGroup> MyTrucksCustomizePanel::*panel;
    };
    static const std::vector<CategoryRow>& Categories();

    static constexpr float kPanelFadeSeconds = 0.2f;
    static constexpr float kPopUpSeconds = 0.4f;
    static constexpr float kMainMenuFadeSeconds = 0.5f;
    static constexpr float kLeavingFocusDistance = 20;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // A category button: nothing without a pro pack where one is needed, else the category's steps.
    void CategoryClick(Category category);
    // Every other view hidden at once, then `group` fading in.
    void ShowPanel(const engine::Ref<engine::PanelGroup>& group);
    // The buy pop-up and its backdrop fade out; the base view, the category groups and the colour picker hide at
    // once.
    void HideAllPanels();
    // Every colour-picker bridge forgets the button it fed.
    void ResetColorPickerPanels();
    // The base view: the cart hidden, the camera on the whole truck, the back button leaving the hub.
    void SetMyTrucksCustomizePanel();
    // The hub shown: the base view, the camera's light off and its depth of field on.
    void ShowMyTrucksCustomizePanel();
    void ShowMyTrucksCustomizeShopPanel(bool shown);
    void ShowMyTrucksCustomizeBuyPopUp();
    // The device back key: the back button's action, while the hub owns the key.
    void BackButtonClick();
    // The back button's press.
    void RunBackAction();
    // Whether the hub's screen is on show.
    bool IsShown() const;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::PanelGroup> customizeShopListPanel;
    engine::Ref<engine::PanelGroup> basePopUpPanel;
    engine::Ref<engine::PanelGroup> buyProductPopUp;
    engine::Ref<engine::Button> paintButton, rimButton, accessoryButton, windowTintButton, interiorButton, barButton,
        bodyKitButton, hornButton, ledButton, vinylButton, tuningStanceButton;
    engine::Ref<engine::PanelGroup> basePanel;
    engine::Ref<engine::PanelGroup> paintPanel, rimsPanel, accessoryPanel, barPanel, bodyKitPanel, windowTintPanel,
        interiorPanel, hornPanel, ledPanel, vinylPanel, tuningStancePanel;
    engine::Ref<engine::GameObject> touchArea;
    engine::Ref<engine::GameObject> interiorTouchArea;
    std::vector<engine::Ref<ColorPickerPanel>> colorPickerPanelList;
    engine::Ref<platform::colorpicker::HSVPicker> colorPicker;

    ENGINE_COPYABLE_DECLARED;

private:
    // Rule A of the categories: back to the base view, the cart hidden.
    static void BackToBaseView();
    // Rule A, then the outside touch area and, where told, the cab's switched.
    void BackToBaseViewWith(bool outsideTouch, std::optional<bool> cabTouch = std::nullopt);
    void LeaveHub();
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }
    void SetTouchAreas(bool outside, bool cab);
    void ShowCart(bool shown);
    void Camera(CompanySubPanel view);
    void SetPaintMode(int mode);
    void ShowColorPicker();
    void OnBarPanelShown();
    MyTrucksCustomizeAccessoryPanel* AccessoryPanel() const;
    void OnBarMountPicked();

    std::function<void()> _backAction;
    EventHooks _hooks;
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
