/*
 * Keeps the root of its hierarchy across loads, so parents and siblings stay too.
 */
#include "gameplay/TrafficDisableCollider.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Jov {

void TrafficDisableCollider::OnCreated() { engine::World::KeepAcrossLoads(&gameObject().root()); }

}  // namespace Jov
