#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// The garage objects a trigger could show and hide. Showing and hiding them is left undone: the garages stay
// as the scene has them.
class GarageShowHideTrigger : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> garage;

    void SetActive(bool /*active*/) {}

    ENGINE_COPYABLE(engine::Component, garage);
};

}  // namespace Jov
