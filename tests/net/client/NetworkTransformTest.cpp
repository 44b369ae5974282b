/*
 * Tests the measures by which NetworkTransform compares states, and when a local player's move is
 * sent with bandwidth saving on. A handler on a static hub counts the sends, and the test compares
 * that count before and after each move or turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkTransform.h"
#include "support/EngineTest.h"

namespace {

namespace Types = TorvenNet::Data::DataTypes;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet::Client::Component::NetworkIdentity;
using TorvenNet::Client::Component::NetworkTransform;

TEST(NetworkTransformMeasures, TheAngleIsADistanceOfXYZAndAnEmptyStateIsTheOriginUnturned) {
    // A half turn about the vertical axis measures exactly 1: not above the default threshold.
    EXPECT_FLOAT_EQ(NetworkTransform::GetAngle(engine::Quaternion::identity(), engine::Quaternion::Euler(0, 180, 0)), 1);
    EXPECT_FLOAT_EQ(NetworkTransform::GetAngle({0, 0, 0, 1}, {0, 0, 0, -1}), 0) << "w is not used";
    EXPECT_FLOAT_EQ(NetworkTransform::GetDistance({1, 2, 3}, {4, 6, 3}), 5);
    struct Case {
        Types::TransformData state;
        bool empty;
    };
    // The time plays no part: 7 still counts as empty. A z of 0.01 or a quarter turn is enough to
    // make a state count.
    const std::vector<Case> cases = {
        {Types::TransformData(), true},
        {Types::TransformData({0, 0, 0}, Types::Quaternion::identity(), 7), true},
        {Types::TransformData({0, 0, 0.01f}, Types::Quaternion::identity(), 0), false},
        {Types::TransformData({0, 0, 0}, {0, 0.7071068f, 0, 0.7071068f}, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(NetworkTransform::IsEmpty(c.state), c.empty) << c.state.ToString();
}

class NetworkTransformTest : public testing_support::EngineTest {
protected:
    NetworkTransformTest() { ClientEventHandler::OnSendTransformData += handler; }
    ~NetworkTransformTest() override { ClientEventHandler::OnSendTransformData -= handler; }

    int sent = 0;
    TorvenNet::Client::Core::EventHandler<NetworkIdentity*>::Handler handler{[this](NetworkIdentity*) { ++sent; }};
};

TEST_F(NetworkTransformTest, WithBandwidthSavingAMoveExactlyAtTheThresholdIsNotSent) {
    engine::GameObject* object = NewObject("Truck");
    auto* sync = object->Add<NetworkTransform>();
    object->Add<NetworkIdentity>()->IsLocalPlayer = true;
    sync->BandwidthSaving = true;
    sync->PositionThreshold = 0.5f;
    sync->Initialize(nullptr);
    StepSeconds(1.1);
    ASSERT_TRUE(sync->BandwidthSaving);
    // Read after 1.1 seconds of steps, so sends made while starting up are left out.
    const int before = sent;
    // A float holds 0.5 exactly, so the distance equals the threshold; a move has to exceed it.
    object->transform().setPosition({0.5f, 0, 0});
    StepSeconds(0.1);
    EXPECT_EQ(sent, before);
    // About 0.51 from the previous spot and 0.72 from the origin, so it is over the threshold
    // measured from either.
    object->transform().setPosition({0.51f, 0, 0.51f});
    StepSeconds(0.1);
    EXPECT_EQ(sent, before + 1);
    // A turn past the rotation threshold is sent from the spot.
    sync->RotationThreshold = 0.1f;
    // 30 degrees measure sin(15°), about 0.26, which is above 0.1.
    object->transform().setRotation(engine::Quaternion::Euler(0, 30, 0));
    StepSeconds(0.1);
    EXPECT_EQ(sent, before + 2);
}

}  // namespace
