/*
 * Drops randomly chosen cash pickups from a template folder that is read on first use and then
 * kept.
 */
#include "gameplay/CashPickups.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

CashPickups& CashPickups::Current() { return engine::Runtime::Current().System<CashPickups>(); }

const std::vector<engine::Ref<engine::Template>>& CashPickups::Templates() {
    // A template registered again replaces the old one, which then reads as none: read the folder afresh.
    const bool stale = std::any_of(_templates.begin(), _templates.end(), [](const auto& t) { return !t; });
    // An empty folder is not read again on each drop: any_of over an empty list is false and
    // _loaded is already set.
    if (!_loaded || stale) {
        _templates = engine::BuiltIn::LoadFolder(kFolder);
        _loaded = true;
        ++_loads;
    }
    return _templates;
}

engine::GameObject* CashPickups::DropOne(engine::Vector3 position, engine::Quaternion rotation) {
    const auto& templates = Templates();
    if (templates.empty()) {
        _empty.Warn("No cash pickup under CashPrefabs/");
        return nullptr;
    }
    // The upper bound is excluded: three templates give index 0, 1 or 2.
    const auto& cash = templates[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(templates.size())))];
    return engine::BuiltIn::Instantiate(cash, position, rotation);
}

}  // namespace Jov
