/*
 * Passes the line's points to the navigation service at start, or nothing without a line.
 */
#include "gameplay/NavigationItem.h"

#include "core/managers/ServiceLocator.h"
#include "gameplay/NavigationService.h"

namespace Jov {

void NavigationItem::OnStarted() {
    if (_lineRenderer) ServiceLocator<NavigationService>::GetOrCreate().Subscribe(_lineRenderer->GetPositions());
}

}  // namespace Jov
