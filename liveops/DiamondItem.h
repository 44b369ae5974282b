#pragma once

#include <memory>

#include "liveops/ProductItem.h"

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyBundle;
struct EconomyDiamond;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// A diamond bundle of the shop's diamond tab; its buy button hands the entry to the shop's purchase handler.
class DiamondItem : public ProductItem {
public:
    void Set(std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyDiamond>> entry);

    ENGINE_COPYABLE(ProductItem);

private:
    void Buy();

    // Held, so the entry a tap hands on is the one shown even after the catalogue is read again.
    std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyDiamond>> _entry;
};

}  // namespace Jov
