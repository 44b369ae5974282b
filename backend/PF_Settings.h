#pragma once

#include "backend/PF_ReadyParts.h"

namespace Jov {

// The player's settings records. Until its calls are built the part reports ready as soon as it is started.
class PF_Settings : public PF_ReadyOnInit {};

}  // namespace Jov
