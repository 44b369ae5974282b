/*
 * Checks that the game scene carries the parts the traffic law needs and that two of its events
 * have their effect. The red light test follows one path through: the event names the trigger, the
 * light supplies a render texture, and the ticket panel displays it. The other tests look at the
 * chaser templates, the rail crossing, the ferry ports and the police station, mostly for
 * components and references that must be set. The station's inside is then opened by an event.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/RenderTexture.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RawImage.h"
#include "gameplay/PoliceCarViolation.h"
#include "gameplay/PoliceChaseAI.h"
#include "gameplay/PoliceDepartmentInManager.h"
#include "gameplay/PoliceDepartmentManager.h"
#include "gameplay/PoliceFollowTarget.h"
#include "gameplay/RoroButton.h"
#include "gameplay/RoroPanel.h"
#include "gameplay/RoroShip.h"
#include "gameplay/TrafficLight.h"
#include "gameplay/TrainManager.h"
#include "models/world/CityType.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/ViolationPanel.h"
#include "world/WorldFixture.h"

namespace game_scene_traffic_law_test {

using CityType = MAVO3::Server::Domain::Models::CityType;

// The traffic law as the game scene builds it: what the road's light, the chasers, the crossing, the ports and
// the station carry, and the road light's ticket.
class GameSceneTrafficLawTest : public world_testing::WorldTest {
protected:
    // The UI manager is read after the load and may be null, so tests using it check it first. Two
    // seconds let the scene settle before events are raised.
    GameSceneTrafficLawTest() {
        LoadTopLevel(Jov::JovSceneType::GameScene);
        ui = Jov::UIManagerGamePlay::Instance.get();
        StepSeconds(2);
    }

    Jov::UIManagerGamePlay* ui = nullptr;
};

TEST_F(GameSceneTrafficLawTest, TheRoadLightsRedTriggerPutsItsPhotoOnTheTicket) {
    ASSERT_NE(ui, nullptr);
    engine::GameObject* object = engine::World::FindNamed("TrafficLight");
    // A missing object becomes a null light, which the next assertion reports without a crash.
    auto* light = object ? object->Get<Jov::TrafficLight>() : nullptr;
    ASSERT_TRUE(light && light->redTransform && light->renderCamera && light->Lights);
    // Makes sure the light found by name is the road's own; the lights at the rail crossing have
    // this flag set.
    EXPECT_FALSE(light->trainLight);
    // The event carries the red trigger's transform, which is what ties the violation to this
    // particular light.
    Jov::Events::GamePlay::RedLightViolationTr.Call(light->redTransform.get());
    Step();
    ASSERT_TRUE(ui->ViolationPanel);
    EXPECT_EQ(ui->ViolationPanel->opacity(), 1);
    auto* ticket = ui->ViolationPanel->gameObject().Get<Jov::ViolationPanel>();
    ASSERT_TRUE(ticket && ticket->redlightRawImage);
    const engine::RenderTexture* photo = ticket->redlightRawImage->renderTexture();
    ASSERT_NE(photo, nullptr);
    // The same texture object is expected, not an equal picture: the ticket shows the light's
    // render texture directly.
    EXPECT_EQ(photo, light->renderTextureTmp());
    EXPECT_EQ(photo->width(), 1070);
    EXPECT_EQ(photo->height(), 850);
}

TEST_F(GameSceneTrafficLawTest, TheChasersDriveAndFollowTheTargetThatRunsAheadOfTheTruck) {
    for (const char* path : {"Misc/PoliceChaseAI", "Misc/PoliceChaseAI_Fast", "Misc/PoliceChaseAI_SUV"}) {
        SCOPED_TRACE(path);
        engine::GameObject* chaser = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(path));
        ASSERT_NE(chaser, nullptr);
        auto* body = chaser->Get<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // A kinematic body would ignore forces and collisions, so a chaser must not be one.
        EXPECT_FALSE(body->kinematic);
        auto* driving = chaser->Get<Jov::PoliceChaseAI>();
        ASSERT_NE(driving, nullptr);
        EXPECT_GT(driving->policeSpeed, 0);
        // Removed before the next template is instantiated, so the chasers are looked at one at a
        // time.
        engine::World::Destroy(chaser);
    }
    engine::GameObject* target = engine::BuiltIn::Instantiate(engine::BuiltIn::Load("Misc/FollowTargetPolice"));
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->Get<Jov::PoliceFollowTarget>(), nullptr);
}

TEST_F(GameSceneTrafficLawTest, TheCrossingThePortsAndTheStationStandReady) {
    auto* crossing = engine::World::FindFirst<Jov::TrainManager>();
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(crossing->trainTransform && crossing->blockTransform);
    EXPECT_EQ(crossing->barriersTransform.size(), 2u);
    // The count is asserted before the lights are walked, and each must be marked as a train
    // light, unlike the one on the road.
    ASSERT_EQ(crossing->trafficLight.size(), 2u);
    for (const auto& light : crossing->trafficLight) EXPECT_TRUE(light && light->trainLight);
    EXPECT_NE(engine::World::FindFirst<Jov::PoliceCarViolation>(), nullptr);

    // Sets are used so that the order in which objects are found does not matter. They compare
    // which ports are served, Calais and Dover, and not how many ships or buttons there are.
    std::set<CityType> ships;
    for (auto* ship : engine::World::FindAll<Jov::RoroShip>()) ships.insert(ship->CityName);
    EXPECT_EQ(ships, (std::set<CityType>{CityType::Calais, CityType::Dover}));
    ASSERT_TRUE(ui && ui->RoroPanel);
    EXPECT_NE(ui->RoroPanel->gameObject().Get<Jov::RoroPanel>(), nullptr) << "the ferry screen is its group's";
    std::set<CityType> buttons;
    for (auto* button : ui->RoroPanel->gameObject().FindAllBelow<Jov::RoroButton>()) buttons.insert(button->_cityType);
    EXPECT_EQ(buttons, ships) << "one button per port";

    EXPECT_NE(engine::World::FindFirst<Jov::PoliceDepartmentManager>(), nullptr);
    // The argument true makes the search include inactive objects; without it the station's
    // inside, hidden at this point, would not be found.
    auto* inside = engine::World::FindFirst<Jov::PoliceDepartmentInManager>(true);
    ASSERT_NE(inside, nullptr);
    EXPECT_FALSE(inside->gameObject().activeInHierarchy()) << "behind the shut door";
    // The inside hangs below its door, and the door's transform is what the event uses to say
    // which door is meant. The effect is expected at once, with no step in between.
    engine::GameObject* door = inside->gameObject().parent();
    ASSERT_NE(door, nullptr);
    Jov::Events::GamePlay::PoliceDoorOpenClose.Call(&door->transform(), true);
    EXPECT_TRUE(inside->gameObject().activeInHierarchy());
}

}  // namespace game_scene_traffic_law_test
