/*
 * Feeds gameplay and menu events to a cab's sound controller and checks what is heard, by reading
 * the names of played clips from the listener's log and the state of the audio sources. The
 * fixture sets up the backend, asset and camera managers, and BuildCab() then replaces the
 * previous cab with a freshly wired one and an empty log. The selected truck and its horn are put
 * in place before BuildCab(), so the new cab finds them when it wakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Vector2.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Streaming.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/profile/ProfileGeneral.h"
#include "models/settings/SoundSettings.h"
#include "presentation/CameraManager.h"
#include "presentation/SoundController.h"
#include "support/EngineTest.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::AudioListener;
using engine::AudioSource;
using Jov::SoundController;
using Signal = Jov::LightsController::SignalLightStatus;
using Front = Jov::LightsController::FrontLightStatus;
namespace Ev = Jov::Events;

class SoundControllerTest : public testing_support::EngineTest {
protected:
    SoundControllerTest() {
        // The catalogue makes this clip on demand under the same name that SelectTruck() can give
        // a horn item, which is how the log tells a fitted horn from the cab's own.
        engine::AssetCatalogue::Register<engine::AudioClip>(
            "horn_fitted", [] { return std::make_unique<engine::AudioClip>("horn_fitted", 1.5f); });
        engine::GameObject* root = NewObject("GameManager");
        backend = root->Add<Jov::PlayFabManager>();
        backend->pfSettings.soundSettings->EffectsSound = 0.8f;
        root->Add<Jov::AssetManager>();
        camera = root->Add<Jov::CameraManager>();
        Step();
    }

    // A cab with every source, each named after its sound; the indicator, wiper and air conditioner loop.
    SoundController* BuildCab() {
        // The previous cab goes first, so that it does not answer the next case's events and
        // double the log.
        if (cab) engine::World::Destroy(cab.get());
        // Wired before it goes live, as a truck template's cab is.
        engine::GameObject* object = NewObject("Cab");
        object->SetActive(false);
        cab = object;
        auto* sounds = object->Add<SoundController>();
        // Source and clip share one name, so the log entry tells which sound was played. A looping
        // source keeps sounding until it is stopped; the others end with their 1 second clip.
        const auto pair = [&](engine::Ref<AudioSource>& source, engine::Ref<engine::AudioClip>& clip, const char* name,
                              bool loop = false) {
            source = engine::GameObject::Create(name, object)->Add<AudioSource>();
            source->setLoop(loop);
            clips.push_back(std::make_unique<engine::AudioClip>(name, 1.0f));
            clip = clips.back().get();
        };
        pair(sounds->hornAudioSource, sounds->hornClip, "horn");
        pair(sounds->signalAudioSource, sounds->signalAudioClip, "signal", true);
        pair(sounds->wiperAudioSource, sounds->wiperAudioClip, "wiper", true);
        pair(sounds->headlightOffAudioSource, sounds->headlightOffClip, "headlightOff");
        pair(sounds->gearReverseAudioSource, sounds->gearReverseClip, "reverse");
        pair(sounds->airConditionerAudioSource, sounds->airConditionerAudioClip, "airConditioner", true);
        pair(sounds->fuelLowAudioSource, sounds->fuelLowAudioClip, "fuelLow");
        object->SetActive(true);
        Step();
        AudioListener::Test::ClearPlayLog();
        return sounds;
    }

    // The selected truck, with the horn instance it carries (none: "") and that horn's catalogue item.
    void SelectTruck(const std::string& hornInstance, const std::string& hornItem) {
        // The lookup runs from the selected id to the truck with that instance id, from its horn
        // instance id to the horn in the list, and from there to ItemId, the catalogue key. The
        // horn stays in the list even if the truck does not carry it, so owning one is not enough
        // for it to be used.
        auto general = std::make_shared<M::ProfileGeneral>();
        general->SelectedTruckInstanceId = "truck-1";
        backend->pfProfile.profileGeneral = general;
        auto truck = std::make_shared<M::InventoryTruck>();
        truck->ItemInstanceId = "truck-1";
        truck->inventoryTruckData->HornInstanceId = hornInstance;
        backend->pfInventory.truckList = {truck};
        auto horn = std::make_shared<M::InventoryHorn>();
        horn->ItemInstanceId = "horn-1";
        horn->ItemId = hornItem;
        backend->pfInventory.hornList = {horn};
    }

    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& entry : AudioListener::Test::PlayLog()) heard.push_back(entry.clip);
        return heard;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::CameraManager* camera = nullptr;
    engine::Ref<engine::GameObject> cab;
    // Owns the clips the cabs refer to. Growing the vector moves the pointers and not the clips,
    // so earlier references stay valid.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

// One sequence: `play` drives a fresh cab and may check its sources midway, and `heard` lists the
// clips expected in the log, in order.
struct CabCase {
    const char* what;
    std::function<void(SoundController&)> play;
    std::vector<std::string> heard;
};

TEST_F(SoundControllerTest, EventSequencesPlayTheCabSounds) {
    const std::vector<CabCase> cases = {
        {"a horn press while it sounds does nothing; after it ends it plays again",
         [&](SoundController&) {
             // With a 1 second clip the press at 0.3 falls inside the first sound and is dropped,
             // while the one at 1.3 comes after its end, giving two entries.
             Ev::UIGamePlay::PlayHorn.Call();
             StepSeconds(0.3);
             Ev::UIGamePlay::PlayHorn.Call();
             StepSeconds(1.0);
             Ev::UIGamePlay::PlayHorn.Call();
         },
         {"horn", "horn"}},
        {"left indicator then hazard restarts the ticking; off is silent",
         [&](SoundController& cab) {
             Ev::UIGamePlay::ChangedSignalLightStatus.Call(Signal::left);
             StepSeconds(0.2);
             // The loop is still ticking here, so the second log entry shows that it was started
             // anew and not just left running.
             Ev::UIGamePlay::ChangedSignalLightStatus.Call(Signal::on);
             StepSeconds(0.2);
             EXPECT_TRUE(cab.signalAudioSource->playing());
             Ev::UIGamePlay::ChangedSignalLightStatus.Call(Signal::off);
             EXPECT_FALSE(cab.signalAudioSource->playing());
         },
         {"signal", "signal"}},
        {"a headlight event in the long-light state plays nothing, any other the switch-off click",
         [&](SoundController&) {
             Ev::UIGamePlay::LongLight.Call(Front::longLight);
             Ev::UIGamePlay::LongLight.Call(Front::shortLight);
         },
         {"headlightOff"}},
        {"only reverse makes the gear sound",
         [&](SoundController&) {
             Ev::UIGamePlay::ChangeDirection.Call(1);
             Ev::UIGamePlay::ChangeDirection.Call(-1);
         },
         {"reverse"}},
        {"wipers toggled three times end with the wiper playing again",
         [&](SoundController& cab) {
             Ev::UIGamePlay::WiperStartStop.Call();
             StepSeconds(0.2);
             Ev::UIGamePlay::WiperStartStop.Call();
             EXPECT_FALSE(cab.wiperAudioSource->gameObject().activeSelf());
             EXPECT_FALSE(cab.wiperAudioSource->playing());
             Ev::UIGamePlay::WiperStartStop.Call();
             EXPECT_TRUE(cab.wiperAudioSource->gameObject().activeSelf());
             EXPECT_TRUE(cab.wiperAudioSource->playing());
         },
         {"wiper", "wiper"}},
        {"wipers in the third-person view are silent and full in the cab view",
         [&](SoundController& cab) {
             EXPECT_FLOAT_EQ(cab.wiperAudioSource->volume(), 0.8f) << "the effects volume at first";
             // The events carry no camera, so the view has to be changed before ChangedCamera is
             // called.
             camera->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::TPS;
             Ev::UIGamePlay::WiperStartStop.Call();
             Ev::UIGamePlay::ChangedCamera.Call();
             EXPECT_FLOAT_EQ(cab.wiperAudioSource->volume(), 0.f);
             camera->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::Inside;
             Ev::UIGamePlay::ChangedCamera.Call();
             EXPECT_FLOAT_EQ(cab.wiperAudioSource->volume(), 1.f);
             // The camera is still Inside, so leaving the truck mutes the wiper by itself. Muting
             // works through the volume, which is why one start gives one log entry.
             Ev::GamePlay::ExitedTruck.Call();
             EXPECT_FLOAT_EQ(cab.wiperAudioSource->volume(), 0.f) << "on foot";
         },
         {"wiper"}},
        {"the air conditioner toggles on and off",
         [&](SoundController& cab) {
             Ev::UIGamePlay::AirCondition.Call();
             EXPECT_TRUE(cab.airConditionerAudioSource->playing());
             Ev::UIGamePlay::AirCondition.Call();
             EXPECT_FALSE(cab.airConditionerAudioSource->playing());
         },
         {"airConditioner"}},
        {"a saved effects level reaches every source, also the ones only kept in step",
         [&](SoundController& cab) {
             backend->pfSettings.soundSettings->EffectsSound = 0.25f;
             Ev::UIMenu::SoundSettingsSaved.Call();
             EXPECT_FLOAT_EQ(cab.fuelLowAudioSource->volume(), 0.25f);
             EXPECT_FLOAT_EQ(cab.hornAudioSource->volume(), 0.25f);
         },
         {}},
    };
    for (const CabCase& test : cases) {
        SCOPED_TRACE(test.what);
        // One case lowers this level, so it is put back before the next cab is built.
        backend->pfSettings.soundSettings->EffectsSound = 0.8f;
        SoundController* sounds = BuildCab();
        test.play(*sounds);
        EXPECT_EQ(Heard(), test.heard);
    }
}

TEST_F(SoundControllerTest, TheHornIsTheOneFittedToTheSelectedTruck) {
    struct Fit {
        const char* what;
        std::string hornInstance;
        std::string hornItem;
        std::string heard;
    };
    // The last two rows fall back to the cab's own clip: in one the truck carries no horn, in the
    // other the lookup yields an item the catalogue cannot supply.
    for (const Fit& fit : {Fit{"a fitted horn", "horn-1", "horn_fitted", "horn_fitted"},
                           Fit{"no horn fitted", "", "horn_fitted", "horn"},
                           Fit{"a horn the catalogue does not know", "horn-1", "horn_unknown", "horn"}}) {
        SCOPED_TRACE(fit.what);
        SelectTruck(fit.hornInstance, fit.hornItem);
        BuildCab();
        StepSeconds(0.2);
        Ev::UIGamePlay::PlayHorn.Call();
        EXPECT_EQ(Heard(), std::vector<std::string>{fit.heard});
        StepSeconds(2);
    }
    engine::World::Destroy(cab.get());
    // A frame runs after the destroy so the release can take effect before the count is read. The
    // cab that held the fitted horn was replaced earlier in the loop, so the zero covers that path
    // too.
    Step();
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("horn_fitted"), 0) << "the cab gives its horn back";
}

}  // namespace
