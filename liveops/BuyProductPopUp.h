#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyBundle;
template <class T>
struct EconomyItem;
struct EconomyCash;
struct EconomyCharacter;
struct EconomyDiamond;
struct IEconomyItem;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The shop's purchase handler. The shop screen hands it the entry a player chose; it checks the balance of the
// entry's price and raises the shop purchase of the entry's kind at once (a real-money purchase is confirmed in
// the store's own dialogue). A short balance raises that currency's shop error and nothing else; an entry
// without a price, or priced in no currency, raises nothing.
//
// A diamond bundle bought within the last second is not bought again: the guard is checked after the balance,
// so a second tap with too few diamonds still shows the error, and a different bundle is bought at once.
class BuyProductPopUp : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetBuyProductPopUpDiamond(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyDiamond>& entry);
    void SetBuyProductPopUpCash(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyCash>& entry);
    void SetBuyProductPopUpBundle(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>& entry);
    void SetBuyProductPopUpBoost(MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>& entry);
    void SetBuyProductPopUpCharacter(MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyCharacter>& entry);
    // Lets the last diamond bundle be bought again.
    void ResetCheckDuplicateValue() { _duplicatedItemId.clear(); }

    engine::Ref<engine::Text> productNameText;
    // Both reopen the shop on the tab last chosen.
    engine::Ref<engine::Button> closeButton, noButton;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Image> productImageParent, productImage, productImageDoubleParent, productImageForthParent;
    std::vector<engine::Ref<engine::Image>> productImageDoubleList, productImageForthList;

    static constexpr float kRepeatGuardSeconds = 1;

    ENGINE_COPYABLE_DECLARED;

private:
    void ReopenShop();
    engine::Routine ResetCheckDuplicateValueLater();

    std::string _duplicatedItemId;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
