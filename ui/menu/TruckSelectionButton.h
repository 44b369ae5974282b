#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Jov {

// One truck of the start truck list. A click announces the truck by its catalogue item id.
class TruckSelectionButton : public engine::Component {
public:
    void Set(const std::string& itemId);
    void SetSelected(bool state);
    // What a click does; a list of another screen announces its pick its own way.
    virtual void Pick();

    std::string ItemId;
    engine::Ref<engine::Image> truckImage;
    engine::Ref<engine::Image> backgroundImagePassive;
    engine::Ref<engine::Image> backgroundImageActive;
    engine::Ref<engine::Button> selectButton;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
