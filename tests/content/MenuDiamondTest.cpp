#include "content/scenes/MenuScene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "ui/menu/MoveDiamonds.h"

namespace {

class MenuDiamondTest : public testing_support::EngineTest {};

// The garage's diamond is pressable (a collider on its object) and starts where its own box keeps it, so the
// first frame does not throw it back to the middle.
TEST_F(MenuDiamondTest, TheMenuWorldHoldsADiamondThePlayerCanPressInsideItsBox) {
    LoadScene(content::kMenuScene, content::BuildMenuScene);
    Step(2);
    auto* diamond = engine::World::FindFirst<Jov::MoveDiamonds>();
    ASSERT_NE(diamond, nullptr);
    EXPECT_NE(diamond->gameObject().Get<engine::Collider>(), nullptr);
    const engine::Vector3 start = diamond->transform().position();
    Step();
    const engine::Vector3 after = diamond->transform().position();
    EXPECT_FLOAT_EQ(after.x, start.x);
    EXPECT_FLOAT_EQ(after.y, start.y);
    EXPECT_FLOAT_EQ(after.z, start.z);
}

}  // namespace
