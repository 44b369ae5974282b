/*
 * Keeps one set of full-screen covers alive across scene loads and switches them in answer to
 * events. ShowErrorRootPanel and ShowPanel both begin with HideAllPanel, which clears the
 * connection notice and the error root but leaves the loading and fade covers alone. The fade
 * cover goes up when a scene load starts and comes down only through CloseFadePanel, which has to
 * be called from outside this class.
 */
#include "ui/framework/UIManagerErrorInfo.h"

#include "core/events/groups/Connection.h"
#include "core/events/groups/Error.h"
#include "core/events/groups/JovScene.h"
#include "core/splash/ConnectionStatus.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "engine/ui/PanelGroup.h"
#include "presentation/SoundManager.h"
#include "ui/framework/PanelActivator.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {
constexpr float kErrorRootFadeSeconds = 0.2f;
// Passed as both time arguments of the cover's fade, where the error root's fades pass 0 as the
// second.
constexpr float kFadeCoverSeconds = 0.5f;
}  // namespace

void UIManagerErrorInfo::OnCreated() {
    if (Instance && Instance.get() != this) {
        gameObject().SetActive(false);
        engine::World::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::World::KeepAcrossLoads(&gameObject());
}

void UIManagerErrorInfo::OnEnabled() {
    // Only the registered instance listens; a duplicate would answer each event a second time.
    if (Instance.get() != this) return;
    _hooks.Add(Events::Error::HideEventCanvas, {this, &UIManagerErrorInfo::HideAllPanel});
    _hooks.Add(Events::Error::ShowEventRootPanel, {this, &UIManagerErrorInfo::ShowErrorRootPanel});
    _hooks.AddLinked(this, Events::JovScene::SceneLoadStarted, [this] {
        HideAllPanel();
        PanelActivator::ActivePanel(FadePanel);
    });
    // Changes only when a load completes, so during a load it still names the previous scene.
    _hooks.AddLinked(this, Events::JovScene::SceneLoadCompleted, [this](JovSceneType type) { currentSceneType = type; });
    _hooks.Add(Events::Connection::OnConnectionStatusChanged, {this, &UIManagerErrorInfo::OnConnectionStatusChanged});
}

void UIManagerErrorInfo::OnDisabled() { _hooks.RemoveAll(); }

void UIManagerErrorInfo::ShowConnectionNotice(bool show) {
    if (connectionFailedPanel) connectionFailedPanel->SetActive(show);
}

void UIManagerErrorInfo::HideAllPanel() {
    ShowConnectionNotice(false);
    PanelActivator::DeActivePanelWithFade(ErrorRootPanel, kErrorRootFadeSeconds, 0);
}

void UIManagerErrorInfo::ShowErrorRootPanel() {
    HideAllPanel();
    PanelActivator::ActivePanelWithFade(ErrorRootPanel, kErrorRootFadeSeconds, 0);
}

// The group is not remembered, and HideAllPanel covers only the notice and the error root, so
// whoever shows another group here must also hide it.
void UIManagerErrorInfo::ShowPanel(const engine::Ref<engine::PanelGroup>& group) {
    HideAllPanel();
    PanelActivator::ActivePanel(group);
}

void UIManagerErrorInfo::CloseLoadingPanel() { PanelActivator::DeActivePanel(LoadingPanel); }

void UIManagerErrorInfo::CloseFadePanel() {
    // A cover caught partway through an earlier fade is set back to full black first, so the
    // fade-out starts from the same point.
    if (FadePanel) FadePanel->setOpacity(1);
    PanelActivator::DeActivePanelWithFade(FadePanel, kFadeCoverSeconds, kFadeCoverSeconds);
    // Asks the scene manager and not this class's own currentSceneType, which waits for the
    // load-completed event.
    const bool inMenu = JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene;
    if (!inMenu || !SoundManager::Instance) return;
    const engine::Ref<engine::AudioSource>& music = SoundManager::Instance->musicAudioSource;
    // Music that is already playing is left to run on.
    if (music && !music->playing()) music->Play();
}

void UIManagerErrorInfo::OnConnectionStatusChanged(ConnectionStatus status) {
    if (status == ConnectionStatus::NotReachable) {
        ShowConnectionNotice(true);
        return;
    }
    // Any status other than NotReachable lands here: the notice goes and listeners are told
    // Reachable, whatever the exact status was.
    ShowConnectionNotice(false);
    Events::Connection::OnFakeConnectionCheckCompleted.Call(ConnectionStatus::Reachable);
}

ENGINE_COPYABLE_DEFINE(UIManagerErrorInfo, engine::Component, LoadingPanel, FadePanel, connectionFailedPanel, RestartGamePanel, ErrorRootPanel, currentSceneType);

}  // namespace Jov
