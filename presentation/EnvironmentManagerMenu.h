#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The menu scene's environment. For now it knows the menu truck it is set around; the lighting and sky of
// the menu come with the presentation layer.
class EnvironmentManagerMenu : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManagerMenu> Instance;

    void OnCreated() override { Instance = this; }

    // The menu truck's root; none until the first menu truck stands.
    engine::Ref<engine::Transform> truckTransform;

    ENGINE_COPYABLE(engine::Component, truckTransform);
};

}  // namespace Jov
