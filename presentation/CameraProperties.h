#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/JovCameraType.h"

namespace Jov {

// The camera rig inside a truck template: every virtual camera the menu, the garage and the drive show that
// truck with. The camera manager copies it once per truck and scene and binds the copy to the truck. The tr_
// cameras are the twins used with a trailer: they are bound, zoomed and scaled with their twin, and no mode
// switches them on.
class CameraProperties : public engine::Component {
public:
    using FreeLook = engine::Ref<platform::camerarig::FreeLookCamera>;
    using BlendList = engine::Ref<platform::camerarig::BlendListCamera>;
    using Virtual = engine::Ref<platform::camerarig::VirtualCamera>;

    FreeLook _freeLookCamera;
    BlendList _blendListCamera;
    BlendList _blendListCameraTutorial;
    Virtual _transposerCamera;
    Virtual _insideCamera;
    FreeLook _orbitCamera;
    Virtual _leftCamera;
    Virtual _rightCamera;
    Virtual _topCamera;
    Virtual _cinematicCamera;
    Virtual _avatarCamera;
    Virtual tr_transposerCamera;
    Virtual tr_insideCamera;
    FreeLook tr_orbitCamera;
    Virtual tr_leftCamera;
    Virtual tr_rightCamera;
    Virtual tr_topCamera;
    Virtual tr_cinematicCamera;
    FreeLook _orbitCameraShowRooom;
    engine::Ref<platform::camerarig::Path> cinematicPath;
    Virtual frontRimCamera;
    Virtual backRimCamera;
    Virtual guardRootCamera;
    Virtual guardHighCamera;
    Virtual guardBullCamera;

    // The single virtual cameras that switching all cameras off disables, in that order; unset ones are left
    // out.
    std::vector<platform::camerarig::VirtualCamera*> PlainCameras() const;
    // Both blend lists, where set.
    std::vector<platform::camerarig::BlendListCamera*> BlendLists() const;
    // The single camera that shows a camera type (the free-look one for Free); none for the cinematic tours,
    // the avatar, and cameras the rig does not have.
    platform::camerarig::VirtualCameraBase* CameraOf(JovCameraType type) const;

    ENGINE_COPYABLE(engine::Component, _freeLookCamera, _blendListCamera, _blendListCameraTutorial,
                    _transposerCamera, _insideCamera, _orbitCamera, _leftCamera, _rightCamera, _topCamera,
                    _cinematicCamera, _avatarCamera, tr_transposerCamera, tr_insideCamera, tr_orbitCamera,
                    tr_leftCamera, tr_rightCamera, tr_topCamera, tr_cinematicCamera, _orbitCameraShowRooom,
                    cinematicPath, frontRimCamera, backRimCamera, guardRootCamera, guardHighCamera,
                    guardBullCamera);
};

}  // namespace Jov
