#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Scene;

// A template of a tree of objects: a builder that creates a root (with GameObject::Create), its children and
// components, wires the references inside the tree and returns the root. Copies are made with
// BuiltIn::Instantiate; the builder never runs on its own, so its objects never go live half-wired. Its name
// is the last part of its path.
class Template final : public Object {
public:
    using Builder = std::function<GameObject*()>;

    Template(std::string path, Builder builder);

    const std::string& path() const { return path_; }

    // The template's tree for inspection, built on the first call of a run and the same tree on every later
    // one. It is never live (it sits in a scene no find sees and gets no calls, whatever its active flags say)
    // and is destroyed with the runtime. It is read-only: change a copy (BuiltIn::Instantiate) instead. None,
    // with an error, if the builder fails; a later call tries again.
    const GameObject* Prototype() const;

private:
    friend class BuiltIn;

    // Runs the builder into `staging`, the scene being built. The root it built, or none after an error that
    // starts with `caller`; what the builder made stays in `staging` for its owner to throw away.
    GameObject* Build(const Scene& staging, std::string_view caller) const;

    std::string path_;
    Builder builder_;
    mutable Ref<GameObject> prototype_;
};

}  // namespace engine
