/*
 * Collects event names in arrival order, in a component that stays across scene loads.
 */
#include "core/debug/LogManager.h"

#include <algorithm>

#include "core/managers/DontDestroyer.h"
#include "engine/Log.h"

namespace Jov {

void LogManager::OnCreated() {
    engine::Log::Info("[LogManager] - Awake");
    KeepFirstAcrossLoads(Instance, this);
}

void LogManager::AddEventLog(const std::string& eventName) {
    // With "Shop" ignored, "shop" and "Shop2" are still listed.
    if (std::find(_ignoreList.begin(), _ignoreList.end(), eventName) != _ignoreList.end()) return;
    _eventLogList.push_back(eventName);
}

}  // namespace Jov
