/*
 * Carries loads by key from request to completion and counts the references that keep each key's
 * asset loaded. Begin makes the shared state and takes the reference; the state then waits in
 * pending_ until the asynchronous stage resolves it, or in scenes_ while Scenes loads its scene.
 * Finished copies stay in copies_ so that their reference comes back when they are destroyed. Each
 * completion goes through Finish, which runs the callbacks; these may start or release loads, so
 * states are taken out of the lists before they are completed.
 */
#include "engine/resources/StreamingSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/TypeName.h"
#include "engine/World.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {
// Tells the systems of successive runs apart, so a handle kept past its run is refused rather than counted.
std::uint64_t nextSerial = 1;
}  // namespace

using detail::LoadState;

StreamingSystem::StreamingSystem(Runtime& runtime) : runtime_(runtime), serial_(nextSerial++) {
    // The scene loader's end-of-frame work must come before ours, so ours sees the scenes it just made.
    runtime_.System<SceneLoader>();
    // Both hooks capture this, so the destructor has to remove them.
    asyncHook_ = runtime_.AddStageHook(FrameStage::Async, [this] { RunAsyncStage(); });
    sceneHook_ = runtime_.AddStageHook(FrameStage::SceneChanges, [this] { RunSceneStage(); });
}

StreamingSystem::~StreamingSystem() {
    runtime_.RemoveStageHook(asyncHook_);
    runtime_.RemoveStageHook(sceneHook_);
    // These loads never complete; their callbacks may hold their own handles.
    for (auto& state : pending_) state->callbacks.clear();
    for (auto& state : scenes_) state->callbacks.clear();
}

// Every request is counted, even one that will be refused. A refused load gets its state like any
// other but no reference, and fails later in Resolve, so the caller never sees a failure inside
// its own call.
std::shared_ptr<LoadState> StreamingSystem::Begin(std::string_view key, Purpose purpose,
                                                  const std::type_info& kind) {
    auto state = std::make_shared<LoadState>();
    state->key = std::string(key);
    state->owner = serial_;
    state->purpose = purpose;
    state->kind = &kind;
    state->requestFrame = runtime_.TimeData().frameCount;
    // Asked for in frame 10 with a latency of 1, the load is due in frame 11.
    state->dueFrame = state->requestFrame + latency_;
    KeyState& entry = keys_.try_emplace(state->key).first->second;
    ++entry.requests;
    // The reference is taken now, not at completion, so releasing another load of the key cannot
    // unload the asset while this one is under way.
    if (Refusal(*state).empty()) {
        state->holdsReference = true;
        ++entry.references;
    }
    return state;
}

// Gives the reason why the catalogue cannot serve this load, or an empty string if it can. Begin
// uses it to decide on the reference, Resolve to word the error.
std::string StreamingSystem::Refusal(const LoadState& state) const {
    const AssetCatalogue::Entry* entry = AssetCatalogue::Find(state.key);
    const std::string quoted = "'" + state.key + "'";
    if (!entry) return "Streaming: no asset has the key " + quoted;
    if (state.purpose == Purpose::Scene) {
        if (!entry->IsScene()) return "Streaming: the key " + quoted + " is not a scene";
        if (!Scenes::IsRegistered(entry->sceneName))
            return "Streaming: the scene '" + entry->sceneName + "' of the key " + quoted + " is not registered";
        return {};
    }
    if (entry->IsScene()) return "Streaming: the key " + quoted + " is a scene; it loads with LoadScene";
    if (!entry->factory.IsKind(*state.kind))
        return "Streaming: the key " + quoted + " holds a " + DemangledName(*entry->factory.kind) + ", not a " +
               DemangledName(*state.kind);
    return {};
}

std::shared_ptr<LoadState> StreamingSystem::Load(std::string_view key, const std::type_info& kind) {
    auto state = Begin(key, Purpose::Asset, kind);
    pending_.push_back(state);
    return state;
}

std::shared_ptr<LoadState> StreamingSystem::Instantiate(std::string_view key, const Vector3* position,
                                                        const Quaternion* rotation, GameObject* parent) {
    auto state = Begin(key, Purpose::Copy, typeid(Template));
    // A pose counts only when both parts are given.
    if (position && rotation) {
        state->posed = true;
        state->position = *position;
        state->rotation = *rotation;
    }
    if (parent) {
        // Kept apart from the reference, which reads empty once the parent is destroyed: Resolve
        // can then tell a lost parent from none asked for.
        state->parented = true;
        state->parent = Ref<GameObject>(parent);
    }
    pending_.push_back(state);
    return state;
}

std::shared_ptr<LoadState> StreamingSystem::LoadScene(std::string_view key, LoadSceneMode mode, bool activate) {
    auto state = Begin(key, Purpose::Scene, typeid(Scene));
    if (const AssetCatalogue::Entry* entry = AssetCatalogue::Find(key)) state->sceneName = entry->sceneName;
    state->mode = mode;
    state->activate = activate;
    // Scenes has its own latency; only failures and holds go through ours.
    if (state->holdsReference && !failing_.contains(key) && !held_.contains(key))
        StartScene(state);
    else
        pending_.push_back(state);
    return state;
}

// From here on RunSceneStage watches the load; the state is in scenes_ and no longer in pending_.
void StreamingSystem::StartScene(const std::shared_ptr<LoadState>& state) {
    state->scene = Scenes::LoadAsync(state->sceneName, state->mode, state->activate);
    scenes_.push_back(state);
}

void StreamingSystem::RunAsyncStage() {
    // Copies destroyed some other way (their scene unloaded, say) give their reference back.
    for (auto it = copies_.begin(); it != copies_.end();) {
        // The result reads empty once the copy is destroyed.
        if ((*it)->result) {
            ++it;
            continue;
        }
        // Held here because the list may be the last owner of the state, which DropReference still
        // needs.
        auto gone = *it;
        it = copies_.erase(it);
        DropReference(*gone);
    }

    const std::int64_t frame = runtime_.TimeData().frameCount;
    // Collected first, since the callbacks run by Resolve may add to pending_ or release loads. A
    // load released by an earlier completion of the same batch is already done and is skipped
    // below.
    std::vector<std::shared_ptr<LoadState>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        LoadState& state = **it;
        if (state.dueFrame <= frame && !held_.contains(state.key)) {
            due.push_back(*it);
            it = pending_.erase(it);
            continue;
        }
        // Progress grows with the frames waited, up to 0.9. Asked for in frame 10 and due in 14, a
        // load reads 0.25 in frame 11 and 0.75 in 13; if held it stays at 0.9 from 14 on. The span
        // is at least 1 because a latency of 0 would divide by zero.
        const double span = static_cast<double>(std::max<std::int64_t>(1, state.dueFrame - state.requestFrame));
        state.progress = static_cast<float>(std::min(0.9, static_cast<double>(frame - state.requestFrame) / span));
        ++it;
    }
    // Loads asked for by these completions wait for the next frame.
    for (auto& state : due)
        if (!state->done) Resolve(state);
}

// Completes a load that is due, except for a scene, which is only started here and completes in
// RunSceneStage.
void StreamingSystem::Resolve(const std::shared_ptr<LoadState>& shared) {
    LoadState& state = *shared;
    // The load was refused when it was asked for. The catalogue may have changed since and accept
    // the key now; the load fails all the same, as it took no reference.
    if (!state.holdsReference) {
        const std::string why = Refusal(state);
        Fail(state, why.empty() ? "Streaming: the key '" + state.key + "' was unknown when it was asked for" : why);
        return;
    }
    if (failing_.contains(state.key)) {
        Fail(state, "Streaming: loading '" + state.key + "' failed");
        return;
    }
    if (state.purpose == Purpose::Scene) {
        StartScene(shared);
        return;
    }
    Object* asset = AssetFor(state);
    // AssetFor has already failed the load.
    if (!asset) return;
    if (state.purpose == Purpose::Asset) {
        state.result = Ref<Object>(asset);
        Finish(state, LoadStatus::Succeeded);
        return;
    }
    // Fails rather than placing the copy at the scene root, where nobody asked for it.
    if (state.parented && !state.parent) {
        Fail(state, "Streaming: the parent of the copy of '" + state.key + "' was destroyed before it was made");
        return;
    }
    const Ref<Template> source(static_cast<Template*>(asset));
    GameObject* copy = state.posed ? BuiltIn::Instantiate(source, state.position, state.rotation, state.parent.get())
                                   : BuiltIn::Instantiate(source, state.parent.get());
    if (!copy) {
        Fail(state, "Streaming: the copy of '" + state.key + "' could not be made");
        return;
    }
    state.result = Ref<Object>(copy);
    // Listed before Finish, so a callback can already give the copy to ReleaseCopy.
    copies_.push_back(shared);
    Finish(state, LoadStatus::Succeeded);
}

// Gives the key's shared asset, making it on the first load and again after it was unloaded. On
// failure it fails the load itself and returns none. Begin has made the key's entry.
Object* StreamingSystem::AssetFor(LoadState& state) {
    KeyState& entry = keys_.find(state.key)->second;
    if (entry.asset) {
        // The key was registered again as another kind while its old asset is still loaded.
        if (*entry.assetKind != *state.kind) {
            Fail(state, "Streaming: the key '" + state.key + "' is still loaded as a " +
                            DemangledName(*entry.assetKind));
            return nullptr;
        }
        return entry.asset.get();
    }
    // Copied: the factory may register keys, replacing this very entry.
    const AssetFactory factory = AssetCatalogue::Find(state.key)->factory;
    std::unique_ptr<Object> asset;
    // A throwing factory fails only its own load; the others due in this frame still complete.
    try {
        asset = factory.make();
    } catch (...) {
        Fail(state, "Streaming: making '" + state.key + "' failed: " + Log::Describe(std::current_exception()));
        return nullptr;
    }
    if (!asset) {
        Fail(state, "Streaming: the factory of '" + state.key + "' made nothing");
        return nullptr;
    }
    entry.asset = std::move(asset);
    // Kept with the asset, because the catalogue may later hold another kind under this key.
    entry.assetKind = factory.kind;
    return entry.asset.get();
}

void StreamingSystem::RunSceneStage() {
    // Taken out of scenes_ before any callback runs, as callbacks may start or release scene
    // loads.
    std::vector<std::shared_ptr<LoadState>> ready;
    for (auto it = scenes_.begin(); it != scenes_.end();) {
        LoadState& state = **it;
        // A load held back from activation is ready at 0.9 and waits there for Activate().
        if (state.scene.IsDone() || (!state.activate && state.scene.Progress() >= 0.9f)) {
            ready.push_back(*it);
            it = scenes_.erase(it);
        } else {
            state.progress = state.scene.Progress();
            ++it;
        }
    }
    for (auto& state : ready) {
        // A callback of an earlier scene has released this one.
        if (state->done) continue;
        if (state->scene.Failed())
            Fail(*state, "Streaming: the scene of '" + state->key + "' failed to load");
        else
            Finish(*state, LoadStatus::Succeeded);
    }
}

void StreamingSystem::Fail(LoadState& state, const std::string& message) {
    Log::Error(message);
    // Given back before the callbacks run, so they see the count without this load. Does nothing
    // for a load that never took a reference.
    DropReference(state);
    Finish(state, LoadStatus::Failed);
}

// The state is complete before the first callback, so a handle read there gives its final status,
// and OnDone called there runs at once. Moving the callbacks out of the state means they run only
// once and may not keep the state alive afterwards.
void StreamingSystem::Finish(LoadState& state, LoadStatus status) {
    state.done = true;
    state.status = status;
    state.progress = 1;
    auto callbacks = std::exchange(state.callbacks, {});
    // One failing callback must not keep the others, or the rest of the frame, from running.
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void StreamingSystem::DropReference(LoadState& state) {
    // The flag lets each load give back its reference once, however many paths lead here.
    if (!state.holdsReference) return;
    state.holdsReference = false;
    const auto it = keys_.find(state.key);
    // With two loads of a key, the first release leaves 1 and keeps the asset; the second leaves 0
    // and unloads it.
    if (it == keys_.end() || --it->second.references > 0) return;
    it->second.references = 0;
    // Unloaded: every reference to the asset reads empty from here on.
    auto unloaded = std::move(it->second.asset);
    unloaded.reset();
}

// A detached test load is refused too: its owner is 0, and serials start at 1.
bool StreamingSystem::IsMine(const std::shared_ptr<LoadState>& state, const char* what) const {
    if (!state) {
        Log::Error(std::string("Streaming: ") + what + " was given an empty handle");
        return false;
    }
    if (state->owner != serial_) {
        Log::Error("Streaming: the handle of '" + state->key + "' belongs to an earlier run");
        return false;
    }
    return true;
}

// Ends a load at any stage: it leaves every list, a copy is destroyed, the reference goes back,
// and a load still under way completes as failed. One that is already done keeps its status. A
// scene is not unloaded here; UnloadScene asks Scenes for that first.
void StreamingSystem::Release(const std::shared_ptr<LoadState>& shared) {
    if (!IsMine(shared, "Release")) return;
    LoadState& state = *shared;
    if (state.released) {
        Log::Error("Streaming: the handle of '" + state.key + "' was already released");
        return;
    }
    // Set before anything else, so a callback run by Finish that releases the handle again is
    // refused.
    state.released = true;
    std::erase(pending_, shared);
    std::erase(scenes_, shared);
    std::erase(copies_, shared);
    if (state.purpose == Purpose::Copy)
        if (Object* copy = state.result.get()) World::Destroy(static_cast<GameObject*>(copy));
    DropReference(state);
    if (!state.done) Finish(state, LoadStatus::Failed);
}

bool StreamingSystem::ReleaseCopy(GameObject* copy) {
    // A destroyed copy still in the list has an empty result, which a null argument would match.
    if (!copy) return false;
    for (const auto& state : copies_)
        if (state->result.get() == copy) {
            const auto keep = state;  // Release takes it out of the list
            Release(keep);
            return true;
        }
    return false;
}

Operation StreamingSystem::UnloadScene(const std::shared_ptr<LoadState>& state) {
    Operation operation;
    if (!IsMine(state, "UnloadScene")) {
        operation.Fail();
        return operation;
    }
    if (state->purpose != Purpose::Scene || state->released) {
        Log::Error("Streaming: UnloadScene was given the handle of '" + state->key +
                   (state->released ? "', which was already released" : "', which is not a scene load"));
        operation.Fail();
        return operation;
    }
    // Read before Release. There is no scene if the load failed or is not complete, or if the
    // scene is not active or already unloaded.
    Scene* scene = state->status == LoadStatus::Succeeded ? state->scene.scene() : nullptr;
    if (scene) {
        operation = Scenes::UnloadAsync(scene->name());
    } else {
        Log::Error("Streaming: the scene of '" + state->key + "' is not loaded");
        operation.Fail();
    }
    // The reference goes back even when there was no scene to unload.
    Release(state);
    return operation;
}

// Negative values count as 0. Loads already asked for keep the frame they were due in.
void StreamingSystem::SetLatency(int frames) { latency_ = std::max(0, frames); }

// Loads of the key that are past their due frame complete in the next asynchronous stage. A key
// that is not held is ignored.
void StreamingSystem::ReleaseHeld(std::string_view key) {
    if (const auto it = held_.find(key); it != held_.end()) held_.erase(it);
}

int StreamingSystem::LiveReferenceCount(std::string_view key) const {
    // Looked up without inserting, so asking about an unused key leaves no entry behind.
    const auto it = keys_.find(key);
    return it == keys_.end() ? 0 : it->second.references;
}

int StreamingSystem::LoadCount(std::string_view key) const {
    const auto it = keys_.find(key);
    return it == keys_.end() ? 0 : it->second.requests;
}

}  // namespace engine
