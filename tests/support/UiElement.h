#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Vector2.h"

namespace testing_support {

// A UI element at an offset from its parent's centre; a picture the pointer hits unless told otherwise.
engine::GameObject* UiElement(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                              engine::Vector2 size, bool picture = true);

}  // namespace testing_support
