/*
 * Derives the event's name from its kind, then searches the backend's event-level list for its
 * cash reward. If the backend, the table or the list is absent, the name is still set and the
 * reward stays as it was.
 */
#include "gameplay/EventProperties.h"

#include "backend/PlayFabManager.h"
#include "models/content/ContentEventLevelData.h"
#include "models/content/EventLevelDB.h"

namespace Jov {

namespace {

std::string NameOf(const std::string& eventType) { return eventType == "DriftExtreme" ? "DriftX" : eventType; }

}  // namespace

void EventProperties::OnStarted() { InitProperties(); }

// Kind "DriftExtreme", number "3" and level 2 give "DriftXNo3_2"; the match is exact, and the
// first such row wins.
std::string EventProperties::RewardKey(const std::string& eventType, const std::string& eventNo, int level) {
    return NameOf(eventType) + "No" + eventNo + "_" + std::to_string(level);
}

void EventProperties::InitProperties() {
    eventName = NameOf(eventType);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& table = backend ? backend->pfContent.contentEventLevelData : nullptr;
    if (!table || !table->eventLevelDBList) return;
    const std::string key = RewardKey(eventType, eventNo, EventLevel);
    for (const auto& row : *table->eventLevelDBList)
        if (row && row->Name && *row->Name == key) {
            cashReward = row->CashValue;
            return;
        }
}

}  // namespace Jov
