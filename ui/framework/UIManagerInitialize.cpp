/*
 * Takes the start-up scene from the splash to the screen that fits the profile state, then from
 * screen to screen as events ask. FirstScreen does not switch panels itself: it waits for the
 * store and the splash, then raises a show event, and the hooks set in OnEnabled turn that into a
 * fade switch. The switches share activeCanvasGroup, which names the group the next one has to
 * hide. SubPanelFade does the fading and reports back when it is done.
 */
#include "ui/framework/UIManagerInitialize.h"

#include <string>
#include <utility>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/managers/GameManager.h"
#include "core/splash/SplashManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/IAPManager.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileState.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void UIManagerInitialize::OnEnabled() {
    _hooks.Add(Events::PlayFab::OnInitialized, {this, &UIManagerInitialize::OnInitialized});
    _hooks.Add(Events::PlayFab::OnInitializedEconomy, {this, &UIManagerInitialize::OnInitializedEconomy});
    _hooks.Add(Events::UIInitialize::ShowPrivacyPanel, {this, &UIManagerInitialize::OnShowPrivacyPanel});
    _hooks.Add(Events::UIInitialize::ShowAgeLimitPanel, {this, &UIManagerInitialize::OnShowAgeLimitPanel});
    _hooks.Add(Events::UIInitialize::ShowAppVersionForcePanel, {this, &UIManagerInitialize::OnShowForceUpdatePanel});
    // The optional and the forced update notice share one handler and so open the same panel.
    _hooks.Add(Events::UIInitialize::ShowAppVersionOptionalPanel, {this, &UIManagerInitialize::OnShowForceUpdatePanel});
    _hooks.Add(Events::UIInitialize::ShowLoginPanel, {this, &UIManagerInitialize::OnShowLoginPanel});
    _hooks.Add(Events::UIInitialize::ShowCreateProfilePanel, {this, &UIManagerInitialize::OnShowCreateProfilePanel});
    // Agreeing to the privacy notice leads straight to the login screen.
    _hooks.Add(Events::UIInitialize::PrivacyPanelAgree, {this, &UIManagerInitialize::OnShowLoginPanel});
    _hooks.Add(Events::UIInitialize::ShowCreateProfileSelectionPanel,
               {this, &UIManagerInitialize::OnShowCreateProfileSelectionPanel});
    _hooks.Add(Events::UIInitialize::ShowFirstGarageMapPanel, {this, &UIManagerInitialize::OnShowFirstGarageMapPanel});
    _hooks.Add(Events::UIInitialize::CreateProfile, {this, &UIManagerInitialize::OnCreateProfile});
}

void UIManagerInitialize::OnDisabled() {
    _hooks.RemoveAll();
}

// The splash is the first screen the player sees.
void UIManagerInitialize::OnStarted() {
    // Set before any switch can run, since a switch hides whatever group this names.
    activeCanvasGroup = SplashPanel;
    PanelActivator::DeActivePanel(activeCanvasGroup.get());
    PanelActivator::ActivePanel(activeCanvasGroup.get());
}

void UIManagerInitialize::ShowPanel(engine::PanelGroup* group) {
    // The old group is hidden before the field is overwritten, as the field is the only record of
    // what is shown.
    PanelActivator::DeActivePanel(activeCanvasGroup.get());
    activeCanvasGroup = group;
    PanelActivator::ActivePanel(group);
}

void UIManagerInitialize::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    // A count and not a flag, because switches can overlap: with two running it stands at 2, and
    // when the first ends it is 1, so SwitchUnderWay stays true until the second ends.
    ++_switchesUnderWay;
    // The component may be destroyed before the fade completes; the Ref is then empty and the
    // callback does nothing.
    const engine::Ref<UIManagerInitialize> self(this);
    SubPanelFade::Switch(this, group, [self] {
        if (self) --self->_switchesUnderWay;
    });
}

// activeCanvasGroup keeps its value, so the next switch starts by hiding the same group once more.
void UIManagerInitialize::HidePanel() { PanelActivator::DeActivePanel(activeCanvasGroup.get()); }

void UIManagerInitialize::HidePanelWithFade(std::function<void()> onComplete) {
    SubPanelFade::Hide(activeCanvasGroup, std::move(onComplete));
}

void UIManagerInitialize::HideAllPanel() {
    // FadePanel is not in the list and stays as it is.
    for (const auto* group : {&LoginPanel, &CreateProfilePanel, &CreateProfileSelectionPanel, &PrivacyPolicyPanel,
                              &AgeLimitPanel, &ForceUpdatePanel, &SplashPanel, &FirstGarageMapPanel})
        PanelActivator::DeActivePanel(group->get());
}

void UIManagerInitialize::OnInitialized(M::ProfileState state) { StartRoutine(FirstScreen(state)); }

// One routine per report: a start without a stored login and a later profile report each end in their own
// switch.
engine::Routine UIManagerInitialize::FirstScreen(M::ProfileState state) {
    if (state == M::ProfileState::None) {
        co_await engine::Wait::GameSeconds(kPrivacyDelaySeconds);
    } else {
        // The store's answer is waited for no longer than the root game manager waits for it: a device whose
        // store fails or never answers must still reach the login and profile-creation screens.
        const double startedAt = engine::Time::realTime();
        co_await engine::Wait::Until([startedAt] {
            // Read anew at each check. With a limit of 10 and a silent store, the wait ends at the
            // first check 10 or more seconds after the start; without a game manager the limit is
            // 0 and the wait ends at once.
            const double timeout = GameManager::Instance ? GameManager::Instance->storeInitializeTimeout : 0;
            // A store that reports itself unavailable counts as an answer too.
            return (IAPManager::Instance &&
                    (IAPManager::Instance->IsInitialized() || IAPManager::Instance->IsUnavailable())) ||
                   engine::Time::realTime() - startedAt >= timeout;
        });
    }
    // Both paths meet here. This wait has no time limit, so no first screen is requested until the
    // splash manager is initialized.
    co_await engine::Wait::Until([] { return SplashManager::Instance && SplashManager::Instance->IsInitialized(); });
    engine::Log::Info(std::string("OnInitialized: ") + std::string(M::ModelEnum::Name(state)));
    switch (state) {
        // Raised as events, so the switch goes through this component's own hooks, which exist
        // only while it is enabled, and other listeners hear it as well.
        case M::ProfileState::None: Events::UIInitialize::ShowPrivacyPanel.Call(); break;
        case M::ProfileState::Login: Events::UIInitialize::ShowLoginPanel.Call(); break;
        case M::ProfileState::Create: Events::UIInitialize::ShowCreateProfilePanel.Call(); break;
        // Any other state requests no screen, which leaves the current one up until some event
        // asks for a switch.
        default: break;
    }
}

ENGINE_COPYABLE_DEFINE(UIManagerInitialize, engine::Component, ForceUpdatePanel, PrivacyPolicyPanel, AgeLimitPanel,
                       LoginPanel, CreateProfilePanel, CreateProfileSelectionPanel, SplashPanel, FirstGarageMapPanel,
                       FadePanel);

}  // namespace Jov
