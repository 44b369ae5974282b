#pragma once

#include "engine/Component.h"

namespace Jov {

// Loads the parts of the world grid. It lives on the persistent root but takes no part in the start-up; the
// loading comes with the world subsystem.
class GridLoadManager : public engine::Component {};

}  // namespace Jov
