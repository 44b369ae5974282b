#include "world/SpawnCustomizeHelper.h"

#include "world/TruckPool.h"

namespace Jov {

engine::Task<> SpawnCustomizeHelper::ShowPartWithDefault(std::shared_ptr<TruckPool>) { co_return; }

}  // namespace Jov
