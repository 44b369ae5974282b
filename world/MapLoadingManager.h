#pragma once

#include "engine/Component.h"

namespace Jov {

// The world grid streaming and its world-ready handshake. It lives on the persistent root but takes no part
// in the start-up; the streaming comes with the world subsystem.
class MapLoadingManager : public engine::Component {};

}  // namespace Jov
