#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "world/JovSceneType.h"

namespace engine {
class GameObject;
class PanelGroup;
}  // namespace engine

namespace Jov {

enum class ConnectionStatus : int;

// The full-screen covers above every scene's own screens, kept across scene loads: the start-up loading
// cover, the black cover of scene switches, the no-internet notice and the root the error dialogs appear in.
// It follows the bus only; the menu and game scenes' UI managers lift the covers once their scene is ready.
class UIManagerErrorInfo final : public engine::Component {
public:
    static inline engine::Ref<UIManagerErrorInfo> Instance;

    // The first one is kept across loads; a copy from a reload of the start-up scene switches its object off
    // before anything beneath it starts listening, and removes it.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> LoadingPanel;
    engine::Ref<engine::PanelGroup> FadePanel;
    // The no-internet notice; its retry panel lies beneath it and follows its active flag.
    engine::Ref<engine::GameObject> connectionFailedPanel;
    engine::Ref<engine::PanelGroup> RestartGamePanel;
    engine::Ref<engine::PanelGroup> ErrorRootPanel;
    JovSceneType currentSceneType = JovSceneType::Initialize;

    // Drops the notice at once and fades the error root out.
    void HideAllPanel();
    // Fades the error root in; its fade replaces the fade-out the hide step just started.
    void ShowErrorRootPanel();
    void ShowPanel(const engine::Ref<engine::PanelGroup>& group);
    void CloseLoadingPanel();
    // Black at once, then clear after half a second; in the menu it also brings the music back.
    void CloseFadePanel();

    ENGINE_COPYABLE_DECLARED;

private:
    void OnConnectionStatusChanged(ConnectionStatus status);
    void ShowConnectionNotice(bool show);

    EventHooks _hooks;
};

}  // namespace Jov
