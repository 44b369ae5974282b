/*
 * Checks the game scene's lights, skies and render effects as loaded. The lamp test feeds lamp
 * colliders straight to a game manager and follows the pooled lights as they are moved about. The
 * other two let time pass and then compare sky values, execution counts and the clock with what
 * that time should have produced. Dome and environment each hold a sky of their own, and the last
 * test guards that separation.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/scenes/GameSceneEffects.h"
#include "core/managers/GameManager.h"
#include "engine/World.h"
#include "engine/rendering/CustomRenderTexture.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/BuiltIn.h"
#include "models/settings/QualityType.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/FullScreenRender.h"
#include "presentation/SkyDomeController.h"
#include "truck/SpotLights.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;
using SpotType = Jov::SpotLights::SpotType;

// The game scene of content/ with its sky dome, street lamps and render effects.
class GameSceneLightingTest : public world_testing::WorldTest {
protected:
    GameSceneLightingTest() { LoadTopLevel(JovSceneType::GameScene); }
};

TEST_F(GameSceneLightingTest, EveryLampAtNightLightsThePooledLightOfItsShapeOnItself) {
    Jov::EnvironmentManagerGame* environment = Jov::EnvironmentManagerGame::Instance.get();
    ASSERT_NE(environment, nullptr);
    // Maps a lamp's shape to the one light that serves it. SingleLightSingle is listed with null
    // because it has no pooled light; it must still be present, as at() throws for a missing key
    // and the map's size is the expected number of shapes.
    const std::map<SpotType, engine::Ref<engine::GameObject>> pool{
        {SpotType::SingleLight, environment->spotSingleLight},
        {SpotType::DoubleLight, environment->spotDoubleLight},
        {SpotType::DoubleLightsecond, environment->spotDoubleSecLight},
        {SpotType::SingleSmall, environment->spotSingleSmallLight},
        {SpotType::HighBeam, environment->spotHighBeamLight},
        {SpotType::SingleLightSingle, nullptr},
    };
    // All five lights must start dark, otherwise finding one lit later would not prove that a lamp
    // switched it on.
    for (const auto& [shape, light] : pool)
        if (shape != SpotType::SingleLightSingle) {
            ASSERT_TRUE(light);
            EXPECT_FALSE(light->activeSelf()) << "dark before the first lamp";
        }

    // This manager serves for direct calls only: its holder stays inactive and the scene type is
    // set by hand.
    engine::GameObject* holder = NewObject("Root");
    holder->SetActive(false);
    auto* game = holder->Add<Jov::GameManager>();
    game->currentJovSceneType = JovSceneType::GameScene;
    std::map<SpotType, int> lampsOfShape;
    for (Jov::SpotLights* lamp : engine::World::FindAll<Jov::SpotLights>()) {
        if (lamp->gameObject().CompareTag("lightFar")) continue;  // a far-beam switch on the road, not a lamp
        EXPECT_EQ(lamp->gameObject().tag(), Jov::SpotLights::kTag);
        auto* trigger = lamp->Get<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        ++lampsOfShape[lamp->spotType];
        // The lamp's own collider is passed in, so no truck has to drive into the trigger.
        game->LightEntered(*trigger, MAVO3::Server::Domain::Models::QualityType::Normal, true);
        // A shape without a pooled light is skipped after it has been counted, so it still adds to
        // the six shapes expected at the end.
        const engine::Ref<engine::GameObject>& light = pool.at(lamp->spotType);
        if (!light) continue;
        EXPECT_TRUE(light->activeSelf());
        // Has to be checked inside the loop: lamps of one shape share a light, so the next such
        // lamp moves it away again.
        EXPECT_EQ(light->transform().position(), lamp->transform().position());
    }
    // Compares distinct shapes, not lamps; several lamps of one shape count once.
    EXPECT_EQ(lampsOfShape.size(), pool.size()) << "lamps of every shape";
}

TEST_F(GameSceneLightingTest, TheSkyDomeAndTheRenderEffectsRunThroughoutTheDrive) {
    auto* dome = engine::World::FindAll<Jov::SkyDomeController>().at(0);
    EXPECT_EQ(dome->currentWeatherCondition, MAVO3::Server::Domain::Models::WeatherCondition::Sunny);
    ASSERT_EQ(dome->currentSky, dome->skySunnyDay);
    StepSeconds(5);
    // Five seconds are given for the live sky to come within 0.05 of the sunny preset's cloud
    // coverage. The preset itself is only the target of the blend.
    EXPECT_NEAR(dome->skyMain->Clouds.Coverage, dome->skySunnyDay->Clouds.Coverage, 0.05f);

    auto* lowRes = engine::World::FindAll<Jov::FullScreenRender>().at(0);
    // The counts start from nothing useful to compare with, so being above zero is the proof that
    // the effect has run at all.
    EXPECT_GT(lowRes->commandBuffer()->ExecutionCount(), 0);
    EXPECT_GT(engine::Shaders::GetGlobalFloat("_FieldOfView"), 0);
    EXPECT_GT(engine::BuiltIn::Load<engine::CustomRenderTexture>(content::kRainRipplesTexture)->UpdateCount(), 0);
}

// The dome blends a live sky of its own; the environment's main sky, which the clock runs and the driving
// screen reads, is blended only by the environment, towards presets of its own.
TEST_F(GameSceneLightingTest, TheDomeAndTheEnvironmentNeverBlendTheSameSky) {
    Jov::EnvironmentManagerGame* environment = Jov::EnvironmentManagerGame::Instance.get();
    ASSERT_NE(environment, nullptr);
    ASSERT_TRUE(environment->skyMain);
    const platform::sky::Sky* main = environment->skyMain.get();
    const std::vector<Jov::SkyDomeController*> domes = engine::World::FindAll<Jov::SkyDomeController>();
    ASSERT_FALSE(domes.empty());
    for (const Jov::SkyDomeController* dome : domes) {
        // Compares object identity, not sky values: two skies may look alike, but sharing one
        // object would have two controllers writing to it.
        EXPECT_NE(dome->skyMain.get(), main);
        for (const auto* preset : {&dome->skySunnyDay, &dome->skyRainDay, &dome->skySnowDay, &dome->skyCloudyDay,
                                   &dome->skyDustDay})
            EXPECT_NE(preset->get(), environment->currentSky.get());
    }
    EXPECT_EQ(environment->currentWeatherCondition, MAVO3::Server::Domain::Models::WeatherCondition::Sunny);
    EXPECT_EQ(environment->currentSky, environment->skySunnyDay);
    ASSERT_TRUE(environment->todTimeGame);
    EXPECT_TRUE(environment->todTimeGame->ProgressTime);
    EXPECT_FLOAT_EQ(environment->todTimeGame->DayLengthInMinutes, 20);
    // A day of 20 minutes passes 24 / 20 = 1.2 hours per minute, so the 60 seconds stepped below
    // should advance the clock by 1.2. ProgressTime must be on for it to move.
    const float hour = main->Cycle.Hour;
    StepSeconds(60);
    EXPECT_NEAR(main->Cycle.Hour - hour, 1.2f, 0.05f) << "a 20-minute day";
}

}  // namespace
