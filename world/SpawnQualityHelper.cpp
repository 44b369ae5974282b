#include "world/SpawnQualityHelper.h"

namespace Jov {

// Only the "mid" models ship, so every quality level, from Low to Ultra, shows them; the body-kit screen's
// "low" is never produced.
std::string SpawnQualityHelper::GetQualityForScene() { return kMid; }

}  // namespace Jov
