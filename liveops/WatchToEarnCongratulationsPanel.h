#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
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

// The pop-up over the watch-to-earn ladder after a reward: the reward's text and picture, and a close button.
// The ladder screen fades it in and out; this panel only fills it and raises the close.
class WatchToEarnCongratulationsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::Button> closeButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowWatchToEarnCongratulationsPanel(MAVO3::Server::Domain::Models::AdPlacementData& apd);
    void OnCloseButton();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
