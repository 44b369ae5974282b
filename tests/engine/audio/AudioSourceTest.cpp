/*
 * Checks which voices a source has playing, how far they have got and what stops them, after a
 * known number of frames. Play starts the source's main voice, and PlayOnce adds a voice of its
 * own beside it that ignores the loop setting. Tests read the voices now playing and the log of
 * started ones from the listener's test interface, which covers all sources together. That is why
 * tests that go through several cases in a loop destroy the source before the next one.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::GameObject;
using engine::Time;
using engine::World;

// Runs a piece of work in its next per-frame call.
class Stage : public engine::Component {
public:
    std::function<void()> inFrame;
    void OnFrame() override {
        // The slot is emptied before the work is called, so the work runs once, and anything it
        // stores there itself is kept for the next frame.
        if (inFrame) std::exchange(inFrame, nullptr)();
    }
};

class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSource* NewSource(AudioClip* clip, bool loop = false) {
        AudioSource* source = NewObject("speaker")->Add<AudioSource>();
        source->setClip(clip);
        source->setLoop(loop);
        return source;
    }
    static std::size_t VoiceCount() { return AudioListener::Test::VoicesPlaying().size(); }

    // Lengths in whole frames of 1/60 s, so the frame a voice ends in is exact.
    std::unique_ptr<AudioClip> horn = std::make_unique<AudioClip>("horn", 0.5f);
    std::unique_ptr<AudioClip> engineLoop = std::make_unique<AudioClip>("engine", 1.0f);
};

TEST_F(AudioSourceTest, PlayOnceOnALoopingSourcePlaysOnceAndCountsAsPlaying) {
    // Runs once with the one-shot voice alone and once beside a looping main voice, to tell apart
    // what playing() owes to each of them.
    for (const bool mainVoiceToo : {false, true}) {
        AudioSource* source = NewSource(engineLoop.get(), true);
        source->setVolume(0.8f);
        if (mainVoiceToo) source->Play();
        source->PlayOnce(horn.get(), 0.5f);
        EXPECT_TRUE(source->playing());
        EXPECT_EQ(VoiceCount(), mainVoiceToo ? 2u : 1u);
        const AudioListener::Test::Played& played = AudioListener::Test::PlayLog().back();
        EXPECT_EQ(played.clip, "horn");
        EXPECT_TRUE(played.once);
        // The source's volume times the one given to PlayOnce: 0.8 x 0.5 = 0.4.
        EXPECT_FLOAT_EQ(played.volume, 0.4f);
        EXPECT_EQ(played.source, source);
        EXPECT_EQ(played.frame, Time::frameCount());

        // The horn lasts 0.5 s, which is 30 frames: it still sounds after 29 and is over after the
        // next.
        Step(29);
        EXPECT_TRUE(source->playing()) << "one frame of the horn is left";
        Step();
        // The horn is over although the source loops; a looping main voice plays on.
        EXPECT_EQ(source->playing(), mainVoiceToo);
        EXPECT_EQ(VoiceCount(), mainVoiceToo ? 1u : 0u);
        StepSeconds(2);
        EXPECT_EQ(source->playing(), mainVoiceToo);
        // Destroyed at once, so a looping voice cannot add to the count of a later round.
        World::DestroyNow(&source->gameObject());
        AudioListener::Test::ClearPlayLog();
    }
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeTimesPitchAndHoldsOnlyForTheListenerPause) {
    struct Case {
        const char* name;
        float pitch;
        double timeScale;
        bool listenerPaused;
        float expected;  // position after 15 frames, 0.25 s
        // Defaults to false, so a row names it only when playback starts inside a frame.
        bool inFrame = false;
    };
    const Case cases[] = {
        {"normal", 1, 1, false, 0.25f},
        {"double pitch", 2, 1, false, 0.5f},
        {"negative pitch counts its size", -0.5f, 1, false, 0.125f},
        {"game paused", 1, 0, false, 0.25f},
        {"listener paused", 1, 1, true, 0},
        // Its own frame does not count: the voice had no time to play in it.
        {"started in a per-frame call", 1, 1, false, 0.25f, true},
    };
    Stage* stage = NewObject("stage")->Add<Stage>();
    Step();  // started
    for (const Case& c : cases) {
        AudioSource* source = NewSource(engineLoop.get());
        source->setPitch(c.pitch);
        Time::setTimeScale(c.timeScale);
        AudioListener::setPaused(c.listenerPaused);
        if (c.inFrame) {
            // Captures the loop's locals by reference, which holds because the step right below
            // runs the work while they are still alive.
            stage->inFrame = [&] {
                source->Play();
                source->PlayOnce(engineLoop.get());
            };
            Step();
            // The starting frame has passed but the position is still 0, so the 15 frames below
            // measure the same 0.25 s as in the other cases.
            EXPECT_EQ(source->time(), 0) << c.name;
        } else {
            source->Play();
            source->PlayOnce(engineLoop.get());
        }
        Step(15);
        const auto voices = AudioListener::Test::VoicesPlaying();
        // One main and one one-shot voice; both must follow the same clock, so the loop below
        // checks them alike.
        ASSERT_EQ(voices.size(), 2u) << c.name;
        for (const auto& voice : voices) EXPECT_NEAR(voice.time, c.expected, 1e-4f) << c.name;
        EXPECT_TRUE(source->playing()) << c.name;
        // Time scale and listener pause are global, so they are put back before the next case
        // creates its source.
        Time::setTimeScale(1);
        AudioListener::setPaused(false);
        World::DestroyNow(&source->gameObject());
    }
}

TEST_F(AudioSourceTest, TheMainVoiceLoopsOrEndsAndPauseHoldsIt) {
    AudioSource* looping = NewSource(horn.get(), true);
    AudioSource* single = NewSource(horn.get(), false);
    looping->Play();
    single->Play();
    // Both clips last 0.5 s: the looping one has wrapped round to 0.1, while the other has ended
    // and reads 0 again.
    Step(36);  // 0.6 s
    EXPECT_TRUE(looping->playing());
    EXPECT_NEAR(looping->time(), 0.1f, 1e-4f);
    EXPECT_FALSE(single->playing());
    EXPECT_EQ(single->time(), 0);

    looping->Pause();
    Step(10);
    // A paused source does not count as playing, yet it keeps its position.
    EXPECT_FALSE(looping->playing());
    EXPECT_NEAR(looping->time(), 0.1f, 1e-4f);
    looping->Play();  // from the start
    EXPECT_EQ(looping->time(), 0);
    EXPECT_TRUE(looping->playing());

    looping->PlayOnce(engineLoop.get());
    looping->Stop();  // every voice
    EXPECT_FALSE(looping->playing());
    EXPECT_EQ(VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsEveryVoice) {
    // Held as std::string so that the comparisons below compare text and not pointers.
    for (const std::string way : {"disable", "deactivate", "destroy"}) {
        AudioSource* source = NewSource(engineLoop.get(), true);
        source->Play();
        source->PlayOnce(horn.get());
        Step();
        // Fetched now, because after Destroy and a step the source can no longer be asked for its
        // object.
        GameObject* object = &source->gameObject();
        if (way == "disable") source->setEnabled(false);
        if (way == "deactivate") object->SetActive(false);
        if (way == "destroy") World::Destroy(object);
        Step();
        EXPECT_EQ(VoiceCount(), 0u) << way;
        // The source and its object are gone here, so the checks below would read through dangling
        // pointers.
        if (way == "destroy") continue;
        EXPECT_FALSE(source->playing()) << way;
        EXPECT_EQ(source->time(), 0) << way;
        World::DestroyNow(object);
    }
}

TEST_F(AudioSourceTest, PlaysWhenEnabledIfAskedAndNeverWhileDisabled) {
    GameObject* object = NewObject("ambience");
    // Deactivated before the source is added, so both play calls below meet a source that is not
    // active.
    object->SetActive(false);
    AudioSource* source = object->Add<AudioSource>();
    source->setClip(engineLoop.get());
    source->setPlayOnEnable(true);
    source->Play();
    source->PlayOnce(horn.get());
    EXPECT_FALSE(source->playing());
    // One warning for Play and one for PlayOnce; neither leaves an entry in the play log.
    EXPECT_EQ(log().Count("does not play", engine::LogType::Warning), 2);
    EXPECT_TRUE(AudioListener::Test::PlayLog().empty());

    object->SetActive(true);
    // Activation alone started the main voice, through the play-on-enable setting; the earlier
    // refused calls are not made up for, as the log shows.
    EXPECT_TRUE(source->playing());
    source->setEnabled(false);
    source->setEnabled(true);
    const auto& played = AudioListener::Test::PlayLog();
    // One entry from activating the object and one from enabling the source again.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].clip, "engine");
    EXPECT_FALSE(played[1].once);
    EXPECT_EQ(played[1].object, "ambience");
}

}  // namespace
