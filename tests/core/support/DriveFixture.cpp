/*
 * Builds a signed-in drive session and gives tests short steps to move it along. The constructor
 * installs an inline backend, puts the managers on one root kept across loads, signs a device in
 * and then initialises the gameplay and time managers. Scene loads and spawns are simulated by
 * raising their bus events. Stored data is read back through PlayFabSdk while the runtime is
 * stepped until the answer arrives, and saves are counted from the captured log.
 */
#include "core/support/DriveFixture.h"

#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/CharacterItem.h"
#include "models/json/ModelJson.h"
#include "platform/backend/embedded/EmbeddedBackend.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "truck/VehicleController.h"

namespace drive_testing {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::PlayFabSdk;

DriveFixture::DriveFixture() {
    auto seed = backend_testing::MinimalSeed();
    seed->Reindex();
    // Drops any sign-in the shared client still holds, so the login below starts from a signed-out
    // state.
    PlayFabSdk::Current().ForgetAuthentication();
    // keys and clock are members declared before service_, so they are destroyed only after the
    // fixture has let go of the service.
    service_ = platform::backend::embedded::InstallEmbeddedBackend(
        runtime(), backend_testing::TestServiceOptions(seed, keys, clock),
        platform::backend::embedded::EmbeddedTransport::Mode::Inline);

    engine::GameObject* root = NewObject("GameManager");
    engine::World::KeepAcrossLoads(root);
    backend = root->Add<Jov::PlayFabManager>();
    spawner = root->Add<Jov::SpawnManager>();
    gameplay = root->Add<Jov::GameplayManager>();
    timeManager = root->Add<Jov::TimeManager>();
    cameras = root->Add<Jov::CameraManager>();
    cameras->mainCamera = engine::GameObject::Create("MainCamera", root)->Add<engine::Camera>();
    auto* fade = engine::GameObject::Create("CameraFadePanel", root)->Add<engine::PanelGroup>();
    fade->setOpacity(1);
    cameras->FadePanel = fade;
    // The camera and the fade panel are wired before this first frame, so the managers find them
    // when they start.
    Step();

    platform::backend::LoginWithAndroidDeviceIDRequest login;
    login.AndroidDeviceId = "device-drive";
    login.CreateAccount = true;
    // The callback writes to this local by reference, so the constructor has to wait for it. An
    // error leaves it false, which fails the wait as well.
    bool signedIn = false;
    PlayFabSdk::Current().Call<platform::backend::LoginWithAndroidDeviceIDRequest, platform::backend::LoginResult>(
        "LoginWithAndroidDeviceID", login, [&](const platform::backend::LoginResult&) { signedIn = true; },
        [](const platform::backend::PlayFabError& error) { ADD_FAILURE() << error.Report(); });
    EXPECT_TRUE(StepUntil([&] { return signedIn; }));

    // Initialised after the wait, so a player is signed in for whatever these managers load or
    // save.
    gameplay->Init();
    timeManager->Init();
}

void DriveFixture::StartLoad(Jov::JovSceneType type) { Jov::Events::JovScene::SceneLoadStarted.Call(type, {}); }
void DriveFixture::CompleteLoad(Jov::JovSceneType type) { Jov::Events::JovScene::SceneLoadCompleted.Call(type); }
void DriveFixture::EnterGameScene() {
    // Both events are raised with no frame between them.
    StartLoad(Jov::JovSceneType::GameScene);
    CompleteLoad(Jov::JovSceneType::GameScene);
}

engine::Rigidbody* DriveFixture::SpawnTruck(engine::Vector3 velocity) {
    truckObject = NewObject("Truck");
    auto* body = truckObject->Add<engine::Rigidbody>();
    body->useGravity = false;
    body->kinematic = true;
    body->setVelocity(velocity);
    auto record = std::make_shared<Jov::TruckPool>();
    record->ItemId = "truck_0";
    record->RCC = truckObject->Add<Jov::VehicleController>();
    // Made current before the event goes out, so a handler that asks the spawner instead of
    // reading its argument finds the same truck.
    spawner->currentTruckPool = record;
    Jov::Events::Spawn::GameTruckSpawned.Call(*record);
    return body;
}

void DriveFixture::SpawnCharacter() {
    // Unlike the truck's record, this one is not stored on the spawner and ends with this call, so
    // a handler must not keep its address.
    Jov::CharacterPool record;
    record.ItemId = "character_0";
    record.CP = NewObject("Character")->Add<Jov::CharacterItem>();
    Jov::Events::Spawn::GameCharacterSpawnedDesperaced.Call(record);
}

void DriveFixture::Settle() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
}

std::string DriveFixture::Stored(const std::string& key) {
    platform::backend::GetUserDataRequest request;
    request.Keys = std::vector<std::string>{key};
    std::string value;
    bool done = false;
    PlayFabSdk::Current().Call<platform::backend::GetUserDataRequest, platform::backend::GetUserDataResult>(
        "GetUserData", request,
        [&](const platform::backend::GetUserDataResult& result) {
            if (const auto it = result.Data.find(key); it != result.Data.end()) value = it->second.Value;
            done = true;
        },
        [&](const platform::backend::PlayFabError& error) {
            // done is set on failure too, so the wait ends at once and the caller gets an empty
            // value along with the recorded failure.
            ADD_FAILURE() << error.Report();
            done = true;
        });
    EXPECT_TRUE(StepUntil([&] { return done; }));
    return value;
}

M::ProfileGame DriveFixture::StoredGameProfile() {
    auto read = M::ModelJson::Read<M::ProfileGame>(Stored("GameProfile"));
    // A failed read and a null result both give a default profile, so a test can't tell an absent
    // key from a fresh profile here.
    return read && read.Value() ? *read.Value() : M::ProfileGame{};
}

int DriveFixture::GameProfileSaves(const std::string& label) {
    // The closing bracket is part of the searched text, so a label that merely begins with this
    // one is not counted.
    return log().Count("UpdateGameProfile: (From: " + label + ")");
}

int DriveFixture::TimeProfileSaves() { return log().Count("UpdateTimeProfile: "); }

}  // namespace drive_testing
