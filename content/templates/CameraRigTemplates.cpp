/*
 * Builds two camera templates and registers their builders with BuiltIn under fixed paths. The
 * truck rig is one root object whose CameraProperties component holds a pointer to each camera or
 * tour made below it, so other code reaches them through that component and not by name. Small
 * helpers create the single cameras, while Tour assembles paths, carts and shots into a blend
 * list. The switch-off loop searches below the root, so it has to run after the last camera is
 * created.
 */
#include "content/templates/CameraRigTemplates.h"

#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraBlendsMenu.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraProperties.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace platform::camerarig;

// A tour's shots drift along their paths at this many waypoints a second, so a three-segment path takes about
// half a minute before the tour moves on.
constexpr float kCartSpeed = 0.1f;
// Length of the eased blend from one shot of a tour to the next.
constexpr float kShotBlendSeconds = 2;

// The offset is measured from whatever the camera follows; no follow target is set here, so the
// caller has to supply one where it is needed.
VirtualCamera* Plain(GameObject* parent, const char* name, Vector3 followOffset) {
    auto* camera = GameObject::Create(name, parent)->Add<VirtualCamera>();
    camera->followOffset = followOffset;
    return camera;
}

FreeLookCamera* FreeLook(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent)->Add<FreeLookCamera>();
}

// A tour below `parent` (which moves and turns with the truck): one shot per path, each following a cart on
// its path and looking at what the list looks at.
BlendListCamera* Tour(GameObject* parent, const char* name, std::initializer_list<std::initializer_list<Vector3>> paths) {
    // Paths, carts and shots all hang below this object, so the waypoints are relative to the
    // truck and travel with it.
    GameObject* tour = GameObject::Create(name, parent);
    auto* list = tour->Add<BlendListCamera>();
    list->loop = true;
    int shot = 0;
    for (const auto& waypoints : paths) {
        ++shot;
        // Numbering starts at 1, so the first path of "MenuTour" gives MenuTourPath1,
        // MenuTourCart1 and MenuTourShot1.
        const std::string number = std::to_string(shot);
        auto* path = GameObject::Create(std::string(name) + "Path" + number, tour)->Add<Path>();
        path->waypoints = waypoints;
        auto* cart = GameObject::Create(std::string(name) + "Cart" + number, tour)->Add<DollyCart>();
        cart->path = path;
        // Makes the speed count waypoints and not distance: three segments at 0.1 take 30 seconds,
        // however far apart the points lie.
        cart->positionUnits = PositionUnits::PathUnits;
        cart->speed = kCartSpeed;
        // A zero offset keeps the shot exactly on its cart, so the path alone decides where the
        // camera is.
        auto* camera = Plain(tour, (std::string(name) + "Shot" + number).c_str(), Vector3::zero());
        camera->follow = &cart->transform();
        // Shots are appended in the order of the path lists, so reordering the lists at the call
        // reorders the tour.
        list->instructions.push_back({camera, 2, {BlendStyle::EaseInOut, kShotBlendSeconds}});
    }
    return list;
}

GameObject* BuildTruckCameraRig() {
    GameObject* root = GameObject::Create("TruckCameraRig");
    auto* rig = root->Add<Jov::CameraProperties>();
    rig->_freeLookCamera = FreeLook(root, "FreeLookCamera");
    rig->_freeLookCamera->xAxis.value = 135;
    rig->_blendListCamera = Tour(root, "MenuTour",
                                 {{{-7, 1.5f, 7}, {-8, 1.8f, 2}, {-8, 1.8f, -3}, {-6, 2.2f, -8}},
                                  {{6, 0.8f, 9}, {3, 0.7f, 10}, {0, 0.8f, 10}, {-3, 0.9f, 9}},
                                  {{5, 4, -8}, {8, 3.5f, -3}, {8, 3, 2}, {6, 2.5f, 7}}});
    // Sits on the same object as the menu's blend list; the tutorial tour gets no such component.
    rig->_blendListCamera->gameObject().Add<Jov::CameraBlendsMenu>();
    // A single path, so this tour has just one shot.
    rig->_blendListCameraTutorial = Tour(root, "TutorialTour", {{{-9, 3, 9}, {0, 3.5f, 12}, {9, 3, 9}, {12, 3, 0}}});
    // Positive z points to the truck's front, so this offset is 10 behind and 4 above the target.
    rig->_transposerCamera = Plain(root, "TransposerCamera", {0, 4, -10});
    rig->_insideCamera = Plain(root, "InsideCamera", Vector3::zero());
    rig->_orbitCamera = FreeLook(root, "OrbitCamera");
    rig->_leftCamera = Plain(root, "LeftCamera", Vector3::zero());
    rig->_rightCamera = Plain(root, "RightCamera", Vector3::zero());
    rig->_topCamera = Plain(root, "TopCamera", {0, 25, -4});
    rig->_cinematicCamera = Plain(root, "CinematicCamera", {6, 2, 6});
    rig->_avatarCamera = Plain(root, "AvatarCamera", {0, 1.6f, 3});
    rig->_orbitCameraShowRooom = FreeLook(root, "ShowroomOrbitCamera");
    // The two rim offsets differ only in the sign of z, one slightly ahead of its target and one
    // slightly behind.
    rig->frontRimCamera = Plain(root, "FrontRimCamera", {1.5f, 0.2f, 0.5f});
    rig->backRimCamera = Plain(root, "BackRimCamera", {1.5f, 0.2f, -0.5f});
    rig->guardRootCamera = Plain(root, "GuardRootCamera", {0, 1.5f, 6});
    rig->guardHighCamera = Plain(root, "GuardHighCamera", {0, 5, 5});
    rig->guardBullCamera = Plain(root, "GuardBullCamera", {0, 0.3f, 3});
    // Every camera starts off; the camera manager switches on the one the screen shown asks for.
    for (VirtualCameraBase* camera : root->FindAllBelow<VirtualCameraBase>(true)) camera->setEnabled(false);
    return root;
}

GameObject* BuildShowroomInteriorCamera() {
    // The object's name and its template path are the same constant, so both change together.
    GameObject* root = GameObject::Create(Jov::CameraManager::kShowroomInteriorCameraPath);
    root->Add<engine::Camera>()->fieldOfView = 70;
    return root;
}

}  // namespace

// Only the builders are handed over here; no camera exists until a template is built.
void RegisterCameraRigTemplates() {
    engine::BuiltIn::RegisterTemplate(kTruckCameraRigPath, &BuildTruckCameraRig);
    engine::BuiltIn::RegisterTemplate(Jov::CameraManager::kShowroomInteriorCameraPath, &BuildShowroomInteriorCamera);
}

}  // namespace content
