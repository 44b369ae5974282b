/*
 * Checks what a world part does when it becomes active: night lighting, sun shadows, hitchhikers
 * at its spots and the billboard loop. The fixture builds a small world with a sky, a sun and a
 * game manager, and Part() prepares an inactive part, so a test can set the hour, the templates
 * and the random seed before activating it. Placement is random, so Replay() makes the same draws
 * from the same seed in advance and the test compares the outcome. The generator has to be seeded
 * again after a replay, since the replay uses up its numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/events/groups/Time.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/HitchhikerController.h"
#include "gameplay/HitchhikerKeeper.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentObjects.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LightShadows;
using Jov::EnvironmentObjects;

constexpr const char* kMaterial = "Test/Buildings";

// What the placement will draw for three spots from a seed: per spot the chance roll, then the template number.
struct Draw {
    bool placed = false;
    // Stays -1 for a spot that gets nobody, as no template is drawn for it.
    int number = -1;
};
// Has to draw in the same order as the placement. The template number is drawn only after a
// successful chance roll, so one roll more or less would shift the results of the spots after it.
std::vector<Draw> Replay(std::uint64_t seed, int spots, int templates) {
    engine::Random::Seed(seed);
    std::vector<Draw> draws(static_cast<std::size_t>(spots));
    for (Draw& draw : draws)
        if (engine::Random::Int(0, 10) <= 2) draw = {true, engine::Random::Int(0, templates)};
    return draws;
}

class EnvironmentObjectsTest : public testing_support::EngineTest {
protected:
    EnvironmentObjectsTest() {
        engine::BuiltIn::Register<engine::Material>(kMaterial, [] { return std::make_unique<engine::Material>("Buildings"); });
        engine::AssetCatalogue::RegisterTemplate(EnvironmentObjects::kAreaAsset,
                                                 [] { return GameObject::Create("HitchhikerArea"); });
        GameObject* root = NewObject("GameManager");
        game = root->Add<Jov::GameManager>();
        root->Add<Jov::AssetManager>();
        auto* environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
        GameObject* skyObject = NewObject("Sky");
        environment->skyMain = skyObject->Add<platform::sky::Sky>();
        skyObject->Add<platform::sky::SkyClock>();
        sun = NewObject("Sun")->Add<engine::Light>();
        // Hard is set neither by night, which gives None, nor by sunrise, which gives Soft, so a
        // test can tell an untouched shadow mode from a changed one.
        sun->shadows = LightShadows::Hard;
        environment->skyMain->light = sun;
        sky = environment->skyMain.get();
    }

    // Registers one template per Beach number, except the skipped one; the default of -1 matches
    // no number, so none is left out.
    void RegisterBeach(int skipped = -1) {
        for (int n = 0; n < EnvironmentObjects::kBeachTemplates; ++n) {
            if (n == skipped) {
                // The registry lives as long as the process, so an earlier test's template may still stand at
                // this path: put an asset of another kind there, which no template load answers.
                engine::BuiltIn::Register<engine::Material>(EnvironmentObjects::kBeachFolder + std::to_string(n),
                                                            [] { return std::make_unique<engine::Material>("None"); });
                continue;
            }
            // The number is captured by value because the factory runs later, when the loop
            // variable is gone.
            engine::BuiltIn::RegisterTemplate(EnvironmentObjects::kBeachFolder + std::to_string(n), [n] {
                GameObject* person = GameObject::Create("Beach" + std::to_string(n));
                person->Add<Jov::HitchhikerController>();
                return person;
            });
        }
    }

    // A world part with two night objects, a billboard and three Beach spots, not yet active.
    EnvironmentObjects* Part() {
        GameObject* part = NewObject("WorldPart");
        // Switched off before the component is added, so its start-up waits until the test
        // activates the part.
        part->SetActive(false);
        auto* objects = part->Add<EnvironmentObjects>();
        // The null entry here and the one in the night objects below stand for list slots left
        // empty, which the part has to pass over.
        objects->gridMaterials = {engine::BuiltIn::Load<engine::Material>(kMaterial), nullptr};
        for (const char* name : {"Neon", "Windows"}) {
            GameObject* night = GameObject::Create(name, part);
            objects->gridNightObj.push_back(&night->transform());
        }
        objects->gridNightObj.push_back(nullptr);
        for (int i = 0; i < 3; ++i) {
            GameObject* spot = GameObject::Create("Spot" + std::to_string(i), part);
            // The spots lie 100 units apart, so an area object placed at the wrong spot is far
            // outside the tolerance.
            spot->transform().setPosition({100.f * static_cast<float>(i), 0, 40});
            spot->Add<Jov::HitchhikerKeeper>()->hitchhikerType = "Beach";
            objects->hitchhikerPoints.push_back(spot);
        }
        return objects;
    }
    // True only if both objects are shown. False can still mean that one is visible, so the tests
    // for day look at an object directly.
    static bool NightShown(const EnvironmentObjects& objects) {
        return objects.gridNightObj[0]->gameObject().activeSelf() && objects.gridNightObj[1]->gameObject().activeSelf();
    }
    // Needs both the keyword and the white colour; sunrise is therefore checked through the black
    // colour and not through a false result here.
    static bool Glowing(const EnvironmentObjects& objects) {
        const engine::Material& material = *objects.gridMaterials[0];
        return material.IsKeywordEnabled("_EMISSION") && material.GetColor("_EmissionColor") == engine::Color::white();
    }
    // Lists every direct child of the spots, hitchhikers and their areas alike, so an empty list
    // means that nothing was placed.
    static std::vector<std::string> Placed(const EnvironmentObjects& objects) {
        std::vector<std::string> placed;
        for (const auto& spot : objects.hitchhikerPoints)
            for (std::size_t c = 0; c < spot->transform().ChildCount(); ++c)
                placed.push_back(spot->transform().Child(c)->gameObject().name());
        return placed;
    }
    // A seed whose draw places a hitchhiker at every one of the three spots.
    static std::uint64_t SeedPlacingAll() {
        // Tries seeds upwards from 1 and returns the first that fits, so the result is the same on
        // each run. The search leaves the generator used, and callers seed it afterwards.
        for (std::uint64_t seed = 1;; ++seed) {
            const auto draws = Replay(seed, 3, EnvironmentObjects::kBeachTemplates);
            if (draws[0].placed && draws[1].placed && draws[2].placed) return seed;
        }
    }

    Jov::GameManager* game = nullptr;
    platform::sky::Sky* sky = nullptr;
    engine::Light* sun = nullptr;
};

TEST_F(EnvironmentObjectsTest, APartOpenedAtNightGlowsShowsItsNightObjectsAndPlacesTheDrawnHitchhikers) {
    RegisterBeach();
    sky->Cycle.Hour = 22;
    EnvironmentObjects* objects = Part();
    // A draw that places at some spots and not at others.
    std::uint64_t seed = 1;
    auto draws = Replay(seed, 3, EnvironmentObjects::kBeachTemplates);
    // Goes on while all three spots agree, so the chosen seed has at least one spot with a
    // hitchhiker and one without.
    while (draws[0].placed == draws[1].placed && draws[1].placed == draws[2].placed)
        draws = Replay(++seed, 3, EnvironmentObjects::kBeachTemplates);
    // Replay has moved the generator on, so it is set back to the start of the sequence just
    // before the part draws from it.
    engine::Random::Seed(seed);
    objects->gameObject().SetActive(true);
    StepSeconds(0.5);

    EXPECT_TRUE(objects->isNight);
    EXPECT_TRUE(NightShown(*objects));
    EXPECT_TRUE(Glowing(*objects));
    EXPECT_EQ(objects->standartBuildingMaterials.size(), 1u) << "the empty entry is left out";
    EXPECT_EQ(sun->shadows, LightShadows::None);

    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        const engine::Transform& spot = objects->hitchhikerPoints[i]->transform();
        if (!draws[i].placed) {
            EXPECT_EQ(spot.ChildCount(), 0u);
            continue;
        }
        // One child is the hitchhiker and the other its area object; the assertion also guards the
        // access to the first child below.
        ASSERT_EQ(spot.ChildCount(), 2u);
        const GameObject& person = spot.Child(0)->gameObject();
        EXPECT_EQ(person.name(), "Beach" + std::to_string(draws[i].number));
        const auto* hitchhiker = person.Get<Jov::HitchhikerController>();
        ASSERT_TRUE(hitchhiker && hitchhiker->hitchhikerAreaObject);
        // The area is expected one unit in front of the person, along the direction the person
        // faces.
        const engine::Vector3 ahead = person.transform().position() + person.transform().forward();
        EXPECT_LT(engine::Vector3::Distance(hitchhiker->hitchhikerAreaObject->transform().position(), ahead), 1e-3f);
        EXPECT_TRUE(hitchhiker->hitchhikerAreaObject->transform().IsUnder(spot));
    }

    Jov::Events::Time::OnSunrise.Call();
    EXPECT_FALSE(objects->isNight);
    EXPECT_FALSE(objects->gridNightObj[0]->gameObject().activeSelf());
    EXPECT_EQ(objects->gridMaterials[0]->GetColor("_EmissionColor"), engine::Color::black());
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
    // Night comes back through the event alone, while the sky's hour has not been touched since
    // the start.
    Jov::Events::Time::OnSunset.Call();
    EXPECT_TRUE(NightShown(*objects));
    EXPECT_TRUE(Glowing(*objects));
    EXPECT_EQ(sun->shadows, LightShadows::None);
}

TEST_F(EnvironmentObjectsTest, APartOpenedByDayLeavesTheShadowsAndOnlinePlacesNobody) {
    RegisterBeach();
    sky->Cycle.Hour = 12;
    game->onlineMode = true;
    EnvironmentObjects* objects = Part();
    // With this seed every spot would get a hitchhiker offline, so an empty result comes from the
    // online mode and not from chance.
    engine::Random::Seed(SeedPlacingAll());
    objects->gameObject().SetActive(true);
    StepSeconds(0.5);
    EXPECT_FALSE(objects->isNight);
    EXPECT_FALSE(objects->gridNightObj[0]->gameObject().activeSelf());
    EXPECT_EQ(sun->shadows, LightShadows::Hard) << "the day leaves the shadow mode as it was";
    EXPECT_TRUE(Placed(*objects).empty()) << "online nobody waits by the road";
}

TEST_F(EnvironmentObjectsTest, AMissingTemplateSkipsItsSpotAndTheOthersAreStillPlaced) {
    const std::uint64_t seed = SeedPlacingAll();
    const auto draws = Replay(seed, 3, EnvironmentObjects::kBeachTemplates);
    // Leaves out the template that the first spot will draw, so at least that spot runs into the
    // missing asset.
    RegisterBeach(draws[0].number);
    EnvironmentObjects* objects = Part();
    engine::LogCapture log;
    engine::Random::Seed(seed);
    objects->gameObject().SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(objects->hitchhikerPoints[0]->transform().ChildCount(), 0u);
    // A later spot may draw the same missing number; every spot whose template exists is served.
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(objects->hitchhikerPoints[i]->transform().ChildCount(), draws[i].number == draws[0].number ? 0u : 2u);
    EXPECT_TRUE(log.Contains("no hitchhiker template"));
}

TEST_F(EnvironmentObjectsTest, RepeatedStartCallsKeepOneBillboardLoop) {
    sky->Cycle.Hour = 22;
    EnvironmentObjects* objects = Part();
    GameObject* billboard = NewObject("Billboard");
    objects->gridRotateObj.push_back(&billboard->transform());
    GameObject* camera = NewObject("Camera");
    objects->_camera = &camera->transform();
    objects->gameObject().SetActive(true);
    Step();
    // Each loop turns the billboard to the camera's heading once per 0.4 s; the heading changes every frame, so
    // each turn is seen once. 200 frames hold about eight turns of one loop, and three times that of three.
    int turns = 0;
    float heading = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // Extra loops started in step would turn the billboard on the same frames and be counted
        // once. At frames 5 and 13 they would have their own rhythm and add turns.
        if (frame == 5 || frame == 13) objects->StartCall();  // out of step with the running loop
        // One degree per frame ends at 200, below a full turn, so the angles compare without
        // wrapping, and a heading from an earlier frame is at least one degree off.
        heading += 1;
        camera->transform().setEulerAngles({0, heading, 0});
        Step();
        if (std::abs(billboard->transform().eulerAngles().y - heading) < 0.01f) ++turns;
    }
    // The margin accepts 7 to 9 turns, since the count depends on where the first turn falls;
    // three loops would give about 24.
    EXPECT_NEAR(turns, 8, 1.5);
}

}  // namespace
