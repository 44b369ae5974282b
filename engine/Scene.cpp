/*
 * Creates a scene's root objects, which the scene owns through roots_, and lists those not yet
 * destroyed.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int index, bool persistent)
    : Object(std::move(name)), index_(index), persistent_(persistent) {}

Scene::~Scene() = default;

GameObject* Scene::CreateRoot(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
    GameObject* object = owned.get();
    roots_.push_back(std::move(owned));
    object->RefreshActive();
    return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    // A destroyed root can still sit in roots_, so this list may be shorter than RootCount().
    for (const auto& r : roots_)
        if (!r->IsDestroyed()) roots.push_back(r.get());
    return roots;
}

}  // namespace engine
