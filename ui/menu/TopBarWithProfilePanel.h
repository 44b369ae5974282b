#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class RichText;
class Text;
}  // namespace engine

namespace Jov {

// The strip across the top of the menu: the player's name and driver picture, level and experience bar, the
// cash and diamond balances, the profile and mail badges, and the buttons to the profile, friends, mail, shop
// and settings. It only reads the backend client's caches; other screens hide and show it.
class TopBarWithProfilePanel : public JovPanel {
public:
    // Where the player stands inside the level: `currentExp` of the `maxExp` the level costs.
    struct LevelData {
        int level = 0;
        int currentExp = 0;
        int maxExp = 0;
    };

    // The first top bar created.
    static inline engine::Ref<TopBarWithProfilePanel> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Name, picture, level, bar, experience, balances and badges from the caches, and the buttons bound anew.
    void UpdateTopBar();
    // Brings a hidden bar back with a short fade one frame later; a shown or fading bar is left alone.
    void ShowTopBar();
    // Hides the bar and lets input through it.
    void DisableBar();
    void SetVirtualCurrency();
    void SetRedDots();

    // The level walk of the title's rules, with the progress inside the level; the bar shows its fill.
    static LevelData ExpLevelCalculate(int totalExperience);

    engine::Ref<engine::PanelGroup> canvasG;
    engine::Ref<engine::RichText> displayNameText;
    engine::Ref<engine::Image> driverPictureImage;
    engine::Ref<engine::Text> profileLevelText;
    engine::Ref<engine::Image> cashImage, diamondImage, truckCoinImage;
    engine::Ref<engine::Text> cashCountText, diamondCountText, truckCoinCountText;
    engine::Ref<engine::Button> profileButton, friendsButton, mailButton, shopButton, settingsButton;
    engine::Ref<engine::Image> profileButtonRedDot, mailButtonRedDot;
    engine::Ref<engine::Image> profileLevelBar;
    engine::Ref<engine::Text> profileTotalExpText;

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kShopWelcomeKey = "ShopWelcome";
    static constexpr const char* kProfileBadgeKey = "red_dot_main_menu_profile_talent_point_button_key";

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Routine EnableBar();
    void BindButtons();
    void OnProfileButton();
    void OnShopButton();
    void OnMailButton();
    void OnSettingsButton();

    void OnShowMainMenuPanel();
    void OnShowShowroomPanel();
    void OnShowShopPanel();
    void UpdateAndHideProfileButton();
    void HideProfileButton();
    void OnShowFreeDrivePanel(bool) { HideProfileButton(); }
    void OnCoveringScreen();
    void OnCharacterChanged(const std::string&) { UpdateTopBar(); }
    void OnVirtualCurrencyChanged();
    EventHooks _hooks;
};

}  // namespace Jov
