/*
 * Loads and unloads scenes through the streaming system and keeps the handle of each additive
 * scene under its type. LoadSceneAsync records the requested type and mode in members, which
 * OnLoadSceneAsyncCompleted reads when the load ends, to store the handle and announce the scene.
 * UnloadSceneAsync needs that stored handle, so it works only once an additive load has completed.
 */
#include "world/BaseSceneManager.h"

#include "core/events/groups/JovScene.h"
#include "engine/Log.h"
#include "engine/resources/Streaming.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

std::string ModeName(engine::LoadSceneMode mode) {
    return mode == engine::LoadSceneMode::Additive ? "Additive" : "Single";
}

std::string SceneTypeName(JovSceneType type) { return std::string(JovSceneManager::SceneKey(type)); }

}  // namespace

void BaseSceneManager::OnCreated() {
    engine::Log::Info(std::string("[") + kClassName + "]");
    Instance = this;
}

engine::Scene* BaseSceneManager::SceneOf(JovSceneType type) const {
    const auto kept = _additiveSceneInstances.find(type);
    return kept == _additiveSceneInstances.end() ? nullptr : kept->second.Result().scene();
}

engine::Task<> BaseSceneManager::LoadSceneAsync(JovSceneType type, engine::LoadSceneMode mode) {
    engine::Log::Info(Prefix() + "LoadSceneAsync: (SceneType: " + SceneTypeName(type) + ") (LoadSceneMode: " +
                      ModeName(mode) + ")");
    if (Holds(type)) {
        engine::Log::Info(Prefix() + "LoadSceneAsync: RETURN -> Scene already loaded!");
        co_return;
    }
    _currentLoadSceneType = type;
    _currentLoadSceneMode = mode;
    auto handle = engine::Streaming::LoadScene(JovSceneManager::SceneKey(type), mode, true, kScenePriority);
    // Only additive loads are followed to their end. A single-mode load gets no completion
    // handler, so no handle is kept and neither scene event is raised for it here.
    if (mode != engine::LoadSceneMode::Additive) co_return;
    // The manager may be gone when the load finishes, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<BaseSceneManager> self = this;
    handle.OnDone([self](const engine::LoadHandle<engine::SceneInstance>& done) {
        if (self) self->OnLoadSceneAsyncCompleted(done);
    });
    Events::JovScene::SceneLoadStarted.Call(type, handle);
}

void BaseSceneManager::OnLoadSceneAsyncCompleted(const engine::LoadHandle<engine::SceneInstance>& handle) {
    engine::Log::Info(Prefix() + "OnLoadSceneAsyncCompleted: Start");
    if (!handle.IsDone()) {
        engine::Log::Info(Prefix() + "RETURN -> loadOperationHandle.IsDone is FALSE!");
        return;
    }
    // A failed load stores nothing and raises no SceneLoadCompleted, although SceneLoadStarted may
    // already have gone out.
    if (handle.Status() != engine::LoadStatus::Succeeded) {
        engine::Log::Info(Prefix() + "RETURN -> loadOperationHandle.Status is not Succeeded!");
        return;
    }
    const engine::SceneInstance loaded = handle.Result();
    if (!loaded.scene()) (void)loaded.Activate();
    if (_currentLoadSceneMode == engine::LoadSceneMode::Additive) {
        engine::Log::Info(Prefix() + "OnLoadSceneAsyncCompleted: _additiveSceneInstances.Add() -> " +
                          SceneTypeName(_currentLoadSceneType));
        // Stored before SceneLoadCompleted is raised, so a listener that asks for the scene or
        // unloads it finds the handle.
        _additiveSceneInstances[_currentLoadSceneType] = handle;
        if (JovSceneManager::Instance)
            JovSceneManager::Instance->SetCurrentSceneValues(_currentLoadSceneType, loaded.scene());
    }
    Events::JovScene::SceneLoadCompleted.Call(_currentLoadSceneType);
    engine::Log::Info(Prefix() + "OnLoadSceneAsyncCompleted: End");
}

engine::Task<> BaseSceneManager::UnloadSceneAsync(JovSceneType type) {
    engine::Log::Info(Prefix() + "UnloadSceneAsync: (SceneType: " + SceneTypeName(type) + ")");
    const auto kept = _additiveSceneInstances.find(type);
    if (kept == _additiveSceneInstances.end()) {
        engine::Log::Error(Prefix() + "UnloadSceneAsync: RETURN -> No scene loaded for (SceneType: " +
                           SceneTypeName(type) + ")");
        co_return;
    }
    engine::Ref<BaseSceneManager> self = this;
    co_await engine::Streaming::UnloadScene(kept->second);
    // The manager can be destroyed during the wait, so members are reached only through the tested
    // Ref from here on. The type is looked up again because the map may have changed meanwhile,
    // and the iterator found earlier may no longer be valid.
    if (!self) co_return;
    if (self->Holds(type)) {
        engine::Log::Info(Prefix() + "UnloadSceneAsync: _additiveSceneInstances.Remove() -> " + SceneTypeName(type));
        self->_additiveSceneInstances.erase(type);
    }
}

}  // namespace Jov
