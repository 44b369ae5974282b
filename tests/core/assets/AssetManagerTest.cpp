/*
 * Puts the asset manager through its work against small catalogue entries registered under fixed
 * keys: where new copies are parented, when loads finish, what a release frees and how truck
 * materials are painted. The fixture creates the manager and an environment, registers the entries
 * and steps once so that both are started. The tests then change the scene type by calling the
 * JovScene events directly and run frames until a task, a handle or a material shows the result.
 * Reference counts read from the streaming layer tell whether a key is still held.
 */
#include <memory>
#include <string>

#include "core/assets/AssetManager.h"
#include "core/events/groups/JovScene.h"
#include "engine/Transform.h"
#include "engine/resources/AssetCatalogue.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Jov::JovSceneType;
using engine::Material;

// Carries no data: it sits on the templates' roots so that InstantiateComponent<Marker> has a
// component to find on the copy.
class Marker : public engine::Component {};

class AssetManagerTest : public testing_support::EngineTest {
protected:
    // The member initialisers below run before this body, so the manager and the environment
    // already exist when the entries are registered.
    AssetManagerTest() {
        engine::AssetCatalogue::RegisterTemplate("Crate", [] {
            GameObject* root = GameObject::Create("Crate");
            root->Add<Marker>();
            return root;
        });
        engine::AssetCatalogue::Register<engine::Texture>(
            "paint_red", [] { return std::make_unique<engine::Texture>("paint_red", 4, 4); });
        engine::AssetCatalogue::Register<engine::Sprite>(
            "CM", [] { return std::make_unique<engine::Sprite>("CM", nullptr, engine::Rect{}); });
        engine::AssetCatalogue::Register<engine::AudioClip>(
            "horn_01", [] { return std::make_unique<engine::AudioClip>("horn_01", 1.5f); });
        // Registered with BuiltIn rather than the catalogue: the tests load this template directly
        // and pass it to InstantiateComponent, while "Crate" is reached by key through
        // InstantiateAsync.
        engine::BuiltIn::RegisterTemplate("CameraRig", [] {
            GameObject* root = GameObject::Create("CameraRig");
            root->Add<Marker>();
            return root;
        });
        Step();  // started: the scene type is Initialize
    }

    // The order of these four matters: each component is added to the object initialised just
    // above it.
    GameObject* root = NewObject("GameManager");
    Jov::AssetManager* assets = root->Add<Jov::AssetManager>();
    GameObject* environment = NewObject("Environment");
    Jov::EnvironmentManagerGame* env = environment->Add<Jov::EnvironmentManagerGame>();

    // Runs frames until the task is done, then takes its result. The check is an EXPECT because a
    // function that returns a value cannot use ASSERT; after a timeout the failure is recorded and
    // Resume is still called.
    template <class T>
    T Await(engine::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Resume();
    }
    // A null parent leaves the choice of parent to the manager. The pose is fixed and away from
    // the origin, so a caller can tell whether it survived the parenting.
    GameObject* InstantiateAsync(engine::Transform* parent = nullptr) {
        auto task = assets->InstantiateAsync("Crate", Vector3{1, 2, 3}, Quaternion::identity(), parent);
        return Await(task).get();
    }
};

// The two ways of copying follow different rules. InstantiateAsync gathers under the environment
// in the game scene but not in the menu scene; InstantiateComponent gathers in both. A parent
// given by the caller wins over the environment.
TEST_F(AssetManagerTest, UnparentedInstancesFollowTheSceneType) {
    EXPECT_EQ(assets->currentSceneType, JovSceneType::Initialize);
    GameObject* holder = NewObject("Holder");
    const auto rig = engine::BuiltIn::Load("CameraRig");

    Jov::Events::JovScene::SceneLoadCompleted.Call(JovSceneType::GameScene);
    GameObject* inGame = InstantiateAsync();
    ASSERT_NE(inGame, nullptr);
    EXPECT_EQ(inGame->parent(), environment);
    EXPECT_EQ(inGame->transform().position(), (Vector3{1, 2, 3}));  // world pose kept
    EXPECT_EQ(InstantiateAsync(&holder->transform())->parent(), holder);
    EXPECT_EQ(assets->InstantiateComponent<Marker>(rig, nullptr)->gameObject().parent(), environment);

    // While a scene load is under way nothing is gathered under the environment.
    Jov::Events::JovScene::SceneLoadStarted.Call(JovSceneType::MenuScene, {});
    // The event names the scene being loaded, yet the type reads None until the completed event
    // arrives.
    EXPECT_EQ(assets->currentSceneType, JovSceneType::None);
    EXPECT_EQ(InstantiateAsync()->parent(), nullptr);
    EXPECT_EQ(assets->InstantiateComponent<Marker>(rig, nullptr)->gameObject().parent(), nullptr);

    // The menu scene gathers component copies only.
    Jov::Events::JovScene::SceneLoadCompleted.Call(JovSceneType::MenuScene);
    EXPECT_EQ(InstantiateAsync()->parent(), nullptr);
    EXPECT_EQ(assets->InstantiateComponent<Marker>(rig, nullptr)->gameObject().parent(), environment);
    EXPECT_EQ(assets->InstantiateComponent<Marker>(rig, &holder->transform())->gameObject().parent(), holder);

    // Without a live environment the copy stays at the scene root.
    engine::World::Destroy(environment);
    // Lets the destruction finish, so that Instance no longer finds an environment.
    Step();
    EXPECT_FALSE(Jov::EnvironmentManagerGame::Instance);
    // The type is still MenuScene, where this call went under the environment a moment ago, so the
    // null parent comes from the missing environment alone. This overload takes a pose, which must
    // hold without a parent too.
    Marker* orphan = assets->InstantiateComponent<Marker>(rig, Vector3{5, 0, 0}, Quaternion::identity(), nullptr);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->gameObject().parent(), nullptr);
    EXPECT_EQ(orphan->transform().position(), (Vector3{5, 0, 0}));
}

// Two moments could lose the live manager: when the copy is added, and when it is destroyed. A
// copy that cleared Instance on its way out would pass the first check and fail the second.
TEST_F(AssetManagerTest, ACopyFromAReloadNeverReplacesTheLiveManager) {
    GameObject* copyRoot = NewObject("GameManager");
    copyRoot->Add<Jov::AssetManager>();
    EXPECT_EQ(Jov::AssetManager::Instance.get(), assets);

    engine::World::Destroy(copyRoot);
    Step();
    EXPECT_EQ(Jov::AssetManager::Instance.get(), assets) << "the live manager is still the one reached";
}

// The type is None at the request and GameScene before the first frame runs. Had the request
// captured the type, the crate would end up at the scene root.
TEST_F(AssetManagerTest, SceneTypeIsReadAfterTheInstanceArrives) {
    Jov::Events::JovScene::SceneLoadStarted.Call(JovSceneType::GameScene, {});
    auto task = assets->InstantiateAsync("Crate", {}, Quaternion::identity(), nullptr);
    Jov::Events::JovScene::SceneLoadCompleted.Call(JovSceneType::GameScene);
    EXPECT_EQ(Await(task)->parent(), environment);
}

// Three kinds of ownership end through ReleaseAndDestroy: a sprite's handle, an instance's object
// and an audio clip's handle. Each time the key's count goes from 1 to 0 and the watching Ref
// turns false.
TEST_F(AssetManagerTest, ReleasesFreeWhatTheCallerOwns) {
    auto spriteTask = assets->LoadSpriteAsync("CM");
    // The task is complete at once; the sprite behind the handle is not.
    ASSERT_TRUE(spriteTask.IsDone());
    auto handle = spriteTask.Resume();
    EXPECT_FALSE(handle.IsDone());
    ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }));
    // The Ref watches without owning: the count is 1 with it in place, and it turns false once the
    // sprite is freed.
    engine::Ref<engine::Sprite> sprite = handle.Result();
    EXPECT_TRUE(sprite);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("CM"), 1);
    assets->ReleaseAndDestroy(handle);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("CM"), 0);
    EXPECT_FALSE(sprite);

    engine::Ref<GameObject> instance = InstantiateAsync();
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("Crate"), 1);
    assets->ReleaseAndDestroy(instance.get());
    // The instance is an object in the scene, so its end is checked after a frame; the sprite and
    // the clip are checked right after their release.
    Step();
    EXPECT_FALSE(instance);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("Crate"), 0);

    auto clipTask = assets->LoadAudioClipAsync(platform::streaming::AssetReference{"horn_01"});
    // Unlike the sprite's task, this one is awaited until the clip itself is loaded, so Result can
    // be read at once.
    const engine::LoadHandle<engine::AudioClip> clipLoad = Await(clipTask);
    engine::Ref<engine::AudioClip> clip(clipLoad.Result());
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("horn_01"), 1) << "the caller holds the clip";
    assets->ReleaseAndDestroy(clipLoad);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("horn_01"), 0);
    EXPECT_FALSE(clip);
}

// A clip or instance task finishes with an empty result, while a texture task hands over its
// handle first and the failure shows later as the handle's status.
TEST_F(AssetManagerTest, UnknownKeysAreReportedAndYieldNothing) {
    auto clip = assets->LoadAudioClipAsync("no_such_clip");
    EXPECT_FALSE(Await(clip).Result());
    auto instance = assets->InstantiateAsync("no_such_template", {}, Quaternion::identity(), nullptr);
    EXPECT_FALSE(Await(instance));
    auto texture = assets->LoadTextureAsync("no_such_texture");
    auto handle = texture.Resume();
    ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }));
    EXPECT_EQ(handle.Status(), engine::LoadStatus::Failed);
    EXPECT_TRUE(log().Contains("no_such_clip"));
    EXPECT_TRUE(log().Contains("no_such_template"));
}

// Both setters put a "#" before the colour they are given: "FF0000" becomes "#FF0000" and parses
// as red, while "#FF0000" becomes "##FF0000" and is ignored. The texture is set in either case.
TEST_F(AssetManagerTest, TruckTexturesSetTextureAndParsedColour) {
    struct Case {
        const char* color;
        bool vinyl;
        bool colourChanges;
    };
    const Case cases[] = {
        {"FF0000", false, true},
        {"#FF0000", false, false},  // a second "#" does not parse
        {"not a colour", false, false},
        {"FF0000", true, true},
        {"#FF0000", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.color) + (c.vinyl ? " vinyl" : " paint"));
        Material material("truck");
        const char* texName = c.vinyl ? "_OverlayMainTex" : "_MainTex";
        const char* colorName = c.vinyl ? "_OverlayColor" : "_Color";
        // Blue is asked for by none of the cases, so finding it afterwards means the colour was
        // left alone.
        material.SetColor(colorName, engine::Color::blue());
        if (c.vinyl)
            assets->SetTruckVinylTextureAsync("paint_red", &material, texName, c.color);
        else
            assets->SetTruckTextureAsync("paint_red", &material, texName, c.color);
        // The texture is the signal to stop waiting, so the colour must be in place no later than
        // the frame that sets it.
        ASSERT_TRUE(StepUntil([&] { return material.GetTexture(texName) != nullptr; }));
        EXPECT_EQ(material.GetColor(colorName), c.colourChanges ? engine::Color::red() : engine::Color::blue());
    }
}

// Two vinyls chosen one after the other: the first one's slower load lands last and is dropped, so the truck
// shows the one chosen last, on each material it was asked for.
TEST_F(AssetManagerTest, TheLatestVinylRequestForAMaterialWins) {
    engine::AssetCatalogue::Register<engine::Texture>(
        "vinyl_slow", [] { return std::make_unique<engine::Texture>("vinyl_slow", 4, 4); });
    Material body("carpaint_main");
    Material hood("carpaint_hood");
    // Keeps this load pending until ReleaseHeld, which fixes the order of arrival instead of
    // leaving it to timing.
    engine::Streaming::Test::HoldKey("vinyl_slow");
    assets->SetTruckVinylTextureAsync("vinyl_slow", &body, "_OverlayMainTex", "00FF00");
    assets->SetTruckVinylTextureAsync("vinyl_slow", &hood, "_OverlayMainTex", "00FF00");
    // Asks again for the body alone, so the slow vinyl remains the hood's latest request.
    assets->SetTruckVinylTextureAsync("paint_red", &body, "_OverlayMainTex", "FF0000");
    ASSERT_TRUE(StepUntil([&] { return body.GetTexture("_OverlayMainTex") != nullptr; }));
    engine::Streaming::Test::ReleaseHeld("vinyl_slow");
    // The hood's texture shows that the slow load has landed. The frames after it give a stale
    // write to the body time to appear.
    ASSERT_TRUE(StepUntil([&] { return hood.GetTexture("_OverlayMainTex") != nullptr; }));
    Step(3);
    EXPECT_EQ(body.GetTexture("_OverlayMainTex")->name(), "paint_red");
    EXPECT_EQ(body.GetColor("_OverlayColor"), engine::Color::red());
    EXPECT_EQ(hood.GetTexture("_OverlayMainTex")->name(), "vinyl_slow");
}

TEST_F(AssetManagerTest, FailedTextureLoadLeavesTheMaterialAlone) {
    Material material("truck");
    assets->SetTruckTextureAsync("paint_red", &material, "_MainTex", "00FF00");
    ASSERT_TRUE(StepUntil([&] { return material.GetTexture("_MainTex") != nullptr; }));
    engine::Texture* previous = material.GetTexture("_MainTex");
    assets->SetTruckTextureAsync("no_such_paint", &material, "_MainTex", "FF0000");
    // A failed load changes nothing that could be waited for, so a fixed number of frames passes.
    // Red here would mean the colour was applied without its texture.
    Step(5);
    EXPECT_EQ(material.GetTexture("_MainTex"), previous);
    EXPECT_EQ(material.color(), engine::Color::green());
}

TEST_F(AssetManagerTest, SpriteRendererGetsTheLoadedSprite) {
    auto* renderer = NewObject("Logo")->Add<engine::SpriteRenderer>();
    assets->SetImageSpriteRendererAsync("CM", renderer);
    // The renderer starts without a sprite, so the first one found is the one loaded.
    EXPECT_TRUE(StepUntil([&] { return renderer->sprite() != nullptr; }));
    EXPECT_EQ(renderer->sprite()->name(), "CM");
}

}  // namespace
