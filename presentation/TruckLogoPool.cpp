/*
 * Shows or hides a logo's whole object, tolerating an unset transform.
 */
#include "presentation/TruckLogoPool.h"

#include "engine/GameObject.h"

namespace Jov {

void TruckLogoPool::SetActive(bool active) const {
    if (LogoTransform) LogoTransform->gameObject().SetActive(active);
}

}  // namespace Jov
