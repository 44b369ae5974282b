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
class Image;
class Transform;
}  // namespace engine

namespace Jov {

class ProfileTruckSelectionButton;

// The profile's favourite-truck list: every catalogue truck, of which the player picks one.
class ProfileTrucksSelectionPanel : public JovPanel {
public:
    using EconomyTruckEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyTruck>;

    void OnEnabled() override;
    void OnDisabled() override;

    // Lists the catalogue's trucks in order, reusing the items by row; a catalogue entry without an item is
    // left out.
    void ShowTruckSelectionPanel(bool state);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<ProfileTruckSelectionButton> truckSelectionButton;
    engine::Ref<engine::Transform> truckContentParent;
    engine::Ref<engine::Button> confirmButton;
    std::vector<std::shared_ptr<EconomyTruckEntry>> economyTruck;
    std::vector<engine::Ref<ProfileTruckSelectionButton>> trucksSelectionButtonList;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnFavoriteTruckSelect(const std::string& itemId);
    void Confirm();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
