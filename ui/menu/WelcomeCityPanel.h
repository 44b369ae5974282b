#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
enum class CityType : int;
enum class VillageType : int;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The text of the banner that greets the driver entering a city or a village; the gameplay UI manager fades
// the banner. Entering the place shows the localised greeting, and the banner's second showing the plain one.
// A place given as both a city and a village is greeted as the village.
class WelcomeCityPanel : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> welcomeCityText;
    bool isLocal = false;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnEnteredCity(MAVO3::Server::Domain::Models::CityType city,
                       MAVO3::Server::Domain::Models::VillageType village);
    void OnChangeWelcomeText(MAVO3::Server::Domain::Models::CityType city,
                             MAVO3::Server::Domain::Models::VillageType village);
    EventHooks _hooks;
};

}  // namespace Jov
