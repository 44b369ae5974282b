#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace testing_support {

// A UI element at an offset from its parent's centre; a picture the pointer hits unless told otherwise.
engine::GameObject* UiElement(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                              engine::Vector2 size, bool picture = true);

// Expects the rectangle within a thousandth of a unit of the expected one on each of its four numbers.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected);

}  // namespace testing_support
