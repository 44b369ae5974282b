/*
 * Owns the scenes and drives components from registration to release. A registered component
 * enters all_; ScheduleStart queues it, RunStarts starts it and enters it in the ordered frame
 * lists, and the frame stages call it from there. Destroy requests wait in a queue until
 * ProcessDestroys runs the disable and destroy calls, marks the victims dead and moves them to
 * graveyards. Compact frees them after purging the lists, so raw pointers held there stay valid in
 * between. Hooks may create or destroy objects while a loop runs, which is why many loops use
 * indices, copies or swapped-out batches.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Lies beyond any frame number the counter reaches, so a component with this in callableFrom_
// never comes due.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// A failing hook is logged and the frame goes on, as the game expects of its engine.
template <class Fn>
void Guarded(Component* c, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Log::Exception(c->gameObject().name() + ": " + Log::Describe(std::current_exception()));
    }
}

}  // namespace

// Has to be called from inside a catch block, as std::current_exception() is null elsewhere.
void detail::ReportHookFailure(Component* c) {
    Log::Exception(c->gameObject().name() + ": " + Log::Describe(std::current_exception()));
}

// Lower executionOrder first, then the older component. Sequence numbers are unique, so two
// different registered components never tie and the order is the same on each run of a list.
bool World::Before(const Component* a, const Component* b) {
    return a->state_->executionOrder != b->state_->executionOrder ? a->state_->executionOrder < b->state_->executionOrder
                                                    : a->state_->creationSeq < b->state_->creationSeq;
}

World::World(Runtime& runtime) : runtime_(runtime) {
    // The persistent scene is held outside scenes_, so UnloadAllButPersistent does not reach it.
    persistentOwner_ = std::unique_ptr<Scene>(new Scene("KeptAcrossLoads", -1, true));
    persistent_ = persistentOwner_.get();
    persistent_->live_ = true;
    // The world always has an active scene, as a freshly started game does before its first load.
    auto untitled = std::unique_ptr<Scene>(new Scene("Untitled", -1, false));
    untitled->live_ = true;
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
}

// Also fine after an earlier DestroyEverything: the scene lists are then empty, and persistent_
// itself lives until the members are destroyed.
World::~World() { DestroyEverything(); }

World& World::Current() { return Runtime::Current().world(); }

std::int64_t World::FrameCount() const { return runtime_.TimeData().frameCount; }

// Destroyed components stay in all_ until Compact, so the size of all_ would count too many.
std::size_t World::LiveComponentCount() const {
    return static_cast<std::size_t>(
        std::count_if(all_.begin(), all_.end(), [](const Component* c) { return !c->IsDestroyed(); }));
}

// ---- registration and start ----

void World::Register(Component* component) {
    // Numbers only grow and are not reused. Appending here keeps all_ in creation order, which is
    // what makes FindFirst return the earliest match.
    component->state_->creationSeq = nextSeq_++;
    all_.push_back(component);
}

void World::ScheduleStart(Component* c) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) return;
    // A component that has already started is still in the frame lists, so being switched on again
    // only sets the frame from which it may be called: enabled in frame 10, it is due from frame
    // 11.
    if (c->state_->started) {
        c->callableFrom_ = FrameCount() + 1;
        return;
    }
    // The flag mirrors a place in the queue, so switching a component off and on before its start
    // does not queue it twice.
    if (c->state_->pendingStart) return;
    c->state_->pendingStart = true;
    pendingStart_.push_back(c);
}

void World::RunStarts() {
    // Swapping the queue out lets start hooks schedule further components without disturbing this
    // loop; those wait for the next RunStarts.
    std::vector<Component*> batch = std::exchange(pendingStart_, {});
    // Starts go by creation order alone; executionOrder counts only in the frame lists.
    std::sort(batch.begin(), batch.end(),
              [](const Component* a, const Component* b) { return a->state_->creationSeq < b->state_->creationSeq; });
    for (Component* c : batch) {
        // An earlier start in this batch may have destroyed the component. Its memory is still
        // there to ask, since only Compact frees it.
        if (c->IsDestroyed() || !c->state_->pendingStart) continue;
        c->state_->pendingStart = false;
        // A component switched off before its start waits; switching it on schedules it again.
        if (!c->isActiveAndEnabled() || c->state_->started) continue;
        StartComponent(c);
    }
}

void World::StartComponent(Component* c) {
    // Set before OnStarted runs, so a hook that switches its own component off and on takes the
    // already-started path in ScheduleStart. If OnStarted throws, the component still counts as
    // started and stays in the lists.
    c->state_->started = true;
    c->callableFrom_ = FrameCount();
    // Keeps the list sorted by Before without sorting it again. With entries (order 0, seq 3) and
    // (order 0, seq 9), a component with order 0 and seq 5 lands between them, and one with order
    // -1 goes to the front.
    auto insert = [c](std::vector<detail::FrameListEntry>& list, detail::FrameRun run) {
        const auto at = std::upper_bound(list.begin(), list.end(), c, [](const Component* a, const auto& entry) {
            return Before(a, entry.component);
        });
        list.insert(at, {c, run});
    };
    const detail::RecurringCalls& calls = *c->state_->calls;
    // A component enters just the lists whose hook bits it has, so those without a recurring hook
    // cost nothing per frame.
    if (c->state_->hooks & kHookFrame) insert(frameList_, calls.frame);
    if (c->state_->hooks & kHookPhysicsStep) insert(physicsList_, calls.physicsStep);
    if (c->state_->hooks & kHookAfterFrame) insert(afterFrameList_, calls.afterFrame);
    Guarded(c, [c] { c->OnStarted(); });
}

// ---- recurring calls ----

// Each stretch of one component type runs in its type's own loop (see detail::CallsOf).
void World::RunRecurring(const std::vector<detail::FrameListEntry>& list) {
    const std::int64_t frame = FrameCount();
    // Each run call handles a stretch beginning at i and returns the index to go on from, so it
    // must return more than i for the loop to end.
    for (std::size_t i = 0; i < list.size();) i = list[i].run(list, i, frame);
}

void World::RunPhysicsStep() { RunRecurring(physicsList_); }
void World::RunFrame() { RunRecurring(frameList_); }
void World::RunAfterFrame() { RunRecurring(afterFrameList_); }

void World::NotifyFocus(bool focused) {
    // By index, because a hook may add components: Register can reallocate all_, which would break
    // iterators. The size is read anew each time, so the added ones are reached as well.
    for (std::size_t i = 0; i < all_.size(); ++i) {
        Component* c = all_[i];
        if (c->state_->created && c->isActiveAndEnabled()) Guarded(c, [c, focused] { c->OnAppFocus(focused); });
    }
}

void World::NotifyPause(bool paused) {
    for (std::size_t i = 0; i < all_.size(); ++i) {
        Component* c = all_[i];
        if (c->state_->created && c->isActiveAndEnabled()) Guarded(c, [c, paused] { c->OnAppPause(paused); });
    }
}

void World::RunAppQuit() {
    for (std::size_t i = 0; i < all_.size(); ++i) {
        Component* c = all_[i];
        // Unlike focus and pause calls, this also reaches components that are inactive or
        // disabled, as long as they were created.
        if (c->state_->created && !c->IsDestroyed()) Guarded(c, [c] { c->OnAppQuit(); });
    }
}

// ---- finds ----

const std::vector<Component*>& World::MatchesOf(const std::type_info& type, bool (*matches)(Component*)) {
    // Each type remembers how far into all_ it has looked, so a repeated find tests only what was
    // added since: with 100 scanned and 103 registered, three tests run. The type is the whole
    // key, so it must always come with the same predicate.
    FindCache& cache = findCaches_[std::type_index(type)];
    // Compact shifts the positions in all_ and frees components, which makes both the scanned
    // count and the cached pointers useless; the cache then starts over.
    if (cache.generation != removalGeneration_) {
        cache = FindCache{};
        cache.generation = removalGeneration_;
    }
    for (; cache.scanned < all_.size(); ++cache.scanned) {
        Component* c = all_[cache.scanned];
        if (matches(c)) cache.matches.push_back(c);
    }
    return cache.matches;
}

namespace {
// The cache holds matches whatever their state, and that state changes without touching the cache,
// so it is checked at each find.
bool Findable(const Component* c, bool includeInactive) {
    if (c->IsDestroyed()) return false;
    const GameObject& o = c->gameObject();
    if (o.IsDestroyed() || !o.scene() || !o.scene()->isLoaded()) return false;
    return includeInactive || o.activeInHierarchy();
}
}  // namespace

Component* World::FindFirstMatching(const std::type_info& type, bool (*matches)(Component*), bool includeInactive) {
    for (Component* c : MatchesOf(type, matches))
        if (Findable(c, includeInactive)) return c;
    return nullptr;
}

std::vector<Component*> World::FindAllMatching(const std::type_info& type, bool (*matches)(Component*),
                                               bool includeInactive) {
    std::vector<Component*> found;
    for (Component* c : MatchesOf(type, matches))
        if (Findable(c, includeInactive)) found.push_back(c);
    return found;
}

// Visits parents before children, scene by scene in load order, with the persistent set last. A
// destroyed object hides its whole subtree, and scenes not yet live are passed over.
void World::VisitObjects(const std::function<void(GameObject*)>& visit) const {
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (o->IsDestroyed()) return;
        visit(o);
        for (const auto& child : o->children()) walk(child.get());
    };
    for (const auto& scene : scenes_)
        if (scene->live_)
            for (const auto& root : scene->roots_) walk(root.get());
    for (const auto& root : persistent_->roots_) walk(root.get());
}

GameObject* World::FindTagged(std::string_view tag) {
    GameObject* found = nullptr;
    Current().VisitObjects([&](GameObject* o) {
        // The walk cannot be stopped early, so the test on found is what keeps the first match. An
        // object in a loaded scene therefore wins over one in the persistent set.
        if (!found && o->activeInHierarchy() && o->CompareTag(tag)) found = o;
    });
    return found;
}

std::vector<GameObject*> World::FindAllTagged(std::string_view tag) {
    std::vector<GameObject*> found;
    Current().VisitObjects([&](GameObject* o) {
        if (o->activeInHierarchy() && o->CompareTag(tag)) found.push_back(o);
    });
    return found;
}

GameObject* World::FindNamed(std::string_view name) {
    GameObject* found = nullptr;
    Current().VisitObjects([&](GameObject* o) {
        if (!found && o->activeInHierarchy() && o->name() == name) found = o;
    });
    return found;
}

// ---- scenes ----

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->name() == name && scene->live_) return scene.get();
    return nullptr;
}

Scene* World::CreationScene() const {
    // Builds can nest, for example a staging scene opened while a scene is being built; the
    // innermost one receives the new objects.
    if (!building_.empty()) return building_.back();
    return active_ ? active_ : persistent_;
}

Scene* World::BeginScene(std::string name, int index) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), index, false)));
    // The pointer stays valid when scenes_ grows, because the vector moves the owning pointers and
    // not the scenes.
    building_.push_back(scenes_.back().get());
    return building_.back();
}

// Removes the scene wherever it stands in the stack, so builds need not end in strict reverse
// order.
void World::EndScene(Scene* scene) { std::erase(building_, scene); }

void World::MakeLive(Scene* scene) {
    if (scene->live_) return;
    scene->live_ = true;
    // Creation and enable calls of the whole scene run now, roots in order, each tree parent first. The roots
    // are taken first: a creation call may move its own root out of the scene (kept across loads), which
    // must not make the loop skip the root after it.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(scene->roots_.size());
    for (auto& root : scene->roots_) roots.emplace_back(root.get());
    // The reference is tested again at its turn, as the calls of an earlier root may have
    // destroyed this one.
    for (auto& root : roots)
        if (root) root->RefreshActive();
}

void World::Unload(Scene* scene) {
    if (!scene || scene == persistent_) return;
    // Destroy calls may add objects to the scene; they go too.
    while (!scene->roots_.empty()) DestroyTree(scene->roots_.front().get());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    scene->live_ = false;
    scene->MarkUnloaded();
    // The scene object outlives the unload until Compact, because dead objects waiting in the
    // graveyard may still point to it.
    sceneGraveyard_.push_back(std::move(*it));
    scenes_.erase(it);
    std::erase(building_, scene);
    // The scene added last takes over. With no scene left there is no active one, and
    // CreationScene falls back to the persistent set.
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
    needsCompaction_ = true;
}

Scene* World::BeginStaging() {
    staging_.push_back(std::unique_ptr<Scene>(new Scene("Staging", -1, false)));
    building_.push_back(staging_.back().get());
    return building_.back();
}

void World::EndStaging(Scene* staging) {
    // Taken off the build stack first, so that objects made by the destroy calls below do not land
    // in the scene being emptied.
    std::erase(building_, staging);
    auto it = std::find_if(staging_.begin(), staging_.end(), [staging](const auto& s) { return s.get() == staging; });
    if (it == staging_.end()) return;
    while (!staging->roots_.empty()) DestroyTree(staging->roots_.front().get());
    staging->MarkUnloaded();
    sceneGraveyard_.push_back(std::move(*it));
    staging_.erase(it);
}

Scene& World::PrototypeScene() {
    if (!prototypes_) prototypes_ = std::unique_ptr<Scene>(new Scene("Prototypes", -1, false));
    return *prototypes_;
}

void World::MoveRootToScene(GameObject* root, Scene* target) {
    // Only roots can move: a child is owned by its parent's list and not by the scene's.
    if (!root || !target || root->parent() || root->scene() == target) return;
    // Bound to the old scene's list before SetSceneRecursive changes what scene() returns.
    auto& roots = root->scene()->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    target->roots_.push_back(std::move(*it));
    roots.erase(it);
    root->SetSceneRecursive(target);
    // Comes after the scene change, because whether the objects are active has to be worked out
    // against the new scene. This is where a staged tree moved into a live scene gets its creation
    // calls.
    root->RefreshActive();
}

void World::UnloadAllButPersistent() {
    while (!scenes_.empty()) Unload(scenes_.front().get());
}

void World::KeepAcrossLoads(GameObject* root) {
    if (!root || root->IsDestroyed()) return;
    if (root->parent()) {
        Log::Warning("KeepAcrossLoads: only a root object can be kept across loads: " + root->name());
        return;
    }
    World& world = Current();
    Scene* from = root->scene();
    if (from == world.persistent_) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    world.persistent_->roots_.push_back(std::move(*it));
    roots.erase(it);
    root->SetSceneRecursive(world.persistent_);
    root->RefreshActive();
}

// ---- destroy ----

void World::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    World& world = Current();
    // A zero or negative delay goes straight to the queue. Otherwise the due time is in game
    // seconds: a delay of 2 asked for at 10.0 is met by the first ProcessDestroys at 12.0 or
    // later.
    if (delaySeconds > 0) {
        world.delayedDestroys_.push_back({Ref<GameObject>(object), Time::gameTime() + delaySeconds});
        return;
    }
    world.RequestDestroy(object);
}

void World::Destroy(Component* component) {
    if (component && !component->IsDestroyed()) Current().RequestDestroy(component);
}

// The hooks run before this returns, but the memory is kept until the next Compact, so a hook
// further up the call stack can still finish on the object.
void World::DestroyNow(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    World& world = Current();
    world.DestroyTree(object);
    world.needsCompaction_ = true;
}

void World::DestroyNow(Component* component) {
    if (!component || component->IsDestroyed()) return;
    World& world = Current();
    world.DestroyLone(component);
    world.needsCompaction_ = true;
}

void World::RequestDestroy(GameObject* object) {
    // The flag keeps repeated requests for one object down to a single queue entry.
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.push_back({Ref<GameObject>(object), {}});
}

void World::RequestDestroy(Component* component) {
    if (component->state_->destroyRequested) return;
    component->state_->destroyRequested = true;
    destroyQueue_.push_back({{}, Ref<Component>(component)});
}

void World::ProcessDestroys() {
    const double now = Time::gameTime();
    for (auto& delayed : delayedDestroys_)
        if (delayed.object && now >= delayed.dueGameTime) RequestDestroy(delayed.object.get());
    // Uses the same time as the loop above, so exactly the entries just requested are dropped,
    // along with those whose object is already gone.
    std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) { return !d.object || now >= d.dueGameTime; });

    // Destroy calls may ask for more destroys; those go in the same frame.
    while (!destroyQueue_.empty()) {
        // Hooks push new requests while the batch runs, which would invalidate iterators into the
        // queue itself. The outer loop repeats until a pass adds none.
        auto batch = std::exchange(destroyQueue_, {});
        for (auto& request : batch) {
            if (GameObject* o = request.object.get()) DestroyTree(o);
            if (Component* c = request.component.get()) DestroyLone(c);
        }
        needsCompaction_ = true;
    }
    if (needsCompaction_) Compact();
}

namespace {
// Lists each parent before its children: A with children B and D, where B has child C, gives A, B,
// C, D. The list is a copy, so hooks that change the hierarchy do not upset the loops over it.
void CollectPreOrder(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (const auto& child : o->children()) CollectPreOrder(child.get(), out);
}
}  // namespace

void World::DestroyTree(GameObject* object) {
    std::vector<GameObject*> tree;
    CollectPreOrder(object, tree);
    // (a) disable calls of the whole tree, parent first.
    if (object->activeInHierarchy()) object->DeactivateTree();
    // A disable call may have moved objects out of the tree (a follow camera leaving the truck it was on) or
    // into it: what goes on is what the tree holds now.
    tree.clear();
    CollectPreOrder(object, tree);
    // (b) destroy calls, parent first, for components that were created. The tree still reads as live.
    for (GameObject* o : tree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->state_->created && !c->IsDestroyed()) Guarded(c, [c] { c->OnDestroyed(); });
        }
    // (c) mark, stop what belongs to it and detach.
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            c->StopAllRoutines();
            c->callableFrom_ = kNever;
            c->MarkDead();
        }
        o->MarkDead();
    }
    if (object->IsDestroyed() && (object->parent() || object->scene())) {
        auto& siblings = object->parent() ? object->parent()->children_ : object->scene()->roots_;
        // Only the top object is detached; its descendants stay owned by it and are freed along
        // with it. The search finds nothing if a hook has already destroyed and detached the
        // object, so it is not buried twice.
        auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
        if (it != siblings.end()) {
            graveyard_.push_back(std::move(*it));
            siblings.erase(it);
        }
    }
    needsCompaction_ = true;
}

void World::DestroyLone(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its object instead");
        // Withdraws the request along with the refusal, so the Transform does not stay marked as
        // about to go.
        c->state_->destroyRequested = false;
        return;
    }
    if (c->state_->enableCalled) {
        // Cleared before the hook runs, so a nested destroy of the same component does not send
        // the disable call again.
        c->state_->enableCalled = false;
        c->callableFrom_ = kNever;
        Guarded(c, [c] { c->OnDisabled(); });
    }
    // The destroy call pairs with creation: a component that was never created, such as one in a
    // staging scene, goes without it.
    if (c->state_->created) Guarded(c, [c] { c->OnDestroyed(); });
    c->StopAllRoutines();
    c->callableFrom_ = kNever;
    c->MarkDead();
    auto& list = c->gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    needsCompaction_ = true;
}

// The order matters: the filters read each component to see whether it is dead, so the lists are
// purged before the graveyards are cleared. The frame stages must not be iterating the lists at
// this point.
void World::Compact() {
    auto dead = [](const Component* c) { return c->IsDestroyed(); };
    std::erase_if(all_, dead);
    auto deadEntry = [](const detail::FrameListEntry& entry) { return entry.component->IsDestroyed(); };
    std::erase_if(frameList_, deadEntry);
    std::erase_if(physicsList_, deadEntry);
    std::erase_if(afterFrameList_, deadEntry);
    std::erase_if(pendingStart_, dead);
    // Tells MatchesOf to drop its caches, which may still point at components about to be freed.
    ++removalGeneration_;
    graveyard_.clear();
    componentGraveyard_.clear();
    sceneGraveyard_.clear();
    needsCompaction_ = false;
}

// Staging and prototype trees go first, then the loaded scenes, then the persistent set, so kept
// objects are still there while scene objects get their destroy calls.
void World::DestroyEverything() {
    while (!staging_.empty()) EndStaging(staging_.front().get());
    if (prototypes_) {
        while (!prototypes_->roots_.empty()) DestroyTree(prototypes_->roots_.front().get());
        prototypes_->MarkUnloaded();
        sceneGraveyard_.push_back(std::move(prototypes_));
    }
    UnloadAllButPersistent();
    while (!persistent_->roots_.empty()) DestroyTree(persistent_->roots_.front().get());
    // Destroy calls may have queued more work; none of it runs any more.
    destroyQueue_.clear();
    delayedDestroys_.clear();
    Compact();
    active_ = nullptr;
}

}  // namespace engine
