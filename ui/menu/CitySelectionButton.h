#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"
#include "models/world/CountryType.h"
#include "ui/menu/CountryChoiceButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// One city of the first-garage choice, under the flag of its country.
class CitySelectionButton : public CountryChoiceButton {
public:
    void Set(MAVO3::Server::Domain::Models::CountryType country, MAVO3::Server::Domain::Models::CityType city);
    void SetSelected(bool state);
    // What a click does.
    void Pick();

    engine::Ref<engine::Image> cityImage;
    engine::Ref<engine::Text> cityNameText;
    engine::Ref<engine::Image> selectedHover;

    ENGINE_COPYABLE_DECLARED;

private:
    MAVO3::Server::Domain::Models::CityType _city{};
};

}  // namespace Jov
