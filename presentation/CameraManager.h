#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/LoadHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "presentation/CameraMiniMap.h"
#include "presentation/CameraPool.h"
#include "presentation/CameraTruck.h"
#include "presentation/JovCameraType.h"
#include "presentation/JovCameraTypeGame.h"
#include "presentation/JovMiniMapCameraType.h"
#include "world/JovSceneType.h"

namespace engine {
class SceneInstance;
}

namespace platform::camerarig {
class CameraBrain;
class FreeLookCamera;
}  // namespace platform::camerarig

namespace platform::postfx {
class AmbientOcclusion;
class HeightFog;
}  // namespace platform::postfx

namespace platform::vehicle {
class ChaseCamera;
}

namespace MAVO3::Server::Domain::Models {
struct MissionData;
}

namespace Jov {

struct CharacterPool;
struct TruckPool;

// The one camera authority. It owns the rendering main camera (driven by the rig's brain or by the chase
// camera on it), the map cameras, the camera fade and the loading covers. Every truck shown gets one copy of
// its template's camera rig per scene, kept by item id; in the game scene it switches the four driving modes
// and runs the cab camera, and 0.1 s of game time after every camera activation it announces the change on the
// bus, so that lights, interior, sound and HUD adapt to the mode then read from ActiveCameraTypeGame.
class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> Instance;
    static inline bool firstSpawned = false;
    // The menu rigs look at the showroom's target instead of the truck while set.
    static inline bool showroom = false;
    // The quality level's shadow distance, restored on every activation outside the menu.
    static inline float defaultShadowDistance = 150;

    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }
    void OnStarted() override;
    void OnAfterFrame() override;

    // Ready only with both cameras assigned.
    void Init() {
        if (mainCamera && connectorCamera) _isInitialized = true;
    }
    bool IsInitialized() const { return _isInitialized; }

    // ---- cameras and modes ----
    // Switches on the camera of the current mode (the driving mode in the game scene, the camera type
    // elsewhere) and announces the change 0.1 s of game time later; `from` names the caller in the log.
    void ActivateCurrentCameraProperties(const std::string& from);
    // Every camera of the current rig off, the chase camera off and the brain on; nothing for a rig without a
    // free-look camera.
    void DeactivateCurrentCameraProperties();
    // The current rig's object on, every other rig's off.
    void HideOtherCamera();
    // Finds or copies the rig of the truck and binds it; false when the truck has no controller or no rig.
    bool InstantiateTruckCamera(const std::shared_ptr<TruckPool>& tp);
    // The first menu truck of a visit stands: its rig starts the cinematic tour facing the truck with a cut,
    // and the covers the scene load put up come off.
    void InstantiateCamera(const std::shared_ptr<TruckPool>& tp);
    // The next driving mode, TPS after Top.
    void ChangeCamera();
    // Raises UIGamePlay.ChangedCamera; called by name 0.1 s after each activation.
    void ChangedCamera();

    // The scene type the scene loader reports, this manager's own without one.
    JovSceneType LiveSceneType() const;

    JovCameraType ActiveCameraType() const { return currentCameraPool->jovCameraType; }
    JovCameraTypeGame ActiveCameraTypeGame() const { return currentCameraPool->jovCameraTypeGame; }

    // ---- far plane, quality and effects ----
    // Far plane by the quality level: Low 260, Normal 300, High 400, Ultra 500.
    void SetQuality();
    // The far plane of the main camera from the next late frame, and of the current type's rig camera now.
    void SetFar(float distance);
    void EnableFog();
    void DisableFog();
    void AddPostProcessing();

    // ---- fades ----
    // Half a second after the call, fades the fade panel out over half a second, letting input through; then
    // the gameplay canvas comes to the front and the game profile is saved.
    void FadeWaitUntilLoad();
    void OpenTutorialFade();

    // ---- cab camera ----
    void SetInteriorCamera();
    void InteriorCameraRotated(engine::Vector2 rotation);
    void CustomizeInteriorCameraRotated(engine::Vector2 rotation);
    void InteriorCameraReset();
    void EnableDisableMirrorCameras();
    // Moves the inside cameras along their view, within [0.18, 0.8].
    void ZoomFPS(float increment);
    void ZoomFPSReset();
    // Moves the orbit cameras along their view, within [-8, 8].
    void ZoomOrbit(float increment);

    // The loading cover the showroom's opening and leaving pass under, one owner at a time: raising it stops a
    // lift still waiting, and a lift replaces the one before it. Both run here, on a manager that outlives the
    // showroom's stage, so a stage destroyed while its lift waits cannot leave the cover up. Nothing without a
    // cover.
    // The cover comes up from transparent over `fadeSeconds`, or at once for 0.
    void RaiseLoadingCover(float fadeSeconds);
    // Waits `waitSeconds` of game time, fades the cover out over `fadeSeconds` (in-cubic) and switches it off.
    void LiftLoadingCover(float waitSeconds, float fadeSeconds);

    // ---- menu, showroom and customisation (CameraManagerMenu.cpp) ----
    // The customisation category shown; each has the free-look offset it is best seen from.
    enum class CompanySubPanel {
        NONE, EMPTY, PAINT, ACCESSORY, WINDOW, HORN, VINYL, BODYKIT, YELLOW, BAR, RIM, LED, TUNINGSTANCE, INTERIOR
    };
    CompanySubPanel companySubPanel = CompanySubPanel::NONE;
    // The category's offset, tweened from where the view is now; the cab categories widen the inside lens.
    void CustomizeSubPanelChange(CompanySubPanel csp);
    // Tweens the free-look camera's offset to (x, y, z) over 1 s from the offset reached so far.
    void CameraOffsetAnimation(float x, float y, float z);
    // The free-look view of the customisation screens, the tour's blend list kept at the truck.
    void SetCustomizationCamera();
    // The cab view of the accessory and interior screens.
    void SetAccessoriesCamera();
    // While the player drags the menu view (true) every rig camera is off; false brings the camera back.
    void ActivateOrbitForMenu(bool deactive);
    // Whether the rig's cameras have stepped aside for the main menu's own orbit (the last ActivateOrbitForMenu).
    bool menuOrbitActive = false;
    // The character page eases between views (true) or cuts (false), 1.5 s either way.
    void SetActiveBlendMode(bool value);
    void EnableAvatarCamera(bool value);
    // Moves the free-look camera along its view, within [0, 6].
    void ZoomFree(float increment);

    // Operations other screens call that have nothing to do here.
    void Zoom(float) {}
    void UpdateConnectorCamera() {}
    void ShowMainMenuPanelWithFade() {}
    void MinimapCameraChanged(JovMiniMapCameraType) {}
    void ShowShowroomPanel() {}
    void SelectCareerMission() { touchfree = false; }
    void SelectSpecialMission() { touchfree = false; }

    static constexpr float kFadeDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kChangedCameraDelaySeconds = 0.1f;
    static constexpr float kGameStartFadeSeconds = 1.5f;
    static constexpr float kGameBlendSeconds = 0.3f;
    static constexpr int kGameCanvasSortOrderLoading = -4;
    // The chase camera's offsets over the truck's own, in the game scene and elsewhere.
    static constexpr float kGameChaseDistance = 4.9f;
    static constexpr float kGameChaseHeight = 1.55f;
    static constexpr float kMenuChaseDistance = 4.7f;
    static constexpr float kMenuChaseHeight = 1.4f;
    static constexpr float kChaseLookAtHeight = 1.2f;
    static constexpr float kOrbitZoomMin = -8;
    static constexpr float kOrbitZoomMax = 8;
    static constexpr float kInsideZoomMin = 0.18f;
    static constexpr float kInsideZoomMax = 0.8f;
    static constexpr float kPinchZoomFactor = 0.01f;
    // Cab motion: the view turns up to this many degrees with the steering, smoothed by these factors a frame.
    static constexpr float kSteerYawDegrees = 12;
    static constexpr float kSteerSmoothing = 0.02f;
    static constexpr float kAccelerationSmoothing = 0.04f;
    static constexpr float kAccelerationLean = -0.25f;
    static constexpr float kLookAroundThreshold = 0.2f;
    static constexpr float kCustomizeLookAroundThreshold = 0.02f;
    static constexpr float kLookAroundSeconds = 0.01f;
    static constexpr float kCustomizeLookAroundSeconds = 0.05f;
    static constexpr float kCabShadowDistance = 4;
    static constexpr float kCabFieldOfView = 60;
    static constexpr float kWeatherVolumeOutside = 0.5f;
    static constexpr float kWeatherVolumeInCab = 0.2f;
    static constexpr float kMenuFadeSeconds = 0.5f;
    static constexpr float kOffsetTweenSeconds = 1;
    static constexpr float kCustomizeInsideFieldOfView = 90;
    static constexpr float kFreeZoomMin = 0;
    static constexpr float kFreeZoomMax = 6;
    static constexpr float kAvatarBlendSeconds = 1.5f;
    static constexpr const char* kShowroomInteriorCameraPath = "ShowroomInteriorCamera";
    static constexpr const char* kLookAroundParentName = "LookAroundParent";
    static constexpr const char* kSteerMoveParentName = "SteerMoveParent";

    // ---- editor references ----
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> connectorCamera;
    engine::Ref<engine::Camera> miniMapCamera;
    engine::Ref<engine::Camera> minimapWorldCamera;
    // The full-screen camera fade, and its image.
    engine::Ref<engine::PanelGroup> FadePanel;
    engine::Ref<engine::Image> FadeImage;
    engine::Ref<engine::GameObject> tutorialFade;
    // Covers the view while a grid-part scene loads; its panel group is on the object itself.
    engine::Ref<engine::GameObject> gridLoadingPanel;
    // The game-start cover; its panel group is on the object itself.
    engine::Ref<engine::GameObject> GameStartFade;
    engine::Ref<engine::GameObject> GameStartBackground;
    // The main camera's ambient occlusion; may be unset.
    engine::Ref<platform::postfx::AmbientOcclusion> hbao;
    engine::Ref<engine::Transform> tweenTransform;
    std::string miniWorldMapRenderTexture;
    std::string worldMapRenderTexture;
    std::string trailerConnectorRenderTexture;

    // ---- run-time state ----
    JovSceneType currentSceneType = JovSceneType::None;
    // The truck the cameras serve.
    std::shared_ptr<TruckPool> truckPool;
    std::shared_ptr<CharacterPool> characterPool;
    std::optional<CameraTruck> cameraTruck;
    CameraMiniMap cameraMiniMap;
    std::shared_ptr<CameraPool> currentCameraPool = std::make_shared<CameraPool>();
    std::shared_ptr<CameraPool> lastCameraPool;
    std::vector<std::shared_ptr<CameraPool>> cameraPoolList;
    // The free-look axes (horizontal, vertical) of the last rig copied.
    engine::Vector2 firstFreeLookPosition;
    std::shared_ptr<TruckPool> tempTruckPool;
    engine::Ref<engine::GameObject> interiorCamera;
    engine::Ref<engine::Component> avatarCamera;
    bool IsAvatarCameraActive = false;
    engine::Ref<platform::postfx::HeightFog> globalFog;

    bool touchfree = true;
    bool enteredTruck = false;
    bool touchedArea = false;
    bool isCustomize = false;
    bool animateNow = false;
    bool onceOrto = false;

    // Cab camera state: the two pivots (made on first use, inside the truck), the smoothed steering yaw and
    // acceleration.
    engine::Ref<engine::GameObject> lookAroundParent;
    engine::Ref<engine::GameObject> steerMoveParent;
    float f = 0;
    float f2 = 0;
    float angleRightMirror = 5;

    float farDistancef = 500;
    float forwardValueMinimap = 100;
    float minimapTimer = 10;
    float zoomOutMin = 100;
    float zoomOutMax = 2000;
    engine::Vector3 vectorY;
    engine::Vector3 gt;
    engine::Vector3 gt2;

    // The rig values as the game camera was spawned; display settings scale them.
    engine::Vector3 m_FollowOffsetTransposer;
    engine::Vector3 m_FollowOffsetTrailerTransposer;
    float m_OrbitsRadius0 = 0, m_OrbitsRadius1 = 0, m_OrbitsRadius2 = 0;
    float m_OrbitsRadiusTrailer0 = 0, m_OrbitsRadiusTrailer1 = 0, m_OrbitsRadiusTrailer2 = 0;
    float m_OrbitsSpeedX = 0, m_OrbitsSpeedY = 0, m_OrbitsSpeedTrailerX = 0, m_OrbitsSpeedTrailerY = 0;

private:
    void AddEvents();
    void RemoveEvents();

    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);
    void CameraCullingMaskChange(bool disable);
    void ShowMainMenuPanel();
    void NothingToDo() {}
    void GameTruckSpawned(TruckPool& tp);
    void GameCharacterSpawned(CharacterPool& cp);
    void SelectQuickMission(MAVO3::Server::Domain::Models::MissionData& mission);
    void TouchedArea(engine::Vector2 input, bool touched);
    void EnteredTruck();
    void ExitedTruck();
    void TrailerConnected();
    void TrailerBraked();
    void ShowGamePlayPanel() { cameraMiniMap.jovMiniMapCameraType = JovMiniMapCameraType::MiniMapGamePlay; }
    void ShowMiniMapPanel(bool show);
    void FastTravelEntered() { ShowMiniMapPanel(true); }
    void MiniMapPerspective() { cameraMiniMap.jovMiniMapCameraType = JovMiniMapCameraType::MiniMapPerspective; }
    void MiniMapOrthographic() { cameraMiniMap.jovMiniMapCameraType = JovMiniMapCameraType::MiniMapOrthographic; }
    void UpdateDisplaySettings();
    void CameraDefaultValues(engine::Transform* mainCameraTransform);

    void MyTrucksTruckSpawned(TruckPool& tp);
    void MyTrucksTruckCustomizeSpawned(TruckPool& tp);
    void ShowShowroomTruckInterior();
    void ShowShowroomTruckExterior();
    // The game-start cover, shown at once and faded away over `seconds` (InCubic), then switched off.
    void FadeOutGameStartCover(float seconds);
    // Turns the tour's blend list to face the way the truck does, once the truck has settled.
    engine::Routine SetCameraAngle(std::shared_ptr<TruckPool> tp);
    engine::Routine LoadingClose();
    // Points the free-look camera at the customisation preview once it has its controller.
    engine::Routine WaitForCustomizeTruck();
    // The preview's waiting routine; a newer preview replaces it.
    engine::RoutineHandle _waitForCustomizeTruck;
    engine::RoutineHandle _coverLift;
    engine::Routine CoverLift(float waitSeconds, float fadeSeconds);

    // Binds the current rig to the followed truck.
    void SetCamera();
    // The camera of the current type outside the game scene.
    void ActivateMenuCamera(CameraProperties& rig);
    void EnableChaseCamera(float distance, float height);
    void SetBrainEnabled(bool enabled);
    platform::camerarig::CameraBrain* Brain() const;
    platform::vehicle::ChaseCamera* Chase() const;
    CameraProperties* CurrentRig() const;
    TruckProperties* CurrentTruckProperties() const;
    void SetWeatherVolume(float volume) const;
    void SetGameCanvasSortOrder(int order) const;
    // The two-finger pinch of this frame (change of the distance between the touches × 0.01), when exactly two
    // fingers touch the camera's area.
    std::optional<float> PinchIncrement() const;
    // The cab's sway with the steering and lean with the acceleration, then the mirror step and the zoom.
    void CabMotion();
    void LookAround(engine::Vector2 v, float threshold, float seconds);
    // Closes the HUD's right-mirror view; a fully shown one also turns its toggle off and hides it, and
    // `hideToggle` hides the toggle in any case.
    void HideRightMirrorPanel(bool hideToggle) const;
    void DisableRightMirrorCamera() const;
    engine::Routine DisableRightCamera();

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
