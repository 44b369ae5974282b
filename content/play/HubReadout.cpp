/*
 * Reads the customisation hub as the player sees it: which view is open, which items it lists and
 * how each one is marked. Every query starts from ShownGroup and gives an empty result while the
 * hub is hidden. ItemLines and ItemButton walk the same buttons, so an item that is printed can
 * also be looked up by its id. TakeLines keeps the last view, balances and items, and tells only
 * what has changed.
 */
#include "content/play/HubReadout.h"

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/garage/CustomizeColourButton.h"
#include "ui/garage/CustomizeSelectionButton.h"
#include "ui/garage/MyTrucksCustomizeHornPanel.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeVinylPanel.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

using Hub = Jov::MyTrucksCustomizePanel;

Hub* ShownHub() {
    engine::PanelGroup* group = HubReadout::ShownGroup();
    return group ? group->gameObject().Get<Hub>() : nullptr;
}

bool Shown(const engine::Ref<engine::PanelGroup>& group) {
    return group && group->opacity() > 0 && group->gameObject().activeInHierarchy();
}

// The category whose group is shown, or none.
const Hub::CategoryRow* ShownCategory(const Hub& hub) {
    // The first visible category in table order wins, which settles the case of two groups
    // overlapping during a fade.
    for (const Hub::CategoryRow& row : Hub::Categories())
        if (Shown(hub.*row.panel)) return &row;
    return nullptr;
}

// Looks at the object's own switch only, not its parents', unlike the test for panel groups above.
bool ShownObject(const engine::GameObject* object) { return object && object->activeSelf(); }

// The buttons are collected afresh at each call and the pointers are not kept. In the base view
// there is no category, so the list is empty.
std::vector<Jov::CustomizeSelectionButton*> ShownButtons() {
    Hub* hub = ShownHub();
    const Hub::CategoryRow* row = hub ? ShownCategory(*hub) : nullptr;
    if (!row) return {};
    return ((*hub).*row->panel)->gameObject().FindAllBelow<Jov::CustomizeSelectionButton>();
}

template <class Part>
bool On(const engine::Ref<Part>& part) {
    return part && ShownObject(&part->gameObject());
}

// Builds the item's marks from the badges that are switched on. A button with its price badge on,
// price text "500" and its active image on reads "for sale 500, selected".
std::string Look(const Jov::CustomizeSelectionButton& button) {
    std::string look;
    // The first badge found on decides, so the order is a precedence: a button with both the
    // fitted and the owned badge on reads "fitted".
    if (On(button.noneText)) look = "none";
    else if (On(button.equippedBackground)) look = "fitted";
    else if (On(button.ownedBackground)) look = "owned";
    else if (On(button.priceBackground)) look = "for sale " + TextOf(button.priceText);
    else look = "not for sale";
    if (On(button.activeImage)) look += ", selected";
    // The free badge and the colour belong to particular button kinds, so each cast adds its part
    // only for the kind that has it.
    if (const auto* horn = dynamic_cast<const Jov::MyTrucksCustomizeHornSelectionButton*>(&button); horn && On(horn->freeArea))
        look += ", free";
    if (const auto* tint = dynamic_cast<const Jov::MyTrucksCustomizeWindowTintSelectionButton*>(&button))
        look += ", colour " + tint->ColorHexCode;
    if (const auto* coloured = dynamic_cast<const Jov::CustomizeColourButton*>(&button)) {
        if (On(coloured->freeArea) || On(coloured->freeAreaActive)) look += ", free";
        look += ", colour " + coloured->ColorHexCode;
    }
    if (const auto* paint = dynamic_cast<const Jov::MyTrucksCustomizePaintSelectionButton*>(&button))
        look += ", colour " + paint->ColorHexCode;
    if (const auto* vinyl = dynamic_cast<const Jov::MyTrucksCustomizeVinylSelectionButton*>(&button))
        look += ", colour " + vinyl->ColorHexCode;
    return look;
}

}  // namespace

engine::PanelGroup* HubReadout::ShownGroup() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    engine::PanelGroup* hub = menu ? menu->MyTrucksCustomizePanel.get() : nullptr;
    return hub && hub->opacity() > 0 && hub->gameObject().activeInHierarchy() ? hub : nullptr;
}

// True while the hub itself or one of its direct children is part way through a fade. A child at
// 0.4 counts; one at 0 or 1 has settled. A hidden hub is not fading.
bool HubReadout::Fading() {
    engine::PanelGroup* group = ShownGroup();
    if (!group) return false;
    if (group->opacity() < 1) return true;
    for (const auto& child : group->gameObject().children()) {
        const auto* view = child->Get<engine::PanelGroup>();
        if (view && child->activeSelf() && view->opacity() > 0 && view->opacity() < 1) return true;
    }
    return false;
}

std::string HubReadout::ViewName() {
    Hub* hub = ShownHub();
    if (!hub) return "";
    if (const Hub::CategoryRow* row = ShownCategory(*hub)) return std::string(row->name);
    // The base panel is asked only when no category is visible; an empty name means that neither
    // is up at the moment.
    return Shown(hub->basePanel) ? "base view" : "";
}

engine::Button* HubReadout::ItemButton(const std::string& itemId, std::string& shown) {
    shown.clear();
    for (Jov::CustomizeSelectionButton* button : ShownButtons()) {
        if (button->ItemId == itemId) return button->selectButton.get();
        // Collects the ids passed on the way, so after a miss `shown` lists everything on offer,
        // as "a, b". After a hit it holds only the items before the match.
        shown += (shown.empty() ? "" : ", ") + button->ItemId;
    }
    return nullptr;
}

std::vector<std::string> HubReadout::ItemLines() {
    std::vector<std::string> lines;
    for (Jov::CustomizeSelectionButton* button : ShownButtons()) {
        // An item without a number text is printed with "-", which keeps the line's layout the
        // same.
        const std::string number = TextOf(button->barCountPassiveText);
        lines.push_back("Item " + (number.empty() ? std::string("-") : number) + " " + button->ItemId + ": " + Look(*button));
    }
    return lines;
}

std::vector<std::string> HubReadout::TakeLines() {
    std::vector<std::string> lines;
    if (!ShownGroup()) {
        // Forgetting everything on closing makes the next opening tell its view, balances and
        // items in full, even if nothing has changed.
        _view.clear();
        _balances.clear();
        _items.clear();
        return lines;
    }
    // Between two views (one hidden, the next fading in) nothing is told.
    const std::string view = ViewName();
    // Returns before the stored values are touched, so a short gap that ends in the same view with
    // the same items prints nothing.
    if (view.empty()) return lines;
    if (view != _view) lines.push_back("Customize: " + view);
    _view = view;
    // The top bar's balances over the hub, as they change.
    const Jov::TopBarWithProfilePanel* bar = Jov::TopBarWithProfilePanel::Instance.get();
    const std::string balances =
        bar ? "Balances shown: cash " + TextOf(bar->cashCountText) + ", diamonds " + TextOf(bar->diamondCountText) : "";
    // A missing top bar gives an empty text, which is remembered but not printed; the balances are
    // told again once the bar is back.
    if (balances != _balances && !balances.empty()) lines.push_back(balances);
    _balances = balances;
    std::vector<std::string> items = ItemLines();
    // The list is compared as a whole, so moving the selection, which alters two items' marks,
    // prints every line again. The base view stores an empty list, so going back into a category
    // prints its items anew.
    if (items != _items) lines.insert(lines.end(), items.begin(), items.end());
    _items = std::move(items);
    return lines;
}

}  // namespace content::play
