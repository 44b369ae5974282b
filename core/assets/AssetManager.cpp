#include "core/assets/AssetManager.h"

#include <utility>

#include "core/events/groups/JovScene.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "presentation/EnvironmentManagerGame.h"

namespace Jov {

using engine::GameObject;
using engine::LoadHandle;
using engine::Ref;
using engine::Task;
using engine::Material;
using engine::SpriteRenderer;

namespace {

Task<> ApplySpriteAsync(std::string key, Ref<SpriteRenderer> image) {
    engine::Sprite* sprite = co_await engine::Streaming::Load<engine::Sprite>(key);
    // A failed load leaves the renderer without a sprite, as the load answered.
    if (image) image->setSprite(sprite);
}

GameObject* ParentObject(engine::Transform* parent) { return parent ? &parent->gameObject() : nullptr; }

}  // namespace

void AssetManager::OnCreated() {
    // The first live manager keeps Instance. A later one is a copy from a reload of the start-up scene,
    // destroyed with the copy of its root and never initialised: were it to take over, every caller would
    // reach a half-made manager and then none at all once the copy is gone, while the live one, still
    // following the scene loads, went unused. So a copy never replaces it.
    if (!Instance) Instance = this;
}

void AssetManager::OnDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

void AssetManager::AddEvents() {
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &AssetManager::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &AssetManager::OnSceneLoadCompleted});
}

void AssetManager::RemoveEvents() {
    _hooks.RemoveAll();
}

void AssetManager::OnSceneLoadStarted(JovSceneType, LoadHandle<engine::SceneInstance>) {
    currentSceneType = JovSceneType::None;
}

void AssetManager::OnSceneLoadCompleted(JovSceneType type) { currentSceneType = type; }

void AssetManager::SetImageSpriteRendererAsync(const std::string& key, SpriteRenderer* image) {
    ApplySpriteAsync(key, image).Forget();
}

void AssetManager::SetTruckTextureAsync(const std::string& key, Material* material, const std::string& texName,
                                        const std::string& color) {
    ApplyTextureAsync(key, material, texName, color, Material::kMainColor).Forget();
}

void AssetManager::SetTruckVinylTextureAsync(const std::string& key, Material* material, const std::string& texName,
                                             const std::string& color) {
    const auto slot = std::make_pair(static_cast<const Material*>(material), texName);
    const std::uint64_t request = ++_vinylRequestCount;
    _latestVinylRequest[slot] = request;
    const Ref<AssetManager> self(this);
    ApplyTextureAsync(key, material, texName, color, kOverlayColor, [self, slot, request] {
        if (!self) return true;
        const auto latest = self->_latestVinylRequest.find(slot);
        if (latest == self->_latestVinylRequest.end() || latest->second != request) return false;
        self->_latestVinylRequest.erase(latest);
        return true;
    }).Forget();
}

Task<> AssetManager::ApplyTextureAsync(std::string key, Ref<Material> material, std::string texName,
                                       std::string color, std::string colorProperty,
                                       std::function<bool()> stillWanted) {
    engine::Texture* texture = co_await engine::Streaming::Load<engine::Texture>(key);
    if (stillWanted && !stillWanted()) co_return;
    if (!texture) {
        // An empty texture would wipe what the truck shows; keep the material as it is.
        engine::Log::Warning("AssetManager: texture '" + key + "' could not be loaded; the material is unchanged");
        co_return;
    }
    if (!material) co_return;
    material->SetTexture(texName, texture);
    // Colours travel as RRGGBB; one that already carries "#" does not parse and leaves the colour alone.
    engine::Color parsed;
    if (engine::Color::TryParseHtmlString("#" + color, parsed)) material->SetColor(colorProperty, parsed);
}

Task<LoadHandle<engine::Sprite>> AssetManager::LoadSpriteAsync(const std::string& key) {
    co_return engine::Streaming::Load<engine::Sprite>(key);
}

Task<LoadHandle<engine::Texture>> AssetManager::LoadTextureAsync(const std::string& key) {
    co_return engine::Streaming::Load<engine::Texture>(key);
}

Task<LoadHandle<engine::RenderTexture>> AssetManager::LoadRenderTextureAsync(const std::string& key) {
    co_return engine::Streaming::Load<engine::RenderTexture>(key);
}

Task<LoadHandle<engine::AudioClip>> AssetManager::LoadAudioClipAsync(const std::string& itemId) {
    const LoadHandle<engine::AudioClip> load = engine::Streaming::Load<engine::AudioClip>(itemId);
    co_await load;
    co_return load;
}

Task<LoadHandle<engine::AudioClip>> AssetManager::LoadAudioClipAsync(
    const platform::streaming::AssetReference& assetReference) {
    return LoadAudioClipAsync(assetReference.RuntimeKey);
}

Task<Ref<GameObject>> AssetManager::InstantiateAsync(const std::string& itemId, engine::Vector3 position,
                                                     engine::Quaternion rotation, engine::Transform* parent) {
    return InstantiateTask(this, engine::Streaming::Instantiate(itemId, position, rotation, ParentObject(parent)),
                           parent != nullptr);
}

Task<Ref<GameObject>> AssetManager::InstantiateTask(Ref<AssetManager> self, LoadHandle<GameObject> load,
                                                    bool parented) {
    Ref<GameObject> instance = co_await load;
    // The scene type is read after the wait: a load that started before a scene switch lands by the new rule.
    if (instance && !parented && self && self->currentSceneType == JovSceneType::GameScene)
        PlaceUnderEnvironment(instance.get());
    co_return instance;
}

GameObject* AssetManager::InstantiateObject(const Ref<engine::Template>& source, engine::Transform* parent) {
    return InstantiateObject(source, engine::Vector3::zero(), engine::Quaternion::identity(), parent);
}

GameObject* AssetManager::InstantiateObject(const Ref<engine::Template>& source, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Transform* parent) {
    return engine::BuiltIn::Instantiate(source, position, rotation, ParentObject(parent));
}

GameObject* AssetManager::CopyComponentObject(const Ref<engine::Template>& source, engine::Vector3 position,
                                              engine::Quaternion rotation, engine::Transform* parent) {
    GameObject* copy = engine::BuiltIn::Instantiate(source, position, rotation, ParentObject(parent));
    if (copy && !parent &&
        (currentSceneType == JovSceneType::GameScene || currentSceneType == JovSceneType::MenuScene))
        PlaceUnderEnvironment(copy);
    return copy;
}

void AssetManager::PlaceUnderEnvironment(GameObject* instance) {
    // Without a live environment the instance stays at the scene root.
    if (EnvironmentManagerGame::Instance)
        instance->SetParent(&EnvironmentManagerGame::Instance->gameObject(), true);
}

void AssetManager::ReleaseAndDestroy(GameObject* object) {
    // The streaming answers false for objects it did not make; they are the caller's to destroy.
    engine::Streaming::ReleaseCopy(object);
}

}  // namespace Jov
