/*
 * Checks what an Image keeps: a fill held between 0 and 1, and a sprite pointer that reads null
 * once the sprite is destroyed.
 */
#include <cmath>
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

class WidgetStateTest : public testing_support::EngineTest {};

TEST_F(WidgetStateTest, ImageFillIsClampedAndItsSpriteReadsNoneOnceUnloaded) {
    engine::Image* image = NewObject("bar")->Add<engine::Image>();
    image->setFill(1.4f);
    EXPECT_FLOAT_EQ(image->fill(), 1);
    image->setFill(-1);
    EXPECT_FLOAT_EQ(image->fill(), 0);
    image->setFill(0.4f);
    // A NaN is neither above 1 nor below 0, so the setter has to leave the earlier 0.4 in place.
    image->setFill(std::nanf(""));
    EXPECT_FLOAT_EQ(image->fill(), 0.4f);

    auto sprite = std::make_unique<engine::Sprite>("fuel", nullptr, engine::Rect{0, 0, 8, 8});
    image->setSprite(sprite.get());
    EXPECT_EQ(image->sprite(), sprite.get());
    sprite.reset();
    EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace
