#pragma once

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/gameplay/GameplayManager.h"
#include "core/time/TimeManager.h"
#include "engine/CopyFields.h"
#include "engine/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "models/profile/ProfileGame.h"
#include "platform/backend/service/BackendService.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "support/backend/BackendFixture.h"
#include "world/CharacterPool.h"
#include "world/JovSceneType.h"
#include "world/SpawnManager.h"

namespace drive_testing {

// Counts the raises of a bus event without arguments.
template <auto& event>
class Heard : public engine::Component {
public:
    int count = 0;
    void OnEnabled() override { event += {this, &Heard::Note}; }
    void OnDisabled() override { event -= {this, &Heard::Note}; }
    void Note() { ++count; }
    ENGINE_COPYABLE(engine::Component);
};

// A drive as the game scene holds it: the persistent managers it needs (backend client, spawner, gameplay
// manager, game clock, cameras with their fade panel) over an in-memory backend with a signed-in player. The
// scene loads are announced on the bus as the scene loader announces them.
class DriveFixture : public testing_support::EngineTest {
protected:
    using JovSceneType = Jov::JovSceneType;

    DriveFixture();
    // Tests pause the game; the next one starts running.
    ~DriveFixture() override { engine::Time::setTimeScale(1); }

    static void StartLoad(Jov::JovSceneType type);
    static void CompleteLoad(Jov::JovSceneType type);
    // A completed load of the game scene, as when a free drive begins.
    static void EnterGameScene();

    // The player's truck placed by the spawner (its record is the spawner's current one) and announced.
    engine::Rigidbody* SpawnTruck(engine::Vector3 velocity = {});
    void SpawnCharacter();

    // Every backend answer delivered.
    void Settle();
    // The stored text of a player-data key ("" when absent), and the stored game profile.
    std::string Stored(const std::string& key);
    MAVO3::Server::Domain::Models::ProfileGame StoredGameProfile();
    // Saves of the game profile with that label whose answers arrived.
    int GameProfileSaves(const std::string& label);
    int TimeProfileSaves();

    backend_testing::TestClock clock;
    backend_testing::TestKeys keys;
    Jov::PlayFabManager* backend = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::TimeManager* timeManager = nullptr;
    Jov::CameraManager* cameras = nullptr;
    engine::GameObject* truckObject = nullptr;

private:
    std::shared_ptr<platform::backend::service::BackendService> service_;
};

}  // namespace drive_testing
