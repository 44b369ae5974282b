/*
 * Ties the leave-mission video to giving up the mission, with the placement taken from the backend
 * client.
 */
#include "ui/menu/LeaveMissionAd.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "models/profile/AdPlacementData.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void LeaveMissionAd::OnRewardedVideoAdClosed(const M::AdPlacementData& placement) {
    // Both have to match: a leave-mission video closed without its reward raises nothing.
    if (placement.AdType == M::AdType::LeaveMission && placement.AdState == M::AdState::Rewarded)
        Events::UIMenu::CancelContinueMission.Call(true);
}

M::Shared<M::AdPlacementData> LeaveMissionAd::ReadyPlacement() {
    return PlayFabManager::Instance ? PlayFabManager::Instance->pfAd.leaveMissionAdData : nullptr;
}

}  // namespace Jov
