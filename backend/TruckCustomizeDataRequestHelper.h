#pragma once

namespace MAVO3::Server::Domain::Models {
struct CustomizePurchaseShop;
}  // namespace MAVO3::Server::Domain::Models

// The garage's hand-off of a buy cart to the platform store.
class TruckCustomizeDataRequestHelper {
public:
    // Moves every entry priced in real money from the cart to the store basket
    // (`IAPManager.Instance.customizeToBuyList`, by purchase item id, in slot order); entries priced in game
    // currency stay for the buy call. Without a store manager the entries stay in the cart, so nothing the
    // player chose is dropped unbought.
    static void TruckCustomizeDataIAP(MAVO3::Server::Domain::Models::CustomizePurchaseShop& customizePurchaseShop);
};
