#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Operation.h"
#include "engine/Scenes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"

namespace engine {

// Loading assets, copies and scenes by catalogue key (see AssetCatalogue), in the current run.
//
// Every load completes in the asynchronous stage of a later frame. An unknown key or a key of another kind fails:
// result none and an error naming the key. Each load takes one reference to its key's asset, and loads of one key
// share one asset; Release gives the reference back, and at none left the asset is unloaded, so references to it
// read empty.
class Streaming {
public:
    template <class T>
    static LoadHandle<T> Load(std::string_view key) {
        static_assert(std::is_base_of_v<Object, T> && !std::is_same_v<T, GameObject>,
                      "load assets with Load, copies with Instantiate");
        return LoadHandle<T>(StartLoad(key, typeid(T)));
    }

    // A copy of the template of `key` (see BuiltIn::Instantiate for pose and parent), made when the load
    // completes. The copy holds the reference: ReleaseCopy (or Release of this handle) destroys it and gives it
    // back. A copy destroyed some other way gives its reference back in the next frame.
    static LoadHandle<GameObject> Instantiate(std::string_view key, GameObject* parent = nullptr);
    static LoadHandle<GameObject> Instantiate(std::string_view key, Vector3 position, Quaternion rotation,
                                              GameObject* parent = nullptr);

    // Gives the handle's reference back (a load still under way fails). A second release logs an error and
    // does nothing.
    template <class T>
    static void Release(const LoadHandle<T>& handle) {
        ReleaseState(handle.state_);
    }
    // Destroys a copy made by Instantiate and gives its reference back; false for any other object.
    static bool ReleaseCopy(GameObject* copy);

    // A scene by key, loaded through Scenes (whose latency applies). The handle completes once the scene is
    // active, or, with activation held back, once it is ready; its result activates it then. The priority has
    // no effect here.
    static LoadHandle<SceneInstance> LoadScene(std::string_view key, LoadSceneMode mode = LoadSceneMode::Single,
                                               bool activate = true, int priority = 100);
    // Unloads the scene of a completed scene load and releases the handle.
    static Operation UnloadScene(const LoadHandle<SceneInstance>& handle);

    struct Test {
        // Frames from a load to its completion (default 1; 0 completes in this frame's asynchronous stage when
        // asked before it).
        static void SetLatency(int frames);
        // Loads of the key fail from now on, in this run.
        static void FailKey(std::string_view key);
        // Loads of the key stay under way until their hold is released.
        static void HoldKey(std::string_view key);
        static void ReleaseHeld(std::string_view key);
        static void ReleaseHeld();
        // References now held to the key's asset (loads under way included).
        static int LiveReferenceCount(std::string_view key);
        // Loads, copies and scene loads asked for by key in this run, whatever their outcome.
        static int LoadCount(std::string_view key);
        // A handle of a load that belongs to no streaming system: it stays under way, at the progress the
        // test gives it, until the test finishes it. For screens that read a load's progress.
        template <class T>
        static LoadHandle<T> DetachedLoad(float progress = 0) {
            auto state = std::make_shared<detail::LoadState>();
            state->progress = progress;
            return LoadHandle<T>(std::move(state));
        }
        template <class T>
        static void SetProgress(const LoadHandle<T>& handle, float progress) {
            if (handle.state_) handle.state_->progress = progress;
        }
        template <class T>
        static void Finish(const LoadHandle<T>& handle) {
            if (!handle.state_) return;
            handle.state_->progress = 1;
            handle.state_->done = true;
        }
    };

private:
    static std::shared_ptr<detail::LoadState> StartLoad(std::string_view key, const std::type_info& kind);
    static void ReleaseState(const std::shared_ptr<detail::LoadState>& state);
};

}  // namespace engine
