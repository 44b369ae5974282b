#pragma once

#include "backend/PF_ReadyParts.h"

namespace Jov {

// Store receipts. Until its calls are built the part reports ready as soon as it is started.
class PF_IAP : public PF_ReadyOnInit {};

}  // namespace Jov
