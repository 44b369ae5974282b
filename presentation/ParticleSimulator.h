#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/ParticleSystem.h"

namespace Jov {

// Walks its particle systems every frame, leaving `i` at their count; it changes nothing else.
class ParticleSimulator : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ps;
    int i = 0;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, ps, i);
};

}  // namespace Jov
