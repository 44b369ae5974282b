/*
 * Builds small scenes and object trees by hand, steps the engine and checks what four spawn
 * components leave behind: copied templates, added mesh colliders, an asset sweep followed by a
 * scene load, and a changed active scene. The components are added while a scene or tree is being
 * built, and the tests then look at the world after the load or the steps. Templates and scenes
 * are registered under a name before anything loads them, since the components find them through
 * those names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/UnusedAssets.h"
#include "support/EngineTest.h"
#include "world/InstantiatorAwake.h"
#include "world/MeshColliderAdder.h"
#include "world/OpenScene.h"
#include "world/SceneLoaderManager.h"
#include "world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class SmallSpawnComponentsTest : public testing_support::EngineTest {};

TEST_F(SmallSpawnComponentsTest, AnInstantiatorCopiesItsTemplateUnderItselfAndWithoutOneMakesNothing) {
    engine::BuiltIn::RegisterTemplate("Test/Cone", [] { return GameObject::Create("Cone"); });
    engine::Scene* scene = LoadScene("InstantiatorScene", [](engine::Scene& built) {
        GameObject* spawner = built.CreateRoot("Spawner");
        spawner->transform().setPosition(Vector3{5, 0, 2});
        // Two components on one object make one copy each, which gives the two children counted
        // below.
        for (int i = 0; i < 2; ++i)
            spawner->Add<Jov::InstantiatorAwake>()->template_ = engine::BuiltIn::Load("Test/Cone");
        built.CreateRoot("Empty")->Add<Jov::InstantiatorAwake>();
    });
    ASSERT_NE(scene, nullptr);
    GameObject* spawner = engine::World::FindNamed("Spawner");
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(spawner->Child(i)->name(), "Cone");
        // The template is created without a position, so (5, 0, 2) can only come from the spawner.
        EXPECT_EQ(spawner->Child(i)->transform().position(), (Vector3{5, 0, 2}));
    }
    EXPECT_EQ(engine::World::FindNamed("Empty")->ChildCount(), 0u);
}

TEST_F(SmallSpawnComponentsTest, OnlyActiveMeshesWithoutAnyColliderGetAMeshCollider) {
    // The filters hold the address of this local, so it has to outlive the step. Its last vector
    // is the extents that the new colliders must report.
    engine::Mesh mesh{"Crate", Vector3{0, 1, 0}, Vector3{1, 1, 2}};
    auto addMesh = [&](GameObject* object) { object->Add<engine::MeshFilter>()->mesh = &mesh; return object; };
    GameObject* root = addMesh(NewObject("Yard"));
    GameObject* boxed = addMesh(GameObject::Create("Boxed", root));
    boxed->Add<engine::BoxCollider>();
    GameObject* hidden = addMesh(GameObject::Create("Hidden", root));
    hidden->SetActive(false);
    // An active object without a mesh gets no collider itself, but the search has to go on through
    // it to reach "Deep" below.
    GameObject* plain = GameObject::Create("NoMesh", root);
    GameObject* deep = addMesh(GameObject::Create("Deep", plain));
    root->Add<Jov::MeshColliderAdder>();
    Step();

    for (GameObject* object : {root, deep}) {
        auto* collider = object->Get<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr) << object->name();
        EXPECT_TRUE(collider->enabled());
        EXPECT_EQ(collider->meshBounds.extents, (Vector3{1, 1, 2})) << "shaped like its mesh";
    }
    for (GameObject* object : {boxed, hidden, plain})
        EXPECT_EQ(object->Get<engine::MeshCollider>(), nullptr) << object->name();
}

TEST_F(SmallSpawnComponentsTest, TheSceneLoaderSweepsAndLoadsItsNamedSceneAfterItsDelay) {
    engine::Scenes::Register("LoaderTarget", [](engine::Scene& built) { built.CreateRoot("Arrived"); });
    Jov::SceneLoaderManager::sceneNameToLoad = "LoaderTarget";
    // The count runs on across tests, so the sweep is measured against a baseline taken before the
    // loader exists.
    const int sweeps = engine::UnusedAssets::FreeCount();
    LoadScene("LoadingScene", [](engine::Scene& built) { built.CreateRoot("Loader")->Add<Jov::SceneLoaderManager>(); });
    Step();
    EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps + 1);

    // The two waits bracket the delay: 1.0 second after the first step is still too early, and 0.3
    // seconds more is enough.
    StepSeconds(1.0);
    EXPECT_FALSE(engine::Scenes::IsLoaded("LoaderTarget"));
    StepSeconds(0.3);
    EXPECT_TRUE(engine::Scenes::IsLoaded("LoaderTarget"));
    // The name is static and would otherwise carry over into later tests.
    Jov::SceneLoaderManager::sceneNameToLoad.clear();
}

// The scene second in the build order is one of the world's, so the loader's managers are there.
class OpenSceneTest : public world_testing::WorldTest {};

TEST_F(OpenSceneTest, OpensTheSceneSecondInTheBuildOrderAsItStarts) {
    LoadScene("OpeningScene", [](engine::Scene& built) { built.CreateRoot("Opener")->Add<Jov::OpenScene>(); });
    // The scene change may take several steps, and there may be no active scene in between, hence
    // the polling and the null check.
    ASSERT_TRUE(StepUntil([] {
        const engine::Scene* active = engine::Scenes::Active();
        return active && engine::Scenes::IndexOf(active->name()) == Jov::OpenScene::kNextBuildIndex;
    }));
}

}  // namespace
