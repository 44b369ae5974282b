#pragma once

#include <type_traits>
#include <unordered_map>

#include "engine/Object.h"

namespace engine {

// While a tree of objects is copied: every original of the tree (its objects and their components) and its
// copy. A reference that points into the tree is turned into one to the copy; one that points outside keeps
// its target, so the parts of a copy refer to each other and still to the same world around them.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    // The copy of an original of the tree; none for anything outside it.
    Object* CopyOf(const Object* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? nullptr : found->second;
    }

    // What a reference to `target` becomes in the copy. The copy is of the original's own type, so the cast
    // holds.
    template <class T>
        requires std::is_base_of_v<Object, T>
    T* Remap(T* target) const {
        if (!target) return nullptr;
        if (Object* copy = CopyOf(target)) return static_cast<T*>(copy);
        return target;
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
