#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

namespace Jov {

// A dancer starts one of four dances at random.
class DancingGirlsAnimationRandomizer : public engine::Component {
public:
    static constexpr const char* kBlendTreeKey = "Dance";

    engine::Ref<engine::Animator> animator;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, animator);
};

}  // namespace Jov
