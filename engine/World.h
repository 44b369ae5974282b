#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/detail/FrameCalls.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Runtime;

// Everything that exists: the loaded scenes, the persistent set of objects kept across loads, the frame
// lists of components, and the queue of deferred destroys. One per runtime; reached through the statics.
class World {
public:
    explicit World(Runtime& runtime);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // The first (earliest-created) component of type T in the loaded scenes and the persistent set; active
    // objects only unless asked.
    template <class T>
    static T* FindFirst(bool includeInactive = false) {
        return static_cast<T*>(Current().FindFirstMatching(typeid(T), &Matches<T>, includeInactive));
    }
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        for (Component* c : Current().FindAllMatching(typeid(T), &Matches<T>, includeInactive))
            found.push_back(static_cast<T*>(c));
        return found;
    }
    static GameObject* FindTagged(std::string_view tag);
    static std::vector<GameObject*> FindAllTagged(std::string_view tag);
    static GameObject* FindNamed(std::string_view name);

    // Moves a root object into the persistent set, which survives every single-mode scene load.
    static void KeepAcrossLoads(GameObject* root);

    // Deferred to the end of the frame; with a delay, after that many game seconds.
    static void Destroy(GameObject* object, double delaySeconds = 0);
    static void Destroy(Component* component);
    // Within the call.
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);

    // Scenes.
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene& PersistentScene() const { return *persistent_; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    // Where new root objects go: the scene being built, else the active scene.
    Scene* CreationScene() const;

    // A new scene, not yet live; objects made during `build` go into it.
    Scene* BeginScene(std::string name, int index);
    void EndScene(Scene* scene);
    void MakeLive(Scene* scene);
    void Unload(Scene* scene);
    // A scratch scene that is never live: objects built into it (a template's tree) get no creation calls
    // until they are moved into a live scene or under a live parent. EndStaging destroys what is left in it.
    Scene* BeginStaging();
    void EndStaging(Scene* staging);
    // A scene that is never live and lasts until the world ends: the templates' prototypes, trees kept for
    // inspection that get no calls. Finds never see it.
    Scene& PrototypeScene();
    // Moves a root object to the root level of another scene.
    void MoveRootToScene(GameObject* root, Scene* target);
    // Destroys every object of every scene but the persistent set.
    void UnloadAllButPersistent();

    // Frame stages, called by the runtime.
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunAfterFrame();
    void ProcessDestroys();
    void RunAppQuit();
    void DestroyEverything();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);

    std::int64_t FrameCount() const;
    std::size_t LiveComponentCount() const;

    // Used by GameObject and Component.
    void Register(Component* component);
    void ScheduleStart(Component* component);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);

private:
    static bool Before(const Component* a, const Component* b);
    void RunRecurring(const std::vector<detail::FrameListEntry>& list);
    template <class T>
    static bool Matches(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }
    Component* FindFirstMatching(const std::type_info& type, bool (*matches)(Component*), bool includeInactive);
    std::vector<Component*> FindAllMatching(const std::type_info& type, bool (*matches)(Component*),
                                            bool includeInactive);
    const std::vector<Component*>& MatchesOf(const std::type_info& type, bool (*matches)(Component*));
    void StartComponent(Component* c);
    void DestroyTree(GameObject* object);
    void DestroyLone(Component* component);
    void Compact();
    void VisitObjects(const std::function<void(GameObject*)>& visit) const;

    Runtime& runtime_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentOwner_;
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    std::vector<Scene*> building_;
    std::vector<std::unique_ptr<Scene>> staging_;
    std::unique_ptr<Scene> prototypes_;

    std::uint64_t nextSeq_ = 1;
    std::vector<Component*> all_;  // creation order
    std::vector<detail::FrameListEntry> frameList_;
    std::vector<detail::FrameListEntry> physicsList_;
    std::vector<detail::FrameListEntry> afterFrameList_;
    std::vector<Component*> pendingStart_;

    struct DestroyRequest {
        Ref<GameObject> object;
        Ref<Component> component;
    };
    std::vector<DestroyRequest> destroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double dueGameTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    // Freed objects wait here until the frame lists no longer point at them.
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<Scene>> sceneGraveyard_;
    bool needsCompaction_ = false;

    struct FindCache {
        std::size_t scanned = 0;
        std::uint64_t generation = 0;
        std::vector<Component*> matches;
    };
    std::unordered_map<std::type_index, FindCache> findCaches_;
    std::uint64_t removalGeneration_ = 1;
};

}  // namespace engine
