#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/ui/Text.h"

namespace Jov {

// The trigger inside a police station: `PoliceDeparmentInfo` shows the station's info board; the player
// leaving hides it and asks the station to close this trigger's door (`PoliceDoorOpenClose` with false).
class PoliceDepartmentInManager : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Text> nameText;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerExit(engine::Collider& other) override;

    void PoliceDeparmentInfo();

    ENGINE_COPYABLE(engine::Component, canvas, nameText);

private:
    EventHooks _hooks;
};

}  // namespace Jov
