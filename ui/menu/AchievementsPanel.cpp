/*
 * Listens for the achievements page's show event while enabled, then fills one row for each
 * achievement in the title content and marks those also found in the player's profile. Content and
 * profile are read afresh on each show, while the row objects are kept in achievementItemList.
 */
#include "ui/menu/AchievementsPanel.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "models/content/AchievementData.h"
#include "models/content/ContentAchievement.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "ui/menu/AchievementItem.h"
#include "ui/menu/ItemList.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void AchievementsPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowAchievementsPanel, {this, &AchievementsPanel::ShowAchievementsPanel});
}

void AchievementsPanel::OnDisabled() {
    _hooks.RemoveAll();
}

void AchievementsPanel::ShowAchievementsPanel(bool) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    const auto& content = backend->pfContent.contentAchievement;
    // Without title content the rows stay as they were.
    if (!content || !content->achievementDataList) return;
    const auto& reached = backend->pfProfile.profileAchievement;
    const auto isReached = [&reached](M::AchievementType type) {
        // A missing profile or list counts as nothing reached, so the page still lists the
        // achievements, unlit.
        if (!reached || !reached->profileAchievementDataList) return false;
        const auto& list = *reached->profileAchievementDataList;
        return std::any_of(list.begin(), list.end(), [type](const auto& entry) { return entry && entry->achievementType == type; });
    };
    // Counts filled rows rather than data entries: with A, null, B, A takes row 0 and B row 1, so
    // a null leaves no gap.
    std::size_t row = 0;
    for (const auto& data : *content->achievementDataList) {
        if (!data) continue;
        AchievementItem* item = ItemList::At(achievementItemList, row++, achievementTemplate, achievementContentParent);
        if (!item) return;
        item->Set(*data, isReached(data->achievementType));
        item->gameObject().SetActive(true);
    }
}

ENGINE_COPYABLE_DEFINE(AchievementsPanel, JovPanel, achievementTemplate, achievementContentParent, achievementItemList);

}  // namespace Jov
