#include "content/play/CartReadout.h"

#include <algorithm>
#include <utility>

#include "content/play/GarageCommands.h"
#include "content/play/TextOf.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "ui/garage/MyTrucksCustomizeCartItem.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

// On the screen: active, and neither it nor a group above it faded out.
bool OnShow(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const engine::GameObject* at = &object; at; at = at->parent())
        if (const auto* group = at->Get<engine::PanelGroup>(); group && group->opacity() <= 0) return false;
    return true;
}

}  // namespace

void CartReadout::OnEnabled() {
    // The script runner's own garage commands raise these requests too, with the cart off screen; they print
    // their own answers.
    const auto confirmed = [this] { _confirmed = _confirmed || !CartLines().empty(); };
    _bus.AddLinked(this, Jov::Events::UIMenu::UseCustomizeInventoryShop, confirmed);
    _bus.AddLinked(this, Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop, confirmed);
    _bus.AddLinked(this, Jov::Events::PlayFab::OnCustomizeInventoryChanged, [this] { OnAnswered(); });
}

void CartReadout::OnDisabled() { _bus.RemoveAll(); }

void CartReadout::OnAnswered() {
    if (!_confirmed) return;
    std::vector<std::string> answer;
    for (std::string& line : GarageCommands::Printout())
        if (line.starts_with("Balances:") || line.starts_with("Fitted:") || line.starts_with("Paint "))
            answer.push_back(std::move(line));
    // The equip and the buy request each answer; the second tells again only what changed.
    if (answer == _answerShown) return;
    _answerShown = answer;
    _lines.insert(_lines.end(), answer.begin(), answer.end());
}

std::vector<std::string> CartReadout::CartLines() {
    std::vector<std::string> lines;
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const Jov::MyTrucksCustomizeShopListPanel* cart = menu ? menu->myTrucksCustomizeShopListPanel.get() : nullptr;
    if (!cart || !OnShow(cart->gameObject())) return lines;
    for (const auto& row : cart->myTrucksCustomizeCartItemList) {
        if (!row || !row->gameObject().activeSelf()) continue;
        std::string line = "Cart: " + TextOf(row->nameText);
        if (row->priceText && row->priceText->gameObject().activeSelf()) line += ", " + TextOf(row->priceText);
        lines.push_back(std::move(line));
    }
    if (lines.empty()) lines.push_back("Cart: empty");
    lines.push_back("Cart totals: cash " + TextOf(cart->totalPriceCashText) + ", diamonds " +
                    TextOf(cart->totalPriceDiamondText));
    return lines;
}

std::vector<std::string> CartReadout::TakeLines() {
    std::vector<std::string> shown = CartLines();
    // A row's name comes from the string table a frame or two after the row: the rows are told once named.
    const bool naming = std::any_of(shown.begin(), shown.end(), [](const std::string& line) { return line.starts_with("Cart: ,"); });
    if (naming) shown = _shown;
    if (!shown.empty() && shown != _shown) _lines.insert(_lines.end(), shown.begin(), shown.end());
    _shown = std::move(shown);
    if (_lines.empty()) return {};
    return std::exchange(_lines, {});
}

}  // namespace content::play
