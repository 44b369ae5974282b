/*
 * Fills the flare list once at start; afterwards the flares' objects and the group's object are
 * switched separately.
 */
#include "truck/LensFlareSpawner.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

void LensFlareSpawner::OnStarted() {
    if (!lensTemplate) return;
    const std::string& name = gameObject().name();
    const bool litInMenu = UIManagerMenu::Instance && (name == kBrakeLights || name == kFrontLights);
    engine::Transform& markers = transform();
    for (std::size_t i = 0; i < markers.ChildCount(); ++i) {
        engine::Transform* marker = markers.Child(i);
        engine::GameObject* made =
            engine::BuiltIn::Instantiate(lensTemplate, marker->position(), marker->rotation(), &marker->gameObject());
        // A marker without a copy adds no entry, so flares after it get a lower index than their
        // marker.
        if (!made) continue;
        // An object without a flare still takes its place, as an empty reference that loops must
        // test for.
        lensFlare.emplace_back(made->Get<engine::LensFlare>());
        made->SetActive(litInMenu);
    }
}

void LensFlareSpawner::SwitchFlares(bool on) const {
    for (const auto& flare : lensFlare)
        if (flare) flare->gameObject().SetActive(on);
}

void LensFlareSpawner::Show(bool shown) { gameObject().SetActive(shown); }

}  // namespace Jov
