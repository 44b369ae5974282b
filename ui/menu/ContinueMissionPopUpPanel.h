#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

// Offered by the main menu over an interrupted mission: continue it, or give it up (also against the
// leave-mission video). Continue and close are optional; the pop-up works with its cancel button alone.
class ContinueMissionPopUpPanel : public JovPanel {
public:
    static constexpr float kFadeSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;

    // Set in the scene.
    engine::Ref<engine::Text> missionDetailsText, priceText;
    engine::Ref<engine::Image> priceImage, videoIcon;
    engine::Ref<engine::Button> cancelButton, continueButton, closeButton;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> adPlacementData;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnRewardedVideoAdClosed(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    void OnLeaveMissionAdReady();
    void OnMissionReset();
    void OnContinue();
    void OnClose();
    void OnCancel();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
