/*
 * Checks the truck templates at two moments: as prototypes looked up by path, and as a placed
 * truck after it has been stepped, then looks at the road and dashboard of the built game scene.
 * The fixture collects the seed ids and registers their templates on construction, so a test can
 * load by path straight away. Paths are put together from an id, with a suffix for the interior
 * and exterior variants. The prototypes are shared objects, which is why a test that recolours one
 * also checks that the colour stays where it was put.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/GameScene.h"
#include "content/templates/TruckTemplates.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "support/EngineTest.h"
#include "truck/CarMeshKeeper.h"
#include "truck/TruckMidPolyProperties.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleChassis.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"
#include "ui/gameplay/DashboardFullPanel.h"

namespace {

using engine::GameObject;

class TruckTemplatesTest : public testing_support::EngineTest {
protected:
    TruckTemplatesTest() { content::RegisterTruckTemplates(ids); }

    // Initialised before the constructor's body runs, so the registration there already sees the
    // full list.
    std::vector<std::string> ids = content::SeedTruckIds();
};

TEST_F(TruckTemplatesTest, EverySeedTruckHasItsTruckCabAndBothBodies) {
    // The floor keeps an empty or badly shortened list from passing, since the loop below would
    // then check little or nothing.
    ASSERT_GE(ids.size(), 20u);
    for (const std::string& id : ids) {
        // For an id "x" the four paths are _CAR/x, _CAR/Interiors/x_mid, _CAR/Exteriors/x_high and
        // _CAR/Exteriors/x_low.
        for (const std::string& path : {"_CAR/" + id, "_CAR/Interiors/" + id + "_mid",
                                       "_CAR/Exteriors/" + id + "_high", "_CAR/Exteriors/" + id + "_low"}) {
            const auto made = engine::BuiltIn::Load(path);
            ASSERT_TRUE(made) << path;
            EXPECT_NE(made->Prototype(), nullptr) << path;
        }
        const GameObject* body = engine::BuiltIn::Load("_CAR/Exteriors/" + id + "_high")->Prototype();
        const auto* shell = body->FindBelow<engine::MeshRenderer>(true);
        ASSERT_NE(shell, nullptr) << id;
        // Slot 0 must exist before it is read below, and its name tells that the body paint sits
        // in the first of the three slots.
        ASSERT_EQ(shell->MaterialCount(), 3u) << id;
        EXPECT_EQ(shell->SharedMaterial(0)->name(), "carpaint_main") << id;
        EXPECT_NE(body->FindBelow<Jov::CarMeshKeeper>(true), nullptr) << id;
        EXPECT_NE(engine::BuiltIn::Load("_CAR/Interiors/" + id + "_mid")->Prototype()->FindBelow<Jov::TruckMidPolyProperties>(true),
                  nullptr);
    }
    EXPECT_TRUE(engine::BuiltIn::Load("Misc/OffroadParticle"));
    EXPECT_TRUE(engine::BuiltIn::Load("LightInterior"));
    EXPECT_NE(engine::AssetCatalogue::Find("TireChain_001"), nullptr);
}

// Each model casts its own copy of the LED material: a colour tried on one truck's LED shows neither on the
// shared asset nor on another model.
TEST_F(TruckTemplatesTest, EachModelCastsItsOwnCopyOfTheLedMaterial) {
    ASSERT_GE(ids.size(), 2u);
    // Yields null when the truck has no properties or no LED projector, so the assertion below
    // reports the gap instead of the lambda crashing. The pointer is borrowed from the projector.
    const auto ledOf = [](const std::string& id) -> engine::Material* {
        const auto* properties = engine::BuiltIn::Load("_CAR/" + id)->Prototype()->FindBelow<Jov::TruckProperties>(true);
        return properties && properties->ledProjector ? properties->ledProjector->material.get() : nullptr;
    };
    engine::Material* first = ledOf(ids[0]);
    engine::Material* second = ledOf(ids[1]);
    const auto shared = engine::BuiltIn::Load<engine::Material>("CarMaterials/car_led");
    ASSERT_TRUE(first && second && shared);
    EXPECT_TRUE(first->IsNamed("car_led"));
    shared->setColor(engine::Color::white());
    second->setColor(engine::Color::white());
    // Red goes on last, after both others are white: if the first truck shared its material with
    // either of them, that one would now read red.
    first->setColor(engine::Color{1, 0, 0, 1});
    EXPECT_EQ(shared->color(), engine::Color::white());
    EXPECT_EQ(second->color(), engine::Color::white());
}

// What the player's truck becomes once placed: its body on the chassis, the chassis on its joint with bare
// collider copies on the body, its dust and cab light.
TEST_F(TruckTemplatesTest, APlacedSeedTruckBuildsItselfAndHangsItsChassis) {
    const std::string& id = ids.front();
    GameObject* truck = engine::BuiltIn::Instantiate(engine::BuiltIn::Load("_CAR/" + id));
    ASSERT_NE(truck, nullptr);
    // The truck is read only after two steps, which leaves its components time for the work they
    // do after being placed.
    Step(2);
    auto* car = truck->Get<Jov::VehicleController>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->AllWheels().size(), 4u);
    for (auto* wheel : car->AllWheels()) EXPECT_NE(dynamic_cast<Jov::VehicleWheel*>(wheel), nullptr);
    GameObject& chassis = *car->chassis;
    EXPECT_NE(chassis.ChildNamed(id + "_high"), nullptr);
    GameObject* joint = chassis.parent();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->activeInHierarchy());
    EXPECT_NE(joint->Get<engine::ConfigurableJoint>(), nullptr);
    GameObject* colliders = truck->ChildNamed("Colliders");
    ASSERT_NE(colliders, nullptr);
    EXPECT_EQ(colliders->ChildCount(), 2u);
    // The colliders are expected under the truck's "Colliders" child and not below the chassis, so
    // both places are checked: two there, none here.
    EXPECT_TRUE(chassis.FindAllBelow<engine::Collider>(true).empty());
    auto* properties = truck->Get<Jov::TruckProperties>();
    EXPECT_TRUE(properties->offroadParticle);
    EXPECT_TRUE(properties->lightInterior);
}

// The game scene's dirt road is the one trucks' wheels recognise, and its dashboard hears their speed.
TEST_F(TruckTemplatesTest, TheGameSceneHasADirtRoadAndADashboard) {
    auto* game = NewObject("Managers")->Add<Jov::GameManager>();
    game->setEnabled(false);
    // Set before the scene is built, because the road's collider must end up holding this very
    // material object; the last line compares the two. The manager is disabled as it only has to
    // carry the material here.
    game->dirtRoadMaterial = engine::PhysicsMaterial::Create("DirtRoad");
    engine::Scene* scene = LoadScene("GameSceneTest", &content::BuildGameScene);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Jov::DashboardFullPanel::Instance);
    GameObject* ground = nullptr;
    for (GameObject* root : scene->RootObjects())
        if (root->name() == "Ground") ground = root;
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->ChildNamed("DirtRoad"), nullptr);
    EXPECT_EQ(ground->ChildNamed("DirtRoad")->Get<engine::BoxCollider>()->material, game->dirtRoadMaterial);
}

}  // namespace
