/*
 * Connects the pro pack offer's buttons, the back key and two events to their handlers. An offer
 * opened over the main menu writes its own name into the menu's lastPanel; the back key, or a
 * purchase completed in the menu, writes the main menu's name back.
 */
#include "liveops/ProPackPanel.h"

#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "liveops/IAPManager.h"
#include "liveops/MediationManager.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"
#include "world/JovSceneType.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(ProPackPanel, JovPanel, backButton, buyButton);

void ProPackPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowProPackPanel, {this, &ProPackPanel::ShowProPackPanel});
    _hooks.Add(Events::UIMenu::ProPackBought, {this, &ProPackPanel::ProPackBought});
    BindBuyButton();
    _videoButton.Click(backButton, {this, &ProPackPanel::StartVideo});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &ProPackPanel::BackButtonClick});
}

void ProPackPanel::OnDisabled() {
    _hooks.RemoveAll();
    _videoButton.RemoveAll();
    _backKey.RemoveAll();
}

void ProPackPanel::ShowProPackPanel() {
    BindBuyButton();
    // Opened over the main menu (its button, or the offer it makes by itself at entry), the offer takes the
    // back key: on the main menu the key would ask to quit.
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    // Replaces the main menu's name only; when another panel stands in lastPanel, it stays there.
    if (menu && menu->lastPanel == kMainMenuPanel) menu->lastPanel = kProPackPanel;
}

void ProPackPanel::BindBuyButton() {
    _buyButton.RemoveAll();
    _buyButton.Click(buyButton, {this, &ProPackPanel::Buy});
}

void ProPackPanel::Buy() {
    if (IAPManager::Instance) IAPManager::Instance->BuyProPack();
}

void ProPackPanel::StartVideo() {
    if (MediationManager::Instance) MediationManager::Instance->ProPackStartVideo();
}

void ProPackPanel::ProPackBought() {
    // In the game scene the screen switches off its own object and leaves the menu's state alone.
    if (JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene) {
        Close();
        return;
    }
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->proPackPanel) menu->proPackPanel->SetActive(false);
    // Put back only if the offer still holds it, so a purchase that completes over another panel
    // does not take the back key from that panel.
    if (menu && menu->lastPanel == kProPackPanel) menu->lastPanel = kMainMenuPanel;
    Events::UICommon::CloseProPackPanel.Call();
}

void ProPackPanel::BackButtonClick() {
    // The handler stays on the key for as long as the component is enabled, even with the screen
    // faded out, so opacity 0 has to stop it here.
    if (!canvasGroup || canvasGroup->opacity() == 0) return;
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = kMainMenuPanel;
    Close();
}

void ProPackPanel::Close() { gameObject().SetActive(false); }

}  // namespace Jov
