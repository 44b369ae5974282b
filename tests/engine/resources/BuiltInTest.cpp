#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "support/EngineTest.h"

namespace {

using engine::BuiltIn;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Template;
using engine::Vector3;
using engine::World;

std::vector<std::string> builtInCalls;

class BuiltInRecorder : public engine::Component {
public:
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnStarted() override { Write("started"); }

private:
    void Write(const std::string& what) { builtInCalls.push_back(gameObject().name() + "." + what); }
};

// A reference the builder wires inside the tree.
class Link : public engine::Component {
public:
    Ref<GameObject> target;
};

// Makes a root object of its own when created, as spawners do.
class BuiltInSpawner : public engine::Component {
public:
    void OnCreated() override { GameObject::Create("Spawned"); }
};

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
    EXPECT_FALSE(road);
}

TEST_F(BuiltInTest, LoadFolderGivesTheTemplatesDirectlyInItSortedByPath) {
    for (const char* path : {"Cash/b", "Cash/a2", "Cash/sub/c", "Cash/a10", "Cashier/x", "Cash"})
        BuiltIn::RegisterTemplate(path, BuildTruck);
    BuiltIn::Register<engine::Texture>("Cash/texture", [] { return std::make_unique<engine::Texture>("t", 1, 1); });

    auto paths = [](const std::vector<Ref<Template>>& templates) {
        std::vector<std::string> found;
        for (const auto& t : templates) found.push_back(t->path());
        return found;
    };
    const std::vector<std::string> direct = {"Cash/a10", "Cash/a2", "Cash/b"};
    EXPECT_EQ(paths(BuiltIn::LoadFolder("Cash/")), direct);
    EXPECT_EQ(paths(BuiltIn::LoadFolder("Cash")), direct);
    EXPECT_EQ(paths(BuiltIn::LoadFolder("Cash/sub/")), std::vector<std::string>{"Cash/sub/c"});
    EXPECT_TRUE(BuiltIn::LoadFolder("Nowhere/").empty());
    EXPECT_TRUE(BuiltIn::LoadFolder("Cash/../Cash/").empty());
}

TEST_F(BuiltInTest, CopiesAreCreatedInsideTheCallWithTheTemplatesNamesAndStartNextFrame) {
    GameObject* first = BuiltIn::Instantiate(truck);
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
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.started", "Wheel.started", "Truck.started", "Wheel.started"}));
}

TEST_F(BuiltInTest, PoseAndParentOfACopy) {
    GameObject* garage = NewObject("Garage");
    garage->transform().setPosition({10, 0, 0});
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* name;
        std::function<GameObject*()> make;
        GameObject* parent;
        Vector3 position;
        Quaternion rotation;
    };
    const std::vector<Case> cases = {
        {"template pose at the scene root", [&] { return BuiltIn::Instantiate(truck); }, nullptr, {1, 2, 3}, {}},
        {"template pose under a parent", [&] { return BuiltIn::Instantiate(truck, garage); }, garage, {11, 2, 3}, {}},
        {"given world pose", [&] { return BuiltIn::Instantiate(truck, {5, 0, 0}, turned); }, nullptr, {5, 0, 0},
         turned},
        {"given world pose under a parent", [&] { return BuiltIn::Instantiate(truck, {5, 0, 0}, turned, garage); },
         garage, {5, 0, 0}, turned},
    };
    for (const auto& c : cases) {
        GameObject* copy = c.make();
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->parent(), c.parent) << c.name;
        EXPECT_EQ(copy->scene(), World::Current().ActiveScene()) << c.name;
        EXPECT_EQ(copy->transform().position(), c.position) << c.name;
        EXPECT_EQ(copy->transform().rotation(), c.rotation) << c.name;
        EXPECT_TRUE(copy->activeInHierarchy()) << c.name;
    }
}

TEST_F(BuiltInTest, ObjectsMadeByACopysCreationCallsStay) {
    BuiltIn::RegisterTemplate("Spawner", [] {
        GameObject* root = GameObject::Create("SpawnerRoot");
        root->Add<BuiltInSpawner>();
        return root;
    });
    ASSERT_NE(BuiltIn::Instantiate(BuiltIn::Load("Spawner")), nullptr);
    Step();
    GameObject* spawned = World::FindNamed("Spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->scene(), World::Current().ActiveScene());
}

TEST_F(BuiltInTest, BrokenTemplatesGiveNoneAndLeaveNothingBehind) {
    GameObject* live = NewObject("Live");
    const std::size_t roots = World::Current().ActiveScene()->RootCount();
    struct Case {
        const char* name;
        Template::Builder builder;
    };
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
        BuiltIn::RegisterTemplate("Broken", c.builder);
        log().Clear();
        EXPECT_EQ(BuiltIn::Instantiate(BuiltIn::Load("Broken")), nullptr) << c.name;
        EXPECT_EQ(log().Count("Broken", engine::LogType::Error), 1) << c.name;
        Step();
        EXPECT_EQ(World::FindNamed("Leftover"), nullptr) << c.name;
        EXPECT_EQ(World::Current().ActiveScene()->RootCount(), roots) << c.name;
        EXPECT_EQ(live->parent(), nullptr) << c.name;
    }
    log().Clear();
    EXPECT_EQ(BuiltIn::Instantiate(Ref<Template>()), nullptr);
    EXPECT_EQ(log().Count("Instantiate", engine::LogType::Error), 1);
}

TEST_F(BuiltInTest, CopyMadeWhileASceneIsBuiltGoesLiveWithTheScene) {
    engine::Scene* scene = LoadScene("BuiltInTestScene", [this](engine::Scene&) {
        BuiltIn::Instantiate(truck);
        EXPECT_TRUE(builtInCalls.empty());
    });
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 1u);
    EXPECT_EQ(scene->RootObjects()[0]->name(), "Truck");
    EXPECT_EQ(builtInCalls, (std::vector<std::string>{"Truck.created", "Truck.enabled", "Wheel.created", "Wheel.enabled"}));
}

}  // namespace
