/*
 * Shows unseen achievements in a fixed set of slots when the menu event asks for it. The event and
 * both buttons are hooked up only while the panel is enabled, so it has to be enabled before the
 * event is raised. Filling hides the slots, walks the profile's list in order, marks what it
 * places and then raises the event for the profile.
 */
#include "ui/menu/NewAchievementPopUpPanel.h"

#include <algorithm>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void NewAchievementPopUpPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowNewAchievementPopUpPanel,
               {this, &NewAchievementPopUpPanel::ShowNewAchievementPopUpPanel});
    _controls.Click(closeButton, {this, &NewAchievementPopUpPanel::Close});
    _controls.Click(exitButton, {this, &NewAchievementPopUpPanel::Close});
}

void NewAchievementPopUpPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void NewAchievementPopUpPanel::Close() { gameObject().SetActive(false); }

void NewAchievementPopUpPanel::ShowNewAchievementPopUpPanel() {
    // A slot is an object with its icon: the shorter of the two lists is how many slots there are.
    const std::size_t slots = std::min(achievementObjects.size(), achievements.size());
    // Clears what an earlier call left on. Without a backend or a profile list the slots stay
    // hidden.
    for (const auto& slot : achievementObjects)
        if (slot) slot->SetActive(false);
    PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& reached = backend ? backend->pfProfile.profileAchievement : nullptr;
    if (reached && reached->profileAchievementDataList) {
        std::size_t shown = 0;
        for (const auto& entry : *reached->profileAchievementDataList) {
            // With 3 slots and 5 unseen entries, the first 3 are marked and the other 2 keep their
            // flag for the next call.
            if (shown == slots) break;
            // Null and seen entries use up no slot, so the shown ones stand without gaps.
            if (!entry || entry->Showed) continue;
            if (achievementObjects[shown]) achievementObjects[shown]->SetActive(true);
            const std::string sprite = std::string(M::ModelEnum::Name(entry->achievementType)) + "_active";
            if (UIManager::Instance && achievements[shown])
                UIManager::Instance->SetImageSpriteAsync(sprite, achievements[shown].get());
            entry->Showed = true;
            ++shown;
        }
    }
    // Raised even when nothing new was placed.
    Events::UIMenu::UpgradeProfileAchievement.Call();
}

ENGINE_COPYABLE_DEFINE(NewAchievementPopUpPanel, JovPanel, achievementObjects, achievements, closeButton, exitButton);

}  // namespace Jov
