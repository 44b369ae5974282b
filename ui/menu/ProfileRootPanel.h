#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PanelGroup;
}  // namespace engine

namespace Jov {

class InfoPanel;

// The profile page's root: it opens the page over a blurred menu, switches between the talents and
// achievements sub-pages, opens their information pop-ups, and leads back to the main menu by its back button
// or the back key.
class ProfileRootPanel : public JovPanel {
public:
    static constexpr float kSubPageFadeSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;

    // Hides the sub-pages and pop-ups at once.
    void HideAllPanels();
    // The back key: it presses the back button, but only while the page can be seen.
    void BackButtonClick();

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> backgroundParticle;
    engine::Ref<engine::Button> TalentsButton;
    engine::Ref<engine::Image> talentButtonPassive, talentButtonActive;
    engine::Ref<engine::Button> AchievementsButton;
    engine::Ref<engine::Image> achievementsButtonPassive, achievementsButtonActive;
    engine::Ref<engine::PanelGroup> TalentsPanel, AchievementsPanel, TruckSelectPanel, PopUpBasePanel,
        UpgradeTalentPopUpPanel;
    engine::Ref<engine::Button> talentInfoButton;
    engine::Ref<InfoPanel> talentInfoPanel;
    engine::Ref<engine::Button> achievementInfoButton;
    engine::Ref<InfoPanel> achievementInfoPanel;
    engine::Ref<engine::Image> talentButtonRedDot;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowProfileRootPanel();
    void OnShowTalentsPanel(bool state);
    void OnShowAchievementsPanel(bool state);
    void OnTalentsButton();
    void OnAchievementsButton();
    void OnTalentInfoButton();
    void OnAchievementInfoButton();
    void OnBackButton();
    // Which of the two tabs looks chosen.
    void SetTabLooks(bool talents);
    EventHooks _hooks;
    BackKeyHooks _backKey;
    ControlHooks _controls;
};

}  // namespace Jov
