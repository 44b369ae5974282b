#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CountryType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// One country of the first-garage choice, shown by its member name in capitals.
class CountrySelectionButton : public engine::Component {
public:
    void Set(MAVO3::Server::Domain::Models::CountryType country);
    void SetSelected(bool state);
    // What a click does.
    void Pick();

    std::string ItemId;
    engine::Ref<engine::Image> countryFlagImage;
    engine::Ref<engine::Image> backgroundImagePassive;
    engine::Ref<engine::Image> backgroundImageActive;
    engine::Ref<engine::Text> countryNameTextPassive;
    engine::Ref<engine::Text> countryNameTextActive;
    engine::Ref<engine::Button> selectButton;

    ENGINE_COPYABLE_DECLARED;

private:
    MAVO3::Server::Domain::Models::CountryType _country{};
};

}  // namespace Jov
