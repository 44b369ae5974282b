// The showroom's loading cover on CameraManager: raised as the showroom opens or is left, lifted by the stage.
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PanelGroup.h"
#include "presentation/CameraManager.h"
#include "ui/framework/GroupFade.h"

namespace Jov {

void CameraManager::RaiseLoadingCover(float fadeSeconds) {
    StopRoutine(_coverLift);
    if (!loadingPanel) return;
    loadingPanel->SetActive(true);
    engine::PanelGroup* cover = loadingPanel->Get<engine::PanelGroup>();
    if (!cover) return;
    // A lift already fading must not take the cover down under the one now coming up.
    engine::Tween::Kill(cover);
    if (fadeSeconds <= 0) {
        cover->setOpacity(1);
        return;
    }
    cover->setOpacity(0);
    GroupFade::To(cover, 1, fadeSeconds);
}

void CameraManager::LiftLoadingCover(float waitSeconds, float fadeSeconds) {
    StopRoutine(_coverLift);
    _coverLift = StartRoutine(CoverLift(waitSeconds, fadeSeconds));
}

engine::Routine CameraManager::CoverLift(float waitSeconds, float fadeSeconds) {
    co_await engine::Wait::GameSeconds(waitSeconds);
    if (!loadingPanel) co_return;
    const engine::Ref<engine::GameObject> cover = loadingPanel;
    engine::PanelGroup* group = cover->Get<engine::PanelGroup>();
    if (!group) {
        cover->SetActive(false);
        co_return;
    }
    engine::Tween::Kill(group);
    GroupFade::To(group, 0, fadeSeconds).SetEase(engine::Ease::InCubic).OnComplete([cover] {
        if (cover) cover->SetActive(false);
    });
}

}  // namespace Jov
