/*
 * Covers small components that hang on trucks, trailers and buses, with a little object tree built
 * by hand for each case. The copy tests instantiate a wired object and check which references and
 * values follow into the copy. The others call Step once where a component has to find its truck
 * or prepare its parts, then call its methods directly and read the result from volumes, angles or
 * recorded door moves. Calling the methods directly keeps the inputs exactly as the test set them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "platform/vehicle/VehicleController.h"
#include "support/EngineTest.h"
#include "engine/LogCapture.h"
#include "engine/resources/AudioClip.h"
#include "truck/BarProperties.h"
#include "truck/BusDoorSystem.h"
#include "truck/CarReverseController.h"
#include "truck/ExhaustParticleSpawner.h"
#include "truck/TrailerTruck.h"
#include "truck/TruckGoingSound.h"
#include "truck/TruckProperties.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class TruckPartsTest : public testing_support::EngineTest {
protected:
    // An AudioSource is given the address of this clip, so it has to live at least as long as the
    // test that plays it.
    engine::AudioClip doorClip{"door", 1.0f};
};

// A reference to an object inside the copied tree must be redirected to its counterpart in the new
// tree, while plain data such as the index 3 is carried over as it is. Without the redirection,
// parts fitted to the copy would end up on the original bar.
TEST_F(TruckPartsTest, CopiedHoldersPointIntoTheCopy) {
    GameObject* bar = NewObject("Bar");
    GameObject* mount = NewObject("Mount");
    mount->transform().SetParent(&bar->transform());
    auto* holder = bar->Add<Jov::BarProperties>();
    holder->lightSpotReferenceList = {{3, &mount->transform()}};
    holder->lightHornReferenceList = {{1, &mount->transform()}};

    GameObject* copy = engine::BuiltIn::Instantiate(bar);
    auto* copied = copy->Get<Jov::BarProperties>();
    ASSERT_NE(copied, nullptr);
    // Mount is the only child of the bar, so child 0 of the copy is its counterpart.
    GameObject* copiedMount = copy->Child(0);
    ASSERT_EQ(copied->lightSpotReferenceList.size(), 1u);
    EXPECT_EQ(copied->lightSpotReferenceList[0].Index, 3);
    EXPECT_EQ(copied->lightSpotReferenceList[0].point.get(), &copiedMount->transform());
    EXPECT_EQ(copied->lightHornReferenceList[0].point.get(), &copiedMount->transform());
    EXPECT_TRUE(copied->lightLedReferenceList.empty());
}

// Two kinds of field are told apart here: set-up, which the copy takes over, and the state of
// being hitched, which goes back to its starting values.
TEST_F(TruckPartsTest, ACopiedTrailerKeepsItsSetUpButStartsUnhitched) {
    GameObject* trailer = NewObject("Trailer");
    GameObject* pivot = NewObject("Pivot");
    pivot->transform().SetParent(&trailer->transform());
    GameObject* truck = NewObject("Truck");
    auto* record = trailer->Add<Jov::TrailerTruck>();
    record->backLensPivotLeft = &pivot->transform();
    record->difficulty = Jov::TrailerTruck::Difficulty::hard;
    record->wheelsPositions = {pivot};
    // These three are set to the opposite of what the copy must show, so a value that was merely
    // copied would fail the checks.
    record->connected = true;
    record->once = false;
    record->connectedCarTransform = &truck->transform();

    auto* copied = engine::BuiltIn::Instantiate(trailer)->Get<Jov::TrailerTruck>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->backLensPivotLeft.get(), &pivot->transform());
    EXPECT_EQ(copied->backLensPivotLeft->gameObject().name(), "Pivot");
    // The lens pivot is held as a Transform and the wheel position as a GameObject, yet both name
    // the same Pivot. In the copy they must still meet in one object.
    EXPECT_EQ(copied->wheelsPositions.at(0).get(), &copied->backLensPivotLeft->gameObject());
    EXPECT_EQ(copied->difficulty, Jov::TrailerTruck::Difficulty::hard);
    // The test never sets Distance, so 0.6 is the value the component starts with.
    EXPECT_FLOAT_EQ(copied->Distance, 0.6f);
    EXPECT_FALSE(copied->connected);
    EXPECT_TRUE(copied->once);
    EXPECT_FALSE(copied->connectedCarTransform);
}

TEST_F(TruckPartsTest, RollingSoundRegistersAndFollowsTheTrucksSpeed) {
    GameObject* truck = NewObject("Truck");
    auto* body = truck->Add<engine::Rigidbody>();
    body->useGravity = false;
    auto* properties = truck->Add<Jov::TruckProperties>();
    GameObject* sounds = NewObject("Sounds");
    // The sound sits two levels below the truck, so the component has to look further up than its
    // direct parent to find the body and the properties.
    sounds->transform().SetParent(&truck->transform());
    GameObject* rolling = NewObject("Rolling");
    rolling->transform().SetParent(&sounds->transform());
    auto* sound = rolling->Add<Jov::TruckGoingSound>();
    sound->audioSource = rolling->Add<engine::AudioSource>();
    Step();
    EXPECT_EQ(properties->truckGoingAudioSource.get(), rolling);
    EXPECT_EQ(sound->truckRigidbody.get(), body);

    // The volume is the speed divided by 35, capped at 1: 17.5 / 35 gives 0.5, and 50 is cut to 1.
    // The velocity {21, 0, 28} has a length of 35 and so gives 1, where its forward part alone
    // would give 0.8. The negative case shows that reversing is as loud as driving forward.
    const struct {
        Vector3 velocity;
        float volume;
    } cases[] = {{{0, 0, 0}, 0}, {{0, 0, 17.5f}, 0.5f}, {{21, 0, 28}, 1}, {{0, 0, -50}, 1}};
    for (const auto& c : cases) {
        body->setVelocity(c.velocity);
        // The frame method is called directly, so no physics step can change the velocity between
        // setting it and reading the volume.
        sound->OnFrame();
        EXPECT_NEAR(sound->audioSource->volume(), c.volume, 1e-4f) << c.velocity.z;
    }
}

TEST_F(TruckPartsTest, NoExhaustPuffInTheShopAndGarageScenes) {
    // PuffsIn is called on the type with a scene name, so the rule can be checked without building
    // a spawner or loading a scene.
    for (const char* scene : {"TuningShop", "CarShop", "MainGarage"})
        EXPECT_FALSE(Jov::ExhaustParticleSpawner::PuffsIn(scene)) << scene;
    for (const char* scene : {"GameScene", "MenuScene", ""})
        EXPECT_TRUE(Jov::ExhaustParticleSpawner::PuffsIn(scene)) << scene;
}

// The yaw of a line is maxDistance times the x component of the wheel's local rotation quaternion,
// not a share of its angle in degrees. For a wheel turned 60 degrees about x, that component is
// sin(30°) = 0.5, so the line turns 20 * 0.5 = 10 degrees.
TEST_F(TruckPartsTest, GuideLinesBendWithTheCabSteeringWheel) {
    GameObject* truck = NewObject("Truck");
    truck->Add<engine::Rigidbody>()->useGravity = false;
    auto* controller = truck->Add<platform::vehicle::VehicleController>();
    GameObject* wheel = NewObject("SteeringWheel");
    wheel->transform().SetParent(&truck->transform());
    controller->SteeringWheel = &wheel->transform();
    GameObject* guide = NewObject("Guide");
    guide->transform().SetParent(&truck->transform());
    GameObject* line = NewObject("Line");
    line->transform().SetParent(&guide->transform());
    auto* lines = guide->Add<Jov::CarReverseController>();
    lines->backLinePoints = {&line->transform()};
    Step();
    EXPECT_EQ(lines->maxDistance, 20);

    lines->OnPhysicsStep();
    EXPECT_NEAR(line->transform().localEulerAngles().y, 0, 1e-3f);

    wheel->transform().setLocalRotation(engine::Quaternion::Euler(60, 0, 0));
    const float x = wheel->transform().localRotation().x;
    lines->OnPhysicsStep();
    EXPECT_NEAR(line->transform().localEulerAngles().y, 20 * x, 1e-3f);
}

}  // namespace

namespace {

// Only the front door has both a door and an opened point, so it is the only one expected to move.
// The luggage flap without a point checks that an incomplete pair is passed over instead of being
// dereferenced.
TEST_F(TruckPartsTest, BusDoorsRunTheirActionsTowardTheirPointsAndSoundThePassengerDoors) {
    GameObject* bus = NewObject("Bus");
    GameObject* front = NewObject("FrontDoor");
    front->transform().SetParent(&bus->transform());
    front->transform().setLocalPosition({1, 0, 4});
    GameObject* opened = NewObject("FrontOpen");
    opened->transform().SetParent(&bus->transform());
    GameObject* luggage = NewObject("Luggage");
    luggage->transform().SetParent(&bus->transform());
    GameObject* templates = NewObject("Templates");
    // The sound object sits under an inactive parent, so it serves as a template; playback is
    // checked on soundDoor, which the component has ready after the Step.
    templates->SetActive(false);
    GameObject* sound = NewObject("DoorSound");
    sound->transform().SetParent(&templates->transform());
    sound->Add<engine::AudioSource>()->setClip(&doorClip);

    auto* doors = bus->Add<Jov::BusDoorSystem>();
    doors->doors.frontDoor = {&front->transform()};
    doors->doors.frontOpenedPoint = {&opened->transform()};
    doors->doors.luggageDoor = {&luggage->transform()};  // no opened point: left alone
    doors->doorSound = sound;
    Step();
    ASSERT_TRUE(doors->soundDoor);
    ASSERT_EQ(doors->TempFrontDoor.size(), 1u);
    EXPECT_FALSE(doors->TempFrontDoor[0]->gameObject().activeSelf());
    // The component keeps an inactive marker where the door stood at start. It preserves the
    // closed position, which would otherwise be lost once the door has moved.
    EXPECT_EQ(doors->TempFrontDoor[0]->position(), front->transform().position());

    std::vector<std::string> moves;
    // Builds an action that only writes down the names of the door and its target, so the doors
    // stay where they are. The stored actions refer to moves, which must therefore outlive the
    // calls below; the verb is captured by value because the outer call has already returned.
    const auto record = [&moves](const char* what) {
        return [&moves, what](engine::Transform& door, engine::Transform& target, Jov::BusDoorSystem&) {
            moves.push_back(std::string(what) + " " + door.gameObject().name() + " to " + target.gameObject().name());
        };
    };
    doors->m_DoorOpenAction = record("open");
    doors->m_DoorCloseAction = record("close");
    doors->OpenLuggageDoors();
    EXPECT_FALSE(doors->soundDoor->Get<engine::AudioSource>()->playing()) << "the luggage flaps are silent";
    doors->OpeneAllDoors();
    EXPECT_TRUE(doors->soundDoor->Get<engine::AudioSource>()->playing());
    doors->CloseFrontDoors();
    // Two entries in this order also prove that neither OpenLuggageDoors nor OpeneAllDoors ran an
    // action for the flap.
    EXPECT_EQ(moves, (std::vector<std::string>{"open FrontDoor to FrontOpen", "close FrontDoor to FrontDoor"}));
    doors->DoorOpened(front);
    EXPECT_TRUE(log().Contains("DOOROPENED -- FrontDoor"));
}

}  // namespace
