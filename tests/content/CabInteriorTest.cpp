/*
 * Drives the truck's cab through game events, UI events and camera changes, then reads the outcome
 * from the truck's parts. The fixture builds a quality manager and an environment, places the
 * truck and keeps its InteriorSystem; a test then fires an event, lets simulated time pass where
 * the change is animated, and checks transforms, active flags, colours or log lines. In the timed
 * tests the steps end shortly before and shortly after a deadline, so a changed duration in the
 * cab fails here. The device memory is shared state outside the fixture, set on entry and put back
 * on exit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/templates/TruckLampTemplates.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/RenderTexture.h"
#include "gameplay/HitchHikingPerson.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "presentation/SoundController.h"
#include "support/SeedTruckFixture.h"
#include "truck/InteriorSystem.h"

namespace {

namespace UIGamePlay = Jov::Events::UIGamePlay;
namespace GamePlay = Jov::Events::GamePlay;
namespace M = MAVO3::Server::Domain::Models;
using engine::App;
using Jov::JovCameraTypeGame;

// The seed truck's cab in the game scene, on a device whose default quality is Normal, with two seated-person
// templates and the environment's wiper curve.
class CabInteriorTest : public content_test::SeedTruckFixture {
protected:
    // The memory comes first, so the quality manager is created on a device that already has the
    // Normal amount. The environment and its seated persons are in place before the truck, and the
    // cab is fetched last because it sits on the placed truck.
    CabInteriorTest() {
        App::Test::SetMemoryMB(kNormalDeviceMB);
        NewObject("Quality")->Add<Jov::QualityManager>();
        environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
        for (const std::string& path : content::SeatedPassengerPaths())
            environment->hitchHikingSittingPersons.push_back(engine::BuiltIn::Load(path));
        truck = PlaceTruck();
        cab = truck->Get<Jov::InteriorSystem>();
    }
    // The memory setting belongs to App and outlives the fixture, so without this reset later
    // tests in the same process could start on a 6000 MB device.
    ~CabInteriorTest() override { App::Test::SetMemoryMB(kHeadlessDeviceMB); }

    // The device class follows the memory: 6 GB defaults to Normal, the headless device's 4 GB to Low.
    static constexpr int kNormalDeviceMB = 6000;
    static constexpr int kHeadlessDeviceMB = 4096;
    // Only stores the value; the tests that use it call UpdateDisplaySettings afterwards to have
    // the settings applied for the new class.
    static void SetDeviceClass(Jov::JovDeviceGeneration generation) { Jov::QualityManager::jovDeviceGeneration = generation; }

    Jov::TruckProperties& Parts() { return Cab(truck); }
    // True only when the front and the left pane both show.
    bool RainShown() { return Parts().frontRainWindow->activeSelf() && Parts().leftRainWindow->activeSelf(); }

    Jov::EnvironmentManagerGame* environment = nullptr;
    engine::GameObject* truck = nullptr;
    Jov::InteriorSystem* cab = nullptr;
};

// The first update takes the mirror texture to 128, so the 256 read after the second one comes
// from the change of device class and not from a value left over from start-up.
TEST_F(CabInteriorTest, TheMirrorsFollowTheQualityLevelAndComeOnWithTheCabCamera) {
    ASSERT_NE(cab, nullptr);
    SetDeviceClass(Jov::JovDeviceGeneration::VeryLowEndDevice);
    Jov::Events::UIMenu::UpdateDisplaySettings.Call();
    EXPECT_EQ(Parts().rightCamera->targetTexture->width(), 128);
    SetDeviceClass(Jov::JovDeviceGeneration::LowEndDevice);
    Jov::Events::UIMenu::UpdateDisplaySettings.Call();
    // Has to be read after the second update, since a change of size may put another texture
    // object in place.
    const engine::RenderTexture& texture = *Parts().rightCamera->targetTexture;
    EXPECT_EQ(texture.width(), 256);
    EXPECT_EQ(texture.height(), 256);
    EXPECT_FLOAT_EQ(Parts().leftCamera->farClipPlane, 70);
    EXPECT_FLOAT_EQ(Parts().rightCamera->farClipPlane, 70);
    EXPECT_TRUE(log().Contains("Quality : Normal"));

    // The mirror cameras are still off here, so the sizes and clip distances above were applied to
    // inactive cameras.
    EXPECT_FALSE(Parts().leftCamera->gameObject().activeSelf());
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_TRUE(Parts().leftCamera->gameObject().activeSelf());
    EXPECT_TRUE(Parts().rightCamera->gameObject().activeSelf());
}

// The copies appear between 1.4 and 1.6 seconds after the start: the first check finds the wiper
// more than 10 degrees from rest with goList still empty, the second finds two copies.
TEST_F(CabInteriorTest, WipersMakeTheirRestingCopiesIntoTheSweepAndStoppingDestroysThemAndRewinds) {
    // Taken by value before the first press, as the angle that both the sweep and the rewind are
    // measured against.
    const engine::Vector3 rest = Parts().wipers.front()->localEulerAngles();
    auto* sounds = truck->FindBelow<Jov::SoundController>(true);
    ASSERT_NE(sounds, nullptr);
    UIGamePlay::WiperStartStop.Call();
    EXPECT_TRUE(Parts().wiperIndicator->activeSelf());
    StepSeconds(1.4);
    EXPECT_GT(std::abs(Parts().wipers.front()->localEulerAngles().z - rest.z), 10);
    EXPECT_TRUE(cab->goList.empty());
    EXPECT_TRUE(sounds->wiperAudioSource->playing());
    StepSeconds(0.2);
    ASSERT_EQ(cab->goList.size(), 2u);
    // A copy of the list is needed because stopping empties goList. The Refs kept here turn false
    // once their objects are destroyed, which proves the copies are gone and not merely dropped
    // from the list.
    const std::vector<engine::Ref<engine::GameObject>> copies = cab->goList;
    EXPECT_EQ(copies.front()->transform().parent(), Parts().wipers.front()->parent());

    UIGamePlay::WiperStartStop.Call();
    Step();
    EXPECT_FALSE(Parts().wiperIndicator->activeSelf());
    EXPECT_TRUE(cab->goList.empty());
    for (const auto& copy : copies) EXPECT_FALSE(copy);
    StepSeconds(2);
    EXPECT_NEAR(Parts().wipers.front()->localEulerAngles().z, rest.z, 0.01f);

    // A third press starts a fresh run. Two copies after the same 1.6 seconds, not four, show that
    // the stop left nothing of the first run behind.
    UIGamePlay::WiperStartStop.Call();
    StepSeconds(1.6);
    EXPECT_EQ(cab->goList.size(), 2u);
}

// The presses come at 0 and 1 second. The lamps are still on at 1 + 1.9 = 2.9 seconds and off at
// 3.1; if the second press restarted the test, they would stay on until 4 seconds and the last
// checks would fail.
TEST_F(CabInteriorTest, TheLampTestEndsThreeSecondsAfterTheFirstPress) {
    UIGamePlay::StartEngine.Call();
    StepSeconds(1);
    UIGamePlay::StartEngine.Call();
    StepSeconds(1.9);
    EXPECT_TRUE(Parts().fuelIndicator->activeSelf());
    EXPECT_TRUE(Parts().hazardIndicator->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(Parts().fuelIndicator->activeSelf());
    EXPECT_FALSE(Parts().engineWarningIndicator->activeSelf());
}

TEST_F(CabInteriorTest, WhiteWithNoAlphaSwitchesTheCabLightOffAndStillTintsTheNeon) {
    const engine::Material* neon = Parts().neon->gameObject().Get<engine::MeshRenderer>()->OwnMaterial();
    UIGamePlay::RGBLight.Call(engine::Color::red());
    EXPECT_TRUE(Parts().insideRGBLight->gameObject().activeSelf());
    EXPECT_EQ(Parts().insideRGBLight->color, engine::Color::red());
    // The colour channels are full white, so it is the zero alpha that marks this colour as off.
    // The neon still receives the value unchanged, alpha included.
    const engine::Color off{1, 1, 1, 0};
    UIGamePlay::RGBLight.Call(off);
    EXPECT_FALSE(Parts().insideRGBLight->gameObject().activeSelf());
    EXPECT_EQ(neon->GetColor(Jov::InteriorSystem::kNeonTint), off);
}

// Id 0 seats nobody although two templates are registered, so the id is not a plain zero-based
// index into the list. An id past the end is also logged, together with the number of templates.
TEST_F(CabInteriorTest, APassengerIdWithATemplateIsSeatedAndAnyOtherSeatsNobody) {
    GamePlay::HitchhikingEnter.Call(9);
    EXPECT_FALSE(cab->tmpHitchPerson);
    EXPECT_TRUE(log().Contains("HitchhikingEnter: no seated passenger 9 of 2"));
    GamePlay::HitchhikingEnter.Call(0);
    EXPECT_FALSE(cab->tmpHitchPerson);

    GamePlay::HitchhikingEnter.Call(1);
    ASSERT_TRUE(cab->tmpHitchPerson);
    EXPECT_EQ(cab->tmpHitchPerson->personID, 1);
    EXPECT_EQ(cab->tmpHitchPerson->price, 2000);
    // Equal parent and equal world position together mean the person sits exactly on the seat
    // point, with no offset.
    EXPECT_EQ(cab->tmpHitchPerson->transform().parent(), Parts().hitchhikingTransform.get());
    EXPECT_EQ(cab->tmpHitchPerson->transform().position(), Parts().hitchhikingTransform->position());
    GamePlay::HitchhikingExit.Call(1);
    Step();
    EXPECT_FALSE(cab->tmpHitchPerson);
}

// The rain needs both rainy weather and the inside view, in either order: weather set under
// another camera is remembered and shows as soon as the view moves inside.
TEST_F(CabInteriorTest, RainShowsOnTheWindowsWithTheCabCameraAndFollowsCameraChanges) {
    GamePlay::WeatherChanged.Call(M::WeatherCondition::Rainy);
    EXPECT_FALSE(RainShown());
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_TRUE(RainShown());
    SetCamera(JovCameraTypeGame::TPS);
    EXPECT_FALSE(RainShown());
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_TRUE(RainShown());
    GamePlay::WeatherChanged.Call(M::WeatherCondition::Sunny);
    EXPECT_FALSE(RainShown());

    // The camera is still inside from the steps above, so the view is not what keeps the panes
    // hidden here.
    SetDeviceClass(Jov::JovDeviceGeneration::VeryLowEndDevice);
    Jov::Events::UIMenu::UpdateDisplaySettings.Call();
    GamePlay::WeatherChanged.Call(M::WeatherCondition::Snowy);
    EXPECT_FALSE(RainShown());
}

TEST_F(CabInteriorTest, TheRightWindowAnnouncesItsNewStateOnceItHasMoved) {
    auto* heard = NewObject("Heard")->Add<content_test::Heard<bool>>();
    heard->Listen(UIGamePlay::LWindowOpened);
    UIGamePlay::RightWindow.Call();
    StepSeconds(0.5);
    EXPECT_TRUE(heard->heard.empty());
    StepSeconds(0.6);
    EXPECT_EQ(heard->heard, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(Parts().RWindow->transform().localPosition().x, Jov::InteriorSystem::kWindowOpen);
    UIGamePlay::RightWindow.Call();
    StepSeconds(1.1);
    EXPECT_EQ(heard->heard, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(Parts().RWindow->transform().localPosition().x, 0);
}

// Four moves are started in the same frame and must all finish within 1.1 seconds, so none of them
// may wait for or cancel another.
TEST_F(CabInteriorTest, TheVisorLeftWindowMirrorsAndSeatMoveToTheirPosesInASecond) {
    const engine::Transform& seat = *Parts().insideCameraTransform->parent();
    // The seat is checked relative to where it started, so its position is copied before the move.
    const engine::Vector3 seatAt = seat.localPosition();
    UIGamePlay::SunVisor.Call();
    UIGamePlay::LeftWindow.Call();
    UIGamePlay::lMirrorRotate.Call(engine::Vector2{1, 2});
    UIGamePlay::seatPosition.Call(engine::Vector2{1, -1});
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Parts().SunWisor->transform().localPosition().x, Jov::InteriorSystem::kSunVisorDown);
    EXPECT_FLOAT_EQ(Parts().LWindow->transform().localPosition().x, Jov::InteriorSystem::kWindowOpen);
    // Angles read back in the range 0 to 360, which is why a turn of -20 degrees has to be
    // compared with 340.
    const engine::Vector3 mirror = Parts().leftCamera->transform().localEulerAngles();
    EXPECT_NEAR(mirror.x, 340, 0.01f);  // -20 degrees
    EXPECT_NEAR(mirror.y, 10, 0.01f);
    // The input {1, -1} moves the seat by 0.08 per unit: +0.08 in x, -0.08 in y, and z keeps its
    // value.
    EXPECT_NEAR(seat.localPosition().x, seatAt.x + 0.08f, 1e-4f);
    EXPECT_NEAR(seat.localPosition().y, seatAt.y - 0.08f, 1e-4f);
    EXPECT_NEAR(seat.localPosition().z, seatAt.z, 1e-4f);

    UIGamePlay::SunVisor.Call();
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Parts().SunWisor->transform().localPosition().x, 0);
}

}  // namespace
