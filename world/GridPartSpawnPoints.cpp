/*
 * Shows and hides a world part's objects as trigger events report which area was entered or left,
 * and keeps its night look in step with sunset and sunrise. The three trigger handlers form a
 * chain: the big one searches the part's own list, and the inner two search the areas that the
 * level above has made current, so an inner area gets no response until its outer area is current.
 * Day and night travel through isNight: materials pick it up on the next frame, night objects
 * through a routine, and billboards in an endless loop that checks it between waits.
 */
#include "world/GridPartSpawnPoints.h"

#include <algorithm>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "models/settings/QualityType.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/NightLook.h"
#include "presentation/QualityManager.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

using MAVO3::Server::Domain::Models::QualityType;

// Without a quality manager the level counts as Normal, which keeps detail content hidden and
// makes the extra-small triggers 800 wide.
QualityType CurrentQuality() {
    return QualityManager::Instance ? QualityManager::Instance->GetQuality() : QualityType::Normal;
}

bool ShowsDetail(QualityType quality) { return quality != QualityType::Low && quality != QualityType::Normal; }

// Empty list slots are skipped here, so callers can pass entries on unchecked.
void SetActive(const engine::Ref<engine::Transform>& entry, bool active) {
    if (entry) entry->gameObject().SetActive(active);
}

// Content tagged as detail stays hidden at the two lower quality levels.
void ShowContent(const engine::Ref<engine::Transform>& entry, QualityType quality) {
    if (!entry) return;
    SetActive(entry, true);
    const engine::GameObject& object = entry->gameObject();
    // The entry has just been switched on, so this second switch is what leaves detail content
    // hidden, even if it was visible before at a higher level.
    if (!ShowsDetail(quality) && (object.CompareTag(GridPartSpawnPoints::TagOf(GridPartSpawnPoints::tagss::DetailOBJ)) ||
                                  object.CompareTag(GridPartSpawnPoints::TagOf(GridPartSpawnPoints::tagss::xSmallDetailOBJ))))
        SetActive(entry, false);
}

// Areas are compared by address. A repeated enter event adds nothing, so one removal on leaving is
// enough.
template <class T>
void AddOnce(std::vector<T*>& list, T* area) {
    if (std::find(list.begin(), list.end(), area) == list.end()) list.push_back(area);
}

template <class T>
void RemoveOnce(std::vector<T*>& list, T* area) {
    if (auto it = std::find(list.begin(), list.end(), area); it != list.end()) list.erase(it);
}

// The width and depth given to an extra-small trigger; High, for example, leads to a local scale
// of 900 by 400 by 900.
float ExtraSmallAreaSize(QualityType quality) {
    switch (quality) {
        case QualityType::Low: return 500;
        case QualityType::Normal: return 800;
        case QualityType::High: return 900;
        case QualityType::Ultra: return 1000;
        default: return 500;
    }
}

// A missing environment manager, sky or clock counts as day.
bool SkyIsNight() {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    const platform::sky::Sky* sky = environment ? environment->skyMain.get() : nullptr;
    const auto* clock = sky ? sky->gameObject().Get<platform::sky::SkyClock>() : nullptr;
    return clock && clock->isNight();
}

}  // namespace

const char* GridPartSpawnPoints::TagOf(tagss tag) {
    switch (tag) {
        case tagss::xSmallDetailOBJ: return "xSmallDetailOBJ";
        case tagss::DetailOBJ: return "DetailOBJ";
        case tagss::xSmallOBJ: return "xSmallOBJ";
        case tagss::SmallOBJ: return "SmallOBJ";
        case tagss::BigOBJ: return "BigOBJ";
    }
    return "";
}

void GridPartSpawnPoints::OnEnabled() {
    // After OnStarted has read the sky once, isNight follows these two events.
    _hooks.Add(Events::Time::OnSunset, {this, &GridPartSpawnPoints::OnSunset});
    _hooks.Add(Events::Time::OnSunrise, {this, &GridPartSpawnPoints::OnSunrise});
    _hooks.Add(Events::GamePlay::EnteredBigTriggerArea, {this, &GridPartSpawnPoints::EnteredBigTriggerArea});
    _hooks.Add(Events::GamePlay::EnteredSmallTriggerArea, {this, &GridPartSpawnPoints::EnteredSmallTriggerArea});
    _hooks.Add(Events::GamePlay::EnteredXSmallTriggerArea, {this, &GridPartSpawnPoints::EnteredXSmallTriggerArea});
    _hooks.Add(Events::JovScene::SceneGridCurrentActivated, {this, &GridPartSpawnPoints::SceneGridCurrentActivated});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &GridPartSpawnPoints::OnGameTruckSpawned});
}

void GridPartSpawnPoints::OnDisabled() { _hooks.RemoveAll(); }

void GridPartSpawnPoints::OnStarted() {
    isNight = SkyIsNight();
    ApplyEmission();
    StartRoutine(NightObjectSwitch(isNight));
    // This also hides the big areas' objects and the small areas' SmallOBJ and BigOBJ entries,
    // which the next call does not hide itself.
    HideAllContent();
    SceneGridCurrentActivated();
    StartRoutine(Billboards());
}

void GridPartSpawnPoints::OnFrame() {
    if (!active) return;
    // Changes that arrive within one frame share a single pass over the materials, and the latest
    // isNight counts.
    ApplyEmission();
    active = false;
}

void GridPartSpawnPoints::OnSunset() {
    isNight = true;
    active = true;
    StartRoutine(NightObjectSwitch(true));
}

void GridPartSpawnPoints::OnSunrise() {
    isNight = false;
    active = true;
    StartRoutine(NightObjectSwitch(false));
}

// With the lists empty, areas have to be entered again from the big level down before content
// shows.
void GridPartSpawnPoints::OnGameTruckSpawned(TruckPool&) {
    _currentGridBigArea.clear();
    _currentGridSmallArea.clear();
    _currentGridXSmallArea.clear();
    HideAllContent();
}

// Hides content only: the areas' trigger transforms and the current-area lists are not touched.
void GridPartSpawnPoints::HideAllContent() {
    for (const gridBigNewArea& big : gridBigNewAreaList) {
        for (const auto& entry : big.gridBigObjList) SetActive(entry, false);
        for (const gridSmallNewArea& small : big.gridSmallNewAreaList) {
            for (const auto& entry : small.gridSmallObjList) SetActive(entry, false);
            for (const gridXSmallNewArea& xSmall : small.gridXSmallNewAreaList)
                for (const gridXSmallObj& entry : xSmall.gridXSmallObj) SetActive(entry.transform, false);
        }
    }
}

// Inactive direct children come on first, so the hiding further down has the last word on objects
// that are both.
void GridPartSpawnPoints::SceneGridCurrentActivated() {
    for (const auto& child : gameObject().children())
        if (!child->activeSelf()) child->SetActive(true);
    for (const gridBigNewArea& big : gridBigNewAreaList)
        for (const gridSmallNewArea& small : big.gridSmallNewAreaList)
            for (const gridXSmallNewArea& xSmall : small.gridXSmallNewAreaList) SetActive(xSmall.transform, false);
    for (const gridBigObj& entry : gridBigObjList) SetActive(entry.transform, false);
    for (const gridSmallObj& entry : gridSmallObjList) SetActive(entry.transform, false);
    for (const gridXSmallObj& entry : gridXSmallObjList) SetActive(entry.transform, false);
    for (const gridBigNewArea& big : gridBigNewAreaList)
        for (const gridSmallNewArea& small : big.gridSmallNewAreaList)
            for (const auto& entry : small.gridSmallObjList) {
                if (!entry) continue;
                const engine::GameObject& object = entry->gameObject();
                // Entries with these two tags keep their state; the others, untagged ones
                // included, go off until their small area is entered.
                if (!object.CompareTag(TagOf(tagss::SmallOBJ)) && !object.CompareTag(TagOf(tagss::BigOBJ)))
                    SetActive(entry, false);
            }
    // During a grid change the part hands over to the scene manager, whose routine places and
    // frees the truck, fades the loading panel and clears gridChange.
    if (MapLoadingManager::Instance && MapLoadingManager::Instance->gridChange && JovSceneManager::Instance)
        JovSceneManager::Instance->GridLoadCompletedCall();
    // The quality is read on each signal, so a changed setting reaches the trigger sizes with the
    // next one.
    const float s = ExtraSmallAreaSize(CurrentQuality());
    for (const gridBigNewArea& big : gridBigNewAreaList)
        for (const gridSmallNewArea& small : big.gridSmallNewAreaList)
            for (const gridXSmallNewArea& xSmall : small.gridXSmallNewAreaList)
                if (xSmall.transform) xSmall.transform->setLocalScale({s, 400, s});
}

void GridPartSpawnPoints::EnteredBigTriggerArea(bool entered, const std::string& name, int) {
    for (gridBigNewArea& big : gridBigNewAreaList) {
        // The search goes on after a match, so areas that share a name react together.
        if (big.name != name) continue;
        for (const auto& entry : big.gridBigObjList) SetActive(entry, entered);
        // Leaving hides the big area's own objects and drops it from the list; the triggers of its
        // small areas keep their state.
        if (!entered) {
            RemoveOnce(_currentGridBigArea, &big);
            continue;
        }
        AddOnce(_currentGridBigArea, &big);
        for (const gridBigNewArea* current : _currentGridBigArea)
            for (const gridSmallNewArea& small : current->gridSmallNewAreaList) SetActive(small.transform, true);
    }
}

void GridPartSpawnPoints::EnteredSmallTriggerArea(bool entered, engine::Transform* area, int) {
    if (!area) return;
    // Areas are matched by the trigger object's name, not by the transform itself.
    const std::string n = area->gameObject().name();
    if (entered) {
        const QualityType quality = CurrentQuality();
        // An area is found only under a current big area; this is what ties the small level to the
        // big one.
        for (gridBigNewArea* big : _currentGridBigArea)
            for (gridSmallNewArea& small : big->gridSmallNewAreaList)
                if (small.jovName == n) AddOnce(_currentGridSmallArea, &small);
        for (const gridSmallNewArea* small : _currentGridSmallArea)
            if (small->jovName == n)
                for (const auto& entry : small->gridSmallObjList) ShowContent(entry, quality);
        // The extra-small triggers come on for the current small areas together, not just for the
        // one entered.
        for (const gridSmallNewArea* small : _currentGridSmallArea)
            for (const gridXSmallNewArea& xSmall : small->gridXSmallNewAreaList) SetActive(xSmall.transform, true);
        return;
    }
    // Content is hidden while the area is still in the list, because this loop finds it there.
    for (const gridSmallNewArea* small : _currentGridSmallArea) {
        if (small->jovName != n) continue;
        for (const auto& entry : small->gridSmallObjList) SetActive(entry, false);
        for (const gridXSmallNewArea& xSmall : small->gridXSmallNewAreaList) SetActive(xSmall.transform, false);
    }
    // Removal walks the big areas instead: erasing from the current small list while looping over
    // it would invalidate the loop's iterators.
    for (gridBigNewArea* big : _currentGridBigArea)
        for (gridSmallNewArea& small : big->gridSmallNewAreaList)
            if (small.jovName == n) RemoveOnce(_currentGridSmallArea, &small);
}

void GridPartSpawnPoints::EnteredXSmallTriggerArea(bool entered, engine::Transform* area, int) {
    if (!area) return;
    const std::string n = area->gameObject().name();
    if (entered) {
        const QualityType quality = CurrentQuality();
        // Same pattern as one level up, now fed by the current small areas. There is no deeper
        // level, so no further triggers are switched on.
        for (gridSmallNewArea* small : _currentGridSmallArea)
            for (gridXSmallNewArea& xSmall : small->gridXSmallNewAreaList)
                if (xSmall.jovName == n) AddOnce(_currentGridXSmallArea, &xSmall);
        for (const gridXSmallNewArea* xSmall : _currentGridXSmallArea)
            if (xSmall->jovName == n)
                for (const gridXSmallObj& entry : xSmall->gridXSmallObj) ShowContent(entry.transform, quality);
        return;
    }
    for (const gridXSmallNewArea* xSmall : _currentGridXSmallArea)
        if (xSmall->jovName == n)
            for (const gridXSmallObj& entry : xSmall->gridXSmallObj) SetActive(entry.transform, false);
    // Removal again runs over the parent level, so the list being erased from is not the one being
    // walked.
    for (gridSmallNewArea* small : _currentGridSmallArea)
        for (gridXSmallNewArea& xSmall : small->gridXSmallNewAreaList)
            if (xSmall.jovName == n) RemoveOnce(_currentGridXSmallArea, &xSmall);
}

void GridPartSpawnPoints::ApplyEmission() {
    for (const auto& material : gridMaterials) {
        if (!material || !material->shader() || material->shader()->name() != kBuildingShader) continue;
        night_look::SetGlow(*material, isNight);
    }
}

engine::Routine GridPartSpawnPoints::NightObjectSwitch(bool target) {
    // The routine sleeps between entries, so it uses an index and reads the size anew instead of
    // holding iterators over the list. A hundred entries take a hundred physics steps.
    for (std::size_t i = 0; i < gridNightObj.size(); ++i) {
        SetActive(gridNightObj[i], target);
        co_await engine::Wait::NextPhysicsStep();
    }
}

engine::Routine GridPartSpawnPoints::Billboards() {
    while (true) {
        // The wait comes first and runs by day too, so the loop notices nightfall at its next
        // wake-up, within half a game second.
        co_await engine::Wait::GameSeconds(kBillboardSeconds);
        if (isNight) TurnBillboards();
    }
}

void GridPartSpawnPoints::TurnBillboards() {
    const CameraManager* cameras = CameraManager::Instance.get();
    for (const auto& entry : gridRotateObj) {
        // The main camera is looked up again for each entry; if there is none, the last one found
        // is still used.
        if (cameras && cameras->mainCamera) _camera = &cameras->mainCamera->transform();
        if (!entry || !_camera) continue;
        // The distance includes height, and the limit itself is out of range: a billboard at
        // exactly 300 stays as it is, one at 299 turns.
        if (engine::Vector3::Distance(entry->position(), _camera->position()) >= kBillboardRange) continue;
        night_look::FaceCameraYaw(*entry, *_camera);
    }
}

}  // namespace Jov
