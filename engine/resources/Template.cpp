/*
 * Runs a template's builder inside a staging scene, checks the root it returns and keeps one
 * finished tree for inspection. Prototype opens and closes the staging scene around Build, which
 * turns exceptions and bad roots into an error line and a null result.
 */
#include "engine/resources/Template.h"

#include <exception>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
// "ui/menu/Button" gives "Button"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

Template::Template(std::string path, Builder builder)
    : Object(LastPart(path)), path_(std::move(path)), builder_(std::move(builder)) {}

const GameObject* Template::Prototype() const {
    if (prototype_) return prototype_.get();
    World& world = World::Current();
    Scene* staging = world.BeginStaging();
    GameObject* root = Build(*staging, "Prototype");
    // Must come before EndStaging: whatever is still in the staging scene is thrown away with it.
    if (root) world.MoveRootToScene(root, &world.PrototypeScene());
    world.EndStaging(staging);
    prototype_ = Ref<GameObject>(root);
    return root;
}

GameObject* Template::Build(const Scene& staging, std::string_view caller) const {
    GameObject* root = nullptr;
    try {
        if (builder_) root = builder_();
    } catch (...) {
        Log::Error(std::string(caller) + ": the template '" + path_ +
                   "' failed to build: " + Log::Describe(std::current_exception()));
        return nullptr;
    }
    if (!root || root->IsDestroyed() || root->scene() != &staging || root->parent()) {
        Log::Error(std::string(caller) + ": the template '" + path_ + "' did not return the root it built");
        return nullptr;
    }
    return root;
}

}  // namespace engine
