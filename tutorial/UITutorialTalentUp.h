#pragma once

#include "engine/Component.h"

namespace Jov {

// The part manager of the talent-upgrade stretch. A scene-load start leaves its steps as they are.
class UITutorialTalentUp : public engine::Component {};

}  // namespace Jov
