/*
 * Supplies what is particular to diamonds for the shared pack templates, settled at compile time;
 * the cell class adds no behaviour of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/PackItem.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDiamondData.h"

namespace Jov {

// Has to be seen before the first use of PackItem with this pack type, since a specialisation
// declared after that is ill-formed.
template <>
struct PackTraits<MAVO3::Server::Domain::Models::EconomyDiamond> {
    using Pack = MAVO3::Server::Domain::Models::EconomyDiamond;
    static std::string Name(const Pack& pack) { return pack.DiamondName.value_or(""); }
    // A pack without data counts as 0.
    static std::uint32_t Amount(const Pack& pack) { return pack.economyDiamondData ? pack.economyDiamondData->Amount : 0; }
    static auto& PopUp() { return Events::UIMenu::ShowBuyProductPopUpDiamond; }
    static auto& ShowTab() { return Events::UIMenu::ShowDiamondPanel; }
    // The catalogue's diamond bundles; none without the backend client.
    static const std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<Pack>>>* Entries();
    static constexpr engine::Vector2 kContentAt{500, 0};
};

// A diamond bundle of the shop's diamond tab.
class DiamondItem : public PackItem<MAVO3::Server::Domain::Models::EconomyDiamond> {
public:
    ENGINE_COPYABLE(ProductItem);
};

}  // namespace Jov
