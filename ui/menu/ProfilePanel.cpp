/*
 * Fills the profile card from data the backend client already holds, each time the
 * ShowProfilePanel event arrives. Raw numbers become text through the level walk shared with the
 * top bar, BadgeIndex and DistanceText, and records that are absent fall back to zero or to a
 * default. The two tab buttons both lead to SetTabs. Nothing here watches the data, so a change
 * shows up at the next event.
 */
#include "ui/menu/ProfilePanel.h"

#include <cmath>

#include "backend/PlayFabManager.h"
#include "core/constants/GameConst.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "models/content/ContentAchievement.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"
#include "models/settings/GeneralSettings.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"

namespace Jov {

using screen_parts::SetText;

namespace M = MAVO3::Server::Domain::Models;

namespace {

// A tab button's looks: child 0 passive, child 1 active.
void SetTabLook(const engine::Ref<engine::Button>& button, bool active) {
    // A button with one child has only its passive look switched, and one with no children stays
    // as it is.
    if (!button) return;
    engine::GameObject& object = button->gameObject();
    if (object.ChildCount() > 0) object.Child(0)->SetActive(!active);
    if (object.ChildCount() > 1) object.Child(1)->SetActive(active);
}

// The list is tested like a pointer before it is read, so an absent list counts as 0.
template <class List>
std::size_t CountOf(const List& list) {
    return list ? list->size() : 0;
}

}  // namespace

// The upper bounds are inclusive: level 20 gives 0, 21 gives 1, 99 gives 4 and 100 gives 5. Levels
// below 1 also give 0, so the result stays within 0 to 5, in step with kBadgeCount.
int ProfilePanel::BadgeIndex(int level) {
    if (level <= 20) return 0;
    if (level <= 40) return 1;
    if (level <= 60) return 2;
    if (level <= 80) return 3;
    if (level <= 99) return 4;
    return 5;
}

std::string ProfilePanel::DistanceText(int totalDistance, bool miles) {
    // Miles are multiplied in double and rounded to the nearest whole number, halves away from
    // zero, so 62.5 shows as 63. Kilometres pass through unchanged.
    const long shown = miles ? std::lround(static_cast<double>(totalDistance) * GameConst::KM_TO_MILE) : totalDistance;
    return std::to_string(shown) + " " + std::string(M::ModelEnum::Name(miles ? M::SpeedUnit::MPH : M::SpeedUnit::KM));
}

void ProfilePanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowProfilePanel, {this, &ProfilePanel::ShowProfilePanel});
    _controls.Click(leaderBoardButton, {this, &ProfilePanel::ShowLeaderboardTab});
    _controls.Click(achievementsButton, {this, &ProfilePanel::ShowAchievementsTab});
    SetTabLook(achievementsButton, true);
}

void ProfilePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void ProfilePanel::ShowProfilePanel() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // Without a backend client the card keeps what it showed before.
    if (!backend) return;
    const auto& general = backend->pfProfile.profileGeneral;
    // A driver missing from the inventory leaves the picture empty rather than someone else's.
    if (characterPictureImage) {
        characterPictureImage->setSprite(nullptr);
        if (general && UIManager::Instance)
            for (const auto& character : backend->pfInventory.characterList)
                if (character && character->ItemInstanceId == general->CharacterId) {
                    // The profile names the driver by instance id but the picture is found by item
                    // id, so the inventory search links the two. The first match ends it.
                    UIManager::Instance->SetImageSpriteAsync(character->ItemId.value_or(""), characterPictureImage.get());
                    break;
                }
    }

    const auto& statistics = backend->pfProfile.profileStatistics;
    // Absent statistics count as 0 experience.
    const LevelData level = TopBarWithProfilePanel::ExpLevelCalculate(statistics ? statistics->Experience : 0);
    SetLevelBadge(level.level);
    // The text and the bar share the same two numbers: 150 of 600 reads "150 / 600" and fills the
    // bar to 0.25.
    SetText(levelExpText, std::to_string(level.currentExp) + " / " + std::to_string(level.maxExp));
    // A level that costs nothing has no progress to show.
    if (levelExpBar)
        levelExpBar->setFill(level.maxExp > 0 ? static_cast<float>(level.currentExp) / static_cast<float>(level.maxExp) : 0.f);

    const auto& reached = backend->pfProfile.profileAchievement;
    const auto& content = backend->pfContent.contentAchievement;
    // Both the record and the list inside it may be absent, and either case counts as 0. With 3
    // reached out of 40 defined the text is "3/40".
    SetText(achievementsText, std::to_string(reached ? CountOf(reached->profileAchievementDataList) : 0) + "/" +
                                  std::to_string(content ? CountOf(content->achievementDataList) : 0));

    // The stored distance is in kilometres; a player who reads miles gets it in miles.
    const auto& settings = backend->pfSettings.generalSettings;
    // Absent settings fall back to kilometres.
    const bool miles = settings && settings->SpeedUnit == M::SpeedUnit::MPH;
    SetText(totalDistanceText, DistanceText(backend->pfAchievement.achievementStatistics.TotalDistance, miles));
    SetText(truckCountText, std::to_string(backend->pfInventory.truckList.size()) + "/" +
                                std::to_string(backend->pfEconomy.truckList.size()));

    // The name is the player's own choice: it shows as written and cannot dress the card in markup.
    if (nameText) nameText->setText(engine::RichText::EscapeMarkup(backend->pfAuthentication.DisplayName));
    SetText(iDText, backend->pfAuthentication.PlayFabId);

    if (leaderBoardPanel) leaderBoardPanel->SetActive(false);
    if (achievementsPanel) achievementsPanel->SetActive(true);
    SetTabLook(leaderBoardButton, false);
}

// All badges go off first, so moving to another band leaves no old badge visible. Both lists are
// indexed by band: level 45 is band 2 and uses the third badge and the third text. A list too
// short for the band is skipped.
void ProfilePanel::SetLevelBadge(int level) {
    for (const auto& badge : levelBadges)
        if (badge) badge->gameObject().SetActive(false);
    const auto index = static_cast<std::size_t>(BadgeIndex(level));
    if (index < profileLevelText.size()) SetText(profileLevelText[index], std::to_string(level));
    if (index < levelBadges.size() && levelBadges[index]) levelBadges[index]->gameObject().SetActive(true);
}

void ProfilePanel::ShowLeaderboardTab() { SetTabs(true); }

void ProfilePanel::ShowAchievementsTab() { SetTabs(false); }

// One flag drives both panels and both button looks, so the two tabs take opposite states.
void ProfilePanel::SetTabs(bool leaderboard) {
    if (leaderBoardPanel) leaderBoardPanel->SetActive(leaderboard);
    if (achievementsPanel) achievementsPanel->SetActive(!leaderboard);
    SetTabLook(leaderBoardButton, leaderboard);
    SetTabLook(achievementsButton, !leaderboard);
}

// The two hook members are absent from this list; OnEnabled fills them with handlers bound to the
// instance it runs on.
ENGINE_COPYABLE_DEFINE(ProfilePanel, JovPanel, characterPictureImage, nameText, iDText, levelExpText, levelExpBar,
                       achievementsText, totalDistanceText, truckCountText, levelBadges, profileLevelText,
                       leaderBoardButton, leaderBoardPanel, achievementsButton, achievementsPanel, favoriteTruckImage,
                       companyLogoImage, truckLogoImage, companyNameText, completedRouteText, truckNameText,
                       companyNameTextBottom);

}  // namespace Jov
