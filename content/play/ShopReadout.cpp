/*
 * Reports the shop, the pro pack offer and the gun shop by building the text of what each shows
 * and comparing it with the text told last. Purchases come through events instead and wait in a
 * queue until the next TakeLines, which puts them first. The static lookups use the same
 * visibility helpers as the lines, so a button is found only for an item in the shown tab.
 */
#include "content/play/ShopReadout.h"

#include <utility>

#include "content/play/TextOf.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/CashPanel.h"
#include "liveops/DiamondPanel.h"
#include "liveops/ShopRootPanel.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"
#include "ui/framework/JovUIButton.h"
#include "ui/gameplay/GunShopPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Needs both an active object and some opacity, since a group can be faded out while its object
// stays active.
bool Seen(const engine::PanelGroup* group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() > 0;
}

// The shop root while the shop is up.
const Jov::ShopRootPanel* ShownShop() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    if (!menu || !menu->shopPanelNew || !menu->shopPanelNew->activeInHierarchy()) return nullptr;
    const auto* root = menu->shopPanelNew->Get<Jov::ShopRootPanel>();
    return root && Seen(root->canvasGroup.get()) ? root : nullptr;
}

// The list of the tab shown, as its items: the kind's own list.
std::vector<const Jov::ProductItem*> ShownItems(const Jov::ShopRootPanel& root, std::string& tab) {
    // Holds plain pointers into the panel's list, meant for use within the current call. The tab
    // name is written only when a panel is seen, so callers pass in an empty string and read empty
    // as no tab.
    std::vector<const Jov::ProductItem*> items;
    // Keeps the list's order and leaves out missing and inactive items.
    const auto collect = [&items](const auto& list) {
        for (const auto& item : list)
            if (item && item->gameObject().activeInHierarchy()) items.push_back(item.get());
    };
    if (Seen(root.diamondPanel.get())) {
        tab = "Diamond";
        if (const auto* panel = root.diamondPanel->gameObject().Get<Jov::DiamondPanel>()) collect(panel->itemList);
    } else if (Seen(root.cashPanel.get())) {
        tab = "Cash";
        if (const auto* panel = root.cashPanel->gameObject().Get<Jov::CashPanel>()) collect(panel->itemList);
    }
    return items;
}

}  // namespace

void ShopReadout::OnEnabled() {
    // One handler serves both events; the currency code in the price tells the purchases apart. It
    // queues because a purchase can be raised between two calls of TakeLines.
    const auto heard = [this](const std::string& id, M::JovCurrency& price) {
        _purchases.push_back("Shop purchase: " + id + " for " + std::string(M::ModelEnum::Name(price.CurrencyCode)) + " " +
                             std::to_string(price.Amount));
    };
    _bus.AddLinked(this, Jov::Events::UIMenu::ShopPurchaseDiamond, heard);
    _bus.AddLinked(this, Jov::Events::UIMenu::ShopPurchaseCash, heard);
}

engine::PanelGroup* ShopReadout::ShownGroup(const Jov::UIManagerMenu& menu) {
    const Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    // The menu's panel is only tested for presence; the group that is checked and returned belongs
    // to the main menu.
    if (!menu.proPackPanel || !mainMenu) return nullptr;
    engine::PanelGroup* group = mainMenu->proPackPanel.get();
    return Seen(group) ? group : nullptr;
}

// The list in shown is complete only when null is returned: looking for c among a and b leaves "a,
// b", while a match stops the walk early.
engine::Button* ShopReadout::ItemButton(const std::string& itemId, std::string& shown) {
    shown.clear();
    const Jov::ShopRootPanel* root = ShownShop();
    if (!root) return nullptr;
    std::string tab;
    for (const Jov::ProductItem* item : ShownItems(*root, tab)) {
        if (item->ItemId == itemId) return item->buyButton.get();
        shown += (shown.empty() ? "" : ", ") + item->ItemId;
    }
    return nullptr;
}

std::vector<std::string> ShopReadout::TakeLines() {
    // Takes the queued purchases and leaves the queue empty for the next round.
    std::vector<std::string> lines = std::exchange(_purchases, {});
    TellShop(lines);
    TellProPack(lines);
    TellGunShop(lines);
    return lines;
}

void ShopReadout::TellShop(std::vector<std::string>& lines) {
    const Jov::ShopRootPanel* root = ShownShop();
    if (!root) {
        // Forgetting everything while the shop is down makes the next opening tell its tab, items
        // and balances again, even if they are unchanged.
        _tab.clear();
        _items.clear();
        _balances.clear();
        return;
    }
    std::string tab;
    const std::vector<const Jov::ProductItem*> items = ShownItems(*root, tab);
    // Dropping the remembered items with the tab lets a list be told again on return, as in
    // Diamond, Cash, Diamond, even if the Cash items never finished popping in.
    if (!tab.empty() && tab != _tab) {
        lines.push_back("Shop tab: " + tab);
        _items.clear();
    }
    _tab = tab;
    // Told once every item has popped in, as the player sees the whole list.
    bool popped = !items.empty();
    std::string told;
    for (const Jov::ProductItem* item : items) {
        // One item still at scale zero holds back the whole list until a later call.
        if (item->transform().localScale().x <= 0) popped = false;
        told += "Shop item " + item->ItemId + ": " + TextOf(item->productGivenValueText) + " for " +
                TextOf(item->productPriceText) + "\n";
    }
    // The list is compared as one text, so a single changed price tells every item again.
    if (popped && told != _items) {
        // Each item's text ends in a newline, so the last one is cut out like the others: "a\nb\n"
        // gives the lines a and b, and the search then finds no further end.
        for (std::size_t at = 0, end; (end = told.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(told.substr(at, end - at));
        _items = told;
    }
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    if (const Jov::TopBarWithProfilePanel* bar = menu ? menu->topBarWithProfile.get() : nullptr) {
        // Cash and diamonds share one text, so a change in either tells both.
        std::string balances = "Balances: cash " + TextOf(bar->cashCountText) + ", diamonds " + TextOf(bar->diamondCountText);
        if (balances != _balances) lines.push_back(balances);
        _balances = std::move(balances);
    }
}

void ShopReadout::TellProPack(std::vector<std::string>& lines) {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    // Compared in both directions, so opening and closing each give one line; hidden at the first
    // call gives none.
    const bool shown = menu && ShownGroup(*menu);
    if (shown != _proPackShown) lines.push_back(shown ? "Pro pack screen shown" : "Pro pack screen closed");
    _proPackShown = shown;
    // The main menu's button to the offer locks once the pack is the player's.
    const Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    const engine::Button* button = mainMenu ? mainMenu->proPackButton.get() : nullptr;
    // Without a button the state is empty and not told, but it is remembered, so the state is told
    // again once the button is back.
    const std::string state = !button ? "" : button->interactable() ? "open" : "owned";
    if (!state.empty() && state != _proPackButton) lines.push_back("Pro pack button: " + state);
    _proPackButton = state;
}

void ShopReadout::TellGunShop(std::vector<std::string>& lines) {
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    const Jov::GunShopPanel* shop =
        ui && ui->GunShopPanel && ui->GunShopPanel->activeInHierarchy() ? ui->GunShopPanel->Get<Jov::GunShopPanel>() : nullptr;
    // The remembered text doubles as the open flag: it begins with "Gun shop: " while open and so
    // is never empty then, which makes the closing line come once.
    if (!shop) {
        if (!_gunShop.empty()) lines.push_back("Gun shop closed");
        _gunShop.clear();
        return;
    }
    std::string told = "Gun shop: " + TextOf(shop->nameText) + ", " + TextOf(shop->priceText) + ", " + TextOf(shop->buyButtonText);
    // Part of the compared text, so the button locking or unlocking is enough for a new line.
    if (shop->buyButton && !shop->buyButton->interactable()) told += " (buy disabled)";
    if (told != _gunShop) lines.push_back(told);
    _gunShop = std::move(told);
}

}  // namespace content::play
