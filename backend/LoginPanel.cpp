#include "backend/LoginPanel.h"

#include "core/events/groups/UIInitialize.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "liveops/AnalyticController.h"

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
    _controls.Click(loginGoogle, {this, &LoginPanel::OnLoginGoogle});
    _controls.Click(loginApple, {this, &LoginPanel::OnLoginApple});
    _controls.Click(loginGuest, {this, &LoginPanel::OnLoginGuest});
}

// The sign-up kind is sent before the sign-in starts, so a sign-in that ends the run is still counted.
void LoginPanel::OnLoginGoogle() {
    if (AnalyticController::Instance) AnalyticController::Instance->SendLoginType("Google");
    Events::UIInitialize::LoginWithGoogle.Call();
}

void LoginPanel::OnLoginApple() {
    if (AnalyticController::Instance) AnalyticController::Instance->SendLoginType("Apple");
    Events::UIInitialize::LoginWithApple.Call();
}

void LoginPanel::OnLoginGuest() {
    if (AnalyticController::Instance) AnalyticController::Instance->SendLoginType("Guest");
    Events::UIInitialize::LoginWithGuest.Call();
    if (GameManager::Instance) GameManager::Instance->MaintenanceCheck();
}

void LoginPanel::OnDisabled() {
    _controls.RemoveAll();
    _listening = false;
    JovPanel::OnDisabled();
}

}  // namespace Jov
