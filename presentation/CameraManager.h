#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/PanelGroup.h"
#include "presentation/JovCameraTypeGame.h"

namespace Jov {

struct CameraPool;
struct TruckPool;

// The cameras. For now it holds the main camera (which carries the blur effect), the connector camera and the
// fade panel over the view, reports ready once both cameras are assigned, and uncovers the game scene once the
// drive is under way; camera modes and transitions come with the presentation layer.
class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> Instance;

    void OnCreated() override { Instance = this; }

    // Ready only with both cameras assigned.
    void Init() {
        if (mainCamera && connectorCamera) _isInitialized = true;
    }
    bool IsInitialized() const { return _isInitialized; }

    // Half a second after the call, fades the fade panel out over half a second, letting input through, and
    // then saves the game profile.
    void FadeWaitUntilLoad();

    static constexpr float kFadeDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> connectorCamera;
    engine::Ref<engine::PanelGroup> fadePanel;
    // Covers the view while a grid-part scene loads; its panel group is on the object itself.
    engine::Ref<engine::GameObject> gridLoadingPanel;

    // Builds the menu camera rig around the truck; counts the rigs until the rigs exist.
    void InstantiateCamera(const std::shared_ptr<TruckPool>&) { ++menuCameraRigsBuilt; }
    int menuCameraRigsBuilt = 0;
    // The truck the menu cameras follow.
    std::shared_ptr<TruckPool> truckPool;
    // The camera rig of the truck the cameras serve now; none until a rig exists.
    std::shared_ptr<CameraPool> currentCameraPool;
    // The driving camera mode of the current truck's cameras; TPS until the camera modes switch.
    JovCameraTypeGame ActiveCameraTypeGame() const { return activeCameraTypeGame; }
    JovCameraTypeGame activeCameraTypeGame = JovCameraTypeGame::TPS;

private:
    bool _isInitialized = false;
};

}  // namespace Jov
