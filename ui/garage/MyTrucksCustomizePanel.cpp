/*
 * Runs the truck customisation screen as a small state machine: a click on a category button looks
 * its row up in one table, swaps the visible group, calls that category's show event and stores a
 * new action for the back button. The open view is not recorded anywhere; what the next back press
 * does depends only on _backAction, so each view change has to set it. Much of the traffic goes
 * through UIMenu events the hub also listens to itself, which means those steps work only between
 * OnEnabled and OnDisabled. Touch areas, cart, camera, light and colour picker are shared by the
 * categories, and the base view puts them back in order.
 */
#include "ui/garage/MyTrucksCustomizePanel.h"

#include <optional>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/colorpicker/HSVPicker.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/CameraPool.h"
#include "presentation/JovCameraType.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/MyTrucksCustomizeAccessoryPanel.h"
#include "ui/garage/MyTrucksCustomizeBarPanel.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "ui/garage/MyTrucksPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/CharacterPool.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace {

namespace Menu = Events::UIMenu;
using Hub = MyTrucksCustomizePanel;
using Csp = CameraManager::CompanySubPanel;
using PaintMode = MyTrucksCustomizePaintPanel::PaintMode;

// BackButtonClick compares the menu's two panel names with this text, and writes it into both to
// keep the key.
constexpr const char* kCustomize = "customize";

// A missing backend counts as owning no pack, so the pack categories stay shut until the inventory
// can be read.
bool OwnsProPack() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend && !backend->pfInventory.inventoryProPackList.empty();
}

engine::Camera* MainCamera() { return CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr; }

// The light is a component on the main camera's own object; without a camera or a light the call
// does nothing.
void SetMainCameraLight(bool on) {
    if (engine::Camera* camera = MainCamera())
        if (auto* light = camera->gameObject().Get<engine::Light>()) light->setEnabled(on);
}

platform::postfx::PostEffect* MainCameraEffect() {
    engine::Camera* camera = MainCamera();
    return camera ? camera->gameObject().Get<platform::postfx::PostEffect>() : nullptr;
}

void SetDepthOfField(bool on) {
    if (auto* effect = MainCameraEffect()) effect->depthOfField = on;
}

// Null until a rim panel has been created and has set itself as Instance; SetRimPanelObject then
// does nothing.
engine::GameObject* RimPanelObject() {
    return MyTrucksCustomizeRimPanel::Instance ? &MyTrucksCustomizeRimPanel::Instance->gameObject() : nullptr;
}

void SetRimPanelObject(bool active) {
    if (engine::GameObject* object = RimPanelObject()) object->SetActive(active);
}

// The picker's parent belongs to the menu manager, not to the hub, so its state outlives a
// category unless the base view switches it off.
void SetColorPickerParent(bool active) {
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) screen_parts::SetActive(menu->colorPickerParent, active);
}

}  // namespace

// One table drives the button hooks, the hiding of groups and the click itself. Button and group
// are member pointers, so a single static table serves any hub through this->*row.button. A new
// category needs a row here and a case in CategoryClick: with no row its button gets no listener,
// and a click by code returns early.
const std::vector<Hub::CategoryRow>& Hub::Categories() {
    static const std::vector<CategoryRow> rows = {
        {Category::Paint, "paint", false, Csp::PAINT, &Hub::paintButton, &Hub::paintPanel},
        {Category::Rim, "rims", false, Csp::RIM, &Hub::rimButton, &Hub::rimsPanel},
        {Category::Accessory, "accessory", true, Csp::ACCESSORY, &Hub::accessoryButton, &Hub::accessoryPanel},
        {Category::Bar, "bull bar", true, Csp::BAR, &Hub::barButton, &Hub::barPanel},
        {Category::BodyKit, "body kit", true, Csp::BODYKIT, &Hub::bodyKitButton, &Hub::bodyKitPanel},
        {Category::WindowTint, "window tint", true, Csp::WINDOW, &Hub::windowTintButton, &Hub::windowTintPanel},
        {Category::Horn, "horn", true, Csp::HORN, &Hub::hornButton, &Hub::hornPanel},
        {Category::Led, "LED", true, Csp::LED, &Hub::ledButton, &Hub::ledPanel},
        {Category::Interior, "interior", true, Csp::INTERIOR, &Hub::interiorButton, &Hub::interiorPanel},
        {Category::Vinyl, "vinyl", true, Csp::VINYL, &Hub::vinylButton, &Hub::vinylPanel},
        {Category::TuningStance, "tuning stance", true, Csp::TUNINGSTANCE, &Hub::tuningStanceButton, &Hub::tuningStancePanel},
    };
    return rows;
}

void Hub::OnCreated() {
    JovPanel::OnCreated();
    screen_parts::SetActive(interiorTouchArea, false);
}

// A scene coming in creates the hub before the objects under it are active, so the bridges among its active
// children are looked for once they all are.
void Hub::OnStarted() {
    // Emptied first, so that references already in the list do not stand beside the ones found
    // now.
    colorPickerPanelList.clear();
    for (ColorPickerPanel* bridge : gameObject().FindAllBelow<ColorPickerPanel>()) colorPickerPanelList.emplace_back(bridge);
}

// Each hook added here is taken off in OnDisabled; otherwise enabling the hub a second time would
// run the handlers twice for one event.
void Hub::OnEnabled() {
    // A change of the customisation inventory leads straight to the base view, also from inside an
    // open category.
    _hooks.Add(Events::PlayFab::OnCustomizeInventoryChanged, {this, &Hub::SetMyTrucksCustomizePanel});
    _hooks.Add(Menu::ShowMyTrucksCustomizePanel, {this, &Hub::ShowMyTrucksCustomizePanel});
    _hooks.Add(Menu::ShowMyTrucksCustomizeShopPanel, {this, &Hub::ShowMyTrucksCustomizeShopPanel});
    _hooks.Add(Menu::ShowMyTrucksCustomizeBuyPopUp, {this, &Hub::ShowMyTrucksCustomizeBuyPopUp});
    _hooks.Add(Menu::ShowMyTrucksCustomizeBarPanel, {this, &Hub::OnBarPanelShown});
    _hooks.Add(Menu::MyTrucksCustomizeBarBullCanvasSelect, {this, &Hub::OnBarMountPicked});
    // The bull-bar button loses what the scene gave it, so its one listener is the hub's.
    if (barButton) barButton->onClick.RemoveAllListeners();
    // The category is captured by value, because the row variable belongs to the loop while the
    // listener lives on after it.
    for (const CategoryRow& row : Categories())
        _controls.Click(this->*row.button,
                        engine::Delegate<>::Linked(this, [this, category = row.category] { CategoryClick(category); }));
    _controls.Click(backButton, {this, &Hub::RunBackAction});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &Hub::BackButtonClick});
}

void Hub::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

// Any opacity above zero counts, so a hub in the middle of a fade is still on show.
bool Hub::IsShown() const { return canvasGroup && canvasGroup->opacity() > 0 && gameObject().activeInHierarchy(); }

// Does nothing until a first view has set an action. Running a copy matters because a category's
// action reaches the base view, which assigns _backAction while the old action is still executing.
void Hub::RunBackAction() {
    // The action may replace itself.
    if (const std::function<void()> action = _backAction) action();
}

void Hub::BackButtonClick() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu || (menu->lastPanel != kCustomize && menu->firstLockedPanel != kCustomize)) return;
    // The key is given up before the action runs, since only the outcome tells who should have it.
    // From the horn category the action returns to the base view, IsShown holds and the hub takes
    // the key again. From the base view LeaveHub has switched the hub's group off, and the key is
    // taken back only if the hub still counts as shown.
    menu->lastPanel = "mainMenu";
    menu->firstLockedPanel.clear();
    RunBackAction();
    // Back inside the hub: it keeps the back key, so the next press takes the next step back and no other
    // screen's handler acts on the hub's screen.
    if (IsShown()) menu->lastPanel = menu->firstLockedPanel = kCustomize;
}

// Hiding comes first because the group may itself be among those hidden; in the reverse order it
// would be switched off right after its fade began.
void Hub::ShowPanel(const engine::Ref<engine::PanelGroup>& group) {
    HideAllPanels();
    PanelActivator::ActivePanelWithFade(group, kPanelFadeSeconds, 0);
}

// The cart list is not among the views hidden here: callers open or close it themselves through
// the shop panel event.
void Hub::HideAllPanels() {
    PanelActivator::DeActivePanelWithFade(basePopUpPanel, kPanelFadeSeconds, 0);
    PanelActivator::DeActivePopUpWithEffect(buyProductPopUp, kPopUpSeconds, 0);
    PanelActivator::DeActivePanel(basePanel);
    for (const CategoryRow& row : Categories()) PanelActivator::DeActivePanel(this->*row.panel);
    if (colorPicker && colorPicker->gameObject().activeInHierarchy())
        PanelActivator::DeActivePanel(engine::Ref<engine::PanelGroup>(colorPicker->gameObject().Get<engine::PanelGroup>()));
}

void Hub::ResetColorPickerPanels() {
    for (const auto& bridge : colorPickerPanelList)
        if (bridge) bridge->ResetSelectionButton();
}

// Puts the shared state back whichever category was open: picker parent off, outside touch area
// on, cab area off. The back action becomes LeaveHub, so a press from here leaves the hub.
void Hub::SetMyTrucksCustomizePanel() {
    screen_parts::SetActive(backButton, true);
    SetColorPickerParent(false);
    Camera(Csp::NONE);
    SetBackAction([this] { LeaveHub(); });
    ShowPanel(basePanel);
    SetTouchAreas(true, false);
    // The bull-bar picker stands in the world beside the truck only while its category is open.
    if (barPanel)
        if (auto* bars = barPanel->gameObject().Get<MyTrucksCustomizeBarPanel>()) bars->HideBarShapes();
    // Called once the base view is set up, so that listeners for the paint and vinyl pages can run
    // on every return to it.
    Menu::SetMyTrucksCustomizePaintPanelAfterIAP.Call();
    Menu::SetMyTrucksCustomizeVinylPanelAfterIAP.Call();
    Menu::ShowMyTrucksCustomizeShopPanel.Call(false);
}

// Runs on each return from a category as well as on entry, and so undoes the light and depth of
// field the accessory category changed. It also switches the rim panel's object on, which the rim
// category's way back has to reverse afterwards.
void Hub::ShowMyTrucksCustomizePanel() {
    SetColorPickerParent(false);
    SetMyTrucksCustomizePanel();
    SetMainCameraLight(false);
    SetDepthOfField(true);
    SetRimPanelObject(true);
}

void Hub::ShowMyTrucksCustomizeShopPanel(bool shown) {
    if (shown) PanelActivator::ActivePanelWithFade(customizeShopListPanel, kPanelFadeSeconds, 0);
    else PanelActivator::DeActivePanelWithFade(customizeShopListPanel, kPanelFadeSeconds, 0);
}

void Hub::ShowMyTrucksCustomizeBuyPopUp() {
    PanelActivator::ActivePanelWithFade(basePopUpPanel, kPanelFadeSeconds, 0);
    PanelActivator::ActivePopUpWithEffect(buyProductPopUp, kPopUpSeconds, 0);
}

// Goes through the events instead of calling the hub, so the other listeners hear the return too.
// Being static, it can be stored as a back action without capturing anything.
void Hub::BackToBaseView() {
    Menu::ShowMyTrucksCustomizePanel.Call();
    Menu::ShowMyTrucksCustomizeShopPanel.Call(false);
}

// The touch areas are set after the return because the base view sets both itself; set earlier,
// these values would be overwritten. Without a value for cabTouch the cab area keeps what the base
// view gave it, which is off.
void Hub::BackToBaseViewWith(bool outsideTouch, std::optional<bool> cabTouch) {
    BackToBaseView();
    screen_parts::SetActive(touchArea, outsideTouch);
    if (cabTouch) screen_parts::SetActive(interiorTouchArea, *cabTouch);
}

void Hub::SetTouchAreas(bool outside, bool cab) {
    screen_parts::SetActive(touchArea, outside);
    screen_parts::SetActive(interiorTouchArea, cab);
}

void Hub::ShowCart(bool shown) { Menu::ShowMyTrucksCustomizeShopPanel.Call(shown); }

void Hub::Camera(Csp view) {
    if (CameraManager* cameras = CameraManager::Instance.get()) cameras->CustomizeSubPanelChange(view);
}

// The mode travels as an int because the hub's header does not include the paint panel that
// declares PaintMode. Callers set it before their show event, so listeners find the new mode
// already in place.
void Hub::SetPaintMode(int mode) {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->myTrucksCustomizePaintPanel)
        menu->myTrucksCustomizePaintPanel->currentPaintMode = static_cast<PaintMode>(mode);
}

void Hub::ShowColorPicker() {
    if (colorPicker) ShowPanel(engine::Ref<engine::PanelGroup>(colorPicker->gameObject().Get<engine::PanelGroup>()));
}

void Hub::CategoryClick(Category category) {
    const auto found = std::find_if(Categories().begin(), Categories().end(),
                                    [category](const CategoryRow& row) { return row.category == category; });
    // A category without a row ends here, and so does a pack category for a player without a pack
    // on the check below. Both returns come before any view, camera or back action is touched.
    if (found == Categories().end()) return;
    const CategoryRow& row = *found;
    if (row.proPack && !OwnsProPack()) return;
    const engine::Ref<engine::PanelGroup>& panel = this->*row.panel;
    // The steps most categories share: their group shown, the outside touch area on, the show event, the cart
    // (not for the stance), the camera, and rule A as the way back.
    const auto open = [&](auto& showEvent, bool cart) {
        ShowPanel(panel);
        screen_parts::SetActive(touchArea, true);
        showEvent.Call();
        if (cart) ShowCart(true);
        Camera(row.camera);
        // The back actions outlive this click, so they may capture only the hub; open holds
        // references to locals and must not be stored.
        SetBackAction(BackToBaseView);
    };
    switch (category) {
        case Category::Paint:
            // Before the show event, so the paint page's preselected button stays the bridges' target.
            ResetColorPickerPanels();
            open(Menu::ShowMyTrucksCustomizePaintPanel, true);
            break;
        case Category::Rim:
            // The rim panel hears its show event only through hooks it adds in its own OnEnabled,
            // so its object is switched on before the event is called.
            SetRimPanelObject(true);
            SetPaintMode(static_cast<int>(PaintMode::Rim));
            SetColorPickerParent(true);
            ShowPanel(panel);
            screen_parts::SetActive(touchArea, false);
            Menu::ShowMyTrucksCustomizeRimPanel.Call();
            ShowCart(true);
            Camera(row.camera);
            ShowColorPicker();
            ResetColorPickerPanels();
            // The order counts: returning to the base view switches the rim panel's object on, so
            // switching it off has to come last.
            SetBackAction([this] {
                BackToBaseViewWith(true);
                SetRimPanelObject(false);
            });
            break;
        case Category::Accessory: {
            // Light on and depth of field off hold for this category only; the way back calls
            // ShowMyTrucksCustomizePanel, which sets both the other way round.
            SetMainCameraLight(true);
            SetDepthOfField(false);
            MyTrucksCustomizeAccessoryPanel* accessories = AccessoryPanel();
            if (accessories && accessories->accessoryContentParent)
                accessories->accessoryContentParent->gameObject().SetActive(false);
            ShowPanel(panel);
            SetTouchAreas(false, true);
            Menu::ShowMyTrucksCustomizeAccessoryPanel.Call();
            ShowCart(true);
            Camera(row.camera);
            // From a slot's list back to the chooser, and from the chooser out of the category.
            SetBackAction([this] {
                // Looked up afresh on each press. When CloseSlotList returns true this action
                // stays in place, so the next press asks again; when it returns false, or there is
                // no panel, the press leads to the base view.
                MyTrucksCustomizeAccessoryPanel* open = AccessoryPanel();
                if (!open || !open->CloseSlotList()) BackToBaseViewWith(true, false);
            });
            break;
        }
        case Category::Bar:
            // Opens with no group of its own: barPanel appears only once a mount is picked, in
            // OnBarMountPicked. The event called below also comes back to the hub, in
            // OnBarPanelShown.
            HideAllPanels();
            screen_parts::SetActive(touchArea, false);
            ShowCart(false);
            Menu::ShowMyTrucksCustomizeBarPanel.Call();
            Camera(row.camera);
            SetBackAction([this] { BackToBaseViewWith(true); });
            break;
        case Category::BodyKit:
            // The hub hides its views and shows no group for the body kit; the rest is left to the
            // listeners of the show event.
            HideAllPanels();
            ShowCart(false);
            Menu::ShowMyTrucksCustomizeBodyKitPanel.Call();
            Camera(row.camera);
            SetBackAction([this] { BackToBaseViewWith(true); });
            break;
        case Category::WindowTint:
            // A tint carries the colour the player picks for it: the picker shows beside the list, as for rims,
            // and the outside touch area, which would lie over it, stays off.
            SetColorPickerParent(true);
            open(Menu::ShowMyTrucksCustomizeWindowTintPanel, true);
            // Has to follow open, which switches this area on. The back action below likewise
            // replaces the one open stored.
            screen_parts::SetActive(touchArea, false);
            ResetColorPickerPanels();
            // Faded in directly, because ShowPanel would first hide the tint list that open has
            // just shown.
            if (colorPicker)
                PanelActivator::ActivePanelWithFade(engine::Ref<engine::PanelGroup>(colorPicker->group()), kPanelFadeSeconds, 0);
            SetBackAction([this] { BackToBaseViewWith(true); });
            break;
        case Category::Horn: open(Menu::ShowMyTrucksCustomizeHornPanel, true); break;
        case Category::Led:
            SetPaintMode(static_cast<int>(PaintMode::Led));
            open(Menu::ShowMyTrucksCustomizeLedPanel, true);
            ResetColorPickerPanels();
            // The parent is switched on before its group is activated, and both after open. The
            // base view's SetColorPickerParent(false) takes it away again on the way back.
            if (UIManagerMenu* menu = UIManagerMenu::Instance.get(); menu && menu->colorPickerParent) {
                menu->colorPickerParent->SetActive(true);
                PanelActivator::ActivePanel(engine::Ref<engine::PanelGroup>(screen_parts::GroupOf(menu->colorPickerParent)));
            }
            break;
        case Category::Interior:
            SetColorPickerParent(true);
            SetPaintMode(static_cast<int>(PaintMode::Interior));
            ShowPanel(panel);
            // The cab's touch area takes over from the outside one here; the back action passes
            // true and false to swap them again.
            SetTouchAreas(false, true);
            Menu::ShowMyTrucksCustomizeInteriorPanel.Call();
            ShowCart(true);
            Camera(row.camera);
            ShowColorPicker();
            ResetColorPickerPanels();
            SetBackAction([this] { BackToBaseViewWith(true, false); });
            break;
        case Category::Vinyl:
            SetPaintMode(static_cast<int>(PaintMode::Vinyl));
            open(Menu::ShowMyTrucksCustomizeVinylPanel, true);
            break;
        // Passing false leaves the cart alone instead of closing it; the base view has already
        // closed it.
        case Category::TuningStance: open(Menu::ShowMyTrucksCustomizeTuningStancePanel, false); break;
    }
}

MyTrucksCustomizeAccessoryPanel* Hub::AccessoryPanel() const {
    return accessoryPanel ? accessoryPanel->gameObject().Get<MyTrucksCustomizeAccessoryPanel>() : nullptr;
}

// Besides the category click, this runs when the back action of a picked mount calls the same
// event, and that is how the back button is pointed at the base view again.
void Hub::OnBarPanelShown() {
    screen_parts::SetActive(touchArea, false);
    SetBackAction([this] { BackToBaseViewWith(true); });
}

void Hub::OnBarMountPicked() {
    ShowPanel(barPanel);
    screen_parts::SetActive(touchArea, false);
    // One step back from a mount's list. With a mount picked, the first press hides the list and
    // calls the bar event, whose handler stores the return to the base view; the second press goes
    // there, and the third leaves the hub.
    SetBackAction([this] {
        HideAllPanels();
        Menu::ShowMyTrucksCustomizeBarPanel.Call();
        Menu::ShowMyTrucksCustomizeShopPanel.Call(false);
    });
}

// Hands the screen, camera and spawner back to the main menu. Each manager is checked separately,
// so a missing one skips its own part and the rest still runs.
void Hub::LeaveHub() {
    PanelActivator::DeActivePanel(canvasGroup);
    MyTrucksPanel::CloseCompanyGarage();
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->MainMenuPanel) {
        // Input is enabled before the fade starts, so the main menu does not wait for full opacity
        // to react.
        menu->MainMenuPanel->setInteractable(true);
        menu->MainMenuPanel->setBlocksInput(true);
        screen_parts::Fade(menu->MainMenuPanel, 1, kMainMenuFadeSeconds);
    }
    if (CameraManager* cameras = CameraManager::Instance.get()) {
        // The type is set before the properties are activated, so that the activation runs with
        // the menu type already in the pool.
        cameras->currentCameraPool->jovCameraType = JovCameraType::CinematicMenu;
        cameras->ActivateCurrentCameraProperties(gameObject().name());
    }
    if (const TopBarWithProfilePanel* bar = TopBarWithProfilePanel::Instance.get(); bar && bar->profileButton)
        bar->profileButton->gameObject().SetActive(true);
    if (SpawnManager* spawner = SpawnManager::Instance.get()) {
        if (const auto& character = spawner->currentCharacterPool; character && character->CP)
            character->CP->gameObject().SetActive(true);
        const PlayFabManager* backend = PlayFabManager::Instance.get();
        const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
        // Set before OnShowMenuTruck, so the spawner holds the profile's selected truck when it is
        // told to show one. With no backend, profile or selected id the text is empty.
        spawner->stii = general ? general->SelectedTruckInstanceId.value_or("") : "";
        spawner->OnShowMenuTruck();
    }
    if (auto* effect = MainCameraEffect()) effect->focusDistance = kLeavingFocusDistance;
    if (menu) {
        menu->lastPanel = "mainMenu";
        // The hub is no longer open under the main menu: a screen closing later must not give it the key back.
        menu->firstLockedPanel.clear();
        screen_parts::SetActive(menu->performanceBarsParent, true);
    }
}

// The listed fields are the hub's public references. _backAction and the hooks are not listed:
// they are bound to the hub that made them, through the captured this.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizePanel, JovPanel, backButton, customizeShopListPanel, basePopUpPanel,
                       buyProductPopUp, paintButton, rimButton, accessoryButton, windowTintButton, interiorButton,
                       barButton, bodyKitButton, hornButton, ledButton, vinylButton, tuningStanceButton, basePanel,
                       paintPanel, rimsPanel, accessoryPanel, barPanel, bodyKitPanel, windowTintPanel, interiorPanel,
                       hornPanel, ledPanel, vinylPanel, tuningStancePanel, touchArea, interiorTouchArea,
                       colorPickerPanelList, colorPicker);

}  // namespace Jov
