#pragma once

#include <memory>

#include "liveops/ProductItem.h"

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyBundle;
struct EconomyCash;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// A cash bundle of the shop's cash tab; its buy button hands the entry to the shop's purchase handler.
class CashItem : public ProductItem {
public:
    void Set(std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyCash>> entry);

    ENGINE_COPYABLE(ProductItem);

private:
    void Buy();

    // Held, so the entry a tap hands on is the one shown even after the catalogue is read again.
    std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyCash>> _entry;
};

}  // namespace Jov
