#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/TruckFixture.h"
#include "truck/BubbleForWash.h"
#include "truck/CarCollision.h"
#include "truck/TruckWashStation.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;

constexpr const char* kFoamPath = "WashTest/Foam";
constexpr const char* kWaterPath = "WashTest/Water";
// The rinse lasts 0.004 s per bubble, so the expected times are computed from this count. The
// expected hiding order {2, 1, 0} is written out for three and has to change with it.
constexpr int kBubbles = 3;

// When each wash step was seen, in game seconds.
class WashLog : public engine::Component {
public:
    std::vector<double> washed;
    void OnEnabled() override {
        // The lambda holds this log's own pointer while the event outlives it, so the subscription
        // lasts only from OnEnabled to OnDisabled. Without the removal, a later wash would call
        // into a log that may be gone.
        hooks_.AddLinked(this, Jov::Events::GamePlay::Washed, [this] { washed.push_back(engine::Time::gameTime()); });
    }
    void OnDisabled() override { hooks_.RemoveAll(); }

private:
    Jov::EventHooks hooks_;
};

// A parked player truck with its hub in the game scene, the managers a wash asks, and an environment whose
// foam has one nozzle pointing down from the gantry.
class TruckWashTest : public truck_test::TruckFixture {
protected:
    TruckWashTest() {
        // With integration off, the parked truck is not carried away by physics during the long
        // waits. That is also why the station is brought to the truck and not the other way round.
        engine::Physics::Test::SetIntegration(false);
        engine::BuiltIn::RegisterTemplate(kFoamPath, [] {
            GameObject* foam = GameObject::Create("Foam");
            auto* bubbles = foam->Add<Jov::BubbleForWash>();
            bubbles->bubbleParticles = GameObject::Create("FoamParticles", foam);
            bubbles->raycastPoints.push_back(&GameObject::Create("Nozzle", foam)->transform());
            return foam;
        });
        engine::BuiltIn::RegisterTemplate(kWaterPath, [] { return GameObject::Create("Water"); });
        // The factory captures n by value because it can run after the loop has ended, when a
        // reference to n would no longer be valid.
        for (int n = 0; n < kBubbles; ++n)
            engine::BuiltIn::RegisterTemplate("WashTest/Bubble" + std::to_string(n), [n] {
                GameObject* bubble = GameObject::Create("Bubble" + std::to_string(n));
                // Bubbles start hidden, so finding them active later shows that the wash switched
                // them on.
                bubble->SetActive(false);
                return bubble;
            });

        GameObject* managers = NewObject("Managers");
        scenes = managers->Add<Jov::JovSceneManager>();
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        gameplay = managers->Add<Jov::GameplayManager>();
        spawner = managers->Add<Jov::SpawnManager>();
        washLog = managers->Add<WashLog>();
        environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
        // Loading comes after the registrations above, since the paths must already be known when
        // they are looked up.
        environment->bubbleForWash = engine::BuiltIn::Load<engine::Template>(kFoamPath);
        environment->waterRootTemplate = engine::BuiltIn::Load<engine::Template>(kWaterPath);
        for (int n = 0; n < kBubbles; ++n)
            environment->bubbles.push_back(engine::BuiltIn::Load<engine::Template>("WashTest/Bubble" + std::to_string(n)));
        environment->layerMaskCarWash = engine::LayerMask::Of(0);
        dirtPicture = std::make_unique<engine::Texture>("BugWindow1", 4, 4);
        environment->bugWindow1 = dirtPicture.get();
        // Has to exist before MakeTruck below, whose configure step puts it on the bug window.
        windscreen = std::make_unique<engine::Material>("BugWindow");

        car = MakeTruck("truck", {.configure = [this](Jov::VehicleController& controller) {
                            GameObject& root = controller.gameObject();
                            root.Add<engine::AudioReverbZone>();
                            root.Add<Jov::CarCollision>();
                            GameObject* bugs = GameObject::Create("BugWindow", &root);
                            bugs->Add<engine::MeshRenderer>()->SetSharedMaterial(windscreen.get());
                            root.Get<Jov::TruckProperties>()->bugWindow = bugs;
                        }});
        spawner->currentTruckPool->RCC = car;
        spawner->currentTruckPool->TruckProperties = &PropertiesOf(*car);
        // One step lets the components start and subscribe before the truck is announced; an event
        // raised earlier could find nobody listening.
        Step();
        Jov::Events::GamePlay::EnteredTruck.Call();
    }

    // A wash building on its trigger, with its gantry 6 m above the floor; not yet around the truck.
    Jov::TruckWashStation* Station(const std::string& name) {
        GameObject* building = NewObject(name);
        // At 500 m the 10 m trigger box is far from the truck, so building a station never starts
        // a wash by itself.
        building->transform().setPosition({0, 0, 500});
        auto* box = building->Add<engine::BoxCollider>();
        box->trigger = true;
        box->size = {10, 10, 10};
        auto* station = building->Add<Jov::TruckWashStation>();
        GameObject* gantry = GameObject::Create("Gantry", building);
        gantry->transform().setLocalPosition({0, 6, 0});
        station->moveTransform = gantry;
        return station;
    }
    // Moves the building onto the truck, wherever it is by now, then steps briefly so that the
    // trigger overlap is noticed.
    void DriveInto(Jov::TruckWashStation* station) {
        station->transform().setPosition(car->transform().position());
        StepSeconds(0.05);
    }
    // A wash holds the truck by making its body kinematic, so this flag stands for being held.
    bool Frozen() const { return car->rigid->kinematic; }

    Jov::JovSceneManager* scenes = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    WashLog* washLog = nullptr;
    Jov::EnvironmentManagerGame* environment = nullptr;
    // The fixture owns the texture and the material; the environment and the truck's renderer are
    // handed plain pointers to them.
    std::unique_ptr<engine::Texture> dirtPicture;
    std::unique_ptr<engine::Material> windscreen;
    Jov::VehicleController* car = nullptr;
};

TEST_F(TruckWashTest, AWashHoldsTheTruckFoamsItRinsesBubblesLastFirstAndReleasesItFourSecondsAfterWashed) {
    auto* station = Station("Wash");
    DriveInto(station);
    const double entered = engine::Time::gameTime();
    EXPECT_TRUE(Frozen()) << "held at once";
    ASSERT_TRUE(station->bubbleForWash);
    ASSERT_TRUE(station->waterRoot);
    EXPECT_FALSE(station->waterRoot->activeSelf());

    StepSeconds(10);
    // This is a copy of the list, so the indices recorded during the rinse keep their meaning
    // whatever the station does with its own list.
    const auto bubbles = station->bubbleForWash->bubbles;
    ASSERT_EQ(bubbles.size(), static_cast<std::size_t>(kBubbles));
    int onTruck = 0;
    for (const auto& bubble : bubbles) {
        EXPECT_TRUE(bubble->gameObject().activeSelf());
        const float scale = bubble->localScale().x;
        if (scale == 1) continue;  // never placed
        ++onTruck;
        EXPECT_GE(scale, Jov::BubbleForWash::kMinBubbleScale);
        EXPECT_LE(scale, Jov::BubbleForWash::kMaxBubbleScale);
    }
    EXPECT_GT(onTruck, 0) << "the nozzle's ray lands on the truck below the gantry";

    // The rinse: each bubble goes in a frame of its own, the last first.
    std::vector<std::size_t> hiddenOrder;
    std::vector<long> hiddenFrames;
    // The condition also does the recording: it notes the first frame in which each bubble is seen
    // hidden and ends the wait once Washed has been logged. Bubbles hidden in the same frame would
    // be noted in ascending order, so the descending order checked below needs separate frames.
    ASSERT_TRUE(StepUntil([&] {
        for (std::size_t n = 0; n < bubbles.size(); ++n)
            if (!bubbles[n]->gameObject().activeSelf() &&
                std::find(hiddenOrder.begin(), hiddenOrder.end(), n) == hiddenOrder.end()) {
                hiddenOrder.push_back(n);
                hiddenFrames.push_back(static_cast<long>(engine::Time::frameCount()));
            }
        return !washLog->washed.empty();
    }, 60 * 10));
    EXPECT_EQ(hiddenOrder, (std::vector<std::size_t>{2, 1, 0}));
    for (std::size_t n = 1; n < hiddenFrames.size(); ++n) EXPECT_GT(hiddenFrames[n], hiddenFrames[n - 1]);
    // Washed is due 17 s plus 3 * 0.004 s after entry, which is 17.012 s. The wait for one bubble
    // is shorter than a frame at 60 per second, yet each takes a whole frame, so three need about
    // 0.05 s; the 0.2 s of slack covers that.
    EXPECT_GE(washLog->washed.front() - entered, 17 + kBubbles * 0.004);
    EXPECT_LT(washLog->washed.front() - entered, 17 + kBubbles * 0.004 + 0.2);
    EXPECT_TRUE(station->waterRoot->activeSelf());
    EXPECT_FALSE(station->bubbleForWash->bubbleParticles->activeSelf());
    EXPECT_FALSE(PropertiesOf(*car).bugWindow->activeSelf());
    EXPECT_EQ(PropertiesOf(*car).bugWindow->Get<engine::MeshRenderer>()->SharedMaterial(0)->GetTexture("_MainTex"),
              dirtPicture.get());
    EXPECT_TRUE(Frozen());

    // The two waits bracket the release: still held 3.9 s after Washed, free at 4.1 s.
    StepSeconds(3.9);
    EXPECT_TRUE(Frozen());
    StepSeconds(0.2);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(station->waterRoot->activeSelf());
    EXPECT_EQ(washLog->washed.size(), 1u);
}

// A truck driven into the wash with the gas held down, as a player keeps a finger on the pedal: held, it shows
// no speed and gathers none, and let go it moves off at the speed it came in with.
TEST_F(TruckWashTest, AHeldTruckGathersNoSpeedWithTheGasDownUntilItIsLetGo) {
    platform::vehicle::VehicleTest::FlatGround();
    car->StartEngine();
    // The gas is written again before every step, like a pedal that is held down, so it is also
    // pressed in the frame in which the truck is let go.
    const auto gasFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            car->gasInput = 1;
            Step();
        }
    };
    gasFor(120);
    const float entry = car->speed;
    ASSERT_GT(entry, 5) << "the truck comes in driving";

    auto* station = Station("Wash");
    DriveInto(station);
    ASSERT_TRUE(Frozen());
    float most = 0;
    int frames = 0;
    for (; Frozen() && frames < 60 * 30; ++frames) {
        gasFor(1);
        // The state is checked again after the step, because the frame that releases the truck
        // already gives it its speed back and must not count as speed shown while held.
        if (Frozen()) most = std::max(most, car->speed);
    }
    // The hold lasts about 17 + 4 = 21 s, or some 1260 frames, so 1200 is a lower bound that a
    // wash cut short would miss. The loop limit of 1800 only keeps a truck that is never released
    // from hanging the test.
    EXPECT_GT(frames, 60 * 20) << "held through the wash";
    EXPECT_EQ(most, 0) << "a held truck shows no speed";
    ASSERT_FALSE(Frozen());
    EXPECT_LT(car->speed, entry + 2) << "let go, it goes on at about the speed it came in with";
}

TEST_F(TruckWashTest, OnlyTheStationEnteredWashesAndTheSameTruckOnlyOnce) {
    auto* entered = Station("WashA");
    auto* other = Station("WashB");
    DriveInto(entered);
    EXPECT_TRUE(entered->bubbleForWash);
    EXPECT_FALSE(other->bubbleForWash) << "the other wash stays idle";
    // Longer than the roughly 21 s from entry to release, so the first wash is completely over.
    StepSeconds(22);
    EXPECT_EQ(washLog->washed.size(), 1u);
    EXPECT_FALSE(Frozen());

    // The station is taken away and stepped once so that its return counts as a new entry into the
    // trigger and not as a truck that never left.
    entered->transform().setPosition({0, 0, 500});
    StepSeconds(0.05);
    DriveInto(entered);
    DriveInto(other);
    EXPECT_FALSE(Frozen()) << "the hub raises the entry once per truck";
    EXPECT_FALSE(other->bubbleForWash);
}

TEST_F(TruckWashTest, InTheMenuSceneAWashDoesNothing) {
    scenes->currentSceneType = Jov::JovSceneType::MenuScene;
    auto* station = Station("Wash");
    DriveInto(station);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(station->bubbleForWash);
    // Waits out the length of a full wash, so a sequence that started late or without holding the
    // truck would still be caught.
    StepSeconds(22);
    EXPECT_TRUE(washLog->washed.empty());
}

TEST_F(TruckWashTest, WithoutARayHitNoBubbleIsPlacedYetTheRinseRuns) {
    // With an empty mask the nozzle's ray can hit nothing. The bubbles then keep their initial
    // scale of one, which is the same sign of an unplaced bubble that the full wash test relies
    // on, and the timing must not change.
    environment->layerMaskCarWash = engine::LayerMask::Nothing();
    auto* station = Station("Wash");
    DriveInto(station);
    const double entered = engine::Time::gameTime();
    ASSERT_TRUE(StepUntil([&] { return !washLog->washed.empty(); }, 60 * 20));
    EXPECT_GE(washLog->washed.front() - entered, 17 + kBubbles * 0.004);
    for (const auto& bubble : station->bubbleForWash->bubbles) {
        EXPECT_EQ(bubble->localScale(), engine::Vector3::one());
        EXPECT_FALSE(bubble->gameObject().activeSelf());
    }
}

TEST_F(TruckWashTest, TheWashFromTheBackendCleansTheSpawnedTrucksBody) {
    auto* station = Station("Wash");
    // The spawn event alone gives the station its truck. The building is still 500 m away, so the
    // cleaning below does not depend on the trigger.
    Jov::Events::Spawn::GameTruckSpawned.Call(*spawner->currentTruckPool);
    EXPECT_EQ(station->currentTruck.get(), &car->transform());
    engine::Material& body = *PropertiesOf(*car).bodyMaterial;
    // Starts fully dirty so that the 0 expected afterwards can only come from the wash. No step
    // follows the event, so the material must be cleaned before Call returns.
    body.SetFloat("_Dirtmapopacity", 1);
    Jov::Events::PlayFab::OnWash.Call();
    EXPECT_EQ(body.GetFloat("_Dirtmapopacity"), 0);
    EXPECT_EQ(body.GetColor("_OverlayColor"), (engine::Color{1, 1, 1, 0}));
}

}  // namespace
