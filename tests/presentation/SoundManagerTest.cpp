/*
 * Raises game and menu events against a live SoundManager and checks which clip played, on which
 * source, at what volume and when. The fixture registers clips of chosen lengths under readable
 * keys, puts the manager and its companion components on one game object and steps the engine
 * once. A test then sets levels or raises events, steps time so that clips can load and start, and
 * reads the listener's play log, the manager's source lists and the live clip references. The
 * expected times build on the clip lengths set in the constructor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Streaming.h"
#include "models/profile/AdPlacementData.h"
#include "models/content/SocialMediaType.h"
#include "models/economy/JovCurrency.h"
#include "models/world/CityType.h"
#include "models/settings/SoundSettings.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/SoundManager.h"
#include "support/EngineTest.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::AudioListener;
using engine::AudioSource;
using engine::Streaming;
using Jov::SoundManager;
namespace Ev = Jov::Events;

// Every clip slot gets a key of its own, named after the slot, so the play log tells which slot played.
struct Slot {
    // A pointer to member, so that one loop can write the key into each slot of the manager the
    // fixture built.
    platform::streaming::AssetReference SoundManager::*field;
    const char* key;
};
// The constructor walks this table twice: first to register a clip under each key, then to write
// the key into the slot. A slot missing here gets neither, so a cue that uses it would have no
// clip to play in these tests.
constexpr Slot kSlots[] = {
    {&SoundManager::buttonClickAudioClip, "click"},       {&SoundManager::buyItemAudioClip, "buyItem"},
    {&SoundManager::luckyWheelSpinAudioClip, "spin"},     {&SoundManager::claimRewardAudioClip, "reward"},
    {&SoundManager::achievementAudioClip, "achievement"}, {&SoundManager::vipTalentUpgradeAudioClip, "vip"},
    {&SoundManager::upgradeAudioClip, "upgrade"},         {&SoundManager::buyPaintAudioClip, "paint"},
    {&SoundManager::buyAccessoryAudioClip, "accessory"},  {&SoundManager::buyRimAudioClip, "rim"},
    {&SoundManager::buyBarAudioClip, "bar"},              {&SoundManager::buyVinylAudioClip, "vinyl"},
    {&SoundManager::buyWindowTintAudioClip, "tint"},      {&SoundManager::redLightWarningAudioClip, "warning"},
    {&SoundManager::photoRadarAudioClip, "radar"},        {&SoundManager::roroHornAudioClip, "roro"},
    {&SoundManager::dayAmbianceAudioClip, "day"},         {&SoundManager::nightAmbianceAudioClip, "night"},
    {&SoundManager::truckDoorAudioClip, "door"},          {&SoundManager::carWashInteriorAudioClip, "washInside"},
    {&SoundManager::carWashExteriorAudioClip, "washOutside"}, {&SoundManager::engineOffAudioClip, "engineOff"},
};

// The raw pointers refer to components on the GameManager object and are not freed here. Clips,
// events and the play log are reached through static calls, so the constructor registers its clips
// anew and empties the log for each test.
class SoundManagerTest : public testing_support::EngineTest {
protected:
    // The order matters: clips and the source template are registered before the manager exists,
    // and its keys and songs are filled in before the first Step, so that its first frame already
    // finds them. The log is cleared last, so a test sees only what it caused itself.
    SoundManagerTest() {
        for (const Slot& slot : kSlots) Clip(slot.key, 1.0f);
        // Registers two keys of the table again with lengths the timing tests rely on: 1.2345 s
        // shows whether a wait is cut to whole milliseconds, and 0.8 s makes the red-light
        // sequence 1.6 s long.
        Clip("buyItem", 1.2345f);
        Clip("warning", 0.8f);
        // A hundred seconds outlasts the time the tests step through, so music found silent was
        // stopped by the manager and did not simply run out.
        Clip(SoundManager::kMenuMusic, 100);
        Clip(SoundManager::kGameMusic, 100);
        Clip("horn_a", 1.0f);
        for (int song = 0; song < 5; ++song) Clip(SongKey(song), 60);
        // Builds the object a pooled source is made from. It must carry an AudioSource, since
        // SourcesMade() counts the pool by that component.
        engine::AssetCatalogue::RegisterTemplate(SoundManager::kAudioSourceTemplate, [] {
            auto* object = engine::GameObject::Create("PooledSource");
            object->Add<AudioSource>();
            return object;
        });

        engine::GameObject* root = NewObject("GameManager");
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::AssetManager>();
        camera = root->Add<Jov::CameraManager>();
        sounds = root->Add<SoundManager>();
        // The music source is a child of the manager's object and exists before any cue. It is the
        // one source that SourcesMade() subtracts.
        sounds->musicAudioSource = engine::GameObject::Create("Music", root)->Add<AudioSource>();
        for (const Slot& slot : kSlots) (sounds->*slot.field).RuntimeKey = slot.key;
        for (int song = 0; song < 5; ++song)
            sounds->radioSongs.push_back({"channel" + std::to_string(song), "song" + std::to_string(song), {SongKey(song)}});
        Step();
        AudioListener::Test::ClearPlayLog();
    }

    static std::string SongKey(int song) { return "song" + std::to_string(song); }
    // The factory captures the key and length by value because it can run after this call has
    // returned, when the clip is loaded.
    static void Clip(const std::string& key, float seconds) {
        engine::AssetCatalogue::Register<engine::AudioClip>(key, [key, seconds] {
            return std::make_unique<engine::AudioClip>(key, seconds);
        });
    }
    // Hands out the backend's own settings object, not a copy. A changed cue level is used by the
    // next cue, while the music and listener levels change when the settings are reported as
    // saved.
    M::SoundSettings& settings() { return *backend->pfSettings.soundSettings; }
    const std::vector<AudioListener::Test::Played>& played() { return AudioListener::Test::PlayLog(); }
    // Copies the clip names in the order they were played, so a whole sequence can be compared
    // with one expected list.
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& entry : played()) clips.push_back(entry.clip);
        return clips;
    }
    // Counts the sources below the manager, less the music source. The subtraction is unsigned, so
    // it needs that source to be in place; with no source at all it would wrap to a huge number.
    std::size_t SourcesMade() { return sounds->gameObject().FindAllBelow<AudioSource>().size() - 1; }
    // Source and clip must both match: a source that is busy with another clip counts as not
    // playing this one.
    bool Playing(const engine::Ref<AudioSource>& source, const std::string& clip) {
        for (const auto& voice : AudioListener::Test::VoicesPlaying())
            if (voice.source == source && voice.clip == clip) return true;
        return false;
    }
    // Reports the scene as loaded, then steps 0.2 s so that the clips this asks for can load and
    // start before the test looks.
    void LoadCompleted(Jov::JovSceneType scene) {
        Ev::JovScene::SceneLoadCompleted.Call(scene);
        StepSeconds(0.2);
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::CameraManager* camera = nullptr;
    SoundManager* sounds = nullptr;
};

// Two cues raised before any step find no idle source, so each needs its own. Equal clips started
// together also end together, which makes the order of the idle list worth checking.
TEST_F(SoundManagerTest, TwoPurchasesInOneFramePlayOnTwoSourcesAndComeBackInTheOrderTheyFinished) {
    settings().EffectsSound = 0.6f;
    M::JovCurrency price;
    Ev::UIMenu::ShopPurchaseCash.Call("cash_pack", price);
    Ev::UIMenu::ShopPurchaseCash.Call("cash_pack", price);
    ASSERT_TRUE(StepUntil([&] { return played().size() == 2; }));
    EXPECT_NE(played()[0].source, played()[1].source);
    for (const auto& entry : played()) {
        EXPECT_EQ(entry.clip, "buyItem");
        EXPECT_FLOAT_EQ(entry.volume, 0.6f);
        EXPECT_TRUE(entry.once);
    }
    EXPECT_EQ(sounds->audioSourceUsingList.size(), 2u);

    // The wait is in real time: a paused game does not hold the sources back.
    engine::Time::setTimeScale(0);
    // 1.3 s is just longer than the 1.2345 s clip. With the time scale at zero, a wait in game
    // time would never end and both sources would still be in the using list.
    StepSeconds(1.3);
    ASSERT_EQ(sounds->audioSourceEmptyList.size(), 2u);
    EXPECT_EQ(sounds->audioSourceEmptyList[0], played()[0].source);
    EXPECT_EQ(sounds->audioSourceEmptyList[1], played()[1].source);
    EXPECT_TRUE(sounds->audioSourceUsingList.empty());
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("buyItem"), 0) << "each cue gives its clip back";
}

// Three one-second clicks in the same frame make three sources, and after 1.2 s all are idle. The
// fourth click must take one of them, so the number made stays at three.
TEST_F(SoundManagerTest, ThePoolGrowsOnlyWhenEverySourceIsBusy) {
    for (int cue = 0; cue < 3; ++cue) Ev::UIMenu::ButtonClick.Call();
    StepSeconds(1.2);
    EXPECT_EQ(SourcesMade(), 3u);
    EXPECT_EQ(sounds->audioSourceEmptyList.size(), 3u);
    EXPECT_TRUE(sounds->audioSourceUsingList.empty());

    Ev::UIMenu::ButtonClick.Call();
    // Long enough for the clip to load and start, but well short of its one second, so the source
    // is still in use when it is counted.
    StepSeconds(0.1);
    EXPECT_EQ(SourcesMade(), 3u) << "an idle source is reused";
    EXPECT_EQ(sounds->audioSourceUsingList.size(), 1u);
}

// 1.2345 s is 1234.5 ms, of which 1234 whole milliseconds are waited. The tolerance of half a
// millisecond rejects rounding up to 1.235 s, and the tick of 0.2 ms is fine enough to tell the
// two apart.
TEST_F(SoundManagerTest, ASourceReturnsAfterTheClipsLengthInWholeMilliseconds) {
    sounds->BuyItem();  // 1.2345 s
    constexpr double kTick = 0.0002;
    ASSERT_TRUE(StepUntil([&] { return !sounds->audioSourceUsingList.empty(); }));
    // Timing starts when the source is first seen in use. The loop that follows gives up after two
    // seconds, so a source that never comes back fails the check instead of hanging the run.
    const double started = engine::Time::realTime();
    while (!sounds->audioSourceUsingList.empty() && engine::Time::realTime() - started < 2) runtime().StepFrames(1, kTick);
    EXPECT_NEAR(engine::Time::realTime() - started, 1.234, 0.0005);
}

TEST_F(SoundManagerTest, ACueWhoseClipFailsHoldsNoSourceAndNoLoad) {
    // The load itself fails here. No source may be made for the cue, not even one handed back
    // later, which is why SourcesMade() is expected to be zero and not just the using list to be
    // empty.
    Streaming::Test::FailKey("click");
    Ev::UIMenu::ButtonClick.Call();
    StepSeconds(1.5);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(sounds->audioSourceUsingList.empty());
    EXPECT_EQ(SourcesMade(), 0u);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("click"), 0);

    // A horn id the catalogue does not know previews nothing and leaves the music alone.
    sounds->musicAudioSource->setVolume(0.5f);
    // The id ends in a registered key but is not one, so it must not be taken for horn_a. The
    // level of 0.5 set beforehand would drop to zero if a preview had begun.
    Ev::UIMenu::MyTrucksCustomizeHornPlay.Call("../horn_a");
    StepSeconds(0.2);
    EXPECT_TRUE(played().empty());
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.5f);
}

// Each cue event plays its own slot's clip; arguments are not looked at, and a paid lucky-wheel spin is silent.
TEST_F(SoundManagerTest, EachCueEventPlaysItsSlot) {
    M::JovCurrency price;
    M::AdPlacementData placement(0, "lucky_wheel_android", "lucky", "spin", "spin", M::AdType::LuckyWheel);
    // The car wash has two clips and the camera chooses between them. The table expects the one
    // for a camera inside; the other is checked after the loop.
    camera->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::Inside;
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[] { Ev::UIMenu::ButtonClick.Call(); }, {"click"}},
        {[] { Ev::UIMenu::OnMyTrucksCustomizePaintSelect.Call(nullptr); }, {"paint"}},
        {[] { Ev::UIMenu::MyTrucksCustomizeVinylSelect.Call(nullptr); }, {"vinyl"}},
        {[] { Ev::UIMenu::MyTrucksCustomizeWindowTintShowColor.Call(nullptr, "FFFFFF"); }, {"tint"}},
        {[] { Ev::UIMenu::MyTrucksCustomizeRimShowColor.Call(nullptr, "FFFFFF"); }, {"rim"}},
        {[] { Ev::UIMenu::MyTrucksCustomizeAccessorySelect.Call(nullptr); }, {"accessory"}},
        {[] { Ev::UIMenu::MyTrucksCustomizeGuardSelect.Call(nullptr); }, {"bar"}},
        {[] { Ev::UIMenu::MyTrucksCustomizeBodyKitSelectButton.Call(nullptr); }, {"bar"}},
        {[] {
             // Six events raised in one frame must give six plays: cues with the same clip are not
             // merged.
             Ev::UIMenu::MyTrucksEngineUpgrade.Call();
             Ev::UIMenu::MyTrucksTurboUpgrade.Call();
             Ev::UIMenu::MyTrucksTireUpgrade.Call();
             Ev::UIMenu::MyTrucksGearboxUpgrade.Call();
             Ev::UIMenu::MyTrucksSuspensionUpgrade.Call();
             Ev::UIMenu::MyTrucksFuelTankUpgrade.Call();
         },
         std::vector<std::string>(6, "upgrade")},
        {[&] {
             // Seven purchase events share one signature and so fit in a loop. With food and fuel
             // that makes nine plays of the same clip.
             for (auto* shop : {&Ev::UIMenu::ShopPurchaseDiamond, &Ev::UIMenu::ShopPurchaseCash,
                                &Ev::UIMenu::ShopPurchaseBundle, &Ev::UIMenu::ShopPurchaseBoost,
                                &Ev::UIMenu::ShopPurchaseCharacter, &Ev::UIMenu::ShowroomTruckPurchase,
                                &Ev::UIMenu::InitSceneTruckPurchase})
                 shop->Call("item", price);
             Ev::UIGamePlay::BuyUseFood.Call("food", price);
             Ev::UIGamePlay::BuyUseFuel.Call(10, price);
         },
         std::vector<std::string>(9, "buyItem")},
        {[] {
             Ev::UIMenu::SocialMediaFollow.Call(M::SocialMediaType{});
             Ev::UICommon::WatchToEarn.Call(0);
             Ev::UICommon::DailyLoginRewardClaim.Call();
             Ev::UICommon::ShowLuckyWheelCongratulationsPanel.Call(true, "prize");
         },
         std::vector<std::string>(4, "reward")},
        {[&] { Ev::UICommon::TurnLuckyWheelRewarded.Call(1, placement); }, {"spin"}},
        {[] { Ev::UICommon::TurnLuckyWheelIAP.Call(1, "spin_pack"); }, {}},
        {[] { Ev::UIMenu::ShowNewAchievementPopUpPanel.Call(); }, {"achievement"}},
        {[] { Ev::UIMenu::VipFill.Call(3); }, {"vip"}},
        {[] { Ev::UIGamePlay::StopEngine.Call(); }, {"engineOff"}},
        {[] { Ev::GamePlay::RoroShipEnterInside.Call(M::CityType{}); }, {"roro"}},
        {[] { Ev::GamePlay::HighSpeedViolation.Call(); }, {"radar"}},
        {[] { Ev::GamePlay::EnteredWashArea.Call(); }, {"washInside"}},
        {[] { Ev::GamePlay::EnteredTruck.Call(); }, {"door"}},
    };
    // Each case clears the log, raises its events and looks after 0.2 s. The further 1.3 s bring
    // the total to 1.5 s, longer than the longest cue of 1.2345 s, so no source is still busy when
    // the next case starts.
    for (const auto& [raise, clips] : cases) {
        AudioListener::Test::ClearPlayLog();
        raise();
        StepSeconds(0.2);
        EXPECT_EQ(PlayedClips(), clips) << (clips.empty() ? "silence" : clips.front());
        StepSeconds(1.3);
    }
    camera->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::TPS;
    AudioListener::Test::ClearPlayLog();
    Ev::GamePlay::EnteredWashArea.Call();
    StepSeconds(0.2);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"washOutside"}) << "heard from outside the cab";
}

// A traffic level of 1 gives a music volume of 0.5, while the general level of 0.4 reaches the
// listener unhalved. Nothing is stepped in between, so the event has to take effect at once.
TEST_F(SoundManagerTest, SavedSettingsSetHalfTheTrafficLevelOnTheMusicAndTheGeneralLevelOnTheListener) {
    settings().TrafficSound = 1;
    settings().GeneralSound = 0.4f;
    Ev::UIMenu::SoundSettingsSaved.Call();
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
}

TEST_F(SoundManagerTest, AHornPreviewOverAnotherStopsItWaitsHalfASecondAndRestoresTheMusicLevelItFound) {
    LoadCompleted(Jov::JovSceneType::MenuScene);
    ASSERT_TRUE(Playing(sounds->musicAudioSource, SoundManager::kMenuMusic));
    EXPECT_FLOAT_EQ(sounds->menuSoundVolume, 1.f);
    settings().TrafficSound = 0.6f;
    // Half of 0.6 is 0.3, which differs from the 1.0 remembered at the scene start. A preview that
    // restored the wrong one of the two would be caught below.
    sounds->SoundSettingsSaved();  // the music is now at 0.3, after the scene music started

    Ev::UIMenu::MyTrucksCustomizeHornPlay.Call("horn_a");
    StepSeconds(0.1);
    ASSERT_TRUE(Playing(sounds->_hornAudioSource, "horn_a"));
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.f);
    StepSeconds(0.4);

    // The second press comes about 0.5 s after the first. It stops the running horn, waits half a
    // second and plays at about 1.0 s, while the first preview's wait runs out at about 1.5 s. The
    // music must not rise then, but at about 2.5 s.
    Ev::UIMenu::MyTrucksCustomizeHornPlay.Call("horn_a");
    StepSeconds(0.1);
    EXPECT_FALSE(sounds->_hornAudioSource->playing()) << "the running preview stops";
    StepSeconds(0.35);
    EXPECT_FALSE(sounds->_hornAudioSource->playing()) << "silent for half a second";
    ASSERT_TRUE(StepUntil([&] { return Playing(sounds->_hornAudioSource, "horn_a"); }, 10));
    const double replayed = engine::Time::realTime();
    // The first preview's own wait ends meanwhile; the music stays down until the second one is over.
    ASSERT_TRUE(StepUntil([&] { return sounds->musicAudioSource->volume() > 0; }, 200));
    EXPECT_NEAR(engine::Time::realTime() - replayed, 1.5, 0.05) << "the clip, then half a second";
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.3f) << "the level the music had, not the scene start's";

    // A level changed between two previews is the one the next preview brings back.
    settings().TrafficSound = 0.8f;
    sounds->SoundSettingsSaved();
    Ev::UIMenu::MyTrucksCustomizeHornPlay.Call("horn_a");
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.f);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.4f);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("horn_a"), 1) << "the horn source holds one clip";
}

// The index starts at 0, so two presses give songs 1 and 2. Switching the radio on plays song 0
// but leaves the index at 2, so the next press gives song 3.
TEST_F(SoundManagerTest, TheRadioOnStartsTheFirstSongAndTheNextSongFollowsTheIndex) {
    settings().RadioSound = 0.7f;
    std::vector<std::string> shown;
    Jov::EventHooks listen;
    listen.AddLinked(sounds, Ev::UIGamePlay::CurrentRadioSong,
                     [&](Jov::Nested::SoundManager::RadioSongs& song, AudioSource*) { shown.push_back(song.songs); });
    // The unary plus turns each lambda into a plain function pointer. Without it the lambdas would
    // have different types and could not share one initializer list.
    for (auto* press : {+[] { Ev::UIGamePlay::NextSongRadio.Call(); }, +[] { Ev::UIGamePlay::NextSongRadio.Call(); },
                        +[] { Ev::UIGamePlay::PlayPauseRadio.Call(true); },
                        +[] { Ev::UIGamePlay::NextSongRadio.Call(); }}) {
        press();
        StepSeconds(0.2);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"song1", "song2", "song0", "song3"}));
    EXPECT_TRUE(Playing(sounds->musicAudioSource, "song3"));
    EXPECT_FLOAT_EQ(sounds->musicAudioSource->volume(), 0.7f);
    // The hook's lambda writes into a local vector, so it is removed before the test ends. The
    // presses below are also not recorded.
    listen.RemoveAll();

    // Twenty presses go round the five songs four times, with just two frames between them instead
    // of 0.2 s. However the loads and presses overlap, one clip may remain held at the end.
    for (int press = 0; press < 20; ++press) {
        Ev::UIGamePlay::NextSongRadio.Call();
        Step(2);
    }
    StepSeconds(0.2);
    int loaded = 0;
    for (int song = 0; song < 5; ++song) loaded += Streaming::Test::LiveReferenceCount(SongKey(song));
    EXPECT_EQ(loaded, 1) << "each new song gives the last one back";
}

TEST_F(SoundManagerTest, WithoutAMusicSourceNoSongIsShownAndWithoutSongsTheRadioButtonsDoNothing) {
    std::vector<std::string> shown;
    Jov::EventHooks listen;
    listen.AddLinked(sounds, Ev::UIGamePlay::CurrentRadioSong,
                     [&](Jov::Nested::SoundManager::RadioSongs& song, AudioSource*) { shown.push_back(song.songs); });
    // Empties the reference while the songs stay in place, so a song can still be loaded but has
    // nowhere to play.
    sounds->musicAudioSource = {};
    Ev::UIGamePlay::PlayPauseRadio.Call(true);
    Ev::UIGamePlay::NextSongRadio.Call();
    StepSeconds(0.2);
    EXPECT_TRUE(shown.empty()) << "the driving screen is told of no song that does not play";
    EXPECT_TRUE(PlayedClips().empty());
    EXPECT_EQ(Streaming::Test::LiveReferenceCount(SongKey(0)) + Streaming::Test::LiveReferenceCount(SongKey(1)), 0)
        << "the loaded songs are given back";

    sounds->musicAudioSource = engine::GameObject::Create("Music", &sounds->gameObject())->Add<AudioSource>();
    sounds->radioSongs.clear();
    // With an empty list there is no next song to move to, so a press has to leave the index as it
    // was.
    const int index = sounds->_radioIndex;
    Ev::UIGamePlay::PlayPauseRadio.Call(true);
    Ev::UIGamePlay::NextSongRadio.Call();
    StepSeconds(0.2);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(PlayedClips().empty());
    EXPECT_EQ(sounds->_radioIndex, index);
    listen.RemoveAll();
}

TEST_F(SoundManagerTest, AmbienceWaitsForTheSkyWhileInTheTruckAndLeavingTheTruckSilencesTheMusic) {
    // The environment reads the night from its sky's clock at the scene load.
    auto* environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
    engine::GameObject* skyObject = NewObject("Sky");
    environment->skyMain = skyObject->Add<platform::sky::Sky>();
    skyObject->Add<platform::sky::SkyClock>();
    // Ten in the evening by the sky's clock, so the scene load has to pick the night clip.
    environment->skyMain->Cycle.Hour = 22;
    // Entered before the scene load on purpose: the load has to reset this, or the ambience would
    // already play afterwards.
    Ev::GamePlay::EnteredTruck.Call();
    LoadCompleted(Jov::JovSceneType::GameScene);
    ASSERT_TRUE(sounds->_ambianceAudioSource);
    EXPECT_EQ(sounds->_ambianceAudioSource->clip()->name(), "night") << "chosen by the sky's night test";
    EXPECT_FALSE(sounds->_ambianceAudioSource->playing()) << "a game-scene load leaves the cab";

    // A sunrise while on foot starts nothing. The same event after entering the truck does, which
    // shows that being in the truck is the condition and not the time of day.
    Ev::Time::OnSunrise.Call();
    StepSeconds(0.2);
    EXPECT_FALSE(sounds->_ambianceAudioSource->playing()) << "on foot";
    Ev::GamePlay::EnteredTruck.Call();
    Ev::Time::OnSunrise.Call();
    StepSeconds(0.2);
    EXPECT_TRUE(Playing(sounds->_ambianceAudioSource, "day"));
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("night"), 0) << "the night clip went with the day's";

    Ev::UIGamePlay::PlayPauseRadio.Call(true);
    StepSeconds(0.2);
    ASSERT_TRUE(sounds->musicAudioSource->playing());
    Ev::GamePlay::ExitedTruck.Call();
    StepSeconds(0.2);
    EXPECT_FALSE(sounds->musicAudioSource->playing()) << "the radio and the music stop";
    Ev::GamePlay::EnteredTruck.Call();
    StepSeconds(0.2);
    EXPECT_FALSE(sounds->musicAudioSource->playing()) << "entering again does not restart them";

    // The sunset comes while still in the truck, with the menu load right behind it and no frame
    // between. A start already under way must not survive into the menu, nor may a second sunset
    // there begin one.
    Ev::Time::OnSunset.Call();
    LoadCompleted(Jov::JovSceneType::MenuScene);
    Ev::Time::OnSunset.Call();
    StepSeconds(0.2);
    EXPECT_FALSE(sounds->_ambianceAudioSource->playing()) << "no ambience in the menu";
}

TEST_F(SoundManagerTest, ARedLightPlaysTheWarningThenTheCameraOneWarningLengthLater) {
    // One event leads to two plays. The warning lasts 0.8 s and the pause another 0.8 s, so the
    // camera sound is due 1.6 s after the warning; the upper bound of 1.7 s leaves 0.1 s for
    // loading.
    Ev::GamePlay::RedLightViolation.Call();
    ASSERT_TRUE(StepUntil([&] { return played().size() == 1; }));
    EXPECT_EQ(played()[0].clip, "warning");
    const double warned = engine::Time::realTime();
    ASSERT_TRUE(StepUntil([&] { return played().size() == 2; }, 200));
    EXPECT_EQ(played()[1].clip, "radar");
    // The warning, then a pause as long; the camera's clip still has to load.
    EXPECT_GE(engine::Time::realTime() - warned, 1.6);
    EXPECT_LT(engine::Time::realTime() - warned, 1.7);
}

}  // namespace
