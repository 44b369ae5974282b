/*
 * Checks loading by key: assets, copies of templates and scenes come back as handles that complete
 * on a later frame and hold a counted reference until it is released. The fixture fills the
 * catalogue with a key of each kind, plus a scene key that leads nowhere. Tests advance frames by
 * hand and read the live counts through Streaming::Test, which can also set the latency, hold a
 * key back or make it fail. The sprite counter and the list of creation calls are file-wide, so
 * the fixture resets them.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Streaming.h"
#include "engine/resources/Texture.h"
#include "support/EngineTest.h"

namespace {

using engine::AssetCatalogue;
using engine::GameObject;
using engine::LoadHandle;
using engine::LoadStatus;
using engine::LogType;
using engine::Ref;
using engine::Sprite;
using engine::Streaming;
using engine::World;

// Counts runs of the icon factory, which tells a shared sprite from one that was made again.
int spritesMade = 0;
std::vector<std::string> streamingCalls;

class StreamingRecorder : public engine::Component {
public:
    void OnCreated() override { streamingCalls.push_back(gameObject().name() + ".created"); }
};

// Awaits a load in a routine, as game components do.
class Waiter : public engine::Component {
public:
    bool resumed = false;
    Sprite* got = nullptr;
    // The handle is taken by value so that the suspended coroutine owns its copy. A reference to a
    // caller's temporary would dangle by the time the routine resumes.
    engine::Routine Await(LoadHandle<Sprite> handle) {
        got = co_await handle;
        resumed = true;
    }
};

// The vector is held by reference across the wait, so the caller has to keep it alive until the
// task is done. It receives the frame number before and after the load.
engine::Task<std::string> NameOfIcon(std::vector<std::int64_t>& frames) {
    frames.push_back(engine::Time::frameCount());
    auto handle = Streaming::Load<Sprite>("icon");
    Sprite* sprite = co_await handle;
    frames.push_back(engine::Time::frameCount());
    // Copied out before the release, because giving up the last reference frees the sprite.
    std::string name = sprite ? sprite->name() : "none";
    Streaming::Release(handle);
    co_return name;
}

// Runs at once up to the wait, so with a completed load the task is already done when the call
// returns.
engine::Task<Sprite*> AwaitSprite(LoadHandle<Sprite> handle) { co_return co_await handle; }

class StreamingTest : public testing_support::EngineTest {
protected:
    StreamingTest() {
        spritesMade = 0;
        streamingCalls.clear();
        AssetCatalogue::Register<Sprite>("icon", [] {
            ++spritesMade;
            return std::make_unique<Sprite>("icon", Ref<engine::Texture>(), engine::Rect{0, 0, 8, 8});
        });
        AssetCatalogue::Register<engine::Texture>("vinyl", [] { return std::make_unique<engine::Texture>("v", 2, 2); });
        AssetCatalogue::Register<engine::AudioClip>("horn", [] { return std::make_unique<engine::AudioClip>("h", 1); });
        AssetCatalogue::RegisterTemplate("TireChain_001", [] {
            GameObject* root = GameObject::Create("TireChain");
            root->Add<StreamingRecorder>();
            return root;
        });
        engine::Scenes::Register("StreamingGarage", [](engine::Scene& scene) { scene.CreateRoot("Lift"); });
        AssetCatalogue::RegisterScene("garage", "StreamingGarage");
        // The key is known but its scene is not, which is a different failure from an unknown key.
        AssetCatalogue::RegisterScene("lost", "NoSuchScene");
    }
};

TEST_F(StreamingTest, UnknownKeysAndOtherKindsFailOnALaterFrameWithAnErrorNamingTheKey) {
    // Covers an unknown name, two near misses of icon, and three keys that exist as a texture, a
    // scene and a template.
    for (const char* key : {"nope", "../icon", "icon/", "vinyl", "garage", "TireChain_001"}) {
        log().Clear();
        auto handle = Streaming::Load<Sprite>(key);
        EXPECT_FALSE(handle.IsDone()) << key;
        EXPECT_EQ(handle.Status(), LoadStatus::None) << key;
        Step();
        EXPECT_TRUE(handle.IsDone()) << key;
        EXPECT_EQ(handle.Status(), LoadStatus::Failed) << key;
        EXPECT_EQ(handle.Result(), nullptr) << key;
        // The quotes make the search match the whole key.
        EXPECT_EQ(log().Count("'" + std::string(key) + "'", LogType::Error), 1) << key;
        // A failed load gives its reference back by itself, without a call to Release.
        EXPECT_EQ(Streaming::Test::LiveReferenceCount(key), 0) << key;
    }
}

TEST_F(StreamingTest, AwaitingAFailedLoadGivesNoneWithoutThrowing) {
    auto task = AwaitSprite(Streaming::Load<Sprite>("nope"));
    Waiter* waiter = NewObject("waiter")->Add<Waiter>();
    // Only compared with null, and not dereferenced. Since got starts as null, this value is what
    // shows that the routine really stored the result.
    waiter->got = reinterpret_cast<Sprite*>(waiter);  // anything but none
    waiter->StartRoutine(waiter->Await(Streaming::Load<Sprite>("nope")));
    StepUntil([&] { return task.IsDone() && waiter->resumed; }, 5);
    EXPECT_FALSE(task.Failed());
    EXPECT_EQ(task.Resume(), nullptr);
    EXPECT_EQ(waiter->got, nullptr);
}

TEST_F(StreamingTest, LoadsCompleteAfterTheLatencyNeverInsideTheCall) {
    Streaming::Test::SetLatency(3);
    auto first = Streaming::Load<Sprite>("icon");
    int completions = 0;
    first.OnDone([&](const LoadHandle<Sprite>& done) {
        EXPECT_EQ(done.Status(), LoadStatus::Succeeded);
        ++completions;
    });
    // With a latency of 3, two steps leave the load under way with its progress strictly between 0
    // and 1, and the third completes it.
    Step(2);
    EXPECT_FALSE(first.IsDone());
    EXPECT_GT(first.Progress(), 0.f);
    EXPECT_LT(first.Progress(), 1.f);
    EXPECT_EQ(completions, 0);
    Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first.Progress(), 1.f);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->name(), "icon");

    // Already loaded, yet still not inside the call.
    auto second = Streaming::Load<Sprite>("icon");
    EXPECT_FALSE(second.IsDone());
    Step(3);
    EXPECT_EQ(second.Result(), first.Result());

    // A callback added once done runs at once.
    second.OnDone([&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(StreamingTest, LoadsOfOneKeyShareOneAssetAndTheLastReleaseFreesIt) {
    auto a = Streaming::Load<Sprite>("icon");
    auto b = Streaming::Load<Sprite>("icon");
    // References count from the call on, before anything has been loaded.
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 2);
    Step();
    ASSERT_NE(a.Result(), nullptr);
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(spritesMade, 1);
    EXPECT_EQ(Streaming::Test::LoadCount("icon"), 2);

    // Watches the asset without holding it: still set after the first release, empty after the
    // second.
    Ref<Sprite> icon = a.Result();
    Streaming::Release(a);
    EXPECT_TRUE(icon);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 1);
    Streaming::Release(b);
    EXPECT_FALSE(icon);
    EXPECT_EQ(b.Result(), nullptr);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 0);

    // Loaded again, it is made again; a second release of an old handle leaves the new reference alone.
    auto c = Streaming::Load<Sprite>("icon");
    Step();
    EXPECT_EQ(spritesMade, 2);
    log().Clear();
    Streaming::Release(a);
    EXPECT_EQ(log().Count("already released", LogType::Error), 1);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 1);
    EXPECT_NE(c.Result(), nullptr);
    Streaming::Release(c);
}

TEST_F(StreamingTest, FailedKeysDropTheirReference) {
    Streaming::Test::FailKey("vinyl");
    auto handle = Streaming::Load<engine::Texture>("vinyl");
    // The load counts as a reference while it is pending, even though it is bound to fail.
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("vinyl"), 1);
    Step();
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_EQ(log().Count("'vinyl'", LogType::Error), 1);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("vinyl"), 0);
}

TEST_F(StreamingTest, HeldKeysWaitUntilReleased) {
    Streaming::Test::HoldKey("horn");
    auto handle = Streaming::Load<engine::AudioClip>("horn");
    // Five frames change nothing while the key is held; after ReleaseHeld a single one is enough.
    Step(5);
    EXPECT_FALSE(handle.IsDone());
    Streaming::Test::ReleaseHeld("horn");
    Step();
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Result()->length(), 1.f);
}

TEST_F(StreamingTest, ReleasingALoadUnderWayFailsItWithoutMakingTheAsset) {
    auto handle = Streaming::Load<Sprite>("icon");
    bool called = false;
    handle.OnDone([&] { called = true; });
    Streaming::Release(handle);
    // The release itself completes the handle as failed and runs the callback, so nothing is left
    // waiting for a load that will not come.
    EXPECT_TRUE(called);
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 0);
    Step(2);
    EXPECT_EQ(spritesMade, 0);
    // Giving up a load is no error, so nothing is logged, and the steps before this show that the
    // factory does not run later either.
    EXPECT_EQ(log().Count("icon"), 0);
}

TEST_F(StreamingTest, TaskAwaitingALoadContinuesOnALaterFrame) {
    std::vector<std::int64_t> frames;
    auto task = NameOfIcon(frames);
    EXPECT_FALSE(task.IsDone());
    StepUntil([&] { return task.IsDone(); }, 5);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(frames[1], frames[0]);
    EXPECT_EQ(task.Resume(), "icon");
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 0);

    // Awaiting a completed load does not suspend.
    auto done = Streaming::Load<Sprite>("icon");
    Step();
    auto eager = AwaitSprite(done);
    ASSERT_TRUE(eager.IsDone());
    EXPECT_EQ(eager.Resume(), done.Result());
    Streaming::Release(done);
}

TEST_F(StreamingTest, CopiesByKeyAreTrackedAndReleasedWithTheirReference) {
    GameObject* yard = NewObject("Yard");
    auto handle = Streaming::Instantiate("TireChain_001", {4, 0, 0}, {}, yard);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_TRUE(streamingCalls.empty());
    Step();
    GameObject* copy = handle.Result();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "TireChain");
    EXPECT_EQ(copy->parent(), yard);
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{4, 0, 0}));
    EXPECT_EQ(streamingCalls, std::vector<std::string>{"TireChain.created"});
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("TireChain_001"), 1);

    // The yard is the parent of a tracked copy but was not itself made by key, so it is refused.
    EXPECT_FALSE(Streaming::ReleaseCopy(yard));
    Ref<GameObject> released = copy;
    EXPECT_TRUE(Streaming::ReleaseCopy(copy));
    // The reference goes at once, while the object is only checked for removal after a frame.
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("TireChain_001"), 0);
    Step();
    EXPECT_FALSE(released);
    log().Clear();
    // The handle's reference went with the copy, so this counts as a second release.
    Streaming::Release(handle);
    EXPECT_EQ(log().Count("already released", LogType::Error), 1);

    // A copy destroyed some other way gives its reference back.
    auto other = Streaming::Instantiate("TireChain_001");
    Step();
    ASSERT_NE(other.Result(), nullptr);
    EXPECT_EQ(other.Result()->parent(), nullptr);
    World::Destroy(other.Result());
    Step(2);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("TireChain_001"), 0);
}

TEST_F(StreamingTest, SceneHeldBackByKeyActivatesAndUnloads) {
    auto handle = Streaming::LoadScene("garage", engine::LoadSceneMode::Additive, /*activate=*/false);
    EXPECT_FALSE(handle.IsDone());
    StepUntil([&] { return handle.IsDone(); }, 5);
    EXPECT_EQ(handle.Status(), LoadStatus::Succeeded);
    // For a scene held back, success means that it is ready to be activated. It has no scene
    // object and is not loaded until the activation is done.
    EXPECT_EQ(handle.Result().scene(), nullptr);
    EXPECT_FALSE(engine::Scenes::IsLoaded("StreamingGarage"));

    engine::Operation activation = handle.Result().Activate();
    StepUntil([&] { return activation.IsDone(); }, 5);
    ASSERT_NE(handle.Result().scene(), nullptr);
    EXPECT_EQ(handle.Result().scene()->name(), "StreamingGarage");
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("garage"), 1);

    // Unloading also gives back the handle's reference, so no separate release follows.
    engine::Operation unload = Streaming::UnloadScene(handle);
    StepUntil([&] { return unload.IsDone(); }, 5);
    EXPECT_FALSE(unload.Failed());
    EXPECT_FALSE(engine::Scenes::IsLoaded("StreamingGarage"));
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("garage"), 0);
}

TEST_F(StreamingTest, SceneLoadedByKeyIsLiveWhenTheHandleCompletes) {
    auto handle = Streaming::LoadScene("garage");
    StepUntil([&] { return handle.IsDone(); }, 5);
    engine::Scene* scene = handle.Result().scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isLoaded());
    EXPECT_EQ(engine::Scenes::Active(), scene);
}

TEST_F(StreamingTest, SceneKeysThatCannotLoadFail) {
    // The keys fail for three reasons: not registered, registered as a sprite, and registered for
    // a scene that does not exist.
    for (const char* key : {"nowhere", "icon", "lost"}) {
        log().Clear();
        auto handle = Streaming::LoadScene(key);
        EXPECT_FALSE(handle.IsDone()) << key;
        Step();
        EXPECT_EQ(handle.Status(), LoadStatus::Failed) << key;
        EXPECT_EQ(handle.Result().scene(), nullptr) << key;
        EXPECT_EQ(log().Count("'" + std::string(key) + "'", LogType::Error), 1) << key;
    }
}

TEST_F(StreamingTest, AKeyRegisteredAgainAsAnotherKindWhileLoadedFails) {
    AssetCatalogue::Register<Sprite>("swap", [] { return std::make_unique<Sprite>("s", nullptr, engine::Rect{}); });
    auto sprite = Streaming::Load<Sprite>("swap");
    Step();
    AssetCatalogue::Register<engine::Texture>("swap", [] { return std::make_unique<engine::Texture>("t", 1, 1); });
    // The sprite is still loaded under this key, and must not be handed out as a texture. The new
    // load fails and drops its reference, so the remaining 1 belongs to the sprite's handle, which
    // keeps working.
    auto texture = Streaming::Load<engine::Texture>("swap");
    Step();
    EXPECT_EQ(texture.Status(), LoadStatus::Failed);
    EXPECT_EQ(texture.Result(), nullptr);
    EXPECT_NE(sprite.Result(), nullptr);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("swap"), 1);
    Streaming::Release(sprite);
}

// The leak checker of the sanitizer build is what fails here.
TEST_F(StreamingTest, LoadsThatNeverCompleteAreFreedWithTheirRun) {
    Streaming::Test::HoldKey("icon");
    auto handle = Streaming::Load<Sprite>("icon");
    // The callback captures the handle it is attached to, and the suspended task keeps another
    // copy. As the load does not complete and let go of them, the end of the run has to.
    handle.OnDone([handle] { (void)handle.Result(); });
    auto task = AwaitSprite(handle);
    RestartRuntime();
    EXPECT_FALSE(handle.IsDone());
}

TEST_F(StreamingTest, AHandleFromAnEarlierRunIsRefused) {
    auto handle = Streaming::Load<Sprite>("icon");
    Step();
    RestartRuntime();
    EXPECT_EQ(handle.Result(), nullptr);
    // Uses the same key on purpose: if the old handle were accepted, its release would take this
    // load's reference and the count would fall to 0.
    auto fresh = Streaming::Load<Sprite>("icon");
    Streaming::Release(handle);
    EXPECT_EQ(log().Count("earlier run", LogType::Error), 1);
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("icon"), 1);
    Streaming::Release(fresh);
}

}  // namespace
