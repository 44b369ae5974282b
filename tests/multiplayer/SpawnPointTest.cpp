// Where the online spawner puts a player: the holder's point for the actor number, never out of range.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "multiplayer/MultiplayerSpawnPointHolder.h"
#include "multiplayer/NetworkSpawnManager.h"
#include "support/EngineTest.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

using engine::Vector3;
using TorvenNet_::MultiplayerSpawnPointHolder;
using TorvenNet_::Management::Spawning::NetworkSpawnManager;

class SpawnPointTest : public testing_support::EngineTest {
protected:
    // A holder whose children are its points, at x = 0, 10, 20 ...
    MultiplayerSpawnPointHolder& Holder(int points) {
        engine::GameObject* root = NewObject("MultiplayerSpawnPointHolder");
        auto* holder = root->Add<MultiplayerSpawnPointHolder>();
        for (int i = 0; i < points; ++i)
            engine::GameObject::Create("Point", root)->transform().setPosition({10.f * static_cast<float>(i), 0, 0});
        holder->OnValidate();
        return *holder;
    }
};

TEST_F(SpawnPointTest, TheActorNumberPicksItsPointModuloTheCountAndNeverBelowZero) {
    Holder(3);
    Step();
    const struct {
        int actor;
        float x;
    } cases[] = {{0, 0}, {2, 20}, {3, 0}, {7, 10}, {-1, 20}, {-3, 0}, {-4, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actor);
        EXPECT_EQ(NetworkSpawnManager::SpawnPointOf(c.actor).position, (Vector3{c.x, 0, 0}));
    }
    EXPECT_FALSE(log().Contains("no online spawn points"));
}

// Without points the player starts at the gameplay screen's truck point, or at the origin without one; the
// lookup never leaves an empty holder behind for a later scene's to defer to.
TEST_F(SpawnPointTest, WithoutPointsTheTruckPointOrTheOriginServesAndItIsLogged) {
    EXPECT_EQ(NetworkSpawnManager::SpawnPointOf(4).position, Vector3::zero());
    EXPECT_EQ(log().Count("SpawnPoint: the scene has no online spawn points; actor 4 starts at the origin"), 1);
    EXPECT_FALSE(MultiplayerSpawnPointHolder::Exists());

    auto* ui = NewObject("UIManagerGamePlay")->Add<Jov::UIManagerGamePlay>();
    engine::GameObject* truckPoint = NewObject("CarSpawnPoint");
    truckPoint->transform().setPosition({5, 0, 7});
    ui->carSpawnPoint = &truckPoint->transform();
    Holder(0);
    Step();
    EXPECT_EQ(NetworkSpawnManager::SpawnPointOf(2).position, (Vector3{5, 0, 7}));
    EXPECT_TRUE(log().Contains("actor 2 starts at the truck spawn point"));
}

// The first holder stays the instance; a later scene's holder neither replaces it nor stays on past its scene.
TEST_F(SpawnPointTest, TheFirstHolderStaysTheInstance) {
    MultiplayerSpawnPointHolder& first = Holder(2);
    Step();
    MultiplayerSpawnPointHolder& second = Holder(5);
    Step();
    EXPECT_EQ(MultiplayerSpawnPointHolder::Instance(), &first);
    EXPECT_TRUE(log().Contains("Multiple instances of the MonoSingleton class"));
    EXPECT_EQ(NetworkSpawnManager::SpawnPointOf(3).position, (Vector3{10, 0, 0}));
    (void)second;
}

}  // namespace
