/*
 * Checks the sound page of the settings screen against the record it edits and against what is
 * heard, which is the listener's volume and the music source's. Build() loads a new scene and
 * looks the page up, Open() goes to the sound tab and Close() taps back, which also asks for a
 * save. Opening fills the controls from the record, so a case writes the record first. The backend
 * client and the sound manager sit on a root kept across loads: the record and the save count
 * survive a rebuild, the page and its remembered levels do not.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuSettings.h"
#include "content/support/MenuCanvas.h"
#include "core/assets/AssetManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/AudioClip.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "models/json/ModelJson.h"
#include "models/settings/SoundSettings.h"
#include "presentation/SoundManager.h"
#include "presentation/SoundSettingsPanel.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/menu/SettingsRootPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace sound_settings_page_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::AudioListener;
using engine::GameObject;
using testing_support::Tap;

// The settings screen as the menu scene builds it, over the backend client's sound record and the sound manager
// with its music source and a two-song radio; each case may build the screen anew.
class SoundSettingsPageTest : public testing_support::EngineTest {
protected:
    SoundSettingsPageTest() {
        // The loader copies the pointer, and it points to a string literal, so it stays valid when
        // the clip is loaded after the loop has ended.
        for (const char* song : {"song0", "song1"})
            engine::AssetCatalogue::Register<engine::AudioClip>(song, [song] { return std::make_unique<engine::AudioClip>(song, 60.f); });
        // This local hides the member of the same name: here it is the object that carries the
        // managers, while the member is the settings screen's root panel, set by Build().
        GameObject* root = NewObject("Root");
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::AssetManager>();
        sounds = root->Add<Jov::SoundManager>();
        sounds->musicAudioSource = GameObject::Create("Music", root)->Add<engine::AudioSource>();
        // Each song has its own clip, so the clip name alone tells which of the two is playing.
        sounds->radioSongs = {{"Road FM", "First", {"song0"}}, {"Road FM", "Second", {"song1"}}};
        saves.AddLinked(root, Jov::Events::UIMenu::UpdateSoundSettings, [this] { ++saved; });
        // Comes last, because the screen is built over the managers and the record set up above.
        Build();
    }
    // The save handler captures this, so it is unlinked before the fixture goes.
    ~SoundSettingsPageTest() override { saves.RemoveAll(); }

    void Build() {
        // The counter gives each build a scene name of its own, SoundSettings1, SoundSettings2 and
        // so on. The unary plus turns the lambda into a plain function pointer, so it cannot
        // capture and works from its arguments alone.
        LoadScene("SoundSettings" + std::to_string(++builds),
                  menu_canvas_testing::MenuPagesScene(+[](Jov::UIManagerMenu& menu, Jov::MainMenuPanel&, GameObject* canvas) {
                      content::BuildSettings(menu, canvas);
                  }));
        Step();
        Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
        ASSERT_TRUE(menu && menu->settingsPanel);
        // The pointers are looked up again on each build, since those of the previous scene are no
        // longer valid.
        settings = menu->settingsPanel.get();
        root = settings->Get<Jov::SettingsRootPanel>();
        page = settings->FindBelow<Jov::SoundSettingsPanel>(true);
        ASSERT_TRUE(root && page);
    }

    // The top bar's settings button, then a finger on the sound tab.
    void Open() {
        settings->SetActive(true);
        Jov::Events::UIMenu::ShowSettingsPanel.Call();
        StepSeconds(0.5);
        ASSERT_TRUE(Tap(root->soundButton));
        StepSeconds(0.5);
        // An opacity of exactly 1 means the fade is over, so later taps meet a page that is fully
        // there.
        ASSERT_EQ(root->SoundSettingsPanel->opacity(), 1.f);
    }
    void Close() {
        ASSERT_TRUE(Tap(root->backButton));
        StepSeconds(0.5);
        ASSERT_FALSE(settings->activeSelf());
    }

    // The live record by reference. Assigning to it replaces the values but keeps the object,
    // which the page shares.
    M::SoundSettings& Record() { return *backend->pfSettings.soundSettings; }
    float Music() const { return sounds->musicAudioSource->volume(); }
    // Checks the source as well as the clip, so the same clip on another source would not count.
    bool Playing(const std::string& clip) const {
        for (const auto& voice : AudioListener::Test::VoicesPlaying())
            if (voice.source == sounds->musicAudioSource && voice.clip == clip) return true;
        return false;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::SoundManager* sounds = nullptr;
    GameObject* settings = nullptr;
    Jov::SettingsRootPanel* root = nullptr;
    Jov::SoundSettingsPanel* page = nullptr;
    Jov::EventHooks saves;
    // Counts requests for a save, not writes; it runs on across rebuilds.
    int saved = 0;
    int builds = 0;
};

TEST_F(SoundSettingsPageTest, FillingSetsEachSwitchByItsLevelAndBringsNoRememberedLevelBack) {
    // An earlier opening left the general level remembered by its off switch, and the pause menu has since
    // written another level into the same record.
    Record().GeneralSound = 0.6f;
    Open();
    // The off switch remembers 0.6 here. The second opening must not bring it back over the 0.8
    // written below.
    ASSERT_TRUE(Tap(page->_generalOffToggle));
    ASSERT_FLOAT_EQ(page->generalSound->value(), 0.f);
    Close();
    // The values are in the order general, traffic, radio, effects. They cover silent, full and
    // two levels between.
    Record() = M::SoundSettings{0.8f, 0.f, 1.f, 0.5f};
    // Forgets the lines of the first opening, so the count of 1 for each row is about the second
    // filling alone.
    log().Clear();

    Open();
    EXPECT_EQ(page->soundSettings, backend->pfSettings.soundSettings) << "the record itself, not a copy";
    const struct {
        const char* name;
        engine::Slider* slider;
        engine::Toggle* off;
        engine::Toggle* on;
        float level;
        const char* logged;
    } rows[] = {
        {"general", page->generalSound.get(), page->_generalOffToggle.get(), page->_generalOnToggle.get(), 0.8f,
         "Sound Value General:0.8"},
        {"traffic", page->trafficSound.get(), page->_trafficOffToggle.get(), page->_trafficOnToggle.get(), 0.f,
         "Sound Value Traffic:0"},
        {"radio", page->radioSound.get(), page->_radioOffToggle.get(), page->_radioOnToggle.get(), 1.f,
         "Sound Value Radio:1"},
        {"effects", page->effectsSound.get(), page->_effectsOffToggle.get(), page->_effectsOnToggle.get(), 0.5f,
         "SOUND Value Effect:0.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.slider->value(), row.level) << "nothing remembered is brought back";
        // A row's switch follows its level: on for anything but 0, off for 0. Traffic, at 0, is
        // the row that tests the second half.
        EXPECT_EQ(row.on->on(), row.level != 0);
        EXPECT_EQ(row.off->on(), row.level == 0);
        EXPECT_EQ(log().Count(row.logged), 1);
    }
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
    EXPECT_FLOAT_EQ(Music(), 0.f);
    // Comparing the written form checks all four levels at once: filling the controls, which sets
    // sliders and switches, must leave the record as it was.
    EXPECT_EQ(M::ModelJson::Write(Record()), M::ModelJson::Write(M::SoundSettings{0.8f, 0.f, 1.f, 0.5f}));
}

TEST_F(SoundSettingsPageTest, TheOffSwitchSilencesTheLevelAndTheOnSwitchBringsItBackOnce) {
    enum class Act { Off, On, Drag };
    struct Move {
        Act act;
        // Read for a Drag and ignored for the two taps.
        float drag;
        float level;  // the slider and the master volume after the move
    };
    // The switch pressed stays on; a drag puts the switch of the level on.
    const struct {
        const char* name;
        int reopenings;
        // Two expected levels are easy to misread. After a drag to 0 nothing is remembered, so the
        // on switch leaves 0. After Off, a drag to 0.3 puts the on switch on, which brings the
        // remembered 0.6 back in place of the 0.3.
        std::vector<Move> moves;
    } cases[] = {
        {"off, then on", 0, {{Act::Off, 0, 0.f}, {Act::On, 0, 0.6f}}},
        {"off, then on, after two reopenings", 2, {{Act::Off, 0, 0.f}, {Act::On, 0, 0.6f}}},
        {"twice over", 0, {{Act::Off, 0, 0.f}, {Act::On, 0, 0.6f}, {Act::Off, 0, 0.f}, {Act::On, 0, 0.6f}}},
        {"dragged to 0, then on", 0, {{Act::Drag, 0.f, 0.f}, {Act::On, 0, 0.f}}},
        {"off, then dragged up", 0, {{Act::Off, 0, 0.f}, {Act::Drag, 0.3f, 0.6f}}},
        {"off, after a reopening", 1, {{Act::Off, 0, 0.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case, so that a level remembered in one does not turn up in the
        // next. The record outlives the build and is therefore reset as well.
        Build();
        Record().GeneralSound = 0.6f;
        Open();
        for (int round = 0; round < c.reopenings; ++round) {
            Close();
            Open();
        }
        for (const Move& move : c.moves) {
            if (move.act == Act::Drag)
                page->generalSound->setValue(move.drag);
            else
                ASSERT_TRUE(Tap(move.act == Act::Off ? page->_generalOffToggle : page->_generalOnToggle));
            EXPECT_FLOAT_EQ(page->generalSound->value(), move.level);
            EXPECT_FLOAT_EQ(Record().GeneralSound, move.level);
            EXPECT_FLOAT_EQ(AudioListener::volume(), move.level);
            // After a tap the pressed switch shows, whatever the level: On after a drag to 0 shows
            // on at level 0. After a drag the level decides.
            const bool offShown = move.act == Act::Drag ? move.level == 0 : move.act == Act::Off;
            EXPECT_EQ(page->_generalOffToggle->on(), offShown);
            EXPECT_EQ(page->_generalOnToggle->on(), !offShown);
        }
    }
    // The remembered level outlives the closing: the last case's on switch, pressed after a reopening.
    Close();
    Open();
    // The record was saved with 0 and fills the slider with 0, yet the 0.6 remembered before the
    // closing is still there for the on switch.
    EXPECT_FLOAT_EQ(page->generalSound->value(), 0.f);
    ASSERT_TRUE(Tap(page->_generalOnToggle));
    EXPECT_FLOAT_EQ(page->generalSound->value(), 0.6f);
}

// Each row's controls lie where a finger meets them, and each switch acts on its own slider and field.
TEST_F(SoundSettingsPageTest, EveryRowsSliderAndSwitchesTakeAFingerAndEditTheirOwnLevel) {
    // Four different levels, so a switch wired to another row's slider or field would bring back a
    // wrong number.
    Record() = M::SoundSettings{0.7f, 0.6f, 0.5f, 0.4f};
    Open();
    const struct {
        const char* name;
        engine::Slider* slider;
        engine::Toggle* off;
        engine::Toggle* on;
        // A pointer to member, so one loop can read each row's own field out of the same record.
        float M::SoundSettings::*field;
    } rows[] = {
        {"general", page->generalSound.get(), page->_generalOffToggle.get(), page->_generalOnToggle.get(),
         &M::SoundSettings::GeneralSound},
        {"traffic", page->trafficSound.get(), page->_trafficOffToggle.get(), page->_trafficOnToggle.get(),
         &M::SoundSettings::TrafficSound},
        {"radio", page->radioSound.get(), page->_radioOffToggle.get(), page->_radioOnToggle.get(),
         &M::SoundSettings::RadioSound},
        {"effects", page->effectsSound.get(), page->_effectsOffToggle.get(), page->_effectsOnToggle.get(),
         &M::SoundSettings::EffectsSound},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const float level = Record().*row.field;
        const auto* rect = row.slider->gameObject().Get<engine::RectTransform>();
        // The slider's own object must be the topmost thing at its centre; anything lying over it
        // would be returned instead.
        EXPECT_EQ(engine::EventSystem::Current().HitAt(rect->ScreenRect().center()), &row.slider->gameObject());
        ASSERT_TRUE(Tap(row.off));
        EXPECT_FLOAT_EQ(row.slider->value(), 0.f);
        EXPECT_FLOAT_EQ(Record().*row.field, 0.f);
        ASSERT_TRUE(Tap(row.on));
        EXPECT_FLOAT_EQ(row.slider->value(), level);
        EXPECT_FLOAT_EQ(Record().*row.field, level);
    }
    // After each row went to 0 and back, the whole record must equal the one the case began with.
    EXPECT_EQ(M::ModelJson::Write(Record()), M::ModelJson::Write(M::SoundSettings{0.7f, 0.6f, 0.5f, 0.4f}));
}

TEST_F(SoundSettingsPageTest, TrafficAndGeneralApplyAtOnceAndTheRadioLevelWaitsForTheNextSong) {
    Record().TrafficSound = 0.2f;
    Open();
    // The music source plays at half the traffic level: 0.2 gives 0.1 here, and 1 gives 0.5 below.
    EXPECT_FLOAT_EQ(Music(), 0.1f) << "filling applies the traffic level";
    page->trafficSound->setValue(1.f);
    // The general level goes to the listener and leaves the source alone, which is why the source
    // is expected at 0.5 and not lower.
    page->generalSound->setValue(0.4f);
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);

    Jov::Events::UIGamePlay::PlayPauseRadio.Call(true);
    StepSeconds(0.2);
    ASSERT_TRUE(Playing("song0"));
    // The radio level was not touched in this case and stands at 1. Unlike the traffic level it is
    // applied whole, not halved.
    ASSERT_FLOAT_EQ(Music(), 1.f) << "a song starts at the radio level";
    page->radioSound->setValue(0.3f);
    EXPECT_FLOAT_EQ(Record().RadioSound, 0.3f);
    EXPECT_TRUE(page->_radioOnToggle->on());
    EXPECT_FLOAT_EQ(Music(), 1.f) << "the song playing keeps its level; the sound manager is not asked";
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
    // Starting a song is what reads the radio level, so the 0.3 set above is heard from here on.
    Jov::Events::UIGamePlay::NextSongRadio.Call();
    StepSeconds(0.2);
    ASSERT_TRUE(Playing("song1"));
    EXPECT_FLOAT_EQ(Music(), 0.3f);
}

TEST_F(SoundSettingsPageTest, EachClosingAsksOnceForTheSaveOfTheWholeRecord) {
    Open();
    page->generalSound->setValue(0.6f);
    page->effectsSound->setValue(0.5f);
    ASSERT_TRUE(Tap(page->_radioOffToggle));
    Close();
    // Three edits, one save: moving a control changes the record but does not ask for a save.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(M::ModelJson::Write(Record()), M::ModelJson::Write(M::SoundSettings{0.6f, 1.f, 0.f, 0.5f}));
    // Nothing is edited in these two rounds, and each closing still asks, which brings the count
    // from 1 to 3.
    for (int round = 0; round < 2; ++round) {
        Open();
        Close();
    }
    EXPECT_EQ(saved, 3) << "one save per closing, however often the screen opened";
}

}  // namespace sound_settings_page_test
