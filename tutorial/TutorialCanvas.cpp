/*
 * Claims the single canvas slot for the first instance created and keeps it across loads; a later
 * copy removes itself.
 */
#include "tutorial/TutorialCanvas.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Jov {

void TutorialCanvas::OnCreated() {
    if (Instance && Instance.get() != this) {
        gameObject().SetActive(false);
        engine::World::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::World::KeepAcrossLoads(&gameObject());
}

}  // namespace Jov
