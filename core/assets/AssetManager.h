#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/RenderTexture.h"
#include "engine/resources/SceneInstance.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Streaming.h"
#include "engine/resources/Template.h"
#include "engine/resources/Texture.h"
#include "platform/streaming/AssetReference.h"
#include "world/JovSceneType.h"

namespace engine {
class Transform;
}

namespace Jov {

// Streams assets by key. It keeps nothing it hands out: whoever receives a handle, clip or instance owns it
// and releases it. Sprites and textures it loads and applies itself are never released.
class AssetManager : public engine::Component {
public:
    static inline engine::Ref<AssetManager> Instance;

    // The vinyl layer's colour property.
    static constexpr const char* kOverlayColor = "_OverlayColor";

    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnStarted() override { currentSceneType = JovSceneType::Initialize; }
    void OnDisabled() override { RemoveEvents(); }
    void OnDestroyed() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The top-level scene taken as current: None while a scene load is under way.
    JovSceneType currentSceneType = JovSceneType::None;

    // Fire-and-forget: load, then apply.
    void SetImageSpriteRendererAsync(const std::string& key, engine::SpriteRenderer* image);
    void SetTruckTextureAsync(const std::string& key, engine::Material* material,
                              const std::string& texName, const std::string& color);
    // The latest request for a material and property wins: a load that finishes after a later one was asked
    // for is dropped, so a slow earlier vinyl never covers the one chosen after it.
    void SetTruckVinylTextureAsync(const std::string& key, engine::Material* material,
                                   const std::string& texName, const std::string& color);

    // Complete at once with the handle; the asset behind it may still be loading.
    engine::Task<engine::LoadHandle<engine::Sprite>> LoadSpriteAsync(const std::string& key);
    engine::Task<engine::LoadHandle<engine::Texture>> LoadTextureAsync(const std::string& key);
    engine::Task<engine::LoadHandle<engine::RenderTexture>> LoadRenderTextureAsync(const std::string& key);

    // Complete once the clip's load has: its result is the clip, none when it failed. The caller owns the
    // load and releases it when the clip is no longer played.
    engine::Task<engine::LoadHandle<engine::AudioClip>> LoadAudioClipAsync(const std::string& itemId);
    engine::Task<engine::LoadHandle<engine::AudioClip>> LoadAudioClipAsync(
        const platform::streaming::AssetReference& assetReference);

    // A tracked copy of the template of `itemId`, released through ReleaseAndDestroy(object). Without a parent
    // in the game scene it goes under the game environment.
    engine::Task<engine::Ref<engine::GameObject>> InstantiateAsync(const std::string& itemId, engine::Vector3 position,
                                                                   engine::Quaternion rotation,
                                                                   engine::Transform* parent = nullptr);

    // Copies of a template in memory; ordinary objects the streaming does not know.
    engine::GameObject* InstantiateObject(const engine::Ref<engine::Template>& source, engine::Transform* parent);
    engine::GameObject* InstantiateObject(const engine::Ref<engine::Template>& source, engine::Vector3 position,
                                          engine::Quaternion rotation, engine::Transform* parent);

    // A copy of the template whose root carries T; the copy's T (none if the root has none). Without a parent
    // in the game or menu scene it goes under the game environment.
    template <class T>
    T* InstantiateComponent(const engine::Ref<engine::Template>& component, engine::Transform* parent) {
        return InstantiateComponent<T>(component, engine::Vector3::zero(), engine::Quaternion::identity(), parent);
    }
    template <class T>
    T* InstantiateComponent(const engine::Ref<engine::Template>& component, engine::Vector3 position,
                            engine::Quaternion rotation, engine::Transform* parent) {
        engine::GameObject* copy = CopyComponentObject(component, position, rotation, parent);
        return copy ? copy->Get<T>() : nullptr;
    }

    void ReleaseAndDestroy(engine::GameObject* object);
    template <class T>
    void ReleaseAndDestroy(const engine::LoadHandle<T>& handle) {
        engine::Streaming::Release(handle);
    }

private:
    void AddEvents();
    void RemoveEvents();
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);

    engine::GameObject* CopyComponentObject(const engine::Ref<engine::Template>& source, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Transform* parent);
    static void PlaceUnderEnvironment(engine::GameObject* instance);
    static engine::Task<> ApplyTextureAsync(std::string key, engine::Ref<engine::Material> material,
                                            std::string texName, std::string color, std::string colorProperty,
                                            std::function<bool()> stillWanted = {});
    static engine::Task<engine::Ref<engine::GameObject>> InstantiateTask(engine::Ref<AssetManager> self,
                                                                         engine::LoadHandle<engine::GameObject> load,
                                                                         bool parented);

    bool _isInitialized = false;
    // The number of the latest vinyl request per material and property. A destroyed material's entry stays
    // until its address is asked for again, which starts a new number.
    std::map<std::pair<const engine::Material*, std::string>, std::uint64_t> _latestVinylRequest;
    std::uint64_t _vinylRequestCount = 0;

    EventHooks _hooks;
};

}  // namespace Jov
