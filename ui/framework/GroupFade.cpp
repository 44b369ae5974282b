/*
 * Builds an opacity tween whose getter and setter hold their own copies of the group reference and
 * check it on use; without a group the getter reads 0 and the setter does nothing.
 */
#include "ui/framework/GroupFade.h"

#include "engine/ui/PanelGroup.h"

namespace Jov {

engine::Tween GroupFade::To(const engine::Ref<engine::PanelGroup>& group, float end, float duration) {
    return engine::Tween::Fade(
               group.get(), [group] { return group ? group->opacity() : 0.f; },
               [group](float opacity) {
                   if (group) group->setOpacity(opacity);
               },
               end, duration)
        .SetEase(engine::Ease::Linear);
}

}  // namespace Jov
