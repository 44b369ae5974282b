#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class TweenAnimation;
}  // namespace engine

namespace Jov {

// The main menu screen: its buttons to the garage's screens and the drive, the pop-ups over it, its badges,
// its entry once the menu world is ready and the menu truck stands, the first-visit hints, and which of the
// menu's screen families the player is in.
class MainMenuPanel : public JovPanel {
public:
    // The name of the main menu's own page.
    static constexpr const char* kMainMenu = "mainMenu";

    // The first screen created; a later one does not replace a living one.
    static inline engine::Ref<MainMenuPanel> Instance;

    // Only registers the screen: the group comes from the scene, or from the object when enabled.
    void OnCreated() override {
        if (!Instance) Instance = this;
    }
    void OnEnabled() override;
    void OnDisabled() override;
    // The player's orbit of the camera around the menu truck.
    void OnFrame() override { StartRotateCamera(); }

    // The drive button's routine: covers the menu, then chooses and starts a free drive.
    engine::Routine FreeDriveCo();
    // The achievement the player has not seen yet, else (once a menu visit) the special offer or the pro pack.
    void CheckNewAchievement();
    // The tutorial's way into the showroom: the camera manager's loading cover fades in, then the showroom
    // opens.
    void OpenShowroom();
    // The company button's way into the player's company garage: the loading cover comes up, the garage is placed
    // in place of an earlier one, the garage's carousel opens and the main menu goes; two seconds on the cover
    // lifts.
    void OpenCompany();
    // The character page's back: the main menu comes back.
    void CloseAvatarPanel();
    // One frame of the orbit: a press on the 3D view starts it, a drag turns the camera, and after 5 s without
    // a press the rig's cameras take over again.
    void StartRotateCamera();
    // Ends the orbit and gives the camera back to the rig.
    void StopRotateCamera();
    // The angle wrapped by one turn into -360..360, then clamped.
    static float ClampAngle(float angle, float min, float max);

    std::string currentPanel = kMainMenu;
    std::string lastPanel2 = "main";

    // This screen's group, taken from its own object when the scene sets none.
    engine::Ref<engine::PanelGroup> myCanvasGroup;
    // The pop-ups shown over this screen.
    engine::Ref<engine::PanelGroup> newAchievementPopUpPanel, newLevelUpPanel, followUsPopUpPanel, steamDirectPanel,
        continueMissionPopUpPanel, watchToEarnPanel, luckyWheelPanel, proPackPanel;
    engine::Ref<engine::GameObject> avatarPanel;
    engine::Ref<engine::Button> driveButton, customizeButton, upgradeButton, avatarButton, specialOfferButton,
        luckyWheelButton, dailyLoginButton, watchEarnButton, followUsButton, steamDirectButton, backToGarageButton,
        proPackButton;
    // Into the company garage; it carries `companyButtonRedDot`.
    engine::Ref<engine::Button> companyButton;
    engine::Ref<engine::Image> companyButtonRedDot, luckyWheelRedDot, dailyLoginRedDot, watchToEarnRedDot;
    // The cover of the restart to the garage, and the black screen behind the menu.
    engine::Ref<engine::PanelGroup> restartFade;
    engine::Ref<engine::GameObject> blackBackground;

    // The orbit.
    bool startRotate = false;
    bool canRotate = false;
    float xRotate = 0;
    float yRotate = 0;
    engine::Quaternion currentRotation = engine::Quaternion::identity();
    float cameraDistance = 5.6f;
    bool pointerOverUi = true;
    // Seconds left before an untouched orbit hands the camera back.
    float cameraTimerForAnimation = 0;
    // Where the upgrade screen moves the customisation camera to.
    static constexpr engine::Vector3 kUpgradeCameraOffset{0.5f, -1.4f, 0};
    static constexpr float kOrbitIdleSeconds = 5;
    static constexpr float kOrbitStartPitch = 4;
    static constexpr float kOrbitMinPitch = 2;
    static constexpr float kOrbitMaxPitch = 60;

    // The entry check's flags, all false for a fresh screen.
    bool gridLoaded = false;
    bool garageSpawnCompleted = false;
    // Set by the return to the garage until the world has the garage cell again: the loading cover the
    // return raised is then lifted.
    bool returningToGarage = false;
    // Set once the first menu truck of this menu visit stands.
    bool menuTrackSpawned = false;
    bool specialOfferOrProPackShowed = false;
    // A scene value: true keeps the entry check from asking for the menu truck.
    bool testbool = false;
    // A scene value: the first entry still has its entry animation to play, which closes the menu's cover.
    bool isFirstShow = true;
    // The screen's entry animations, set by the scene to stand at their start until the first entry plays them.
    std::vector<engine::Ref<engine::TweenAnimation>> anims;

    static constexpr float kDriveFadeSeconds = 0.2f;
    static constexpr float kReturnFadeSeconds = 0.5f;
    static constexpr float kPopUpFadeSeconds = 0.2f;
    static constexpr float kPopUpEffectSeconds = 0.4f;
    static constexpr float kSubScreenFadeSeconds = 0.5f;
    // The company garage: its template, where it is placed, and how long its cover stays up.
    static constexpr const char* kCompanyShowroomTemplate = "CompanyShowroomParent";
    static constexpr engine::Vector3 kCompanyShowroomPosition{0, 1000, 0};
    static constexpr double kCompanyCoverSeconds = 2;
    static constexpr double kDailyLoginDelaySeconds = 3;
    // The local preferences of the hints and of the offer alternation.
    static constexpr const char* kWelcomeDialogKey = "MainMenuWelcomeDialog";
    static constexpr const char* kCustomizeDialogKey = "MainMenuCustomizeDialog";
    static constexpr const char* kTalentDialogKey = "MainMenuTalentDialog";
    static constexpr const char* kOfferTypeKey = "offerType";
    // The menu visits on which the customisation and the talent hints belong.
    static constexpr int kCustomizeHintVisit = 5;
    static constexpr int kTalentHintVisit = 9;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowMainMenuPanel();
    void OnSceneGridCurrentActivated();
    void OnGarageSpawnCompleted();
    void OnShowFollowUsPanel(bool show) { FadePopUp(followUsPopUpPanel, show); }
    void OnShowSteamDirectPanel(bool show) { FadePopUp(steamDirectPanel, show); }
    void OnShowWatchToEarnPanel() { FadePopUp(watchToEarnPanel, true); }
    void OnCloseWatchToEarnPanel() { FadePopUp(watchToEarnPanel, false); }
    void OnShowProPackPanel() { FadePopUp(proPackPanel, true); }
    void OnCloseProPackPanel() { FadePopUp(proPackPanel, false); }
    void OnCloseLuckyPanel() { FadePopUp(luckyWheelPanel, false); }
    void OnDailyLoginRewardClaimed() { (void)DailyLoginCampaignOver(); }
    void OnLevelUpClose();
    void OnMissionReset();
    void OnUpdateCompanyStatUI() {}
    static void FadePopUp(const engine::Ref<engine::PanelGroup>& group, bool show);

    // An entry whose screen the scene does not hold opens nothing and leaves the main menu as it was.
    void OnDriveButton();
    void OpenGarageScreen(engine::PanelGroup* screen, const char* name);
    void OnCustomizeButton();
    void OnUpgradeButton();
    void OnAvatarButton();
    void OnSpecialOfferButton();
    void OnLuckyWheelButton();
    void OnDailyLoginButton();
    void OnWatchEarnButton();
    void OnFollowUsButton();
    void OnProPackButton();
    void OnBackToGarageButton();

    // Shows the badges of the buttons by the badge rules.
    void RefreshBadges();
    // Hides the follow-us button once every channel is followed.
    void FollowUsButtonRule();
    // Hides the daily-login button once every day of the running campaign is claimed; true when it did.
    bool DailyLoginCampaignOver();
    // The whole daily-login button rule: true when the daily login should open by itself (once a run).
    bool DailyLoginButtonRule();
    // The pro-pack button takes presses only while the player owns no pro pack.
    void ProPackButtonRule();
    // The hints of the first visits; their flags are set, their content is still to come.
    void FirstVisitHints();

    // Waits for the menu world and truck, then brings the main menu in.
    engine::Routine MainMenuCheck();
    engine::Routine ShowMainMenuPanelTween();
    engine::Routine OpenDailyLogin();
    engine::Routine RestartToGarage();
    engine::Routine ShowroomOpening();
    engine::Routine CompanyOpening();
    engine::Routine Hint(double seconds);
    // Puts every entry animation back at its start, ready to play.
    void RewindEntryAnimations();
    void PlayEntryAnimation();

    // Where the pointer was last frame, for the drag's delta.
    engine::Vector2 _lastPointer;
    ControlHooks _controls;
    EventHooks _hooks;
};

}  // namespace Jov
