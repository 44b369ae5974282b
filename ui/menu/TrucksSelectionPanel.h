#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Jov {

class TruckSelectionButton;

// The trucks a new player may start with: the first European truck of the catalogue, whatever its price, then
// every later European truck sold for real money. A truck with a store price can be bought from here.
class TrucksSelectionPanel : public JovPanel {
public:
    using EconomyTruckEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyTruck>;

    static constexpr const char* kFreePriceText = "FREE";

    void OnEnabled() override;
    void OnDisabled() override;

    // The catalogue item id of a store entry (that of its first item), empty when it has none.
    static std::string ItemIdOf(const EconomyTruckEntry& entry);
    bool Lists(const std::string& itemId) const;
    // Taps the shown tile of that truck, as a finger would; false when no shown tile offers it.
    bool PickTruck(const std::string& itemId);
    // The item ids of the shown tiles, in their order.
    std::vector<std::string> ShownTrucks() const;
    // True only while the truck chosen last is priced in real money; false before any choice.
    bool ChosenTruckIsRealMoney() const;

    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Image> confirmButtonFilter;
    engine::Ref<engine::GameObject> confirmButtonEffect;
    engine::Ref<TruckSelectionButton> truckSelectionButton;
    engine::Ref<engine::Transform> truckContentParent;
    std::vector<engine::Ref<TruckSelectionButton>> trucksSelectionButtonList;
    std::vector<std::shared_ptr<EconomyTruckEntry>> economyTruck;
    // Empty until a listed truck is chosen.
    std::shared_ptr<EconomyTruckEntry> truckItem;
    engine::Ref<engine::Text> truckPriceText;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowTruckSelectionPanel();
    void OnTruckSelected(const std::string& itemId);
    void Confirm();
    void BuyTruck();

    bool _buyListening = false;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
