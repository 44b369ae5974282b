#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The rest area's sign: hidden while the truck stands inside the area, shown again once it leaves.
class RestAreaIcon : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::GameObject> restIcon;

    ENGINE_COPYABLE(engine::Component, restIcon);

private:
    void OnEnteredRest();
    void OnExitedRest();
    EventHooks _hooks;
};

}  // namespace Jov
