/*
 * Builds a game object with a box collider that acts as a trigger, for scene code to place and
 * size.
 */
#include "content/scenes/SceneTriggers.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace content {

engine::GameObject* Trigger(engine::GameObject* parent, std::string name, engine::Vector3 position,
                            engine::Vector3 size, std::string tag) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->transform().setPosition(position);
    // With an empty tag the object keeps the tag that Create gave it.
    if (!tag.empty()) object->setTag(std::move(tag));
    auto* box = object->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = size;
    return object;
}

}  // namespace content
