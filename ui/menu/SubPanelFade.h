#pragma once

#include <functional>
#include <utility>

#include "engine/Ref.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

// The switch between the sub-panels of one screen: the shown group fades out, then the next fades in and
// becomes the shown one. The owner keeps the shown group in its `activeCanvasGroup`.
class SubPanelFade {
public:
    static constexpr float kFadeSeconds = 0.2f;

    SubPanelFade() = delete;

    template <class Owner>
    static void Switch(Owner* owner, const engine::Ref<engine::PanelGroup>& group) {
        const engine::Ref<Owner> self(owner);
        PanelActivator::DeActivePanelWithFade(owner->activeCanvasGroup, kFadeSeconds, 0, [self, group] {
            if (!self) return;
            self->activeCanvasGroup = group;
            PanelActivator::ActivePanelWithFade(group, kFadeSeconds, 0);
        });
    }

    static void Hide(const engine::Ref<engine::PanelGroup>& shown, std::function<void()> onComplete) {
        PanelActivator::DeActivePanelWithFade(shown, kFadeSeconds, 0, std::move(onComplete));
    }
};

}  // namespace Jov
