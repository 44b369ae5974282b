#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Color.h"
#include "platform/sky/SkyCycle.h"
#include "world/JovSceneType.h"

namespace engine {
class Collider;
class Material;
struct PhysicsMaterial;
}

namespace MAVO3::Server::Domain::Models {
enum class MissionType : int;
enum class QualityType : int;
struct MultiplayerTruck;
}

namespace TorvenNet::Data::DataTypes {
struct RoomTime;
}

namespace Jov {

class AccountManager;
class AchievementManager;
class AppStateManager;
class AppTrackingManager;
class AppVersionManager;
class AssetManager;
class BaseSceneManager;
class CameraManager;
class CarCollision;
class CharacterManager;
class EnvironmentManager;
class GameplayManager;
class GridLoadManager;
class IAPManager;
class JovSceneManager;
class LocalizationManager;
class MapLoadingManager;
class MediationManager;
class MissionManager;
class NavigationManager;
class NotificationManager;
class PlayFabManager;
class PrefManager;
class QualityManager;
class RedDotUIManager;
class ReviewManager;
class RimRenderManager;
class SoundManager;
class SpawnManager;
class SplashManager;
class TimeManager;
class TutorialManager;
class UIManager;
class VehicleController;
struct TruckPool;

// The persistent root of the game. It holds the other managers, runs the one start-up routine that brings the
// game from process start to the main menu, watches the sign-in with the maintenance watchdog, switches
// between the menu and the game scene on menu and gameplay events, and opens and closes the showroom.
//
// The first instance stays for the whole run; a copy (from reloading the start-up scene) removes its object
// before anything on it starts, so the managers beside it never replace the live ones.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    // Real seconds after a sign-in begins before the watchdog shows the maintenance screen.
    static constexpr double kMaintenanceWaitSeconds = 60;
    // Real seconds between the last start-up step and the banner.
    static constexpr float kBannerDelaySeconds = 0.2f;
    // Game seconds between a skipped tutorial and the rate-us offer.
    static constexpr double kRateUsDelaySeconds = 7;
    // The built-in template of the showroom, and where it stands.
    static constexpr const char* kShowroomTemplate = "Showroom";
    static constexpr float kShowroomY = -100.f;
    static constexpr float kShowroomScale = 0.9f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    // Starts a maintenance watchdog and remembers it in `playfabInit` (an earlier one keeps running). Called
    // when a sign-in begins.
    void MaintenanceCheck();
    // Runs the app-version gate. Called by the backend start-up once the title content is loaded.
    void GameUpdateCheck();
    // Places the showroom template under the current scene; a showroom already open is replaced.
    void OpenShowroom();
    void CloseShowroom();
    // Continuing a saved mission from the menu: the menu truck goes, and the spawner and the world streaming
    // are told the drive goes on with the same truck. What starts the drive is the caller's.
    void ContinueMission();
    // Offers the rate-us dialog 7 s of game time later (the wait stands still while the game is paused).
    void OpenSkippedDialog();
    // The street-light pool, for a trigger tagged "Light" that the truck or the on-foot character entered:
    // the pooled light of the lamp's shape moves onto the lamp and, at night, is the one pooled light shown;
    // by day all of them are hidden. At Low quality lamps are never lit. Defined with the street lights
    // in presentation/.
    void LightEntered(engine::Collider& col, MAVO3::Server::Domain::Models::QualityType qualitySettings,
                      bool isNight);
    // ---- the finish of a shown truck (defined with the spawning in world/) ----
    // Each main wheel's caliper becomes the caliper mount of the rim on it (front or rear), the other mount
    // hidden; the right-hand calipers are mirrored, the left-hand ones not, however often this runs. Nothing
    // happens while the front-left wheel carries no rim.
    void AssignCalipers(const engine::Ref<VehicleController>& rcc_controller);
    // The detailed (true) or simple rim model on the four main wheels; extra rear wheels keep theirs.
    void EnableRimLOD(bool high, const engine::Ref<VehicleController>& rcc_controller);
    // The truck becomes the current one: its controller here and, with its holder, in the spawner's record.
    void SetCarProperties(engine::GameObject* currentCarToSet);
    // Two frames later paints another player's truck from its record through the truck's own material copies,
    // so the colours stay on that truck; its vinyl streams in after.
    void ShowOnlinePaintWithDelay(std::shared_ptr<TruckPool> tp,
                                  std::shared_ptr<const MAVO3::Server::Domain::Models::MultiplayerTruck> mt);
    // The body, hood and roof paint copies of the truck's active renderers, into the three lists.
    void FindAllInstancedMaterials(engine::GameObject* go);
    // Every copy in the three lists plain `colorToSet`, with no vinyl.
    void SetAllInstancedMaterials(engine::Color colorToSet);

    // ---- the clock of an online room (defined with the room manager in multiplayer/) ----
    // The date and time of the current sky; without one, the hour the game carries on the sky's first day.
    static platform::sky::SkyCycle CurrentSkyCycle();
    // The current sky's hour, day, month and year become the room's, so every player of a room drives at
    // the master's time.
    void SetTime(const TorvenNet::Data::DataTypes::RoomTime& time);

    // Performance values. The upgrade levels of the owned truck with this instance id and the extras they
    // give; an id no owned truck has resets the extras, as ResetExtraPerformanceValues does.
    void GetPerformanceValues(const std::string& itemInstanceId);
    // The current controller's template values (torque, top speed, steer help, gear delay, offroad rating).
    void GetDefaultPerformanceValues();
    // The controller's template values plus the extras and the levels' helpers.
    void SetPerformanceValues(VehicleController* rcc);
    // The extras and the levels except nitro back to 0.
    void ResetExtraPerformanceValues();
    // The menu truck card shows the current controller's power, handling and offroad rating.
    void UpdatePerformanceBars();

    // Where the start-up routine stands: -1 before it starts, 0 to 4 while the step of that number waits, 5
    // once it has ended.
    int StartupStep() const { return _startupStep; }
    // What the current step waits for, in words.
    std::string_view StartupWait() const;

    // The managers, set by the start-up scene. They live as long as this component.
    engine::Ref<PlayFabManager> playFabManager;
    engine::Ref<MapLoadingManager> mapLoadingManager;
    engine::Ref<JovSceneManager> jovSceneManager;
    engine::Ref<AssetManager> assetManager;
    engine::Ref<SpawnManager> spawnManager;
    engine::Ref<EnvironmentManager> environmentManager;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<MissionManager> missionManager;
    engine::Ref<NavigationManager> navigationManager;
    engine::Ref<CharacterManager> characterManager;
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<IAPManager> iapManager;
    engine::Ref<AccountManager> accountManager;
    engine::Ref<NotificationManager> notificationManager;
    engine::Ref<MediationManager> mediationManager;
    engine::Ref<AppTrackingManager> appTrackingManager;
    engine::Ref<AppVersionManager> appVersionManager;
    engine::Ref<LocalizationManager> localizationManager;
    engine::Ref<AchievementManager> achievementManager;
    engine::Ref<TimeManager> timeManager;
    engine::Ref<RimRenderManager> rimRenderManager;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<SplashManager> splashManager;
    engine::Ref<UIManager> uiManager;
    engine::Ref<QualityManager> qualityManager;
    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<ReviewManager> reviewManager;
    engine::Ref<RedDotUIManager> redDotUIManager;
    engine::Ref<PrefManager> prefManager;
    engine::Ref<BaseSceneManager> baseSceneManager;
    engine::Ref<AppStateManager> appStateManager;
    engine::Ref<GridLoadManager> gridLoadManager;

    // The type of the last completed scene load; None until the first.
    JovSceneType currentJovSceneType = JovSceneType::None;
    // The maintenance watchdog started last; empty until one is started.
    engine::RoutineHandle playfabInit;
    // Set by the backend client once the catalogue and its stores are loaded.
    bool IsPfEconomyInitialized = false;
    // The open showroom; none while closed.
    engine::Ref<engine::GameObject> showroomObject;

    // Real seconds the start-up gives the platform store, counted from its initialisation. A store that has
    // not answered by then is left behind: the game goes on without real-money purchases.
    double storeInitializeTimeout = 20;

    // Fields of the truck, paint, street-light and online features, which their own subsystems build.
    engine::Ref<VehicleController> rccController;
    engine::Ref<CarCollision> carCollision;
    engine::Color snowyFogColor;
    engine::Color rainyFogColor;
    engine::Color sunnyFogColor;
    engine::Color dustyFogColor;
    engine::Color foggyFogColor;
    // The ground material of dirt roads, shared by their colliders.
    std::shared_ptr<engine::PhysicsMaterial> dirtRoadMaterial;
    float currentHour = 12;
    bool onlineMode = false;
    engine::Ref<engine::GameObject> carToEnter;
    int engineLevel = 0;
    int turboLevel = 0;
    int gearboxLevel = 0;
    int tireLevel = 0;
    int gearLevel = 0;
    int suspensionLevel = 0;
    int nitroLevel = 0;
    float extraTorque = 0;
    float extraSpeed = 0;
    float extraOffroad = 0;
    float maxComfort = 0;  // not used
    float defaultTorque = 0;
    float defaultSpeed = 0;
    float defaultSteerHelper = 0;
    float defaultOffroad = 0;
    float defaultGearDelay = 0;
    std::vector<engine::Ref<engine::Material>> materialArrayBody;
    std::vector<engine::Ref<engine::Material>> materialArrayHood;
    std::vector<engine::Ref<engine::Material>> materialArrayRoof;
    std::vector<engine::Ref<engine::Material>> materialListRim;
    static inline bool driftMode = false;
    static inline bool driftExtremeMode = false;
    static inline bool burnedTires = false;
    static inline float mileMultiplier = 1;
    static inline float maxSpeed = 600;
    static inline float maxHandling = 1;
    static inline float maxOffroad = 20;

private:
    void AddEvents();
    void RemoveEvents();

    engine::Routine StartupRoutine();
    engine::Routine MaintenanceWatchdog();
    engine::Routine RateUsAfterSkip();
    // The sign-in and the menu load after a reload of the start-up scene (see OnMenuAppQuit).
    engine::Routine RestartRoutine();
    void OnRestartSignInAnswered();
    engine::Routine ShowOnlinePaintCo(std::shared_ptr<TruckPool> tp,
                                      std::shared_ptr<const MAVO3::Server::Domain::Models::MultiplayerTruck> mt);
    void ReportMissingReferences() const;
    void InitManagers();
    void LoadScene(JovSceneType type);
    // The current truck's object released through the asset manager; nothing without a truck.
    void ReleaseCurrentTruck();

    void OnSceneLoadCompleted(JovSceneType type);
    void OnSceneGridCurrentActivated();
    void OnStartFreeDrive();
    void OnStartQuickMission();
    void OnStartMissionIWillDrive();
    void OnFastTravel();
    void OnBackMenuScene();
    void OnMissionCompletedAccept(MAVO3::Server::Domain::Models::MissionType type);
    void OnDeleteAccount();
    // The menu's quit: back to the start-up scene, then, once the start-up has ended, the stored sign-in again
    // and the menu. (Not the engine's quit call, which shares the event's name.)
    void OnMenuAppQuit();

    int _startupStep = -1;
    bool _restarting = false;
    bool _restartSignInAnswered = false;

    EventHooks _hooks;
};

}  // namespace Jov
