#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "engine/ui/IPointerHandler.h"
#include "models/Nullable.h"
#include "models/world/CityType.h"
#include "presentation/JovMiniMapCameraType.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "world/JovSceneType.h"

namespace engine {
class Button;
class Camera;
class LineRenderer;
class Material;
class Text;
class TextMesh;
class TweenAnimation;
}  // namespace engine

namespace TorvenNet::Data::DataTypes {
struct ClientData;
}
namespace TorvenNet_::Management::Spawning {
struct MultiplayerCarPool;
}

namespace MAVO3::Server::Domain::Models {
struct MissionData;
struct ProfileGame;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class CharacterItem;
class NavigationManager;
class VehicleController;
struct CharacterPool;
struct TruckPool;

// The map screen. The maps are a small copy of the world filmed from above by the camera manager's map-world
// camera; this panel drives that camera and the map world's markers in its modes: the minimap while driving
// (MiniMapGamePlay), the full map in the game scene (MiniMapOrthographic, the truck held while it is open) and
// the menu map (MiniMapMenu) for missions, free drives, fast travel and the first garage.
//
// It listens from its enable, and again from the game scene's load completion, until its disable, destruction
// or the next load start; listening twice adds nothing, so every handler and button listener runs once per
// event and each truck spawn opens and closes the full map once. The icon and label registries are static:
// they outlive the panel and its scene, and every pass over them passes over (and drops) entries whose
// object has gone.
class MapPanel : public JovPanel, public engine::IPointerHandler {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;

    // A player's id paired with a map marker and a truck.
    struct MapTransformTruck {
        std::string PlayFabId;
        engine::Ref<engine::Transform> MapTransform;
        engine::Ref<engine::Transform> TruckTransform;
    };

    // The size of a world-grid cell, in world units.
    static constexpr float kCellSize = 14000;
    // The map camera's height at which the near road layer replaces the far one.
    static constexpr float kNearRoadHeight = 90;
    // The drag pan's divisor: screen pixels per map unit.
    static constexpr float kDragDivisor = 816.32654f;
    // The map camera's height the minimap's route width is read at.
    static constexpr float kMinimapRouteHeight = 2.32f;
    // The gameplay set-up follows the first driving or on-foot screen after this long (game seconds).
    static constexpr double kGameplaySetupDelay = 0.25;

    // ---- static state, shared by every map panel ----
    static inline std::vector<engine::Ref<engine::TextMesh>> cityNameList;
    static inline std::vector<engine::Ref<engine::TextMesh>> villageNameList;
    static inline std::vector<engine::Ref<engine::TextMesh>> otherCitiesNameList;
    static inline std::vector<engine::Ref<engine::TextMesh>> specialRoadNameList;
    static inline std::vector<engine::Ref<engine::GameObject>> fuelObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> stationObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> restObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> foodObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> toiletObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> washObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> hichikingObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> fastTravelObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> jobTravelObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> portObjList;
    static inline std::vector<engine::Ref<engine::GameObject>> specialRoadObjList;
    // The player marker.
    static inline engine::Ref<engine::GameObject> tmpCharacterOBj;
    // The current mode, set by every view set-up and read by the late update.
    static inline JovMiniMapCameraType jovMiniMapCameraType = JovMiniMapCameraType::None;
    static inline bool IsInitMapObjects = false;
    static inline bool fastTravelIconsInstantiated = false;
    static inline bool mapObjectsInstantiated = false;
    static inline bool otherCitiesInstantiated = false;

    // Drops the references to the previous scene's icons and labels; the fast-travel icons are destroyed. The
    // job icons are left to the truck spawn.
    static void ClearMap();

    // ---- lifecycle ----
    void OnCreated() override;
    void OnEnabled() override { Init(); }
    void OnStarted() override;
    void OnAfterFrame() override;
    void OnDisabled() override { Disable(); }
    void OnDestroyed() override { Disable(); }

    // Starts listening (bus handlers and the three buttons); nothing when already listening.
    void Init();
    // Stops listening: every handler, the two added at start, and the three button listeners, once.
    void Disable();
    bool IsListening() const { return !_hooks.empty(); }

    // ---- views ----
    void InitMapGamePlay();
    void InitMapMenu();
    void InitMapMenuFreeDrive();
    void SetIconSizesForMinimap();
    void EnableDisableMapIcons(bool enable);
    void ShowCareerMissionPanel();
    void ShowSpecialMissionPanel();
    void ShowQuickMissionPanel();
    void FastTravelObjectOpenClose(bool state);
    void FirstSelectMapPanel(CityType city);
    void ShowFreeDrivePanel(bool driveButtonClicked);
    void ShowFastTravelPanel();
    void SelectOnlineMission(const MAVO3::Server::Domain::Models::MissionData& missionData);
    void MinimapCameraChanged(JovMiniMapCameraType mode);
    // The look of the map for the map camera's height: road layer, road tiling, route width, marker sizes.
    void Zoom();
    void ZoomOut() { Zoom(); }
    void SetIconRotation();
    void SetScaleIcons();
    // Leaves the map: back to the minimap in a drive, on to profile creation in the start-up scene, back to the
    // pause screen otherwise; the truck held by the full map moves again.
    void ContinueButton();
    void RewindAnimation();
    void ShowMiniMapPanel(bool gameplay);
    void SetMapPanelExplored();
    void RandomHichHiker(int value) { randomHichikerValue = value; }
    void OnJoinedRoom() {}
    void MiniMapOrthographic() {}
    void MiniMapPerspective() {}
    // Opens the full map for one frame after a truck spawn, so it is laid out for the new truck.
    engine::Routine WaitingRoutine();

    // The camera's screen point of `worldPos` in the local space of `area`; the screen point itself when the
    // conversion fails. z is 0.
    static engine::Vector3 WorldToScreenSpace(engine::Vector3 worldPos, const engine::Camera& camera,
                                              const engine::Transform& area);

    // The map-world offset of a grid cell: the cell's row goes to x, its negated column to z.
    engine::Vector3 PartOffset(engine::Vector2Int cell) const;

    // ---- pointer ----
    void OnPointerDown(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;

    // ---- scene references ----
    engine::Ref<engine::Text> exploredRatioText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> ortoButton;
    engine::Ref<engine::Button> persButton;
    engine::Ref<engine::TweenAnimation> animation;
    engine::Ref<NavigationManager> _navigationManager;
    engine::Ref<engine::Camera> minimapWorldCamera;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::GameObject> minimapWorldObj;
    engine::Ref<engine::GameObject> minimapFarRoadObj;
    engine::Ref<engine::GameObject> minimapNearRoadObj;
    engine::Ref<engine::Material> roadMaterial;
    engine::Ref<engine::GameObject> truckObj;
    engine::Ref<engine::GameObject> trailerObj;
    engine::Ref<engine::GameObject> dropoffObj;
    engine::Ref<engine::GameObject> pathStartObj;
    engine::Ref<engine::GameObject> pathFinishObj;
    engine::Ref<engine::Material> characterMatMinimap;
    std::vector<engine::Ref<engine::GameObject>> minimapBackgroundObjects;
    engine::Ref<engine::GameObject> fastTravelObjParent;
    engine::Ref<engine::GameObject> europeLockArea;
    engine::Ref<engine::GameObject> northAmericaLockArea;
    engine::Ref<engine::GameObject> middleEastLockArea;

    // ---- the drive ----
    engine::Ref<VehicleController> truck;
    // The player's character (its root object).
    engine::Ref<CharacterItem> character;
    engine::Ref<engine::Transform> trailer;
    bool trailerConnected = false;
    engine::Ref<engine::Transform> dropArea;
    // True while the player drives, false on foot.
    bool enteredTruck = false;

    // ---- look, set in the scene ----
    float zoomMultiplier = 1;
    float zoomMultiplierPlayer = 1;
    float zoomMultiplierMinimap = 1;
    float zoomMultiplierCityName = 1;
    float zoomMultiplierVillageName = 1;
    float zoomMultiplierCityNameMinimap = 1;
    float zoomMultiplierVillageNameMinimap = 1;
    float zoomMultiplierCityNamezoomMultiplierMinimap = 1;
    float zoomMultiplierVillageNamezoomMultiplierMinimap = 1;
    float zoomMultiplierCityNamezoomMultiplierMenu = 1;
    engine::Curve _animationCurve;
    engine::Curve _animationCurvePlayer;
    engine::Curve _animationCurveCityName;
    engine::Curve _animationCurveVillageCityName;
    engine::Curve _curveLineRenderer;
    engine::Color mission_LinerendererRoad = engine::Color::white();
    engine::Color mission_LinerendererRoad_Minimap = engine::Color::white();
    engine::Vector3 additionalPosition;
    engine::Vector3 additionalPositionGamePlay;
    engine::Vector3 additionalPositionHugeMapMenu;
    engine::Vector3 additionalPositionObjects;
    engine::Vector3 additionalPositionGameplayObjects;
    float zoomOutMin = 30;
    float zoomOutMax = 360000;
    float multiplier = 1;
    float minimapCameraPosY = 2.3f;
    float incrementMapForward = -358;
    float incrementMapRight = 1440;
    float ForwardWorldMap = 100;
    float ZoomValue = 300;
    bool fastTravel = true;

    // ---- working state ----
    engine::Vector3 truckPosition;
    engine::Vector3 characterPosition;
    engine::Vector3 sourcePosition;
    engine::Vector3 targetPosition;
    engine::Vector3 totalPos;
    engine::Vector3 cameraPos;
    engine::Vector3 touchStart;
    engine::Vector3 firstPoint;
    engine::Vector3 lastPoint;
    bool touchedFirst = false;
    bool touchedDrag = false;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGame> profileGame;
    CityType firstGarageCity = CityType::None;
    CityType fastTravelCity = CityType::None;
    bool fastTravelEntered = false;
    bool onGamepPlay = true;
    bool initiatedBefore = false;
    int mapInputTouchCount = 0;
    engine::Vector3 mapZoom;
    engine::Vector3 mapDirection;
    engine::Vector2Int mapPartNextPart;
    int randomHichikerValue = 0;
    std::vector<MapTransformTruck> mapTransformTrucks;

private:
    // ---- bus handlers ----
    void OnLineRendererPathCompleted(engine::Vector3 start, engine::Vector3 end);
    void OnMapDirection(engine::Vector3 value) { mapDirection = value; }
    void OnMapZoom(engine::Vector3 value) { mapZoom = value; }
    void OnMapInputTouchCount(int value) { mapInputTouchCount = value; }
    void ShowGamePlayPanel();
    void ShowCharacterPanel();
    void GameTruckSpawned(TruckPool& truckPool);
    void OnGameCharacterSpawned(CharacterPool& characterPool);
    void OnRemoteCarSpawned(TorvenNet_::Management::Spawning::MultiplayerCarPool&, TorvenNet::Data::DataTypes::ClientData&) {}
    void OnSceneGridLoadCompleted(engine::Vector2Int cell) { mapPartNextPart = cell; }
    void OnFastTravelEntered() { fastTravelEntered = true; }
    void OnFastTravelExit();
    void OnSelectFirstGarage(CityType city) { firstGarageCity = city; }
    void OnSelectFastTravelCity(CityType city, engine::Transform*) { fastTravelCity = city; }
    void OnEnteredTruck() { enteredTruck = true; }
    void OnExitedTruck() { enteredTruck = false; }
    void OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) { Disable(); }
    void GameDropPointSpawned(engine::Transform* dropArea);
    void OnSceneLoadCompleted(JovSceneType type);

    // ---- button listeners ----
    void OnContinueClicked();
    void OnOrtoClicked();
    void OnPersClicked();

    void AddStartHandlers();
    void RemoveStartHandlers();
    // The navigation's route line and the camera manager's map camera, taken afresh for each view.
    void TakeRouteLine();
    void TakeMapCamera();
    void SetRouteColour(engine::Color colour);
    // A constant route width along the line.
    void SetRouteWidth(float width);
    // The map-world point of a total map position with an offset and a height.
    engine::Vector3 MapPoint(engine::Vector3 total, engine::Vector3 offset, float height) const;
    float TransformScale() const;
    engine::Vector3 TransformOffset() const;
    engine::Vector3 TransformOffsetGamePlay() const;
    void ScaleLabelsForMinimap();
    // The first truck spawn point of a city's mission points and the city's grid cell; false when the world
    // lacks either.
    bool FindCityStart(CityType city, engine::Vector3& truckSpawn, engine::Vector2Int& cell) const;
    // Whether the continue button returns to the drive (and so shows the driving or on-foot screen itself).
    bool ContinueReturnsToDrive() const;
    void RaiseDrivingOrCharacterScreen() const;
    engine::Routine GameplaySetupRoutine();

    // The two handlers added at start, kept apart: a scene load drops them with the rest, but only Start adds
    // them again.
    EventHooks _startHooks;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
