#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace Jov {

class JovUIButton;

// One thumbnail of the showroom's row: a catalogue truck's picture on a passive or an active background. A tap
// shows that truck (UIMenu.ShowShowroomTruck) and highlights the thumbnail.
class ShowroomTruckSelectionButton : public engine::Component {
public:
    // Binds the thumbnail to the catalogue truck with this item id; its object takes the id as its name.
    void Set(const std::string& itemId);
    // The highlighted look (active background, a larger picture lifted a little) or the plain one.
    void ChangeButtonActivity(bool state);

    std::string ItemId;
    engine::Ref<engine::Image> backgroundPassive, backgroundActive, truckImage;
    engine::Ref<JovUIButton> button;

    static constexpr float kActiveSide = 325, kPassiveSide = 300, kActiveLift = 15;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnTap();
};

}  // namespace Jov
