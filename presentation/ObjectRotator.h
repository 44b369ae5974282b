#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"

namespace Jov {

// Turns a preview object about its up axis while the pointer is held and dragged sideways.
class ObjectRotator : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetObject;
    float rotationSpeed = 10;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, targetObject, rotationSpeed);

private:
    engine::Vector2 _lastPointer;
};

}  // namespace Jov
