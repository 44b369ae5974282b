#include "engine/resources/BuiltIn.h"

#include <cstdint>
#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/TreeCopier.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Registered {
    AssetFactory factory;
    std::uint64_t version = 0;  // tells a replaced registration from the one an asset was made by
};

std::map<std::string, Registered, std::less<>>& Registry() {
    static std::map<std::string, Registered, std::less<>> registry;
    return registry;
}

std::uint64_t nextVersion = 1;

// The assets made in one run, by path.
class BuiltInAssets {
public:
    explicit BuiltInAssets(Runtime&) {}
    struct Loaded {
        std::uint64_t version = 0;
        std::unique_ptr<Object> asset;
    };
    std::map<std::string, Loaded, std::less<>> loaded;
};

}  // namespace

void BuiltIn::Add(std::string path, AssetFactory factory) {
    if (path.empty() || !factory.make) {
        Log::Error("BuiltIn: a resource needs a path and a factory ('" + path + "')");
        return;
    }
    Registry().insert_or_assign(std::move(path), Registered{std::move(factory), nextVersion++});
}

void BuiltIn::RegisterTemplate(std::string path, Template::Builder builder) {
    std::string name = path;
    Register<Template>(std::move(path), [name = std::move(name), builder = std::move(builder)] {
        return std::make_unique<Template>(name, builder);
    });
}

Object* BuiltIn::Find(std::string_view path, const std::type_info& kind) {
    const auto& registry = Registry();
    const auto entry = registry.find(path);
    if (entry == registry.end() || !entry->second.factory.IsKind(kind)) return nullptr;

    auto& loaded = Runtime::Current().System<BuiltInAssets>().loaded;
    const std::uint64_t version = entry->second.version;
    if (auto it = loaded.find(path); it != loaded.end() && it->second.version == version)
        return it->second.asset.get();
    // Copied: a factory may load other resources, and may even register some.
    const AssetFactory factory = entry->second.factory;
    std::unique_ptr<Object> asset;
    try {
        asset = factory.make();
    } catch (...) {
        Log::Error("BuiltIn: making '" + std::string(path) + "' failed: " + Log::Describe(std::current_exception()));
        return nullptr;
    }
    if (!asset) {
        Log::Error("BuiltIn: the factory of '" + std::string(path) + "' made nothing");
        return nullptr;
    }
    Object* raw = asset.get();
    // An asset made by a replaced registration goes now; references to it read empty.
    loaded.insert_or_assign(std::string(path), BuiltInAssets::Loaded{version, std::move(asset)});
    return raw;
}

std::vector<Ref<Template>> BuiltIn::LoadFolder(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> paths;
    const auto& registry = Registry();
    for (auto it = registry.lower_bound(prefix); it != registry.end() && it->first.starts_with(prefix); ++it) {
        const std::string_view rest = std::string_view(it->first).substr(prefix.size());
        if (!rest.empty() && rest.find('/') == std::string_view::npos && it->second.factory.IsKind(typeid(Template)))
            paths.push_back(it->first);
    }
    std::vector<Ref<Template>> templates;
    for (const auto& path : paths)
        if (auto found = Load<Template>(path)) templates.push_back(found);
    return templates;
}

GameObject* BuiltIn::Instantiate(const Ref<Template>& source, GameObject* parent) {
    return Copy(source.get(), nullptr, parent);
}

GameObject* BuiltIn::Instantiate(const Ref<Template>& source, Vector3 position, Quaternion rotation,
                                 GameObject* parent) {
    const Pose pose{position, rotation};
    return Copy(source.get(), &pose, parent);
}

GameObject* BuiltIn::Instantiate(const GameObject* source, GameObject* parent, bool keepWorldPose) {
    return Copy(source, nullptr, parent, keepWorldPose);
}

GameObject* BuiltIn::Instantiate(const GameObject* source, Vector3 position, Quaternion rotation,
                                 GameObject* parent) {
    const Pose pose{position, rotation};
    return Copy(source, &pose, parent, false);
}

GameObject* BuiltIn::Copy(const Template* source, const Pose* pose, GameObject* parent) {
    if (!source) {
        Log::Error("Instantiate: the template is none");
        return nullptr;
    }
    World& world = World::Current();
    // Chosen before staging opens, so a copy made while a scene is being built goes into that scene.
    Scene* target = world.CreationScene();
    Scene* staging = world.BeginStaging();
    GameObject* root = source->Build(*staging, "Instantiate");
    if (!root) {
        world.EndStaging(staging);
        return nullptr;
    }
    return GoLive(root, staging, target, pose, parent, /*keepWorldPose=*/false);
}

GameObject* BuiltIn::Copy(const GameObject* source, const Pose* pose, GameObject* parent, bool keepWorldPose) {
    if (!source || source->IsDestroyed()) {
        Log::Error("Instantiate: the object is none");
        return nullptr;
    }
    World& world = World::Current();
    Scene* target = world.CreationScene();
    Scene* staging = world.BeginStaging();
    GameObject* root = TreeCopier::Copy(*source);
    if (!root) {
        world.EndStaging(staging);
        return nullptr;
    }
    // The copy's root has the source's local pose and no parent yet, so local is world here.
    const Transform& from = source->transform();
    Transform& to = root->transform();
    if (!parent || keepWorldPose) to.SetPositionAndRotation(from.position(), from.rotation());
    if (parent && keepWorldPose) to.setLocalScale(from.lossyScale());
    return GoLive(root, staging, target, pose, parent, keepWorldPose);
}

GameObject* BuiltIn::GoLive(GameObject* root, Scene* staging, Scene* target, const Pose* pose, GameObject* parent,
                            bool keepWorldPose) {
    World& world = World::Current();
    // The tree is kept inactive while it moves out, and the staging scene closed, before any creation call
    // runs: objects those calls create must land in the real scene, not in the scratch one.
    const bool active = root->activeSelf();
    root->SetActive(false);
    if (parent)
        root->SetParent(parent, keepWorldPose);
    else
        world.MoveRootToScene(root, target);
    // After parenting, so the local scale stays the source's whatever the parent's scale.
    if (pose) root->transform().SetPositionAndRotation(pose->position, pose->rotation);
    world.EndStaging(staging);
    root->SetActive(active);
    return root;
}

}  // namespace engine
