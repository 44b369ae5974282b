/*
 * Clones an object tree in two passes. CopyObject walks the source depth-first, creating the
 * objects and components and recording each pair in map_; CopyFields then fills the component
 * fields. The split matters because a field may refer to something later in the walk, whose copy
 * exists only once the first pass is done. An exception in either pass ends as a logged error and
 * a null result.
 */
#include "engine/TreeCopier.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

namespace engine {

GameObject* TreeCopier::Copy(const GameObject& source) {
    // A fresh copier for each call keeps map_ and components_ to the pairs of one tree.
    TreeCopier copier;
    try {
        GameObject* root = copier.CopyObject(source, nullptr);
        if (root) copier.CopyFields();
        return root;
    } catch (...) {
        Log::Error("Instantiate: copying '" + source.name() + "' failed: " + Log::Describe(std::current_exception()));
        return nullptr;
    }
}

GameObject* TreeCopier::CopyObject(const GameObject& source, GameObject* parent) {
    GameObject* copy = GameObject::Create(source.name(), parent);
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    copy->SetActive(source.activeSelf());
    map_.Add(source, *copy);
    for (const auto& owned : source.components()) {
        const Component& original = *owned;
        if (original.IsDestroyed()) continue;
        Component* made = original.AddCopyTo(*copy);
        // A type that inherits its base's copy operation without declaring its own would be copied as its base.
        if (!made || typeid(*made) != typeid(original)) {
            Log::Error("Instantiate: " + DemangledName(typeid(original)) + " on '" + source.name() +
                       "' has no copy operation; nothing is copied");
            // Null travels up through each level of the recursion, so Copy skips CopyFields for a
            // partial tree.
            return nullptr;
        }
        made->setEnabled(original.enabled());
        map_.Add(original, *made);
        components_.emplace_back(&original, made);
    }
    for (const auto& child : source.children())
        if (!child->IsDestroyed() && !CopyObject(*child, copy)) return nullptr;
    return copy;
}

void TreeCopier::CopyFields() {
    for (const auto& [original, copy] : components_) original->CopyFieldsTo(*copy, map_);
}

}  // namespace engine
