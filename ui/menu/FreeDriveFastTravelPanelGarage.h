#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"

namespace engine {
class Button;
class TweenAnimation;
}  // namespace engine

namespace Jov {

// The city pop-up of the free-drive map: offers a free drive from the tapped city. Its accept starts the drive
// from the menu, or asks first to give up the drive that is under way.
class FreeDriveFastTravelPanelGarage : public engine::Component {
public:
    // Offers `city`; the accept button (when there is one) then starts from it.
    void Set(MAVO3::Server::Domain::Models::CityType city);
    // Shows the pop-up at once and plays its animations afresh.
    void OpenPanel();
    void Accept();

    engine::Ref<engine::Button> acceptButton;
    std::vector<engine::Ref<engine::TweenAnimation>> animationList;
    MAVO3::Server::Domain::Models::CityType freeTravelCity = MAVO3::Server::Domain::Models::CityType::None;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
