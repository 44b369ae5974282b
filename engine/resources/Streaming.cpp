/*
 * Passes the static streaming calls on to the StreamingSystem of the current run and wraps the
 * load states it returns in typed handles. The system does the work and keeps the counts, so
 * nothing is stored here and a run must exist when a call is made.
 */
#include "engine/resources/Streaming.h"

#include "engine/Runtime.h"
#include "engine/resources/StreamingSystem.h"

namespace engine {
namespace {
// Looked up on every call rather than kept, since each run has its own system.
StreamingSystem& System() { return Runtime::Current().System<StreamingSystem>(); }
}  // namespace

std::shared_ptr<detail::LoadState> Streaming::StartLoad(std::string_view key, const std::type_info& kind) {
    return System().Load(key, kind);
}

LoadHandle<GameObject> Streaming::Instantiate(std::string_view key, GameObject* parent) {
    // Null pointers for the pose mean that the template's own pose is kept.
    return LoadHandle<GameObject>(System().Instantiate(key, nullptr, nullptr, parent));
}

LoadHandle<GameObject> Streaming::Instantiate(std::string_view key, Vector3 position, Quaternion rotation,
                                              GameObject* parent) {
    // The pointers are to this call's own parameters; the system copies both values into the load
    // state before it returns.
    return LoadHandle<GameObject>(System().Instantiate(key, &position, &rotation, parent));
}

void Streaming::ReleaseState(const std::shared_ptr<detail::LoadState>& state) { System().Release(state); }

bool Streaming::ReleaseCopy(GameObject* copy) { return System().ReleaseCopy(copy); }

LoadHandle<SceneInstance> Streaming::LoadScene(std::string_view key, LoadSceneMode mode, bool activate,
                                               int /*priority*/) {
    return LoadHandle<SceneInstance>(System().LoadScene(key, mode, activate));
}

Operation Streaming::UnloadScene(const LoadHandle<SceneInstance>& handle) {
    return System().UnloadScene(handle.state_);
}

void Streaming::Test::SetLatency(int frames) { System().SetLatency(frames); }
void Streaming::Test::FailKey(std::string_view key) { System().FailKey(key); }
void Streaming::Test::HoldKey(std::string_view key) { System().HoldKey(key); }
void Streaming::Test::ReleaseHeld(std::string_view key) { System().ReleaseHeld(key); }
void Streaming::Test::ReleaseHeld() { System().ReleaseHeld(); }
int Streaming::Test::LiveReferenceCount(std::string_view key) { return System().LiveReferenceCount(key); }
int Streaming::Test::LoadCount(std::string_view key) { return System().LoadCount(key); }

}  // namespace engine
