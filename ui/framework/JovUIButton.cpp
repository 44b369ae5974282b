#include "ui/framework/JovUIButton.h"

#include "core/events/groups/UIMenu.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/framework/CanvasBlockManager.h"
#include "ui/framework/UIManager.h"

namespace Jov {

void JovUIButton::OnPointerDown(engine::PointerData&) {
    if (reset) return;
    reset = true;
    Events::UIMenu::ButtonClick.Call();

    // One half of the bounce lasts as long as the curve. Without a curve there is nothing to play: a tween of
    // no length cannot come back and would leave the button shrunk.
    const engine::Curve* curve = UIManager::Instance ? &UIManager::Instance->animationCurve : nullptr;
    if (!curve || curve->Duration() <= 0) {
        reset = false;
        return;
    }
    const float pressed = kPressedScale;
    engine::Tween::Scale(&transform(), {pressed, pressed, pressed}, curve->Duration())
        .SetEase(*curve)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .OnComplete([self = engine::Ref<JovUIButton>(this)] {
            if (self) self->reset = false;
        });
}

void JovUIButton::OnPointerClick(engine::PointerData& data) {
    if (CanvasBlockManager::instance) CanvasBlockManager::instance->BlockCanvas();
    if (interactable()) engine::Button::OnPointerClick(data);
}

}  // namespace Jov
