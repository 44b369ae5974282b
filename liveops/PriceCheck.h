#pragma once

namespace MAVO3::Server::Domain::Models {
struct InventoryVirtualCurrency;
struct JovCurrency;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The on-device balance check in front of every purchase-start event of the showroom and the shop. It is a
// convenience for the player only: the backend charges the catalogue's price and refuses a short balance
// itself, so nothing is ever granted on the strength of this check.
//
// A balance is a signed 32-bit count and a price an unsigned 32-bit amount; both are widened to 64 bits, so a
// negative balance is always short and no value wraps.
class PriceCheck {
public:
    enum class Short { Nothing, TruckCoin, Diamond, Cash };

    PriceCheck() = delete;

    // A price that is absent or names no currency buys nothing: such an entry offers no buy action at all.
    static bool Purchasable(const MAVO3::Server::Domain::Models::JovCurrency* price);
    // The balance the price's currency falls short in, checked truck coins, diamonds, cash in that order (one
    // price has one currency, so at most one can be short). Real money and no currency are never compared.
    // Without cached balances every balance counts as 0.
    static Short ShortOf(const MAVO3::Server::Domain::Models::JovCurrency& price,
                         const MAVO3::Server::Domain::Models::InventoryVirtualCurrency* balances);
    // The same against the backend client's cached balances.
    static Short ShortOfPlayer(const MAVO3::Server::Domain::Models::JovCurrency& price);
};

}  // namespace Jov
