/*
 * Spawns its template once on creation, taking over this object's position and rotation; an unset
 * template makes nothing.
 */
#include "world/InstantiatorAwake.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

void InstantiatorAwake::OnCreated() {
    if (!template_) return;
    engine::BuiltIn::Instantiate(template_, transform().position(), transform().rotation(), &gameObject());
}

}  // namespace Jov
