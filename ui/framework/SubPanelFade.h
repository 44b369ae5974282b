#pragma once

#include <functional>
#include <utility>

#include "engine/Ref.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

// The switch between the screens or sub-panels one owner shows one at a time: the shown group fades out, then
// the next becomes the shown one and fades in, and `onShown` runs once it is in. The owner keeps the shown
// group in its `activeCanvasGroup`; an owner destroyed half-way ends the switch.
class SubPanelFade {
public:
    static constexpr float kFadeSeconds = 0.2f;

    SubPanelFade() = delete;

    template <class Owner>
    static void Switch(Owner* owner, const engine::Ref<engine::PanelGroup>& group,
                       std::function<void()> onShown = {}) {
        const engine::Ref<Owner> self(owner);
        PanelActivator::DeActivePanelWithFade(
            owner->activeCanvasGroup, kFadeSeconds, 0, [self, group, onShown = std::move(onShown)] {
                if (!self) return;
                self->activeCanvasGroup = group;
                PanelActivator::ActivePanelWithFade(group, kFadeSeconds, 0, onShown);
            });
    }

    static void Hide(const engine::Ref<engine::PanelGroup>& shown, std::function<void()> onComplete) {
        PanelActivator::DeActivePanelWithFade(shown, kFadeSeconds, 0, std::move(onComplete));
    }
};

}  // namespace Jov
