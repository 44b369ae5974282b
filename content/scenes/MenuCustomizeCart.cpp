/*
 * Builds the customize cart, its buy pop-up and the backdrop between them, all under the same hub.
 * Each of the three is an active object hidden through its PanelGroup, and those groups go back to
 * the caller as CustomizeCartParts. The menu manager itself is given only the cart panel, so the
 * pop-up and backdrop are reached through the returned parts.
 */
#include "content/scenes/MenuCustomizeCart.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/garage/MyTruckCustomizeBuyPopUp.h"
#include "ui/garage/MyTrucksCustomizeCartItem.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::PageButton;
using menu_widgets::Placed;

engine::Text* TextAt(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    return Placed(name, parent, at, size)->Add<engine::Text>();
}

engine::Image* ImageAt(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    return Placed(name, parent, at, size)->Add<engine::Image>();
}

// A row: the slot's icon, the part's name, its price with the currency icon, and the remove button at the
// right end, each beside the other.
Jov::MyTrucksCustomizeCartItem* BuildRow(GameObject* content) {
    // The parts are placed by their centres in a row reaching from -200 to 200: icon -196 to -164,
    // name -160 to 20, price icon 26 to 54, price 60 to 160, button 164 to 200. Widening one means
    // shifting its neighbours.
    GameObject* object = Placed("MyTrucksCustomizeCartItem", content, {}, {400, 36});
    auto* row = object->Add<Jov::MyTrucksCustomizeCartItem>();
    row->itemImage = ImageAt("ItemImage", object, {-180, 0}, {32, 32});
    row->nameText = TextAt("NameText", object, {-70, 0}, {180, 36});
    row->priceImage = ImageAt("PriceImage", object, {40, 0}, {28, 28});
    row->priceText = TextAt("PriceText", object, {110, 0}, {100, 36});
    row->removeButton = PageButton("RemoveButton", object, {182, 0}, {36, 36});
    // The template stays switched off in the list, which takes no place for it.
    object->SetActive(false);
    return row;
}

engine::PanelGroup* BuildCart(Jov::UIManagerMenu& menu, GameObject* parent) {
    GameObject* object = Placed("MyTrucksCustomizeShopListPanel", parent, {-700, 0}, {420, 800});
    object->Add<engine::Image>();
    // Hidden until a category shows it; it keeps listening meanwhile.
    auto* group = object->Add<engine::PanelGroup>();
    // Opacity alone would leave an unseen 420 by 800 panel that still catches taps, so input is
    // turned off along with it. Whatever shows the cart has to set all three back.
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    auto* cart = object->Add<Jov::MyTrucksCustomizeShopListPanel>();
    cart->canvasGroup = group;
    // Fifteen rows, one per slot, fit the list: 15 x (36 + 4).
    GameObject* content = menu_widgets::ListContent("CartContent", object, {0, 90}, {400, 600},
                                                    engine::LayoutGroup::Kind::Vertical, 4);
    cart->myTrucksCustomizeContentParent = &content->transform();
    cart->myTrucksCustomizeCartItem = BuildRow(content);
    // The list covers y -210 to 390, so the totals at -250 and the buttons at -340, which end at
    // -380, fit between it and the panel's lower edge at -400.
    cart->totalPriceCashImage = ImageAt("TotalPriceCashImage", object, {-180, -250}, {32, 32});
    cart->totalPriceCashText = TextAt("TotalPriceCashText", object, {-100, -250}, {120, 40});
    cart->totalPriceDiamondImage = ImageAt("TotalPriceDiamondImage", object, {20, -250}, {32, 32});
    cart->totalPriceDiamondText = TextAt("TotalPriceDiamondText", object, {100, -250}, {120, 40});
    cart->totalPriceTruckCoinImage = ImageAt("TotalPriceTruckCoinImage", object, {180, -250}, {32, 32});
    cart->clearButton = PageButton("ClearButton", object, {-100, -340}, {180, 80});
    cart->confirmButton = PageButton("ConfirmButton", object, {100, -340}, {180, 80});
    // The menu manager gets the panel only once its fields are filled.
    menu.myTrucksCustomizeShopListPanel = cart;
    return group;
}

engine::PanelGroup* BuildBuyPopUp(GameObject* parent) {
    GameObject* screen = menu_widgets::HiddenScreen("MyTruckCustomizeBuyPopUp", parent);
    auto* popUp = screen->Add<Jov::MyTruckCustomizeBuyPopUp>();
    // Fetched and not added: the code counts on HiddenScreen to have put a PanelGroup on the
    // screen.
    popUp->canvasGroup = screen->Get<engine::PanelGroup>();
    popUp->closeButton = PageButton("CloseButton", screen, {350, 200}, {80, 80});
    popUp->yesButton = PageButton("YesButton", screen, {-150, -100}, {200, 90});
    popUp->noButton = PageButton("NoButton", screen, {150, -100}, {200, 90});
    return popUp->canvasGroup.get();
}

}  // namespace

// The order of the calls is the order of the hub's children: cart, backdrop, pop-up. Building the
// backdrop last would lay it over the pop-up it belongs behind.
CustomizeCartParts BuildCustomizeCart(Jov::UIManagerMenu& menu, GameObject* hub) {
    CustomizeCartParts parts;
    parts.cart = BuildCart(menu, hub);
    // The pop-up's dark backdrop lies under it.
    GameObject* backdrop = menu_widgets::HiddenScreen("BuyPopUpBackdrop", hub);
    backdrop->Add<engine::Image>();
    // The backdrop has a group of its own, so it is shown and hidden separately from the pop-up,
    // and the caller has to switch both.
    parts.backdrop = backdrop->Get<engine::PanelGroup>();
    parts.popUp = BuildBuyPopUp(hub);
    return parts;
}

}  // namespace content
