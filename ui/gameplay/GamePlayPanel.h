#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/JovPanel.h"

namespace Jov {

// The driving HUD of the game scene. For now it holds the controls and views the cameras work with: the camera
// button, and the right-mirror view with its toggle; the pedals, gauges and the rest of the HUD come with the
// gameplay UI.
class GamePlayPanel : public JovPanel {
public:
    static inline engine::Ref<GamePlayPanel> Instance;

    // Its group is set in the scene.
    void OnCreated() override { Instance = this; }

    // Bound to the camera button in the scene: the next driving camera.
    void CameraChange();

    // The right-mirror toggle (it carries a ButtonImageSelector whose status 1 means on) and the view it opens.
    engine::Ref<engine::Button> rMirrorPanelButton;
    engine::Ref<engine::PanelGroup> rMirrorPanel;

    ENGINE_COPYABLE(JovPanel, rMirrorPanelButton, rMirrorPanel);
};

}  // namespace Jov
