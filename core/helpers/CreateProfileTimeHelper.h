#pragma once

#include "engine/ui/Image.h"

namespace Jov::Helper {

class CreateProfileTimeHelper {
public:
    // The profile-creation screens call this with their background when they start; nothing changes yet.
    static void SetBackgroundImage(engine::Image* /*backgroundImage*/) {}
};

}  // namespace Jov::Helper
