#pragma once

#include <cstdint>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

class JovUIButton;

// The VIP fill screen: the player chooses how many of the next level's ten segments to have filled, from those
// already filled up to all ten, sees what the added ones cost, and asks the backend to fill them. The diamond
// balance is checked first so a short balance shows its error without a call; the backend charges and decides.
// Every opening starts again from the segments already filled.
class VipFillPanel : public JovPanel {
public:
    static constexpr int kSegments = 10;

    void OnEnabled() override;
    void OnDisabled() override;

    void SetVipFillPanel();
    void IncreaseButton();
    void DecreaseButton();
    void CheckDiamondToFill();

    // The diamonds the segments added on this screen cost.
    std::int64_t Cost() const;

    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<JovUIButton> increaseButton, decreaseButton, fillButton, backButton;
    // Segments added on this screen; the segment count asked for (0 to 10); the count already filled.
    int currentIncreaseAmount = 0;
    int increaseRate = 0;
    int minIncreaseRate = 0;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowAmountAndBar();
    void OnBack();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
