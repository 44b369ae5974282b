#pragma once

#include "engine/Component.h"

namespace platform::rendering {

// A camera. Nothing is drawn; its enabled switch is the state that matters, and effects sit beside it on
// its object.
class Camera : public engine::Component {};

}  // namespace platform::rendering
