#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Operation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// A scene load under way. The scene is built and activated at the end of a frame; with activation held
// back it waits (progress 0.9) until Activate() is called.
class SceneLoad {
public:
    SceneLoad() = default;
    const Operation& operation() const { return operation_; }
    bool IsDone() const { return operation_.IsDone(); }
    bool Failed() const { return operation_.Failed(); }
    float Progress() const { return operation_.Progress(); }
    // The loaded scene once done (none if it failed or was unloaded since).
    Scene* scene() const;
    // Lets a held-back load activate at the end of this frame; the returned operation completes then.
    Operation Activate() const;

private:
    friend class SceneLoader;
    friend class Scenes;
    struct Request;
    std::shared_ptr<Request> request_;
    Operation operation_;
};

// The scenes the game can load, by name and build index, and the loading of them.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    // Content registers each scene once; the build index is the order of registration.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static int IndexOf(std::string_view name);

    // Single-mode load at the end of this frame.
    static void Load(std::string_view name);
    static SceneLoad LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                               bool activate = true);
    static SceneLoad LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Operation UnloadAsync(std::string_view name);

    static bool IsLoaded(std::string_view name);
    static std::vector<Scene*> Loaded();
    static Scene* Active();

    struct Test {
        // How many frames an asynchronous load or unload takes (default 1).
        static void SetSceneLatency(int frames);
    };
};

}  // namespace engine
