#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace engine {
class Transform;
}

namespace Jov {

// A police station: `PoliceDoorOpenClose(door, open)` shows the named door object or hides it.
class PoliceDepartmentManager : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void PoliceDoorOpenClose(engine::Transform* door, bool open);

    ENGINE_COPYABLE(engine::Component);

private:
    EventHooks _hooks;
};

}  // namespace Jov
