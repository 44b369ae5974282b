/*
 * Checks that garage doors open by level and side, that garage lights and night materials follow
 * their events, and that the lock and company logos are loaded on demand. The fixture switches off
 * physics integration and keeps one player body that tests teleport into door triggers. Its
 * helpers build a garage first and then hang doors on it, each under its own hinge, so a door's
 * local position starts at zero and can be compared directly with its opening offset. Doors move
 * over time, so those tests step past the move before reading the result, while light events are
 * checked straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Time.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shaders.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Sprite.h"
#include "support/EngineTest.h"
#include "truck/GarageController.h"
#include "truck/GarageDoor.h"
#include "truck/GarageDoorController.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Level = Jov::GarageController::LevelGarage;

// Garages with their doors and the scene's door controller; a body tagged "Player" walks into door triggers.
class GarageTest : public testing_support::EngineTest {
protected:
    GarageTest() {
        // Bodies then stay exactly where a test puts them, and only the overlap with a trigger
        // matters.
        engine::Physics::Test::SetIntegration(false);
        NewObject("GarageDoorController")->Add<Jov::GarageDoorController>();
        player = NewObject("Player");
        // Parked 1000 m along z, since the doors stand near z = 0 and none may be touched before a
        // test walks the player in.
        player->transform().setPosition({0, 0, 1000});
        player->Add<engine::Rigidbody>()->kinematic = true;
        player->Add<engine::BoxCollider>()->size = {1, 1, 1};
        Step();
    }

    Jov::GarageController* Garage(const std::string& name) {
        GameObject* building = NewObject(name);
        auto* garage = building->Add<Jov::GarageController>();
        garage->garageLight = &GameObject::Create("GarageLight", building)->transform();
        // Starts dark, so a lit lamp can only come from an event.
        garage->garageLight->gameObject().SetActive(false);
        return garage;
    }
    // The hinge carries the world position and the door stays at its local origin. The door is
    // also listed in the garage's front doors, which FrontDoorOpener relies on.
    Jov::GarageDoor* Door(Jov::GarageController* garage, Level level, bool left, Vector3 position) {
        GameObject* hinge = GameObject::Create("DoorHinge", &garage->gameObject());
        hinge->transform().setPosition(position);
        GameObject* door = GameObject::Create(left ? "LeftDoor" : "RightDoor", hinge);
        auto* box = door->Add<engine::BoxCollider>();
        box->trigger = true;
        box->size = {4, 4, 4};
        auto* settings = door->Add<Jov::GarageDoor>();
        settings->garageLevel = level;
        settings->left = left;
        garage->frontDoors.push_back(&door->transform());
        return settings;
    }
    // Tag and layer are set before the move, so the contact is judged with the new values. The
    // 0.05 s that follow give physics time to notice the overlap.
    void Walk(Vector3 to, const std::string& tag = "Player", int layer = 0) {
        player->setTag(tag);
        player->setLayer(layer);
        player->transform().setPosition(to);
        StepSeconds(0.05);
    }

    GameObject* player = nullptr;
};

// Runs each case on a fresh garage: walk in, compare the end pose, then walk out and in again to
// see that an opened door stays where it was put.
TEST_F(GarageTest, DoorsOpenByTheirLevelForThePlayerOnceAndNotForOthers) {
    struct Case {
        Level level;
        bool left;
        std::string tag;
        int layer;
        bool opens;
        Vector3 position;
        Vector3 angles;
    };
    // Either the "Player" tag or layer 6 is enough to open a door: the second case has an empty
    // tag and the last has neither. Level1 doors slide sideways, the left one to 2.5 and the right
    // one to -9.71, while the right Level3 door turns to 270 degrees and shifts as well.
    const Case cases[] = {
        {Level::Level1, true, "Player", 0, true, {2.5f, 0, 0}, {0, 0, 0}},
        {Level::Level1, false, "", 6, true, {-9.71f, 0, 0}, {0, 0, 0}},
        {Level::Level3, false, "Player", 0, true, {0, 0.2f, -6}, {270, 0, 0}},
        {Level::Level5, true, "Untagged", 3, false, {0, 0, 0}, {0, 0, 0}},
    };
    float x = 0;
    for (const Case& c : cases) {
        // The level fills the tens and the side the last digit, so a failure names its case even
        // when two cases share a level.
        SCOPED_TRACE(static_cast<int>(c.level) * 10 + c.left);
        // Garages of earlier cases remain in the scene. Steps of 100 m keep a 1 m player well
        // clear of their 4 m triggers.
        x += 100;
        Jov::GarageDoor* door = Door(Garage("Garage"), c.level, c.left, {x, 0, 0});
        Step();
        Walk({x, 0, 0}, c.tag, c.layer);
        StepSeconds(2);
        EXPECT_EQ(door->transform().localPosition(), c.position);
        EXPECT_EQ(door->transform().localEulerAngles(), c.angles);
        // The trigger goes off exactly when the door opens, which is what makes opening a one-time
        // event.
        EXPECT_EQ(door->gameObject().Get<engine::BoxCollider>()->enabled(), !c.opens);
        // Out and in again: an opened door's trigger is off, so nothing moves it.
        door->transform().setLocalPosition(Vector3::zero());
        Walk({x, 0, 1000}, c.tag, c.layer);
        Walk({x, 0, 0}, c.tag, c.layer);
        StepSeconds(2);
        // A door that never opened was at zero all along, so this check only says something about
        // the opened ones.
        if (c.opens) {
            EXPECT_EQ(door->transform().localPosition(), Vector3::zero());
        }
    }
}

TEST_F(GarageTest, AFloorTriggerSnapsEveryDoorOpenInAHundredthOfASecond) {
    auto* small = Garage("Small");
    Jov::GarageDoor* slide = Door(small, Level::Level1, false, {100, 0, 0});
    auto* big = Garage("Big");
    Jov::GarageDoor* swing = Door(big, Level::Level3, true, {200, 0, 0});
    Step();
    Jov::Events::GamePlay::OpenAllGarageDoors.Call();
    // A hundredth of a second is shorter than one frame of 1/60 s, so two frames are enough for
    // the whole move.
    Step(2);
    EXPECT_EQ(slide->transform().localPosition(), (Vector3{-9.71f, 0, 0}));
    // The left door turns to 90 degrees, where the right door of the same level turns to 270 when
    // the player walks in.
    EXPECT_EQ(swing->transform().localEulerAngles(), (Vector3{90, 0, 0}));
    EXPECT_EQ(swing->transform().localPosition(), Vector3::zero()) << "a floor reset turns without moving";
}

TEST_F(GarageTest, EnteringAGarageLightsOnlyThatGarage) {
    auto* first = Garage("First");
    auto* second = Garage("Second");
    Step();
    const auto lit = [](Jov::GarageController* g) { return g->garageLight->gameObject().activeSelf(); };
    Jov::Events::GamePlay::GarageEntered.Call(true, first);
    EXPECT_TRUE(lit(first));
    EXPECT_FALSE(lit(second));
    Jov::Events::GamePlay::GarageEnteredTwoLight.Call(true, second);
    EXPECT_TRUE(lit(second));
    // An exit that names the second garage must darken that one and leave the first lit.
    Jov::Events::GamePlay::GarageEntered.Call(false, second);
    EXPECT_TRUE(lit(first));
    EXPECT_FALSE(lit(second));
    Jov::Events::GamePlay::GarageEnteredTwoLight.Call(false, first);
    EXPECT_TRUE(lit(first)) << "leaving a two-light garage changes nothing";
    // An exit that names no garage still puts out the light that was left on.
    Jov::Events::GamePlay::GarageEntered.Call(false, nullptr);
    EXPECT_FALSE(lit(first));
}

TEST_F(GarageTest, NightLightsAndGlowingWallsFollowSunsetAndSunrise) {
    // Both shaders must be registered before the materials below look them up by name.
    engine::Shaders::Register(Jov::GarageController::kNightShader);
    engine::Shaders::Register("Standard");
    auto walls = std::make_unique<engine::Material>(engine::Shaders::Find(Jov::GarageController::kNightShader));
    auto glass = std::make_unique<engine::Material>(engine::Shaders::Find("Standard"));
    // Neither white nor black, so a wrong switch at sunset or at sunrise would show in this
    // colour.
    glass->SetColor(Jov::GarageController::kEmissionColor, engine::Color{0.2f, 0.2f, 0.2f, 1});
    auto* garage = Garage("Garage");
    GameObject* lamp = GameObject::Create("GroundLamp", &garage->gameObject());
    garage->lightGroundTransform.push_back(&lamp->transform());
    // The garage gets plain pointers; the materials stay owned by this test. Only the one using
    // the night shader may change its emission.
    garage->GarageMaterialsForNight = {walls.get(), glass.get()};
    // Start-up has to run first: it is what turns the ground lamp off, as the object was created
    // active.
    Step(2);
    EXPECT_FALSE(lamp->activeSelf()) << "by day when started";
    // Both time events act within the call, so no frame is stepped before the checks.
    Jov::Events::Time::OnSunset.Call();
    EXPECT_TRUE(garage->isnight);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(walls->GetColor(Jov::GarageController::kEmissionColor), engine::Color::white());
    EXPECT_EQ(glass->GetColor(Jov::GarageController::kEmissionColor), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    Jov::Events::Time::OnSunrise.Call();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(walls->GetColor(Jov::GarageController::kEmissionColor), engine::Color::black());
}

TEST_F(GarageTest, TheFrontDoorsOpenerTheLockAndTheLogos) {
    NewObject("Assets")->Add<Jov::AssetManager>();
    engine::AssetCatalogue::RegisterTemplate(Jov::GarageController::GARAGE_LOCK_TEMPLATE_KEY,
                                             [] { return GameObject::Create("GarageLock"); });
    // The logo is found by this name, the same string that is passed to CompanyLogoSelectedTask
    // below.
    engine::AssetCatalogue::Register<engine::Sprite>(
        "logo_7", [] { return std::make_unique<engine::Sprite>("logo_7", nullptr, engine::Rect{}); });
    auto* garage = Garage("Garage");
    Jov::GarageDoor* door = Door(garage, Level::Level1, true, {100, 0, 0});
    GameObject* outside = GameObject::Create("OutsideLogo", &garage->gameObject());
    garage->outsideCompanyLogo.push_back(outside->Add<engine::SpriteRenderer>());
    GameObject* tutorial = GameObject::Create("TutorialLogo", &garage->gameObject());
    // Hidden beforehand, so that the last check proves the task shows the object as well as giving
    // it a sprite.
    tutorial->SetActive(false);
    garage->tutorialCompanyLogo = tutorial->Add<engine::SpriteRenderer>();
    Step();

    // Opens the door with no player near. It ends at the same 2.5 as a left Level1 door that was
    // walked into, and its trigger goes off too.
    garage->FrontDoorOpener();
    StepSeconds(2);
    EXPECT_EQ(door->transform().localPosition(), (Vector3{2.5f, 0, 0}));
    EXPECT_FALSE(door->gameObject().Get<engine::BoxCollider>()->enabled());

    auto lock = garage->InstantiateGarageLockObject();
    ASSERT_TRUE(StepUntil([&] { return lock.IsDone(); }));
    ASSERT_TRUE(garage->_garageLockObject);
    // The lock hangs under the garage's first child, which here is the light made in Garage().
    // Adding a child before the light would change the parent.
    EXPECT_EQ(garage->_garageLockObject->transform().parent(), garage->transform().Child(0));
    // With the lock already there the second call has nothing to load, so it is done before a
    // single frame passes.
    auto again = garage->InstantiateGarageLockObject();
    EXPECT_TRUE(again.IsDone()) << "made once";

    auto logos = garage->CompanyLogoSelectedTask("logo_7");
    // Waits for the tutorial sprite only. The outside logo is read right after, so it must have
    // been set by then.
    ASSERT_TRUE(StepUntil([&] { return garage->tutorialCompanyLogo->sprite() != nullptr; }));
    EXPECT_EQ(garage->outsideCompanyLogo.front()->sprite()->name(), "logo_7");
    EXPECT_TRUE(tutorial->activeSelf());
}

}  // namespace

namespace {

// Covers doors moved by direct calls with a path, duration and angle of their own, instead of by
// the player or the event.
TEST_F(GarageTest, ADoorOnItsOwnPathOpensAndPlaysBackToClose) {
    Jov::GarageDoor* door = Door(Garage("Garage"), Level::Level2, false, {100, 0, 0});
    // The points are local to the hinge, and the open door rests on the last one, (0, 4, -1).
    door->konum = {{0, 2, 0}, {0, 4, -1}};
    door->duration = 1;
    door->rotation = 72;
    Step();
    door->opendoor();
    // Half a second longer than the door's duration of 1, so the move is over when the pose is
    // read.
    StepSeconds(1.5);
    EXPECT_EQ(door->transform().localPosition(), (Vector3{0, 4, -1}));
    EXPECT_NEAR(door->transform().localEulerAngles().x, 72, 1e-3);
    door->closedoor();
    StepSeconds(1.5);
    EXPECT_EQ(door->transform().localPosition(), Vector3::zero());
    // The turn is compared with a tolerance, because an angle reached by animation need not come
    // back to an exact zero.
    EXPECT_NEAR(door->transform().localEulerAngles().x, 0, 1e-3);
}

}  // namespace
