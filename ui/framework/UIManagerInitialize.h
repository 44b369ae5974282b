#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class PanelGroup;
}

namespace MAVO3::Server::Domain::Models {
enum class ProfileState : int;
}

namespace Jov {

// The start-up scene's screen switcher: keeps exactly one of the start-up screens shown, decides the first
// one once the backend has signed in and read the profile state, and follows the screens' show events. For
// now every switch is instant; the fades come with the UI framework's panel helpers.
class UIManagerInitialize final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    // Instant switch: the shown group hides, `group` shows and becomes the shown one. An unset group is skipped.
    void ShowPanel(engine::PanelGroup* group);
    void HidePanel();
    void HideAllPanel();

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

private:
    void OnInitialized(MAVO3::Server::Domain::Models::ProfileState state);
    void OnInitializedEconomy() {}
    void OnShowPrivacyPanel() { ShowPanel(PrivacyPolicyPanel.get()); }
    void OnShowAgeLimitPanel() { ShowPanel(AgeLimitPanel.get()); }
    void OnShowForceUpdatePanel() { ShowPanel(ForceUpdatePanel.get()); }
    void OnShowLoginPanel() { ShowPanel(LoginPanel.get()); }
    void OnShowCreateProfilePanel() { ShowPanel(CreateProfilePanel.get()); }
    void OnShowCreateProfileSelectionPanel() { ShowPanel(CreateProfileSelectionPanel.get()); }
    void OnShowFirstGarageMapPanel() { ShowPanel(FirstGarageMapPanel.get()); }
    void OnCreateProfile() { ShowPanel(FadePanel.get()); }

    engine::Routine FirstScreen(MAVO3::Server::Domain::Models::ProfileState state);
};

}  // namespace Jov
