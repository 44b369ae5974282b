#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/detail/BlockPool.h"
#include "engine/detail/FrameCalls.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;
class World;

namespace detail {
// Set while a component is being constructed, so its constructor already knows its object.
GameObject*& ConstructingObject();

template <class T>
constexpr std::uint32_t HookMaskOf();
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}
}  // namespace detail

// An object of the world: a named node of the scene tree with a transform and components. A GameObject
// owns its components and its children; a Scene owns its root objects. Destroying is deferred to the end
// of the frame (see World).
class GameObject final : public Object {
public:
    // A new object under `parent`, or a root of the scene being built (or else of the active scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    static void* operator new(std::size_t size) {
        return detail::BlockPool::Allocate(size, detail::BlockPool::Arena::Objects);
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::BlockPool::Free(block, size, detail::BlockPool::Arena::Objects);
    }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene* scene() const { return scene_; }
    Transform& transform() const { return *transform_; }

    GameObject* parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const { return children_.at(index).get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // A direct child by name, or a path of names "a/b".
    GameObject* ChildNamed(std::string_view path) const;
    bool IsUnder(const GameObject& ancestor) const;
    GameObject& root();
    // Moves this object under `parent` (none: a root of its scene). The world pose is kept unless asked not to.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Moves on whenever any object changes parent or place among its siblings, so a system that keeps the tree
    // order (the UI's hit testing) knows when to read it again.
    static std::uint64_t HierarchyStamp() { return hierarchyStamp_; }

    template <class T, class... A>
    T* Add(A&&... args);
    // Get-or-add.
    template <class T>
    T* Require() {
        if (T* existing = Get<T>()) return existing;
        return Add<T>();
    }
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // Self, then descendants in pre-order.
    template <class T>
    T* FindBelow(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllBelow(bool includeInactive = false) const;
    // Self, then ancestors.
    template <class T>
    T* FindAbove() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component, std::uint32_t hooks, const detail::RecurringCalls* calls,
                      int executionOrder);
    void RefreshActive();
    void ActivateTree();
    void DeactivateTree();
    void SetSceneRecursive(Scene* scene);
    void MarkDead() { MarkDestroyed(); }

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    static inline std::uint64_t hierarchyStamp_ = 0;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

namespace detail {
template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) mask |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>) mask |= kHookAfterFrame;
    return mask;
}

// The recurring calls of exactly type T (Add<T> makes exactly a T), called by their qualified names so that
// they bind without a virtual call and the compiler may inline them into the loop over a stretch of the type.
template <class T>
struct CallsOf {
    template <void (*Call)(T&)>
    static std::size_t Run(const std::vector<FrameListEntry>& list, std::size_t i, std::int64_t frame) {
        // The list is read afresh each turn: a call may add components (they join the lists at a later start).
        for (; i < list.size() && list[i].run == &Run<Call>; ++i) {
            Component* c = list[i].component;
            if (c->callableFrom_ > frame) continue;
            try {
                Call(*static_cast<T*>(c));
            } catch (...) {
                ReportHookFailure(c);
            }
        }
        return i;
    }
    static void Frame(T& t) { t.T::OnFrame(); }
    static void PhysicsStep(T& t) { t.T::OnPhysicsStep(); }
    static void AfterFrame(T& t) { t.T::OnAfterFrame(); }
    static constexpr RecurringCalls kCalls{&Run<&Frame>, &Run<&PhysicsStep>, &Run<&AfterFrame>};
};
}  // namespace detail

template <class T, class... A>
T* GameObject::Add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added to a GameObject");
    GameObject*& constructing = detail::ConstructingObject();
    GameObject* previous = constructing;
    constructing = this;
    std::unique_ptr<T> component;
    try {
        component = std::make_unique<T>(std::forward<A>(args)...);
    } catch (...) {
        constructing = previous;
        throw;
    }
    constructing = previous;
    T* raw = component.get();
    Attach(std::move(component), detail::HookMaskOf<T>(), &detail::CallsOf<T>::kCalls, detail::ExecutionOrderOf<T>());
    return raw;
}

template <class T>
T* GameObject::Get() const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::FindBelow(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* self = Get<T>()) return self;
    for (const auto& child : children_)
        if (T* t = child->FindBelow<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindAllBelow(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* t : GetAll<T>()) found.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->FindAllBelow<T>(includeInactive)) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::FindAbove() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->Get<T>()) return t;
    return nullptr;
}

}  // namespace engine
