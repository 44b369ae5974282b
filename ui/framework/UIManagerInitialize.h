#pragma once

#include <functional>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/SubPanelFade.h"

namespace engine {
class PanelGroup;
}

namespace MAVO3::Server::Domain::Models {
enum class ProfileState : int;
}

namespace Jov {

// The start-up scene's screen switcher: keeps exactly one of the start-up screens shown, decides the first
// one once the backend has signed in and read the profile state, and follows the screens' show events with a
// fade switch. Switches are not queued: one asked for while another runs fades out whatever is shown then.
class UIManagerInitialize final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    // Instant switch: the shown group hides, `group` shows and becomes the shown one. An unset group is skipped.
    void ShowPanel(engine::PanelGroup* group);
    // Fade switch on real time: the shown group fades out, then `group` becomes the shown one and fades in.
    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    void HidePanel();
    void HidePanelWithFade(std::function<void()> onComplete);
    void HideAllPanel();

    // Whether a fade switch has not yet finished fading its screen in; a player's press waits for it.
    bool SwitchUnderWay() const { return _switchesUnderWay > 0; }

    // The screens, set by the scene.
    engine::Ref<engine::PanelGroup> ForceUpdatePanel;
    engine::Ref<engine::PanelGroup> PrivacyPolicyPanel;
    engine::Ref<engine::PanelGroup> AgeLimitPanel;
    engine::Ref<engine::PanelGroup> LoginPanel;
    engine::Ref<engine::PanelGroup> CreateProfilePanel;
    engine::Ref<engine::PanelGroup> CreateProfileSelectionPanel;
    engine::Ref<engine::PanelGroup> SplashPanel;
    engine::Ref<engine::PanelGroup> FirstGarageMapPanel;
    engine::Ref<engine::PanelGroup> FadePanel;
    // The group shown now.
    engine::Ref<engine::PanelGroup> activeCanvasGroup;

    // Game seconds between a start without a stored login and the privacy notice.
    static constexpr double kPrivacyDelaySeconds = 1;
    // Each half of a fade switch, in real seconds.
    static constexpr float kFadeSeconds = SubPanelFade::kFadeSeconds;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnInitialized(MAVO3::Server::Domain::Models::ProfileState state);
    void OnInitializedEconomy() {}
    void OnShowPrivacyPanel() { ShowPanelWithFade(PrivacyPolicyPanel); }
    void OnShowAgeLimitPanel() { ShowPanelWithFade(AgeLimitPanel); }
    void OnShowForceUpdatePanel() { ShowPanelWithFade(ForceUpdatePanel); }
    void OnShowLoginPanel() { ShowPanelWithFade(LoginPanel); }
    void OnShowCreateProfilePanel() { ShowPanelWithFade(CreateProfilePanel); }
    void OnShowCreateProfileSelectionPanel() { ShowPanelWithFade(CreateProfileSelectionPanel); }
    void OnShowFirstGarageMapPanel() { ShowPanelWithFade(FirstGarageMapPanel); }
    void OnCreateProfile() { ShowPanelWithFade(FadePanel); }

    engine::Routine FirstScreen(MAVO3::Server::Domain::Models::ProfileState state);

    int _switchesUnderWay = 0;
    EventHooks _hooks;
};

}  // namespace Jov
