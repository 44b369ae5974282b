/*
 * Keeps the list of loadable scenes and carries out their loading and unloading. A call on Scenes
 * puts a request in the current runtime's SceneLoader, whose hook at the SceneChanges stage
 * performs what is due and keeps the rest waiting. The registry is static and shared between
 * runtimes, while the queue belongs to one runtime. The request is shared with the returned
 * SceneLoad, which is how Activate() reaches a load still in the queue.
 */
#include "engine/Scenes.h"

#include <algorithm>
#include <utility>
#include <map>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace engine {
namespace {

struct RegisteredScene {
    std::string name;
    Scenes::Builder builder;
};

std::vector<RegisteredScene>& Registry() {
    // A function-local static is built on the first call, so scenes can be registered even from
    // other static initialisers.
    static std::vector<RegisteredScene> registry;
    return registry;
}

// The returned pointer leads into the registry vector and stays valid only until Register adds
// another scene.
const RegisteredScene* FindRegistered(std::string_view name) {
    for (const auto& entry : Registry())
        if (entry.name == name) return &entry;
    return nullptr;
}

SceneLoader& Loader() { return Runtime::Current().System<SceneLoader>(); }

}  // namespace

// ---- SceneLoad ----

Scene* SceneLoad::scene() const { return request_ ? request_->scene.get() : nullptr; }

Operation SceneLoad::Activate() const {
    // A SceneLoad without a request, such as one from an invalid build index, answers with a
    // failed operation.
    if (!request_) {
        Operation none;
        none.Fail();
        return none;
    }
    request_->allowActivation = true;
    return request_->activation;
}

// ---- Scenes ----

void Scenes::Register(std::string name, Builder builder) {
    for (auto& entry : Registry())
        if (entry.name == name) {
            // Registering a name again swaps the builder in place, so the scene keeps its build
            // index.
            entry.builder = std::move(builder);
            return;
        }
    Registry().push_back({std::move(name), std::move(builder)});
}

bool Scenes::IsRegistered(std::string_view name) { return FindRegistered(name) != nullptr; }

int Scenes::IndexOf(std::string_view name) {
    const auto& registry = Registry();
    for (std::size_t i = 0; i < registry.size(); ++i)
        if (registry[i].name == name) return static_cast<int>(i);
    return -1;
}

void Scenes::Load(std::string_view name) { Loader().Request(std::string(name), LoadSceneMode::Single, true, 0); }

SceneLoad Scenes::LoadAsync(std::string_view name, LoadSceneMode mode, bool activate) {
    SceneLoad load;
    load.request_ = Loader().Request(std::string(name), mode, activate, Loader().latency);
    load.operation_ = load.request_->operation;
    return load;
}

SceneLoad Scenes::LoadAsync(int buildIndex, LoadSceneMode mode) {
    const auto& registry = Registry();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry.size())) {
        Log::Error("LoadAsync: no scene has build index " + std::to_string(buildIndex));
        SceneLoad load;
        load.operation_.Fail();
        return load;
    }
    return LoadAsync(registry[static_cast<std::size_t>(buildIndex)].name, mode);
}

Operation Scenes::UnloadAsync(std::string_view name) {
    return Loader().RequestUnload(std::string(name), Loader().latency)->operation;
}

bool Scenes::IsLoaded(std::string_view name) { return World::Current().FindScene(name) != nullptr; }

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> loaded;
    for (const auto& scene : World::Current().LoadedScenes())
        if (scene->isLoaded()) loaded.push_back(scene.get());
    return loaded;
}

Scene* Scenes::Active() { return World::Current().ActiveScene(); }

// The latency is read when a request is made, so requests already queued keep their due frame.
void Scenes::Test::SetSceneLatency(int frames) { Loader().latency = std::max(0, frames); }

// ---- SceneLoader ----

SceneLoader::SceneLoader(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddStageHook(FrameStage::SceneChanges, [this] { ProcessDue(); });
}

// The hook captures this, so it must be gone before the loader is.
SceneLoader::~SceneLoader() { runtime_.RemoveStageHook(hook_); }

std::shared_ptr<SceneLoad::Request> SceneLoader::Request(std::string name, LoadSceneMode mode, bool activate,
                                                         int frames) {
    auto request = std::make_shared<SceneLoad::Request>();
    request->name = std::move(name);
    request->index = Scenes::IndexOf(request->name);
    request->mode = mode;
    request->allowActivation = activate;
    // With a latency of 1, a request made in frame 10 is due in frame 11; with 0 it is due in
    // frame 10 itself.
    request->dueFrame = runtime_.TimeData().frameCount + frames;
    // An unknown name never enters the queue: the caller gets a request that has already failed.
    if (request->index < 0) {
        Log::Error("Scene '" + request->name + "' cannot be loaded: no scene of that name is registered");
        request->operation.Fail();
        request->activation.Fail();
        return request;
    }
    pending_.push_back(request);
    return request;
}

std::shared_ptr<SceneLoad::Request> SceneLoader::RequestUnload(std::string name, int frames) {
    auto request = std::make_shared<SceneLoad::Request>();
    request->name = std::move(name);
    request->unload = true;
    request->dueFrame = runtime_.TimeData().frameCount + frames;
    // This is tested when the request is made, so a scene whose own load is still queued does not
    // count as loaded.
    if (!Scenes::IsLoaded(request->name)) {
        Log::Error("UnloadAsync: scene '" + request->name + "' is not loaded");
        request->operation.Fail();
        return request;
    }
    pending_.push_back(request);
    return request;
}

void SceneLoader::ProcessDue() {
    const std::int64_t frame = runtime_.TimeData().frameCount;
    // The queue is emptied first because a builder run by Perform may request further loads. Those
    // go into the fresh pending_, leaving this loop's vector alone, and are first looked at on the
    // next run.
    auto pending = std::exchange(pending_, {});
    std::vector<std::shared_ptr<SceneLoad::Request>> waiting;
    for (auto& request : pending) {
        if (frame < request->dueFrame) {
            // Progress rises as the due frame nears: due in frame 12, it is 0.9 / 3 = 0.3 in frame
            // 10 and 0.9 / 2 = 0.45 in frame 11.
            const double total = std::max<std::int64_t>(1, request->dueFrame - frame + 1);
            request->operation.SetProgress(static_cast<float>(std::min(0.9, 0.9 / total)));
            waiting.push_back(request);
        } else if (!request->unload && !request->allowActivation) {
            // A due load that is held back stays queued and is tested again on each run until
            // Activate() has set allowActivation.
            request->operation.SetProgress(0.9f);
            waiting.push_back(request);
        } else {
            Perform(*request);
        }
    }
    // Requests made during the loop go behind the older ones, which keeps the queue in the order
    // made.
    waiting.insert(waiting.end(), pending_.begin(), pending_.end());
    pending_ = std::move(waiting);
}

void SceneLoader::Perform(SceneLoad::Request& request) {
    World& world = runtime_.world();
    if (request.unload) {
        world.Unload(world.FindScene(request.name));
        request.operation.Complete();
        return;
    }
    const RegisteredScene* registered = FindRegistered(request.name);
    if (!registered) {
        request.operation.Fail();
        request.activation.Fail();
        return;
    }
    if (request.mode == LoadSceneMode::Single) world.UnloadAllButPersistent();
    Scene* scene = world.BeginScene(request.name, request.index);
    try {
        registered->builder(*scene);
    } catch (...) {
        // A builder that throws does not fail the load: the exception is logged, and the scene
        // goes live with what was built so far.
        Log::Exception("Scene '" + request.name + "' failed to build: " + Log::Describe(std::current_exception()));
    }
    world.EndScene(scene);
    // An additive load takes over as active scene only when there is none. This comes before
    // MakeLive, so that the calls held back during building already find the right active scene.
    if (request.mode == LoadSceneMode::Single || !world.ActiveScene()) world.SetActiveScene(scene);
    world.MakeLive(scene);
    // Set before the operations complete, so that whoever sees the load done can get its scene.
    request.scene = Ref<Scene>(scene);
    request.activation.Complete();
    request.operation.Complete();
}

}  // namespace engine
