/*
 * Checks when and in which order the engine calls components as objects are created, activated,
 * reparented and destroyed, and how transforms follow their object's parent. Small test components
 * append text to one shared list; a test sets up objects, steps the engine by whole frames and
 * compares the list with the exact sequence it expects. The list is emptied before each test and
 * often again halfway, so that one phase can be looked at alone. Many entries carry a frame
 * number, so adding or removing a step shifts the numbers expected after it.
 */
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::World;

// One list for all recorders, so the order between different objects can be compared and not only
// the order within one.
std::vector<std::string> calls;

// Writes each lifecycle call as "<object>.<call>" (recurring calls with the frame number).
class Recorder : public engine::Component {
public:
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnStarted() override { Write("started"); }
    void OnFrame() override { Write("frame" + std::to_string(engine::Time::frameCount())); }
    void OnDisabled() override { Write("disabled"); }
    void OnDestroyed() override { Write("destroyed"); }

private:
    // The destroyed call goes through here too, so a component must still be able to reach its
    // object and that object's name while it is being destroyed.
    void Write(const std::string& what) { calls.push_back(gameObject().name() + "." + what); }
};

// Makes a Recorder object during its first frame call.
class Spawner : public engine::Component {
public:
    void OnFrame() override {
        // Without the flag, every frame would make another "late" object.
        if (spawned) return;
        spawned = true;
        // Written before the object is made, so the list shows that "late.created" and
        // "late.enabled" follow inside this same frame call.
        calls.push_back("spawned" + std::to_string(engine::Time::frameCount()));
        GameObject::Create("late")->Add<Recorder>();
    }
    bool spawned = false;
};

// When created, moves its own object under another parent (as a chassis hangs itself on its joint).
class MovesAway : public engine::Component {
public:
    // In the test at the end this runs while the old parent is being activated, so the old
    // parent's children change during that activation. newParent is used without a check and must
    // be set before the object first becomes active.
    void OnCreated() override { transform().SetParent(&newParent->transform(), false); }
    engine::Ref<GameObject> newParent;
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    // The list outlives a single test, and a fixture is constructed anew for each one, so nothing
    // recorded earlier leaks in.
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, SceneObjectsAreCreatedParentFirstAndStartTheFrameAfterLoading) {
    LoadScene("Lifecycle", [](engine::Scene& scene) {
        GameObject* parent = scene.CreateRoot("parent");
        parent->Add<Recorder>();
        GameObject::Create("child", parent)->Add<Recorder>();
        scene.CreateRoot("second")->Add<Recorder>();
        // Nothing runs while the scene is being built.
        EXPECT_TRUE(calls.empty());
    });
    // The calls come in pairs per object: the parent gets created and enabled before the child
    // gets its first call. No started call has run yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.created", "parent.enabled", "child.created", "child.enabled",
                                              "second.created", "second.enabled"}));
    calls.clear();
    Step();
    // All three start calls run before the first frame call, not object by object. The 2 in the
    // entries shows that loading has already used up frame 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.started", "child.started", "second.started", "parent.frame2",
                                              "child.frame2", "second.frame2"}));
}

TEST_F(LifecycleTest, AComponentMadeDuringAFrameStartsInTheNextFrame) {
    NewObject("spawner")->Add<Spawner>();
    Step(3);
    // Frame 1 gives "spawned1" and the created and enabled calls, but there is no "late.frame1".
    // The start call waits for frame 2 and runs just before the first frame call there.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawned1", "late.created", "late.enabled", "late.started",
                                              "late.frame2", "late.frame3"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeTreeAndReactivatingResumesNextFrame) {
    GameObject* parent = NewObject("parent");
    parent->Add<Recorder>();
    GameObject* child = GameObject::Create("child", parent);
    child->Add<Recorder>();
    // Gets the start calls over with, so that the later checks see only what switching off and on
    // causes.
    Step(1);
    calls.clear();

    parent->SetActive(false);
    // No step lies between, so the disable calls run inside SetActive, parent first.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.disabled", "child.disabled"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent. That is why
    // activating the parent alone brings the child back.
    EXPECT_TRUE(child->activeSelf());
    // Uses up frame 2 while the tree is inactive, which is why the next frame calls carry the
    // number 3.
    Step();
    calls.clear();

    parent->SetActive(true);
    // Only the enabled calls repeat; created belongs to the first activation.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.enabled", "child.enabled"}));
    calls.clear();
    Step();  // recurring calls only: the start calls ran in the first frame
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.frame3", "child.frame3"}));
}

TEST_F(LifecycleTest, DisabledComponentWaitsForItsStartUntilEnabled) {
    GameObject* object = NewObject("o");
    Recorder* recorder = object->Add<Recorder>();
    recorder->setEnabled(false);
    Step(2);
    // Add has already run the created and enabled calls, so disabling comes third. Two frames then
    // pass without a start call.
    EXPECT_EQ(calls, (std::vector<std::string>{"o.created", "o.enabled", "o.disabled"}));
    calls.clear();
    recorder->setEnabled(true);
    Step();
    // The start call was held back, not dropped: it comes once, in frame 3, before the first frame
    // call.
    EXPECT_EQ(calls, (std::vector<std::string>{"o.enabled", "o.started", "o.frame3"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesReferences) {
    GameObject* parent = NewObject("parent");
    parent->Add<Recorder>();
    GameObject::Create("child", parent)->Add<Recorder>();
    // One reference to the parent and one to a component on its child. Only the parent is
    // destroyed below, and both must turn empty.
    engine::Ref<GameObject> ref(parent);
    engine::Ref<Recorder> childRecorder(parent->Child(0)->Get<Recorder>());
    Step();
    calls.clear();

    World::Destroy(parent);
    EXPECT_TRUE(ref);  // still alive and called until the end of the frame
    Step();
    // Both objects still get their call for frame 2. After that the whole tree is disabled, and
    // only then is the whole tree destroyed, parent first each time.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.frame2", "child.frame2", "parent.disabled", "child.disabled",
                                              "parent.destroyed", "child.destroyed"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(ref, nullptr);
    calls.clear();
    // One more frame shows that no call reaches the destroyed objects.
    Step();
    EXPECT_TRUE(calls.empty());
}

// A follow camera that leaves the truck when the truck is switched off survives the truck's destruction.
struct LifecycleCameraDetacher : engine::Component {
    engine::Ref<GameObject> camera;
    // The disable calls of a tree come before its destroy calls, so an object that leaves the tree
    // here is still in time to be spared.
    void OnDisabled() override {
        // The reference turns empty once its object is destroyed, so a camera that is already gone
        // is left alone.
        if (camera) camera->SetParent(nullptr);
    }
};

TEST_F(LifecycleTest, AnObjectMovedOutOfADestroyedTreeByADisableCallSurvives) {
    GameObject* truck = NewObject("truck");
    GameObject* camera = GameObject::Create("camera", truck);
    camera->Add<Recorder>();
    truck->Add<LifecycleCameraDetacher>()->camera = camera;
    // The raw pointer could not be tested if the camera were destroyed with the truck; the
    // reference can.
    engine::Ref<GameObject> kept(camera);
    Step();

    World::Destroy(truck);
    Step();
    // An assert, since the next line reaches through the reference.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), nullptr);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"camera.frame3"})) << "it is still live and called";
}

TEST_F(LifecycleTest, DelayedDestroyMaturesInGameTime) {
    GameObject* object = NewObject("o");
    engine::Ref<GameObject> ref(object);
    World::Destroy(object, 0.5);
    // Game time stands still at scale 0, so a whole second of stepping uses up none of the 0.5
    // second delay.
    engine::Time::setTimeScale(0);
    StepSeconds(1);
    EXPECT_TRUE(ref);
    engine::Time::setTimeScale(1);
    // At scale 1, 0.6 seconds of game time are enough to pass the 0.5 second delay.
    StepSeconds(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindFirstReturnsTheEarliestActiveAndSkipsDestroyed) {
    GameObject* first = NewObject("first");
    first->Add<Recorder>();
    GameObject* second = NewObject("second");
    second->Add<Recorder>();
    EXPECT_EQ(&World::FindFirst<Recorder>()->gameObject(), first);
    first->SetActive(false);
    // The first object still exists but is inactive, so the plain search goes on to the second.
    EXPECT_EQ(&World::FindFirst<Recorder>()->gameObject(), second);
    // The true argument lets inactive objects count as well, which puts the first one back in
    // front.
    EXPECT_EQ(&World::FindFirst<Recorder>(true)->gameObject(), first);
    World::Destroy(second);
    // Destruction waits for the end of the frame, so the second object would still be there
    // without this step.
    Step();
    // The second is gone and the first is still inactive, so nothing is left for the plain search,
    // which then gives null.
    EXPECT_EQ(World::FindFirst<Recorder>(), nullptr);
    EXPECT_EQ(World::FindAll<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, SetParentKeepsTheWorldPose) {
    GameObject* parent = NewObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = NewObject("child");
    child->transform().setPosition({10, 0, 5});

    child->SetParent(parent);
    EXPECT_EQ(child->transform().position(), (engine::Vector3{10, 0, 5}));
    EXPECT_EQ(child->transform().lossyScale(), (engine::Vector3{1, 1, 1}));
    // The parent is scaled by 2, so a world scale of 1 can be kept only with a local scale of 1 /
    // 2 = 0.5.
    EXPECT_EQ(child->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));

    parent->transform().setPosition({0, 0, 0});
    // The parent moved by -10 in x, and the child goes along from x 10 to x 0. Its offset of 5 in
    // z stays, since the parent's rotation and scale did not change.
    EXPECT_EQ(child->transform().position(), (engine::Vector3{0, 0, 5}));
}

// A transform's parent is its object's parent's transform wherever the object was made or moved, and its world
// pose follows: made under a parent, moved under another, moved to the root.
TEST_F(LifecycleTest, ATransformsParentFollowsItsObject) {
    GameObject* first = NewObject("first");
    first->transform().setPosition({10, 0, 0});
    GameObject* second = NewObject("second");
    second->transform().setPosition({0, 0, 20});
    GameObject* child = GameObject::Create("child", first);
    child->transform().setLocalPosition({1, 2, 3});
    // Reads the whole world pose afresh at each call, so a pose left over from the previous parent
    // would show up.
    const auto worldPosition = [&] {
        engine::Vector3 position, scale;
        engine::Quaternion rotation;
        child->transform().GetWorldPose(position, rotation, scale);
        return position;
    };
    EXPECT_EQ(child->transform().parent(), &first->transform());
    // The parent's x of 10 plus the local (1, 2, 3).
    EXPECT_EQ(worldPosition(), (engine::Vector3{11, 2, 3}));

    // With false the local position is kept and the world position jumps: (0, 0, 20) plus (1, 2,
    // 3) gives (1, 2, 23).
    child->SetParent(second, false);
    EXPECT_EQ(child->transform().parent(), &second->transform());
    EXPECT_EQ(worldPosition(), (engine::Vector3{1, 2, 23}));

    // At the root there is no parent to add, so local and world position are the same.
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->transform().parent(), nullptr);
    EXPECT_EQ(worldPosition(), (engine::Vector3{1, 2, 3}));
}

// A unit rotation is stored as given at the root; under a parent the pose is taken into the parent's space as
// SetPositionAndRotation takes it.
TEST_F(LifecycleTest, SetPositionAndUnitRotationPlacesAsSetPositionAndRotationDoes) {
    // A blend of two rotations has uneven components, so normalising it once more could change its
    // last bits.
    const engine::Quaternion eased = engine::Quaternion::Lerp(engine::Quaternion::Euler(0, 10, 0),
                                                              engine::Quaternion::Euler(5, 80, 0), 0.2f);
    // Compares bytes, which is stricter than ==: even 0 and -0 count as different.
    const auto same = [](engine::Quaternion a, engine::Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    GameObject* root = NewObject("root");
    // Taken before the change. Only that the stamp grows is tested, not by how much.
    const std::uint64_t rootBefore = root->transform().WorldChangeStamp();
    root->transform().SetPositionAndUnitRotation({1, 2, 3}, eased);
    EXPECT_TRUE(same(root->transform().localRotation(), eased));
    EXPECT_EQ(root->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_GT(root->transform().WorldChangeStamp(), rootBefore);

    GameObject* parent = NewObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = NewObject("child");
    // Child and twin start with the same pose under the same parent, so a difference at the end
    // can come only from the two calls being compared.
    GameObject* twin = NewObject("twin");
    child->SetParent(parent);
    twin->SetParent(parent);
    const std::uint64_t before = child->transform().WorldChangeStamp();
    child->transform().SetPositionAndUnitRotation({4, 5, 6}, eased);
    twin->transform().SetPositionAndRotation({4, 5, 6}, eased);
    EXPECT_GT(child->transform().WorldChangeStamp(), before);
    EXPECT_EQ(child->transform().localPosition(), twin->transform().localPosition());
    EXPECT_TRUE(same(child->transform().localRotation(), twin->transform().localRotation()));
    EXPECT_EQ(child->transform().position(), (engine::Vector3{4, 5, 6}));
    // The world rotation has gone into the parent's space and back out, so it is compared with ==
    // and not byte by byte.
    EXPECT_EQ(child->transform().rotation(), eased);
}

// A copy of a kept-across-loads object made by reloading its scene removes itself; the first one stays.
class KeptOnce : public engine::Component {
public:
    // Static, so it outlives the scene and the test; the test resets it before and after.
    static inline engine::Ref<KeptOnce> instance;
    void OnCreated() override {
        // A second copy finds the first one registered and gives itself up. The return keeps it
        // from taking over the instance or marking its own object as kept.
        if (instance) {
            World::Destroy(&gameObject());
            return;
        }
        instance = this;
        World::KeepAcrossLoads(&gameObject());
    }
};

TEST_F(LifecycleTest, ASecondKeptObjectFromAReloadDestroysItselfWhileTheFirstStays) {
    KeptOnce::instance.reset();
    auto build = [](engine::Scene& scene) { scene.CreateRoot("Root")->Add<KeptOnce>(); };
    LoadScene("Start", build);
    engine::Ref<KeptOnce> first = KeptOnce::instance;
    ASSERT_TRUE(first);

    engine::Scenes::Load("Start");
    // Gives the load, and the copy's destruction at the end of a frame, time to take effect.
    Step(2);
    EXPECT_EQ(KeptOnce::instance, first);
    EXPECT_TRUE(first);
    // Inactive components are counted too, so a copy that was only switched off would be noticed.
    EXPECT_EQ(World::FindAll<KeptOnce>(true).size(), 1u);
    EXPECT_TRUE(engine::Scenes::IsLoaded("Start"));
    KeptOnce::instance.reset();
}

TEST_F(LifecycleTest, AThrowingFrameCallIsLoggedAndOthersStillRun) {
    struct Thrower : engine::Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    // Made first, so it runs first: if its exception ended the round of calls, the recorder after
    // it would miss its turn.
    NewObject("bad")->Add<Thrower>();
    NewObject("good")->Add<Recorder>();
    Step(2);
    // Two frames, two entries: a component that throws is called again in the next frame.
    EXPECT_EQ(log().Count("boom", engine::LogType::Exception), 2);
    EXPECT_EQ(calls.back(), "good.frame2");
}

// Components of one type made together run as one stretch; the order is still execution order, then creation
// order, across types, and each component of a stretch is tested on its own.
struct LifecycleOtherRecorder : Recorder {};
struct LifecycleEarlyRecorder : Recorder {
    // A lower number runs earlier. In the test below this type is created last and still comes
    // first.
    static constexpr int ExecutionOrder = -1;
};
struct LifecycleThrowingRecorder : Recorder {
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, FrameCallsKeepExecutionThenCreationOrderAcrossTypes) {
    NewObject("a1")->Add<Recorder>();
    NewObject("b1")->Add<LifecycleOtherRecorder>();
    NewObject("a2")->Add<Recorder>()->setEnabled(false);
    NewObject("t")->Add<LifecycleThrowingRecorder>();
    NewObject("a3")->Add<Recorder>();
    NewObject("a4")->Add<Recorder>();
    NewObject("early")->Add<LifecycleEarlyRecorder>();
    Step(2);
    calls.clear();
    Step();
    // b1 was made between a1 and a3, and it must stay there although a1, a3 and a4 share a type.
    // a2 is missing because it is disabled, and t because it throws before writing.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.frame3", "a1.frame3", "b1.frame3", "a3.frame3", "a4.frame3"}));
    // One for each of the three frames, including the two before the list was cleared.
    EXPECT_EQ(log().Count("boom", engine::LogType::Exception), 3);
}

}  // namespace

namespace {

TEST_F(LifecycleTest, AChildThatMovesItselfAwayWhileActivatingLeavesNoSiblingInactive) {
    GameObject* elsewhere = NewObject("elsewhere");
    GameObject* root = NewObject("root");
    // Objects made under an inactive root do not get their created call yet, which leaves time to
    // set newParent.
    root->SetActive(false);
    GameObject* mover = GameObject::Create("mover", root);
    mover->Add<MovesAway>()->newParent = elsewhere;
    GameObject* after = GameObject::Create("after", root);
    after->Add<Recorder>();

    // The mover leaves during this call, so the root's children shrink from mover and after to
    // after alone. A plain walk by index would step past the sibling that slid into the free
    // place.
    root->SetActive(true);
    EXPECT_TRUE(after->activeInHierarchy());
    EXPECT_EQ(mover->parent(), elsewhere);
    EXPECT_TRUE(mover->activeInHierarchy());
    // The sibling gets each call exactly once, neither skipped nor visited twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"after.created", "after.enabled"}));
}

}  // namespace
