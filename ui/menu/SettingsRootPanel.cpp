/*
 * Drives the settings screen from three sources: menu events that open it or its pop-ups, tab
 * toggles, and the back button or back key. Tabs and pop-ups start from HideAllPanels and then
 * bring their own group in, so the order of the calls decides what stays visible. Leaving saves,
 * resets to the general tab, returns to the menu and only then switches the settings object off.
 */
#include "ui/menu/SettingsRootPanel.h"

#include "core/events/groups/IAP.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Toggle.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SubPanelFade.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

using screen_parts::GroupOf;
using screen_parts::SetActive;

namespace {

// Gives null while no camera manager exists, and the blur switch then does nothing.
engine::Camera* MainCamera() { return CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr; }

// The blur over the menu behind the settings screen.
void SetMainCameraBlur(bool on) {
    engine::Camera* camera = MainCamera();
    if (auto* blur = camera ? camera->gameObject().Get<platform::postfx::Blur>() : nullptr) blur->setEnabled(on);
}

}  // namespace

void SettingsRootPanel::OnEnabled() {
    namespace Menu = Events::UIMenu;
    _hooks.Add(Menu::ShowSettingsPanel, {this, &SettingsRootPanel::ShowSettingsPanel});
    _hooks.Add(Menu::ShowDeleteAccountPopUpPanel, {this, &SettingsRootPanel::ShowDeleteAccountPopUpPanel});
    _hooks.Add(Menu::ShowLegalPopUpPanel, {this, &SettingsRootPanel::ShowLegalPopUpPanel});
    _hooks.Add(Menu::ShowGDPRPopUpPanel, {this, &SettingsRootPanel::ShowGDPRPopUpPanel});
    _hooks.Add(Menu::ShowGDPRChangeSettingsPanel, {this, &SettingsRootPanel::ShowGDPRChangeSettingsPanel});
    _hooks.Add(Events::IAP::IOS_RestoreSuccess, {this, &SettingsRootPanel::ShowRestoreSuccessPanel_IOS});
    _controls.Changed(generalButton, {this, &SettingsRootPanel::OnGeneralButton});
    _controls.Changed(displayButton, {this, &SettingsRootPanel::OnDisplayButton});
    _controls.Changed(soundButton, {this, &SettingsRootPanel::OnSoundButton});
    _controls.Changed(controlButton, {this, &SettingsRootPanel::OnControlButton});
    _controls.Click(backButton, {this, &SettingsRootPanel::OnBackButton});
    // The key is hooked apart from the other events, through the menu manager's own list, and has
    // to be removed separately on disabling.
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &SettingsRootPanel::BackButtonClick});
}

void SettingsRootPanel::OnDisabled() {
    _hooks.RemoveAll();
    _backKey.RemoveAll();
    _controls.RemoveAll();
}

void SettingsRootPanel::OnStarted() {
    _started = true;
    // Hiding here after an early opening would fade out the general tab that ShowSettingsPanel had
    // just brought in.
    if (!_openedBeforeStart) HideAllPanels();
}

void SettingsRootPanel::HideAllPanels() {
    for (const auto* group : {&BasePopUpPanel, &GeneralSettingsPanel, &DisplaySettingsPanel, &SoundSettingsPanel,
                              &ControlSettingsPanel})
        PanelActivator::DeActivePanelWithFade(*group, kFadeSeconds, 0);
    for (const auto* group : {&GDPRPanel, &GDPRChangeSettingsPanel, &LegalPanel, &DeleteAccountPanel})
        PanelActivator::DeActivePopUpWithEffect(*group, kPopUpSeconds, 0);
}

void SettingsRootPanel::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    // The hide-all also starts a fade-out on `group` itself, so the switch that brings it in has
    // to come second.
    HideAllPanels();
    SubPanelFade::Switch(this, group);
}

void SettingsRootPanel::HidePanelWithFade(std::function<void()> onComplete) {
    SubPanelFade::Hide(activeCanvasGroup, std::move(onComplete));
}

void SettingsRootPanel::ShowPopUpPanel(const engine::Ref<engine::PanelGroup>& group) {
    HideAllPanels();
    // Started after the hide-all's fade-out of the same background, so the background ends up shown.
    PanelActivator::ActivePanelWithFade(BasePopUpPanel, kFadeSeconds, 0);
    PanelActivator::ActivePopUpWithEffect(group, kPopUpSeconds, 0);
}

void SettingsRootPanel::ShowSettingsPanel() {
    // Only an opening that comes before OnStarted is noted, since that is the one its hide-all
    // would undo.
    if (!_started) _openedBeforeStart = true;
    if (UIManagerMenu::Instance) PanelActivator::ActivePanel(GroupOf(UIManagerMenu::Instance->settingsPanel));
    SetMainCameraBlur(true);
    HideAllPanels();
    // The general tab is faded in directly and not through SubPanelFade::Switch, so there is no
    // wait for an earlier tab to fade out.
    PanelActivator::ActivePanelWithFade(GeneralSettingsPanel, kFadeSeconds, 0);
    Events::UIMenu::ShowGeneralSettingsPanel.Call();
}

void SettingsRootPanel::ShowRestoreSuccessPanel_IOS() {
    // Nothing is hidden first, so the notice appears over whatever tab or pop-up is open.
    PanelActivator::ActivePanelWithFade(restoreSuccessPopup, kFadeSeconds, 0);
}

void SettingsRootPanel::BackButtonClick() {
    // Firing the button runs the same listeners as a click, so key and button share one way out.
    // The opacity test ignores the key while the screen is fully transparent; a value such as 0.5
    // in the middle of a fade still lets it through.
    if (canvasGroup && canvasGroup->opacity() != 0 && backButton) backButton->Fire();
}

// A tab toggle switched on brings its tab in; one switched off leaves the switch to the toggle going on.
void SettingsRootPanel::SwitchTab(bool on, const engine::Ref<engine::PanelGroup>& tab, Event<>& shown) {
    if (!on) return;
    Events::UIMenu::ButtonClick.Call();
    ShowPanelWithFade(tab);
    // Raised after the switch has been started, and only for the toggle going on, so one change of
    // tab announces one tab.
    shown.Call();
}

void SettingsRootPanel::OnGeneralButton(bool on) {
    SwitchTab(on, GeneralSettingsPanel, Events::UIMenu::ShowGeneralSettingsPanel);
}
void SettingsRootPanel::OnDisplayButton(bool on) {
    SwitchTab(on, DisplaySettingsPanel, Events::UIMenu::ShowDisplaySettingsPanel);
}
void SettingsRootPanel::OnSoundButton(bool on) { SwitchTab(on, SoundSettingsPanel, Events::UIMenu::ShowSoundSettingsPanel); }
void SettingsRootPanel::OnControlButton(bool on) {
    SwitchTab(on, ControlSettingsPanel, Events::UIMenu::ShowControlSettingsPanel);
}

void SettingsRootPanel::OnBackButton() {
    SetMainCameraBlur(false);
    // Saving comes before the settings object is switched off below; a listener that unhooks when
    // disabled, as this class does, would miss the event afterwards.
    Events::UIMenu::SaveSettingsPanel.Call();
    // The screen is left on the general tab, and the toggle is set to match, so that the tab row
    // and the visible tab agree at the next opening.
    ShowPanelWithFade(GeneralSettingsPanel);
    if (generalButton) generalButton->setOn(true);
    ReturnToMenu();
    // Switched off last of the panel work, because ReturnToMenu still passes this panel's group to
    // BackToMainMenu.
    if (UIManagerMenu::Instance) SetActive(UIManagerMenu::Instance->settingsPanel, false);
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->RestoreBackKeyState();
}

void SettingsRootPanel::ReturnToMenu() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    TopBarWithProfilePanel* topBar = TopBarWithProfilePanel::Instance.get();
    const bool toShop =
        UIManagerMenu::BackToMainMenu(menu ? GroupOf(menu->settingsPanel) : nullptr, engine::Ease::Linear);
    // A return to the shop needs no menu manager, only the top bar. Past this line either `toShop`
    // is true or `menu` is set, which is why the bloom call below has no null check.
    if (!toShop && !menu) return;
    if (topBar) topBar->ShowTopBar();
    if (!toShop) menu->BloomEffect();
}

ENGINE_COPYABLE_DEFINE(SettingsRootPanel, JovPanel, backButton, generalButton, displayButton, soundButton, controlButton,
                       GeneralSettingsPanel, DisplaySettingsPanel, SoundSettingsPanel, ControlSettingsPanel,
                       BasePopUpPanel, GDPRPanel, GDPRChangeSettingsPanel, LegalPanel, DeleteAccountPanel,
                       restoreSuccessPopup, activeCanvasGroup);

}  // namespace Jov
