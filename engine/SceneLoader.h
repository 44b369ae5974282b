/*
 * Queues scene loads and unloads: a request waits in pending_ until ProcessDue finds it due and
 * hands it to Perform. Caller and queue share the request object, so a change made to
 * allowActivation after the call still takes effect.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"

namespace engine {

class Runtime;

struct SceneLoad::Request {
    std::string name;
    int index = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    bool allowActivation = true;
    std::int64_t dueFrame = 0;
    Operation operation;
    // Used by loads only: it completes just before operation, and fails together with it.
    Operation activation;
    Ref<Scene> scene;
};

// The runtime's scene loading: requests become due at the end of a frame, in the order made.
class SceneLoader {
public:
    explicit SceneLoader(Runtime& runtime);
    ~SceneLoader();

    std::shared_ptr<SceneLoad::Request> Request(std::string name, LoadSceneMode mode, bool activate, int latency);
    std::shared_ptr<SceneLoad::Request> RequestUnload(std::string name, int latency);
    int latency = 1;

private:
    void ProcessDue();
    void Perform(SceneLoad::Request& request);

    Runtime& runtime_;
    int hook_ = 0;
    std::vector<std::shared_ptr<SceneLoad::Request>> pending_;
};

}  // namespace engine
