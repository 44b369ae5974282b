/*
 * Removes the object at start if its stored preference is exactly 1; id "7" is looked up as
 * "diamond7".
 */
#include "gameplay/DiamondKeeper.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace Jov {

bool DiamondKeeper::Collected(const std::string& id) { return engine::Prefs::GetInt(kPreferencePrefix + id) == 1; }

void DiamondKeeper::OnStarted() {
    if (Collected(id)) engine::World::Destroy(&gameObject());
}

}  // namespace Jov
