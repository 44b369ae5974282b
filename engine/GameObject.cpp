/*
 * Builds and rearranges the tree in which objects own their components and children, and turns
 * changes of activity into component callbacks. Creating a child, reparenting and SetActive all
 * end in RefreshActive, which compares the stored activity with the object's own switch and its
 * parent's, then walks the subtree. Attach serves components added to an object already active,
 * while ActivateTree catches up on those added before. Both go by the same created and
 * enableCalled flags, so neither repeats a callback the other has made. Links must be in place
 * before RefreshActive, since callbacks run inside it and may change the tree.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

namespace detail {
// One slot per thread, returned by reference so that Add can set it and afterwards restore the
// previous value, which keeps nested Adds correct.
GameObject*& ConstructingObject() {
    static thread_local GameObject* constructing = nullptr;
    return constructing;
}
}  // namespace detail

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {
    // The object is still inactive here, so Attach registers the transform without calling
    // OnCreated; that waits for ActivateTree.
    transform_ = Add<Transform>();
}

GameObject::~GameObject() {
    // Children first, so nothing refers upwards into freed memory while they go.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent) {
        auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), parent->scene_));
        GameObject* object = owned.get();
        object->parent_ = parent;
        object->transform_->parent_ = parent->transform_;
        parent->children_.push_back(std::move(owned));
        object->RefreshActive();
        return object;
    }
    Scene* scene = World::Current().CreationScene();
    return scene->CreateRoot(std::move(name));
}

Component* GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t hooks,
                              const detail::RecurringCalls* calls, int executionOrder) {
    Component* c = component.get();
    c->state_->hooks = hooks;
    c->state_->calls = calls;
    c->state_->executionOrder = executionOrder;
    components_.push_back(std::move(component));
    World::Current().Register(c);
    if (activeInHierarchy_) {
        c->state_->created = true;
        c->OnCreated();
        // Everything is tested again because OnCreated may have disabled or destroyed the
        // component, or switched the object off and on, in which case ActivateTree has already
        // called OnEnabled.
        if (c->state_->enabled && activeInHierarchy_ && !c->IsDestroyed() && !c->state_->enableCalled) {
            c->state_->enableCalled = true;
            c->OnEnabled();
        }
        World::Current().ScheduleStart(c);
    }
    return c;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // A root has no parent to ask, so it follows whether its scene is live.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->live_);
    const bool shouldBe = activeSelf_ && parentActive && !IsDestroyed();
    if (shouldBe == activeInHierarchy_) return;
    if (shouldBe)
        ActivateTree();
    else
        DeactivateTree();
}

void GameObject::ActivateTree() {
    // Set before the loop so that a component added by a callback gets its own callbacks from
    // Attach; the flags then stop the loop from repeating them.
    activeInHierarchy_ = true;
    // By index: a creation or enable call may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_) return;
        Component* c = components_[i].get();
        if (c->IsDestroyed()) continue;
        if (!c->state_->created) {
            c->state_->created = true;
            c->OnCreated();
        }
        if (c->state_->enabled && activeInHierarchy_ && !c->state_->enableCalled && !c->IsDestroyed()) {
            c->state_->enableCalled = true;
            c->OnEnabled();
        }
        World::Current().ScheduleStart(c);
    }
    // The children as they are now: a child's creation or enable call may move a sibling elsewhere (a chassis
    // hung on its joint), which would shift the ones after it past an index. One added meanwhile activates
    // itself, under a parent already active.
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    for (GameObject* child : children) {
        if (!activeInHierarchy_) return;
        if (child->parent_ != this) continue;
        if (child->activeSelf_ && !child->activeInHierarchy_ && !child->IsDestroyed()) child->ActivateTree();
    }
}

void GameObject::DeactivateTree() {
    activeInHierarchy_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->state_->enableCalled) {
            c->state_->enableCalled = false;
            // The recurring calls skip a component whose callableFrom_ lies beyond the current
            // frame, so the largest value keeps it out of them.
            c->callableFrom_ = std::numeric_limits<std::int64_t>::max();
            c->OnDisabled();
        }
        c->StopAllRoutines();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // An inactive child is skipped with its whole subtree, as nothing below an inactive object
        // is active.
        if (child->activeInHierarchy_) child->DeactivateTree();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// For "a/b" the first turn looks for "a" and leaves "b", the second finds no slash and leaves
// nothing. An empty path gives this object itself. Among children of the same name the first live
// one is followed, without going back to try the others.
GameObject* GameObject::ChildNamed(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (!child->IsDestroyed() && child->name() == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// An object counts as under itself, which also makes SetParent refuse an object as its own parent.
bool GameObject::IsUnder(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = SiblingIndex();
    // The list holds at least this object, so the subtraction cannot wrap. The index is the final
    // place: moving A to 2 in A B C D leaves B C D, then gives B C A D.
    index = std::min(index, siblings.size() - 1);
    if (index == from) return;
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    ++hierarchyStamp_;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsUnder(*this)) {
        Log::Error("SetParent: cannot put " + name() + " under its own descendant " + newParent->name());
        return;
    }
    // The world pose has to be read while the old parent is still linked, since it derives from
    // the parent chain.
    const Vector3 worldPosition = transform_->position();
    const Quaternion worldRotation = transform_->rotation();
    const Vector3 worldScale = transform_->lossyScale();

    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out first, so that the erase drops an empty pointer instead of deleting
    // this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    transform_->parent_ = newParent ? newParent->transform_ : nullptr;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        if (newParent->scene_ != scene_) SetSceneRecursive(newParent->scene_);
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    if (keepWorldPose) {
        transform_->setPosition(worldPosition);
        transform_->setRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->transform_->lossyScale() : Vector3::one();
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 becomes 3. An
        // axis on which the parent's scale is 0 gets 0 instead of a division by zero.
        auto safe = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
        transform_->setLocalScale(
            {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y), safe(worldScale.z, parentScale.z)});
    }
    transform_->MarkChanged();
    ++hierarchyStamp_;
    // Comes last, so that callbacks set off by a parent of different activity see the finished
    // links and pose.
    RefreshActive();
}

}  // namespace engine
