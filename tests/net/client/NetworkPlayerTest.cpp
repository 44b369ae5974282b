/*
 * Tests how an arriving entity state passes from a NetworkPlayer to its linked NetworkIdentity and
 * on into the queue of the transform component on the same object. MovingTransform stands in for a
 * real replication: it counts phase calls and moves its object to the oldest queued state. Other
 * tests cover the removal of a player's objects and the time between linking a component and
 * initialising it, when a state must not move anything.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/client/component/NetworkTransformBase.h"
#include "support/EngineTest.h"

namespace {

namespace Wire = TorvenNet::Data::DataTypes;
using namespace TorvenNet::Client::Component;

// A transform replication that moves its target to the oldest waiting state in its phase.
class MovingTransform : public NetworkTransformBase {
public:
    // Each update phase below adds one, RemotePlayerFixedUpdate by way of ApplyTransform.
    int calls = 0;
    void LocalPlayerInitialize(engine::Transform* target) override { Ready(target); }
    void RemotePlayerInitialize(engine::Transform* target) override { Ready(target); }
    void LocalPlayerUpdate() override { ++calls; }
    void LocalPlayerFixedUpdate() override { ++calls; }
    void LocalPlayerLateUpdate() override { ++calls; }
    void RemotePlayerUpdate() override { ++calls; }
    void RemotePlayerFixedUpdate() override { ApplyTransform(); }
    void RemotePlayerLateUpdate() override { ++calls; }
    void ApplyTransform() override {
        ++calls;
        // The call is counted even when nothing waits. One state is used per call, and p refers
        // into the queue, so the pop has to come after the position is set.
        if (DataQueue.empty()) return;
        const auto& p = DataQueue.front().Position;
        transform().setPosition({p.X, p.Y, p.Z});
        DataQueue.pop_front();
    }
    void SendTransform() override {}

private:
    // A null target is stored as it is, which does no harm here: ApplyTransform moves the
    // component's own transform and does not read TargetTransform.
    void Ready(engine::Transform* target) {
        TargetTransform = target;
        IsInitialized = true;
    }
};

class NetworkPlayerTest : public testing_support::EngineTest {
protected:
    // A remote truck: the transform component first, so the identity finds it when it is created.
    NetworkIdentity* Truck(MovingTransform** moving = nullptr) {
        engine::GameObject* object = NewObject("Truck");
        auto* transform = object->Add<MovingTransform>();
        if (moving) *moving = transform;
        return object->Add<NetworkIdentity>();
    }
    static Wire::NetworkEntityData State(int connectionId, Wire::EntityDataType kind) {
        return Wire::NetworkEntityData(connectionId, 1, kind, Wire::TransformData({4, 5, 6}, {0, 0, 0, 1}, 0));
    }
};

TEST_F(NetworkPlayerTest, AStateReachesOnlyTheLinkedIdentityOfItsKindAndItsOwnConnection) {
    NetworkPlayer player(7, "PF-7", "Blake", 1);
    MovingTransform* moving = nullptr;
    NetworkIdentity* truck = Truck(&moving);

    // The connection id is right, but no identity is linked, so the state goes nowhere.
    player.UpdateData(State(7, Wire::EntityDataType::Car));
    EXPECT_TRUE(moving->DataQueue.empty()) << "not linked yet";
    player.CarIdentity = truck;
    struct Case {
        int connectionId;
        Wire::EntityDataType kind;
        std::size_t queued;
    };
    // Just the last row gets through: 8 is another connection, no character is linked, and Empty
    // matches no linked identity. The queue is emptied for each row, so its size shows that state
    // alone.
    for (const Case& c : {Case{8, Wire::EntityDataType::Car, 0}, Case{7, Wire::EntityDataType::Character, 0},
                          Case{7, Wire::EntityDataType::Empty, 0}, Case{7, Wire::EntityDataType::Car, 1}}) {
        moving->DataQueue.clear();
        player.UpdateData(State(c.connectionId, c.kind));
        EXPECT_EQ(moving->DataQueue.size(), c.queued) << c.connectionId << " " << static_cast<int>(c.kind);
    }
    EXPECT_EQ(truck->EntityData.ConnectionId, 7);
}

TEST_F(NetworkPlayerTest, DestroyRemovesThePlayersObjectsOnceAndDisposeLeavesThem) {
    NetworkPlayer kept(3, "PF-3", "Alex", 0);
    kept.CarIdentity = Truck();
    // Taken while the identity is still linked; later the ref tells whether the object exists.
    engine::Ref<engine::GameObject> keptTruck = &kept.CarIdentity->gameObject();
    kept.Dispose();
    NetworkPlayer gone(4, "PF-4", "Blake", 1);
    gone.CarIdentity = Truck();
    gone.CharacterIdentity = Truck();
    engine::Ref<engine::GameObject> goneTruck = &gone.CarIdentity->gameObject();
    engine::Ref<engine::GameObject> goneCharacter = &gone.CharacterIdentity->gameObject();
    gone.Destroy();
    gone.Destroy();
    // The refs are read after a step, so Destroy need not remove the objects within the call.
    Step();
    EXPECT_TRUE(keptTruck);
    EXPECT_FALSE(goneTruck);
    EXPECT_FALSE(goneCharacter);
    EXPECT_TRUE(gone.IsDisposed() && !gone.ClientData && !gone.CarIdentity);
    // ClientData and CarIdentity are already null here, so a late state has to be ignored.
    gone.UpdateData(State(4, Wire::EntityDataType::Car));
}

// The spawner links the identity before it says which side it is and before naming the target.
TEST_F(NetworkPlayerTest, AComponentLinkedButNotInitialisedLeavesItsObjectWhereItIs) {
    MovingTransform* moving = nullptr;
    NetworkIdentity* truck = Truck(&moving);
    moving->Identity = truck;
    truck->ApplyTransform(State(0, Wire::EntityDataType::Car));
    Step(10);
    // Neither the waiting state nor ten steps may run a phase before Initialize.
    EXPECT_EQ(moving->calls, 0);
    EXPECT_EQ(moving->transform().position().x, 0.f);

    moving->Initialize(nullptr);
    EXPECT_TRUE(moving->DataQueue.empty()) << "what came before is dropped";
    truck->ApplyTransform(State(0, Wire::EntityDataType::Car));
    Step(10);
    EXPECT_EQ(moving->transform().position().x, 4.f);
    moving->SyncUpdateType = UpdateType::AfterFrame;
    const int before = moving->calls;
    Step();
    EXPECT_EQ(moving->calls, before + 1) << "only the after-frame work";
}

}  // namespace
