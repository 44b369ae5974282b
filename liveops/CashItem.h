/*
 * Describes a cash pack to the shared pack item code: how to read its name and amount, which
 * events open its pop-up and its tab, and where its bundles are listed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/PackItem.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"

namespace Jov {

template <>
struct PackTraits<MAVO3::Server::Domain::Models::EconomyCash> {
    using Pack = MAVO3::Server::Domain::Models::EconomyCash;
    // A pack without a name reads as an empty string.
    static std::string Name(const Pack& pack) { return pack.CashName.value_or(""); }
    // The amount sits in a separate data object; a pack without one counts as 0.
    static std::uint32_t Amount(const Pack& pack) { return pack.economyCashData ? pack.economyCashData->Amount : 0; }
    static auto& PopUp() { return Events::UIMenu::ShowBuyProductPopUpCash; }
    static auto& ShowTab() { return Events::UIMenu::ShowCashPanel; }
    // The catalogue's cash bundles; none without the backend client.
    static const std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<Pack>>>* Entries();
    static constexpr engine::Vector2 kContentAt{100, 0};
};

// A cash bundle of the shop's cash tab.
class CashItem : public PackItem<MAVO3::Server::Domain::Models::EconomyCash> {
public:
    ENGINE_COPYABLE(ProductItem);
};

}  // namespace Jov
