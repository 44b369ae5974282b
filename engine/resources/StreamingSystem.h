/*
 * Turns requests for assets, copies and scenes into shared LoadState records, which callers keep
 * and hand back to release or unload. Assets and their counts are filed by key, while the records
 * sit in separate lists for waiting requests, scene loads and copies. The latency, failing and
 * held settings live beside them, so tests steer the same instance that serves the loads.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Operation.h"
#include "engine/Scenes.h"
#include "engine/resources/LoadState.h"

namespace engine {

class GameObject;
class Runtime;

// The streaming state of one run: loaded assets with their reference counts, loads under way, tracked copies
// and the test controls. Reached through Streaming.
class StreamingSystem {
public:
    explicit StreamingSystem(Runtime& runtime);
    ~StreamingSystem();
    // The hook ids and owned assets belong to one instance; a copy would hold the same ids a
    // second time.
    StreamingSystem(const StreamingSystem&) = delete;
    StreamingSystem& operator=(const StreamingSystem&) = delete;

    std::shared_ptr<detail::LoadState> Load(std::string_view key, const std::type_info& kind);
    std::shared_ptr<detail::LoadState> Instantiate(std::string_view key, const Vector3* position,
                                                   const Quaternion* rotation, GameObject* parent);
    std::shared_ptr<detail::LoadState> LoadScene(std::string_view key, LoadSceneMode mode, bool activate);
    void Release(const std::shared_ptr<detail::LoadState>& state);
    bool ReleaseCopy(GameObject* copy);
    Operation UnloadScene(const std::shared_ptr<detail::LoadState>& state);

    void SetLatency(int frames);
    // Adding a key twice changes nothing. Unlike held keys, failing ones have no public call that
    // takes them out again.
    void FailKey(std::string_view key) { failing_.emplace(key); }
    void HoldKey(std::string_view key) { held_.emplace(key); }
    void ReleaseHeld(std::string_view key);
    void ReleaseHeld() { held_.clear(); }
    int LiveReferenceCount(std::string_view key) const;
    int LoadCount(std::string_view key) const;

private:
    using Purpose = detail::LoadState::Purpose;
    // The entry owns its asset, so erasing it or replacing the pointer destroys the object for
    // everyone still holding a raw pointer.
    struct KeyState {
        std::unique_ptr<Object> asset;
        const std::type_info* assetKind = nullptr;
        int references = 0;
        int requests = 0;
    };

    std::shared_ptr<detail::LoadState> Begin(std::string_view key, Purpose purpose, const std::type_info& kind);
    // Why a load of the key cannot succeed, or empty if it can.
    std::string Refusal(const detail::LoadState& state) const;
    void RunAsyncStage();
    void RunSceneStage();
    void Resolve(const std::shared_ptr<detail::LoadState>& state);
    Object* AssetFor(detail::LoadState& state);
    void StartScene(const std::shared_ptr<detail::LoadState>& state);
    void Fail(detail::LoadState& state, const std::string& message);
    void Finish(detail::LoadState& state, LoadStatus status);
    void DropReference(detail::LoadState& state);
    bool IsMine(const std::shared_ptr<detail::LoadState>& state, const char* what) const;

    Runtime& runtime_;
    std::uint64_t serial_;
    int asyncHook_ = 0;
    int sceneHook_ = 0;
    int latency_ = 1;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, KeyState, std::less<>> keys_;
    std::set<std::string, std::less<>> failing_;
    std::set<std::string, std::less<>> held_;
    // Shared ownership keeps a listed record alive even after the caller drops its own pointer.
    std::vector<std::shared_ptr<detail::LoadState>> pending_;  // in request order
    std::vector<std::shared_ptr<detail::LoadState>> scenes_;   // scene loads under way in Scenes
    std::vector<std::shared_ptr<detail::LoadState>> copies_;   // live tracked copies
};

}  // namespace engine
