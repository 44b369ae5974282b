/*
 * Runs the game's map: the small one that follows the player, the full one opened over a drive,
 * and the menu views for choosing a city, a mission or a fast travel. World positions become map
 * positions by adding the offset of their map cell and passing the sum through MapPoint. The view
 * methods set jovMiniMapCameraType, and OnAfterFrame reads it each frame to decide whether the
 * camera follows the player or is panned by a finger. OnStarted adds two handlers, the load of the
 * game scene adds the rest through Init, and Disable removes them all. Laying out the full map
 * freezes the truck until ContinueButton releases it.
 */
#include "ui/gameplay/MapPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Menu.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/TextMesh.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavigationManager.h"
#include "presentation/MinimapCameraController.h"
#include "models/content/ContentExploredMapRule.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileExploredMap.h"
#include "presentation/CameraManager.h"
#include "presentation/LineRendererPositionChanger.h"
#include "truck/VehicleController.h"
#include "ui/framework/ScreenParts.h"
#include "world/CharacterPool.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

using engine::Vector3;
using screen_parts::SetActive;

// Without a scene manager the answer is None, which fails the tests for Initialize and GameScene
// alike, so callers take their remaining branch.
JovSceneType CurrentSceneType() {
    return JovSceneManager::Instance ? JovSceneManager::Instance->currentSceneType : JovSceneType::None;
}

engine::Vector3 Uniform(float s) { return {s, s, s}; }

// Every pass over a static registry drops the entries whose object has gone (a previous scene's icons) and
// works on the live ones.
engine::GameObject& ObjectOf(engine::GameObject& object) { return object; }
// The two overloads let EachLive hand a plain GameObject to its callback, whether the list holds
// objects or components such as text labels.
engine::GameObject& ObjectOf(engine::Component& component) { return component.gameObject(); }

// Dead entries are erased before the loop, and the test inside it covers an object that goes away
// while the callback runs on an earlier one. The callback must not add to or erase from the same
// list, since that would invalidate the loop's iterators.
template <class T, class Fn>
void EachLive(std::vector<engine::Ref<T>>& list, Fn&& fn) {
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
    for (const engine::Ref<T>& entry : list)
        if (entry) fn(ObjectOf(*entry));
}

// A marker that is not set is skipped, so callers can pass optional scene references without
// testing them.
void SetScale(const engine::Ref<engine::GameObject>& marker, float s) {
    if (marker) marker->transform().setLocalScale(Uniform(s));
}

// The service icons the map shows and hides together; station, fast-travel and job icons are not among them.
template <class Fn>
void EachServiceIcon(Fn&& fn) {
    for (auto* list : {&MapPanel::fuelObjList, &MapPanel::portObjList, &MapPanel::restObjList,
                       &MapPanel::specialRoadObjList, &MapPanel::toiletObjList, &MapPanel::foodObjList,
                       &MapPanel::hichikingObjList, &MapPanel::washObjList})
        EachLive(*list, fn);
}

}  // namespace

// ---- static registries ----

void MapPanel::ClearMap() {
    // These lists are just emptied, their objects are not destroyed here. The fast-travel icons
    // further down are destroyed as well as forgotten. Job icons are in neither group;
    // GameTruckSpawned clears those.
    for (auto* list : {&fuelObjList, &stationObjList, &restObjList, &specialRoadObjList, &toiletObjList, &foodObjList,
                       &portObjList, &hichikingObjList, &washObjList})
        list->clear();
    cityNameList.clear();
    otherCitiesNameList.clear();
    villageNameList.clear();
    for (const engine::Ref<engine::GameObject>& icon : fastTravelObjList)
        if (icon) engine::World::Destroy(icon.get());
    fastTravelObjList.clear();
}

// ---- lifecycle ----

void MapPanel::OnCreated() {
    JovPanel::OnCreated();
    mapTransformTrucks.clear();
}

// Adds just the two handlers needed before the game scene is ready. The rest wait for
// OnSceneLoadCompleted, which calls Init.
void MapPanel::OnStarted() {
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
    AddStartHandlers();
}

void MapPanel::AddStartHandlers() {
    // Keeps a repeated start from adding the same two handlers again, which would convert the
    // finish marker's position twice for one drop event.
    if (!_startHooks.empty()) return;
    _startHooks.Add(Events::Spawn::GameDropSpawned, {this, &MapPanel::GameDropPointSpawned});
    _startHooks.Add(Events::JovScene::SceneLoadCompleted, {this, &MapPanel::OnSceneLoadCompleted});
}

void MapPanel::RemoveStartHandlers() { _startHooks.RemoveAll(); }

void MapPanel::Init() {
    // A second load of the game scene stops here while the panel is listening, so no event runs
    // its handler twice.
    if (IsListening()) return;
    _hooks.Add(Events::GamePlay::LineRendererPathCompleted, {this, &MapPanel::OnLineRendererPathCompleted});
    _hooks.Add(Events::UIGamePlay::MapDirection, {this, &MapPanel::OnMapDirection});
    _hooks.Add(Events::UIGamePlay::MapZoom, {this, &MapPanel::OnMapZoom});
    _hooks.Add(Events::UIGamePlay::MapInputTouchCount, {this, &MapPanel::OnMapInputTouchCount});
    _hooks.Add(Events::UIGamePlay::ShowGamePlayPanel, {this, &MapPanel::ShowGamePlayPanel});
    _hooks.Add(Events::UIGamePlay::ShowCharacterPanel, {this, &MapPanel::ShowCharacterPanel});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &MapPanel::GameTruckSpawned});
    _hooks.Add(Events::Spawn::GameCharacterSpawnedDesperaced, {this, &MapPanel::OnGameCharacterSpawned});
    _hooks.Add(Events::SpawnMultiplayer::RemoteCarSpawned, {this, &MapPanel::OnRemoteCarSpawned});
    _hooks.Add(Events::UIMenu::ShowFastTravelPanel, {this, &MapPanel::ShowFastTravelPanel});
    _hooks.Add(Events::JovScene::SceneGridLoadCompleted, {this, &MapPanel::OnSceneGridLoadCompleted});
    _hooks.Add(Events::Menu::ZoomOut, {this, &MapPanel::ZoomOut});
    _hooks.Add(Events::GamePlay::FastTravelEntered, {this, &MapPanel::OnFastTravelEntered});
    _hooks.Add(Events::GamePlay::FastTravelExit, {this, &MapPanel::OnFastTravelExit});
    _hooks.Add(Events::UIInitialize::SelectFirstGarage, {this, &MapPanel::OnSelectFirstGarage});
    _hooks.Add(Events::UICommon::SelectFastTravelCity, {this, &MapPanel::OnSelectFastTravelCity});
    _hooks.Add(Events::UIInitialize::CitySelected, {this, &MapPanel::FirstSelectMapPanel});
    _hooks.Add(Events::UIGamePlay::ShowMiniMapPanel, {this, &MapPanel::ShowMiniMapPanel});
    _hooks.Add(Events::UIGamePlay::MiniMapOrthographic, {this, &MapPanel::MiniMapOrthographic});
    _hooks.Add(Events::UIGamePlay::MiniMapPerspective, {this, &MapPanel::MiniMapPerspective});
    _hooks.Add(Events::UICommon::SetMapPanelExplored, {this, &MapPanel::SetMapPanelExplored});
    _hooks.Add(Events::GamePlay::RandomHichHiker, {this, &MapPanel::RandomHichHiker});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &MapPanel::OnEnteredTruck});
    _hooks.Add(Events::GamePlay::ExitedTruck, {this, &MapPanel::OnExitedTruck});
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &MapPanel::OnSceneLoadStarted});
    _controls.Click(continueButton, {this, &MapPanel::OnContinueClicked});
    _controls.Click(ortoButton, {this, &MapPanel::OnOrtoClicked});
    _controls.Click(persButton, {this, &MapPanel::OnPersClicked});
}

// The start handlers go too, so after this a scene load no longer reaches Init until
// AddStartHandlers has run again.
void MapPanel::Disable() {
    RemoveStartHandlers();
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void MapPanel::OnSceneLoadCompleted(JovSceneType type) {
    if (type == JovSceneType::GameScene) Init();
}

// ---- buttons ----

void MapPanel::OnContinueClicked() {
    ContinueButton();
    RewindAnimation();
}

// The two buttons replace each other, so the one on show offers the other projection. The event
// comes back to this panel through the handler Init added, and other listeners can react to it as
// well.
void MapPanel::OnOrtoClicked() {
    if (ortoButton) ortoButton->gameObject().SetActive(false);
    if (persButton) persButton->gameObject().SetActive(true);
    Events::UIGamePlay::MiniMapOrthographic.Call();
}

void MapPanel::OnPersClicked() {
    if (persButton) persButton->gameObject().SetActive(false);
    if (ortoButton) ortoButton->gameObject().SetActive(true);
    Events::UIGamePlay::MiniMapPerspective.Call();
}

void MapPanel::RewindAnimation() {
    if (animation) animation->Rewind();
}

// ---- map-world arithmetic ----

float MapPanel::TransformScale() const {
    // Without the position changer the scale is 1 and both offsets below are zero, so map
    // coordinates then equal world coordinates.
    return LineRendererPositionChanger::Instance ? LineRendererPositionChanger::Instance->multiplierForWorldCamera : 1;
}

Vector3 MapPanel::TransformOffset() const {
    return LineRendererPositionChanger::Instance ? LineRendererPositionChanger::Instance->additionalPosition : Vector3{};
}

Vector3 MapPanel::TransformOffsetGamePlay() const {
    return LineRendererPositionChanger::Instance ? LineRendererPositionChanger::Instance->additionalPositionGamePlay
                                                 : Vector3{};
}

// Turns a map cell into the world offset of that cell. The axes cross over: the cell's y runs
// along world x, and its x runs along negative world z. Cell (2, 3) gives x = 3 * kCellSize +
// incrementMapForward and z = -2 * kCellSize + incrementMapRight.
Vector3 MapPanel::PartOffset(engine::Vector2Int cell) const {
    return {static_cast<float>(cell.y) * kCellSize + incrementMapForward, 0,
            -static_cast<float>(cell.x) * kCellSize + incrementMapRight};
}

// Scales the world position first and then adds the offset, so offsets are given in map units. The
// heights in total and offset are ignored; a caller that wants offset.y has to add it to the
// height argument. With a scale of 0.5, total (100, 7, 40), offset (3, 1, 2) and height 5 give
// (53, 5, 22).
Vector3 MapPanel::MapPoint(Vector3 total, Vector3 offset, float height) const {
    const float k = TransformScale();
    return {total.x * k + offset.x, height, total.z * k + offset.z};
}

// Has to run before SetRouteColour and SetRouteWidth, which act on the line stored here. With no
// navigation manager the line is reset, and those two then do nothing.
void MapPanel::TakeRouteLine() {
    _navigationManager = NavigationManager::Instance;
    _lineRenderer = _navigationManager ? _navigationManager->lineRenderer : engine::Ref<engine::LineRenderer>{};
}

// Unlike the route line, a camera found earlier is kept when there is no camera manager.
void MapPanel::TakeMapCamera() {
    if (CameraManager::Instance) minimapWorldCamera = CameraManager::Instance->minimapWorldCamera;
}

void MapPanel::SetRouteColour(engine::Color colour) {
    if (!_lineRenderer) return;
    _lineRenderer->setStartColor(colour);
    _lineRenderer->setEndColor(colour);
}

void MapPanel::SetRouteWidth(float width) {
    if (!_lineRenderer) return;
    _lineRenderer->widthMultiplier = width;
    // Both keys hold the same width with flat tangents, so the route does not taper between its
    // ends.
    _lineRenderer->setWidthCurve(engine::Curve{{0, width, 0, 0}, {1, width, 0, 0}});
}

// ---- views ----

void MapPanel::SetIconSizesForMinimap() {
    // A zoomMultiplierMinimap of 50, for example, gives the icons a scale of 5. The path's start
    // and finish markers use fixed sizes instead.
    const float iconScale = zoomMultiplierMinimap / 10;
    // The trailer marker is hidden but still scaled in the loop below, so its size fits if it is
    // shown later.
    SetActive(trailerObj, false);
    for (const auto* marker : {&dropoffObj, &tmpCharacterOBj, &truckObj, &trailerObj}) SetScale(*marker, iconScale);
    SetScale(pathStartObj, 0.3f);
    SetScale(pathFinishObj, 0.2f);
    // Shows each icon as well as sizing it, which brings back service icons that the fast-travel
    // view has hidden.
    const auto showScaled = [iconScale](engine::GameObject& icon) {
        icon.SetActive(true);
        icon.transform().setLocalScale(Uniform(iconScale));
    };
    // This list is wider than the one in EachServiceIcon: it adds the stations and the fast-travel
    // icons.
    for (auto* list : {&portObjList, &fuelObjList, &stationObjList, &restObjList, &specialRoadObjList, &toiletObjList,
                       &foodObjList, &hichikingObjList, &fastTravelObjList, &washObjList})
        EachLive(*list, showScaled);
    EachLive(cityNameList, [this](engine::GameObject& label) {
        label.SetActive(true);
        label.transform().setLocalScale(Uniform(zoomMultiplierCityNamezoomMultiplierMinimap / 20));
    });
    EachLive(villageNameList, [this](engine::GameObject& label) {
        label.SetActive(true);
        label.transform().setLocalScale(Uniform(zoomMultiplierVillageNamezoomMultiplierMinimap / 25));
    });
}

void MapPanel::EnableDisableMapIcons(bool enable) {
    EachServiceIcon([enable](engine::GameObject& icon) { icon.SetActive(enable); });
}

// Lays the map out for driving and walking. The route line has to be taken before it is coloured,
// and the mode set here makes OnAfterFrame follow the player from the next frame. The road choice
// made here is a starting state, because Zoom picks again from the camera's height.
void MapPanel::InitMapGamePlay() {
    mapObjectsInstantiated = false;
    otherCitiesInstantiated = false;
    EnableDisableMapIcons(true);
    TakeRouteLine();
    TakeMapCamera();
    SetActive(minimapFarRoadObj, true);
    SetActive(minimapNearRoadObj, false);
    SetRouteColour(mission_LinerendererRoad_Minimap);
    if (_lineRenderer) {
        _lineRenderer->setStartWidth(LineRendererPositionChanger::kGameSceneWidth);
        _lineRenderer->setEndWidth(LineRendererPositionChanger::kGameSceneWidth);
    }
    jovMiniMapCameraType = JovMiniMapCameraType::MiniMapGamePlay;
    SetIconSizesForMinimap();
}

// The common start of the menu views. Setting the mode to MiniMapMenu stops OnAfterFrame from
// following the player and lets a finger pan the map. It leaves the icons' visibility alone, so
// each view decides that for itself.
void MapPanel::InitMapMenu() {
    TakeRouteLine();
    SetRouteColour(mission_LinerendererRoad);
    TakeMapCamera();
    jovMiniMapCameraType = JovMiniMapCameraType::MiniMapMenu;
    for (const auto* marker : {&dropoffObj, &truckObj, &tmpCharacterOBj, &trailerObj})
        SetScale(*marker, zoomMultiplierMinimap);
    // With no points left the line draws nothing, so a route from an earlier view does not stay on
    // the menu map.
    if (_lineRenderer) _lineRenderer->setPositionCount(0);
}

void MapPanel::InitMapMenuFreeDrive() { InitMapMenu(); }

void MapPanel::ShowCareerMissionPanel() {
    FastTravelObjectOpenClose(false);
    InitMapMenu();
    SetActive(tmpCharacterOBj, true);
}

void MapPanel::ShowSpecialMissionPanel() { ShowCareerMissionPanel(); }

// Differs from the career view in hiding the three region locks and in leaving the player's marker
// as it was.
void MapPanel::ShowQuickMissionPanel() {
    FastTravelObjectOpenClose(false);
    for (const auto* lock : {&europeLockArea, &northAmericaLockArea, &middleEastLockArea}) SetActive(*lock, false);
    InitMapMenu();
}

void MapPanel::FastTravelObjectOpenClose(bool state) { SetActive(fastTravelObjParent, state); }

void MapPanel::ShowGamePlayPanel() {
    // The flag is shared with ShowCharacterPanel, so whichever screen comes first starts the setup
    // and later switches between driving and walking do not repeat it.
    if (!initiatedBefore) {
        initiatedBefore = true;
        StartRoutine(GameplaySetupRoutine());
    }
    // While driving, the player's marker already sits on the truck, so a separate truck marker is
    // shown only when the player is outside it.
    SetActive(truckObj, !enteredTruck);
    SetActive(tmpCharacterOBj, true);
}

void MapPanel::ShowCharacterPanel() {
    if (!initiatedBefore) {
        initiatedBefore = true;
        StartRoutine(GameplaySetupRoutine());
    }
    SetActive(truckObj, true);
    SetActive(tmpCharacterOBj, true);
}

// The layout runs after the delay, so the markers set by the calling method are already in place
// when InitMapGamePlay starts.
engine::Routine MapPanel::GameplaySetupRoutine() {
    co_await engine::Wait::GameSeconds(kGameplaySetupDelay);
    InitMapGamePlay();
}

// A new truck makes the old job icons obsolete: they are destroyed and their list emptied before
// the map is cycled once through WaitingRoutine.
void MapPanel::GameTruckSpawned(TruckPool& truckPool) {
    truck = truckPool.RCC;
    for (const engine::Ref<engine::GameObject>& icon : jobTravelObjList)
        if (icon) engine::World::Destroy(icon.get());
    jobTravelObjList.clear();
    StartRoutine(WaitingRoutine());
}

void MapPanel::OnGameCharacterSpawned(CharacterPool& characterPool) { character = characterPool.CP; }

// Leaving the fast-travel area acts like a press of the continue button, including the release of
// the frozen truck.
void MapPanel::OnFastTravelExit() {
    fastTravelEntered = false;
    ContinueButton();
    RewindAnimation();
}

// Both points are used as they come, without MapPoint, so the sender has to supply them in map
// coordinates.
void MapPanel::OnLineRendererPathCompleted(Vector3 start, Vector3 end) {
    if (pathStartObj) {
        pathStartObj->SetActive(true);
        pathStartObj->transform().setPosition(start);
    }
    if (pathFinishObj) {
        pathFinishObj->SetActive(true);
        pathFinishObj->transform().setPosition(end);
    }
}

// Converts the finish marker in place and ignores the transform that comes with the event. The
// marker must hold a world position at that moment, because converting a position already in map
// units would scale it again. Its height is kept.
void MapPanel::GameDropPointSpawned(engine::Transform*) {
    if (!pathFinishObj || !LineRendererPositionChanger::Instance) return;
    const LineRendererPositionChanger& map = *LineRendererPositionChanger::Instance;
    const Vector3 p = pathFinishObj->transform().position();
    pathFinishObj->transform().setPosition(
        {p.x * map.multiplier + map.additionalPosition.x, p.y, p.z * map.multiplier + map.additionalPosition.z});
}

// Opens the full map for one frame and then continues out of it, so a freshly spawned truck gets
// its markers and the screens end in the driving or walking state. The steps depend on their
// order: MinimapCameraChanged freezes the truck, and the fired continue button leads to
// ContinueButton, which releases it.
engine::Routine MapPanel::WaitingRoutine() {
    Events::GamePlay::MinimapCameraChanged.Call(JovMiniMapCameraType::MiniMapOrthographic);
    // Init adds no handler for the event raised above, so the panel calls its own method directly.
    MinimapCameraChanged(JovMiniMapCameraType::MiniMapOrthographic);
    co_await engine::Wait::NextFrame();
    // The continue button shows the driving or on-foot screen itself when it returns to the drive; raising it
    // here as well would start a second screen switch over the first.
    if (!continueButton || !ContinueReturnsToDrive()) RaiseDrivingOrCharacterScreen();
    if (continueButton) continueButton->Fire();
    RewindAnimation();
}

void MapPanel::ScaleLabelsForMinimap() {
    EachLive(cityNameList, [this](engine::GameObject& label) {
        label.transform().setLocalScale(Uniform(zoomMultiplierCityNameMinimap));
    });
    EachLive(villageNameList, [this](engine::GameObject& label) {
        label.transform().setLocalScale(Uniform(zoomMultiplierVillageNameMinimap));
    });
}

// The first part serves every mode: route, camera and label sizes. Only the orthographic mode goes
// on to lay out the full map, which also freezes the truck.
void MapPanel::MinimapCameraChanged(JovMiniMapCameraType mode) {
    SetActive(trailerObj, false);
    TakeRouteLine();
    TakeMapCamera();
    SetRouteColour(mission_LinerendererRoad_Minimap);
    jovMiniMapCameraType = mode;
    // Looks straight down with north fixed, in place of the heading OnAfterFrame may have given
    // the camera.
    if (minimapWorldCamera) minimapWorldCamera->transform().setEulerAngles({90, 0, 0});
    ScaleLabelsForMinimap();
    if (mode != JovMiniMapCameraType::MiniMapOrthographic) return;

    Zoom();
    for (const engine::Ref<engine::GameObject>& background : minimapBackgroundObjects) SetActive(background, true);
    // Held until ContinueButton calls ClearFreezeTruck, so each way out of the full map has to
    // pass through there.
    if (GameplayManager::Instance) GameplayManager::Instance->FreezeTruck();
    // Without a loading manager the cell counts as (0, 0), which leaves just the two map
    // increments as the offset.
    sourcePosition = PartOffset(MapLoadingManager::Instance ? MapLoadingManager::Instance->currentPart
                                                            : engine::Vector2Int{});
    engine::Transform* world = minimapWorldObj ? &minimapWorldObj->transform() : nullptr;
    if (world) {
        if (tmpCharacterOBj) tmpCharacterOBj->transform().SetParent(world);
        if (truckObj) truckObj->transform().SetParent(world);
    }
    const Vector3 offset = TransformOffsetGamePlay() + additionalPositionGameplayObjects;
    // The position passed in is relative to the current cell, so the cell's offset is added before
    // scaling. The parent is set first, so that the position written last is the one that holds.
    // The extra 0.02 lifts the marker slightly above the offset's height.
    const auto place = [&](engine::GameObject& marker, Vector3 at) {
        if (world) marker.transform().SetParent(world);
        marker.transform().setPosition(MapPoint(at + sourcePosition, offset, offset.y + 0.02f));
    };
    if (trailer && trailerConnected && trailerObj) place(*trailerObj, trailer->position());
    if (truck) {
        const Vector3 at = truck->transform().position();
        // Kept without its height for later views too: the free-drive and fast-travel views add it
        // to sourcePosition to find the player.
        truckPosition = {at.x, 0, at.z};
        if (truckObj) place(*truckObj, truckPosition);
    }
    if (dropArea && dropoffObj) place(*dropoffObj, dropoffObj->transform().position());
}

// Derives everything that depends on the camera's height: which road object shows, the road
// texture, the route width and the sizes of markers and labels. Without the far road object or the
// camera nothing is resized. OnAfterFrame calls it in both of its paths, so sizes set elsewhere
// last until the next frame.
void MapPanel::Zoom() {
    if (!minimapFarRoadObj || !minimapWorldCamera) return;
    const float h = minimapWorldCamera->transform().position().y;
    SetActive(minimapFarRoadObj, h < kNearRoadHeight);
    SetActive(minimapNearRoadObj, h >= kNearRoadHeight);
    // The test for zero guards the divisions. The offset is always minus half the scale: at height
    // 90 they are 10 and -5, at height 45 they are 20 and -10.
    if (roadMaterial && h != 0) {
        roadMaterial->setMainTextureScale({900 / h, 1});
        roadMaterial->setMainTextureOffset({-450 / h, 1});
    }
    SetRouteWidth(_curveLineRenderer.Evaluate(h));
    SetScale(truckObj, zoomMultiplier * _animationCurve.Evaluate(h));
    SetScale(trailerObj, zoomMultiplier * _animationCurve.Evaluate(h));
    // This size lasts only in the Initialize scene; in the others SetScaleIcons, called just
    // below, writes the marker's scale again with its own factors.
    SetScale(tmpCharacterOBj, zoomMultiplierPlayer * _animationCurvePlayer.Evaluate(h));
    if (CurrentSceneType() != JovSceneType::Initialize) {
        SetScaleIcons();
        return;
    }
    // Choosing the first garage: the city names stay readable however the map is turned.
    const float yaw = minimapWorldCamera->transform().eulerAngles().y;
    EachLive(cityNameList, [this, h, yaw](engine::GameObject& label) {
        label.transform().setLocalScale(Uniform(zoomMultiplierCityNamezoomMultiplierMenu * _animationCurveCityName.Evaluate(h)));
        // The label lies flat and takes the camera's yaw negated as its z angle, so a yaw of 30
        // becomes -30. This runs after SetIconRotation in the frame and replaces the angles given
        // there.
        label.transform().setEulerAngles({90, 0, -yaw});
    });
}

// Gives icons and labels the camera's own angles, so they face it and stay upright as the map
// turns with the player. Fast-travel icons are not turned.
void MapPanel::SetIconRotation() {
    if (!minimapWorldCamera) return;
    const Vector3 angles = minimapWorldCamera->transform().eulerAngles();
    const auto turn = [angles](engine::GameObject& icon) { icon.transform().setEulerAngles(angles); };
    for (auto* list : {&fuelObjList, &portObjList, &stationObjList, &restObjList, &specialRoadObjList, &toiletObjList,
                       &foodObjList, &hichikingObjList})
        EachLive(*list, turn);
    EachLive(cityNameList, turn);
    EachLive(villageNameList, turn);
    EachLive(washObjList, turn);
}

void MapPanel::SetScaleIcons() {
    if (!minimapWorldCamera) return;
    const float h = minimapWorldCamera->transform().position().y;
    const float m = zoomMultiplier;
    // The common factor for the icons. With a curve value of 0.5 and a zoomMultiplier of 0.03 it
    // is 0.015, which makes the start marker 500 * 0.015 / 1.5 = 5, the finish marker 3 and a
    // station icon 0.03.
    const float icon = _animationCurve.Evaluate(h) * m;
    SetScale(pathStartObj, 500 * icon / 1.5f);
    SetScale(pathFinishObj, 500 * icon / 2.5f);
    SetScale(dropoffObj, 500 * icon / 1.5f);
    SetScale(tmpCharacterOBj, 4 * _animationCurvePlayer.Evaluate(h) * m / 2.5f);
    // Builds the callback for one size. The size is captured by value because the inner function
    // outlives this call's parameter.
    const auto scaled = [](float s) {
        return [s](engine::GameObject& object) { object.transform().setLocalScale(Uniform(s)); };
    };
    EachLive(fuelObjList, scaled(icon));
    EachLive(portObjList, scaled(icon));
    EachLive(stationObjList, scaled(2 * icon));
    for (auto* list : {&restObjList, &specialRoadObjList, &toiletObjList, &foodObjList, &hichikingObjList})
        EachLive(*list, scaled(icon));
    EachLive(cityNameList, scaled(_animationCurveCityName.Evaluate(h) * zoomMultiplierCityName));
    EachLive(villageNameList, scaled(_animationCurveVillageCityName.Evaluate(h) * zoomMultiplierVillageName));
    EachLive(washObjList, scaled(icon));
    EachLive(fastTravelObjList, scaled(icon));
}

// Joins two sources: the mission list gives the truck's spawn point and the loading manager gives
// the map cell. Only the first spawn point counts. The outputs are written on success alone, so
// callers must return on false before using them.
bool MapPanel::FindCityStart(CityType city, Vector3& truckSpawn, engine::Vector2Int& cell) const {
    if (!MissionManager::Instance || !MapLoadingManager::Instance) return false;
    const auto& missions = MissionManager::Instance->cityMissionReferenceList;
    const auto mission = std::find_if(missions.begin(), missions.end(),
                                      [city](const CityMissionReference& r) { return r.cityType == city; });
    const CityReference* place = MapLoadingManager::Instance->FindCity(city);
    // A city without its mission points or its cell in this world has nothing to centre on.
    if (mission == missions.end() || !place || mission->truckSpawnPointList.empty() ||
        !mission->truckSpawnPointList.front())
        return false;
    truckSpawn = mission->truckSpawnPointList.front()->position();
    cell = place->mapPart;
    return true;
}

// Centres the camera on a chosen city. An unknown city returns after the route has been
// recoloured, with the stored truck position and the camera left as they were.
void MapPanel::FirstSelectMapPanel(CityType city) {
    TakeRouteLine();
    SetRouteColour(mission_LinerendererRoad);
    TakeMapCamera();
    Vector3 p;
    engine::Vector2Int cell;
    if (!FindCityStart(city, p, cell)) return;
    truckPosition = {p.x, 0, p.z};
    totalPos = PartOffset(cell) + truckPosition;
    const Vector3 b = TransformOffset() + additionalPosition;
    const float k = TransformScale();
    // MapPoint's arithmetic with an extra shift of -27 along x. A total of 1000 at scale 0.1 with
    // an offset of 5 puts the camera at 100 + 5 - 27 = 78.
    cameraPos = {totalPos.x * k + b.x - 27, 85 + b.y, totalPos.z * k + b.z};
    if (!minimapWorldCamera) return;
    minimapWorldCamera->transform().setPosition(cameraPos);
    minimapWorldCamera->transform().setEulerAngles({90, 0, 0});
}

void MapPanel::ShowFreeDrivePanel(bool) {
    FastTravelObjectOpenClose(false);
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
    InitMapMenuFreeDrive();
    const Vector3 a = TransformOffset();
    // Uses the cell offset and truck position stored by an earlier view or frame; nothing here
    // reads the truck itself.
    totalPos = sourcePosition + truckPosition;
    if (tmpCharacterOBj) {
        const Vector3 marker = MapPoint(totalPos, a + additionalPositionObjects, a.y + 0.61f + additionalPositionObjects.y);
        tmpCharacterOBj->transform().setPosition(marker);
        tmpCharacterOBj->SetActive(true);
    }
    TakeRouteLine();
    SetRouteColour(mission_LinerendererRoad);
    TakeMapCamera();
    totalPos = sourcePosition + truckPosition;
    const Vector3 huge = a + additionalPositionHugeMapMenu;
    cameraPos = MapPoint(totalPos, huge, 90 + huge.y);
    sourcePosition = cameraPos;
    targetPosition = MapPoint(targetPosition, huge, 90 + huge.y);
    if (minimapWorldCamera) {
        engine::Transform& camera = minimapWorldCamera->transform();
        camera.setPosition(cameraPos);
        camera.setEulerAngles({90, 0, 0});
        if (tmpCharacterOBj) {
            const Vector3 marker = tmpCharacterOBj->transform().position();
            // The marker and the camera are placed with different offsets, so the camera is moved
            // over the marker at the end and keeps only its height from cameraPos.
            camera.setPosition({marker.x, camera.position().y, marker.z});
        }
    }
    EnableDisableMapIcons(true);
}

// Shows the fast-travel objects and hides the service icons, while stations keep their state. The
// camera is turned to look straight down but not moved, so the view opens wherever it last stood.
void MapPanel::ShowFastTravelPanel() {
    FastTravelObjectOpenClose(true);
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
    TakeMapCamera();
    InitMapMenuFreeDrive();
    totalPos = sourcePosition + truckPosition;
    if (tmpCharacterOBj) {
        if (minimapWorldObj) tmpCharacterOBj->transform().SetParent(&minimapWorldObj->transform());
        const Vector3 a = TransformOffset();
        tmpCharacterOBj->transform().setPosition(
            MapPoint(totalPos, a + additionalPositionObjects, a.y + 0.61f + additionalPositionObjects.y));
        tmpCharacterOBj->SetActive(true);
    }
    TakeRouteLine();
    SetRouteColour(mission_LinerendererRoad);
    EnableDisableMapIcons(false);
    if (minimapWorldCamera) minimapWorldCamera->transform().setEulerAngles({90, 0, 0});
}

void MapPanel::SelectOnlineMission(const MAVO3::Server::Domain::Models::MissionData& missionData) {
    engine::Log::Info("SelectOnlineMission");
    Vector3 p;
    engine::Vector2Int cell;
    if (!FindCityStart(missionData.FromCity, p, cell)) return;
    // The cell's offset is stored, unlike in FirstSelectMapPanel, so views that later add
    // truckPosition to it start from the mission's city.
    sourcePosition = PartOffset(cell);
    truckPosition = {p.x, 0, p.z};
    totalPos = sourcePosition + truckPosition;
    const Vector3 offset = TransformOffset() + additionalPosition;
    cameraPos = MapPoint(totalPos, offset, 90 + offset.y);
    if (!minimapWorldCamera) return;
    minimapWorldCamera->transform().setPosition(cameraPos);
    minimapWorldCamera->transform().setEulerAngles({90, 0, 0});
}

// WaitingRoutine and ContinueButton share this test, so that exactly one of them raises the next
// screen when the button is fired. ShowMiniMapPanel sets the flag it reads.
bool MapPanel::ContinueReturnsToDrive() const { return CurrentSceneType() == JovSceneType::GameScene && onGamepPlay; }

// Once Init has run, these events also reach ShowGamePlayPanel and ShowCharacterPanel of this
// panel, which show the right markers.
void MapPanel::RaiseDrivingOrCharacterScreen() const {
    if (enteredTruck)
        Events::UIGamePlay::ShowGamePlayPanel.Call();
    else
        Events::UIGamePlay::ShowCharacterPanel.Call();
}

// Has three outcomes by scene: creating the profile while the first garage is chosen, going back
// to the drive, or asking for a pause. The fast-travel map is cleared first and the truck is
// released last in all three.
void MapPanel::ContinueButton() {
    Events::UIMenu::ClearFastTraveMap.Call();
    const JovSceneType scene = CurrentSceneType();
    if (scene == JovSceneType::Initialize) {
        // Until a city has been chosen the button creates no profile, so the player stays on the
        // selection.
        if (firstGarageCity != CityType::None) {
            engine::Log::Info("CreateProfile");
            Events::UIInitialize::CreateProfile.Call();
        }
    } else if (ContinueReturnsToDrive()) {
        // Set before the screens change, so the next frame already follows the player again and
        // ShowMiniMapPanel can enter the full map anew.
        jovMiniMapCameraType = JovMiniMapCameraType::MiniMapGamePlay;
        if (CameraManager::Instance && CameraManager::Instance->mainCamera) {
            engine::Camera& main = *CameraManager::Instance->mainCamera;
            main.setEnabled(true);
            // The first child may carry a camera of its own, which has to come back on together
            // with the main one.
            if (main.gameObject().ChildCount() > 0)
                if (auto* childCamera = main.gameObject().Child(0)->Get<engine::Camera>()) childCamera->setEnabled(true);
        }
        if (MinimapCameraController::Instance) MinimapCameraController::Instance->minimapActive = false;
        RaiseDrivingOrCharacterScreen();
        ScaleLabelsForMinimap();
        TakeRouteLine();
        SetRouteColour(mission_LinerendererRoad_Minimap);
        if (tmpCharacterOBj && characterMatMinimap)
            if (auto* marker = tmpCharacterOBj->Get<engine::Renderer>()) marker->SetSharedMaterial(characterMatMinimap.get());
        // Uses a fixed height because the camera still stands where the full map left it; from the
        // next frame Zoom uses the real height.
        SetRouteWidth(_curveLineRenderer.Evaluate(kMinimapRouteHeight));
        for (const engine::Ref<engine::GameObject>& background : minimapBackgroundObjects) SetActive(background, false);
        SetIconSizesForMinimap();
    } else {
        Events::UIGamePlay::PauseGame.Call();
    }
    // Undoes the freeze made when the full map was laid out. It stands outside the branches so
    // that no outcome leaves the truck held.
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
}

void MapPanel::ShowMiniMapPanel(bool gameplay) {
    onGamepPlay = gameplay;
    SetMapPanelExplored();
    // Opening the full map during a drive enters its mode once, as the camera manager's map step would: the map
    // is laid out over the truck and the truck is held until the continue button.
    if (CurrentSceneType() == JovSceneType::GameScene &&
        jovMiniMapCameraType != JovMiniMapCameraType::MiniMapOrthographic) {
        Events::GamePlay::MinimapCameraChanged.Call(JovMiniMapCameraType::MiniMapOrthographic);
        MinimapCameraChanged(JovMiniMapCameraType::MiniMapOrthographic);
    }
}

void MapPanel::SetMapPanelExplored() {
    if (!exploredRatioText) return;
    float total = 0;
    float explored = 0;
    if (PlayFabManager::Instance) {
        if (const auto& rule = PlayFabManager::Instance->pfContent.contentExploredMapRule)
            total = rule->GetTotalExploredArea();
        if (const auto& map = PlayFabManager::Instance->pfProfile.profileExploredMap)
            explored = map->GetTotalExploredArea();
    }
    // A missing rule or an empty area gives a total of 0, and the fixed text then avoids dividing
    // by it. Otherwise 25 explored out of 200 reads "12.50%". The result is not capped at 100.
    exploredRatioText->setText(total == 0 ? "0.0%" : fmt::format("{:.2f}%", explored / total * 100));
}

// ---- every frame ----

void MapPanel::OnAfterFrame() {
    multiplier = -kDragDivisor;
    if (!minimapWorldCamera) return;
    engine::Transform& camera = minimapWorldCamera->transform();
    if (jovMiniMapCameraType == JovMiniMapCameraType::MiniMapGamePlay) {
        // Stays null when the truck or character to follow is missing. The camera then keeps its
        // place, while icons and sizes are still updated.
        const engine::Transform* followed = nullptr;
        if (enteredTruck && truck)
            followed = &truck->transform();
        else if (!enteredTruck && character)
            followed = &character->transform();
        if (followed) {
            sourcePosition = PartOffset(MapLoadingManager::Instance ? MapLoadingManager::Instance->currentPart
                                                                    : engine::Vector2Int{});
            const Vector3 at = followed->position();
            // A reference, so the assignment below updates the stored position of whichever of the
            // two is being followed and leaves the other at its last value.
            Vector3& position = enteredTruck ? truckPosition : characterPosition;
            position = {at.x, 0, at.z};
            totalPos = sourcePosition + position;
            const Vector3 a = TransformOffsetGamePlay();
            const Vector3 cameraOffset = a + additionalPositionGamePlay;
            cameraPos = MapPoint(totalPos, cameraOffset, minimapCameraPosY + cameraOffset.y);
            camera.setPosition(cameraPos);
            // Takes the heading of the followed object, so the direction of travel points up on
            // the small map.
            camera.setEulerAngles({90, followed->eulerAngles().y, 0});
            // This marker stands for the player in both cases: it is placed at totalPos, which
            // comes from the truck while driving and from the character on foot. It copies the
            // camera's rotation and so keeps pointing up.
            if (tmpCharacterOBj) {
                const Vector3 markerOffset = a + additionalPositionGameplayObjects;
                tmpCharacterOBj->transform().setPosition(
                    MapPoint(totalPos, markerOffset, a.y + 0.61f + additionalPositionGameplayObjects.y));
                tmpCharacterOBj->transform().setRotation(camera.rotation());
            }
        }
        for (const auto* marker : {&trailerObj, &dropoffObj, &truckObj})
            if (*marker) (*marker)->transform().setRotation(camera.rotation());
        SetIconRotation();
        Zoom();
        return;
    }
    SetIconRotation();
    Zoom();
    // Pans with exactly one finger; a second one stops the movement. Screen x moves the camera
    // along world x and screen y along world z. With a divisor of 50, a finger held 100 pixels
    // left of its starting point moves the camera 2 units along x in each frame.
    if (engine::Input::touchCount() == 1 && touchedDrag) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        touchStart = {p.x, p.y, 0};
        // Measured from where the finger went down, so the map keeps moving while the finger is held away
        // from that point.
        camera.setPosition(camera.position() +
                           Vector3{(firstPoint.x - p.x) / kDragDivisor, 0, (firstPoint.y - p.y) / kDragDivisor});
    }
}

// ---- pointer ----

void MapPanel::OnPointerDown(engine::PointerData& data) {
    // firstPoint stays fixed until the next press, as the origin of the pan in OnAfterFrame.
    // OnDrag moves lastPoint alone.
    firstPoint = lastPoint = {data.position.x, data.position.y, 0};
    touchedFirst = true;
    touchedDrag = true;
    Events::UIMenu::TouchMap.Call(true, data.position);
    Events::UIMenu::TouchMapDown.Call(false, data.position);
}

void MapPanel::OnDrag(engine::PointerData& data) {
    // Cleared by the first movement, so the flag tells a press that has not moved from a drag.
    touchedFirst = false;
    touchedDrag = true;
    lastPoint = {data.position.x, data.position.y, 0};
    Events::UIMenu::TouchMap.Call(true, data.position);
}

void MapPanel::OnPointerUp(engine::PointerData& data) {
    touchedFirst = false;
    // Ends the pan, since OnAfterFrame moves the camera only while this flag is set.
    touchedDrag = false;
    Events::UIMenu::TouchMap.Call(false, data.position);
    Events::UIMenu::TouchMapUp.Call(false, data.position);
}

// Projects a world point to the screen and then into the local units of the given area. Without a
// RectTransform, or when the conversion fails, the result is in screen pixels instead, and the
// caller is not told which it got. Depth is dropped, z is 0 either way.
engine::Vector3 MapPanel::WorldToScreenSpace(Vector3 worldPos, const engine::Camera& camera,
                                             const engine::Transform& area) {
    const Vector3 screen = camera.WorldToScreenPoint(worldPos);
    const auto* rect = area.gameObject().Get<engine::RectTransform>();
    engine::Vector2 local;
    if (rect && rect->ScreenPointToLocalPoint({screen.x, screen.y}, nullptr, local)) return {local.x, local.y, 0};
    return {screen.x, screen.y, 0};
}

}  // namespace Jov
