#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;

// A template of a tree of objects: a builder that creates a root (with GameObject::Create), its children and
// components, wires the references inside the tree and returns the root. Copies are made with
// BuiltIn::Instantiate; the builder never runs on its own, so its objects never go live half-wired. Its name
// is the last part of its path.
class Template final : public Object {
public:
    using Builder = std::function<GameObject*()>;

    Template(std::string path, Builder builder);

    const std::string& path() const { return path_; }

private:
    friend class BuiltIn;

    std::string path_;
    Builder builder_;
};

}  // namespace engine
