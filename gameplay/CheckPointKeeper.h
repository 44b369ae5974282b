#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// On an event course's root: its checkpoints in the order they are driven.
class CheckPointKeeper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> checkpoints;

    ENGINE_COPYABLE(engine::Component, checkpoints);
};

}  // namespace Jov
