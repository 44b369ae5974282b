#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichText;
class Text;
}  // namespace engine

namespace Jov {

// The player's company card on the profile page: driver picture, name and player id, level badge with the
// experience bar, achievements earned, distance driven and trucks owned, and the two tabs below it
// (achievements and leaderboard).
class ProfilePanel : public JovPanel {
public:
    // The same record as the top bar's, from the same level walk.
    using LevelData = TopBarWithProfilePanel::LevelData;

    static constexpr int kBadgeCount = 6;

    void OnEnabled() override;
    void OnDisabled() override;

    // Fills the card from the backend client's caches and selects the achievements tab.
    void ShowProfilePanel();
    // Shows the one badge of the level's band (up to 20, 40, 60, 80, 99, then 100 and above) with the level.
    void SetLevelBadge(int level);
    static int BadgeIndex(int level);
    // The distance as the player's unit shows it: kilometres as stored, or miles.
    static std::string DistanceText(int totalDistance, bool miles);

    engine::Ref<engine::Image> characterPictureImage;
    engine::Ref<engine::RichText> nameText;
    engine::Ref<engine::Text> iDText, levelExpText;
    engine::Ref<engine::Image> levelExpBar;
    engine::Ref<engine::Text> achievementsText, totalDistanceText, truckCountText;
    std::vector<engine::Ref<engine::Image>> levelBadges;
    std::vector<engine::Ref<engine::Text>> profileLevelText;
    // The tabs: each button's child 0 is its passive look, child 1 its active look.
    engine::Ref<engine::Button> leaderBoardButton;
    engine::Ref<engine::GameObject> leaderBoardPanel;
    engine::Ref<engine::Button> achievementsButton;
    engine::Ref<engine::GameObject> achievementsPanel;
    // Parts of the card this page leaves as the scene made them.
    engine::Ref<engine::Image> favoriteTruckImage, companyLogoImage, truckLogoImage;
    engine::Ref<engine::Text> companyNameText, completedRouteText, truckNameText, companyNameTextBottom;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowLeaderboardTab();
    void ShowAchievementsTab();
    void SetTabs(bool leaderboard);
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
