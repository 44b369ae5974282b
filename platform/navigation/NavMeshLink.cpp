/*
 * Adds the link to the navigation system when enabled and removes it when disabled.
 */
#include "platform/navigation/NavMeshLink.h"

#include "platform/navigation/NavMeshSystem.h"

namespace platform::navigation {

void NavMeshLink::OnEnabled() { NavMeshSystem::Current().AddLink(this); }
void NavMeshLink::OnDisabled() { NavMeshSystem::Current().RemoveLink(this); }

}  // namespace platform::navigation
