#include "content/play/MenuReadout.h"

#include "content/play/TextOf.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

std::string Balances(const Jov::TopBarWithProfilePanel& bar) {
    return "Top bar balances: cash " + TextOf(bar.cashCountText) + ", diamonds " + TextOf(bar.diamondCountText);
}

}  // namespace

std::vector<std::string> MenuReadout::TakeLines() {
    std::vector<std::string> lines;
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    if (menu != _menu) {
        // A new menu visit: its bar is printed once it is filled, and it starts on the truck the player
        // drives, so only the arrows' trucks are printed.
        _menu = menu;
        _cardIndex = menu ? menu->currentCarNumber : -1;
        _cardLocked = menu && menu->activeLocked;
        _topBarPrinted = false;
    }
    const Jov::TopBarWithProfilePanel* bar = Jov::TopBarWithProfilePanel::Instance.get();
    if (menu && bar && !_topBarPrinted && !TextOf(bar->profileLevelText).empty()) {
        _topBarPrinted = true;
        const std::string name = bar->displayNameText ? bar->displayNameText->ShownText() : std::string{};
        lines.push_back("Top bar: " + name + ", level " + TextOf(bar->profileLevelText) + ", " +
                        TextOf(bar->profileTotalExpText) + ", cash " + TextOf(bar->cashCountText) + ", diamonds " +
                        TextOf(bar->diamondCountText));
    }
    if (menu && (menu->currentCarNumber != _cardIndex || menu->activeLocked != _cardLocked)) {
        // The same truck changing hands is a purchase from the card: what it cost shows in the bar.
        const bool changedHands = menu->currentCarNumber == _cardIndex;
        _cardIndex = menu->currentCarNumber;
        _cardLocked = menu->activeLocked;
        lines.push_back("Truck card: " + menu->BrowsedItemId() + ", " +
                        (menu->activeLocked ? TextOf(menu->carPriceText) + ", locked" : std::string("owned")));
        if (changedHands && bar) lines.push_back(Balances(*bar));
    }
    return lines;
}

}  // namespace content::play
