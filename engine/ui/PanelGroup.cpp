#include "engine/ui/PanelGroup.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Visits the enabled groups at and above the object, nearest first, and stops after the object whose group
// ignores its parents. The visitor returns false to stop early.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stopHere = false;
        for (const PanelGroup* group : o->GetAll<PanelGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            stopHere = stopHere || group->ignoreParents();
        }
        if (stopHere) return;
    }
}

}  // namespace

void PanelGroup::setOpacity(float opacity) {
    if (std::isnan(opacity)) return;
    opacity_ = Mathf::Clamp01(opacity);
}

float PanelGroup::OpacityAt(const GameObject& object) {
    float opacity = 1;
    ForEachGroupAbove(object, [&](const PanelGroup& group) {
        opacity *= group.opacity();
        return true;
    });
    return opacity;
}

bool PanelGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const PanelGroup& group) { return interactable = group.interactable(); });
    return interactable;
}

bool PanelGroup::BlocksInputAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&](const PanelGroup& group) { return blocks = group.blocksInput(); });
    return blocks;
}

}  // namespace engine
