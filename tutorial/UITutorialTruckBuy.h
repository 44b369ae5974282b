#pragma once

#include "engine/Component.h"

namespace Jov {

// The part manager of the truck-purchase stretch. A scene-load start leaves its steps as they are.
class UITutorialTruckBuy : public engine::Component {};

}  // namespace Jov
