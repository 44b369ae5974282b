#include "backend/LoginPanel.h"

#include "core/events/groups/UIInitialize.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"

namespace Jov {

void LoginPanel::OnStarted() {
    JovPanel::OnStarted();
    // The scene hands the buttons over after the panel is added and enabled, so the first listeners go on here.
    AddListeners();
    if (loginApple) loginApple->gameObject().SetActive(false);
    if (loginGoogle) loginGoogle->gameObject().SetActive(true);
    if (loginFacebook) loginFacebook->gameObject().SetActive(false);
}

void LoginPanel::OnEnabled() {
    JovPanel::OnEnabled();
    AddListeners();
}

void LoginPanel::AddListeners() {
    if (_listening) return;
    _listening = loginGoogle || loginApple || loginGuest;
    if (loginGoogle) loginGoogle->onClick.AddListener([] { Events::UIInitialize::LoginWithGoogle.Call(); });
    if (loginApple) loginApple->onClick.AddListener([] { Events::UIInitialize::LoginWithApple.Call(); });
    if (loginGuest)
        loginGuest->onClick.AddListener([] {
            Events::UIInitialize::LoginWithGuest.Call();
            if (GameManager::Instance) GameManager::Instance->MaintenanceCheck();
        });
}

void LoginPanel::OnDisabled() {
    for (engine::Button* button : {loginFacebook.get(), loginGoogle.get(), loginApple.get(), loginGuest.get()})
        if (button) button->onClick.RemoveAllListeners();
    _listening = false;
    JovPanel::OnDisabled();
}

}  // namespace Jov
