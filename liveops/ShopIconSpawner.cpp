/*
 * Loads and places the icon once, as the component is created; a template that is not found leaves
 * a warning and no icon.
 */
#include "liveops/ShopIconSpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

void ShopIconSpawner::OnCreated() {
    // iconNameToSpawn must be set by now, since it is not read again later.
    const auto icon = engine::BuiltIn::Load<engine::Template>(kFolder + iconNameToSpawn);
    if (!icon) {
        engine::Log::Warning("ShopIconSpawner: no icon " + std::string(kFolder) + iconNameToSpawn);
        return;
    }
    engine::BuiltIn::Instantiate(icon, transform().position(), engine::Quaternion::identity(), &gameObject());
}

}  // namespace Jov
