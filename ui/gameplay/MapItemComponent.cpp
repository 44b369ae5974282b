/*
 * Hands the object's transform and icon texture to the shared MapItemTracker on creation.
 */
#include "ui/gameplay/MapItemComponent.h"

#include "core/managers/ServiceLocator.h"
#include "presentation/MapItemTracker.h"

namespace Jov {

void MapItemComponent::OnCreated() {
    ServiceLocator<MapItemTracker>::GetOrCreate().Subscribe(&transform(), _imgMapTexture.get());
}

}  // namespace Jov
