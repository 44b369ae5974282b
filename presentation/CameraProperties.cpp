/*
 * Answers which cameras a rig has, as lists for switching in bulk and as a lookup by camera type.
 * The pointers handed out don't own the cameras, so they hold only as long as the rig's cameras
 * do.
 */
#include "presentation/CameraProperties.h"

namespace Jov {

using platform::camerarig::BlendListCamera;
using platform::camerarig::VirtualCamera;

// The free-look, orbit and avatar cameras are not in this list and have to be switched separately.
// A new single camera must be added here to be switched off with the rest.
std::vector<VirtualCamera*> CameraProperties::PlainCameras() const {
    std::vector<VirtualCamera*> cameras;
    for (const Virtual* camera :
         {&_transposerCamera, &_insideCamera, &_leftCamera, &_rightCamera, &_topCamera, &_cinematicCamera,
          &tr_transposerCamera, &tr_insideCamera, &tr_leftCamera, &tr_rightCamera, &tr_topCamera,
          &tr_cinematicCamera, &frontRimCamera, &backRimCamera, &guardRootCamera, &guardHighCamera,
          &guardBullCamera})
        if (*camera) cameras.push_back(camera->get());
    return cameras;
}

std::vector<BlendListCamera*> CameraProperties::BlendLists() const {
    std::vector<BlendListCamera*> lists;
    for (const BlendList* list : {&_blendListCamera, &_blendListCameraTutorial})
        if (*list) lists.push_back(list->get());
    return lists;
}

// Null means either a type with no single camera or a camera this rig lacks, so callers must test
// the result.
platform::camerarig::VirtualCameraBase* CameraProperties::CameraOf(JovCameraType type) const {
    switch (type) {
        case JovCameraType::Free: return _freeLookCamera.get();
        case JovCameraType::TPS: return _transposerCamera.get();
        case JovCameraType::Inside: return _insideCamera.get();
        case JovCameraType::Orbit: return _orbitCamera.get();
        case JovCameraType::Left: return _leftCamera.get();
        case JovCameraType::Right: return _rightCamera.get();
        case JovCameraType::Top: return _topCamera.get();
        case JovCameraType::Cinematic: return _cinematicCamera.get();
        case JovCameraType::FrontRim: return frontRimCamera.get();
        case JovCameraType::BackRim: return backRimCamera.get();
        // Three types share one camera, so changing between them keeps the same view.
        case JovCameraType::GuardRoot:
        case JovCameraType::YellowLight:
        case JovCameraType::BodyKit: return guardRootCamera.get();
        case JovCameraType::GuardHigh: return guardHighCamera.get();
        case JovCameraType::GuardBull: return guardBullCamera.get();
        case JovCameraType::CinematicMenu:
        case JovCameraType::CinematicTutorial:
        case JovCameraType::Avatar: return nullptr;
    }
    return nullptr;
}

}  // namespace Jov
