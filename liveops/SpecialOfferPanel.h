#pragma once

#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Text;
}

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyBundle;
struct IEconomyItem;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class JovUIButton;

// The special offer: one truck bundle sold for real money through the store, over the whole menu. The
// variant is the scene's: with `isAmericanTruck` the offer names "VOLDO FM" and sells the store's entry whose
// id holds "voldo", without it "SACANIA R620" and "scania". Leaving always passes through a confirmation that
// offers the purchase once more. A validated purchase closes the offer from the backend client's side, and an
// owner never sees it again. With no store entry for the variant the buy buttons raise nothing.
//
// The first panel made is `Instance`, which the confirmation's buy button calls. The offer's object is
// active only while the offer is open; the back key leaves the way the back button does.
class SpecialOfferPanel : public JovPanel {
public:
    static inline engine::Ref<SpecialOfferPanel> Instance;

    static constexpr float kPopUpSeconds = 0.4f;
    static constexpr const char* kAmericanTruckName = "VOLDO FM";
    static constexpr const char* kEuropeanTruckName = "SACANIA R620";
    static constexpr const char* kAmericanOfferWord = "voldo";
    static constexpr const char* kEuropeanOfferWord = "scania";
    // The menu's back-key page while the offer is open.
    static constexpr const char* kOfferPage = "specialOffer";

    // Its group is the scene's: the base's creation step is not run.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowSpecialOfferPanel();
    // Buys the variant's entry through the store; nothing without one.
    void BuyButtonFunction();

    engine::Ref<JovUIButton> backButton, buyButton;
    engine::Ref<engine::PanelGroup> areYouSurePopUpPanel;
    // The cards and buttons under the confirmation: they take no touch while it is up.
    engine::Ref<engine::PanelGroup> offerContent;
    engine::Ref<engine::Text> carNameText;
    bool isAmericanTruck = false;
    std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>>>
        specialOffer;

private:
    void ShowSpecialOfferAreYouSurePopUpPanel(bool state);
    void BackKey();

    EventHooks _hooks;
    BackKeyHooks _backKey;
};

}  // namespace Jov
