/*
 * Starts whole trucks and checks what they build for themselves and what they strip off. The
 * fixture registers the templates that a truck loads by path and sets up a game scene with a sky,
 * all before a truck is made. The player's truck gets the detailed body, its door parts, accessory
 * hinges and a cab light that follows the sun. A truck marked as another player's gets the low
 * body and loses its driving components. Flags and names have to be set between making the truck
 * and the first step, because they are read as it starts.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/resources/BuiltIn.h"
#include "platform/sky/Sky.h"
#include "platform/vehicle/VehicleChassis.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/TruckFixture.h"
#include "truck/CarInputListener.h"
#include "truck/CarMeshKeeper.h"
#include "truck/InteriorSystem.h"
#include "truck/LightsController.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"

namespace {

using engine::GameObject;

// A stand-alone body with just the keeper and the two right-hand parts that the truck moves onto
// its door pivot. The high and low templates differ in name alone, and that name tells the tests
// which one was built.
engine::GameObject* Exterior(const char* name) {
    GameObject* root = GameObject::Create(name);
    auto* keeper = root->Add<Jov::CarMeshKeeper>();
    keeper->RightDoorTransform = &GameObject::Create("RightDoor", root)->transform();
    keeper->RightWindowTransform = &GameObject::Create("RightWindow", root)->transform();
    return root;
}

// The templates a truck builds from, and a game scene with a sky whose sun the cab light follows.
class TruckBodyTest : public truck_test::TruckFixture {
protected:
    TruckBodyTest() {
        // The path ends in the truck's name plus _high or _low, so these two serve trucks made as
        // "truck_a".
        engine::BuiltIn::RegisterTemplate("_CAR/Exteriors/truck_a_high", [] { return Exterior("Exterior_high"); });
        engine::BuiltIn::RegisterTemplate("_CAR/Exteriors/truck_a_low", [] { return Exterior("Exterior_low"); });
        engine::BuiltIn::RegisterTemplate("Misc/OffroadParticle", [] { return GameObject::Create("Dust"); });
        engine::BuiltIn::RegisterTemplate("LightInterior", [] {
            GameObject* root = GameObject::Create("LightInterior");
            root->Add<engine::Light>();
            return root;
        });
        // The mirror test looks layers up by name, so both names need a number first.
        engine::Layers::SetName(3, "RCC");
        engine::Layers::SetName(9, "Rim");
        GameObject* managers = NewObject("Managers");
        managers->Add<Jov::JovSceneManager>()->currentSceneType = Jov::JovSceneType::GameScene;
        sky = NewObject("Sky")->Add<platform::sky::Sky>();
        NewObject("Environment")->Add<Jov::EnvironmentManagerGame>()->skyMain = sky;
    }

    // The player's truck with a passenger door pivot and a mirror camera, started.
    Jov::TruckProperties& StartPlayersTruck(const char* name = "Truck") {
        car = MakeTruck("truck_a");
        Jov::TruckProperties& properties = PropertiesOf(*car);
        properties.rightDoorMainParent = GameObject::Create("DoorMain", &car->gameObject());
        properties.leftCamera = GameObject::Create("Mirror", &car->gameObject())->Add<engine::Camera>();
        // Named before the first step, because a name with "low" in it changes what the truck
        // builds as it starts.
        car->gameObject().setName(name);
        Step();
        return properties;
    }

    platform::sky::Sky* sky = nullptr;
    Jov::VehicleController* car = nullptr;
};

TEST_F(TruckBodyTest, ThePlayersTruckBuildsItsDetailedBodyDoorHingesAndCabLight) {
    Jov::TruckProperties& truck = StartPlayersTruck();

    GameObject* chassis = car->chassis.get();
    // Exactly one child: the body is built once, and the chassis holds nothing else.
    ASSERT_EQ(chassis->transform().ChildCount(), 1u);
    GameObject* exterior = &chassis->transform().Child(0)->gameObject();
    EXPECT_EQ(exterior->name(), "Exterior_high");
    EXPECT_EQ(exterior->transform().localPosition(), engine::Vector3::zero());
    ASSERT_TRUE(truck.rightDoorObject);
    EXPECT_EQ(truck.rightDoorObject->name(), "RightDoor");
    // The door hangs on the pivot, and the pivot on the bull-bar point.
    EXPECT_EQ(truck.rightDoorObject->transform().parent(), &truck.rightDoorMainParent->transform());
    EXPECT_EQ(truck.rightWindowObject->transform().parent(), &truck.rightDoorMainParent->transform());
    EXPECT_EQ(truck.rightDoorMainParent->transform().parent(), truck.barBullPoint.get());
    ASSERT_TRUE(truck.offroadParticle);
    EXPECT_EQ(truck.offroadParticle->parent(), &car->gameObject());

    // Pairs each accessory point with the axes its hinge may turn about: all three for the window
    // point, x alone for the windshield point. Both hinges are tied to the truck's own rigid body.
    const std::pair<engine::Transform*, engine::Vector3> hinges[] = {{truck.accWindowPoint.get(), {1, 1, 1}},
                                                                     {truck.accWindshieldPoint.get(), {1, 0, 0}}};
    for (const auto& [point, axis] : hinges) {
        auto* hinge = point->gameObject().Get<engine::HingeJoint>();
        ASSERT_NE(hinge, nullptr) << point->gameObject().name();
        EXPECT_EQ(hinge->axis, axis);
        EXPECT_EQ(hinge->connectedBody.get(), car->rigid.get());
        EXPECT_FLOAT_EQ(point->gameObject().Get<engine::Rigidbody>()->angularDrag, 100);
    }

    // The mirror camera must draw the RCC layer and leave out Rim, so the test looks at one bit of
    // each kind in the culling mask.
    const engine::LayerMask mirror = truck.leftCamera->cullingMask;
    EXPECT_TRUE(mirror.Contains(engine::Layers::NumberOf("RCC")));
    EXPECT_FALSE(mirror.Contains(engine::Layers::NumberOf("Rim")));

    ASSERT_TRUE(truck.lightInterior);
    EXPECT_FALSE(truck.lightInterior->gameObject().activeSelf());
    EXPECT_FALSE(truck.lightInterior->enabled());
    EXPECT_EQ(truck.todLight.get(), sky->light.get());
    // Changes the sun after the truck has started, so the match below comes from a running update
    // and not from a copy made at the start. A sun at 2 gives the cab light 0.8, a factor of 0.4,
    // and the colour passes unchanged. This holds even while the cab light itself is switched off.
    sky->light->intensity = 2;
    sky->light->color = engine::Color::red();
    Step();
    EXPECT_FLOAT_EQ(truck.lightInterior->intensity, 0.8f);
    EXPECT_EQ(truck.lightInterior->color, engine::Color::red());
}

// The three driving components are added by hand, so that there is something to remove.
TEST_F(TruckBodyTest, AnotherPlayersTruckBuildsItsLowBodyAndKeepsNoDrivingParts) {
    car = MakeTruck("truck_a");
    GameObject* root = &car->gameObject();
    root->Add<Jov::LightsController>();
    root->Add<Jov::InteriorSystem>();
    root->Add<Jov::CarInputListener>();
    // Set before the first step; this flag is what makes the truck take the other path as it
    // starts.
    PropertiesOf(*car).otherCar = true;
    Step(2);
    EXPECT_EQ(root->Get<Jov::VehicleController>(), nullptr);
    EXPECT_EQ(root->Get<Jov::LightsController>(), nullptr);
    EXPECT_EQ(root->Get<Jov::InteriorSystem>(), nullptr);
    EXPECT_EQ(root->Get<Jov::CarInputListener>(), nullptr);
    EXPECT_EQ(root->FindBelow<platform::vehicle::VehicleChassis>(true), nullptr);
    // The chassis component has been removed and car points at a destroyed controller, so the
    // object is found by its name under the root that was saved earlier.
    GameObject* chassis = &root->transform().ChildNamed("Chassis")->gameObject();
    ASSERT_EQ(chassis->transform().ChildCount(), 1u);
    EXPECT_EQ(chassis->transform().Child(0)->gameObject().name(), "Exterior_low");
    // The controller is gone: read the properties from the truck's object.
    ASSERT_NE(root->Get<Jov::TruckProperties>(), nullptr);
    // No dust effect is attached to this truck, though its template is registered.
    EXPECT_FALSE(root->Get<Jov::TruckProperties>()->offroadParticle);
}

// Same setup as the player's truck in the first test, with the name as the one difference, so the
// missing hinges can be put down to the name.
TEST_F(TruckBodyTest, ATruckNamedLowGetsNoAccessoryHinges) {
    Jov::TruckProperties& truck = StartPlayersTruck("Truck_low");
    EXPECT_EQ(truck.accWindowPoint->gameObject().Get<engine::HingeJoint>(), nullptr);
    EXPECT_EQ(truck.accWindshieldPoint->gameObject().Get<engine::HingeJoint>(), nullptr);
}

}  // namespace
