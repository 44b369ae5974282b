#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// An animation-rigging layer over the animator: how much its constraints pose the character (0 not at all, 1
// fully) and the transforms they pull towards. Only the state is kept; nothing is posed.
class Rig : public Component {
public:
    float weight() const { return weight_; }
    // Clamped to 0..1.
    void setWeight(float weight);
    // A game-time tween of the weight, ending quietly if the rig goes; Tween::Kill(rig) stops it.
    Tween WeightTo(float end, float duration);

    std::vector<Ref<Transform>> constraintTargets;

private:
    float weight_ = 1;

public:
    ENGINE_COPYABLE(Component, weight_, constraintTargets);
};

}  // namespace engine
