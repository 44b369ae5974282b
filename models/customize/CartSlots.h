#pragma once

namespace MAVO3::Server::Domain::Models::detail {

// Visits the fifteen lists in slot order until `visit` returns false; Clear and IsEmpty share it so that
// neither can miss a list.
template <class Cart, class Visit>
bool EveryList(Cart& cart, Visit visit) {
    return visit(cart.paintList) &&
           visit(cart.rimFrontLineList) &&
           visit(cart.accessoryConsoleList) &&
           visit(cart.accessoryWindowList) &&
           visit(cart.accessoryLeftWindowList) &&
           visit(cart.accessoryWindshieldList) &&
           visit(cart.accessoryFanList) &&
           visit(cart.accessoryEmojiList) &&
           visit(cart.barBullList) &&
           visit(cart.windowTintList) &&
           visit(cart.vinylList) &&
           visit(cart.hornList) &&
           visit(cart.ledList) &&
           visit(cart.bodyKitList) &&
           visit(cart.interiorList);
}

// Visits the fifteen lists in the garage's slot order, which puts the body kit after the bull bar (the
// records declare it after the LED lights). What the garage hands on in order, such as the store basket,
// follows this order.
template <class Cart, class Visit>
void InSlotOrder(Cart& cart, Visit visit) {
    visit(cart.paintList);
    visit(cart.rimFrontLineList);
    visit(cart.accessoryConsoleList);
    visit(cart.accessoryWindowList);
    visit(cart.accessoryLeftWindowList);
    visit(cart.accessoryWindshieldList);
    visit(cart.accessoryFanList);
    visit(cart.accessoryEmojiList);
    visit(cart.barBullList);
    visit(cart.bodyKitList);
    visit(cart.windowTintList);
    visit(cart.vinylList);
    visit(cart.hornList);
    visit(cart.ledList);
    visit(cart.interiorList);
}

}  // namespace MAVO3::Server::Domain::Models::detail
