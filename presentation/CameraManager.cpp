/*
 * Keeps one camera rig per truck item and decides which camera drives the picture. A spawned truck
 * gets its rig from the pool list or as a new copy, and SetCamera binds the rig's cameras to
 * points on the truck. A change of view then goes in two steps: DeactivateCurrentCameraProperties
 * switches the rig's cameras off, and ActivateCurrentCameraProperties switches on the one for the
 * current mode. Bus events start these steps, and a scene load throws the rigs away. After each
 * frame the pinch zoom, the fog height and the far plane are brought up to date.
 */
#include "presentation/CameraManager.h"

#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/Camera.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/resources/BuiltIn.h"
#include "engine/timed/TimedCalls.h"
#include "engine/tween/Tween.h"
#include "models/profile/ProfileGame.h"
#include "models/settings/GeneralSettings.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "platform/postfx/Blur.h"
#include "platform/postfx/HeightFog.h"
#include "platform/postfx/PostEffect.h"
#include "platform/vehicle/ChaseCamera.h"
#include "presentation/CameraRigSteps.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "ui/framework/PanelActivator.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using platform::camerarig::BlendListCamera;
using platform::camerarig::BlendStyle;
using platform::camerarig::CameraBrain;
using platform::camerarig::FreeLookCamera;
using platform::camerarig::VirtualCamera;
using platform::camerarig::VirtualCameraBase;

namespace camera_rig {

// Null is accepted, so callers can pass a camera the rig may lack without checking it first.
void SetCameraEnabled(VirtualCameraBase* camera, bool enabled) {
    if (camera) camera->setEnabled(enabled);
}

// Treats whatever a shot follows as its cart. The shots of a blend list must therefore follow
// carts only, as any other object they follow would be switched off too.
void SetCartsActive(const BlendListCamera* list, bool active) {
    if (!list) return;
    for (VirtualCameraBase* child : list->Children())
        if (engine::Transform* cart = child->follow.get()) cart->gameObject().SetActive(active);
}

// Null targets are written as well, which clears an earlier binding; only a missing camera is
// skipped.
void Bind(VirtualCameraBase* camera, engine::Transform* follow, engine::Transform* lookAt) {
    if (!camera) return;
    camera->follow = follow;
    camera->lookAt = lookAt;
}

// The spawn event hands over a bare reference. If its address is that of the spawn manager's
// current pool, the manager's own shared pointer is returned and both sides see later changes. Any
// other pool is copied, and the copy no longer follows the original.
std::shared_ptr<TruckPool> SharedTruck(TruckPool& tp) {
    if (SpawnManager::Instance && SpawnManager::Instance->currentTruckPool.get() == &tp)
        return SpawnManager::Instance->currentTruckPool;
    return std::make_shared<TruckPool>(tp);
}

}  // namespace camera_rig

using namespace camera_rig;

namespace {

// OnCreated registers the delayed call under this name and ActivateCurrentCameraProperties
// schedules it by the same name, so both must use this constant.
constexpr const char* kChangedCameraCall = "ChangedCamera";

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void CameraManager::OnCreated() {
    Instance = this;
    engine::TimedCalls::Register<CameraManager>(kChangedCameraCall, &CameraManager::ChangedCamera);
}

// Handlers added through `_hooks` are all dropped together by RemoveEvents, so a new event belongs
// there unless its handler should stay on after that.
void CameraManager::AddEvents() {
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &CameraManager::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &CameraManager::OnSceneLoadCompleted});
    _hooks.Add(Events::Camera::CameraCullingMaskChange, {this, &CameraManager::CameraCullingMaskChange});
    // GameTruckSpawned raises this event once the rig is bound, so the defaults are read from the
    // rig that has just become current.
    _hooks.Add(Events::Camera::GameCameraSpawned, {this, &CameraManager::CameraDefaultValues});
    _hooks.Add(Events::UIMenu::ShowMainMenuPanel, {this, &CameraManager::ShowMainMenuPanel});
    _hooks.Add(Events::UIMenu::ShowShowroomPanel, {this, &CameraManager::NothingToDo});
    _hooks.Add(Events::UIMenu::ShowMainMenuPanelTweenCompleted, {this, &CameraManager::NothingToDo});
    _hooks.Add(Events::GamePlay::MinimapCameraChanged, {this, &CameraManager::MinimapCameraChanged});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &CameraManager::GameTruckSpawned});
    _hooks.Add(Events::Spawn::GameCharacterSpawnedDesperaced, {this, &CameraManager::GameCharacterSpawned});
    _hooks.Add(Events::UIGamePlay::ChangeCamera, {this, &CameraManager::ChangeCamera});
    _hooks.Add(Events::UIGamePlay::TouchedArea, {this, &CameraManager::TouchedArea});
    _hooks.Add(Events::UIGamePlay::InteriorCameraRotated, {this, &CameraManager::InteriorCameraRotated});
    _hooks.Add(Events::UIGamePlay::CustomizeInteriorCameraRotated, {this, &CameraManager::CustomizeInteriorCameraRotated});
    _hooks.Add(Events::UIGamePlay::InteriorCameraReset, {this, &CameraManager::InteriorCameraReset});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &CameraManager::EnteredTruck});
    _hooks.Add(Events::GamePlay::ExitedTruck, {this, &CameraManager::ExitedTruck});
    _hooks.Add(Events::GamePlay::TrailerConnected, {this, &CameraManager::TrailerConnected});
    _hooks.Add(Events::GamePlay::TrailerBraked, {this, &CameraManager::TrailerBraked});
    _hooks.Add(Events::UIGamePlay::ShowGamePlayPanel, {this, &CameraManager::ShowGamePlayPanel});
    _hooks.Add(Events::UIGamePlay::ShowCharacterPanel, {this, &CameraManager::ShowGamePlayPanel});
    _hooks.Add(Events::UIGamePlay::ShowMiniMapPanel, {this, &CameraManager::ShowMiniMapPanel});
    _hooks.Add(Events::GamePlay::FastTravelEntered, {this, &CameraManager::FastTravelEntered});
    _hooks.Add(Events::UIGamePlay::MiniMapPerspective, {this, &CameraManager::MiniMapPerspective});
    _hooks.Add(Events::UIGamePlay::MiniMapOrthographic, {this, &CameraManager::MiniMapOrthographic});
    _hooks.Add(Events::Spawn::MyTrucksTruckSpawned, {this, &CameraManager::MyTrucksTruckSpawned});
    _hooks.Add(Events::Spawn::MyTrucksTruckCustomizeSpawned, {this, &CameraManager::MyTrucksTruckCustomizeSpawned});
    _hooks.Add(Events::UIMenu::ShowMyTrucksCustomizePanel, {this, &CameraManager::SetCustomizationCamera});
    _hooks.Add(Events::PlayFab::OnCustomizeInventoryChanged, {this, &CameraManager::SetCustomizationCamera});
    _hooks.Add(Events::UIMenu::ShowMyTrucksCustomizeAccessoryPanel, {this, &CameraManager::SetAccessoriesCamera});
    _hooks.Add(Events::UIMenu::ShowMyTrucksCustomizeInteriorPanel, {this, &CameraManager::SetAccessoriesCamera});
    _hooks.Add(Events::UIMenu::ShowShowroomTruckInterior, {this, &CameraManager::ShowShowroomTruckInterior});
    _hooks.Add(Events::UIMenu::ShowShowroomTruckExterior, {this, &CameraManager::ShowShowroomTruckExterior});
    _hooks.Add(Events::UIMenu::SaveSettingsPanel, {this, &CameraManager::SetQuality});
    _hooks.Add(Events::UIGamePlay::UpdateDisplaySettings, {this, &CameraManager::UpdateDisplaySettings});
    // Added only: the manager stays enabled for the whole run.
    Events::UIMenu::SelectQuickMission += {this, &CameraManager::SelectQuickMission};
}

void CameraManager::RemoveEvents() {
    _hooks.RemoveAll();
}

void CameraManager::OnStarted() {
    currentSceneType = JovSceneType::Initialize;
    if (FadePanel) {
        // With both flags off the panel lets touches through to the panels beneath it, even while
        // it is opaque.
        FadePanel->setInteractable(false);
        FadePanel->setBlocksInput(false);
    }
    if (FadeImage) FadeImage->setColor(engine::Color::black());
    // Looked up once. EnableFog, DisableFog and OnAfterFrame leave the fog alone if the main
    // camera has none.
    if (mainCamera) globalFog = mainCamera->gameObject().Get<platform::postfx::HeightFog>();
}

// ---- helpers ----

CameraBrain* CameraManager::Brain() const { return mainCamera ? mainCamera->gameObject().Get<CameraBrain>() : nullptr; }

// The chase camera and the brain sit on the same object as the main camera and would both move it.
// EnableChaseCamera therefore switches the brain off, and DeactivateCurrentCameraProperties
// reverses that.
platform::vehicle::ChaseCamera* CameraManager::Chase() const {
    return mainCamera ? mainCamera->gameObject().Get<platform::vehicle::ChaseCamera>() : nullptr;
}

void CameraManager::SetBrainEnabled(bool enabled) {
    if (CameraBrain* brain = Brain()) brain->setEnabled(enabled);
}

// Null without a current pool or while the pool holds no rig, so callers test the result before
// they touch a camera.
CameraProperties* CameraManager::CurrentRig() const {
    return currentCameraPool ? currentCameraPool->cameraProperties.get() : nullptr;
}

TruckProperties* CameraManager::CurrentTruckProperties() const {
    return truckPool ? truckPool->TruckProperties.get() : nullptr;
}

// The scene manager's value wins; the manager's own field counts only while there is no scene
// manager. SetCamera reads the field directly, so the two must agree by the time a rig is bound.
JovSceneType CameraManager::LiveSceneType() const {
    return JovSceneManager::Instance ? JovSceneManager::Instance->currentSceneType : currentSceneType;
}

void CameraManager::SetWeatherVolume(float volume) const {
    if (!EnvironmentManagerGame::Instance || !EnvironmentManagerGame::Instance->currentWeatherParticle) return;
    if (auto* sound = EnvironmentManagerGame::Instance->currentWeatherParticle->Get<engine::AudioSource>())
        sound->setVolume(volume);
}

void CameraManager::SetGameCanvasSortOrder(int order) const {
    if (UIManagerGamePlay::Instance && UIManagerGamePlay::Instance->rootCanvas)
        UIManagerGamePlay::Instance->rootCanvas->setSortOrder(order);
}

// ---- rigs ----

bool CameraManager::InstantiateTruckCamera(const std::shared_ptr<TruckPool>& tp) {
    // Rigs are kept by item id. A truck whose id is already in the list gets that rig back and is
    // only bound anew; otherwise the template in its properties is copied. False means no truck,
    // no template or a failed copy. The current pool is then unchanged, though `cameraTruck` may
    // already describe the new truck.
    if (!tp || !tp->RCC) return false;
    cameraTruck = CameraTruck(tp->ItemId, &tp->RCC->gameObject());
    for (const std::shared_ptr<CameraPool>& pool : cameraPoolList) {
        if (pool->ItemId != tp->ItemId) continue;
        // If the same truck spawns twice in a row, the last and the current pool end up being the
        // same one.
        lastCameraPool = currentCameraPool;
        currentCameraPool = pool;
        SetCamera();
        return true;
    }
    const TruckProperties* properties = cameraTruck->truckProperties.get();
    if (!properties || !properties->cameraPrp) return false;
    // Without an asset manager the template is instantiated directly. A copy that carries no
    // CameraProperties gives null and counts as a failure.
    CameraProperties* copy =
        AssetManager::Instance
            ? AssetManager::Instance->InstantiateComponent<CameraProperties>(properties->cameraPrp, nullptr)
            : [&]() -> CameraProperties* {
                  engine::GameObject* object = engine::BuiltIn::Instantiate(properties->cameraPrp);
                  return object ? object->Get<CameraProperties>() : nullptr;
              }();
    if (!copy) return false;
    // The rig holder has no behaviour of its own; its copy stays switched off as the template asks.
    copy->setEnabled(false);
    // Taken from the new copy before any input turns its axes. A rig reused from the list does not
    // refresh it.
    if (const FreeLookCamera* freeLook = copy->_freeLookCamera.get())
        firstFreeLookPosition = {freeLook->xAxis.value, freeLook->yAxis.value};
    lastCameraPool = currentCameraPool;
    currentCameraPool = std::make_shared<CameraPool>(tp->ItemId, copy);
    // From here on, another spawn with this item id finds the rig in the loop above instead of
    // making a second copy.
    cameraPoolList.push_back(currentCameraPool);
    SetCamera();
    return true;
}

// Binds the rig's cameras to the truck in `cameraTruck`. It runs for reused rigs as well, because
// their targets may still belong to an earlier truck object. Cameras that need only the truck
// itself come first; those that need mount points follow after the check for truck properties, and
// without properties they keep the targets they had.
void CameraManager::SetCamera() {
    CameraProperties* rig = CurrentRig();
    if (!rig || !cameraTruck || !cameraTruck->truckObject) return;
    engine::Transform* truck = &cameraTruck->truckObject->transform();
    engine::Transform* look = truck;
    // With `showroom` set, only the free-look camera turns to the showroom object; the other
    // cameras still aim at the truck.
    if (showroom && GameManager::Instance && GameManager::Instance->showroomObject)
        look = &GameManager::Instance->showroomObject->transform();
    if (FreeLookCamera* freeLook = rig->_freeLookCamera.get()) {
        Bind(freeLook, look, look);
        // Each inner rig of a free-look camera has a look-at target of its own, which must change
        // along with the camera's.
        for (auto& orbitRig : freeLook->rigs) orbitRig.lookAt = look;
    }
    // Blend lists belong to the menu. In any other scene they are switched off together with their
    // carts; in the menu the main list is placed on the truck, and OnAfterFrame keeps it there.
    const bool menu = currentSceneType == JovSceneType::MenuScene;
    if (!menu) {
        for (BlendListCamera* list : rig->BlendLists()) {
            list->setEnabled(false);
            SetCartsActive(list, false);
        }
    } else if (BlendListCamera* list = rig->_blendListCamera.get()) {
        list->setEnabled(true);
        list->transform().setPosition(truck->position());
        list->lookAt = truck;
        SetCameraEnabled(rig->_blendListCameraTutorial.get(), false);
    }
    for (VirtualCamera* camera : {rig->_transposerCamera.get(), rig->_topCamera.get(), rig->_cinematicCamera.get(),
                                  rig->tr_transposerCamera.get(), rig->tr_topCamera.get(), rig->tr_cinematicCamera.get()})
        Bind(camera, truck, truck);
    for (FreeLookCamera* camera : {rig->_orbitCamera.get(), rig->tr_orbitCamera.get()}) Bind(camera, truck, truck);
    const TruckProperties* properties = cameraTruck->truckProperties.get();
    if (!properties) return;
    // From here the targets are mount points from the truck's properties. A mount the truck lacks
    // clears the camera's old targets through Bind.
    for (VirtualCamera* camera : {rig->_insideCamera.get(), rig->tr_insideCamera.get()})
        Bind(camera, properties->insideCameraTransform.get(), properties->insideCameraTransform.get());
    for (VirtualCamera* camera : {rig->_leftCamera.get(), rig->tr_leftCamera.get()})
        Bind(camera, properties->LeftBackCameraTransform.get(), properties->LeftBackCameraTransform.get());
    for (VirtualCamera* camera : {rig->_rightCamera.get(), rig->tr_rightCamera.get()})
        Bind(camera, properties->RightBackCameraTransform.get(), properties->RightBackCameraTransform.get());
    // The wheels come from `truckPool`, not from `cameraTruck`, so GameTruckSpawned must set that
    // pool before it asks for a rig. Unlike the mounts above, a missing wheel leaves the camera's
    // earlier targets in place.
    if (menu && truckPool && truckPool->RCC) {
        engine::Transform* frontRight = truckPool->RCC->FrontRightWheelTransform.get();
        engine::Transform* rearRight = truckPool->RCC->RearRightWheelTransform.get();
        if (frontRight) Bind(rig->frontRimCamera.get(), frontRight, frontRight);
        if (rearRight) Bind(rig->backRimCamera.get(), rearRight, rearRight);
    }
    // The first of these cameras follows the truck and looks at the bar point; the second uses the
    // bar point for both.
    Bind(rig->guardRootCamera.get(), truck, properties->barBullPoint.get());
    Bind(rig->guardBullCamera.get(), properties->barBullPoint.get(), properties->barBullPoint.get());
}

// Switches off every kind of camera the rig holds, whatever the mode, so callers need not know
// which one was live. A rig without a free-look camera is left as it is, and then the chase camera
// and the brain are not touched either.
void CameraManager::DeactivateCurrentCameraProperties() {
    CameraProperties* rig = CurrentRig();
    if (!rig || !rig->_freeLookCamera) return;
    rig->_freeLookCamera->setEnabled(false);
    for (BlendListCamera* list : rig->BlendLists()) {
        list->setEnabled(false);
        SetCartsActive(list, false);
    }
    for (VirtualCamera* camera : rig->PlainCameras()) camera->setEnabled(false);
    // The two orbit cameras are free-look cameras, a different type from the entries of the loop
    // above, so they are switched one by one.
    SetCameraEnabled(rig->_orbitCamera.get(), false);
    SetCameraEnabled(rig->tr_orbitCamera.get(), false);
    if (platform::vehicle::ChaseCamera* chase = Chase()) chase->setEnabled(false);
    // EnableChaseCamera may have switched the brain off, and the rig's cameras reach the main
    // camera only through it.
    SetBrainEnabled(true);
}

// Pools are compared by pointer. Call it only after InstantiateTruckCamera has returned true,
// since it uses the current pool without a check.
void CameraManager::HideOtherCamera() {
    for (const std::shared_ptr<CameraPool>& pool : cameraPoolList)
        if (pool != currentCameraPool) pool->SetActive(false);
    currentCameraPool->SetActive(true);
}

// ---- activation ----

void CameraManager::EnableChaseCamera(float distance, float height) {
    // The brain goes off before the chase camera comes on, so the two never steer the main camera
    // at once.
    SetBrainEnabled(false);
    platform::vehicle::ChaseCamera* chase = Chase();
    if (!chase) return;
    const TruckProperties* properties = CurrentTruckProperties();
    // The truck's own offsets are added to the mode's base values: a base distance of 8 and an
    // offset of 1.5 would give 9.5. A truck without properties uses the base alone.
    chase->followDistance = (properties ? properties->tpsDistanceOffset : 0) + distance;
    chase->followHeight = (properties ? properties->tpsHeightOffset : 0) + height;
    chase->lookAtOffset.y = kChaseLookAtHeight;
    chase->setEnabled(true);
}

// First brings truck, sound, brain and main camera into the state for an outside view, then
// switches on the camera of the current mode. It does not switch off the rig camera of an earlier
// mode in general, so run DeactivateCurrentCameraProperties first when changing modes. `from` only
// goes into the log.
void CameraManager::ActivateCurrentCameraProperties(const std::string& from) {
    engine::Log::Info("Active Camera: " + from);
    if (hbao && hbao->enabled()) hbao->ApplyPreset("MainCameraHBAO");

    // Fetched again on each activation, as the current truck may have changed. The result can be
    // null, which CurrentTruckProperties allows for.
    if (SpawnManager::Instance) truckPool = SpawnManager::Instance->currentTruckPool;
    const JovSceneType scene = LiveSceneType();
    // These outside values are set for the interior mode too; SetInteriorCamera runs later and so
    // has the last word.
    if (TruckProperties* properties = CurrentTruckProperties()) {
        if (properties->lightInterior) properties->lightInterior->gameObject().SetActive(false);
        SetObjectActive(properties->truckGoingAudioSource, true);
        SetObjectActive(properties->shadowProxyMesh, true);
    }
    // The menu scene keeps the shadow distance it already has.
    if (scene != JovSceneType::MenuScene) engine::QualitySettings::Current().shadowDistance = defaultShadowDistance;
    SetWeatherVolume(kWeatherVolumeOutside);

    SetBrainEnabled(true);
    // The main camera may still hang under another object, such as the character's holder after
    // ExitedTruck. It is detached before the parent of the inside mount is switched off below, or
    // it could go off along with that parent. As a root object it can then be kept across scene
    // loads.
    if (mainCamera) {
        mainCamera->gameObject().SetParent(nullptr);
        engine::World::KeepAcrossLoads(&mainCamera->gameObject());
    }
    if (const TruckProperties* properties = CurrentTruckProperties())
        if (engine::Transform* eye = properties->insideCameraTransform.get())
            if (engine::Transform* cab = eye->parent()) cab->gameObject().SetActive(false);

    if (scene == JovSceneType::GameScene) {
        if (UIManagerGamePlay::Instance) SetObjectActive(UIManagerGamePlay::Instance->windowButtonsParent, false);
        CameraProperties* rig = CurrentRig();
        // The game scene goes by its own mode type. TPS and Inside have set-up methods of their
        // own, while Orbit and Top just enable a rig camera, and without a rig nothing comes on.
        switch (ActiveCameraTypeGame()) {
            case JovCameraTypeGame::TPS: EnableChaseCamera(kGameChaseDistance, kGameChaseHeight); break;
            case JovCameraTypeGame::Inside: SetInteriorCamera(); break;
            case JovCameraTypeGame::Orbit: SetCameraEnabled(rig ? rig->_orbitCamera.get() : nullptr, true); break;
            case JovCameraTypeGame::Top: SetCameraEnabled(rig ? rig->_topCamera.get() : nullptr, true); break;
        }
    } else {
        CameraProperties* rig = CurrentRig();
        // The free mode without a rig also leaves out the delayed announcement below; other menu
        // modes without a rig still make it.
        if (!rig && ActiveCameraType() == JovCameraType::Free) return;
        if (rig) ActivateMenuCamera(*rig);
    }
    // Listeners hear of the change only after this delay, when the timed call runs ChangedCamera.
    engine::TimedCalls::CallLater(this, kChangedCameraCall, kChangedCameraDelaySeconds);
}

void CameraManager::ActivateMenuCamera(CameraProperties& rig) {
    switch (const JovCameraType type = ActiveCameraType()) {
        case JovCameraType::Free:
            if (rig._freeLookCamera) {
                rig._freeLookCamera->setEnabled(true);
                // OnAfterFrame may have left a tweened offset on this camera, so an active
                // showroom starts again from zero.
                if (JovSceneManager::Instance && JovSceneManager::Instance->IsShowRoomActive())
                    rig._freeLookCamera->cameraOffset = engine::Vector3::zero();
            }
            break;
        case JovCameraType::CinematicMenu:
            SetCameraEnabled(rig._blendListCamera.get(), true);
            SetCameraEnabled(rig._blendListCameraTutorial.get(), false);
            // SetCamera and DeactivateCurrentCameraProperties can switch the carts off, so
            // enabling the list alone is not enough.
            SetCartsActive(rig._blendListCamera.get(), true);
            SetCartsActive(rig._blendListCameraTutorial.get(), false);
            break;
        case JovCameraType::CinematicTutorial:
            SetCameraEnabled(rig._blendListCameraTutorial.get(), true);
            SetCartsActive(rig._blendListCameraTutorial.get(), true);
            break;
        case JovCameraType::TPS: EnableChaseCamera(kMenuChaseDistance, kMenuChaseHeight); break;
        case JovCameraType::Inside: SetInteriorCamera(); break;
        // Every type without a case of its own is looked up in the rig; if the rig has no such
        // camera, the null is ignored.
        default: SetCameraEnabled(rig.CameraOf(type), true); break;
    }
}

void CameraManager::ChangedCamera() { Events::UIGamePlay::ChangedCamera.Call(); }

// Moves to the next game mode by adding 1 to the enum value, and from Top back to TPS. Top must
// therefore stay the last value and TPS the first, or the cycle would skip a mode or leave the
// enum.
void CameraManager::ChangeCamera() {
    DeactivateCurrentCameraProperties();
    // A reference, so the new mode is stored in the pool itself and stays with this truck's rig.
    JovCameraTypeGame& mode = currentCameraPool->jovCameraTypeGame;
    mode = mode == JovCameraTypeGame::Top ? JovCameraTypeGame::TPS
                                          : static_cast<JovCameraTypeGame>(static_cast<int>(mode) + 1);
    if (mode == JovCameraTypeGame::Inside)
        InteriorCameraReset();
    else
        HideRightMirrorPanel(true);
    ActivateCurrentCameraProperties(kManagerName);
}

// ---- far plane, quality and effects ----

void CameraManager::SetQuality() {
    // Without a quality manager Normal applies, which gives 300. A value outside the four cases
    // leaves the far distance as it was.
    const M::QualityType quality = QualityManager::Instance ? QualityManager::Instance->GetQuality() : M::QualityType::Normal;
    switch (quality) {
        case M::QualityType::Low: SetFar(260); break;
        case M::QualityType::Normal: SetFar(300); break;
        case M::QualityType::High: SetFar(400); break;
        case M::QualityType::Ultra: SetFar(500); break;
    }
}

// The distance is stored before the checks, so OnAfterFrame applies it to the main camera even
// with no truck or rig. Only the lens of the active rig camera is changed here; cameras of other
// modes keep theirs.
void CameraManager::SetFar(float distance) {
    farDistancef = distance;
    const CameraProperties* rig = CurrentRig();
    if (!cameraTruck || !rig) return;
    if (VirtualCameraBase* camera = rig->CameraOf(ActiveCameraType())) camera->lens.farClipPlane = distance;
}

// Stores the rig's offsets, radii and axis speeds as the base for UpdateDisplaySettings. That
// method multiplies these stored values, not the camera's present ones, so applying the same
// settings twice in a row changes nothing the second time.
void CameraManager::CameraDefaultValues(engine::Transform*) {
    CameraProperties* rig = CurrentRig();
    if (!rig) return;
    if (rig->_transposerCamera) m_FollowOffsetTransposer = rig->_transposerCamera->followOffset;
    if (rig->tr_transposerCamera) m_FollowOffsetTrailerTransposer = rig->tr_transposerCamera->followOffset;
    if (const FreeLookCamera* orbit = rig->_orbitCamera.get()) {
        m_OrbitsRadius0 = orbit->orbits[0].radius;
        m_OrbitsRadius1 = orbit->orbits[1].radius;
        m_OrbitsRadius2 = orbit->orbits[2].radius;
        m_OrbitsSpeedX = orbit->xAxis.maxSpeed;
        m_OrbitsSpeedY = orbit->yAxis.maxSpeed;
    }
    if (const FreeLookCamera* orbit = rig->tr_orbitCamera.get()) {
        m_OrbitsRadiusTrailer0 = orbit->orbits[0].radius;
        m_OrbitsRadiusTrailer1 = orbit->orbits[1].radius;
        m_OrbitsRadiusTrailer2 = orbit->orbits[2].radius;
        m_OrbitsSpeedTrailerX = orbit->xAxis.maxSpeed;
        m_OrbitsSpeedTrailerY = orbit->yAxis.maxSpeed;
    }
}

// Without a rig or loaded camera settings the cameras keep their values.
void CameraManager::UpdateDisplaySettings() {
    CameraProperties* rig = CurrentRig();
    if (!rig || !PlayFabManager::Instance || !PlayFabManager::Instance->pfSettings.generalSettings ||
        !PlayFabManager::Instance->pfSettings.generalSettings->cameraSettings)
        return;
    const M::GeneralSettings::CameraSettings& settings = *PlayFabManager::Instance->pfSettings.generalSettings->cameraSettings;
    // Only the distance behind the truck scales: a stored z of -10 with a ViewDistance of 1.2
    // gives -12, while x and y stay.
    if (rig->_transposerCamera) rig->_transposerCamera->followOffset.z = settings.ViewDistance * m_FollowOffsetTransposer.z;
    // Shared by both orbit cameras. ViewDistance scales the three radii and CameraSensitivity the
    // two axis speeds, so a stored radius of 8 at a ViewDistance of 0.5 becomes 4.
    const auto scale = [&settings](FreeLookCamera* orbit, float r0, float r1, float r2, float speedX, float speedY) {
        if (!orbit) return;
        orbit->orbits[0].radius = settings.ViewDistance * r0;
        orbit->orbits[1].radius = settings.ViewDistance * r1;
        orbit->orbits[2].radius = settings.ViewDistance * r2;
        orbit->xAxis.maxSpeed = settings.CameraSensitivity * speedX;
        orbit->yAxis.maxSpeed = settings.CameraSensitivity * speedY;
    };
    scale(rig->_orbitCamera.get(), m_OrbitsRadius0, m_OrbitsRadius1, m_OrbitsRadius2, m_OrbitsSpeedX, m_OrbitsSpeedY);
    scale(rig->tr_orbitCamera.get(), m_OrbitsRadiusTrailer0, m_OrbitsRadiusTrailer1, m_OrbitsRadiusTrailer2,
          m_OrbitsSpeedTrailerX, m_OrbitsSpeedTrailerY);
}

// Density and mode are written on each call, so values set elsewhere do not survive switching the
// fog on again.
void CameraManager::EnableFog() {
    if (!globalFog) return;
    globalFog->setEnabled(true);
    globalFog->density = 0.001f;
    globalFog->mode = platform::postfx::HeightFogMode::ExponentialSquared;
}

void CameraManager::DisableFog() {
    if (globalFog) globalFog->setEnabled(false);
}

void CameraManager::AddPostProcessing() {
    if (!mainCamera) return;
    auto* effect = mainCamera->gameObject().Require<platform::postfx::PostEffect>();
    effect->ApplyPreset("MainCameraBeautify");
}

// ---- fades ----

void CameraManager::FadeWaitUntilLoad() {
    // The callback runs after the fade, when the manager may be gone, so it holds an engine
    // reference and tests it. Sort order 0 ends the loading order that OnSceneLoadCompleted gave
    // the canvas. The profile update does not depend on the manager still being there.
    engine::Ref<CameraManager> self(this);
    PanelActivator::DeActivePanelWithFadeNonBlock(FadePanel, kFadeSeconds, kFadeDelaySeconds, [self] {
        if (self) self->SetGameCanvasSortOrder(0);
        if (PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.UpdateGameProfile("InGame");
    });
}

void CameraManager::OpenTutorialFade() { SetObjectActive(tutorialFade, true); }

// ---- bus handlers ----

void CameraManager::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    // Back under the persistent root, so the camera is not unloaded with a truck it sits in.
    if (mainCamera) mainCamera->gameObject().SetParent(&gameObject());
    // Covers the screen at once, without a fade, before the rigs are dropped.
    if (FadePanel) FadePanel->setOpacity(1);
    cameraTruck.reset();
    currentCameraPool->Reset();
    // With the list empty, the next spawn makes a new rig even for an item id that already had
    // one.
    cameraPoolList.clear();
    lastCameraPool.reset();
    if (characterPool) characterPool->Reset();
}

// Only the game and menu scenes change the scene type, the minimap type and the blend; any other
// type just enables the main camera.
void CameraManager::OnSceneLoadCompleted(JovSceneType type) {
    if (mainCamera) mainCamera->setEnabled(true);
    CameraBrain* brain = Brain();
    if (type == JovSceneType::GameScene) {
        // Comes back to CameraCullingMaskChange in this class, where false means the camera is on,
        // and also reaches other listeners.
        Events::Camera::CameraCullingMaskChange.Call(false);
        SetGameCanvasSortOrder(kGameCanvasSortOrderLoading);
        cameraMiniMap.jovMiniMapCameraType = JovMiniMapCameraType::MiniMapGamePlay;
        currentSceneType = JovSceneType::GameScene;
        // In the game one camera eases into the next over kGameBlendSeconds; the menu cuts with a
        // blend time of 0.
        if (brain) brain->defaultBlend = {BlendStyle::EaseIn, kGameBlendSeconds};
    } else if (type == JovSceneType::MenuScene) {
        Events::Camera::CameraCullingMaskChange.Call(false);
        cameraMiniMap.jovMiniMapCameraType = JovMiniMapCameraType::MiniMapMenu;
        currentSceneType = JovSceneType::MenuScene;
        if (brain) brain->defaultBlend = {BlendStyle::Cut, 0};
    }
}

// Switches the whole camera component and touches no mask; the flag means "off", so it is
// inverted.
void CameraManager::CameraCullingMaskChange(bool disable) {
    if (mainCamera) mainCamera->setEnabled(!disable);
}

void CameraManager::ShowMainMenuPanel() {
    firstSpawned = false;
    if (mainCamera)
        if (auto* blur = mainCamera->gameObject().Get<platform::postfx::Blur>()) blur->setEnabled(false);
}

// Keeps a copy, so OnSceneLoadStarted resets this copy and not the pool that came with the event.
void CameraManager::GameCharacterSpawned(CharacterPool& cp) { characterPool = std::make_shared<CharacterPool>(cp); }

void CameraManager::SelectQuickMission(M::MissionData&) { touchfree = false; }

// The input goes to all three free-look cameras whether or not they are live. The stored touch
// flag later decides whether PinchIncrement reports anything.
void CameraManager::TouchedArea(engine::Vector2 input, bool touched) {
    if (CameraProperties* rig = CurrentRig()) {
        for (FreeLookCamera* camera : {rig->_orbitCamera.get(), rig->tr_orbitCamera.get(), rig->_freeLookCamera.get()}) {
            if (!camera) continue;
            camera->xAxis.inputValue = input.x;
            camera->yAxis.inputValue = input.y;
        }
    }
    touchedArea = touched;
}

// The order matters. The truck pool comes first because SetCamera takes the wheels from it. The
// rig's cameras are switched off before the mode returns to TPS, and the other rigs are hidden
// once the new one is current. The event goes out last, so its listeners find a bound rig.
void CameraManager::GameTruckSpawned(TruckPool& tp) {
    truckPool = SharedTruck(tp);
    if (InstantiateTruckCamera(truckPool)) {
        DeactivateCurrentCameraProperties();
        currentCameraPool->jovCameraTypeGame = JovCameraTypeGame::TPS;
        HideOtherCamera();
        if (mainCamera) Events::Camera::GameCameraSpawned.Call(&mainCamera->transform());
    }
    // Runs even when no rig was made, since the stored far distance and the cover do not depend on
    // one.
    SetQuality();
    FadeOutGameStartCover(kGameStartFadeSeconds);
}

void CameraManager::FadeOutGameStartCover(float seconds) {
    if (!GameStartFade) return;
    engine::GameObject* cover = GameStartFade.get();
    cover->SetActive(true);
    engine::Ref<engine::PanelGroup> group = cover->Get<engine::PanelGroup>();
    if (!group) return;
    group->setOpacity(1);
    // The tween outlives this call, so its callbacks hold references and test them. If the group
    // is gone, it reads as opacity 0 and writes are ignored.
    engine::Ref<engine::GameObject> object(cover);
    // The cubic ease-in keeps the cover dense at first: halfway through, 0.5 cubed is 0.125, so
    // the opacity is still 0.875.
    engine::Tween::Fade(
        cover, [group] { return group ? group->opacity() : 0.f; },
        [group](float opacity) {
            if (group) group->setOpacity(opacity);
        },
        0.f, seconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([object] {
            if (object) object->SetActive(false);
        });
}

void CameraManager::EnteredTruck() {
    // Each entry starts in TPS, whatever mode the rig was in when the truck was last left.
    currentCameraPool->jovCameraTypeGame = JovCameraTypeGame::TPS;
    if (mainCamera) mainCamera->gameObject().SetActive(false);
    engine::Ref<CameraManager> self(this);
    // The view changes in the callback, once the panel has faded in, so the jump is hidden; the
    // panel then fades out again.
    PanelActivator::ActivePanelWithFadeNonBlock(FadePanel, kFadeSeconds, 0, [self] {
        if (!self) return;
        self->enteredTruck = true;
        self->ActivateCurrentCameraProperties(kManagerName);
        PanelActivator::DeActivePanelWithFadeNonBlock(self->FadePanel, kFadeSeconds, 0);
        if (self->mainCamera) self->mainCamera->gameObject().SetParent(nullptr);
    });
}

void CameraManager::ExitedTruck() {
    const CharacterItem* character = SpawnManager::Instance && SpawnManager::Instance->currentCharacterPool
                                         ? SpawnManager::Instance->currentCharacterPool->CP.get()
                                         : nullptr;
    // The first child of the character's camera holder goes off before the main camera is moved
    // into that holder.
    if (character && character->characterCamera && character->characterCamera->ChildCount() > 0)
        character->characterCamera->Child(0)->SetActive(false);
    engine::Ref<CameraManager> self(this);
    PanelActivator::ActivePanelWithFadeNonBlock(FadePanel, kFadeSeconds, 0, [self] {
        if (!self) return;
        self->enteredTruck = false;
        self->DeactivateCurrentCameraProperties();
        PanelActivator::DeActivePanelWithFadeNonBlock(self->FadePanel, kFadeSeconds, 0);
        // Looked up when the fade ends, not when it starts, so the camera goes to the character
        // current at that moment. Without a main camera or a holder the move is skipped.
        const CharacterManager* characters = CharacterManager::Instance.get();
        engine::GameObject* holder = characters && characters->currentCharacter
                                         ? characters->currentCharacter->characterCamera.get()
                                         : nullptr;
        if (!self->mainCamera || !holder) return;
        engine::GameObject& camera = self->mainCamera->gameObject();
        camera.SetParent(holder);
        // EnteredTruck switched this object off, so it must come on again here.
        camera.SetActive(true);
        // Set after the parent, because both values are local: zero and identity put the camera
        // exactly on its holder.
        camera.transform().setLocalPosition(engine::Vector3::zero());
        camera.transform().setLocalRotation(engine::Quaternion::identity());
    });
}

void CameraManager::TrailerConnected() {
    // A missing manager or profile counts as not on foot, so the rig's cameras are switched off
    // first in that case too.
    const bool onFoot = PlayFabManager::Instance && PlayFabManager::Instance->pfProfile.profileGame &&
                        PlayFabManager::Instance->pfProfile.profileGame->ProfileGameCharacterState ==
                            M::ProfileGameCharacterState::OnWay;
    if (!onFoot) DeactivateCurrentCameraProperties();
    if (cameraTruck) cameraTruck->TrailerConnected = true;
    ActivateCurrentCameraProperties(kManagerName);
}

// Unlike TrailerConnected, it switches the old cameras off in every case. The flag is cleared
// before the activation, so code run from there already sees no trailer.
void CameraManager::TrailerBraked() {
    DeactivateCurrentCameraProperties();
    if (cameraTruck) cameraTruck->TrailerConnected = false;
    ActivateCurrentCameraProperties(kManagerName);
}

void CameraManager::ShowMiniMapPanel(bool) {
    if (mainCamera) {
        mainCamera->setEnabled(false);
        engine::GameObject& object = mainCamera->gameObject();
        // The count is tested first, so Child(0) is asked for only when there is a child; a child
        // without a camera is left alone.
        if (object.ChildCount() > 0)
            if (auto* childCamera = object.Child(0)->Get<engine::Camera>()) childCamera->setEnabled(false);
    }
    cameraMiniMap.jovMiniMapCameraType = JovMiniMapCameraType::MiniMapOrthographic;
    if (minimapWorldCamera) {
        engine::Transform& world = minimapWorldCamera->transform();
        // Only the height is fixed, so a local position of (5, 10, 7) becomes (5, 2.32, 7).
        const engine::Vector3 local = world.localPosition();
        world.setLocalPosition({local.x, 2.32f, local.z});
    }
}

// ---- every frame ----

std::optional<float> CameraManager::PinchIncrement() const {
    // Compares the distance between two fingers now and one frame ago, taking the old positions as
    // the present ones less their deltas. Fingers 300 apart that were 280 apart give 20 times
    // kPinchZoomFactor; fingers closing in reverse the sign. With any other number of touches, or
    // with the touch flag off, there is no value, which differs from an increment of 0.
    if (engine::Input::touchCount() != 2 || !touchedArea) return std::nullopt;
    const engine::Touch& a = engine::Input::GetTouch(0);
    const engine::Touch& b = engine::Input::GetTouch(1);
    const float now = (a.position - b.position).Magnitude();
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
    return (now - before) * kPinchZoomFactor;
}

// Both orbit cameras take the step, though only one may be live. The clamp holds each offset
// between kOrbitZoomMin and kOrbitZoomMax however long the pinch goes on.
void CameraManager::ZoomOrbit(float increment) {
    CameraProperties* rig = CurrentRig();
    if (!rig) return;
    for (FreeLookCamera* camera : {rig->_orbitCamera.get(), rig->tr_orbitCamera.get()})
        if (camera)
            camera->cameraOffset.z = engine::Mathf::Clamp(camera->cameraOffset.z + increment, kOrbitZoomMin, kOrbitZoomMax);
}

void CameraManager::OnAfterFrame() {
    if (LiveSceneType() == JovSceneType::None) return;
    // The fog's height stays 10 above the camera: a camera at y 50 puts it at 60.
    if (globalFog && globalFog->enabled() && mainCamera)
        globalFog->height = mainCamera->transform().position().y + 10;
    CameraProperties* rig = CurrentRig();
    // The position of `tweenTransform` is used as a plain offset vector, so whatever moves that
    // transform moves the camera's offset.
    if (animateNow && rig && rig->_freeLookCamera && tweenTransform)
        rig->_freeLookCamera->cameraOffset = tweenTransform->position();
    if (rig) {
        const JovCameraTypeGame mode = ActiveCameraTypeGame();
        // The game mode and the general mode are stored apart, so orbit in either one allows the
        // zoom.
        if (mode == JovCameraTypeGame::Orbit || ActiveCameraType() == JovCameraType::Orbit)
            if (const std::optional<float> increment = PinchIncrement()) ZoomOrbit(*increment);
        if (mode == JovCameraTypeGame::Inside) CabMotion();
        if (LiveSceneType() == JovSceneType::MenuScene && ActiveCameraType() == JovCameraType::Free && isCustomize)
            if (const std::optional<float> increment = PinchIncrement()) {
                engine::Log::Info("touchedArea");
                ZoomFPS(*increment);
            }
        // Repeats the placement from SetCamera on each frame, so the list stays with a truck that
        // moves.
        if (rig->_blendListCamera && cameraTruck && cameraTruck->truckObject)
            rig->_blendListCamera->transform().setPosition(cameraTruck->truckObject->transform().position());
    }
    // Written last on each frame, so the distance from SetFar replaces a far plane set on the main
    // camera earlier in the frame.
    if (mainCamera) mainCamera->farClipPlane = farDistancef;
}

}  // namespace Jov
