#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CountryType.h"
#include "ui/menu/CountryChoiceButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// One country of the first-garage choice, shown by its member name in capitals.
class CountrySelectionButton : public CountryChoiceButton {
public:
    void Set(MAVO3::Server::Domain::Models::CountryType country);
    void SetSelected(bool state);
    // What a click does.
    void Pick();

    engine::Ref<engine::Image> backgroundImagePassive;
    engine::Ref<engine::Image> backgroundImageActive;
    engine::Ref<engine::Text> countryNameTextPassive;
    engine::Ref<engine::Text> countryNameTextActive;

    ENGINE_COPYABLE_DECLARED;

private:
    MAVO3::Server::Domain::Models::CountryType _country{};
};

}  // namespace Jov
