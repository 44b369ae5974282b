#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class PanelGroup;
class Toggle;
}  // namespace engine

namespace Jov {

// The menu's settings screen: a frame with the general, display, sound and control tabs, a back button, the
// pop-ups over their shared background (delete account, legal notice, the two privacy-consent ones) and the
// purchases-restored notice. The top bar switches the settings object on and raises the opening; the way back
// asks every tab to save its record, then hands the menu back to the main menu, the shop or the screen the
// player came from, and switches the settings object off again.
class SettingsRootPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    // The hide-all of the first frame; an opening that came before it has already hidden everything but the
    // tab it shows.
    void OnStarted() override;

    // Hides everything, fades the shown tab out (at once when none) and then `group` in.
    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    // Fades the shown tab out, then runs `onComplete`.
    void HidePanelWithFade(std::function<void()> onComplete);
    // Hides everything and opens `group` over the pop-up background.
    void ShowPopUpPanel(const engine::Ref<engine::PanelGroup>& group);
    // Fades out the background and the four tabs and closes the four pop-ups; the restored notice stays.
    void HideAllPanels();
    // The back key: runs the back button's click while the screen is visible.
    void BackButtonClick();

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Toggle> generalButton, displayButton, soundButton, controlButton;
    engine::Ref<engine::PanelGroup> GeneralSettingsPanel, DisplaySettingsPanel, SoundSettingsPanel, ControlSettingsPanel;
    engine::Ref<engine::PanelGroup> BasePopUpPanel;
    engine::Ref<engine::PanelGroup> GDPRPanel, GDPRChangeSettingsPanel, LegalPanel, DeleteAccountPanel;
    engine::Ref<engine::PanelGroup> restoreSuccessPopup;
    // The tab the fade switch showed last; kept from one opening to the next.
    engine::Ref<engine::PanelGroup> activeCanvasGroup;

    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kPopUpSeconds = 0.4f;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowSettingsPanel();
    void ShowDeleteAccountPopUpPanel() { ShowPopUpPanel(DeleteAccountPanel); }
    void ShowLegalPopUpPanel() { ShowPopUpPanel(LegalPanel); }
    void ShowGDPRPopUpPanel() { ShowPopUpPanel(GDPRPanel); }
    void ShowGDPRChangeSettingsPanel() { ShowPopUpPanel(GDPRChangeSettingsPanel); }
    void ShowRestoreSuccessPanel_IOS();

    void SwitchTab(bool on, const engine::Ref<engine::PanelGroup>& tab, Event<>& shown);
    void OnGeneralButton(bool on);
    void OnDisplayButton(bool on);
    void OnSoundButton(bool on);
    void OnControlButton(bool on);
    void OnBackButton();
    // The hand-back to the main menu or the screen the player came from, and the back key's memory.
    void ReturnToMenu();

    EventHooks _hooks;
    BackKeyHooks _backKey;
    ControlHooks _controls;
    bool _openedBeforeStart = false;
    bool _started = false;
};

}  // namespace Jov
