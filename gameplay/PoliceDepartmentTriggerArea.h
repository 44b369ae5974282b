#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/physics/ITriggerHandler.h"

namespace Jov {

// A police station's yard marker: its trigger answers nothing.
class PoliceDepartmentTriggerArea : public engine::Component, public engine::ITriggerHandler {
public:
    void OnTriggerEnter(engine::Collider&) override {}
    void OnTriggerExit(engine::Collider&) override {}

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
