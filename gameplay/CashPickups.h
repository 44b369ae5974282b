#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Template.h"
#include "gameplay/OnceWarning.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace Jov {

// The cash pickups a killed pedestrian leaves: the templates of the "CashPrefabs/" folder, loaded once per run
// and shared by everything that drops one (the death itself, the truck's hub for a hit object that has no death
// of its own). An empty folder is said once per run and drops nothing.
class CashPickups {
public:
    static constexpr const char* kFolder = "CashPrefabs/";

    explicit CashPickups(engine::Runtime&) {}
    static CashPickups& Current();

    const std::vector<engine::Ref<engine::Template>>& Templates();
    // One template chosen uniformly at random, placed at the pose; none without a template.
    engine::GameObject* DropOne(engine::Vector3 position, engine::Quaternion rotation);

    // A death without its effect goes on without it, said once a run like an empty folder.
    OnceWarning noDeathEffect;

    struct Test {
        // How many times the folder was read this run.
        static int Loads(const CashPickups& pickups) { return pickups._loads; }
    };

private:
    std::vector<engine::Ref<engine::Template>> _templates;
    bool _loaded = false;
    OnceWarning _empty;
    int _loads = 0;
};

}  // namespace Jov
