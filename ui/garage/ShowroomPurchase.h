#pragma once

#include <string>

namespace MAVO3::Server::Domain::Models {
template <class E>
struct EconomyItem;
struct EconomyTruck;
struct InventoryTruck;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// What the showroom's buy button, the main menu's truck card and the buy-for-yourself pop-up share: finding a
// catalogue truck by its item id, the player's own truck of that model, and the one purchase step.
class ShowroomPurchase {
public:
    using TruckEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyTruck>;

    ShowroomPurchase() = delete;

    // The first catalogue entry whose first item is the truck with this item id (not the purchase item id),
    // or none. It lives in the backend client's cache: keep it no longer than the call.
    static const TruckEntry* CatalogueTruck(const std::string& itemId);
    // The catalogue truck itself (its data record: maker, regions ...) of that entry, or none; as above, keep it
    // no longer than the call.
    static const MAVO3::Server::Domain::Models::EconomyTruck* CatalogueTruckItem(const std::string& itemId);
    // The owned truck of that model, or none.
    static const MAVO3::Server::Domain::Models::InventoryTruck* OwnedTruck(const std::string& itemId);
    // Buys the entry for the player: the matching showroom balance error when the balance of the price's
    // currency is short, else UIMenu.ShowroomTruckPurchase with the entry's purchase id and price, then
    // UIMenu.OnShowroomClosePopups. An entry without a price, or priced in no currency, raises nothing.
    // Returns whether the purchase was raised.
    static bool BuyForYourself(const TruckEntry& entry);
};

}  // namespace Jov
