#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// Scene data: the pedestrians of a place, listed for the editor.
class CitizenKeeper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> citizens;

    ENGINE_COPYABLE(engine::Component, citizens);
};

}  // namespace Jov
