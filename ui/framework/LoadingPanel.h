#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "ui/framework/JovPanel.h"
#include "world/JovSceneType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The loading screen over a scene switch, kept across loads with the persistent UI: shown at once when a load
// starts (and at the few moments that precede one), it reads the load's progress every frame and shows one
// tip. The next scene's UI manager lifts it.
class LoadingPanel final : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // As on the way back from a drive: shown at once, the scene music stopped.
    void OpenLoadingPanel();

    // The readout of a load at `progress`: only its last tenth moves it, from 0 to 100.
    static int Percent(float progress);
    static float Fill(float progress);

    engine::Ref<engine::Text> LoadingText;
    engine::Ref<engine::Image> LoadingImage;
    engine::Ref<engine::Text> AdviseText;

    // Localisation keys of the tips, one drawn per load.
    static constexpr const char* kTipKeys[] = {
        "tip_watch_ad",           "tip_daily_login_reward",   "tip_online_with_friends",    "tip_try_fast_travel",
        "tip_fine_cancel_mission", "tip_big_reward_truckpass", "tip_vip_level_special_reward", "tip_improve_talent",
        "tip_stay_tuned",         "tip_customization_style"};

    ENGINE_COPYABLE_DECLARED;

private:
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnProfileCreated();
    void OnBackToGarageLoading() { ActivePanel(); }
    void OnBackMenuScene() { OpenLoadingPanel(); }

    void ShowProgress(float progress);
    engine::Routine Progress(engine::LoadHandle<engine::SceneInstance> handle);

    engine::RoutineHandle _progress;
    EventHooks _hooks;
};

}  // namespace Jov
