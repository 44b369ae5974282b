/*
 * Drives the gameplay manager through scenes, trucks and time, and checks when it marks and saves
 * the profile, answers the world-ready signal, and holds or releases the truck's body. The fixture
 * adds a counter for the environment event to a driving setup; tests enter a scene, spawn a truck,
 * step the clock and then read the body's flags, the counter and the saves. Order and timing
 * matter: after a world-ready signal, further ones are ignored for about three real seconds, so
 * tests step 3.5 s before they expect the next to be handled.
 */
#include <string>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/support/DriveFixture.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "models/profile/ProfileGame.h"
#include "truck/VehicleController.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

using EnvironmentShown = drive_testing::Heard<Jov::Events::GamePlay::ShowGameplayEnvironment>;

class GameplayManagerTest : public drive_testing::DriveFixture {
protected:
    GameplayManagerTest() { shown = NewObject("Heard")->Add<EnvironmentShown>(); }

    static void WorldReady() { Jov::Events::JovScene::SceneGridCurrentActivated.Call(); }
    // Whether a world-ready signal now is handled: a handled one frees the held truck.
    bool HandledNow(engine::Rigidbody* body) {
        // Freezing the body by hand first means that only the signal can have freed it. The call
        // is not a pure question: the signal it sends can itself set the guard.
        body->kinematic = true;
        WorldReady();
        return !body->kinematic;
    }

    EnvironmentShown* shown = nullptr;
};

struct InGameCase {
    const char* what;
    M::ProfileGameState stored;
    // Saves expected once truck and character are both there but the fade is still running: 1 if
    // the state had to change to InGame, 0 if the profile was already InGame.
    int savesBeforeFade;
};

class GameplayInGameTest : public GameplayManagerTest, public ::testing::WithParamInterface<InGameCase> {};

TEST_P(GameplayInGameTest, TruckAndCharacterMarkTheProfileInGameAndTheFadeSavesItOnceMore) {
    const InGameCase& c = GetParam();
    auto& game = *backend->pfProfile.profileGame;
    game.ProfileGameState = c.stored;
    game.ProfileGameCharacterState = M::ProfileGameCharacterState::InTruck;
    EnterGameScene();
    SpawnTruck();
    ASSERT_TRUE(game.violationCount);
    EXPECT_EQ(gameplay->violationCount, game.violationCount) << "the profile's own record";

    // Without a character the routine waits: nothing is marked, saved or uncovered.
    StepSeconds(3);
    Settle();
    EXPECT_EQ(GameProfileSaves("InGame"), 0);
    EXPECT_EQ(game.ProfileGameState, c.stored);
    EXPECT_EQ(cameras->FadePanel->opacity(), 1.f);

    SpawnCharacter();
    Step();
    EXPECT_EQ(game.ProfileGameState, M::ProfileGameState::InGame);
    // The count doubles as a flag for a new drive: only then does the character go from InTruck to
    // OnWay. A continued drive keeps the state it was stored with.
    EXPECT_EQ(game.ProfileGameCharacterState, c.savesBeforeFade ? M::ProfileGameCharacterState::OnWay
                                                                  : M::ProfileGameCharacterState::InTruck);
    Settle();
    EXPECT_EQ(GameProfileSaves("InGame"), c.savesBeforeFade);
    EXPECT_GT(cameras->FadePanel->opacity(), 0.f) << "still covered before the fade's end";

    // Runs past the end of the fade, which brings one more save in either case: 2 in all for the
    // new drive, 1 for the continued one.
    StepSeconds(1.1);
    Settle();
    EXPECT_EQ(GameProfileSaves("InGame"), c.savesBeforeFade + 1) << "the fade's save";
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f);
    EXPECT_FALSE(cameras->FadePanel->blocksInput());
    // Read back from the store, because the object in memory would look right even if the last
    // save had not carried the change.
    const M::ProfileGame stored = StoredGameProfile();
    EXPECT_EQ(stored.ProfileGameState, M::ProfileGameState::InGame);
    EXPECT_EQ(stored.ProfileGameCharacterState, game.ProfileGameCharacterState);
}

// The last argument turns `what` into the test name's suffix, so each must be unique and free of
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Drives, GameplayInGameTest,
                         ::testing::Values(InGameCase{"NewDrive", M::ProfileGameState::Selected, 1},
                                           InGameCase{"ContinuedAfterARestart", M::ProfileGameState::InGame, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// A top-level load removes the truck the spawner held, so each game scene gets its own, as the game scene's
// spawn brings it.
TEST_F(GameplayManagerTest, AWorldReadySignalIsHandledOnceInThreeRealSecondsAlsoWhilePaused) {
    // Scale 0 is a paused game. A guard measured in game time would never run out there, and the
    // check at 3.5 s would fail.
    for (const double scale : {1.0, 0.0}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        // Lets the guard left by the previous pass run out.
        StepSeconds(3.5);
        engine::Time::setTimeScale(scale);
        EnterGameScene();
        engine::Rigidbody* body = SpawnTruck();
        // The counter runs on through both passes, so each compares with its own starting value.
        const int shownBefore = shown->count;
        Step();
        EXPECT_TRUE(HandledNow(body));
        EXPECT_EQ(shown->count, shownBefore + 1);
        StepSeconds(1);
        EXPECT_TRUE(gameplay->_isSceneGridCurrentActivated());
        EXPECT_FALSE(HandledNow(body)) << "1 s later";
        // This makes 3.5 s since the handled signal but only 2.5 s since the refused one, so a
        // refused signal must not start the guard anew.
        StepSeconds(2.5);
        EXPECT_TRUE(HandledNow(body)) << "3.5 s after the first";
        EXPECT_EQ(shown->count, shownBefore + 1) << "once per game scene";
    }
}

TEST_F(GameplayManagerTest, OutsideTheGameSceneASignalOnlyArmsTheGuard) {
    engine::Rigidbody* body = nullptr;
    struct Case {
        const char* what;
        void (*before)();
    };
    for (const Case& c : {Case{"in the menu", [] { CompleteLoad(JovSceneType::MenuScene); }},
                          Case{"in a game scene still loading", [] { StartLoad(JovSceneType::GameScene); }}}) {
        SCOPED_TRACE(c.what);
        // Lets the guard of the previous case expire, so that the refusal below is due to the
        // scene and not to the guard.
        StepSeconds(3.5);
        c.before();
        body = SpawnTruck();
        EXPECT_FALSE(HandledNow(body));
        EXPECT_EQ(shown->count, 0);
        StepSeconds(1);
        CompleteLoad(JovSceneType::GameScene);
        EXPECT_FALSE(HandledNow(body)) << "within the guard the menu's signal set";
        // Again 3.5 s after the signal that set the guard, counted from before the game scene had
        // finished loading.
        StepSeconds(2.5);
        EXPECT_TRUE(HandledNow(body));
        EXPECT_EQ(shown->count, 1);
        // The checks above compare with fixed values, so the next case needs the counter back at
        // zero.
        shown->count = 0;
    }
}

// Every top-level load kills the tweens and delayed calls; the guard must still end.
TEST_F(GameplayManagerTest, KillingEveryTweenDoesNotLeaveTheGuardSet) {
    EnterGameScene();
    engine::Rigidbody* body = SpawnTruck();
    EXPECT_TRUE(HandledNow(body));
    StepSeconds(1);
    // Falls inside the guard's time. If a tween or delayed call were what ended the guard, it
    // would be lost here and the signal at 3.5 s would be refused.
    engine::Tween::KillAll();
    StepSeconds(2.5);
    EXPECT_TRUE(HandledNow(body));
}

TEST_F(GameplayManagerTest, ASecondFreezeKeepsTheFirstVelocityForTheRelease) {
    const engine::Vector3 motion{4, 0, 0};
    engine::Rigidbody* body = SpawnTruck(motion);
    // A spawned truck arrives held, so it has to be let go before it can have a motion worth
    // keeping.
    body->kinematic = false;
    Step();
    gameplay->FreezeTruck();  // a rest area
    Step();
    // The truck already stands still here. Storing its velocity again would replace 4 with 0, and
    // the release would leave it standing.
    gameplay->FreezeTruck();  // the pause inside it
    const float heldAt = body->position().x;
    StepSeconds(0.5);
    EXPECT_TRUE(body->kinematic);
    EXPECT_EQ(body->constraints, engine::kFreezeAll);
    EXPECT_EQ(body->position().x, heldAt);

    gameplay->ClearFreezeTruck();
    EXPECT_FALSE(body->kinematic);
    EXPECT_EQ(body->constraints, engine::kFreezeNone);
    EXPECT_EQ(body->velocity().x, motion.x);
    StepSeconds(0.5);
    // Half a second at 4 units per second is 2 units; 1.5 leaves room for the stepping.
    EXPECT_GT(body->position().x, heldAt + 1.5f) << "it drives on";
}

TEST_F(GameplayManagerTest, AFreezeWithoutATruckOfItsOwnTakesTheSpawnersAndWithoutAnyDoesNothing) {
    // Neither the manager nor the spawner has a truck yet, so both calls have to return without
    // touching a body.
    gameplay->FreezeTruck();
    gameplay->ClearFreezeTruck();
    EXPECT_FALSE(gameplay->currentTruck);

    engine::GameObject* truck = NewObject("SpawnedTruck");
    auto* body = truck->Add<engine::Rigidbody>();
    auto record = std::make_shared<Jov::TruckPool>();
    record->RCC = truck->Add<Jov::VehicleController>();
    // Only the spawner knows this truck. The manager has to fetch it during the freeze and keep it
    // as its own.
    spawner->currentTruckPool = record;
    gameplay->FreezeTruck();
    EXPECT_EQ(gameplay->currentTruck, record);
    EXPECT_TRUE(body->kinematic);
}

TEST_F(GameplayManagerTest, TheDelayedKinematicSwitchWaitsRealTimeAndLeavesADestroyedTruckAlone) {
    engine::Rigidbody* body = SpawnTruck();
    engine::Time::setTimeScale(0);
    // The delay is in milliseconds: still held after 0.2 s, free after 0.3 s, although the time
    // scale is 0.
    gameplay->SetKinematic(*spawner->currentTruckPool, false, 250).Forget();
    StepSeconds(0.2);
    EXPECT_TRUE(body->kinematic);
    StepSeconds(0.1);
    EXPECT_FALSE(body->kinematic);

    SpawnTruck();
    gameplay->SetKinematic(*spawner->currentTruckPool, false, 250).Forget();
    // Destroyed while the switch is pending. The pool record lives on with an empty RCC, which the
    // delayed step has to notice before it uses the body.
    engine::World::Destroy(truckObject);
    StepSeconds(0.5);
    EXPECT_FALSE(spawner->currentTruckPool->RCC);
    EXPECT_EQ(log().Count("", engine::LogType::Error), 0);
}

TEST_F(GameplayManagerTest, ThePaintCounterStartsAtZero) {
    // The first call stores 0 and each later one adds 1. The default of -1 tells a stored zero
    // from nothing stored.
    for (const int expected : {0, 1, 2}) {
        gameplay->SetPaintCount("truck-instance-7");
        EXPECT_EQ(engine::Prefs::GetInt("truck-instance-7", -1), expected);
    }
}

}  // namespace
