#pragma once

#include <utility>
#include <vector>

#include "engine/CopyMap.h"

namespace engine {

class Component;
class GameObject;

// Copies a tree of objects into the scene being built (a staging scene, so nothing of it goes live while it is
// half wired): names, tags, layers, own active flags, child order, and every component through its type's copy
// operation, with references into the tree remapped to the copies. A component whose type cannot be copied
// fails the whole copy with an error naming the type; what was made so far stays in the scene being built,
// for its owner to throw away.
class TreeCopier {
public:
    // The copy's root, or none after an error.
    static GameObject* Copy(const GameObject& source);

private:
    GameObject* CopyObject(const GameObject& source, GameObject* parent);
    void CopyFields();

    CopyMap map_;
    std::vector<std::pair<const Component*, Component*>> components_;  // original and copy, in walk order
};

}  // namespace engine
