#pragma once

#include "engine/Component.h"

namespace Jov {

// Navigation routes. It lives on the persistent root but takes no part in the start-up; routes come with the
// gameplay subsystem.
class NavigationManager : public engine::Component {};

}  // namespace Jov
