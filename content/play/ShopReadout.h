#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace Jov {
class UIManagerMenu;
}

namespace content::play {

// The shop, the pro pack offer and the gun shop as the script runner prints them, from what their screens show.
// While the shop is up: "Shop tab: Diamond" (or Cash) as a tab comes in, once its items have popped in one line
// per item, "Shop item zanvo_diamond_100: 100 for 1.99 EUR", and the top bar's "Balances: cash <n>, diamonds
// <n>" at each change. Each purchase a shop item starts: "Shop purchase: zanvo_cash_50k for DM 50". The offer:
// "Pro pack screen shown" and "Pro pack screen closed", and the main menu's button to it at each change: "Pro pack
// button: open" (or "owned"). The gun shop, at each change while it is open:
// "Gun shop: Pistol, 5000, BUY", and "Gun shop closed" as it goes.
class ShopReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override { _bus.RemoveAll(); }
    std::vector<std::string> TakeLines() override;

    // The pro pack offer while it can be seen, the screen a press then meets; none otherwise.
    static engine::PanelGroup* ShownGroup(const Jov::UIManagerMenu& menu);
    // The buy button of the shown shop tab's item of that id; none when the shop shows no such item, with
    // `shown` the ids it shows.
    static engine::Button* ItemButton(const std::string& itemId, std::string& shown);

private:
    void TellShop(std::vector<std::string>& lines);
    void TellProPack(std::vector<std::string>& lines);
    void TellGunShop(std::vector<std::string>& lines);

    Jov::EventHooks _bus;
    std::vector<std::string> _purchases;
    std::string _tab, _items, _balances, _gunShop, _proPackButton;
    bool _proPackShown = false;
};

}  // namespace content::play
