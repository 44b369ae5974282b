#include "presentation/CameraManager.h"

#include "backend/PlayFabManager.h"
#include "engine/tween/Tween.h"

namespace Jov {

void CameraManager::FadeWaitUntilLoad() {
    engine::Ref<engine::PanelGroup> panel = fadePanel;
    if (panel) panel->setBlocksInput(false);
    engine::Tween::Fade(
        panel.get(), [panel] { return panel ? panel->opacity() : 0.f; },
        [panel](float opacity) {
            if (panel) panel->setOpacity(opacity);
        },
        0.f, kFadeSeconds)
        .SetDelay(kFadeDelaySeconds)
        .OnComplete([] {
            if (PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.UpdateGameProfile("InGame");
        });
}

}  // namespace Jov
