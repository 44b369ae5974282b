#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The pop-up over the lucky wheel after a spin: the prize's picture and its amount or name, and a close
// button that brings the wheel screen back up to date. The wheel screen fades it in and out; this panel only
// fills it.
class LuckyWheelCongratulationsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::Button> closeButton;

private:
    void ShowLuckyWheelCongratulationsPanel(bool state, const std::string& itemId);

    EventHooks _hooks;
};

}  // namespace Jov
