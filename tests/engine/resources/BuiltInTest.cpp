/*
 * Checks how templates and assets registered under paths are loaded, and how templates and live
 * object trees are copied into the scene. One fixture registers a template builder and a texture;
 * the other builds a live truck whose component refers both into its own tree and out of it.
 * Recorder components append their calls to one file-wide list, which shows what happens inside
 * Instantiate and what waits for a later frame. Both fixtures empty that list, and tests empty it
 * again before a step they want to measure alone.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::BuiltIn;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Template;
using engine::Vector3;
using engine::World;

// Outlives the single test, so both fixture constructors empty it. Entries read object name, dot,
// call, such as Wheel.created, in the order in which the engine made the calls.
std::vector<std::string> builtInCalls;

class BuiltInRecorder : public engine::Component {
public:
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnStarted() override { Write("started"); }
    // The class adds no fields, so only the base is named. Without such a declaration a live tree
    // holding the component could not be copied, as the CopyUndeclared case shows.
    ENGINE_COPYABLE(engine::Component);

private:
    void Write(const std::string& what) { builtInCalls.push_back(gameObject().name() + "." + what); }
};

// A reference the builder wires inside the tree.
class Link : public engine::Component {
public:
    // Link declares no copy operation, yet a template whose builder attaches it can be
    // instantiated. A live tree has the stricter rule that its components must declare one.
    Ref<GameObject> target;
};

// Makes a root object of its own when created, as spawners do.
class BuiltInSpawner : public engine::Component {
public:
    // Runs while Instantiate is still at work, so the new root appears in the middle of another
    // object's creation.
    void OnCreated() override { GameObject::Create("Spawned"); }
};

// The local position (1, 2, 3) is the template pose that the pose cases build on. Recorders sit on
// the root and on the wheel, so one copy logs four calls before the next frame, two for each
// object; Link logs nothing.
GameObject* BuildTruck() {
    GameObject* root = GameObject::Create("Truck");
    root->transform().setLocalPosition({1, 2, 3});
    root->Add<BuiltInRecorder>();
    GameObject* wheel = GameObject::Create("Wheel", root);
    wheel->Add<BuiltInRecorder>();
    root->Add<Link>()->target = wheel;
    return root;
}

class BuiltInTest : public testing_support::EngineTest {
protected:
    // The path has to be registered before it is loaded. Loading must not log any creation calls,
    // since the first copy test expects the list to hold nothing but the four entries of its own
    // copy.
    BuiltInTest() {
        builtInCalls.clear();
        BuiltIn::RegisterTemplate("Vehicles/Truck", BuildTruck);
        BuiltIn::Register<engine::Texture>("Textures/road",
                                           [] { return std::make_unique<engine::Texture>("road", 64, 32); });
        truck = BuiltIn::Load("Vehicles/Truck");
    }
    Ref<Template> truck;
};

TEST_F(BuiltInTest, LoadFindsExactPathsOfTheAskedKindOnly) {
    ASSERT_TRUE(truck);
    EXPECT_EQ(truck->name(), "Truck");
    EXPECT_EQ(BuiltIn::Load("Vehicles/Truck"), truck);
    Ref<engine::Texture> road = BuiltIn::Load<engine::Texture>("Textures/road");
    ASSERT_TRUE(road);
    EXPECT_EQ(road->width(), 64);
    EXPECT_EQ(BuiltIn::Load<engine::Texture>("Textures/road"), road);

    // Paths are compared as exact strings. Letter case counts, leading and trailing slashes are
    // not trimmed, dot segments are not resolved and a bare folder is no asset, so
    // Vehicles/../Vehicles/Truck fails where a file system would find the truck.
    for (const char* missing : {"", "vehicles/truck", "Vehicles/Truck/", "/Vehicles/Truck", "Vehicles",
                                "Vehicles/../Vehicles/Truck", "../Vehicles/Truck", "Vehicles/./Truck"})
        EXPECT_FALSE(BuiltIn::Load(missing)) << missing;

    // A path of another kind gives none.
    EXPECT_FALSE(BuiltIn::Load<engine::Texture>("Vehicles/Truck"));
    EXPECT_FALSE(BuiltIn::Load<Template>("Textures/road"));
    EXPECT_FALSE(BuiltIn::Load<engine::Sprite>("Textures/road"));

    // Registered again, the path gives the new asset and the old one goes.
    BuiltIn::Register<engine::Texture>("Textures/road", [] { return std::make_unique<engine::Texture>("road", 8, 8); });
    Ref<engine::Texture> replaced = BuiltIn::Load<engine::Texture>("Textures/road");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->width(), 8);
    // The old reference turns empty instead of dangling, so code that kept it can still test it
    // after the texture has been replaced.
    EXPECT_FALSE(road);
}

TEST_F(BuiltInTest, LoadFolderGivesTheTemplatesDirectlyInItSortedByPath) {
    // Registered out of order and with near misses: Cash/sub/c lies one level deeper, Cashier/x
    // merely begins with the same letters, and Cash is the folder's own name. The texture
    // registered below is in the folder but is no template.
    for (const char* path : {"Cash/b", "Cash/a2", "Cash/sub/c", "Cash/a10", "Cashier/x", "Cash"})
        BuiltIn::RegisterTemplate(path, BuildTruck);
    BuiltIn::Register<engine::Texture>("Cash/texture", [] { return std::make_unique<engine::Texture>("t", 1, 1); });

    auto paths = [](const std::vector<Ref<Template>>& templates) {
        std::vector<std::string> found;
        for (const auto& t : templates) found.push_back(t->path());
        return found;
    };
    // The order is by characters, not by number: a10 comes before a2 because 1 sorts before 2.
    const std::vector<std::string> direct = {"Cash/a10", "Cash/a2", "Cash/b"};
    EXPECT_EQ(paths(BuiltIn::LoadFolder("Cash/")), direct);
    // The closing slash is optional for a folder, whereas in Load it makes a path unknown.
    EXPECT_EQ(paths(BuiltIn::LoadFolder("Cash")), direct);
    EXPECT_EQ(paths(BuiltIn::LoadFolder("Cash/sub/")), std::vector<std::string>{"Cash/sub/c"});
    EXPECT_TRUE(BuiltIn::LoadFolder("Nowhere/").empty());
    EXPECT_TRUE(BuiltIn::LoadFolder("Cash/../Cash/").empty());
}

TEST_F(BuiltInTest, CopiesAreCreatedInsideTheCallWithTheTemplatesNamesAndStartNextFrame) {
    GameObject* first = BuiltIn::Instantiate(truck);
    // The calls go object by object: the truck is created and enabled before the wheel is created.
    // A started entry here would mean that starting had not waited for the next frame.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.created", "Truck.enabled", "Wheel.created", "Wheel.enabled"}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Truck");
    ASSERT_EQ(first->ChildCount(), 1u);
    EXPECT_EQ(first->Child(0)->name(), "Wheel");

    // Each copy's references point into that copy.
    GameObject* second = BuiltIn::Instantiate(truck);
    EXPECT_EQ(first->Get<Link>()->target.get(), first->Child(0));
    EXPECT_EQ(second->Get<Link>()->target.get(), second->Child(0));

    builtInCalls.clear();
    Step();
    // Both copies use the same names, so the pattern is what matters: one whole tree starts after
    // the other, not both trucks and then both wheels.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.started", "Wheel.started", "Truck.started", "Wheel.started"}));
}

TEST_F(BuiltInTest, PoseAndParentOfACopyOfATemplateOrALiveObject) {
    GameObject* garage = NewObject("Garage");
    garage->transform().setPosition({10, 0, 0});
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    // A live source whose world pose and scale differ from its local ones.
    GameObject* holder = NewObject("Holder");
    holder->transform().setPosition({0, 0, 5});
    holder->transform().setLocalScale({2, 2, 2});
    GameObject* live = GameObject::Create("Live", holder);
    live->transform().setLocalPosition({1, 2, 3});
    // The holder's scale doubles the local (1, 2, 3) to (2, 4, 6), and its z offset of 5 makes
    // that (2, 4, 11).
    const Vector3 liveWorld(2, 4, 11);
    struct Case {
        const char* name;
        // Held as a function so that the copy is made inside the loop, one case at a time, and not
        // while the table is being filled.
        std::function<GameObject*()> make;
        GameObject* parent;
        // Position, rotation and scale are the world values expected of the copy, whichever parent
        // it has.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const Vector3 one(1, 1, 1);
    // Under the garage at (10, 0, 0) a local pose of (1, 2, 3) ends at (11, 2, 3), while a given
    // world pose stays at (5, 0, 0). A live source copied without a parent keeps its world
    // position (2, 4, 11) but not its world scale: the copy has the local scale of 1. Only the
    // call with the true flag keeps the world scale of 2 as well.
    const std::vector<Case> cases = {
        {"template pose at the scene root", [&] { return BuiltIn::Instantiate(truck); }, nullptr, {1, 2, 3}, {},
         one},
        {"template pose under a parent", [&] { return BuiltIn::Instantiate(truck, garage); }, garage, {11, 2, 3}, {},
         one},
        {"given world pose", [&] { return BuiltIn::Instantiate(truck, {5, 0, 0}, turned); }, nullptr, {5, 0, 0},
         turned, one},
        {"given world pose under a parent", [&] { return BuiltIn::Instantiate(truck, {5, 0, 0}, turned, garage); },
         garage, {5, 0, 0}, turned, one},
        {"live: its world pose at the scene root", [&] { return BuiltIn::Instantiate(live); }, nullptr, liveWorld,
         {}, one},
        {"live: its local pose under a parent", [&] { return BuiltIn::Instantiate(live, garage); }, garage,
         {11, 2, 3}, {}, one},
        {"live: its world pose and scale under a parent", [&] { return BuiltIn::Instantiate(live, garage, true); },
         garage, liveWorld, {}, {2, 2, 2}},
        {"live: given world pose under a parent", [&] { return BuiltIn::Instantiate(live, {5, 0, 0}, turned, garage); },
         garage, {5, 0, 0}, turned, one},
    };
    for (const auto& c : cases) {
        GameObject* copy = c.make();
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->parent(), c.parent) << c.name;
        // Parented or not, the copy belongs to the active scene.
        EXPECT_EQ(copy->scene(), World::Current().ActiveScene()) << c.name;
        EXPECT_EQ(copy->transform().position(), c.position) << c.name;
        EXPECT_EQ(copy->transform().rotation(), c.rotation) << c.name;
        EXPECT_EQ(copy->transform().lossyScale(), c.scale) << c.name;
        EXPECT_TRUE(copy->activeInHierarchy()) << c.name;
    }
}

TEST_F(BuiltInTest, ObjectsMadeByACopysCreationCallsStay) {
    BuiltIn::RegisterTemplate("Spawner", [] {
        GameObject* root = GameObject::Create("SpawnerRoot");
        root->Add<BuiltInSpawner>();
        return root;
    });
    // The spawned root is not part of the copied tree, but it must not be swept away like the
    // leftovers of a failed build. The step gives any pending removal time to happen before the
    // object is looked up.
    ASSERT_NE(BuiltIn::Instantiate(BuiltIn::Load("Spawner")), nullptr);
    Step();
    GameObject* spawned = World::FindNamed("Spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->scene(), World::Current().ActiveScene());
}

TEST_F(BuiltInTest, BrokenTemplatesGiveNoneAndLeaveNothingBehind) {
    GameObject* live = NewObject("Live");
    // Counted once Live exists, so the comparison in the loop also notices if a failing template
    // destroys that object or moves it under another.
    const std::size_t roots = World::Current().ActiveScene()->RootCount();
    struct Case {
        const char* name;
        Template::Builder builder;
    };
    // Each builder first makes an object called Leftover and then goes wrong in its own way. In
    // the third case Leftover is the parent of the returned child, so the result is not a root.
    const std::vector<Case> cases = {
        {"throws", [] () -> GameObject* {
             GameObject::Create("Leftover");
             throw std::runtime_error("no wheels");
         }},
        {"returns none", [] () -> GameObject* {
             GameObject::Create("Leftover");
             return nullptr;
         }},
        {"returns a child", [] { return GameObject::Create("Child", GameObject::Create("Leftover")); }},
        {"returns a live object", [live] {
             GameObject::Create("Leftover");
             return live;
         }},
    };
    for (const auto& c : cases) {
        // Registering the same path again replaces the builder, so Load gives the one for this
        // case.
        BuiltIn::RegisterTemplate("Broken", c.builder);
        log().Clear();
        // A throwing builder ends like the others: the exception stays inside Instantiate, which
        // returns null and logs one error naming the template's path.
        EXPECT_EQ(BuiltIn::Instantiate(BuiltIn::Load("Broken")), nullptr) << c.name;
        EXPECT_EQ(log().Count("Broken", engine::LogType::Error), 1) << c.name;
        // The leftovers are looked for only after a frame has passed, so their removal need not
        // happen inside the call.
        Step();
        EXPECT_EQ(World::FindNamed("Leftover"), nullptr) << c.name;
        EXPECT_EQ(World::Current().ActiveScene()->RootCount(), roots) << c.name;
        EXPECT_EQ(live->parent(), nullptr) << c.name;
    }
    // An empty reference has no path to report, so the error is found by the name of the call
    // instead.
    log().Clear();
    EXPECT_EQ(BuiltIn::Instantiate(Ref<Template>()), nullptr);
    EXPECT_EQ(log().Count("Instantiate", engine::LogType::Error), 1);
}

TEST_F(BuiltInTest, CopyMadeWhileASceneIsBuiltGoesLiveWithTheScene) {
    engine::Scene* scene = LoadScene("BuiltInTestScene", [this](engine::Scene&) {
        BuiltIn::Instantiate(truck);
        // Outside a scene build the same Instantiate would have logged four calls before
        // returning. Here they must hold off until the whole scene is ready.
        EXPECT_TRUE(builtInCalls.empty());
    });
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 1u);
    EXPECT_EQ(scene->RootObjects()[0]->name(), "Truck");
    // By the time LoadScene returns the held calls have run, in the order an ordinary copy gives,
    // and nothing has started yet.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.created", "Truck.enabled", "Wheel.created", "Wheel.enabled"}));
}

// Copies of live objects.

// Refers into its own tree, and out of it. The recorder it refers to sits on
// a child, so its copy is made after this component's in the walk.
class CopyWiring : public engine::Component {
public:
    Ref<GameObject> wheel;
    Ref<BuiltInRecorder> wheelRecorder;
    // A plain pointer, unlike the references around it, so that the remapping of raw component
    // pointers is covered too. Left alone, it would make a copy point at the original component.
    CopyWiring* self = nullptr;
    // Filled with two objects of the tree and one from outside, so a single list has to be
    // remapped element by element.
    std::vector<Ref<GameObject>> wheels;
    Ref<GameObject> road;
    int gear = 0;
    // The fields listed here are carried over. The references among them are redirected when their
    // target lies inside the copied tree, while gear comes across as a plain value.
    ENGINE_COPYABLE(engine::Component, wheel, wheelRecorder, self, wheels, road, gear);
};

class CopyPanel : public engine::Component {
public:
    void Close() { ++closed; }
    // Counted separately on the original, the copied and the outside panel, which tells the button
    // test whose Close was reached.
    int closed = 0;
    ENGINE_COPYABLE(engine::Component);
};

// Has no copy declaration at all, so a live tree that holds it must be refused.
class CopyUndeclared : public engine::Component {};
// Inherits its base's copy operation without declaring its own, which would copy it as its base.
class CopyDerivedRecorder : public BuiltInRecorder {};

class CopyTest : public testing_support::EngineTest {
protected:
    // Builds a truck with an active wheel and an inactive spare, and wires one component to both,
    // to itself and to the road outside the tree. The values are set before any copy is made, so
    // the tests can compare copies against the constants used here.
    CopyTest() {
        builtInCalls.clear();
        road = NewObject("Road");
        truck = NewObject("Truck");
        truck->setTag("Player");
        truck->setLayer(6);
        truck->transform().setLocalPosition({1, 2, 3});
        truck->transform().setLocalRotation(Quaternion::Euler(0, 90, 0));
        truck->transform().setLocalScale({2, 2, 2});
        truck->Add<BuiltInRecorder>();
        wiring = truck->Add<CopyWiring>();
        GameObject* wheel = GameObject::Create("Wheel", truck);
        wheel->setLayer(3);
        wheel->transform().setLocalPosition({0, -1, 2});
        GameObject* spare = GameObject::Create("Spare", truck);
        // Switched off before its recorder is attached, so that recorder has not been created when
        // the tests begin, and neither is the one on a copied spare.
        spare->SetActive(false);
        wiring->wheel = wheel;
        wiring->wheelRecorder = wheel->Add<BuiltInRecorder>();
        wiring->self = wiring;
        wiring->wheels = {wheel, spare, road};
        wiring->road = road;
        wiring->gear = 4;
        spare->Add<BuiltInRecorder>();
        // Lets the originals get their start calls out of the way. With the list emptied
        // afterwards, whatever a test finds in it comes from its own copies or later changes.
        Step();
        builtInCalls.clear();
    }

    GameObject* road = nullptr;
    GameObject* truck = nullptr;
    CopyWiring* wiring = nullptr;
};

TEST_F(CopyTest, CopiesRemapReferencesIntoTheirOwnTreeAndKeepThoseOutside) {
    GameObject* copy = BuiltIn::Instantiate(truck);
    ASSERT_NE(copy, nullptr);
    // Copying the copy proves that its references were really moved. If the first copy still
    // pointed at the original wheel, that wheel would lie outside the tree being copied now, and
    // the second copy would keep it.
    GameObject* copyOfCopy = BuiltIn::Instantiate(copy);
    ASSERT_NE(copyOfCopy, nullptr);

    for (GameObject* c : {copy, copyOfCopy}) {
        SCOPED_TRACE(c == copy ? "copy" : "copy of a copy");
        EXPECT_EQ(c->name(), "Truck");
        EXPECT_EQ(c->tag(), "Player");
        EXPECT_EQ(c->layer(), 6);
        EXPECT_EQ(c->transform().position(), Vector3(1, 2, 3));
        EXPECT_EQ(c->transform().rotation(), Quaternion::Euler(0, 90, 0));
        EXPECT_EQ(c->transform().localScale(), Vector3(2, 2, 2));
        ASSERT_EQ(c->ChildCount(), 2u);
        GameObject* wheel = c->Child(0);
        GameObject* spare = c->Child(1);
        EXPECT_EQ(wheel->name(), "Wheel");
        EXPECT_EQ(wheel->layer(), 3);
        EXPECT_EQ(wheel->transform().localPosition(), Vector3(0, -1, 2));
        EXPECT_EQ(spare->name(), "Spare");
        EXPECT_FALSE(spare->activeSelf());

        const auto* w = c->Get<CopyWiring>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->wheel.get(), wheel);
        EXPECT_EQ(w->wheelRecorder.get(), wheel->Get<BuiltInRecorder>());
        EXPECT_EQ(w->self, w);
        // The first two entries are this copy's own children, in the original order. The road is
        // the same object for the original and both copies.
        EXPECT_EQ(w->wheels, (std::vector<Ref<GameObject>>{wheel, spare, road}));
        EXPECT_EQ(w->road.get(), road);
        EXPECT_EQ(w->gear, 4);
    }
    // The originals are untouched.
    EXPECT_EQ(wiring->wheel.get(), truck->Child(0));
    EXPECT_EQ(wiring->self, wiring);
}

TEST_F(CopyTest, CopiesAreCreatedInsideTheCallAndStartNextFrameInactiveOnesWhenActivated) {
    // Disables just the component; its object stays active. The copy must take over this flag, so
    // the truck's recorder logs a creation but neither an enabling nor a start.
    truck->Get<BuiltInRecorder>()->setEnabled(false);
    GameObject* copy = BuiltIn::Instantiate(truck);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Get<BuiltInRecorder>()->enabled());
    // Pre-order, attach order; the disabled recorder is created but not enabled, the inactive spare waits.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.created", "Wheel.created", "Wheel.enabled"}));
    builtInCalls.clear();
    Step();
    // Of the three recorders one is disabled and one sits on an inactive object, which leaves the
    // wheel's as the only one to start.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Wheel.started"}));

    // The source's recorder is still disabled here, which is why the inactive copy, once
    // activated, logs the same three calls as the first copy did.
    truck->SetActive(false);
    builtInCalls.clear();
    GameObject* inactive = BuiltIn::Instantiate(truck);
    ASSERT_NE(inactive, nullptr);
    EXPECT_FALSE(inactive->activeSelf());
    Step();
    // Creation is held back as long as the copy is inactive, even across a frame.
    EXPECT_TRUE(builtInCalls.empty());
    inactive->SetActive(true);
    // The calls come inside SetActive, with no step in between. The spare is missing because it is
    // inactive in its own right.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.created", "Wheel.created", "Wheel.enabled"}));
}

TEST_F(CopyTest, ATreeWithAComponentThatCannotBeCopiedGivesNothing) {
    struct Case {
        const char* typeName;
        std::function<void(GameObject&)> add;
    };
    const std::vector<Case> cases = {
        {"CopyUndeclared", [](GameObject& o) { o.Add<CopyUndeclared>(); }},
        {"CopyDerivedRecorder", [](GameObject& o) { o.Add<CopyDerivedRecorder>(); }},
    };
    // Both totals are taken before the loop, so that each round can show that it has left no
    // object and no component behind.
    const std::size_t roots = World::Current().ActiveScene()->RootCount();
    const std::size_t components = World::Current().LiveComponentCount();
    for (const auto& c : cases) {
        GameObject* broken = NewObject("Broken");
        broken->Add<BuiltInRecorder>();
        // The component that cannot be copied sits on a child, beneath a root whose recorder could
        // be. A copy that went ahead and failed halfway would already have logged the root's
        // creation.
        c.add(*GameObject::Create("Part", broken));
        builtInCalls.clear();
        log().Clear();
        EXPECT_EQ(BuiltIn::Instantiate(broken), nullptr) << c.typeName;
        // The error has to name the type at fault. For CopyDerivedRecorder that is the derived
        // class, not the base whose copy operation it inherits.
        EXPECT_EQ(log().Count(c.typeName, engine::LogType::Error), 1) << c.typeName;
        EXPECT_TRUE(builtInCalls.empty()) << c.typeName;
        // The source has to go before the totals are compared; whatever still exceeds them would
        // come from a half-made copy.
        World::DestroyNow(broken);
        Step();
        EXPECT_EQ(World::Current().ActiveScene()->RootCount(), roots) << c.typeName;
        EXPECT_EQ(World::Current().LiveComponentCount(), components) << c.typeName;
    }
    log().Clear();
    // The cast selects the call for live objects, so this covers a null source there, as the empty
    // template reference does in the other fixture.
    EXPECT_EQ(BuiltIn::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log().Count("Instantiate", engine::LogType::Error), 1);
}

TEST_F(CopyTest, EngineComponentsCopyTheirStateAndTheScenesWiring) {
    engine::Texture texture("icon", 1, 1);
    engine::Sprite icon("icon", &texture, engine::Rect::MinMaxRect(0, 0, 1, 1));
    engine::Sprite* sprite = &icon;
    GameObject* screen = NewObject("Screen");
    auto* panel = screen->Add<CopyPanel>();
    screen->Add<engine::RectTransform>()->setSize({30, 40});
    screen->Add<engine::Canvas>()->setSortOrder(2);
    screen->Add<engine::PanelGroup>()->setOpacity(0.5f);
    screen->Add<engine::Image>()->setSprite(sprite);
    screen->Add<engine::Text>()->setText("Go");
    screen->Add<engine::InputField>()->setText("name");
    screen->Add<engine::Slider>()->setValue(0.25f);
    screen->Add<engine::AudioSource>()->setVolume(0.5f);
    screen->Add<engine::Camera>();
    screen->Add<engine::SpriteRenderer>()->setSprite(sprite);
    auto* button = screen->Add<engine::Button>();
    // Panel lies inside the tree to be copied and outside does not, so one button carries a
    // listener of each kind. The third listener, added with AddListener, exists only at run time.
    button->onClick.AddPersistentListener({panel, &CopyPanel::Close});
    auto* outside = NewObject("Outside")->Add<CopyPanel>();
    button->onClick.AddPersistentListener({outside, &CopyPanel::Close});
    button->onClick.AddListener({panel, &CopyPanel::Close});
    auto* group = screen->Add<engine::ToggleGroup>();
    GameObject* first = GameObject::Create("First", screen);
    GameObject* second = GameObject::Create("Second", screen);
    first->Add<engine::Toggle>()->setGroup(group);
    second->Add<engine::Toggle>()->setGroup(group);
    // Switched on after both toggles have joined the group, so the state to be copied is a group
    // with exactly one toggle on.
    first->Get<engine::Toggle>()->setOn(true);

    GameObject* copy = BuiltIn::Instantiate(screen);
    ASSERT_NE(copy, nullptr);
    // Equal totals rule out a component that was dropped or attached twice, which the single
    // lookups below would not notice.
    EXPECT_EQ(copy->components().size(), screen->components().size());
    EXPECT_EQ(copy->Get<engine::RectTransform>()->size(), engine::Vector2(30, 40));
    EXPECT_EQ(copy->Get<engine::Canvas>()->sortOrder(), 2);
    EXPECT_EQ(copy->Get<engine::PanelGroup>()->opacity(), 0.5f);
    // The sprite is shared, not duplicated: the copy points at the same asset.
    EXPECT_EQ(copy->Get<engine::Image>()->sprite(), sprite);
    EXPECT_EQ(copy->Get<engine::Text>()->text(), "Go");
    EXPECT_EQ(copy->Get<engine::InputField>()->text(), "name");
    EXPECT_EQ(copy->Get<engine::Slider>()->value(), 0.25f);
    EXPECT_EQ(copy->Get<engine::AudioSource>()->volume(), 0.5f);
    EXPECT_NE(copy->Get<engine::Camera>(), nullptr);
    EXPECT_EQ(copy->Get<engine::SpriteRenderer>()->sprite(), sprite);

    // The scene's listeners come along, bound to the copy's panel or still to the one outside; the code's do not.
    auto* copyButton = copy->Get<engine::Button>();
    EXPECT_EQ(copyButton->onClick.PersistentListenerCount(), 2u);
    // This count leaves the persistent listeners out, so it is 0 while two of those are present.
    EXPECT_EQ(copyButton->onClick.ListenerCount(), 0u);
    // One press must reach the copied panel and the outside panel once each. Had the binding not
    // been moved, the original panel would count 1 and the copied one 0.
    copyButton->Fire();
    EXPECT_EQ(copy->Get<CopyPanel>()->closed, 1);
    EXPECT_EQ(outside->closed, 1);
    EXPECT_EQ(panel->closed, 0);

    // The copied toggles form a group of their own.
    auto* copyFirst = copy->Child(0)->Get<engine::Toggle>();
    auto* copySecond = copy->Child(1)->Get<engine::Toggle>();
    EXPECT_EQ(copyFirst->group(), copy->Get<engine::ToggleGroup>());
    EXPECT_TRUE(copyFirst->on());
    // Switching on the second toggle turns off the first within the copied group. If the copies
    // had joined the original group, the original's first toggle would go off as well.
    copySecond->setOn(true);
    EXPECT_FALSE(copyFirst->on());
    EXPECT_TRUE(first->Get<engine::Toggle>()->on());
}

TEST_F(CopyTest, APrototypeIsOneTreePerRunThatNothingCalls) {
    BuiltIn::RegisterTemplate("Vehicles/CopyTruck", [] {
        GameObject* root = GameObject::Create("CopyTruck");
        root->Add<BuiltInRecorder>();
        GameObject::Create("Cab", root)->Add<BuiltInRecorder>();
        return root;
    });
    const Ref<engine::Template> source = BuiltIn::Load("Vehicles/CopyTruck");
    ASSERT_TRUE(source);
    const GameObject* prototype = source->Prototype();
    ASSERT_NE(prototype, nullptr);
    // Asking again gives the same tree, not a newly built one.
    EXPECT_EQ(source->Prototype(), prototype);
    EXPECT_EQ(prototype->name(), "CopyTruck");
    ASSERT_EQ(prototype->ChildCount(), 1u);
    EXPECT_FALSE(prototype->activeInHierarchy());
    Step();
    EXPECT_TRUE(builtInCalls.empty());
    EXPECT_EQ(World::FindNamed("CopyTruck"), nullptr);
    // The three are the fixture's recorders on the truck, the wheel and the inactive spare. The
    // prototype's two stay out although the search includes inactive objects.
    EXPECT_EQ(World::FindAll<BuiltInRecorder>(true).size(), 3u);

    // Copies of the template and of its prototype are live as usual.
    for (GameObject* copy : {BuiltIn::Instantiate(source), BuiltIn::Instantiate(prototype)}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeInHierarchy());
    }
    // Two copies with four calls each. The copy of the prototype is active and gets its calls,
    // although the prototype itself is not active in the hierarchy.
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"CopyTruck.created", "CopyTruck.enabled", "Cab.created",
                                                   "Cab.enabled", "CopyTruck.created", "CopyTruck.enabled",
                                                   "Cab.created", "Cab.enabled"}));
    EXPECT_EQ(source->Prototype(), prototype);

    // Held as a reference and not as a bare pointer, so that after the restart it can still be
    // asked whether the tree is gone.
    const Ref<const GameObject> kept(prototype);
    RestartRuntime();
    EXPECT_FALSE(kept);
}

}  // namespace
