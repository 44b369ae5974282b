#pragma once

#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The opacity tween under every faded show and hide of a screen: linear, on game time, from the opacity the
// group has once the tween starts. It ends quietly, without completing, once the group is destroyed, so a
// completion step never reaches a screen that is gone.
class GroupFade {
public:
    static engine::Tween To(const engine::Ref<engine::PanelGroup>& group, float end, float duration);
};

}  // namespace Jov
