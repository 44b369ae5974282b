/*
 * Tests the worker that turns item ids into trucks, accessories, rims and characters built from
 * registered templates. A test registers a template, asks the worker for it and takes a record out
 * of the returned task with Resume; the record points at the placed object. Replaced objects go
 * only at the end of the frame, so a Step comes before the check that they are gone, and delayed
 * work is waited for with StepSeconds or StepUntil. The showroom flag and the scene type, both set
 * on the loader, decide whether a truck is reused and how a body is frozen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/CharacterItem.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "presentation/RaycastToGround.h"
#include "truck/LightsController.h"
#include "truck/RimKeeper.h"
#include "truck/TruckProperties.h"
#include "world/SpawnHelper.h"
#include "world/SpawnInitializeHelper.h"
#include "world/SpawnWorkerFixture.h"

namespace spawn_helper_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Jov::SpawnHelper;

class SpawnHelperTest : public world_testing::SpawnWorkerFixture {
protected:
    // Dereferences the controller unchecked, so the truck must still have one; call it only after
    // the show has succeeded.
    engine::Rigidbody* BodyOf(const Jov::TruckPool& truck) { return truck.RCC->gameObject().Get<engine::Rigidbody>(); }
};

TEST_F(SpawnHelperTest, OutsideTheShowroomEachShowBuildsANewTruckThatSettlesKinematicFor250Ms) {
    const auto first = Show(kTruck);
    ASSERT_TRUE(first);
    spawner->currentTruckPool = first;
    // The reference turns empty when its object is destroyed, which lets the test see the first
    // truck go without touching a dead pointer.
    const engine::Ref<GameObject> firstObject(&first->RCC->gameObject());

    const auto second = Show(kTruck, Vector3{5, 0, 0});
    ASSERT_TRUE(second);
    // The id is the same, but the showroom flag is not set, so a fresh record is built. It takes
    // the first one's place in the list, which therefore stays at one entry.
    EXPECT_NE(second, first);
    EXPECT_FALSE(spawner->IsSpawnSameTruck);
    ASSERT_EQ(worker->truckPoolList.size(), 1u);
    EXPECT_EQ(worker->truckPoolList.front(), second);
    EXPECT_TRUE(second->RCC->gameObject().activeSelf());
    EXPECT_EQ(&second->RCC->transform().parent()->gameObject(), &spawner->gameObject());

    // The cab rides on the chassis and hands the truck its parts.
    GameObject* chassis = second->RCC->chassis.get();
    ASSERT_NE(chassis, nullptr);
    ASSERT_NE(chassis->ChildNamed("Interior"), nullptr);
    // The steering wheel is found inside the interior template, which is a separate object until
    // it is placed under the chassis. The truck's own fields must then point into that placed
    // copy.
    EXPECT_EQ(second->RCC->SteeringWheel.get(), &chassis->ChildNamed("Interior/SteeringWheel")->transform());
    EXPECT_EQ(second->TruckProperties->highInterior.get(), chassis->ChildNamed("Interior/HighInterior"));

    EXPECT_TRUE(BodyOf(*second)->kinematic);
    Step();
    EXPECT_FALSE(firstObject) << "the truck shown before is gone at the end of the frame";
    // After 0.2 s the 250 ms are not over yet, and after another 0.1 s they are, so the body has
    // to be released between the two checks.
    StepSeconds(0.2);
    EXPECT_TRUE(BodyOf(*second)->kinematic);
    StepSeconds(0.1);
    EXPECT_FALSE(BodyOf(*second)->kinematic);
}

// With resetTransform false the reused truck stays where it was first shown, at x = 1; with true
// it moves to the newly requested x = 9.
struct ReuseCase {
    bool resetTransform;
    Vector3 expected;
};

class SpawnHelperReuseTest : public SpawnHelperTest, public testing::WithParamInterface<ReuseCase> {};

TEST_P(SpawnHelperReuseTest, InTheShowroomTheSameIdComesBackAbout100MsLater) {
    loader->IsShowroomActive = true;
    const auto first = Show(kTruck, Vector3{1, 0, 0});
    ASSERT_TRUE(first);
    // Counted after the first show, so an unchanged number later means that the second request
    // loaded nothing.
    const int loads = log().Count("loaded: resources");

    auto again = worker->ShowTruck(kTruck, Vector3{9, 0, 0}, Quaternion::identity(), GetParam().resetTransform);
    // Even a reused truck is not handed back at once, so a caller has to wait for the task before
    // reading its result.
    EXPECT_FALSE(again.IsDone());
    const double asked = engine::Time::realTime();
    ASSERT_TRUE(StepUntil([&] { return again.IsDone(); }));
    // The wait, then the frame its continuation runs in.
    EXPECT_GE(engine::Time::realTime() - asked, 0.1 - 1e-9);
    // The upper bound allows two frames on top of the 0.1 s, and the 1e-9 on both sides absorbs
    // rounding in the summed frame times.
    EXPECT_LE(engine::Time::realTime() - asked, 0.1 + 2 * kFrame + 1e-9);
    // Compares the shared pointers, so an equal but newly made record would fail.
    EXPECT_EQ(again.Resume(), first);
    EXPECT_TRUE(spawner->IsSpawnSameTruck);
    EXPECT_EQ(log().Count("loaded: resources"), loads);
    EXPECT_TRUE(first->RCC->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(first->RCC->transform().position().x, GetParam().expected.x);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnHelperReuseTest,
                         testing::Values(ReuseCase{false, Vector3{1, 0, 0}}, ReuseCase{true, Vector3{9, 0, 0}}));

// A truck the player is shown is the player's own: its lights controller is switched on as the player's.
TEST_F(SpawnHelperTest, AShownTrucksLightsAreThePlayersOwn) {
    RegisterTruck("truck_lit", {.configure = [](Jov::VehicleController& car) {
        auto* lights = car.gameObject().Add<Jov::LightsController>();
        // Both values start as the opposite of what is expected, so the checks below pass only if
        // the show changed them.
        lights->OtherPlayer = true;
        lights->setEnabled(false);
    }});
    const auto shown = Show("truck_lit");
    ASSERT_TRUE(shown);
    const auto* lights = shown->RCC->gameObject().Get<Jov::LightsController>();
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->OtherPlayer);
    EXPECT_TRUE(lights->enabled());
}

// A failed request must not cost the player the truck already on screen: the template has to be
// found before anything shown is taken away.
TEST_F(SpawnHelperTest, AMissingTruckTemplateFailsTheTaskAndLeavesTheShownTruckInPlace) {
    const auto shown = Show(kTruck);
    ASSERT_TRUE(shown);
    spawner->currentTruckPool = shown;

    auto missing = worker->ShowTruck("no_such_truck", Vector3{}, Quaternion::identity(), true);
    // The failure is known without a frame passing. The exception is kept in the task and comes
    // out at Resume.
    ASSERT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.Failed());
    EXPECT_THROW(missing.Resume(), std::exception);
    // Runs the end of the frame, where a truck marked for destruction would go, so the checks
    // below would notice it.
    Step();
    ASSERT_TRUE(shown->RCC) << "the truck shown stays";
    EXPECT_TRUE(shown->RCC->gameObject().activeInHierarchy());
    ASSERT_EQ(worker->truckPoolList.size(), 1u);
    EXPECT_EQ(worker->truckPoolList.front(), shown);
    EXPECT_TRUE(log().Contains("ShowTruck: no template at '_CAR/no_such_truck'"));
}

// The online drive asks for a truck that may go without its cab: a missing interior is logged and the truck
// stands, where the offline drive would keep the one shown.
TEST_F(SpawnHelperTest, AnOptionalInteriorThatIsMissingLeavesTheTruckWithoutOne) {
    // Only the truck's own template is registered here, and none for its interior, so the interior
    // load is the one step that can miss.
    engine::BuiltIn::RegisterTemplate(SpawnHelper::kTruckFolder + std::string("truck_bare"), [this] {
        Jov::VehicleController* car = MakeTruck("truck_bare", {});
        car->gameObject().SetActive(false);
        return &car->gameObject();
    });
    // The last argument makes the interior optional. The call at the end of the test leaves it
    // out, and the same missing template then fails the task.
    auto task = worker->ShowTruck("truck_bare", Vector3{3, 0, 0}, Quaternion::identity(), true, true);
    ASSERT_TRUE(task.IsDone());
    ASSERT_FALSE(task.Failed());
    const auto truck = task.Resume();
    ASSERT_TRUE(truck && truck->RCC);
    EXPECT_EQ(truck->RCC->transform().position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(truck->RCC->gameObject().FindBelow<Jov::TruckMidPolyProperties>(true), nullptr);
    EXPECT_TRUE(log().Contains("ShowTruck: no template at '_CAR/Interiors/truck_bare_mid'; the truck goes without its interior"));
    EXPECT_TRUE(worker->ShowTruck("truck_bare", Vector3{}, Quaternion::identity(), true).Failed())
        << "without the option the interior is needed";
}

class SpawnHelperPaintZoneTest : public SpawnHelperTest, public testing::WithParamInterface<bool> {};

// The paint zones are the renderers' materials by name, a renderer's own copy included; the occlusion map of the
// three body paints is the truck's, or none.
TEST_P(SpawnHelperPaintZoneTest, PaintZonesAreFoundOnTheTruckAndItsInteriorWithTheirOcclusion) {
    // Set before Show, because the truck has to be built with or without its occlusion map.
    withOcclusion = GetParam();
    const auto truck = Show(kTruck);
    ASSERT_TRUE(truck);
    const Jov::TruckProperties& properties = *truck->TruckProperties;
    ASSERT_TRUE(properties.bodyMaterial && properties.hoodMaterial && properties.roofMaterial);
    EXPECT_EQ(properties.bodyMaterial->name(), "carpaint_main");
    // A renderer's own copy of a material carries this suffix, so a search for the exact name
    // would miss the hood.
    EXPECT_EQ(properties.hoodMaterial->name(), "carpaint_hood (Instance)");
    EXPECT_EQ(properties.roofMaterial->name(), "carpaint_roof");
    ASSERT_TRUE(properties.interiorMaterial);
    EXPECT_EQ(properties.interiorMaterial->name(), "interiorPaintMat");
    for (const engine::Material* paint :
         {properties.bodyMaterial.get(), properties.hoodMaterial.get(), properties.roofMaterial.get()}) {
        // Map and strength go together: a truck with a map gets strength 1, and one without gets
        // no texture and strength 0, so no paint is left darkened by a map it lacks.
        EXPECT_EQ(paint->GetTexture(SpawnHelper::kOcclusionMap) != nullptr, GetParam()) << paint->name();
        EXPECT_FLOAT_EQ(paint->GetFloat(SpawnHelper::kOcclusion), GetParam() ? 1.f : 0.f) << paint->name();
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOcclusion, SpawnHelperPaintZoneTest, testing::Bool());

// The list holds at most five accessories. Placing fan_0 to fan_5 pushes out fan_0, the first one
// placed.
TEST_F(SpawnHelperTest, ASixthAccessoryDestroysTheOldestAndAPooledOneComesBackWithoutALoad) {
    GameObject* mount = NewObject("Mount");
    mount->transform().setPosition(Vector3{0, 2, 0});
    for (int i = 0; i < 6; ++i)
        engine::BuiltIn::RegisterTemplate(SpawnHelper::kAccessoryFanFolder + std::string("fan_") + std::to_string(i),
                                          [i] { return GameObject::Create("fan_" + std::to_string(i)); });
    std::shared_ptr<Jov::CustomizationAccessoryPool> first;
    for (int i = 0; i < 6; ++i) {
        auto task = worker->ShowAccessoryFan("fan_" + std::to_string(i), mount->transform().position(),
                                             Quaternion::identity(), &mount->transform());
        ASSERT_TRUE(task.IsDone());
        if (i == 0) first = task.Resume();
    }
    // Taken before the frame ends, while the oldest accessory's object still exists, so that its
    // end can be seen after the Step.
    const engine::Ref<engine::Transform> oldest = first->TransformCustomizationAccessory;
    Step();
    EXPECT_FALSE(oldest);
    ASSERT_EQ(worker->accessoryFanPoolList.size(), 5u);
    EXPECT_EQ(worker->accessoryFanPoolList.front()->ItemId, "fan_1");

    const int loads = log().Count("loaded: resources");
    // The mount rises from 2 to 3 and the call below passes a zero position. The expected height
    // of 3 shows that a pooled accessory stands at its mount's present place.
    mount->transform().setPosition(Vector3{0, 3, 0});
    auto again = worker->ShowAccessoryFan("fan_2", Vector3{}, Quaternion::identity(), &mount->transform());
    ASSERT_TRUE(again.IsDone());
    const auto shown = again.Resume();
    // With fan_0 gone the list starts at fan_1, so fan_2 is at index 1; showing it again does not
    // change its place.
    EXPECT_EQ(shown, worker->accessoryFanPoolList[1]);
    EXPECT_EQ(log().Count("loaded: resources"), loads);
    EXPECT_FLOAT_EQ(shown->TransformCustomizationAccessory->position().y, 3);
    // Pooled accessories are kept switched off rather than destroyed. Adding up the active flags
    // gives 1 when only the requested one is visible.
    int active = 0;
    for (const auto& record : worker->accessoryFanPoolList)
        active += record->TransformCustomizationAccessory->gameObject().activeSelf();
    EXPECT_EQ(active, 1);
}

// Only the windshield slot sets its new accessory to its natural size; the others keep their template's scale.
TEST_F(SpawnHelperTest, AWindshieldAccessoryComesAtUnitScale) {
    GameObject* mount = NewObject("Mount");
    // The same template, scaled to 2, goes into both folders, so the slot is the only thing that
    // can make the results differ.
    for (const char* folder : {SpawnHelper::kAccessoryWindshieldFolder, SpawnHelper::kAccessoryConsoleFolder})
        engine::BuiltIn::RegisterTemplate(folder + std::string("big"), [] {
            GameObject* part = GameObject::Create("big");
            part->transform().setLocalScale(Vector3{2, 2, 2});
            return part;
        });
    auto windshield = worker->ShowAccessoryWindshield("big", Vector3{}, Quaternion::identity(), &mount->transform());
    auto console = worker->ShowAccessoryConsole("big", Vector3{}, Quaternion::identity(), &mount->transform());
    ASSERT_TRUE(windshield.IsDone() && console.IsDone());
    EXPECT_FLOAT_EQ(windshield.Resume()->TransformCustomizationAccessory->localScale().x, 1);
    EXPECT_FLOAT_EQ(console.Resume()->TransformCustomizationAccessory->localScale().x, 2);
}

// The rims share one paint material, so colouring that material once colours the whole set, and
// the truck's properties must point at that very material.
TEST_F(SpawnHelperTest, ARimSetIsOneTemplateCopiedPerWheelColouredAndOccluded) {
    const auto truck = Show(kTruck);
    ASSERT_TRUE(truck);
    // Registered by name so that the rim template and the test load the same material; the address
    // comparison below depends on it.
    engine::BuiltIn::Register<engine::Material>("Test/rim_paint",
                                                [] { return std::make_unique<engine::Material>("RimPaintable"); });
    engine::BuiltIn::RegisterTemplate(SpawnHelper::kRimFolder + std::string("rim_a"), [] {
        GameObject* rim = GameObject::Create("rim_a");
        // The occlusion texture of a rim comes from this component on its template.
        rim->Add<Jov::RimKeeper>()->aoTexture = engine::BuiltIn::Load<engine::Texture>("Test/truck_ao");
        GameObject::Create("Spokes", rim)
            ->Add<engine::MeshRenderer>()
            ->SetSharedMaterial(engine::BuiltIn::Load<engine::Material>("Test/rim_paint").get());
        return rim;
    });

    // The colour is hex digits without a leading hash. FF0000 turns the paint red, while #FF0000
    // is not applied and leaves it blue.
    for (const auto& [color, colours] : {std::pair{"FF0000", true}, std::pair{"#FF0000", false}}) {
        engine::Material& paint = *engine::BuiltIn::Load<engine::Material>("Test/rim_paint");
        // Set back to blue in each round, since the shared material would otherwise still be red
        // from the round before.
        paint.setColor(engine::Color::blue());
        auto task = worker->ShowFrontLine(truck, "rim_a", Vector3{1, 2, 3}, Quaternion::identity(), 6, color);
        ASSERT_TRUE(task.IsDone());
        const auto set = task.Resume();
        // The record lists one transform for each wheel asked for, six here, each standing at the
        // requested position.
        ASSERT_EQ(set->TransformList->size(), 6u);
        for (const auto& rim : *set->TransformList) EXPECT_FLOAT_EQ(rim->position().z, 3);
        EXPECT_EQ(truck->TruckProperties->rimMaterial.get(), &paint);
        EXPECT_EQ(paint.color(), colours ? engine::Color::red() : engine::Color::blue()) << color;
        // Occlusion does not depend on the colour: it is set in the round where the colour is
        // ignored too.
        EXPECT_NE(paint.GetTexture(SpawnHelper::kOcclusionMap), nullptr) << color;
    }
    auto back = worker->ShowBackLine("rim_a", Vector3{}, Quaternion::identity(), 4, "FF0000");
    ASSERT_TRUE(back.IsDone());
    // The task for the back wheels finishes without failing but yields no record, so a caller must
    // be ready for null.
    EXPECT_EQ(back.Resume(), nullptr);
}

// Characters are not reused: asking for the same id again builds another one, and the list keeps a
// single entry.
TEST_F(SpawnHelperTest, EveryCharacterIsNewAndTheOneBeforeGoes) {
    engine::BuiltIn::RegisterTemplate(SpawnHelper::kCharacterFolder + std::string("driver"), [] {
        GameObject* driver = GameObject::Create("driver");
        driver->Add<Jov::CharacterItem>();
        return driver;
    });
    auto first = worker->ShowCharacter("driver", Vector3{}, Quaternion::identity());
    ASSERT_TRUE(first.IsDone());
    const auto firstRecord = first.Resume();
    // Held apart from the record and before the second request, so the end of the first character
    // can be seen whatever happens to its record.
    const engine::Ref<Jov::CharacterItem> firstCharacter = firstRecord->CP;
    auto second = worker->ShowCharacter("driver", Vector3{}, Quaternion::identity());
    ASSERT_TRUE(second.IsDone());
    const auto secondRecord = second.Resume();
    Step();
    EXPECT_FALSE(firstCharacter);
    ASSERT_TRUE(secondRecord->CP);
    EXPECT_TRUE(secondRecord->CP->gameObject().activeSelf());
    EXPECT_EQ(worker->characterPoolList.size(), 1u);
}

struct RigidBodyCase {
    Jov::JovSceneType scene;
    // True freezes the body fully, false frees it, and an empty value leaves the constraints as
    // they were.
    std::optional<bool> finalValue;
    int constraints;
    // How many ground finders end up on the body or below it. One is added only when the body is
    // frozen in the menu scene.
    std::size_t groundFinders;
};

class SpawnHelperRigidBodyTest : public SpawnHelperTest, public testing::WithParamInterface<RigidBodyCase> {};

TEST_P(SpawnHelperRigidBodyTest, TheBodyIsSetOneFrameLater) {
    loader->currentSceneType = GetParam().scene;
    auto* body = NewObject("Truck")->Add<engine::Rigidbody>();
    // Neither fully frozen nor free, so a body that was left alone can be told from one that was
    // set either way.
    body->constraints = engine::kFreezePosition;
    auto task = worker->ResetTruckRigidBody(body, GetParam().finalValue);
    // The change waits for a frame, so the body must outlive the call that asked for it.
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(StepUntil([&] { return task.IsDone(); }, 2));
    EXPECT_EQ(body->constraints, GetParam().constraints);
    EXPECT_EQ(body->gameObject().FindAllBelow<Jov::RaycastToGround>().size(), GetParam().groundFinders);
}

// The first two cases differ only in the scene, which shows that the scene decides about the
// ground finder but not about the freezing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnHelperRigidBodyTest,
    testing::Values(RigidBodyCase{Jov::JovSceneType::MenuScene, true, engine::kFreezeAll, 1},
                    RigidBodyCase{Jov::JovSceneType::GameScene, true, engine::kFreezeAll, 0},
                    RigidBodyCase{Jov::JovSceneType::MenuScene, false, engine::kFreezeNone, 0},
                    RigidBodyCase{Jov::JovSceneType::MenuScene, std::nullopt, engine::kFreezePosition, 0}));

TEST_F(SpawnHelperTest, ClearForgetsTheRecordsAndLeavesEveryObjectAsItWas) {
    const auto truck = Show(kTruck);
    ASSERT_TRUE(truck);
    // Switched off first, so the test would notice if clearing the lists switched the truck on
    // again.
    truck->SetActive(false);
    worker->Clear();
    Step();
    EXPECT_TRUE(worker->truckPoolList.empty());
    // The records are dropped without destroying their objects, so whoever calls Clear still has
    // to deal with the trucks left in the world.
    ASSERT_TRUE(truck->RCC);
    EXPECT_FALSE(truck->RCC->gameObject().activeSelf());
}

// Counts how often the screen is uncovered. It listens only while enabled, and it unsubscribes
// with the same object and method pair that it subscribed with, so the event keeps no pointer to a
// component that was switched off.
class OverlayCloses : public engine::Component {
public:
    int closes = 0;
    void OnEnabled() override { Jov::Events::PlayFab::WaitingProcessClose += {this, &OverlayCloses::On}; }
    void OnDisabled() override { Jov::Events::PlayFab::WaitingProcessClose -= {this, &OverlayCloses::On}; }

private:
    void On(bool) { ++closes; }
};

class SpawnHelperStartTruckTest : public SpawnHelperTest, public testing::WithParamInterface<const char*> {};

// The start-up truck choice covers the screen until the truck stands; a truck that cannot be shown uncovers it
// all the same.
TEST_P(SpawnHelperStartTruckTest, TheStartUpTruckChoiceAlwaysUncoversTheScreen) {
    // Stands before the truck is asked for, so a close that comes early is counted as well.
    auto* overlay = NewObject("Overlay")->Add<OverlayCloses>();
    // The model is in the catalogue, naming no default parts.
    auto* backend = spawner->gameObject().Add<Jov::PlayFabManager>();
    auto model = std::make_shared<M::EconomyTruck>();
    model->ItemId = kTruck;
    auto entry = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
    entry->AddEconomyItem(model);
    backend->pfEconomy.truckList.push_back(entry);
    spawner->spawnInitializeHelper->ShowShowroomTruck(GetParam());
    // The test takes no task from the call above, so the close event is its sign that the work has
    // ended.
    ASSERT_TRUE(StepUntil([&] { return overlay->closes > 0; }, 3));
    // Exactly one close for each choice, whether the truck was shown or its template was missing.
    EXPECT_EQ(overlay->closes, 1);
    // The parameter is a character pointer, so it is made a string to compare the text and not the
    // address. After a failure the current record still exists, with an empty id.
    EXPECT_EQ(spawner->currentTruckPool->ItemId, std::string(GetParam()) == kTruck ? kTruck : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnHelperStartTruckTest, testing::Values("truck_a", "no_such_truck"));

}  // namespace spawn_helper_test
