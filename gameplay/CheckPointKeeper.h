#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// On a street event's course: its checkpoints in driving order; the last one is the finish.
class CheckPointKeeper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> checkpoints;

    ENGINE_COPYABLE(engine::Component, checkpoints);
};

}  // namespace Jov
