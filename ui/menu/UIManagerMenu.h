#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Easing.h"
#include "platform/colorpicker/HSVPicker.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/SubPanelFade.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class Camera;
class Material;
class PanelGroup;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
template <class E>
struct EconomyItem;
struct EconomyTruck;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class CharacterPanel;
class MyTrucksCustomizePaintPanel;
class MyTrucksCustomizeShopListPanel;
class ShowroomTruckBuyButton;
class TopBarWithProfilePanel;

// The menu scene's UI root: keeps one menu screen shown and changes it with a fade switch or an overlay,
// decides what the back key does, runs the menu's start steps, and holds what the other subsystems call on it.
class UIManagerMenu : public engine::Component {
public:
    static inline engine::Ref<UIManagerMenu> Instance;

    // Each menu visit starts waiting for its first menu truck.
    void OnCreated() override {
        Instance = this;
        firstCarSpawn = true;
    }
    // Each start in the menu scene posts the player's leaderboard values, reads the lists again, asks the
    // spawner for the selected truck and the showroom character and gives the world-ready handshake for cell
    // (0,0), and a second later lifts the loading and fade covers the load left over the scene.
    void OnStarted() override;
    // While the menu is up, holding the colour picker previews the colour on the displayed truck.
    void OnEnabled() override;
    void OnDisabled() override;
    // The menu truck's steering and the back key, every frame.
    void OnFrame() override;

    // The switch: the shown screen fades out, then `group` fades in. Switches are not queued and a later one
    // does not cancel a running one: each fades out whatever is shown when it starts.
    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    // The overlay: `group` fades in over the screen shown, which stays as it is.
    void ShowPanelWithFadeNoHide(const engine::Ref<engine::PanelGroup>& group);
    void HidePanelWithFade(std::function<void()> callback);
    void HideAllPanel();
    void ShowMainMenuPanelWithFade();
    void ShowSelectMissionPanel();
    void ShowMainMenuFadePanel(bool state, float duration);
    // Opens the daily-login screen over the menu and gives it the back key. This and the other openings below
    // do nothing while the scene holds no screen for them: the main menu stays as it was, back key included.
    void OpenDailyLoginPanel();
    // Opens the VIP page in place of the shown screen: switches its object on and raises its show event.
    void OpenVipPanel();
    // The main camera and the camera on its first child, which the offer's and the game-type screens' own
    // views replace.
    static void EnableMainCameras(bool on);
    // Opens the lucky wheel in place of the main menu and the top bar.
    void OpenLuckyWheelPanel();
    // Opens the special offer with its 3D scene, unless the player owns one already.
    void OpenSpecialOffer();
    // Whether a switch has not yet brought its screen in; a player's press waits for it.
    bool SwitchUnderWay() const { return _switchesUnderWay > 0; }

    // The back operations of the open screens, run in the order they were added.
    static inline BackHandlerList OnEscapeButton;

    // The screens, set by the scene. The group fields keep the names of the screens they hold.
    engine::Ref<engine::PanelGroup> MainMenuPanel, MainMenuFadePanel, FreeDrivePanel, QuickMissionPanel, CareerPanel,
        SpecialPanel, ShowroomPanel, ModeSelectionPanel, TruckPassPanel, VipPanel, ShowGameTypeSelectionPanel,
        FastTravelPanel, CompanyPanel, ProfileRootPanel, SettingsRootPanel, ShopPanel, FriendsPanel, MailPanel,
        DailyLoginPanel, SpecialOfferPanel, LuckyPanel, quitPopup, MyTrucksUpgradePanel, MyTrucksCustomizePanel,
        CreateRoutePanel, JoinRoutePanel;
    // Screen roots other screens switch on before raising their show event.
    engine::Ref<engine::GameObject> topBar, shopPanelNew, profilePanel, dailyLoginPanel, proPackPanel, achievementPanel, watchToEarnPanel, followPanel,
        luckyWheelPanel, missionsPanel, mainParent, freeDriveFade;
    // The VIP screen's root, which the main menu's VIP button switches on.
    engine::Ref<engine::GameObject> vipPanel;
    // The special-mission screen's root: while it is shown a route fly-over of the map stays lower.
    engine::Ref<engine::GameObject> specialMissionPanel;
    // The top bar on `topBar`.
    engine::Ref<TopBarWithProfilePanel> topBarWithProfile;
    // The point the main menu's camera orbit turns around.
    engine::Ref<engine::Transform> cameraCenter;
    // The buttons to the VIP offers, which a pro-pack owner does not see.
    std::vector<engine::Ref<engine::GameObject>> vipButtons;
    // The offer's 3D scene while the special offer is open.
    engine::Ref<engine::GameObject> specialOfferObject;
    // The main-menu sub-screen open ("avatar", "customize", "upgrade"), and "shopPanel" when the shop was opened
    // from the top bar: the screens over them return there.
    std::string firstLockedPanel, lastLockedPanel;
    // The garage's company root, which the menu's first camera takes down with the loading cover.
    engine::Ref<engine::GameObject> companyRootPanel;
    // The camera that draws the menu's UI; the highest quality level gives it the colour grading.
    engine::Ref<engine::Camera> menuCamera;
    // On a high-end device only: the menu camera gets the colour grading with the preset "UICameraBeautify".
    void AddPostEffect();
    // The screen last brought in by the switch or the overlay; none when the scene starts.
    engine::Ref<engine::PanelGroup> activeCanvasGroup;
    // The menu truck card: power, handling and offroad, written by the performance bars.
    engine::Ref<engine::Text> speedText, handlingText, offroadText;
    engine::Ref<engine::Image> speedBar, handlingBar, offroadBar;
    // The card's root, taken off the screen while a garage screen or the character page covers the truck.
    engine::Ref<engine::GameObject> performanceBarsParent;
    // The character page, whose arrows the main menu refreshes as it opens the page.
    engine::Ref<CharacterPanel> characterPanel;

    // The online-players number shown on the menu, drawn once per visit.
    int randomPlayerCount = 0;
    float mileMultiplier = 1;
    std::string currentUnitName = "KMH";

    static constexpr float kFadeSeconds = SubPanelFade::kFadeSeconds;
    static constexpr float kQuitPopupFadeSeconds = 0.25f;
    static constexpr float kOpenFadeSeconds = 0.5f;
    static constexpr float kMenuTruckSteering = -0.5f;
    // The menu's picture: a little less contrast, nearly no colour, no bloom.
    static constexpr float kMenuContrast = 0.9f;
    static constexpr float kMenuSaturation = 0.2f;
    // Where the top bar waits above the screen until the main menu brings it in.
    static constexpr float kTopBarHiddenY = 150.f;
    // The built-in template of the special offer's 3D scene.
    static constexpr const char* kSpecialOfferTemplate = "SpecialOfferParent";
    // The menu-visit counter the main menu's hints read.
    static constexpr const char* kMainGarageOpenedKey = "MainGarageOpened";

    // Set while the menu scene waits for its first menu truck; the spawner clears it when that truck stands.
    static inline bool firstCarSpawn = false;
    // The back key's memory of where the player is: "mainMenu" on the main menu.
    std::string lastPanel;
    // A screen over the main menu closing: the screens under it take the back key again, the shop opened from
    // the top bar, then the main menu's sub-screen the player was in; with neither, the main menu.
    void RestoreBackKeyState();
    // A screen laid over the menu hands it back; its group `covering` hides at once. To the shop when the shop was
    // the last main page; otherwise to the main menu: the locked-car card as it was, the main UI root fading in
    // with `fade`, the main cameras on, and the top bar's profile button and the current page as the page behind
    // says. The top bar and the bloom flash are the caller's. Returns whether it went back to the shop.
    static bool BackToMainMenu(const engine::Ref<engine::PanelGroup>& covering, engine::Ease fade);
    static constexpr float kBackToMainMenuFadeSeconds = 0.5f;

    // The object holding the shared colour picker, which the customisation screens switch on and off.
    engine::Ref<engine::GameObject> colorPickerParent;
    engine::Ref<platform::colorpicker::HSVPicker> ColorPicker;

    // The live paint preview while the picker is held: the colour goes to the part the paint page names.
    void UpdateTruckMaterial(engine::Color colour);

    // Opens the shop over the menu.
    void OpenShop();
    // Opens the profile page over the menu and gives it the back key.
    void OpenProfilePanel();
    // The profile page's way back: the main menu, its camera and the top bar come back.
    void BackToMenuFromProfile();

    // Closes the special-offer screen and its 3D scene and gives the main menu back.
    void CloseSpecialOffer();

    // The menu truck's spot (the spawner turns the truck to its rotation) and the points menu characters stand
    // at; the last point is never used, so the scene gives at least two.
    engine::Ref<engine::Transform> carSpawnTransform;
    std::vector<engine::Ref<engine::Transform>> characterSpawnPointList;
    // The menu truck is dressed: the arrows come back, the truck stands on its spot with its rear lights on,
    // and the paint preview takes its materials.
    void CarLoadFinished();

    // ---- the showcase around the displayed truck ----

    // The browsed catalogue truck's lock, price and card buttons, and the spawner's selected truck.
    void CarBoughtPanelState();
    // Shows the catalogue truck `currentDirection` away from the current one.
    void UpdateShowingCar();
    // Both arrows on, then each off at its end of the list (both off for an empty catalogue).
    void SetActiveArrows();
    // The price of the catalogue truck with that item id, in its currency.
    void SetCarPrice(const std::string& itemId);
    // A short bloom on the main camera's colour grading; nothing without it.
    void BloomEffect();
    // The drive panel over the truck card, and back.
    void DriveButtonCarSelect();
    void DrivePanelBackButton();
    void OnLeftArrow();
    void OnRightArrow();
    void OnOnlineButton();
    // The catalogue item id of the browsed truck; empty when the list has no such entry.
    std::string BrowsedItemId() const;

    engine::Ref<engine::Text> drivebuttonText1, drivebuttonText2;
    engine::Ref<engine::PanelGroup> driveButtonTextParent;
    engine::Ref<engine::Button> leftArrow, rightArrow;
    int currentCarNumber = 0;
    int currentDirection = 1;
    // The catalogue trucks, taken at start.
    std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyTruck>>>
        economyTruckList;
    engine::Ref<engine::GameObject> carLoadingPanel, carLockedParent;
    engine::Ref<engine::Button> driveButton, upgradeButton, customizeButton, avatarButton;
    engine::Ref<engine::PanelGroup> carButtons;
    engine::Ref<engine::Image> carPriceCurrencyImage;
    engine::Ref<engine::Text> carPriceText;
    // The card's buy button, in the lock overlay: bound to each truck the arrows bring.
    engine::Ref<ShowroomTruckBuyButton> showroomTruckBuyButton;
    bool activeLocked = false;
    bool boughtCarDelay = false;
    engine::Ref<engine::Material> bodyMaterial, hoodMaterial, roofMaterial;
    engine::Ref<MyTrucksCustomizePaintPanel> myTrucksCustomizePaintPanel;
    // The customisation cart, which forgets its pending parts when the menu shows another truck.
    engine::Ref<MyTrucksCustomizeShopListPanel> myTrucksCustomizeShopListPanel;
    // The cart's own clears, for the menu's callers; nothing without a cart.
    void ClearShopList();
    void ClearShopListItems();
    engine::Ref<engine::GameObject> carSelectPanel, drivePanel, drivePanelBackground;
    engine::Ref<engine::Button> freeroamButton, onlineButton;
    engine::Ref<engine::PanelGroup> freeroamButtonPivot, onlineButtonPivot, joinRoomPanel;
    float driveButtonPosX = 0, onlineButtonPosX = 0;
    // The screens the top bar's mail and settings buttons switch on.
    engine::Ref<engine::GameObject> mailPanel, settingsPanel;

    static constexpr float kLockFadeSeconds = 0.5f;
    static constexpr float kDimmedCarButtons = 0.2f;
    static constexpr float kMilesPerKilometre = 0.62f;
    static constexpr float kRecordCardSeconds = 2.f;
    static constexpr float kRecordFadeSeconds = 0.5f;
    static constexpr float kBloomStepSeconds = 0.04f;
    static constexpr float kDrivePanelFadeSeconds = 0.6f;
    static constexpr float kSlideDistance = 400.f;
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kOnlineSlideDelaySeconds = 0.28f;

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Routine LiftCovers();
    // The showcase's routines: the drive button's record cards, the bloom flash, the drive panel's slide-in.
    engine::Routine DriveButtonTexts();
    engine::Routine BloomFlash();
    engine::Routine SlideInDriveButtons();
    void TakeBrowsingList();
    // The showcase's part of the start steps: the browsing list, the arrows, the record cards and the company
    // value the leaderboard posts.
    void StartShowcase();
    void AddShowcaseEvents();
    void RemoveShowcaseEvents();
    // One frame into the visit, the camera belongs to the rig whatever the main menu's orbit was doing.
    engine::Routine StopMenuOrbit();
    void OnBackKey();
    void OnSceneGridCurrentActivated();
    void OnShowFreeDrivePanel(bool) { ShowPanelWithFade(FreeDrivePanel); }
    void OnShowFastTravelPanel() { ShowPanelWithFade(FastTravelPanel); }
    void OnShowShowroomPanel() { ShowPanelWithFade(ShowroomPanel); }
    void OnShowModeSelectionPanel() { ShowPanelWithFade(ModeSelectionPanel); }
    void OnShowGameTypeSelectionPanel();
    void OnShowMyTrucksUpgradePanel() { ShowPanelWithFade(MyTrucksUpgradePanel); }
    void OnShowQuickMissionPanel() { ShowPanelWithFade(QuickMissionPanel); }
    void OnShowTruckPassPanel() { ShowPanelWithFade(TruckPassPanel); }
    void OnShowVipPanel() { ShowPanelWithFade(VipPanel); }
    void OnShowSettingsPanel() { ShowPanelWithFadeNoHide(SettingsRootPanel); }
    void OnShowShopPanel() { ShowPanelWithFadeNoHide(ShopPanel); }
    void OnShowFriendsPanel() { ShowPanelWithFadeNoHide(FriendsPanel); }
    void OnShowMailPanel() { ShowPanelWithFadeNoHide(MailPanel); }
    void OnShowProfileRootPanel() { ShowPanelWithFadeNoHide(ProfileRootPanel); }
    void OnShowDailyLoginPanel() { ShowPanelWithFadeNoHide(DailyLoginPanel); }
    void OnShowLuckyPanel() { ShowPanelWithFadeNoHide(LuckyPanel); }
    // Fades the shown screen out and brings the main menu in; `tutorialHold` keeps the menu out during the
    // tutorial step that shows the garage.
    void ReturnToMainMenu(bool tutorialHold);

    // What the root game manager raises on a world-ready signal in the menu, for the arrival's signal, which
    // it leaves alone.
    void OpenMainMenuOnArrival();

    int _switchesUnderWay = 0;
    // The garage of this visit is reported ready once, on the first world-ready signal.
    bool _garageReported = false;
    bool _startStepsRunning = false;
    // The world answered inside the start steps; the main menu opens after the last one.
    bool _openMainMenuAfterStart = false;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
