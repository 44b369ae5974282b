/*
 * Converts engine transforms and rotations to their wire types and, for one rotation, back. A
 * child under a moved and turned parent gives different values in world and local space, so a
 * mix-up of the two shows.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "net/data/DataExtensions.h"
#include "support/EngineTest.h"

namespace {

using TorvenNet::Data::DataExtensions;
namespace Types = TorvenNet::Data::DataTypes;

class DataExtensionsTest : public testing_support::EngineTest {};

TEST_F(DataExtensionsTest, TransformsTravelInWorldOrLocalSpace) {
    engine::GameObject* parent = NewObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    engine::GameObject* child = NewObject("child");
    child->SetParent(parent);
    // Local (0, 0, 5) under a parent at x = 10 turned 90 degrees about y ends up 5 units from the
    // parent along the x axis, so the world position cannot equal the local one.
    child->transform().setLocalPosition({0, 0, 5});
    child->transform().setLocalRotation(engine::Quaternion{});

    const Types::TransformData world = DataExtensions::ToTransformData(child->transform(), 7);
    const engine::Vector3 worldPosition = child->transform().position();
    EXPECT_TRUE(world.Position == DataExtensions::ToSVector3(worldPosition));
    EXPECT_TRUE(world.Rotation == DataExtensions::ToSQuaternion(child->transform().rotation()));
    EXPECT_EQ(world.ServerTime, 7);

    const Types::TransformData local = DataExtensions::ToTransformData(child->transform(), engine::Space::Self, 0);
    EXPECT_TRUE(local.Position == (Types::Vector3{0, 0, 5}));
    EXPECT_FALSE(local.Position == world.Position);
    EXPECT_TRUE(local.Rotation == Types::Quaternion::identity());
    const Types::TransformData other = DataExtensions::ToTransformData(child->transform(), engine::Space::World, 0);
    EXPECT_TRUE(other.Position == world.Position);
}

TEST(DataExtensionsRotationTest, ZeroEngineRotationBecomesTheIdentity) {
    // Four zeros describe no rotation, so the conversion sends the identity in their place.
    EXPECT_TRUE(DataExtensions::ToSQuaternion(engine::Quaternion{0, 0, 0, 0}).Equals(Types::Quaternion::identity()));
    // This quaternion is not of unit length; getting 0.5 back in both parts shows that nothing is
    // normalised on the way.
    const engine::Quaternion back = DataExtensions::ToUQuaternion(Types::Quaternion(0, 0.5f, 0, 0.5f));
    EXPECT_EQ(back.y, 0.5f);
    EXPECT_EQ(back.w, 0.5f);
}

}  // namespace
