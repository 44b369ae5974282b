#pragma once

namespace Jov {

// Where a platform achievement service would be attached. The game's achievements live in the backend
// profile; nothing is reported to a platform service, so this carries no behaviour.
class AchievementModuleGoogle {};

}  // namespace Jov
