#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/Template.h"

namespace Jov {

// Tries out template copies: when it starts it makes one copy of its template at the template's own pose, at
// the scene root. A developer aid of the developer test scene.
class TestInstantiate : public engine::Component {
public:
    engine::Ref<engine::Template> garageTemplate;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, garageTemplate);
};

}  // namespace Jov
