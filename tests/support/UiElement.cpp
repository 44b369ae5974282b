/*
 * Builds UI elements with a placed and sized rect for tests, and compares rectangles number by
 * number.
 */
#include "support/UiElement.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

engine::GameObject* UiElement(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                              engine::Vector2 size, bool picture) {
    engine::GameObject* element = engine::GameObject::Create(name, parent);
    auto* rect = element->Add<engine::RectTransform>();
    rect->setAnchorOffset(offset);
    rect->setSize(size);
    // The image is optional, so a test can have an element with nothing but a rect.
    if (picture) element->Add<engine::Image>();
    return element;
}

// EXPECT checks don't stop the test, so one call reports each number that is off.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace testing_support
