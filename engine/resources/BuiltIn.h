#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/AssetFactory.h"
#include "engine/resources/Template.h"

namespace engine {

class GameObject;
class Scene;

// The built-in resource folder: templates and typed assets by path, registered by content once per process.
// Paths are exact keys of the registry, never file paths: "a/../b" or a trailing "/" simply names nothing.
// Assets are made on their first load in a run and stay loaded until the run ends.
class BuiltIn {
public:
    // `make` returns a std::unique_ptr<T>. A path registered again is replaced (for runs started later).
    template <class T, class F>
    static void Register(std::string path, F make) {
        Add(std::move(path), AssetFactory::Of<T>(std::move(make)));
    }
    static void RegisterTemplate(std::string path, Template::Builder builder);

    // The asset of that path and kind, or none (no such path, or registered as another kind).
    template <class T = Template>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>(static_cast<T*>(Find(path, typeid(T))));
    }
    // The templates directly in the folder ("CashPrefabs/" or "CashPrefabs"), not in folders below it, sorted
    // by path.
    static std::vector<Ref<Template>> LoadFolder(std::string_view folder);

    // A copy of the template: the root goes under `parent`, or to the root of the active scene (of the scene
    // being built, while one is). Without a pose the root keeps the template's own pose (local to the parent);
    // with one, that is its world pose. The copy keeps the template's names. When the copy is active its
    // creation and enable calls run inside this call, its start calls next frame. None (with an error) if the
    // template is none or its builder fails.
    static GameObject* Instantiate(const Ref<Template>& source, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Ref<Template>& source, Vector3 position, Quaternion rotation,
                                   GameObject* parent = nullptr);

    // A copy of a live object (or of a template's prototype), read like a template's copy at the call site and
    // placed the same way. It copies the whole tree: names, tags, layers, own active flags, local poses, child
    // order, and every component through its type's copy operation (Component::AddCopyTo), so references into
    // the tree point at the copies and references outside it keep their targets. Without a pose the copy takes
    // the source's: at the scene root its world pose; under a parent its local pose, or with keepWorldPose its
    // world pose and scale. When the copy is active its creation and enable calls run inside this call, its
    // start calls next frame. None, with an error and nothing made, if the source is none or its tree holds a
    // component whose type cannot be copied.
    static GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr, bool keepWorldPose = false);
    static GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation,
                                   GameObject* parent = nullptr);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    static void Add(std::string path, AssetFactory factory);
    static Object* Find(std::string_view path, const std::type_info& kind);
    static GameObject* Copy(const Template* source, const Pose* pose, GameObject* parent);
    static GameObject* Copy(const GameObject* source, const Pose* pose, GameObject* parent, bool keepWorldPose);
    static GameObject* GoLive(GameObject* root, Scene* staging, Scene* target, const Pose* pose, GameObject* parent,
                              bool keepWorldPose);
};

}  // namespace engine
