/*
 * Keeps the number of segments asked for between those already filled and ten, and turns it into a
 * price and a fill request. The show event resets the counters from VipRootPanel's figures; plus
 * and minus then move two of them together, so increaseRate stays minIncreaseRate plus
 * currentIncreaseAmount. The fill and back buttons only raise events and change no panel
 * themselves.
 */
#include "liveops/VipFillPanel.h"

#include <algorithm>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/VipRootPanel.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(VipFillPanel, JovPanel, amountText, fillImage, increaseButton, decreaseButton, fillButton,
                       backButton, currentIncreaseAmount, increaseRate, minIncreaseRate);

void VipFillPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowVipFillPanel, {this, &VipFillPanel::SetVipFillPanel});
    _controls.Click(increaseButton, {this, &VipFillPanel::IncreaseButton});
    _controls.Click(decreaseButton, {this, &VipFillPanel::DecreaseButton});
    _controls.Click(fillButton, {this, &VipFillPanel::CheckDiamondToFill});
    _controls.Click(backButton, {this, &VipFillPanel::OnBack});
}

void VipFillPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void VipFillPanel::ShowAmountAndBar() {
    // With 3 segments filled, 2 added and a segment price of 50, the text reads 100 and the bar
    // stands at 5 / 10 = 0.5; the cast to float keeps that division from giving 0.
    screen_parts::SetText(amountText, std::to_string(VipRootPanel::SegmentPrice() * currentIncreaseAmount));
    screen_parts::SetFill(fillImage, static_cast<float>(increaseRate) / kSegments);
}

void VipFillPanel::SetVipFillPanel() {
    currentIncreaseAmount = 0;
    increaseRate = minIncreaseRate = VipRootPanel::FilledSegments();
    ShowAmountAndBar();
    if (fillImage && fillImage->gameObject().activeInHierarchy())
        if (auto* shine = fillImage->gameObject().Get<platform::uieffects::UIShiny>()) {
            shine->loop = true;
            shine->Play();
        }
}

void VipFillPanel::IncreaseButton() {
    // Lets 9 go to 10 and stops there.
    if (increaseRate > kSegments - 1) return;
    ++currentIncreaseAmount;
    ++increaseRate;
    ShowAmountAndBar();
}

void VipFillPanel::DecreaseButton() {
    if (increaseRate <= minIncreaseRate) return;
    --increaseRate;
    currentIncreaseAmount = std::max(currentIncreaseAmount - 1, 0);
    ShowAmountAndBar();
}

std::int64_t VipFillPanel::Cost() const {
    // The filled count is read anew instead of taken from minIncreaseRate, so a fill recorded
    // since opening is taken into account.
    return static_cast<std::int64_t>(increaseRate - VipRootPanel::FilledSegments()) * VipRootPanel::SegmentPrice();
}

// The balance check only spares a call the backend would refuse; the backend charges what it charges.
void VipFillPanel::CheckDiamondToFill() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& balances = backend ? backend->pfInventory.virtualCurrency : nullptr;
    const std::int64_t diamonds = balances ? balances->DiamondCount : 0;
    // A balance equal to the cost passes.
    if (Cost() > diamonds) {
        Events::UIMenu::ShowErrorVipFill.Call();
        return;
    }
    // Sends the total asked for, not the added part: 5 for 3 filled and 2 added.
    Events::UIMenu::VipFill.Call(increaseRate);
}

void VipFillPanel::OnBack() { Events::UIMenu::ShowVipPanel.Call(); }

}  // namespace Jov
