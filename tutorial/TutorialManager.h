#pragma once

#include "engine/Component.h"

namespace Jov {

// The guided first play-through. It lives on the persistent root but takes no part in the start-up; the
// tutorial flow comes with its own subsystem.
class TutorialManager : public engine::Component {};

}  // namespace Jov
