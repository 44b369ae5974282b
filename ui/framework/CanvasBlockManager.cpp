/*
 * Starts with the blocking panel hidden, then shows it for each block and schedules the hide.
 */
#include "ui/framework/CanvasBlockManager.h"

#include "engine/tween/Tween.h"

namespace Jov {

void CanvasBlockManager::OnCreated() {
    if (!instance) instance = this;
    DisableBlockPanel();
}

void CanvasBlockManager::BlockCanvas(float duration) {
    EnableBlockPanel();
    // The callback holds a Ref, so a manager destroyed during the wait is left alone.
    engine::Tween::DelayedCall(
        duration,
        [self = engine::Ref<CanvasBlockManager>(this)] {
            if (self) self->DisableBlockPanel();
        },
        true);
}

void CanvasBlockManager::EnableBlockPanel() {
    if (_blockPanel) _blockPanel->SetActive(true);
}

void CanvasBlockManager::DisableBlockPanel() {
    if (_blockPanel) _blockPanel->SetActive(false);
}

}  // namespace Jov
